// A closed incoming invoice as the clerk's login finds it with plain SQL: its totals, key and
// items fixed, never deleted, reopened only through the reopening routine in one transaction.
#include "ClerkSession.h"

#include <gtest/gtest.h>

// Closes note 102001 as the setup, then works through a clerk's connection to show which plain
// statements the database refuses and which it lets through. A table pairs each refused statement
// with the text its error must carry, and a snapshot read before and after the table shows that
// nothing was written. The reopening comes last because it ends the closed state every earlier
// step depends on. The routine and the status update must share one transaction, so the same pair
// is tried first without BEGIN and then with it.
TEST(NotaEntradaFechada, TheClerkChangesNeitherTotalsNorKeyNorItemsAndReopensOnlyThroughTheRoutine) {
  TestDatabase db;
  // The key is filled with 44 ones so that setting it to NULL further down is a real change. The
  // clerk's login plays no part in this setup.
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F', chave_acesso_nfe = repeat('1', 44) "
          "where sequencial_nota_entrada = 102001");
  Session clerk = Login(db, "faturista");
  const QString nota = "sequencial_nota_entrada = 102001";
  // One text for each group of columns or rows. A statement stopped for some other reason, such as
  // a constraint, carries a different text and fails the test.
  const QString fixa = "Regra da nota de entrada fechada: os totais e a chave de acesso da nota 102001 não mudam.";
  const QString itens = "Regra da nota de entrada fechada: os itens da nota 102001 não mudam.";
  const QString reabre = "Regra da nota de entrada fechada: a nota 102001 só se reabre pela rotina de reabertura.";
  // The coalesce in the ICMS row matters: NULL + 1 is still NULL and would change nothing, while
  // coalesce(NULL, 0) + 1 gives 1. Moving an item to note 102002 counts as changing the items of
  // 102001. The last row expects PostgreSQL's own privilege error instead of a rule's text, since
  // the clerk may not write that table directly.
  const struct { QString sql, mensagem; } recusas[] = {
      {"UPDATE kovra_mat.nota_entrada SET total_produtos = total_produtos + 1 WHERE " + nota, fixa},
      {"UPDATE kovra_mat.nota_entrada SET valor_total = 0 WHERE " + nota, fixa},
      {"UPDATE kovra_mat.nota_entrada SET valor_icms = coalesce(valor_icms, 0) + 1 WHERE " + nota, fixa},
      {"UPDATE kovra_mat.nota_entrada SET chave_acesso_nfe = NULL WHERE " + nota, fixa},
      {"UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE " + nota, reabre},
      {"UPDATE kovra_mat.nota_entrada SET situacao = 'C' WHERE " + nota, reabre},
      {"DELETE FROM kovra_mat.nota_entrada WHERE " + nota,
       "Regra da nota de entrada fechada: a nota 102001 não se exclui."},
      {"UPDATE kovra_mat.item_entrada SET valor_mercadoria = valor_mercadoria + 1 WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET base_calculo_pis = 0 WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET sequencial_nota_entrada = 102002 WHERE " + nota, itens},
      {"DELETE FROM kovra_mat.item_entrada WHERE " + nota, itens},
      {"INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) "
       "VALUES (990001, 102001, 101)",
       itens},
      // the routine's leave is the routine's alone, and good in its own transaction only
      {"INSERT INTO kovra_mat.reabertura_nota_entrada (sequencial_nota_entrada) VALUES (102001)", "permission denied"},
  };
  // Folds the header and its items into one string, shaped like F|total|value|key|v;b,v;b, so a
  // single comparison covers them all. The condition starts with the column name, so putting "i."
  // or "n." before it qualifies it for either alias.
  const QString antes = db.Scalar("select concat_ws('|', n.situacao, n.total_produtos, n.valor_total, n.chave_acesso_nfe, "
                                  "(select string_agg(concat_ws(';', valor_mercadoria, base_calculo_pis), ',') from "
                                  "kovra_mat.item_entrada i where i." + nota + ")) from kovra_mat.nota_entrada n where n." + nota);
  // Affected returns the row count when a statement succeeds, so one that slips through yields
  // something like "1", which lacks the rule's text and fails. No BEGIN is open here, so each
  // error ends with its own statement and the next one starts afresh.
  for (const auto &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(r.mensagem)) << r.sql.toStdString() << ": " << e.toStdString();
  }
  // Without BEGIN the call is a transaction of its own, finished before the next statement starts.
  // Exec would throw if the routine refused, so the call succeeds and still leaves the later
  // UPDATE without permission.
  clerk.Exec("SELECT kovra_mat.reabre_nota_entrada(102001)");
  EXPECT_TRUE(clerk.Affected("UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE " + nota).contains(reabre));
  EXPECT_EQ(db.Scalar("select concat_ws('|', n.situacao, n.total_produtos, n.valor_total, n.chave_acesso_nfe, "
                      "(select string_agg(concat_ws(';', valor_mercadoria, base_calculo_pis), ',') from "
                      "kovra_mat.item_entrada i where i." + nota + ")) from kovra_mat.nota_entrada n where n." + nota),
            antes);

  // what the closed note does not fix, and the reopening in one transaction
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_entrada SET observacoes = 'conferida' WHERE " + nota), "1");
  // The UPDATE has no filter beyond the note, so the changed rows must equal the note's item
  // count; both sides are compared as text.
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.item_entrada SET detalhes = 'conferido' WHERE " + nota),
            db.Scalar("select count(*) from kovra_mat.item_entrada where " + nota));
  // BEGIN keeps the routine's permission alive until the UPDATE. Were a statement to fail in
  // between, PostgreSQL would turn the COMMIT into a rollback and the status read below would
  // still be F.
  clerk.Exec("BEGIN");
  clerk.Exec("SELECT kovra_mat.reabre_nota_entrada(102001)");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_entrada SET situacao = 'A', valor_ressarcimento = 0 WHERE " + nota), "1");
  clerk.Exec("COMMIT");
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_entrada where " + nota), "A");
  // The permission row does not outlive the transaction that used it, nor did the earlier call
  // outside BEGIN leave one behind.
  EXPECT_EQ(db.Scalar("select count(*) from kovra_mat.reabertura_nota_entrada"), "0");
  // The note is now A, so the routine has nothing to reopen. Error gives an empty string on
  // success, which would fail this check too.
  EXPECT_TRUE(clerk.Error("SELECT kovra_mat.reabre_nota_entrada(102001)")
                  .contains("Regra da nota de entrada fechada: a nota 102001 não está fechada."));
}

