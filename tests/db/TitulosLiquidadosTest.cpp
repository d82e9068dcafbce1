// Settled receivables, paid payables, bank movements and invoiced orders as the clerk's login
// finds them with plain SQL: each change the screens never make is refused naming the
// document, and what the screens do make still goes through.
#include "ClerkSession.h"

#include <gtest/gtest.h>

namespace {

// The caller appends the title's number. concat_ws leaves out NULLs, so an open title gives a
// shorter text than a settled one, and comparing the text before and after catches a change in any
// of the five columns.
const QString Baixa = "select concat_ws('|', valor, valor_recebido, data_baixa, codigo_tipo_baixa, usuario_baixa) "
                      "from kovra_fin.titulo_receber where sequencial_titulo_receber = ";

}  // namespace

// 36012 is settled by the bank movement 36001; 1832011 is open.
TEST(TitulosLiquidados, ASettledReceivableIsNeitherReopenedNorChangedNorDeletedAndNoneIsSettledByHand) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  // The phrase begins with the article so that it can follow a "d" in the expected messages: "d" +
  // "o título" reads "do título". The messages name the title by its printed number, 36012-1, and
  // not by its key 36012.
  const QString liquidado = "o título a receber 36012-1";
  const QString aberto = "o título a receber 183201-1/1";
  // Taken before the refusals, through db and not through the clerk, as the standard for the
  // comparison after them.
  const QString antes = db.Scalar(Baixa + "36012"), antesAberto = db.Scalar(Baixa + "1832011");
  // Each pair holds a statement and a part of its expected refusal. Clearing the date is refused
  // alone and together with the other settlement columns. The changes after that separate two
  // rules: settlement columns are written only by a settlement, while amounts, client and company
  // are held once it exists. An INSERT that arrives already settled is refused like an UPDATE. The
  // last two rows lack a movement, one by naming a number that does not exist and one by naming
  // none, which the message calls "nenhum".
  EsperaRecusas(clerk, {
      {"UPDATE kovra_fin.titulo_receber SET data_baixa = NULL WHERE sequencial_titulo_receber = 36012",
       "Regra do título liquidado: " + liquidado + " está liquidado e só se reabre cancelando a sua baixa na liquidação."},
      {"UPDATE kovra_fin.titulo_receber SET data_baixa = NULL, valor_recebido = NULL, usuario_baixa = NULL "
       "WHERE sequencial_titulo_receber = 36012",
       "só se reabre cancelando a sua baixa"},
      {"UPDATE kovra_fin.titulo_receber SET valor_recebido = 10 WHERE sequencial_titulo_receber = 36012",
       "a baixa d" + liquidado + " só se grava pela liquidação, com o seu movimento e o seu usuário."},
      {"UPDATE kovra_fin.titulo_receber SET usuario_baixa = 'SUPERVISOR' WHERE sequencial_titulo_receber = 36012",
       "a baixa d" + liquidado + " só se grava pela liquidação"},
      {"UPDATE kovra_fin.titulo_receber SET valor = valor + 1 WHERE sequencial_titulo_receber = 36012",
       "os valores, o cliente e a empresa d" + liquidado + " não mudam depois da baixa."},
      {"UPDATE kovra_fin.titulo_receber SET abatimento = 50 WHERE sequencial_titulo_receber = 36012", "não mudam depois da baixa"},
      {"UPDATE kovra_fin.titulo_receber SET codigo_cliente = 1004 WHERE sequencial_titulo_receber = 36012",
       "não mudam depois da baixa"},
      {"DELETE FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = 36012",
       "Regra do título liquidado: " + liquidado + " tem baixa e não se exclui."},
      // settled by hand, without a movement and in another clerk's name
      {"UPDATE kovra_fin.titulo_receber SET data_baixa = current_date, valor_recebido = valor, usuario_baixa = 'SUPERVISOR' "
       "WHERE sequencial_titulo_receber = 1832011",
       "a baixa d" + aberto + " só se grava pela liquidação"},
      {"INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, "
       "data_baixa, valor_recebido) VALUES (990001, 1, 'X1', 100, current_date, 100)",
       "a baixa do título a receber X1 só se grava pela liquidação"},
      // a bank settlement row needs its movement in its own transaction
      {"INSERT INTO kovra_fin.recebimento_titulo (sequencial_titulo_receber, sequencial_movimento_bancario, data, "
       "valor_bruto, valor_liquido) VALUES (1832011, 999999, current_date, 3980, 3980)",
       "Regra do título liquidado: a baixa no banco d" + aberto + " não tem o seu movimento bancário (999999)."},
      {"INSERT INTO kovra_fin.recebimento_titulo (sequencial_titulo_receber, data, valor_bruto, valor_liquido) "
       "VALUES (1832011, current_date, 3980, 3980)",
       "não tem o seu movimento bancário (nenhum)."},
  });
  // An error text alone does not show what is stored, so both titles are read again and must be as
  // they were.
  EXPECT_EQ(db.Scalar(Baixa + "36012"), antes);
  EXPECT_EQ(db.Scalar(Baixa + "1832011"), antesAberto);

  // what a settled title does not fix
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_receber SET observacao = 'conferido' WHERE sequencial_titulo_receber = 36012"),
            "1");
  // the settlement row settles the title, in the name of whoever writes it
  EXPECT_EQ(clerk.Affected("INSERT INTO kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, "
                           "valor_bruto, valor_liquido, usuario) VALUES (1832011, 36750, current_date, 3980, 3980, 'SUPERVISOR')"),
            "1");
  // The inserted row said SUPERVISOR, but the title carries FATURISTA: the name is that of the
  // login. The gross value 3980 and the type 36750 come from the row. The date is compared inside
  // the query, so the expected text does not hold a day.
  EXPECT_EQ(db.Scalar("select concat_ws('|', valor_recebido, data_baixa = current_date, codigo_tipo_baixa, usuario_baixa) "
                      "from kovra_fin.titulo_receber where sequencial_titulo_receber = 1832011"),
            "3980.00|t|36750|FATURISTA");
  // Changing the name on the settlement row goes through and counts one row, yet the title keeps
  // the name of the login, as the next check shows.
  EXPECT_TRUE(clerk.Affected("UPDATE kovra_fin.recebimento_fatura SET usuario = 'SUPERVISOR' WHERE sequencial_titulo_receber = 1832011") == "1");
  EXPECT_EQ(db.Scalar("select usuario_baixa from kovra_fin.titulo_receber where sequencial_titulo_receber = 1832011"),
            "FATURISTA");
}

