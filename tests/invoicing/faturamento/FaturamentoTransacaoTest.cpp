// "Faturar" as one transaction: a step that fails after the slips and the typed lines takes the
// whole run back, and the clerk reads which step failed; the notes made by hand come after a
// commit; a second clerk on the same load list is told it was invoiced meanwhile.
#include "FakeWebhooks.h"
#include "FaturamentoFixture.h"
#include "ModuleFixture.h"
#include "C_DetailGrid2.h"
#include "U_Gera_Nota_Saida.h"

#include <QDeadlineTimer>
#include <QThread>

#include <thread>

namespace {

class FaturamentoTransacaoTest : public FaturamentoFixture {
protected:
  void TearDown() override {
    F_Gera_Nota_Saida = nullptr;
    FaturamentoFixture::TearDown();
  }
  // What a run of the load list leaves, seen from another session: its notes, its orders'
  // titles, those titles' slips and the slip numbers the bank account handed out.
  QString Deixado(int romaneio) {
    return TelaFixture::Committed(
        QString("select (select count(*) from kovra_mat.nota_saida where sequencial_romaneio = %1) || '/' || "
                "(select count(*) from kovra_fin.titulo_receber t join kovra_ven.pedido p using (sequencial_pedido) "
                " where p.sequencial_romaneio = %1) || '/' || "
                "(select count(*) from kovra_fin.titulo_receber_boleto) || '/' || "
                "(select string_agg(situacao, '' order by sequencial_pedido) from kovra_ven.pedido "
                " where sequencial_romaneio = %1)")
            .arg(romaneio));
  }
  // The automatic MDF-e of the company's own carrier, refused by the database; an earlier
  // manifest of the load list is cancelled, so that the run makes a new one.
  void MDFeRecusado(int romaneio) {
    db.Exec(QString("update kovra_fis.mdfe set situacao = 'C' where sequencial_romaneio = %1").arg(romaneio));
    db.Exec("update kovra_ven.transportadora set gera_mdfe_automatico = 1 where sequencial_transportadora = 2");
    db.Exec("create function kovra_fis.teste_mdfe() returns trigger language plpgsql as $$ begin "
            "raise exception 'Veículo RVD2A34 sem RNTRC'; end $$");
    db.Exec("create trigger teste_mdfe before insert on kovra_fis.mdfe for each row execute function kovra_fis.teste_mdfe()");
  }
};

// Load list 2002 with its slips and typed lines on the DANFE: the webhook or the MDF-e after
// them fails, and nothing of the run is left, not even the slips' numbers.
TEST_F(FaturamentoTransacaoTest, AStepAfterTheSlipsThatFailsLeavesNothingOfTheRun) {
  FakeWebhooks fake;
  fake.Answer("Reclassificacao", "Erro", "estoque indisponível");
  struct Caso {
    std::function<void()> preparo;
    QString mensagem;
  } casos[] = {
      {[&] {
         db.Exec("update kovra_mat.integracao_api set url = '" + fake.BaseURL() + "' where id_integracao_api = 1");
         db.Exec("update kovra_ven.item_pedido set seq_conta_corrente_entrada = 1 where sequencial_item_pedido = 602");
       },
       "Erro ao comunicar com o WebHooks \r"},
      {[&] { MDFeRecusado(2002); }, "Não foi possível gerar o MDFe do Romaneio 2002: "},
  };
  db.Exec("update kovra_ven.parametros set incluir_linha_digitavel_danfe = 1 where codigo_empresa = 1");
  db.Exec("update kovra_ven.pedido set id_especie_cobranca = 22001 where sequencial_pedido = 6002");
  db.Exec("update kovra_fin.conta_corrente set flag_mensagem = 0 where sequencial_conta_corrente = 1");
  const QString antes = Deixado(2002);
  const QString contas = "select string_agg(concat_ws('/', sequencial_conta_corrente, numero_boleto), ',' "
                         "order by sequencial_conta_corrente) from kovra_fin.conta_corrente";
  const QString numeros = TelaFixture::Committed(contas);
  for (const Caso &c : casos) {
    c.preparo();
    TF_Faturamento &f = TelaListada();
    Marca(2002);
    dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?");
    Clica(f.b_faturar);
    ASSERT_EQ(falhas.size(), 1) << c.mensagem.toStdString();
    EXPECT_TRUE(falhas[0].startsWith(c.mensagem)) << falhas[0].toStdString();
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Deixado(2002), antes) << c.mensagem.toStdString();
    EXPECT_EQ(TelaFixture::Committed(contas), numeros);
    EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
    falhas.clear();
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
  EXPECT_EQ(fake.Requests("Reclassificacao").size(), 1u);
}

// The notes made by hand on "Deseja distribuir?" can be printed from the form, so the run
// commits before it: while the form is open the run's note and the one the form made stand
// committed; a failing MDF-e after the form takes back only what came after it, and names it.
TEST_F(FaturamentoTransacaoTest, TheRunCommitsBeforeTheNotesMadeByHandAndTheStepsAfterThemAreOne) {
  db.Exec("update kovra_ven.parametros set distribuicao_zirevevi = 'M' where codigo_empresa = 1;"
          "update kovra_ven.romaneio set numero_lacre = 'L-23031' where sequencial_romaneio = 2303");
  MDFeRecusado(2303);
  TF_Faturamento &f = TelaListadaAte(2, 2303);
  Marca(2303);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrYes, "Deseja distribuir?");
  int durante = 0;
  double feita = 0;
  dialogs.OnModal("F_Gera_Nota_Saida", [&](TForm &form) {
    auto &g = static_cast<TF_Gera_Nota_Saida &>(form);
    g.Edit2->SetText("1003");
    if (Committed("select count(*) from kovra_mat.nota_saida where data_emissao = current_date and codigo_cliente = 1003") > 0)
      dialogs.Answer(mrYes, "Já existe Nota para o cliente nesta data! Deseja continuar?");
    dialogs.OnModal("F_Gera_Nota_Saida_Produto", [](TForm &d) { static_cast<TF_DetailGrid2 &>(d).B_Sair->Click(); });
    Clica(g.b_executa);
    feita = g.nota_saida;
    durante = NotasDo(2303);
    dialogs.Answer(IDYES, "Deseja Sair?");
    g.Close();
  });
  Clica(f.b_faturar);
  EXPECT_GT(feita, 0);
  EXPECT_EQ(durante, 2) << "the run's note and the form's, committed while the form is open";
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível gerar o MDFe do Romaneio 2303: ")) << falhas[0].toStdString();
  EXPECT_TRUE(falhas[0].contains("Veículo RVD2A34 sem RNTRC")) << falhas[0].toStdString();
  // the form's empty note went when the clerk left it; the run's stays, without a manifest
  EXPECT_EQ(NotasDo(2303), 1);
  EXPECT_EQ(Committed("select count(*) from kovra_fis.mdfe where sequencial_romaneio = 2303 and situacao <> 'C'"), 0);
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

// Two clerks on one load list: the other clerk's run, in a session of its own, holds load list
// 2002 uncommitted when this clerk confirms, and commits once this clerk's run waits on it. One
// note stands, and this clerk is told that the load list was invoiced meanwhile.
TEST_F(FaturamentoTransacaoTest, TwoClerksInvoiceOneLoadListAndTheSecondIsTold) {
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  PGconn *outro = ConectaComoHost(db);
  const auto executa = [outro](const char *sql) {
    PGresult *r = PQexec(outro, sql);
    EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    PQclear(r);
  };
  executa("begin");
  executa("select sequencial_romaneio from kovra_ven.romaneio where sequencial_romaneio = 2002 for update");
  executa("select kovra_ven.\"pkg_nota_saida.faturamento\"(2002)");
  bool esperou = false;
  std::thread confirma([&] {
    QDeadlineTimer prazo(60000);
    while (!prazo.hasExpired()) {
      PGresult *r = PQexec(outro, "select count(*) from pg_stat_activity "
                                 "where datname = current_database() and wait_event_type = 'Lock'");
      const bool espera = QByteArray(PQgetvalue(r, 0, 0)) != "0";
      PQclear(r);
      if ((esperou = espera)) break;
      QThread::msleep(20);
    }
    executa("commit");
  });
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?")
      .Answer(mrOk, "O Romaneio 2002 foi faturado por outro usuário enquanto isso. Nenhuma nota foi gerada.");
  Clica(f.b_faturar);
  confirma.join();
  PQfinish(outro);
  EXPECT_TRUE(esperou);
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2002), 1);
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

}  // namespace
