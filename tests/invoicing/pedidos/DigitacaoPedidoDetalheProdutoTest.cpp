// The items of an order typed on the item screen of the order editor: the product, its
// unit, quantity, price and value, the posting and price rules that accept or refuse the
// item, the FIFO campaign, the item changed and deleted, and what the database keeps.
#include "C_PesquisaGlobal5.h"
#include "DigitacaoPedidoDetalheProdutoFixture.h"

#include <thread>

namespace {

// The client completes the header: the order is saved and its first item screen opens by
// itself.
TEST_F(DigitacaoPedidoDetalheProduto, TwoItemsTypedOnTheItemScreenAreStoredAndTheOrderFollows) {
  const auto primeiro = [&](TItem &t) {
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), "1");
    EXPECT_EQ(t.Caption(), "Detalhe Itens");
    EXPECT_EQ(t.Detalhe->Q_Item_Pedido->State(), dsInsert);
    Tecla(t, t.Codigo_Produto, 72001);
    EXPECT_EQ(t.DBText1->Caption(), "CONTRAFILE BOVINO RESFRIADO");
    EXPECT_EQ(t.Detalhe->Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "P");
    EXPECT_EQ(t.Detalhe->Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->AsString(), "L");
    EXPECT_TRUE(t.PnlItemPedidoCampanhaFIFO->Visible());  // the loin's campaign of today
    Preenche(t, 72001, 100, 42.9);
    EXPECT_EQ(t.lbDescMedia->Caption(), "Unidade Média :");
    EXPECT_EQ(t.lbMedia->Caption(), "3");  // 100 kg of 30 kg pieces
    EXPECT_EQ(t.DBText3->Caption(), "4.290,00");
    for (TTabSheet *aba : {t.TabSheet1, t.tabObs}) {
      t.PageControl1->SetActivePage(aba);
      Grab(&t, "pedido-item-" + aba->Name());
    }
    t.PageControl1->SetActivePage(t.TabSheet1);
    Clica(t.B_Novo);
    EXPECT_EQ(t.Detalhe->Q_Item_Pedido->State(), dsInsert);
    Preenche(t, 72002, 10, 89.9);
    EXPECT_EQ(t.Detalhe->Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "U");
    EXPECT_EQ(t.DBText3->Caption(), "899,00");
    Clica(t.B_Grava);
  };
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO"), (QStringList{"72001", "72002"}));
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 4290 + 899);
    // the grid's minimum price under the order's terms
    QStringList minimos;
    for (d.Q_Item_Pedido->First(); !d.Q_Item_Pedido->Eof(); d.Q_Item_Pedido->Next())
      minimos << d.Q_Item_Pedido->FieldByName("PRECO_MINIMO")->DisplayText();
    EXPECT_EQ(minimos, (QStringList{"40,0000", "0,0000"}));
    // the agent and the client are fixed once the order has items, and so is the condition
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.DBEdit6->Enabled());
    Grab(&d, "pedido-detalhe-itens");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  }, primeiro);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens(), "72001|100.0000|42.90000|P|L;72002|10.0000|89.90000|U|L");
  EXPECT_EQ(Itens("i.valor_unitario_tabela || '|' || i.valor_unitario_minimo || '|' || i.quantidade_original"),
            "40.00000|40.00000|100.0000;89.90000|0.00000|10.0000");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, RefusedItemsShowTheirMessageKeepTheItemOpenAndStoreNothing) {
  struct Caso {
    const char *prepara;
    int produto;
    double quantidade, preco;
    const char *mensagem;
    // leaving with the focus on the refused price posts it once more
    bool precoFocado = false;
  };
  const Caso casos[] = {
      {nullptr, 72001, 0, 42.9, "Valor inválido para o campo quantidade."},
      {nullptr, 72001, 100, 39.99, "Valor unitário não pode ser menor que 40,0000 !", true},
      {nullptr, 72005, 1, 0, "O item está com o valor unitário zerado. Verifique!"},
      {"UPDATE kovra_ven.item_preco SET venda_liberada = 0 WHERE sequencial_produto = 72001", 72001, 100, 42.9,
       "Este produto não está liberado na tabela de preço ! "},
      {"UPDATE kovra_ven.item_preco SET preco_maximo = 45 WHERE sequencial_produto = 72001", 72001, 100, 45.5,
       "O valor máximo permitido é de R$ 45,0000"},
      {"UPDATE kovra_fin.cliente SET limite_pedido = 4000 WHERE codigo_cliente = 71001",
       72001, 100, 42.9, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    if (c.prepara) db.Exec(c.prepara);
    NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
      Item(d, d.B_Adiciona, [&](TItem &t) {
        Preenche(t, c.produto, c.quantidade, c.preco);
        dialogs.Answer(mrOk, c.mensagem);
        Clica(t.B_Grava);
        EXPECT_TRUE(t.Visible());
        EXPECT_EQ(t.Detalhe->Q_Item_Pedido->State(), dsInsert);
        if (c.precoFocado) dialogs.Answer(mrOk, c.mensagem);
        dialogs.Answer(mrNo, "Dados alterados");
      });
      EXPECT_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 0);
      dialogs.Answer(mrNo, "Fechar o pedido?");
      Clica(d.B_Grava);
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(dialogs.Unexpected(), QStringList{});
    EXPECT_EQ(Itens(), "");
    db.Exec("DELETE FROM kovra_ven.pedido WHERE codigo_cliente = 71001");
    db.Exec("UPDATE kovra_ven.item_preco SET venda_liberada = 1, preco_maximo = 60 WHERE sequencial_produto = 72001");
    db.Exec("UPDATE kovra_fin.cliente SET limite_pedido = NULL WHERE codigo_cliente = 71001");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A product the invoicing run would stop at is refused as it is typed, naming what it lacks
// and the register that gives it; the item is left as before it, and the next product goes in.
TEST_F(DigitacaoPedidoDetalheProduto, AProductWithoutAnIcmsGroupIsRefusedWhenTypedNamingItsRegister) {
  db.Exec("UPDATE kovra_ven.produto SET id_grupo_icms = NULL WHERE codigo_produto = '72002'");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      dialogs.Answer(mrOk, "O produto LINGUICA TOSCANA CX 5 KG não possui grupo de ICMS para o faturamento.\n"
                           "Informe o grupo de ICMS no cadastro do produto (Cadastros › Produtos).");
      Tecla(t, t.Codigo_Produto, 72002);
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->IsNull());
      EXPECT_EQ(t.DBText1->Caption(), "");
      EXPECT_EQ(t.ActiveControl(), t.Codigo_Produto);
      Preenche(t, 72001, 100, 42.9);
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.quantidade"), "72001|100.0000");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A sale the ICMS rules cannot tax is refused as its item is saved, naming what is missing
// and the register where it is made, and the item is not kept: the client, a consumer in São
// Paulo, with a rule of the loin's group for his state that has no internal rate of his
// state for his DIFAL, or with no rule for his state (its rule for every state kept to Goiás).
TEST_F(DigitacaoPedidoDetalheProduto, ASaleTheIcmsRulesCannotTaxIsRefusedAsItsItemIsSaved) {
  const std::vector<std::pair<QString, QString>> casos = {
      {"UPDATE kovra_ven.item_grupo_icms SET aliquota_interna_dest_difal = NULL, aliquota_icms = NULL, icms_interno = NULL"
       " WHERE id_grupo_icms = 1 AND destino = 'SP'",
       "A regra de ICMS do grupo CARN para o destino SP não tem a alíquota interna da UF de destino para o DIFAL do "
       "consumidor final: informe-a em Cadastros › Regras de ICMS."},
      {"UPDATE kovra_ven.item_grupo_icms SET destino = CASE WHEN destino IS NULL THEN 'GO' ELSE 'RJ' END"
       " WHERE id_grupo_icms = 1 AND (destino = 'SP' OR destino IS NULL)",
       "Não há regra de ICMS do grupo CARN para o destino SP e a categoria "},
  };
  for (const auto &[falta, mensagem] : casos) {
    SCOPED_TRACE(mensagem.toStdString());
    db.Exec(falta);
    NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
      Item(d, d.B_Adiciona, [&](TItem &t) {
        Preenche(t, 72001, 100, 42.9);
        dialogs.Answer(mrOk, mensagem);
        Clica(t.B_Grava);
        EXPECT_EQ(dialogs.Pending(), 0);
        dialogs.Answer(mrNo, "Dados alterados");
      });
      dialogs.Answer(mrNo, "Fechar o pedido?");
      Clica(d.B_Grava);
    });
    EXPECT_EQ(Itens(), "");
  }
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, TheFifoCampaignHoldsThePriceAndOtherPricesAreTruncatedToFourDecimals) {
  db.Exec("UPDATE kovra_ven.item_preco SET preco_minimo = 0 WHERE sequencial_produto = 72001");
  db.Exec("UPDATE kovra_ven.campanha_fifo_item SET preco_fifo = 10.00004 WHERE id_campanha_fifo = 72001");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      // below the campaign: refused, quantity and price emptied
      Tecla(t, t.Codigo_Produto, 72001);
      Tecla(t, t.DBEdit2, 10);
      // the lookup lists the campaigns of the product valid on the order's date
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
        EXPECT_EQ(Coluna(p.Query, "Código"), QStringList{"72001"});
        p.B_OK->Click();
      });
      Clica(t.B_Campanha);
      EXPECT_EQ(d.Q_Item_Pedido->FieldByName("DESCRICAO_CAMPANHA")->AsString(), "QUEIMA CONTRAFILE");
      Tecla(t, t.edtI_CamanhaFIFO, 72001);
      dialogs.Answer(mrOk, "Campanha Fifo (R$ 10,0000 )");
      Tecla(t, t.DBEdit3, 9.9999);  // leaving the price saves the item
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("QUANTIDADE")->IsNull());
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->IsNull());
      // within the rounding of the campaign's price: raised to it
      Tecla(t, t.DBEdit2, 10);
      Tecla(t, t.DBEdit3, 10.0);
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->IsNull());  // the next item
      // no campaign: the typed price truncated
      Preenche(t, 72002, 2, 12.34567);
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.valor_unitario || '|' || coalesce(i.id_campanha_fifo, 0)"),
            "72001|10.00004|72001;72002|12.34560|0");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, ThePriceOfTheTableComesFromTheReleaseTheAgreementThePromotionOrTheTable) {
  struct Caso {
    const char *precos, *preco, *rotulo;
  };
  const Caso casos[] = {
      {"preco_liberado = 12.3456, preco_acordo = 11", "12.3456", "(*Preço Liberado*) - Valor Tabela: 40,0000"},
      {"preco_liberado = 0, preco_acordo = 11, preco_promocao = 10.5", "11", "(*Acordo Comercial sobre Preço Tabela*)"},
      {"preco_liberado = 0, preco_acordo = 0, preco_promocao = 10.5", "10.5", "(*Preço Promocional*)"},
      {"preco_liberado = 0, preco_acordo = 0, preco_promocao = 0", "40", ""},
      {"preco_promocao = 0.03125", "0.0312", "(*Preço Promocional*)"},
      {"preco_promocao = 0.09375", "0.0938", "(*Preço Promocional*)"},
  };
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Tecla(t, t.Codigo_Produto, 72001);
      for (const Caso &c : casos) {
        SCOPED_TRACE(c.precos);
        db.Exec(QString("UPDATE kovra_ven.item_preco SET %1 WHERE sequencial_produto = 72001").arg(c.precos));
        Application->Invoke(&t, [&] { EXPECT_EQ(QString::number(t.RetornaPrecoProduto("72001")), c.preco); });
        const QString rotulo = t.lb_descricao_preco->Caption();
        EXPECT_TRUE(c.rotulo[0] == 0 ? rotulo.isEmpty() : rotulo.startsWith(c.rotulo)) << rotulo.toStdString();
      }
      dialogs.Answer(mrNo, "Dados alterados");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalheProduto, TheAverageWeightAndTheValueFollowTheUnitSold) {
  db.Exec("UPDATE kovra_ven.produto SET codigo_unidade_peso = 'KG', peso_liquido = 1.5 WHERE sequencial_produto = 72002");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      // by the kilo: the estimated pieces of 30 kg, halves up, never below one
      Tecla(t, t.Codigo_Produto, 72001);
      for (auto [quilos, pecas] : {std::pair{100.0, "3"}, {45.0, "2"}, {10.0, "1"}}) {
        Tecla(t, t.DBEdit2, quilos);
        EXPECT_EQ(t.lbMedia->Caption(), pecas) << quilos;
      }
      // by the unit, priced by the kilo: 10 pieces of 1.5 kg at 20.00, less 10 %
      Tecla(t, t.Codigo_Produto, 72002);
      Tecla(t, t.DBEdit2, 10);
      Application->Invoke(&t, [&] {
        TQuery *i = d.Q_Item_Pedido;
        i->FieldByName("VALOR_UNITARIO")->SetAsFloat(20);
        t.Valor_Total();
        EXPECT_EQ(t.lbMedia->Caption(), "1,500");
        EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 300);
        i->FieldByName("DESCONTO")->SetAsFloat(10);
        t.Valor_Total();
        EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 270);
        // a half cent goes to the even cent
        i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetAsString("UN");
        i->FieldByName("DESCONTO")->SetAsFloat(0);
        i->FieldByName("QUANTIDADE")->SetAsFloat(1);
        i->FieldByName("VALOR_UNITARIO")->SetAsFloat(0.125);
        t.Valor_Total();
        EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_TOTAL")->AsFloat(), 0.12);
      });
      dialogs.Answer(mrNo, "Dados alterados");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalheProduto, AStoredItemIsChangedWithinItsShippingAndCommissionAndDeleted) {
  db.Exec("UPDATE kovra_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0"
          " WHERE upper(username) = 'FATURISTA'");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Application->Invoke(&d, [&] { d.MainTable->FieldByName("COMISSAO")->SetAsFloat(2); });  // the order's commission
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72001, 100, 42.9);
      EXPECT_TRUE(t.DBEdit1->Visible());
      Clica(t.B_Grava);
    });
    const QString item = Committed("SELECT max(sequencial_item_pedido) FROM kovra_ven.item_pedido");
    db.Exec("UPDATE kovra_ven.item_pedido SET quantidade_peso = 1250, comissao = 2 WHERE sequencial_item_pedido = " + item);
    db.Exec("INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,"
            " peso) VALUES (72901, " + item + ", 72001, 30)");
    Application->Invoke(&d, [&] { d.AbreItens(); });
    Item(d, d.B_Altera, [&](TItem &t) {
      EXPECT_EQ(d.Q_Item_Pedido->State(), dsEdit);
      EXPECT_FALSE(t.Codigo_Produto->Enabled());
      // below what was shipped
      Application->Invoke(&t, [&] { d.Q_Item_Pedido->FieldByName("QUANTIDADE")->SetAsFloat(1000); });
      Clica(t.B_Grava);
      EXPECT_EQ(falhas, QStringList{"Este Item está Expedido. Somente quantidades maiores do que a expedida (1.250,000)"
                                    " serão aceitas."});
      // the shipping mode of an item with lots
      Application->Invoke(&t, [&] {
        d.Q_Item_Pedido->FieldByName("QUANTIDADE")->SetAsFloat(1300);
        d.Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->SetAsString("B");
      });
      Clica(t.B_Grava);
      EXPECT_TRUE(falhas.last().startsWith("Existe Expedição efetuada para este item!")) << falhas.join("\n").toStdString();
      falhas.clear();
      // a lower commission is not the user's to give
      Application->Invoke(&t, [&] {
        d.Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->SetAsString("L");
        d.Q_Item_Pedido->FieldByName("COMISSAO")->SetAsFloat(1);
      });
      dialogs.Answer(mrOk, "Usuário não possui permissão para reduzir o percentual de comissão!");
      Clica(t.B_Grava);
      Application->Invoke(&t, [&] { d.Q_Item_Pedido->FieldByName("COMISSAO")->SetAsFloat(2); });
      Clica(t.B_Grava);
    });
    EXPECT_EQ(Committed("SELECT quantidade || '|' || modo_embarque || '|' || comissao FROM kovra_ven.item_pedido"
                        " WHERE sequencial_item_pedido = " + item),
              "1300.0000|L|2.0000");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 1300 * 42.9);
    // a shipped item may not be deleted; once its lot is gone it may
    EXPECT_FALSE(d.B_Exclui->Enabled());
    db.Exec("DELETE FROM kovra_ven.item_pedido_lote WHERE id_item_pedido_lote = 72901");
    Application->Invoke(&d, [&] { d.AbreItens(); });
    dialogs.Answer(mrYes, "");
    Clica(d.B_Exclui);
    EXPECT_TRUE(d.Q_Item_Pedido->IsEmpty());
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 0);
    EXPECT_TRUE(d.DBEdit6->Enabled());
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  }, LeftUntyped());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens(), "");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, TheItemLimitAndTheBillingUnitRefuseTheItem) {
  db.Exec("UPDATE kovra.config_kovra SET limite_itens_pedido = 1");
  db.Exec("UPDATE kovra_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 1");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 10, 89.9);
      EXPECT_TRUE(t.TabSheet3->TabVisible());
      t.PageControl1->SetActivePage(t.TabSheet3);
      // a unit the product does not convert into: refused at the exit and at the save
      dialogs.Answer(mrOk, "Unidade de Medida não permitida!");
      Tecla(t, t.DBEdit6, "TON");
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->IsNull());
      dialogs.Answer(mrOk, "Unidade de Medida não permitida!");  // the save leaves the field first
      dialogs.Answer(mrOk, "Unidade de Medida não permitida!");
      Clica(t.B_Novo);
      Tecla(t, t.DBEdit6, "KG");
      EXPECT_EQ(d.Q_Item_Pedido->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->AsString(), "QUILOGRAMA");
      Tecla(t, t.DBEdit7, 50);
      Tecla(t, t.DBEdit8, 17.98);
      EXPECT_EQ(t.DBText8->Caption(), "899,00");
      Grab(&t, "pedido-item-TabSheet3");
      t.PageControl1->SetActivePage(t.TabSheet1);
      Clica(t.B_Novo);
      // the second item passes the order's limit of one
      Preenche(t, 72001, 100, 42.9);
      dialogs.Answer(mrOk, "Quantidade de itens maior que a quantidade permitida.");
      Clica(t.B_Grava);
      dialogs.Answer(mrNo, "Dados alterados");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.unidade_medida_faturamento || '|' || i.quantidade_faturamento"),
            "72002|KG|50.0000");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, AProductTheOrderMayNotSellIsRefusedAtItsExit) {
  struct Caso {
    int produto;
    const char *mensagem;
  };
  const Caso casos[] = {
      {72003, "Este produto pertence a uma linha que não está liberada para o agente."},
      {99999, "Este produto não pertence à tabela de preço selecionada ! "},
      {72006, "Não é possível realizar esta operação com um material bloqueado"},
      {72004, "não possui peso líquido cadastrado.\nInforme o peso líquido no cadastro do produto (Cadastros › Produtos)."},
  };
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      TQuery *i = d.Q_Item_Pedido;
      // the lookup offers only what the order sells, its descriptions whole
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
        const QStringList codigos = Coluna(p.Query, "Código");
        EXPECT_TRUE(codigos.contains("72001"));
        for (const char *recusado : {"72003", "72004", "72006"}) EXPECT_FALSE(codigos.contains(recusado)) << recusado;
        EXPECT_GE(p.Query->FieldByName("Descrição")->DisplayWidth(), 40);
        p.B_Cancela->Click();
      });
      Clica(t.B_Produto);
      for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogs.Answer(IDOK, c.mensagem);
        Tecla(t, t.Codigo_Produto, c.produto);
        EXPECT_TRUE(i->FieldByName("CODIGO_PRODUTO")->IsNull());
      }
      // refused after a product taken: the item as it was, that product with its quantity and price
      Preenche(t, 72001, 100, 42.9);
      for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogs.Answer(IDOK, c.mensagem);
        Tecla(t, t.Codigo_Produto, c.produto);
        EXPECT_EQ(i->FieldByName("CODIGO_PRODUTO")->AsString(), "72001");
        EXPECT_EQ(t.DBText1->Caption(), "CONTRAFILE BOVINO RESFRIADO");
        EXPECT_EQ(i->FieldByName("QUANTIDADE")->AsFloat(), 100);
        EXPECT_EQ(i->FieldByName("VALOR_UNITARIO")->AsFloat(), 42.9);
      }
      // a service ships by hand, without a choice
      Tecla(t, t.Codigo_Produto, 72005);
      EXPECT_EQ(d.Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->AsString(), "B");
      EXPECT_FALSE(t.ZoruzoDBRadioGroup2->Enabled());
      // and a product typed after it gives the choice back
      Tecla(t, t.Codigo_Produto, 72001);
      EXPECT_TRUE(t.ZoruzoDBRadioGroup2->Enabled());
      dialogs.Answer(mrNo, "Dados alterados");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

