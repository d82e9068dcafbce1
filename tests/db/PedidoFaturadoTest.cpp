// An invoiced order as the clerk's login finds it with plain SQL: it leaves 'F' only once none
// of its notes stands, so it is not taken back to approved, changed and invoiced again; what
// was billed of its items stays; and while its NF-e stands authorised its client and items
// stay whatever its situation. Undoing the invoicing and cancelling the note still free it.
#include "ClerkSession.h"

#include <gtest/gtest.h>

// 6009 (16009) is invoiced, its note 1238 with its NF-e authorised; 27400 stands approved
// with NF-e 27400 authorised; 6008 (16008) and 19011 (119011) are invoiced on notes not yet
// sent (load lists 2008 and 1901).
TEST(PedidoFaturado, AnInvoicedOrderLeavesInvoicedOnlyWithoutItsNotesAndWhatWasBilledStays) {
  TestDatabase db;
  Session clerk = Login(db, "faturista");
  const QString pedido = "sequencial_pedido = 6009";
  const QString itens = "Regra do pedido faturado: os itens do pedido 16009 não mudam depois do faturamento.";
  const QString faturado = "select concat_ws('|', p.situacao, p.codigo_cliente, (select string_agg(concat_ws(';', "
                           "i.quantidade, i.quantidade_faturamento, i.valor_unitario_faturamento), ',') from "
                           "kovra_ven.item_pedido i where i.sequencial_pedido = p.sequencial_pedido)) from kovra_ven.pedido p where p.";
  db.Exec("update kovra_ven.item_pedido set quantidade_faturamento = quantidade, valor_unitario_faturamento = 12.5 where " +
          pedido);
  const QString antes = db.Scalar(faturado + pedido);
  const struct { QString sql, mensagem; } recusas[] = {
      {"UPDATE kovra_ven.pedido SET situacao = 'A' WHERE " + pedido,
       "Regra do pedido faturado: o pedido 16009 tem a nota 1238 e só deixa de estar faturado desfazendo o faturamento ou "
       "cancelando a nota."},
      {"UPDATE kovra_ven.pedido SET situacao = 'C' WHERE " + pedido, "o pedido 16009 tem a nota 1238 e só deixa de estar faturado"},
      {"UPDATE kovra_ven.pedido SET situacao = 'A', codigo_cliente = 1004 WHERE " + pedido,
       "Regra do pedido faturado: o cliente do pedido 16009 não muda depois do faturamento."},
      {"UPDATE kovra_ven.item_pedido SET quantidade_faturamento = quantidade_faturamento + 1 WHERE " + pedido, itens},
      {"UPDATE kovra_ven.item_pedido SET valor_unitario_faturamento = 1 WHERE " + pedido, itens},
      {"UPDATE kovra_ven.item_pedido SET sequencial_produto_faturamento = 2 WHERE " + pedido, itens},
      // approved with an authorised NF-e: neither its client nor its items change
      {"UPDATE kovra_ven.pedido SET codigo_cliente = 1004 WHERE sequencial_pedido = 27400",
       "Regra do pedido faturado: o cliente do pedido 27400 não muda, a sua NF-e 27400, série 1, está autorizada."},
      {"INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) "
       "VALUES (990001, 27400, 3, 1)",
       "Regra do pedido faturado: os itens do pedido 27400 não mudam, a sua NF-e 27400, série 1, está autorizada."},
      {"DELETE FROM kovra_ven.pedido WHERE sequencial_pedido = 27400",
       "Regra do pedido faturado: o pedido 27400 não se exclui, a sua NF-e 27400, série 1, está autorizada."},
      // an invoiced order's note still there: it is not cancelled ahead of its note
      {"UPDATE kovra_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 19011",
       "Regra do pedido faturado: o pedido 119011 tem a nota "},
  };
  for (const auto &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(r.mensagem)) << r.sql.toStdString() << ": " << e.toStdString();
  }
  EXPECT_EQ(db.Scalar(faturado + pedido), antes);
  EXPECT_EQ(db.Scalar("select codigo_cliente from kovra_ven.pedido where sequencial_pedido = 27400"), "1001");
  // what the rule leaves free on an order with an authorised NF-e
  EXPECT_EQ(clerk.Affected("UPDATE kovra_ven.pedido SET observacao_nota = 'conferido' WHERE sequencial_pedido IN (6009, 27400)"),
            "2");

  // undoing the invoicing of 6008 frees it; the cancelled note of 19011 lets it be cancelled
  clerk.Exec("SELECT kovra_ven.\"pkg_nota_saida.desfazer_faturamento\"(2008, 6008)");
  EXPECT_EQ(db.Scalar("select situacao from kovra_ven.pedido where sequencial_pedido = 6008"), "A");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_ven.pedido SET codigo_cliente = 1004 WHERE sequencial_pedido = 6008"), "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_pedido = 19011"), "1");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 19011"), "1");
}
