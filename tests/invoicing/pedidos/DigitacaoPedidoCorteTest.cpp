// Cuts of ordered quantities from the editor: an item cut, and the client's cuts listed,
// reclaimed into the order as far as stock and credit allow, or discarded; with another
// session cutting or reclaiming the same rows meanwhile.
#include "DigitacaoPedidoDetalheProdutoFixture.h"
#include "U_DigitacaoPedidoCorteProduto.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoListaCortesProdutos.h"


namespace {

class Corte : public DigitacaoPedidoDetalheProduto {
protected:
  void SetUp() override {
    DigitacaoPedidoDetalheProduto::SetUp();
    db.Exec("UPDATE kovra_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1");
  }

  // The cut dialog of the editor's item `item`, driven by `passos`.
  void Corta(TF_DigitacaoPedidoDetalhe &d, int item, std::function<void(TF_DigitacaoPedidoCorteProduto &)> passos) {
    ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", item));
    dialogs.OnModal("F_DigitacaoPedidoCorteProduto", [passos](TForm &form) {
      auto &c = static_cast<TF_DigitacaoPedidoCorteProduto &>(form);
      passos(c);
      if (c.Visible()) Clica(c.B_Sair);
    });
    Clica(d.btnCortarProdutoPedido);
  }
  static void Pede(TF_DigitacaoPedidoCorteProduto &c, const QString &quantidade, const QString &justificativa) {
    c.nedtQtdeCortar->SetText(quantidade);
    c.mmJustificativa->SetText(justificativa);
    Clica(c.btnCortarProduto);
  }
  void Lista(TF_DigitacaoPedidoDetalhe &d, std::function<void(TF_DigitacaoPedidoListaCortesProdutos &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoListaCortesProdutos", [passos](TForm &form) {
      auto &l = static_cast<TF_DigitacaoPedidoListaCortesProdutos &>(form);
      passos(l);
      if (l.Visible()) Clica(l.B_Sair);
    });
    Clica(d.btnListaCortesProdutos);
  }
  static void Marca(TF_DigitacaoPedidoListaCortesProdutos &l, int item) {
    Application->Invoke(&l, [&] {
      ASSERT_TRUE(l.Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", item));
      l.Q_Pendentes->Edit();
      l.Q_Pendentes->FieldByName("FLAG")->SetAsInteger(1);
      l.Q_Pendentes->Post();
    });
  }
  QString Item(int item) const {
    return Committed(QString("SELECT quantidade || '|' || coalesce(quantidade_corte::text, '') || '|' ||"
                             " coalesce(quantidade_resgatada::text, '') || '|' || expedido || '|' ||"
                             " coalesce(usuario_corte, '') FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = %1")
                         .arg(item));
  }
};

// Open order 73005's 5 kg of picanha: the refusals, a cut lowering the item, another
// clerk's cut meanwhile counting against the original, and the whole rest cut marking the
// item shipped.
TEST_F(Corte, ACutLowersTheItemAddsUpAndNeverPassesTheOriginal) {
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.btnCortarProdutoPedido->Visible());
    Corta(d, 73008, [&](TF_DigitacaoPedidoCorteProduto &c) {
      EXPECT_EQ(c.edtQuantidadeOriginal->Text(), "5,000");
      struct {
        const char *quantidade, *justificativa, *mensagem;
      } recusas[] = {{"0", "FALTA", "A quantidade à cortar deve ser maior que zero!"},
                     {"1", " ", "A Justificativa deve ser preenchida!"},
                     {"5,5", "FALTA", "A Quantidade de Corte não pode ser maior que a Quantidade Original"}};
      for (const auto &r : recusas) {
        dialogs.Answer(mrOk, r.mensagem);
        Pede(c, r.quantidade, r.justificativa);
      }
      Grab(&c, "pedido-corte-produto");
      Pede(c, "1,5", "CAMARA SEM PICANHA");
    });
    EXPECT_EQ(Item(73008), "3.5000|1.5000|0.0000|0|FATURISTA");
    EXPECT_EQ(d.Q_Item_Pedido->Lookup("SEQUENCIAL_ITEM_PEDIDO", 73008, "QUANTIDADE").toDouble(), 3.5);
    // another clerk cuts 2 kg meanwhile: 1.5 + 2 + 2 would pass the 5 kg ordered
    Corta(d, 73008, [&](TF_DigitacaoPedidoCorteProduto &c) {
      Meanwhile("SELECT 1 FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = 73008 FOR UPDATE",
                "UPDATE kovra_ven.item_pedido SET quantidade = quantidade - 2, quantidade_corte = quantidade_corte + 2"
                " WHERE sequencial_item_pedido = 73008",
                [&] {
                  dialogs.Answer(mrOk, "A Quantidade de Corte não pode ser maior que a Quantidade Original");
                  Pede(c, "2", "FALTA");
                });
      Pede(c, "1,5", "FALTA");
    });
    EXPECT_EQ(Item(73008), "0.0000|5.0000|0.0000|1|FATURISTA");
  });
  EXPECT_EQ(Committed("SELECT string_agg(acao, ',') FROM kovra.pkg_rpl_chamada"),
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE,ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The head office's cuts from its open order 73005: "Meu Pedido" has none; with "Todos"
// the picanha of 73003 joins the order's picanha, the alcatra boxes come as a new item, and
// the sirloin without weighed stock is counted but not reclaimed; then it is discarded.
TEST_F(Corte, TheClientsCutsAreReclaimedIntoTheOrderAsFarAsStockGoesOrDiscarded) {
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      EXPECT_EQ(Coluna(l.Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), QStringList({"73004", "73005", "73006"}));
      EXPECT_EQ(Coluna(l.Q_Pendentes, "QTDE_CORTE"), QStringList({"1", "4", "1"}));
      EXPECT_EQ(Coluna(l.Q_Pendentes, "VALOR_TOTAL_ITEM"), QStringList({"119,8", "1440", "156"}));
      EXPECT_EQ(Coluna(l.Q_Descartados, "USUARIO_DESCARTE"), QStringList({"SUPERVISOR"}));
      l.rdgTipoFiltro->SetItemIndex(1);
      Application->Invoke(l.rdgTipoFiltro, [&] { l.rdgTipoFiltroClick(l.rdgTipoFiltro); });
      EXPECT_TRUE(l.Q_Pendentes->IsEmpty());
      EXPECT_FALSE(l.btnRecuperar->Enabled());
      l.rdgTipoFiltro->SetItemIndex(0);
      Application->Invoke(l.rdgTipoFiltro, [&] { l.rdgTipoFiltroClick(l.rdgTipoFiltro); });
      dialogs.Answer(mrOk, "Não há itens selecionados para recuperar!");
      Clica(l.btnRecuperar);
      Clica(l.btnSelecionarTodos);
      Grab(&l, "pedido-lista-cortes");
      Clica(l.btnRecuperar);
    });
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO"), QStringList({"2001", "2002"}));
  });
  EXPECT_EQ(Item(73008), "7.0000|||0|");
  EXPECT_EQ(Committed("SELECT quantidade || tipo_unidade_medida || valor_unitario FROM kovra_ven.item_pedido"
                      " WHERE sequencial_pedido = 73005 AND sequencial_produto = 4"),
            "4.0000U12.00000");
  EXPECT_EQ(Committed("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_resgatada, ' ' ORDER BY sequencial_item_pedido)"
                      " FROM kovra_ven.item_pedido WHERE sequencial_item_pedido IN (73004, 73005, 73006)"),
            "73004=2.0000 73005=4.0000 73006=0.0000");
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      EXPECT_EQ(Coluna(l.Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), QStringList({"73006"}));
      dialogs.Answer(mrOk, "Não há itens selecionados para realizar o descarte!");
      Clica(l.btnDescartar);
      Clica(l.btnInverterSelecao);
      dialogs.Answer(mrYes, "Os itens selecionados serão descartados");
      Clica(l.btnDescartar);
      EXPECT_TRUE(l.Q_Pendentes->IsEmpty());
      EXPECT_EQ(Coluna(l.Q_Descartados, "SEQUENCIAL_ITEM_PEDIDO"), QStringList({"73007", "73006"}));
    });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A new order of the head office typed from "&Novo" takes its client's cuts: a section
