// Notes under load: eight clerks' sessions numbering notes of one company, species and
// series at once never share a number, and a session whose backend is killed in the middle
// of a generation leaves nothing half-written.
#include "FaturamentoFixture.h"
#include "U_Gera_Nota_Saida.h"
#include "U_Gera_Nota_Saida_Produto.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <thread>

namespace {

// Puts note generation under concurrency and lost connections, and judges both by rows read back
// from the database. The load test starts copies of its own executable; each runs just the worker
// case, which takes the database name and note count from the environment, opens its own
// connection and reports through its exit code. The kill tests stay in one process: an
// administrator's connection holds a lock while a second thread watches the module's backend and
// terminates it once it waits there.
QString Dia(int dias) { return CurrentDate().addDays(dias).toString("dd/MM/yyyy"); }
const char *const Banco = "KOVRA_CARGA_BANCO";
const char *const Notas = "KOVRA_CARGA_NOTAS";

// First column of the first row on a connection of the test's own.
QString Valor(PGconn *c, const QString &sql) {
  PGresult *r = PQexec(c, sql.toUtf8().constData());
  // A failed command has no tuples either, so an error comes back as an empty string, just like a
  // query without rows.
  const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
  PQclear(r);
  return v;
}

// Waits until the backend waits on a lock, then terminates it.
void MataQuandoEsperar(PGconn *admin, int pid, std::atomic<bool> &morto) {
  // 600 rounds of 50 ms give the step about 30 seconds to reach the lock; the flag ends the loop
  // sooner once the step has returned.
  for (int i = 0; i < 600 && !morto; ++i) {
    if (Valor(admin, QString("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pid)) ==
        "1") {
      // Terminating the backend makes the server roll back whatever its open transaction had done.
      Valor(admin, QString("select pg_terminate_backend(%1)").arg(pid));
      morto = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace

class GeraNotaCargaTest : public FaturamentoFixture {
protected:
  // While the step runs, an administrator holds the lock; the module's backend is killed as
  // soon as it waits for it.
  void MataNoMeio(const QString &trava, const std::function<void()> &passo) {
    PGconn *admin = db.ConnectAdmin();
    // Polling needs a connection of its own: libpq allows one thread at a time on a connection,
    // and inside the first one's open transaction pg_stat_activity would keep showing the state
    // cached at its first reading.
    PGconn *espia = db.ConnectAdmin();
    // Outside a transaction the lock would be gone as soon as its statement ended.
    Valor(admin, "begin");
    Valor(admin, trava);
    std::atomic<bool> morto{false};
    std::thread assassino(MataQuandoEsperar, espia, PQbackendPID(host), std::ref(morto));
    passo();
    // If the step never waited on a lock, this stops the watcher; otherwise join would sit out the
    // remaining rounds.
    morto = true;
    assassino.join();
    Valor(admin, "rollback");
    PQfinish(espia);
    PQfinish(admin);
  }
};

// One clerk of the load test, run as a process of its own on the test's database: notes of
// load list 2303 made and cancelled one after the other.
TEST(GeraNotaCarga, DISABLED_Trabalhador) {
  const QString banco = qEnvironmentVariable(Banco);
  if (banco.isEmpty()) GTEST_SKIP();
  const QByteArray info = QString("host=127.0.0.1 port=%1 dbname=%2 user=faturista password=faturista")
                              .arg(TestDatabase::Port())
                              .arg(banco)
                              .toUtf8();
  PGconn *conn = PQconnectdb(info.constData());
  ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
  Valor(conn, "SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)");
  TScriptedDialogs dialogs;
  // A failure recorded here turns into a non-zero exit code, which is how the parent learns of it.
  dialogs.OnUnexpected = [](const QString &what) { ADD_FAILURE() << what.toStdString(); };
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(conn);
  QStringList falhas;
  Application->OnException = [&](TComponent *, const Exception &e) { falhas << e.Message(); };
  {
    F_Faturamento = new TF_Faturamento(Application);
    TF_Faturamento &f = *F_Faturamento;
    f.Show();
    f.ComboPeriodo->SetItemIndex(6);
    f.DataInicial->SetText(Dia(0));
    f.DataFinal->SetText(Dia(2));
    // No state is filtered out, because other workers may already have made notes on 2303 when
    // this search runs.
    for (TCheckBox *c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    Application->Invoke(&f, [&] { f.B_Localiza->Click(); });
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2303));
    F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(&f);
    TF_Gera_Nota_Saida &g = *F_Gera_Nota_Saida;
    g.Show();
    const int notas = qEnvironmentVariableIntValue(Notas);
    for (int i = 0; i < notas; ++i) {
      g.Edit2->SetText("1001");
      g.Edit3->SetText("1");
      dialogs.Answer(mrYes, "Já existe Nota para o cliente nesta data! Deseja continuar?");
      dialogs.OnModal("F_Gera_Nota_Saida_Produto", [](TForm &d) {
        // The pending item is dropped, so each round stores a note without items and the load
        // falls on numbering and inserting.
        static_cast<TF_Gera_Nota_Saida_Produto &>(d).MainTable->Cancel();
        d.SetModalResult(mrCancel);
      });
      Application->Invoke(&g, [&] { g.b_executa->Click(); });
      ASSERT_GT(g.nota_saida, 0) << falhas.join("\n").toStdString();
      // Cancelling keeps the row, which the parent's final count relies on. The key is a double,
      // so it is printed with 'f' and no decimals; by default 1234567 would become 1.23457e+06.
      Valor(conn, QString("begin; select kovra_ven.\"pkg_pedido.cancelar_nota_saida\"(23003, %1, 0); commit")
                      .arg(g.nota_saida, 0, 'f', 0));
      // the next note is made by the same form, as the clerk's next customer
      g.SpeedButton1->SetEnabled(false);
      // Generating a note leaves b_executa disabled and SpeedButton1 enabled; both go back to
      // their state on a fresh form.
      g.b_executa->SetEnabled(true);
    }
    // The note form was constructed on the screen, so it goes first, and both go before the
    // library and the connection they work on.
    delete F_Gera_Nota_Saida;
    F_Gera_Nota_Saida = nullptr;
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
  Application->OnException = nullptr;
  FinalizaBiblioteca();
  PQfinish(conn);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(GeraNotaCargaTest, EightSessionsNeverShareANumber) {
  constexpr int sessoes = 8, notas = 12;
  std::vector<std::unique_ptr<QProcess>> processos;
  for (int i = 0; i < sessoes; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(Banco, db.Name());
    env.insert(Notas, QString::number(notas));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // The worker's DISABLED_ prefix keeps it out of ordinary runs, so the filter alone would
    // select it without running it; the second flag is needed too.
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=GeraNotaCarga.DISABLED_Trabalhador", "--gtest_also_run_disabled_tests"});
    processos.push_back(std::move(p));
  }
  // Waiting starts only after all eight have been started, so that their sessions overlap.
  for (auto &p : processos) {
    ASSERT_TRUE(p->waitForFinished(180000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
  }
  // 8 x 12 = 96 rows. This also catches a worker that skipped itself and still exited with 0.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2303"), sessoes * notas);
  EXPECT_EQ(TelaFixture::Committed("select count(*) from (select 1 from kovra_mat.nota_saida group by codigo_empresa, "
                                   "especie, serie, nota_saida having count(*) > 1) x"),
            "0");
}

// GeraNotaProdutoTest shows that three units of product 2301 on this load list mark batches 23101,
// 23102 and 23103. Locking 23102 therefore stops the save among its own marks, and neither the
// item nor a mark on a neighbouring batch may survive.
TEST_F(GeraNotaCargaTest, AKilledItemSaveLeavesNoItemAndNoMarkedBatch) {
  TelaListadaAte(2, 2304);
  F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(F_Faturamento);
  TF_Gera_Nota_Saida &g = *F_Gera_Nota_Saida;
  g.Show();
  g.Edit2->SetText("1001");
  g.Edit3->SetText("1");
  dialogs.Answer(mrYes, "Já existe Nota para o cliente nesta data! Deseja continuar?");
  // the save's batch marks wait for a batch another session holds
  MataNoMeio("select * from kovra_ven.item_pedido_lote where id_item_pedido_lote = 23102 for update", [&] {
    dialogs.OnModal("F_Gera_Nota_Saida_Produto", [&](TForm &form) {
      auto &d = static_cast<TF_Gera_Nota_Saida_Produto &>(form);
      d.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString("2301");
      d.DBEdit1Exit(d.DBEdit1);
      d.MainTable->FieldByName("QUANTIDADE")->SetAsFloat(3);
      // Invoke passes the lost connection's error to the application's handler, which fills
      // falhas, so the lines after the click still run.
      Application->Invoke(&d, [&] { d.B_Grava->Click(); });
      d.MainTable->CancelUpdates();
      // The dialog is ended by its result and not through B_Sair, which asks about unsaved
      // changes.
      d.SetModalResult(mrCancel);
    });
    Clica(g.b_executa);
  });
  // Without a recorded error the kill never struck, and the zero counts below would prove nothing.
  EXPECT_FALSE(falhas.isEmpty());
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_saida_produto i join kovra_mat.nota_saida n "
                      "on n.sequencial_nota_saida = i.sequencial_nota_saida where n.sequencial_romaneio = 2304"),
            0);
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido_lote where distribuido = 1 "
                      "and id_item_pedido_lote between 23101 and 23106"),
            0);
  delete F_Gera_Nota_Saida;
  F_Gera_Nota_Saida = nullptr;
}

// The exclusive table lock still lets others read titulo_receber but blocks writes, so the
// invoicing runs until it first writes a title and dies there, with its earlier work uncommitted.
TEST_F(GeraNotaCargaTest, AKilledInvoicingLeavesNoNoteWithoutItemsTaxesAndTitles) {
  db.Exec("insert into kovra_ven.distribuicao_zirevevi (id_distribuicao_zirevevi, sequencial_pedido, codigo_cliente, "
          "sequencial_condicao_pagamento) values (23901, 23001, 1001, 1), (23902, 23001, 1004, 1);"
          "insert into kovra_ven.distribuicao_zirevevi_item (id_distribuicao_zirevevi_item, id_distribuicao_zirevevi, "
          "sequencial_produto, quantidade, valor_unitario) values (23901, 23901, 23001, 6, 98), (23902, 23902, 23001, 4, 98);"
          "update kovra_ven.romaneio set numero_lacre = 'L-23011' where sequencial_romaneio = 2301");
  TelaListadaAte(2, 2301);
  Marca(2301);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?");
  // the titles of the shares' notes wait for a table another session holds
  MataNoMeio("lock table kovra_fin.titulo_receber in exclusive mode", [&] { Clica(F_Faturamento->b_faturar); });
  EXPECT_FALSE(falhas.isEmpty());
  // Counts notes that lack items, lack titles, or have at least one item without a tax row.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida n where n.sequencial_romaneio = 2301 and ("
                      "not exists (select 1 from kovra_ven.item_saida_produto i where i.sequencial_nota_saida = "
                      "n.sequencial_nota_saida) or not exists (select 1 from kovra_fin.titulo_receber t where "
                      "t.sequencial_nota_saida = n.sequencial_nota_saida) or exists (select 1 from "
                      "kovra_ven.item_saida_produto i where i.sequencial_nota_saida = n.sequencial_nota_saida and not "
                      "exists (select 1 from kovra_fis.tributacao_saida t where t.id_item_saida_produto = "
                      "i.id_item_saida_produto)))"),
            0);
  // Stricter than the check above, which complete notes would pass: the load list is invoiced as a
  // whole or not at all.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2301"), 0);
}
