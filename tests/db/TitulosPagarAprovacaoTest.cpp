// A payable's visto, approval and payment as the clerk's login finds them with plain SQL: the
// approval state and its history move only through the treasury's routines, at the login's
// level; an approved or paid title keeps its supplier, due date, number and values; a payment
// is the payment routine's, in the payer's name with its movement, and two sessions never pay
// one title past its value.
#include "ClerkSession.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Title 130000 (1.000,00, a trade bill the clerk created) gets two slips of the supplier, of
// 1.000,00 each, and a transfer of 600,00. The clerk holds the trade bills' visto level, the
// supervisor their approval level.
const QString Linha1 = "34191091233456780005671234570001210210000100000",
              Linha2 = "23790123454500000000811000000009191050000100000";
void Modalidades(const TestDatabase &db) {
  db.Exec("insert into kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
          "descricao_modalidade, codigo_banco, linha_digitavel_boleto) values "
          "(990101, 130000, 1000, 'BOLETO', 341, '" + Linha1 + "'), (990102, 130000, 1000, 'BOLETO', 237, '" + Linha2 + "'),"
          "(990103, 130000, 600, 'TED', 237, NULL)");
}

}  // namespace

// 130004 is approved (a service invoice the supervisor approved); 130002 is paid.
TEST(TitulosPagarAprovacao, TheApprovalStateAndItsHistoryMoveOnlyThroughTheTreasuryAtTheLoginsLevel) {
  TestDatabase db;
  Modalidades(db);
  Session clerk = Login(db, "faturista");
  const QString situacao = "Regra da aprovação do título a pagar: a situação de aprovação do título a pagar ";
  EsperaRecusas(clerk, {
      // taken back to pending by hand (to change its account and approve it again)
      {"UPDATE kovra_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE sequencial_titulo_pagar = 130004",
       situacao + "130004 só muda pelo visto, pela aprovação ou pelo seu desfazer na tesouraria."},
      // approved by hand, with no approval level
      {"UPDATE kovra_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 130000",
       situacao + "130000 só muda"},
      {"UPDATE kovra_fin.titulo_pagar SET usuario_aprovacao_pagto = 'SUPERVISOR' WHERE sequencial_titulo_pagar = 130000",
       situacao + "130000 só muda"},
      {"INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor, "
       "valor, situacao_aprovacao) VALUES (990101, 1, 'APROVADO', 130000, 10, 'A')",
       "Regra da aprovação do título a pagar: o título a pagar APROVADO nasce pendente"},
      {"INSERT INTO kovra_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, tipo, usuario, data, "
       "sequencial_titulo_pagar) VALUES (990101, 'A', 'SUPERVISOR', current_date, 130000)",
       "Regra da aprovação do título a pagar: o histórico de aprovação do título a pagar 130000 só se grava pelo visto "
       "e pela aprovação na tesouraria."},
      {"DELETE FROM kovra_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = 130004",
       "o histórico de aprovação do título a pagar 130004 só se grava"},
      // the clerk endorses the trade bills only, and neither approves nor undoes a service invoice's approval
      {"SELECT kovra_fin.aprova_titulo_pagar(130000)",
       "Tesouraria: o usuário FATURISTA não tem alçada de aprovação para a espécie do título a pagar 130000"},
      {"SELECT kovra_fin.desfaz_aprovacao_titulo_pagar(130004)",
       "Tesouraria: o usuário FATURISTA não tem alçada de aprovação para a espécie do título a pagar 130004"},
      {"SELECT kovra_fin.vista_titulo_pagar(130002)", "Tesouraria: o título a pagar 130002 está pago"},
  });
  EXPECT_EQ(db.Scalar("select string_agg(coalesce(situacao_aprovacao, '-'), ',' order by sequencial_titulo_pagar) "
                      "from kovra_fin.titulo_pagar where sequencial_titulo_pagar in (130000, 130004)"),
            "-,A");

  // the routines: the clerk's visto, the supervisor's approval, its undo, each in the history
  Session supervisor = Login(db, "supervisor");
  clerk.Exec("SELECT kovra_fin.vista_titulo_pagar(130000)");
  EXPECT_TRUE(clerk.Affected("SELECT kovra_fin.vista_titulo_pagar(130000)")
                  .contains("Tesouraria: o título a pagar 130000 já está vistado."));
  supervisor.Exec("SELECT kovra_fin.aprova_titulo_pagar(130000)");
  EXPECT_EQ(db.Scalar("select concat_ws('|', situacao_aprovacao, usuario_aprovacao_pagto) from kovra_fin.titulo_pagar "
                      "where sequencial_titulo_pagar = 130000"),
            "A|SUPERVISOR");
  supervisor.Exec("SELECT kovra_fin.desfaz_aprovacao_titulo_pagar(130000)");
  EXPECT_EQ(db.Scalar("select string_agg(tipo || ':' || usuario, ',' order by id_titulo_pagar_aprovacao) "
                      "from kovra_fin.titulo_pagar_aprovacao where sequencial_titulo_pagar = 130000"),
            "V:FATURISTA,A:SUPERVISOR,P:SUPERVISOR");
  EXPECT_EQ(db.Scalar("select concat_ws('|', situacao_aprovacao, usuario_aprovacao_pagto) from kovra_fin.titulo_pagar "
                      "where sequencial_titulo_pagar = 130000"),
            "N");
  // the plant asks two approvals (a visto first), and nobody approves his own title unless the
  // company lets its creator approve
  db.Exec("update kovra_fin.titulo_pagar set usuario_criacao = 'SUPERVISOR' where sequencial_titulo_pagar = 130001");
  EXPECT_TRUE(supervisor.Affected("SELECT kovra_fin.aprova_titulo_pagar(130001)")
                  .contains("Tesouraria: o título a pagar 130001 precisa do visto antes da aprovação."));
  clerk.Exec("SELECT kovra_fin.vista_titulo_pagar(130001)");
  EXPECT_TRUE(supervisor.Affected("SELECT kovra_fin.aprova_titulo_pagar(130001)")
                  .contains("Tesouraria: o título a pagar 130001 foi criado pelo usuário SUPERVISOR, que não o aprova."));
}

