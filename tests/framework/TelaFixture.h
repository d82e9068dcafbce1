#pragma once
// The module started on a test database, with the rights table emptied so that each
// test grants exactly what it means to, and helpers to drive screens.
#include "ModuleFixture.h"

#include <DBGrids.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "KitConfig.h"

// A query on "Data_Base" owned by a form.
inline TQuery *Consulta(TComponent *owner, const QString &sql) {
  auto *query = new TQuery(owner);
  query->SetDatabaseName("Data_Base");
  query->SQL()->SetText(sql);
  return query;
}

// A column's values from the first row to the last; the dataset is left on its first row.
inline QStringList Coluna(TDataSet *dataSet, const QString &campo) {
  QStringList valores;
  for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) valores << dataSet->FieldByName(campo)->AsString();
  dataSet->First();
  return valores;
}

class TelaFixture : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec("delete from kovra.permissao_usuario");
    Application->OnException = [this](TComponent *, const Exception &e) { falhas << e.Message(); };
  }
  void TearDown() override {
    Application->OnException = nullptr;
    ModuleFixture::TearDown();
  }
  // The session user's rights on every form.
  void Direitos(int noInsert, int noUpdate, int noDelete) {
    db.Exec(QString("insert into kovra.permissao_usuario (username, form, no_insert, no_update, no_delete) "
                    "values ('FATURISTA', '*', %1, %2, %3)")
                .arg(noInsert)
                .arg(noUpdate)
                .arg(noDelete));
  }
  static void Grab(TForm *form, const QString &name) {
    const QString folder = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QDir().mkpath(folder);
    QApplication::processEvents();
    form->GrabToFile(folder + "/" + name + ".png");
  }
  QStringList falhas;  // what reached the application's exception handler
};