// The routine asks the approval check itself: a clerk who calls it past the screen is refused
// over approved titles until his level approves their species.
TEST(NotaEntradaFechada, TheReopeningRoutineAsksTheApprovalLevelOfTheApprovedTitlesSpecies) {
  TestDatabase db;
  // The payable title is tied to note 103003, already approved (situacao_aprovacao 'A') and of
  // species 13002; these are what the routine's approval check meets.
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F', origem = 'M' where sequencial_nota_entrada = 103003;"
          "update kovra.config_kovra set aprovacao_pagamento = 1;"
          "update kovra_fin.parametros set aprova_titulo_fechamento_nota = 0, permite_aprovacao_criador = 1;"
          "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
          "situacao_aprovacao, sequencial_nota_entrada, sequencial_especie_titulo) values "
          "(103001, 1, 'NF93003', 25, 'M', 'A', 103003, 13002)");
  Session clerk = Login(db, "faturista");
  EXPECT_TRUE(clerk.Error("SELECT kovra_mat.reabre_nota_entrada(103003)")
                  .contains("Os títulos a pagar dessa nota já passaram por aprovação financeira!"));
  // This row is the only thing changed between the refusal and the success, so the difference
  // comes from the approval level. The clerk's open connection picks it up without a new login.
  db.Exec("update kovra_ger.alcada_hierarquia set id_alcada = 10214 where id_alcada_hierarquia = 10215");
  clerk.Exec("BEGIN");
  clerk.Exec("SELECT kovra_mat.reabre_nota_entrada(103003)");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 103003"), "1");
  clerk.Exec("COMMIT");
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103003"), "A");
}