// still to choose leaves the header unsaved, and the list saves it before reclaiming into
// it, so the cuts come back as the new order's items.
TEST_F(Corte, CutsAreReclaimedIntoANewlyTypedOrder) {
  db.Exec("INSERT INTO kovra_ven.secao_comercial VALUES (73901, 'BALCAO');"
          " INSERT INTO kovra_ven.secao_comercial_cliente VALUES (73901, 73001, 23001)");
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Digita(d, d.DBEdit1, 2001);
    Digita(d, d.DBEdit4, 73001);
    ASSERT_EQ(d.MainTable->State(), dsInsert);
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      EXPECT_EQ(Coluna(l.Q_Pendentes, "SEQUENCIAL_ITEM_PEDIDO"), QStringList({"73004", "73005", "73006"}));
      Clica(l.btnSelecionarTodos);
      Clica(l.btnRecuperar);
    });
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO"), QStringList({"2001", "2002"}));
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT count(DISTINCT p.sequencial_pedido) || '|' || count(*) FROM kovra_ven.pedido p"
                      " JOIN kovra_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido"
                      " WHERE p.codigo_cliente = 73001 AND p.sequencial_pedido NOT BETWEEN 73001 AND 73005"),
            "1|2");
  EXPECT_EQ(Committed("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_resgatada, ' ' ORDER BY"
                      " sequencial_item_pedido) FROM kovra_ven.item_pedido WHERE sequencial_item_pedido IN (73004, 73005)"),
            "73004=2.0000 73005=4.0000");
}