// Another clerk posts an item of 2.000,00 for the same client while this one saves an item
// of 4.290,00 against a credit of 6.000,00: this post waits for the other's commit, reads
// the credit after it and is refused, so the two never pass the client's credit together.
TEST_F(DigitacaoPedidoDetalheProduto, TwoClerksPostingForOneClientNearItsCreditDoNotPassItTogether) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1");
  db.Exec("UPDATE kovra_fin.cliente SET limite_credito = 6000, bloqueio_limite = 1 WHERE codigo_cliente = 71001");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      const QString pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
      PGconn *outro = db.ConnectAdmin();
      for (const QString &sql :
           {QString("BEGIN"), QString("SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 71001 FOR UPDATE"),
            "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
            " quantidade, valor_unitario, tipo_unidade_medida) VALUES (72998, " + pedido + ", 72002, 1, 2000, 'U')"})
        PQclear(PQexec(outro, sql.toUtf8().constData()));
      const int pid = PQbackendPID(host);
      std::thread juiz([&] {
        PGconn *observador = db.ConnectAdmin();
        for (int voltas = 0; !EsperaBloqueio(observador, pid) && voltas < 3000; ++voltas)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        PQclear(PQexec(outro, "COMMIT"));
        PQfinish(observador);
      });
      Preenche(t, 72001, 100, 42.9);
      dialogs.Answer(IDOK, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
      Clica(t.B_Grava);
      juiz.join();
      PQfinish(outro);
      EXPECT_TRUE(t.Visible());
      dialogs.Answer(mrNo, "Dados alterados");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.valor_unitario"), "72002|2000.00000");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(DigitacaoPedidoDetalheProduto, WithSeveralTablesAnItemKeepsItsOwnTableAndOneOfTheOrdersIsStoredEmpty) {
  db.Exec("UPDATE kovra.config_kovra SET multi_tabela_app_pedido = 1");
  db.Exec("INSERT INTO kovra_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, tipo_preco)"
          " VALUES (72001, 'TABELA ATACADO', 72001, 'UN')");
  db.Exec("INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (72001, 72001, 39)");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    db.Exec("INSERT INTO kovra_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco) VALUES (71001, 72001)");
    Item(d, d.B_Adiciona, [&](TItem &t) {
      EXPECT_TRUE(t.pnlTabelaPreco->Visible());
      EXPECT_EQ(d.Q_Item_Pedido->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsString(), "23001");
      Preenche(t, 72001, 100, 42.9);
      Clica(t.B_Novo);
      // another table: the product typed before it is emptied
      Tecla(t, t.Codigo_Produto, 72001);
      Application->Invoke(&t, [&] {
        t.cmbTabelaPreco->SetKeyValue(72001);
        d.Q_Item_Pedido->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(72001);
        t.cmbTabelaPreco->OnCloseUp(t.cmbTabelaPreco);
      });
      EXPECT_TRUE(d.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->IsNull());
      EXPECT_EQ(t.vSequencialTabelaPreco, 72001);
      Preenche(t, 72001, 50, 39.5);
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  }, LeftUntyped());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("i.quantidade || '|' || coalesce(i.sequencial_tabela_preco::text, '-')"), "100.0000|-;50.0000|72001");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

