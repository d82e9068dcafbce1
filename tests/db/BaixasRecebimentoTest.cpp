// The rows behind a receivable's settlement as the clerk's login finds them with plain SQL:
// a settlement row keeps its value, date, movement, title and type and goes only by
// cancelling its settlement, which reverses what the bank movement carried; what a title
// receives stays within its value and charges, also when two clerks settle it at once; a
// bank row's movement carries exactly its rows, keeps its origin, and only its routine
// writes a reversal; a title's number and instalment are its own. Each refusal names the
// settlement, and the screens' own writes still go through.
#include "ClerkSession.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <thread>

namespace {

// What the title shows of its settlement, and what its bank movements hold.
const QString BaixaDoTitulo = "select concat_ws('|', valor_recebido, data_baixa, codigo_tipo_baixa, usuario_baixa) "
                       "from kovra_fin.titulo_receber where sequencial_titulo_receber = ";
const QString MovimentosOnde = "select string_agg(concat_ws('|', sequencial_movimento_bancario, valor, origem, movimento_estornado), "
                          "',' order by sequencial_movimento_bancario) from kovra_fin.movimento_bancario where ";

// Waits (at most 60 s) until a session of the database waits for a lock.
bool AlguemEspera(const Session &s) {
  QDeadlineTimer prazo(60000);
  while (!prazo.hasExpired()) {
    if (s.Text("select count(*) from pg_locks where not granted") != "0") return true;
    QThread::msleep(20);
  }
  return false;
}

}  // namespace