// A movement stays and keeps its account, day and value; what its settlement rows no longer
// carry goes back by a reversing movement, once.
TEST(TitulosLiquidados, ABankMovementIsReversedNeverDeleted) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  // The message gives the movement's key and its document number. Here too the leading article
  // joins a preceding "d" to make "do movimento".
  const QString movimento = "o movimento 36001 (documento 36012)";
  // Account, day and value are tried one at a time, so that each is shown to be held for itself.
  // Movement 130000 exists for another purpose than settling receivables, and the reversal refuses
  // to touch it.
  EsperaRecusas(clerk, {
      {"DELETE FROM kovra_fin.movimento_bancario WHERE sequencial_movimento_bancario = 36001",
       "Regra do movimento bancário: " + movimento + " não se exclui; o que se cancela dele volta por um estorno."},
      {"UPDATE kovra_fin.movimento_bancario SET valor = 1 WHERE sequencial_movimento_bancario = 36001",
       "Regra do movimento bancário: a conta, o dia e o valor d" + movimento + " não mudam"},
      {"UPDATE kovra_fin.movimento_bancario SET data = data - 1 WHERE sequencial_movimento_bancario = 36001", "não mudam"},
      {"UPDATE kovra_fin.movimento_bancario SET sequencial_conta_corrente = 0 WHERE sequencial_movimento_bancario = 36001",
       "não mudam"},
      {"SELECT kovra_fin.estorna_movimento_bancario(130000)", "o movimento 130000 não é de uma baixa de títulos a receber."},
  });
  // The reconciliation date is none of the three held columns, so marking a movement as reconciled
  // still works.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.movimento_bancario SET data_conciliacao = current_date "
                           "WHERE sequencial_movimento_bancario = 36001"),
            "1");
  // a settlement of the clerk's: while its row carries the whole movement nothing goes back;
  // its settlement cancelled, the movement's value goes back once
  clerk.Exec("BEGIN;"
             "INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
             "documento, valor, origem, codigo_empresa) VALUES (990001, 36002, current_date, 'DIVERSOS', 100, 'R', 1);"
             "INSERT INTO kovra_fin.recebimento_titulo (sequencial_titulo_receber, sequencial_movimento_bancario, data, "
             "valor_bruto, valor_liquido) VALUES (1832011, 990001, current_date, 100, 100);"
             "COMMIT");
  // The movement of 100 is fully carried by a settlement row of 100, so there is nothing to
  // return. The function answers NULL here and also after the cancellation, so its result does not
  // tell whether it reversed anything; the rows read below do.
  EXPECT_EQ(clerk.Text("SELECT kovra_fin.estorna_movimento_bancario(990001)"), "<null>");
  clerk.Exec("SELECT kovra_fin.cancela_baixa_banco(990001)");
  // Called once more after the cancellation. Whichever of the two calls writes the reversal, there
  // must be only one.
  EXPECT_EQ(clerk.Text("SELECT kovra_fin.estorna_movimento_bancario(990001)"), "<null>");
  // The condition finds the movement itself and each movement that reverses it. Expected are +100
  // and -100 on the same account; a second reversal would add a third entry. Sorting by value puts
  // the negative one first.
  EXPECT_EQ(db.Scalar("select string_agg(concat_ws('|', documento, sequencial_conta_corrente, valor), ',' order by valor) "
                      "from kovra_fin.movimento_bancario where 990001 in (sequencial_movimento_bancario, movimento_estornado)"),
            "DIVERSOS|36002|-100.00,DIVERSOS|36002|100.00");
  // trunc removes the time of day, without which the comparison with current_date would fail at
  // any hour but midnight. The reversal carries the clerk's login and refers to the original by
  // number.
  EXPECT_EQ(db.Scalar("select concat_ws('|', usuario_estorno, oracle.trunc(data) = current_date, complemento) "
                      "from kovra_fin.movimento_bancario where movimento_estornado = 990001"),
            "FATURISTA|t|Estorno do movimento 990001");
}