TEST(TitulosPagarAprovacao, AnApprovedOrPaidTitleKeepsItsSupplierDueDateNumberAndValues) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString aprovado = "Regra do título a pagar aprovado: o título a pagar 130004 está aprovado: o fornecedor, o "
                           "vencimento, o número e os valores não mudam; desfaça a aprovação antes.",
                pago = "Regra do título a pagar aprovado: o título a pagar 130002 está pago: o fornecedor, o vencimento, "
                       "o número e os valores não mudam; um pagamento se cancela por estorno.";
  EsperaRecusas(clerk, {
      {"UPDATE kovra_fin.titulo_pagar SET codigo_fornecedor = 130003 WHERE sequencial_titulo_pagar = 130004", aprovado},
      {"UPDATE kovra_fin.titulo_pagar SET data_vencimento = data_vencimento + 30 WHERE sequencial_titulo_pagar = 130004",
       aprovado},
      {"UPDATE kovra_fin.titulo_pagar SET valor = 1 WHERE sequencial_titulo_pagar = 130004", aprovado},
      {"UPDATE kovra_fin.titulo_pagar SET desconto = 100 WHERE sequencial_titulo_pagar = 130004", aprovado},
      {"UPDATE kovra_fin.titulo_pagar SET codigo_fornecedor = 130003 WHERE sequencial_titulo_pagar = 130002", pago},
      {"UPDATE kovra_fin.titulo_pagar SET data_vencimento = data_vencimento - 30 WHERE sequencial_titulo_pagar = 130002",
       pago},
      {"UPDATE kovra_fin.titulo_pagar SET numero_titulo = 'OUTRO' WHERE sequencial_titulo_pagar = 130002", pago},
  });
  EXPECT_EQ(db.Scalar("select string_agg(concat_ws('|', codigo_fornecedor, numero_titulo, valor), ',' order by "
                      "sequencial_titulo_pagar) from kovra_fin.titulo_pagar where sequencial_titulo_pagar in (130002, 130004)"),
            "130000|130002|800.00,130000|130004|3200.00");
  // what neither fixes, and the open title
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar SET observacao = 'conferido' WHERE sequencial_titulo_pagar IN "
                           "(130002, 130004)"),
            "2");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar SET numero_titulo = '130000-A', data_vencimento = "
                           "data_vencimento + 1 WHERE sequencial_titulo_pagar = 130000"),
            "1");
}

