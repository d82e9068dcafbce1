#pragma once
// What the tests of the mapping screens share: the incoming-invoice browser the hand-over needs,
// over the tax authority's stand-in, and the invoice and its items as the save committed them.
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_Datamodule_Library.h"
#include "U_Nota_Entrada_Novo.h"

#include <atomic>
#include <functional>
#include <thread>

class MapeamentoXmlFixture : public NativoAutoridadeSobre<TelaFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<TelaFixture>::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->FormShow(browser);
  }
  void TearDown() override {
    delete browser;
    NativoAutoridadeSobre<TelaFixture>::TearDown();
  }
  // Columns of the invoice with the key, and of its items by material, joined with "|".
  QString Nota(const QString &chave, const QString &colunas) {
    return Committed("select concat_ws('|', " + colunas + ") from kovra_mat.nota_entrada where chave_acesso_nfe = '" +
                     chave + "'");
  }
  QString Itens(const QString &chave, const QString &colunas) {
    return Committed("select string_agg(concat_ws('|', " + colunas + "), ',' order by i.codigo_material) from "
                     "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                     "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'");
  }

  // The clerk's session killed in the middle of a save: another session holds the row `trava`
  // locks, `grava` presses the button, and the session is ended as soon as it waits for that
  // row; then the lock is let go and the host connects again.
  void MataNaEspera(const QString &trava, const std::function<void()> &grava) {
    const auto executa = [](PGconn *c, const QString &sql) { PQclear(PQexec(c, sql.toUtf8().constData())); };
    PGconn *outra = db.ConnectAdmin();
    executa(outra, "begin; " + trava);
    const int pid = PQbackendPID(host);
    std::atomic<bool> morto{false};
    std::thread assassino([&] {
      PGconn *admin = db.ConnectAdmin();
      for (int i = 0; i < 20000 && !morto; ++i) {
        PGresult *r = PQexec(admin, QString("select pg_terminate_backend(pid) from pg_stat_activity where pid = %1 "
                                            "and wait_event_type = 'Lock'")
                                        .arg(pid)
                                        .toUtf8()
                                        .constData());
        if (PQntuples(r) > 0) morto = true;
        PQclear(r);
      }
      PQfinish(admin);
    });
    grava();
    morto = true;
    assassino.join();
    executa(outra, "rollback");
    PQfinish(outra);
    PQfinish(host);
    host = ConectaComoHost(db);
    DataModule_Library->Database1->SetHandle(host);
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};
