// The order editor opened from the browser of the plant's orders: an existing order with
// its header and items, a new order typed and saved, the saves its rules refuse, closing
// and reopening.
#include "DigitacaoPedidoFixture.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

namespace {

// Drives the order editor through its own controls: header values are written to the dataset
// fields behind the edits, buttons are clicked, and the answers to expected dialogs are queued
// beforehand. An editor session runs inside a modal handler, so the steps passed in execute while
// the button click that opened the form is still in progress. Results are then checked on the form
// and by SQL on the stored rows. Tests that loop over cases delete the browser form after each one
// and undo or overwrite the changed rows, so that each refusal or limit comes from its own setup.
class DigitacaoPedidoDetalhe : public DigitacaoPedido {
protected:
  // A value typed into a header edit and the edit left, as the clerk does it.
  static void Digita(TF_DigitacaoPedidoDetalhe &d, TDBEdit *edit, const QVariant &valor) {
    // Writing the field does not leave the edit, so the exit handler is called by hand right after
    // it. The lookups and locks that follow a typed code depend on that call.
    Application->Invoke(edit, [&] {
      d.MainTable->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
  // The editor opened by the browser's button, driven by `passos`, left with "&Sair".
  void Editor(TF_DigitacaoPedido &f, TSpeedButton *botao, std::function<void(TF_DigitacaoPedidoDetalhe &)> passos) {
    // The handler has to be registered before the click, because the click opens the form modally
    // and returns only when the form is closed.
    dialogs.OnModal("F_DigitacaoPedidoDetalhe", [passos](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
      passos(d);
      // Steps that already closed the form are left alone. Otherwise the exit button is pressed
      // here, after the steps, so an answer to a question asked on leaving must be queued as their
      // last action.
      if (d.Visible()) Clica(d.B_Sair);
    });
    Clica(botao);
  }
  // A new order of client 71001 by agent 2001, its terms filled by the client.
  static void Cabecalho(TF_DigitacaoPedidoDetalhe &d, double cliente) {
    // The agent goes in before the client, as two separate edits, each with its own exit handler.
    Digita(d, d.DBEdit1, 2001);
    Digita(d, d.DBEdit4, cliente);
  }
};

TEST_F(DigitacaoPedidoDetalhe, OpensAnExistingOrderWithItsHeaderItemsAndLocks) {
  TF_DigitacaoPedido &f = Pesquisada();
  // The change button works on the browser's current row, so the cursor has to stand on the order
  // first. A failed assertion ends the test before the editor can open on some other order.
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.Caption(), "Detalhe Pedido");
    EXPECT_EQ(d.DBEdit_Numero->Text(), "70005");
    EXPECT_EQ(d.DBEdit4->Text(), "1001");
    EXPECT_EQ(d.DBEdit5->Text(), "23001");
    EXPECT_EQ(d.txtSituacaoPedido->Caption(), "Em Expedição");
    // agent and client are fixed on an existing order; its terms are shown
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_EQ(d.DBEdit4->Color(), clMenu);
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO").size(), 2);
    // Two items, 21.5 × 120 = 2580 and 45 × 40 = 1800, so the total is 4380.
    EXPECT_EQ(d.Q_Peso->FieldByName("VALOR_TOTAL")->AsFloat(), 21.5 * 120 + 45 * 40);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    EXPECT_FALSE(d.alterarPedido());  // closed
    EXPECT_FALSE(d.permiteAlterarPedidoCliente());  // not derived
    EXPECT_TRUE(d.TabSheet1->TabVisible());
    // The change handler is called explicitly once the page is set, so that its work for that tab
    // is done before the picture is taken.
    for (TTabSheet *t : {d.Tab_Produto, d.TabSheet1, d.Tab_LocalEntrega, d.TabFretes, d.tabComissao}) {
      d.PageControl1->SetActivePage(t);
      d.PageControl1Change(d.PageControl1);
      Grab(&d, "pedido-detalhe-" + t->Name());
    }
    d.PageControl1->SetActivePage(d.Tab_Produto);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(DigitacaoPedidoDetalhe, ANewOrderTakesTheClientsTermsAndIsSavedWithItsNumber) {
  TF_DigitacaoPedido &f = Pesquisada();
  // Read before the editor opens, since saving the new order consumes the sequence value. Read
  // afterwards, it would be one too high.
  const QString proximo = Committed("SELECT last_value + 1 FROM kovra_ven.sq_pedido");
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.MainTable->State(), dsInsert);
    // The same tab is visible when an existing order is opened.
    EXPECT_FALSE(d.TabSheet1->TabVisible());
    Cabecalho(d, 71001);
    EXPECT_EQ(d.MainTable->FieldByName("NOME_CLIENTE")->AsString(), "EMPORIO PAULISTA LTDA");
    // one table, one condition, one species: filled and locked
    EXPECT_EQ(d.DBEdit5->Text(), "23001");
    EXPECT_EQ(d.DBEdit6->Text(), "2");
    EXPECT_EQ(d.DBEdit11->Text(), "26001");
    EXPECT_EQ(d.DBEdit5->Color(), clMenu);
    EXPECT_EQ(d.DBEdit3->Text(), "1");  // the agent's default category
    Grab(&d, "pedido-detalhe-novo");
    // Answering no leaves the order open, which is the 0 in the fechado position of the row
    // checked below.
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Concatenating a NULL with || yields NULL in SQL, so a single unfilled column would blank the
  // whole string and fail the comparison.
  EXPECT_EQ(Committed("SELECT numero_pedido || '|' || codigo_cliente || '|' || sequencial_tabela_preco || '|' ||"
                      " sequencial_condicao_pagamento || '|' || id_especie_cobranca || '|' || pedido_cliente || '|' ||"
                      " sequencial_regiao_venda || '|' || sequencial_setor_venda || '|' || situacao || '|' || fechado"
                      " || '|' || tipo_frete || '|' || usuario_digitacao FROM kovra_ven.pedido WHERE codigo_cliente ="
                      " 71001"),
            proximo + "|71001|23001|2|26001|S/N|70002|70001|A|0|C|FATURISTA");
  // the browser shows it, and a change of it is saved in place
  EXPECT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", proximo.toInt()));
  // The second session covers the update path: one value goes through the main table and the other
  // through the observations query, and both must arrive in the same stored row.
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_FALSE(d.DBEdit4->Enabled());
    Application->Invoke(&d, [&] {
      d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-77");
      d.Lista->Q_Observacoes->FieldByName("OBSERVACAO_PEDIDO")->SetAsString("Entregar pela manhã");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Committed("SELECT pedido_cliente || '|' || observacao_pedido FROM kovra_ven.pedido WHERE numero_pedido = " +
                      proximo),
            "OC-77|Entregar pela manhã");
  EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(DigitacaoPedidoDetalhe, RefusedSavesShowTheirMessageOnceAndStoreNothing) {
  struct Caso {
    double cliente;
    const char *prepara, *mensagem;
  };
  // A case without a setup statement relies on the client alone to be refused. The last three use
  // client 71001, which an ordinary save accepts, so there the changed parameter or the price
  // table occurrence is what causes the refusal.
  const Caso casos[] = {
      {71002, nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!"},
      {71003, nullptr, "Cidade não informada para o CEP da entidade do cliente!"},
      {71001, "UPDATE kovra_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 1",
       "É necessário informar a data de entrega!"},
      {71001, "INSERT INTO kovra_ven.ocorrencia_tabela_preco VALUES (71001, 23001, trunc(oracle.sysdate()) - 1, 'B')",
       "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
      {71001, "UPDATE kovra_ven.parametros SET filtro_categoria_pedido = 7 WHERE codigo_empresa = 1",
       "FILTRO_CATEGORIA_PEDIDO"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    if (c.prepara) db.Exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      Cabecalho(d, c.cliente);
      // Both answers are queued before the click because the dialogs appear while the save is
      // still running.
      dialogs.Answer(mrNo, "Fechar o pedido?");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_TRUE(d.Visible());
      // A refused save must leave the typed order in insert state, so the clerk can correct it
      // instead of typing it again.
      EXPECT_EQ(d.MainTable->State(), dsInsert);
      // Meant for the exit click that the helper makes after these steps, when the unsaved order
      // is still pending. The count below confirms that leaving this way writes nothing.
      dialogs.Answer(mrNo, "Dados alterados");
    });
    // No answer may be left over: a leftover one would mean that an expected dialog did not
    // appear.
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed(QString("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = %1").arg(c.cliente)), "0");
    // The next search creates a new form and overwrites this global, so the old one is deleted
    // here. Setting it to null keeps the teardown from deleting the same form twice if the loop
    // ends.
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    // Both parameters are reset after every case, whichever was changed. Otherwise the delivery
    // date rule of the third case could still refuse the fifth one ahead of its own message.
    db.Exec("UPDATE kovra_ven.parametros SET layout_exportacao_dados = 1, filtro_categoria_pedido = 0"
            " WHERE codigo_empresa = 1");
    db.Exec("DELETE FROM kovra_ven.ocorrencia_tabela_preco");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, ASequenceNameThatIsNoPlainNameIsRefusedBeforeAnyStatement) {
  // One name carries a second statement, one is a function call and one has too many dotted parts.
  for (const char *nome : {"kovra_ven.sq_pedido; DELETE FROM kovra_ven.pedido", "nextval('x')", "a.b.c"}) {
    SCOPED_TRACE(nome);
    try {
      RetornaProximoSequencial(nome);
      // Reached only when no exception was raised. The failure is not fatal, so the remaining
      // names are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().endsWith("não existe!"));
    }
  }
  // Surrounding blanks and mixed case are accepted, so the check must not be narrowed to exact
  // lower-case names.
  EXPECT_GT(RetornaProximoSequencial(" Kovra_Ven.SQ_Pedido "), 0);
  // Rows still in the order table show that the DELETE inside the first name was not executed.
  EXPECT_NE(Committed("SELECT count(*) FROM kovra_ven.pedido"), "0");
}

// Client 1003 of the demo with what the save needs of it (an address, its agent, instalments).
void AceitaCliente1003(TestDatabase &db) {
  // The entity and the client each hold a postal code, and both are filled with the same one.
  // Tests that save order 70002 need this setup; the limits test only calls the checks and does
  // without it.
  db.Exec("UPDATE kovra_ven.entidade SET cep = '01310-100', ativa = 1 WHERE id_entidade = 3");
  db.Exec("UPDATE kovra_fin.cliente SET cep = '01310-100' WHERE codigo_cliente = 1003");
  db.Exec("INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1003, 26001)");
  db.Exec("INSERT INTO kovra_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (1, 1, 30)");
}

TEST_F(DigitacaoPedidoDetalhe, LimitsPerOrderAndPerDayFollowTheClientTheHeadOfficeAndTheCard) {
  // 1004's head office is 1003, whose 5000 is the network's limit. Of the day's orders of the
  // network only 70006 is left: it and this order 70004 are worth 1000,00 each.
  db.Exec("UPDATE kovra_fin.cliente SET limite_pedido = 5000 WHERE codigo_cliente = 1003");
  // Moved back one day, the other orders of both clients no longer count towards today's sum.
  db.Exec("UPDATE kovra_ven.pedido SET data_emissao = data_emissao - 1 WHERE codigo_cliente IN (1003, 1004)"
          " AND sequencial_pedido NOT IN (70004, 70006)");
  for (int pedido : {70004, 70006}) {
    // Keeps only the item with the lowest sequence number in each order. The single arg call fills
    // both %1 markers, as Qt replaces every occurrence of the lowest-numbered one.
    db.Exec(QString("DELETE FROM kovra_ven.item_pedido WHERE sequencial_pedido = %1 AND sequencial_item_pedido >"
                    " (SELECT min(sequencial_item_pedido) FROM kovra_ven.item_pedido WHERE sequencial_pedido = %1)")
                .arg(pedido));
    // The remaining item becomes 1 × 1000, which makes the sums in the cases below easy to follow.
    db.Exec(QString("UPDATE kovra_ven.item_pedido SET quantidade = 1, valor_unitario = 1000, tipo_unidade_medida = 'P',"
                    " expedido = 0 WHERE sequencial_pedido = %1").arg(pedido));
  }
  const char *proprio = "UPDATE kovra_fin.cliente SET limite_pedido = %1 WHERE codigo_cliente = 1004";
  struct Caso {
    QString prepara;
    // Value added to what is already stored. With 4001 the order reaches 1000 + 4001 = 5001 and
    // the day 6001, both over 5000. With 3000 the day comes to exactly 5000 and passes, so
    // reaching a limit is not exceeding it.
    double pendente;
    bool pedidoExcede, diaExcede;
  } casos[] = {
      // the head office's 5000 when the client's own limit is 0, none with -1
      {QString(proprio).arg(0), 3000, false, false},
      {QString(proprio).arg(0), 4001, true, true},
      {QString(proprio).arg(-1), 9000, false, false},
      // the client's own 1000 for the order; the day: 1000 + 1000 + 1 over 2000
      {QString(proprio).arg(1000), 0, false, true},
      {QString(proprio).arg(2000), 0, false, false},
      {QString(proprio).arg(2000), 1, false, true},
      // a card order passes the order's limit, not the day's
      {QString(proprio).arg(0) + "; UPDATE kovra_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 26001",
       4001, false, true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.prepara.toStdString());
    db.Exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
    Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      // Both checks are called directly, without a save, so each result is seen by itself and no
      // dialog has to be answered.
      EXPECT_EQ(d.UltrapassouLimitePedido(c.pendente), c.pedidoExcede);
      EXPECT_EQ(d.UltrapassouLimiteDia(c.pendente), c.diaExcede);
    });
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    // Only the card type needs undoing, because every case writes the client's own limit again.
    db.Exec("UPDATE kovra_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 26001");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, TheCreditGroupShowsTheNetworkAndASaveOverALimitIsRefused) {
  AceitaCliente1003(db);
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    // a branch: the network's per-order limit, its figures read from the finance package
    EXPECT_EQ(d.lblColunaCredito->Caption(), "Rede");
    EXPECT_EQ(d.lblValorCredito[0]->Caption(), "20.000,00");
    EXPECT_EQ(d.lblValorCredito[4]->Caption(), "10.000,00");
    Grab(&d, "pedido-detalhe-credito-rede");
  });
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  // 70002 of 1003 (1198,00): its own limit per order, then the credit limit when the category changes
  struct Caso {
    // The order of the cases matters. The second sets the per-order limit back to 0, since the
    // 1000 left by the first would still refuse an order worth 1198 and hide the credit message.
    const char *prepara, *mensagem;
    bool mudaCategoria;
  } casos[] = {
      {"UPDATE kovra_fin.cliente SET limite_pedido = 1000 WHERE codigo_cliente = 1003",
       "Valor do Pedido Ultrapassou o limite por pedido do Cliente !", false},
      {"UPDATE kovra_fin.cliente SET limite_pedido = 0, limite_credito = 0 WHERE codigo_cliente = 1003;"
       " UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1",
       "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    db.Exec(c.prepara);
    TF_DigitacaoPedido &g = Pesquisada();
    ASSERT_TRUE(g.MainTable->Locate("NUMERO_PEDIDO", 70002));
    Editor(g, g.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      // Client 1003 is itself the head office, so the column is titled for the client and not for
      // the network.
      EXPECT_EQ(d.lblColunaCredito->Caption(), "Cliente");
      Application->Invoke(&d, [&] {
        d.MainTable->Edit();
        // A marker value that the query after the session looks for; finding it in any order would
        // mean that the refused save was stored.
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-9");
        if (c.mudaCategoria) d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2);
      });
      dialogs.Answer(mrNo, "Fechar o pedido?");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      dialogs.Answer(mrNo, "Dados alterados");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE pedido_cliente = 'OC-9'"), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, TheMaximumPriceTakesTheReleasedPriceAndTheApproval) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET necessita_aprovacao = 0");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    // The first three calls are expected to return quietly: 11 is under the released 12, 10 equals
    // the maximum of 10, and 12.5 is let through by the campaign number although it is above 10.
    d.ValidaPrecoMaximo(11.0, 0, 12.0, 10.0);  // under the released price
    d.ValidaPrecoMaximo(10.0, 0, 0, 10.0);
    d.ValidaPrecoMaximo(12.5, 0, 0, 10.0, 7);  // a FIFO campaign
    dialogs.Answer(mrOk, "O valor máximo permitido é de R$ 12,0000");
    // With both a released price of 12 and a maximum of 10, the message names 12, so the released
    // price is the one that counts. The method shows the message first and then aborts by
    // exception, which stops the caller.
    EXPECT_THROW(d.ValidaPrecoMaximo(12.5, 0, 12.0, 10.0), EAbort);
    // 0.125 is exact in binary and therefore a true tie. The expected 0.12 rules out rounding
    // halves up, which would give 0.13.
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::ArredondaDecimais(2, 0.125), 0.12);
    // Rounding 0.129 would give 0.13; truncation drops the last digit.
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncaDecimais(2, 0.129), 0.12);
  });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, ClosingValidatesTheOrderAndReopeningNeedsTheRight) {
  AceitaCliente1003(db);
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));  // open, one item
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_TRUE(d.alterarPedido());
    Clica(d.B_FecharPedido);
  });
  // The two columns are joined without a separator: 1 for closed, then PL as the production
  // situation.
  EXPECT_EQ(Committed("SELECT fechado || situacao_producao FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "1PL");
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    dialogs.Answer(mrOk, "Usuário sem permissão para Reabrir pedido");
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    // The right is granted while the editor stays open, so the second click succeeds only if the
    // permission is read at the click and not kept from the opening.
    db.Exec("UPDATE kovra_rh.funcionario SET permite_reabrir_pedido = 1 WHERE username = 'FATURISTA'");
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    // Leaving is answered with no, yet the row below is already reopened and marked for
    // revalidation. The reopening is therefore stored by the button itself and does not wait for a
    // save.
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_EQ(Committed("SELECT fechado || '|' || revalidar_pedido FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "0|1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