TEST(TitulosPagarAprovacao, APaymentIsWrittenOnlyByThePaymentRoutineInThePayersNameWithItsMovement) {
  TestDatabase db;
  Modalidades(db);
  Session clerk = Login(db, "faturista");
  const QString pagamento = "Regra do título pago: um pagamento do título a pagar 130000 só se grava pelo pagamento da "
                            "tesouraria, com o seu movimento bancário e no nome de quem paga.";
  EsperaRecusas(clerk, {
      {"INSERT INTO kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento, valor, "
       "usuario) VALUES (990101, 130000, current_date, 1000, 'SUPERVISOR')",
       pagamento},
      {"UPDATE kovra_fin.titulo_pagar SET valor_pago = 1000, data_baixa = current_date WHERE sequencial_titulo_pagar = 130000",
       "Regra do título pago: o valor pago e a baixa do título a pagar 130000 só se gravam pelo pagamento da tesouraria."},
      {"INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor, "
       "valor, valor_pago) VALUES (990101, 1, 'PAGO', 130000, 10, 10)",
       "Regra do título pago: o título a pagar PAGO nasce em aberto"},
      {"SELECT kovra_fin.paga_titulo_pagar(130000, 22001, 990101, '" + Linha1 + "')",
       "Tesouraria: o título a pagar 130000 não está aprovado; só se paga um título aprovado."},
  });
  clerk.Exec("SELECT kovra_fin.vista_titulo_pagar(130000)");
  Session supervisor = Login(db, "supervisor");
  supervisor.Exec("SELECT kovra_fin.aprova_titulo_pagar(130000)");
  EsperaRecusas(supervisor, {
      {"SELECT kovra_fin.paga_titulo_pagar(130000, 22001, 990101, '" + Linha2 + "')",
       "Tesouraria: a linha digitável informada não é a do boleto da modalidade 990101 do título a pagar 130000."},
      {"SELECT kovra_fin.paga_titulo_pagar(130000, 36003, 990101, '" + Linha1 + "')",
       "Tesouraria: a conta corrente 36003 não é uma conta ativa da empresa 1 do título a pagar 130000."},
      {"SELECT kovra_fin.paga_titulo_pagar(130004, 22001, 990101, '" + Linha1 + "')",
       "Tesouraria: a modalidade 990101 não é do título a pagar 130004."},
  });
  EXPECT_TRUE(clerk.Affected("SELECT kovra_fin.paga_titulo_pagar(130000, 22001, 990101, '" + Linha1 + "')")
                  .contains("Tesouraria: o usuário FATURISTA não tem alçada de aprovação"));
  // the supervisor pays the Itaú slip by its typed line, as typed with its dots and blanks
  EXPECT_EQ(supervisor.Text("SELECT kovra_fin.paga_titulo_pagar(130000, 22001, 990101, '34191.09123 34567.800056 "
                            "71234.570001 2 10210000100000') IS NOT NULL"),
            "t");
  EXPECT_EQ(db.Scalar("select concat_ws('|', p.valor, p.usuario, oracle.trunc(p.data_pagamento) = current_date, "
                      "m.sequencial_conta_corrente, m.valor, m.origem, t.valor_pago, t.data_baixa is not null, "
                      "t.usuario_baixa) from kovra_fin.pagamento_titulo p "
                      "join kovra_fin.movimento_bancario m on m.sequencial_movimento = p.sequencial_movimento "
                      "join kovra_fin.titulo_pagar t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar "
                      "where p.sequencial_titulo_pagar = 130000"),
            "1000.00|SUPERVISOR|t|22001|-1000.00|P|1000.00|t|SUPERVISOR");
  // paid, its approval stays
  EXPECT_TRUE(supervisor.Affected("SELECT kovra_fin.desfaz_aprovacao_titulo_pagar(130000)")
                  .contains("Tesouraria: o título a pagar 130000 está pago; a sua aprovação não muda mais."));
}

// Two treasurers pay title 130000 at once, each by a slip of its whole value: the second waits
// for the first and is refused, naming what is open.
TEST(TitulosPagarAprovacao, TwoSessionsNeverPayOneTitlePastItsValue) {
  TestDatabase db;
  Modalidades(db);
  Login(db, "faturista").Exec("SELECT kovra_fin.vista_titulo_pagar(130000)");
  Session supervisor = Login(db, "supervisor");
  supervisor.Exec("SELECT kovra_fin.aprova_titulo_pagar(130000)");
  Session primeiro = Login(db, "supervisor");
  primeiro.Exec("BEGIN");
  primeiro.Exec("SELECT kovra_fin.paga_titulo_pagar(130000, 22001, 990101, '" + Linha1 + "')");
  bool esperou = false;
  std::thread confirma([&] {
    QDeadlineTimer prazo(60000);
    while (!prazo.hasExpired() &&
           db.Scalar("select count(*) from pg_locks l join pg_stat_activity a on a.pid = l.pid "
                     "where not l.granted and a.datname = current_database()") == "0")
      QThread::msleep(20);
    esperou = !prazo.hasExpired();
    primeiro.Exec("COMMIT");
  });
  const QString segundo = supervisor.Affected("SELECT kovra_fin.paga_titulo_pagar(130000, 36002, 990102, '" + Linha2 + "')");
  confirma.join();
  EXPECT_TRUE(esperou);
  EXPECT_TRUE(segundo.contains("Tesouraria: o título a pagar 130000 já está liquidado.")) << segundo.toStdString();
  // and a part payment leaves only what is open to pay
  db.Exec("update kovra_fin.titulo_pagar_modalidade set sequencial_titulo_pagar = 130001 where id_titulo_pagar_modalidade = 990103");
  Login(db, "faturista").Exec("SELECT kovra_fin.vista_titulo_pagar(130001)");
  supervisor.Exec("SELECT kovra_fin.aprova_titulo_pagar(130001)");
  EXPECT_TRUE(supervisor.Affected("SELECT kovra_fin.paga_titulo_pagar(130001, 36002, 990103)")
                  .contains("Tesouraria: o título a pagar 130001 tem 250,00 em aberto; a modalidade 990103 de 600,00 o "
                            "pagaria além do seu valor."));
  EXPECT_EQ(db.Scalar("select count(*) || '/' || sum(valor) from kovra_fin.pagamento_titulo where sequencial_titulo_pagar in "
                      "(130000, 130001)"),
            "1/1000.00");
}
