#pragma once
// What the tests of the mapping screens share: the incoming-invoice browser the hand-over needs,
// over the tax authority's stand-in, and the invoice and its items as the save committed them.
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_Datamodule_Library.h"
#include "U_Nota_Entrada_Novo.h"

#include <spdNFe.h>

#include <QRegularExpression>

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
    PGconn *velho = std::exchange(host, ConectaComoHost(db));
    DataModule_Library->Database1->SetHandle(host);
    PQfinish(velho);  // only once the database has let it go
  }

  // The plant's own demo CT-e authorised as 4.00, standing for a carrier's (its issuer is made a
  // supplier by `FornecedorDoCte`), for a total of `total`.
  QByteArray Cte(const QString &nCT, const QString &total, QString &chave) {
    TspdCTe emissor;
    ConfiguraParaAutoridade(emissor, programa.path(), "CTe", authority.CertFile(), authority.BaseURL(),
                            "AutoridadesEmitentes=" + certs.caPem + "\n");
    const QString tx2 = DemoCTeTx2(nCT)
                            .replace("vTPrest_228=350.00", "vTPrest_228=" + total)
                            .replace("vRec_229=350.00", "vRec_229=" + total);
    EXPECT_TRUE(emissor.EnviarCTSincrono(emissor.AssinarCT(emissor.GerarXMLporTX(tx2))).contains("<cStat>100</cStat>"));
    chave = DemoNFeKey(nCT, "1", "57");
    QFile f(programa.filePath("xml/" + chave + "-cte.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
  }
  void FornecedorDoCte() {
    db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) values "
            "(111901, 71001, 'EMPORIO PAULISTA LTDA', '11.222.333/0001-81', 'GO')");
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};