// A closed note's supplier, number and dates stay, and its items' operation code, tax
// situations and rates; the reopening routine refuses on the server what the screen refuses:
// a closed ICMS/IPI or PIS/COFINS period over the entry, an inventory finished after it.
// 103003's entry falls in the demo's ICMS period 103001 once moved over it.
TEST(NotaEntradaFechada, TheSupplierNumberAndItemTaxesStayAndTheRoutineRefusesAClosedPeriodOrALaterInventory) {
  // Two notes are closed for two purposes: 102001 takes the refused column changes, 103003 the
  // routine's refusals and the final reopening.
  TestDatabase db;
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada in (102001, 103003)");
  Session clerk = Login(db, "faturista");
  const QString nota = "sequencial_nota_entrada = 102001";
  const QString cabecalho = "Regra da nota de entrada fechada: o fornecedor, o número, a série, a espécie e as datas da nota "
                            "102001 não mudam.";
  const QString itens = "Regra da nota de entrada fechada: os itens da nota 102001 não mudam.";
  // The last row flips the flag, 1 to 0 and 0 or NULL to 1, so it is a change whichever of these
  // the item holds.
  const struct { QString sql, mensagem; } recusas[] = {
      {"UPDATE kovra_mat.nota_entrada SET codigo_fornecedor = codigo_fornecedor + 1 WHERE " + nota, cabecalho},
      {"UPDATE kovra_mat.nota_entrada SET nota_entrada = nota_entrada + 1 WHERE " + nota, cabecalho},
      {"UPDATE kovra_mat.nota_entrada SET serie = 'X' WHERE " + nota, cabecalho},
      {"UPDATE kovra_mat.nota_entrada SET data_entrada = data_entrada + 40 WHERE " + nota, cabecalho},
      {"UPDATE kovra_mat.item_entrada SET codigo_natureza_operacao = 2102 WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET situacao_tributaria_icms = '090' WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET codigo_situacao_tributaria = '090' WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET aliquota_icms_nfe = coalesce(aliquota_icms_nfe, 0) + 5 WHERE " + nota, itens},
      {"UPDATE kovra_mat.item_entrada SET credita_icms = 1 - coalesce(credita_icms, 0) WHERE " + nota, itens},
  };
  // Read again after the loop, to show that the refused statements left these fields as they were.
  const QString antes = db.Scalar("select concat_ws('|', n.codigo_fornecedor, n.nota_entrada, n.serie, n.data_entrada, "
                                  "(select string_agg(concat_ws(';', codigo_natureza_operacao, situacao_tributaria_icms, "
                                  "aliquota_icms_nfe), ',') from kovra_mat.item_entrada i where i." + nota +
                                  ")) from kovra_mat.nota_entrada n where n." + nota);
  for (const auto &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(r.mensagem)) << r.sql.toStdString() << ": " << e.toStdString();
  }
  EXPECT_EQ(db.Scalar("select concat_ws('|', n.codigo_fornecedor, n.nota_entrada, n.serie, n.data_entrada, "
                      "(select string_agg(concat_ws(';', codigo_natureza_operacao, situacao_tributaria_icms, "
                      "aliquota_icms_nfe), ',') from kovra_mat.item_entrada i where i." + nota +
                      ")) from kovra_mat.nota_entrada n where n." + nota),
            antes);

  // Runs the routine afresh at each use, so it sees whatever the setup has just changed. Each call
  // is its own transaction, which lets a failing check call it again just to print the text.
  const auto reabre = [&] { return clerk.Error("SELECT kovra_mat.reabre_nota_entrada(103003)"); };
  const QString apuracao = "Não é possível reabrir a nota 103003 porque ";
  // The next steps walk through the combinations of closed periods: ICMS/IPI alone, both, then
  // PIS/COFINS alone. Each has its own wording, singular for one period and plural for two.
  db.Exec("update kovra_fis.apuracao_icms set data_inicial = current_date - 400, data_final = current_date "
          "where id_apuracao_icms = 103001");
  EXPECT_TRUE(reabre().contains(apuracao + "a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
                                           "apuração para prosseguir com a reabertura da Nota!"))
      << reabre().toStdString();
  db.Exec("insert into kovra_fis.apuracao_pis_cofins values (103001, 1, current_date - 400, current_date, current_date)");
  EXPECT_TRUE(reabre().contains(apuracao + "as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por favor, "
                                           "reabra as apurações para prosseguir"));
  db.Exec("delete from kovra_fis.apuracao_icms where id_apuracao_icms = 103001");
  EXPECT_TRUE(reabre().contains(apuracao + "a Apuração PIS/COFINS deste período já está fechada."));
  // With both periods gone, the inventory set up next is what the refusal has to name.
  db.Exec("delete from kovra_fis.apuracao_pis_cofins where id_apuracao_pis_cofins = 103001");
  // the demo's inventory of the note's material, counted after the entry
  db.Exec("update kovra_mat.categoria_nota_entrada set atualiza_estoque_entrada = 'N' where categoria = 100001;"
          "insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
          "values (103001, '103001', 'CAIXA DE PAPELAO 60X40', 102501);"
          "insert into kovra_pcp.inventario_produto (id_inventario, sequencial_produto) values (103001, 103001);"
          "insert into kovra_pcp.parametros (codigo_empresa) values (1) on conflict do nothing;"
          "update kovra_pcp.inventario set data_fim_contagem = current_date where id_inventario = 103001");
  EXPECT_TRUE(reabre().contains("Atenção! Não é possível Reabrir a Nota 103003 pois existe o Inventário 103001 finalizado "
                                "com data posterior a data de Entrada da Nota."))
      << reabre().toStdString();
  // After four kinds of refusal the note is still closed, so the reopening below starts from F.
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103003"), "F");
  // counted before the entry, the note reopens
  db.Exec("update kovra_pcp.inventario set data_fim_contagem = current_date - 400 where id_inventario = 103001");
  // Moving the count's end 400 days back is the only change since the inventory refusal, so the
  // routine now passing shows that the date decides.
  clerk.Exec("BEGIN");
  clerk.Exec("SELECT kovra_mat.reabre_nota_entrada(103003)");
  EXPECT_EQ(clerk.Affected("UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 103003"), "1");
  clerk.Exec("COMMIT");
}