// 130002 is paid (settled with a paid value and a payment row); 130004 is approved; 130000 is
// open, neither approved nor paid.
TEST(TitulosLiquidados, APaidPayableStaysAndTheSupplierAccountChangesOnlyBeforeApprovalAndPayment) {
  TestDatabase db;
  // Sets up one title per state: a payment for the paid one and a payment form with the supplier's
  // account for the approved and the open one. This goes through db, because accounts on titles
  // past approval are just what the clerk is refused below.
  db.Exec("insert into kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento, valor) "
          "values (990001, 130002, current_date, 800);"
          "insert into kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
          "codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor) values "
          "(990001, 130004, 237, '1234', '55501'), (990002, 130000, 237, '1234', '55501')");
  Session clerk = Login(db, "faturista");
  // The common opening of the refusals; each case adds the title's number, which shows which title
  // the rule looked at.
  const QString conta = "Regra do título pago: a conta bancária do fornecedor do título a pagar ";
  // The account can be stored on the title or on its payment form, and both places follow the
  // state of the title. A change to form 990001 is therefore refused naming title 130004. For a
  // form that is moved, the title it would arrive at decides: 990002 lies on the open 130000 and
  // is refused because of 130004.
  EsperaRecusas(clerk, {
      {"DELETE FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = 130002",
       "Regra do título pago: o título a pagar 130002 está pago e não se exclui."},
      {"UPDATE kovra_fin.titulo_pagar SET data_baixa = NULL, valor_pago = 0 WHERE sequencial_titulo_pagar = 130002",
       "Regra do título pago: o título a pagar 130002 está pago: o seu valor e a sua baixa não mudam"},
      {"UPDATE kovra_fin.titulo_pagar SET valor = valor + 1 WHERE sequencial_titulo_pagar = 130002", "não mudam"},
      {"DELETE FROM kovra_fin.pagamento_titulo WHERE sequencial_pagamento = 990001",
       "Regra do título pago: o pagamento 990001 do título a pagar 130002 não se exclui nem muda; ele se cancela por estorno."},
      {"UPDATE kovra_fin.pagamento_titulo SET valor = 1 WHERE sequencial_pagamento = 990001", "não se exclui nem muda"},
      {"UPDATE kovra_fin.titulo_pagar SET conta_corrente_fornecedor = '99999' WHERE sequencial_titulo_pagar = 130002",
       conta + "130002 só muda antes da aprovação e do pagamento."},
      {"UPDATE kovra_fin.titulo_pagar SET codigo_banco_fornecedor = 341 WHERE sequencial_titulo_pagar = 130004",
       conta + "130004 só muda"},
      {"UPDATE kovra_fin.titulo_pagar_modalidade SET conta_corrente_fornecedor = '99999' WHERE id_titulo_pagar_modalidade = 990001",
       conta + "130004 só muda"},
      {"INSERT INTO kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
       "conta_corrente_fornecedor) VALUES (990003, 130002, '99999')",
       conta + "130002 só muda"},
      // moved onto an approved title with its account
      {"UPDATE kovra_fin.titulo_pagar_modalidade SET sequencial_titulo_pagar = 130004 WHERE id_titulo_pagar_modalidade = 990002",
       conta + "130004 só muda"},
  });
  // This title has no supplier account and concat_ws leaves out the NULL, so there are two fields.
  // Had the refused account been stored, a third would follow.
  EXPECT_EQ(db.Scalar("select concat_ws('|', data_baixa is not null, valor_pago, conta_corrente_fornecedor) "
                      "from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130002"),
            "t|800.00");
  // the open title's account, and what an approved or paid title does not fix
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar SET conta_corrente_fornecedor = '77777' WHERE sequencial_titulo_pagar = 130000"),
            "1");
  // Form 990002 may change because its move to the approved title was refused above and it still
  // lies on the open one.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar_modalidade SET conta_corrente_fornecedor = '77777' "
                           "WHERE id_titulo_pagar_modalidade = 990002"),
            "1");
  // One statement covers the paid and the approved title, so 2 means that neither state holds back
  // a remark.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar SET observacao = 'conferido' WHERE sequencial_titulo_pagar IN (130002, 130004)"),
            "2");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_fin.titulo_pagar_modalidade SET descricao_modalidade = 'TED' "
                           "WHERE id_titulo_pagar_modalidade = 990001"),
            "1");
}