// The item grid's menu offers what the buttons offer: the cut entries where the plant cuts
// (an entry opens its dialog), the occurrence report's entries only on a report's order.
TEST_F(Corte, TheItemMenuOffersTheCutsWhereThePlantCutsAndTheReportsEntriesOnItsOrders) {
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.cxGridItens->PopupMenu(), d.PopupMenu2);
    EXPECT_TRUE(d.Cortes1->Visible());
    EXPECT_TRUE(d.CortarProduto1->Visible());
    EXPECT_FALSE(d.IncluirProdutoBoletim1->Visible());
    EXPECT_FALSE(d.IncluirProdutoComposicao1->Visible());
    dialogs.OnModal("F_DigitacaoPedidoListaCortesProdutos", [](TForm &l) {
      EXPECT_FALSE(static_cast<TF_DigitacaoPedidoListaCortesProdutos &>(l).Q_Pendentes->IsEmpty());
      Clica(static_cast<TF_DigitacaoPedidoListaCortesProdutos &>(l).B_Sair);
    });
    Application->Invoke(&d, [&] { d.Cortes1->Click(); });
  });
  db.Exec("UPDATE kovra_ven.parametros SET corte_automatico_pedido = 0 WHERE codigo_empresa = 1");
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  Pedido(
      73005,
      [&](TF_DigitacaoPedidoDetalhe &d) {
        EXPECT_FALSE(d.Cortes1->Visible());
        EXPECT_FALSE(d.CortarProduto1->Visible());
        EXPECT_TRUE(d.IncluirProdutoBoletim1->Visible());
        EXPECT_TRUE(d.IncluirProdutoComposicao1->Visible());
      },
      "BO");
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Two clerks reclaiming for the head office: while one holds the client and reclaims the
// picanha cut, the other's reclaim of it waits and then skips it; near the credit limit the
// second reclaim is refused once the first took the headroom.
TEST_F(Corte, ReclaimsOfOneClientAtOnceTakeACutOnceAndNoMoreThanItsCredit) {
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      Marca(l, 73004);
      Meanwhile("SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 73001 FOR UPDATE",
                "UPDATE kovra_ven.item_pedido SET quantidade_resgatada = quantidade_corte"
                " WHERE sequencial_item_pedido = 73004",
                [&] { Clica(l.btnRecuperar); });
    });
  });
  EXPECT_EQ(Item(73008), "5.0000|||0|");  // nothing added twice
  // headroom 5000 - the head office's open orders; the alcatra (1440.00) no longer fits once
  // another order of the client took what was left
  db.Exec("UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 1");
  db.Exec("UPDATE kovra_fin.cliente SET bloqueio_limite = 1 WHERE codigo_cliente = 73001");
  const QString resto = Committed("SELECT 5000 - kovra_fin.\"pkg_cliente.pedidos_pendentes\"(73001, 0, 0) - 100");
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      Marca(l, 73005);
      Meanwhile("SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 73001 FOR UPDATE",
                "UPDATE kovra_ven.item_pedido SET quantidade = quantidade + round(" + resto +
                    " / valor_unitario, 4) WHERE sequencial_item_pedido = 73001",
                [&] {
                  dialogs.Answer(IDOK, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
                  Clica(l.btnRecuperar);
                });
      EXPECT_TRUE(l.Visible());
    });
  });
  EXPECT_EQ(Committed("SELECT quantidade_resgatada FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = 73005"),
            "0.0000");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A client already past his credit hears of his credit before he hears that nothing was