// 36012 is settled by the bank movement 36001 (850,00); 36758 by its one-title settlement
// 36750 (210,00); the movement 36750 (240,00) settles 36759 (150,00) and 36760 (90,00).
TEST(BaixasRecebimento, ASettlementRowKeepsWhatItSettledAndGoesOnlyByCancellingItsSettlement) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString banco = "a baixa no banco (movimento 36001) do título a receber 36012-1";
  const QString fixa = "Regra do título liquidado: o valor, a data, o movimento, o título e o tipo d" + banco + " não mudam";
  const QString linhas = db.Scalar("select string_agg(r::text, ',' order by r::text) from kovra_fin.recebimento_titulo r");
  const QString antes = db.Scalar(BaixaDoTitulo + "36012"), movimentos = db.Scalar(MovimentosOnde + "true");
  EsperaRecusas(clerk, {
      // the received value lowered under its movement, the row back-dated, moved, retyped
      {"UPDATE kovra_fin.recebimento_titulo SET valor_liquido = 1 WHERE sequencial_recebimento = 36001",
       fixa + " (valor_liquido); uma baixa errada se cancela na liquidação."},
      {"UPDATE kovra_fin.recebimento_titulo SET valor_bruto = 1, valor = 1 WHERE sequencial_recebimento = 36001", fixa},
      {"UPDATE kovra_fin.recebimento_titulo SET data = '2020-01-15' WHERE sequencial_recebimento = 36001", fixa + " (data)"},
      {"UPDATE kovra_fin.recebimento_titulo SET sequencial_movimento_bancario = 36750 WHERE sequencial_recebimento = 36001",
       fixa + " (sequencial_movimento_bancario)"},
      {"UPDATE kovra_fin.recebimento_titulo SET sequencial_titulo_receber = 36011 WHERE sequencial_recebimento = 36001", fixa},
      {"UPDATE kovra_fin.recebimento_titulo SET codigo_tipo_baixa = 36750 WHERE sequencial_recebimento = 36001", fixa},
      {"UPDATE kovra_fin.recebimento_fatura SET valor_liquido = 10 WHERE sequencial_recebimento_fatura = 36750",
       "Regra do título liquidado: o valor, a data, o movimento, o título e o tipo da baixa do título a receber 36758-1 não mudam"},
      {"UPDATE kovra_fin.recebimento_titulo_cheque SET data = data - 400 WHERE id_recebimento_titulo_cheque = 36001",
       "o tipo da baixa em cheque do título a receber 36004-1 não mudam"},
      // deleted without its reversal
      {"DELETE FROM kovra_fin.recebimento_titulo WHERE sequencial_recebimento = 36001",
       "Regra do título liquidado: " + banco + " não se exclui; uma baixa se desfaz cancelando-a na liquidação, que estorna "
       "o que o seu movimento levou."},
      {"DELETE FROM kovra_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 36750",
       "a baixa do título a receber 36758-1 não se exclui"},
      {"DELETE FROM kovra_fin.recebimento_titulo_cheque", "a baixa em cheque do título a receber "},
      // a reversal made by hand, a movement's origin changed
      {"INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor, "
       "origem, codigo_empresa, movimento_estornado) VALUES (990001, 1, current_date, -850, 'R', 1, 36001)",
       "Regra do movimento bancário: o estorno do movimento 36001 só se grava cancelando a sua baixa na liquidação."},
      {"UPDATE kovra_fin.movimento_bancario SET origem = 'P' WHERE sequencial_movimento_bancario = 36001",
       "Regra do movimento bancário: a origem do movimento 36001 (documento 36012) não muda."},
      {"UPDATE kovra_fin.movimento_bancario SET origem = NULL WHERE sequencial_movimento_bancario = 36001",
       "a origem do movimento 36001 (documento 36012) não muda."},
  });
  EXPECT_EQ(db.Scalar("select string_agg(r::text, ',' order by r::text) from kovra_fin.recebimento_titulo r"), linhas);
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "36012"), antes);
  EXPECT_EQ(db.Scalar(MovimentosOnde + "true"), movimentos);

  // the settled list's correction of accounts, and the settlement's own user
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.recebimento_titulo SET conta_acrescimo1 = 36002, conta_desconto1 = 36003 "
                           "WHERE sequencial_recebimento = 36001"),
            "1");
  // a clerk without the right to cancel settlements is refused by the database too
  Session vendedor = Login(db, "vendedor");
  EXPECT_TRUE(vendedor.Error("SELECT kovra_fin.cancela_baixa_fatura(36750)")
                  .contains("Regra do título liquidado: o usuário VENDEDOR não tem permissão para cancelar liquidações."));
  EXPECT_TRUE(vendedor.Error("SELECT kovra_fin.cancela_baixa_banco(36750)").contains("não tem permissão"));
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.recebimento_fatura where sequencial_recebimento_fatura = 36750"), "1");

  // the cancellations: the one-title settlement goes and its title opens again; one title
  // taken out of a bank settlement and then the rest, each time its net reversed
  clerk.Exec("SELECT kovra_fin.cancela_baixa_fatura(36750)");
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "36758"), "");
  clerk.Exec("SELECT kovra_fin.cancela_baixa_banco(36750, 36759)");
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "36759"), "");
  EXPECT_NE(db.Scalar(BaixaDoTitulo + "36760"), "");
  EXPECT_EQ(clerk.Text("SELECT kovra_fin.cancela_baixa_banco(36750, 36759)"), "<null>");
  clerk.Exec("SELECT kovra_fin.cancela_baixa_banco(36750)");
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "36760"), "");
  EXPECT_EQ(db.Scalar("select string_agg(concat_ws('|', valor, origem, usuario_estorno, oracle.trunc(data) = current_date), "
                      "',' order by sequencial_movimento_bancario) from kovra_fin.movimento_bancario "
                      "where 36750 in (sequencial_movimento_bancario, movimento_estornado)"),
            "240.00|R|f,-150.00|R|FATURISTA|t,-90.00|R|FATURISTA|t");
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.recebimento_titulo where sequencial_movimento_bancario = 36750"), "0");
}