// 6008 (number 16008) is invoiced.
TEST(TitulosLiquidados, AnInvoicedOrderKeepsItsClientAndItems) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  // All changes to items share this one message. It names the order by its number 16008, while the
  // statements use the key 6008.
  const QString itens = "Regra do pedido faturado: os itens do pedido 16008 não mudam depois do faturamento.";
  // Both the order and its items have this column, so the same condition serves for either table.
  const QString item = "sequencial_pedido = 6008";
  // Joins the number of items and their total quantity: two items of 10 and 5 would read 2/15. The
  // sum also catches a changed quantity that leaves the number of rows alone.
  const QString quantos = db.Scalar("select count(*) || '/' || sum(quantidade) from kovra_ven.item_pedido where " + item);
  // The last case needs an item that can really be moved. Its subselect takes the lowest open
  // order that has items; an order without any would give an UPDATE of no rows, and nothing would
  // be refused. The order the item would arrive at decides, though the one it leaves is open.
  EsperaRecusas(clerk, {
      {"UPDATE kovra_ven.pedido SET codigo_cliente = 1001 WHERE " + item,
       "Regra do pedido faturado: o cliente do pedido 16008 não muda depois do faturamento."},
      {"DELETE FROM kovra_ven.pedido WHERE " + item, "Regra do pedido faturado: o pedido 16008 está faturado e não se exclui."},
      {"UPDATE kovra_ven.item_pedido SET quantidade = quantidade + 1 WHERE " + item, itens},
      {"UPDATE kovra_ven.item_pedido SET valor_unitario = 0 WHERE " + item, itens},
      {"UPDATE kovra_ven.item_pedido SET sequencial_produto = NULL WHERE " + item, itens},
      {"DELETE FROM kovra_ven.item_pedido WHERE " + item, itens},
      {"INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) "
       "VALUES (990001, 6008, 3, 1)",
       itens},
      // nor moved onto it from an open order
      {"UPDATE kovra_ven.item_pedido SET sequencial_pedido = 6008 WHERE sequencial_pedido = "
       "(SELECT min(sequencial_pedido) FROM kovra_ven.pedido WHERE situacao = 'A' AND sequencial_pedido IN "
       "(SELECT sequencial_pedido FROM kovra_ven.item_pedido))",
       itens},
  });
  EXPECT_EQ(db.Scalar("select codigo_cliente from kovra_ven.pedido where " + item), "1002");
  EXPECT_EQ(db.Scalar("select count(*) || '/' || sum(quantidade) from kovra_ven.item_pedido where " + item), quantos);
  EXPECT_EQ(clerk.Affected("UPDATE kovra_ven.pedido SET observacao_nota = 'conferido' WHERE " + item), "1");
  // undone, the order is free again
  db.Exec("update kovra_ven.pedido set situacao = 'A' where " + item);
  // The very change refused first now goes through, so the rule looks at the order's present state
  // and not at whether it was ever invoiced.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_ven.pedido SET codigo_cliente = 1001 WHERE " + item), "1");
}