// An agent paid on what he sells over the table (commission composed "O") keeps the table's
// price on the item whether the item was priced below the table allowed or by the table.
// Were it 0 where no floor read it, his commission would count the whole price (42,90) as
// sold over the table instead of the 2,90 above its 40,00.
TEST_F(DigitacaoPedidoDetalheProduto, AnOverThePriceAgentKeepsTheTablesPriceOnEveryItem) {
  db.Exec("INSERT INTO kovra_fin.tipo_comissao (tipo_comissao, descricao, composicao) VALUES (133, 'SOBRE PRECO', 'O');"
          "UPDATE kovra_fin.representante SET tipo_comissao = 133 WHERE codigo_representante = 2001");
  struct Caso {
    const char *nome, *ajuste;
  };
  for (const Caso &c : {Caso{"abaixo da tabela permitido",
                             "UPDATE kovra_ven.parametros SET item_pedido_abaixo_tabela = 1 WHERE codigo_empresa = 1"},
                        Caso{"pela tabela", "UPDATE kovra.config_kovra SET utiliza_tabela_preco = 1"}}) {
    SCOPED_TRACE(c.nome);
    db.Exec("DELETE FROM kovra_ven.item_pedido WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM kovra_ven.pedido"
            " WHERE codigo_cliente = 71001); DELETE FROM kovra_ven.pedido WHERE codigo_cliente = 71001;"
            "UPDATE kovra_ven.parametros SET item_pedido_abaixo_tabela = 0 WHERE codigo_empresa = 1");
    db.Exec(c.ajuste);
    NovoPedido(
        [&](TF_DigitacaoPedidoDetalhe &d) {
          dialogs.Answer(mrNo, "Fechar o pedido?");
          Clica(d.B_Grava);
        },
        [&](TItem &t) {
          Preenche(t, 72001, 100, 42.9);
          Clica(t.B_Grava);
        });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    falhas.clear();
    EXPECT_EQ(Itens("i.valor_unitario || '|' || i.valor_unitario_tabela || '|' || (i.valor_unitario - i.valor_unitario_tabela)"),
              "42.90000|40.00000|2.90000");
  }
}

}  // namespace
