#pragma once
// The module started on a test database, with the rights table emptied so that each
// test grants exactly what it means to, and helpers to drive screens.
#include "ModuleFixture.h"

#include <DBGrids.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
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
  // A click as the clerk makes it: through the handler wrapper, so a refusal
  // ends quietly and a failure reaches the application's exception handler. A greyed
  // control (or one on a greyed panel) takes no click from the clerk: the test fails.
  static void Clica(TControl *controle) {
    for (TControl *c = controle; c; c = c->Parent())
      if (!c->Enabled()) {
        ADD_FAILURE() << "clique em controle desabilitado: " << controle->Name().toStdString()
                      << (c != controle ? " (em " + c->Name().toStdString() + ")" : std::string());
        return;
      }
    Application->Invoke(controle, [controle] { controle->Click(); });
  }
  static void Grab(TForm *form, const QString &name) {
    const QString folder = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QDir().mkpath(folder);
    QApplication::processEvents();
    form->GrabToFile(folder + "/" + name + ".png");
  }
  // What a window shows cut or drawn over something else: labels, buttons and boxes
  // narrower than their text or reaching past their parent, column titles narrower than
  // their text, and sibling captions that overlap ("name: \"text\"").
  static QStringList TextosCortados(QWidget *janela) {
    QStringList cortados;
    auto texto = [](QWidget *w) -> QString {
      if (auto *l = qobject_cast<QLabel *>(w)) return l->wordWrap() ? QString() : l->text();
      if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
      return {};
    };
    for (QWidget *w : janela->findChildren<QWidget *>()) {
      if (!w->isVisibleTo(janela)) continue;
      const QString t = texto(w);
      const QString nome = w->objectName() + ": \"" + t + "\"";
      if (!t.isEmpty()) {
        if (w->sizeHint().width() > w->width() + 1) cortados << nome;
        else if (QWidget *pai = w->parentWidget(); pai && !pai->rect().contains(w->geometry())) cortados << nome;
        for (QWidget *irmao : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
          if (irmao < w && irmao->isVisibleTo(janela) && !texto(irmao).isEmpty() &&
              irmao->geometry().intersects(w->geometry()))
            cortados << nome + " sobre " + irmao->objectName();
      }
      if (auto *v = qobject_cast<QTableView *>(w))
        for (int i = 0; i < v->horizontalHeader()->count(); ++i)
          if (!v->isColumnHidden(i) && v->columnWidth(i) > 0 &&
              v->columnWidth(i) < v->horizontalHeader()->sectionSizeHint(i) &&
              i != v->horizontalHeader()->count() - 1)
            cortados << v->parentWidget()->objectName() + ": \"" +
                            v->model()->headerData(i, Qt::Horizontal).toString() + "\"";
    }
    return cortados;
  }
  QStringList falhas;  // what reached the application's exception handler
};