// A cancelled NF-e leaves no title to collect: its open titles are settled by the cancellation,
// on its day, by the cancellations' type, with nothing received, and a second call changes
// nothing; a note whose title already received something is not cancelled.
TEST(TitulosLiquidados, ACancelledSaleSettlesItsOpenTitlesAndAReceivedOneStopsTheCancellation) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  // Returns the error text of the cancellation, empty when it went through, so that success and
  // refusal are checked in the same way.
  const auto cancela = [&](int nota) {
    return clerk.Error(QString("SELECT kovra_nfe.\"pkg_nota_fiscal.cancelar_nfe\"(%1, 0, 'Cliente desistiu da compra',"
                                  " oracle.sysdate(), NULL, NULL, NULL)").arg(nota));
  };
  // Lists each title of a note as key, amount received, settled today, and kind of settlement. The
  // outer join keeps titles that have no settlement type, whose entry is then shorter, and the
  // sort by key makes the text fit for comparison.
  const QString titulos = "select string_agg(concat_ws('|', t.sequencial_titulo_receber, coalesce(t.valor_recebido, 0),"
                          " t.data_baixa = current_date, b.tipo), ',' order by t.sequencial_titulo_receber)"
                          " from kovra_fin.titulo_receber t left join kovra_fin.tipo_baixa b using (codigo_tipo_baixa)"
                          " where t.sequencial_nota_saida = ";
  // Note 1000 has two titles, 1000 and 1001. Both must end with 0 received, today's date and a
  // type of kind N.
  EXPECT_EQ(cancela(1000), "");
  EXPECT_EQ(db.Scalar(titulos + "1000"), "1000|0|t|N,1001|0|t|N");
  // The repeated call gives no error and leaves the same text, so a cancellation sent twice does
  // no harm to the titles.
  EXPECT_EQ(cancela(1000), "");
  EXPECT_EQ(db.Scalar(titulos + "1000"), "1000|0|t|N,1001|0|t|N");
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 1000"), "C");

  // part of note 2's title received: the cancellation names it and nothing changes
  ASSERT_EQ(clerk.Affected("INSERT INTO kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, "
                           "valor_bruto, valor_liquido, usuario) VALUES (3, 36750, current_date, 10, 10, 'FATURISTA')"),
            "1");
  // The refusal names the title by its number and not by its key 3, so the number is read from the
  // database to build the expected text.
  const QString numero = db.Scalar("select numero_titulo from kovra_fin.titulo_receber where sequencial_titulo_receber = 3");
  const QString recusa = cancela(2);
  EXPECT_TRUE(recusa.contains("A NF-e não pode ser cancelada: o(s) título(s) a receber " + numero + " já tem recebimento."))
      << recusa.toStdString();
  // coalesce turns a missing state into '-', which gives the comparison with C a definite text on
  // either side.
  EXPECT_NE(db.Scalar("select coalesce(situacao, '-') from kovra_mat.nota_saida where sequencial_nota_saida = 2"), "C");
  // The 10 received did not settle the title, and the refused cancellation did not either: it is
  // still open.
  EXPECT_EQ(db.Scalar("select data_baixa is null from kovra_fin.titulo_receber where sequencial_titulo_receber = 3"), "t");
}