// chosen: the checks come first, on the value of what is chosen.
TEST_F(Corte, AReclaimOfAClientPastHisCreditIsRefusedBeforeTheEmptyChoice) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 1");
  db.Exec("UPDATE kovra_fin.cliente SET bloqueio_limite = 1 WHERE codigo_cliente = 73001");
  const QString alem = Committed("SELECT 5000 - kovra_fin.\"pkg_cliente.pedidos_pendentes\"(73001, 0, 0) + 100");
  db.Exec("UPDATE kovra_ven.item_pedido SET quantidade = quantidade + round(" + alem +
          " / valor_unitario, 4) WHERE sequencial_item_pedido = 73001");
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Lista(d, [&](TF_DigitacaoPedidoListaCortesProdutos &l) {
      dialogs.Answer(IDOK, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
      Clica(l.btnRecuperar);
      EXPECT_TRUE(l.Visible());
    });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The demo's company that cuts is company 3, not the plant: its open order 70031 of yesterday
// offers the cut once the clerk turns the browser to it, and the cut is written there.
TEST_F(Corte, TheDemoCompanyThatCutsOffersTheCutOnItsOpenOrder) {
  db.Exec("UPDATE kovra_ven.parametros SET corte_automatico_pedido = 0 WHERE codigo_empresa = 1");
  Pedido(73005, [&](TF_DigitacaoPedidoDetalhe &d) { EXPECT_FALSE(d.btnCortarProdutoPedido->Visible()); });
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  TF_DigitacaoPedido &f = Pesquisada();
  f.ComboEmpresa->SetKeyValue(3);
  f.ComboEmpresaCloseUp(f.ComboEmpresa);
  Pesquisa(f, 0, "70031");  // by its number: yesterday's order is not in today's list
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70031));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.btnCortarProdutoPedido->Visible());
    ASSERT_TRUE(d.btnCortarProdutoPedido->Enabled());
    Corta(d, 70032, [&](TF_DigitacaoPedidoCorteProduto &c) {
      EXPECT_EQ(c.edtQuantidadeOriginal->Text(), "40,000");
      Pede(c, "15", "SEM ESTOQUE NA CAMARA");
    });
  });
  EXPECT_EQ(Item(70032), "25.0000|15.0000|0.0000|0|FATURISTA");
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