// 1832011 (183201-1/1 of company 3, 3.980,00) is open.
TEST(BaixasRecebimento, WhatATitleReceivesStaysWithinItsValueAndChargesAlsoWithTwoClerksAtOnce) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString titulo = "o título a receber 183201-1/1";
  const auto baixa = [](const QString &bruto, const QString &liquido, const QString &acrescimo = "0") {
    return QString("INSERT INTO kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, "
                   "acrescimo1, conta_acrescimo1, valor_liquido) VALUES (1832011, 36750, current_date, %1, %3, 36002, %2)")
        .arg(bruto, liquido, acrescimo);
  };
  EsperaRecusas(clerk, {
      // two counter settlements of the full value at once, and one past it
      {baixa("3980", "3980") + ", (1832011, 36750, current_date, 3980, 0, NULL, 3980)",
       "Regra do título liquidado: " + titulo + " vale 3.980,00 e as suas baixas somariam 7.960,00 (esta de 3.980,00); o "
       "recebido não passa do valor do título."},
      {baixa("3980.01", "3980.01"), "as suas baixas somariam 3.980,01"},
      // a net far above the gross and its additions
      {baixa("100", "5000"),
       "Regra do título liquidado: " + titulo + " receberia 5.000,00 líquidos de 100,00 baixados com 0,00 de acréscimos, multa "
       "e juros; o líquido não passa do valor com os seus acréscimos."},
  });
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 1832011"), "0");
  // a part with an addition of its own, then the rest: the title is settled at its value
  EXPECT_EQ(clerk.Affected(baixa("1000", "1012.50", "12.50")), "1");
  EXPECT_TRUE(clerk.Affected(baixa("2980.01", "2980.01")).contains("as suas baixas somariam 3.980,01"));
  EXPECT_EQ(clerk.Affected(baixa("2980", "2980")), "1");
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "1832011").section('|', 0, 0), "3992.50");
  EXPECT_TRUE(clerk.Affected(baixa("0.01", "0.01")).contains("as suas baixas somariam 3.980,01"));

  // two clerks settle 1832012 (183201-2/2) in full at once: the second waits for the first
  // and is refused once it committed
  Session outro = Login(db, "supervisor");
  const QString inteira = "INSERT INTO kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, "
                          "valor_bruto, valor_liquido) VALUES (1832012, 36750, current_date, 3980, 3980)";
  outro.Exec("BEGIN");
  outro.Exec(inteira);
  QString segunda;
  std::thread caixa([&] { segunda = clerk.Affected(inteira); });
  EXPECT_TRUE(AlguemEspera(Session(db.ConnectAdmin())));
  outro.Exec("COMMIT");
  caixa.join();
  EXPECT_TRUE(segunda.contains("o título a receber 183201-2/2 vale 3.980,00 e as suas baixas somariam 7.960,00"))
      << segunda.toStdString();
  EXPECT_EQ(db.Scalar("select count(*) || '/' || sum(valor_liquido) from kovra_fin.recebimento_fatura "
                      "where sequencial_titulo_receber = 1832012"),
            "1/3980.00");
}

// A bank settlement row lands only on a receivables movement that carries exactly its rows.
TEST(BaixasRecebimento, ABankRowsMovementCarriesExactlyItsRows) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString linha = "INSERT INTO kovra_fin.recebimento_titulo (sequencial_titulo_receber, sequencial_movimento_bancario, "
                        "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (1832011, %1, 36753, current_date, 100, 100)";
  EsperaRecusas(clerk, {
      // on movement 36001, which carries its 850,00 already
      {linha.arg(36001),
       "Regra do título liquidado: o movimento bancário 36001 vale 850,00 e as suas baixas somam 950,00; uma baixa no "
       "banco leva o seu movimento, do mesmo valor."},
      // on a payment of the payables
      {linha.arg(130000),
       "Regra do título liquidado: a baixa no banco do título a receber 183201-1/1 está no movimento 130000, que não é de "
       "uma baixa de títulos a receber."},
  });
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "1832011"), "");
  // the bank settlement's own: the movement of the rows' net, in one transaction
  clerk.Exec("BEGIN;"
             "INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
             "documento, valor, origem, codigo_empresa) VALUES (990001, 36002, current_date, 'DIVERSOS', 3980, 'R', 3);" +
             linha.arg(990001).replace("100, 100", "3980, 3980") + ";COMMIT");
  EXPECT_EQ(db.Scalar(BaixaDoTitulo + "1832011").section('|', 0, 0), "3980.00");
}

// A receivable's number and instalment within its company and species; 1832011 and 1832012
// are 183201-1/1 and 183201-2/2 of company 3.
TEST(BaixasRecebimento, ATitlesNumberAndInstalmentAreItsOwnWithinItsCompanyAndSpecies) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString toma = "Regra do título a receber: o número 183201-1 (parcela 1) já é do título a receber 1832011 desta empresa "
                       "e espécie; o título ";
  EsperaRecusas(clerk, {
      {"UPDATE kovra_fin.titulo_receber SET numero_titulo = '183201-1', parcela = 1 WHERE sequencial_titulo_receber = 1832012",
       toma + "1832012 não o toma."},
      {"INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, valor, "
       "sequencial_especie_titulo) VALUES (990001, 3, '183201-1', 1, 10, 26001)",
       toma + "990001 não o toma."},
  });
  EXPECT_EQ(db.Scalar("select numero_titulo || '/' || parcela from kovra_fin.titulo_receber where sequencial_titulo_receber = 1832012"),
            "183201-2/2");
  // another instalment, another company, and a note's provisional numbers before its print
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_receber SET parcela = 3 WHERE sequencial_titulo_receber = 1832012"), "1");
  EXPECT_EQ(clerk.Affected("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                           "parcela, valor, sequencial_especie_titulo) VALUES (990001, 1, '183201-1', 1, 10, 26001), "
                           "(990002, 3, '0-1', 1, 10, 26001), (990003, 3, '0-1', 1, 10, 26001)"),
            "3");
}
