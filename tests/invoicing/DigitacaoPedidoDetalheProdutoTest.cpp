// The items of an order typed on the item screen of the order editor: the product, its
// unit, quantity, price and value, the posting and price rules that accept or refuse the
// item, the FIFO campaign, the item changed and deleted, and what the database keeps.
#include "DigitacaoPedidoFixture.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

namespace {

using TItem = TF_DigitacaoPedidoDetalheProduto;

class DigitacaoPedidoDetalheProduto : public DigitacaoPedido {
protected:
  // A new order of client 71001 by agent 2001, saved; `passos` drive the editor then.
  void NovoPedido(std::function<void(TF_DigitacaoPedidoDetalhe &)> passos) {
    TF_DigitacaoPedido &f = Pesquisada();
    dialogs.OnModal("F_DigitacaoPedidoDetalhe", [passos](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
      Digita(d, d.DBEdit1, 2001);
      Digita(d, d.DBEdit4, 71001);
      passos(d);
      if (d.Visible()) Clica(d.B_Sair);
    });
    Clica(f.B_Novo);
  }
  static void Digita(TF_DigitacaoPedidoDetalhe &d, TDBEdit *edit, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      d.MainTable->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
  // The item screen of "&Adiciona" (or "&Altera"), driven by `passos`, left with "&Sair".
  void Item(TF_DigitacaoPedidoDetalhe &d, TSpeedButton *botao, std::function<void(TItem &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoDetalheProduto", [passos](TForm &form) {
      auto &t = static_cast<TItem &>(form);
      passos(t);
      if (t.Visible()) Clica(t.B_Sair);
    });
    Clica(botao);
  }
  // A value typed into an item edit and the edit left, as the clerk does it.
  static void Tecla(TItem &t, TDBEdit *edit, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      if (edit->OnEnter) edit->OnEnter(edit);
      t.Detalhe->Q_Item_Pedido->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
  // Product and quantity typed, the price put in without leaving its edit.
  static void Preenche(TItem &t, int produto, double quantidade, double preco) {
    Tecla(t, t.Codigo_Produto, produto);
    Tecla(t, t.DBEdit2, quantidade);
    Application->Invoke(&t, [&] {
      t.Detalhe->Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->SetAsFloat(preco);
      t.Valor_Total();
    });
  }
  QString Itens(const QString &colunas = "p.codigo_produto || '|' || i.quantidade || '|' || i.valor_unitario || '|' ||"
                                         " i.tipo_unidade_medida || '|' || i.modo_embarque") const {
    return Committed("SELECT string_agg(" + colunas +
                     ", ';' ORDER BY i.sequencial_item_pedido) FROM kovra_ven.item_pedido i JOIN kovra_ven.produto p"
                     " ON p.sequencial_produto = i.sequencial_produto JOIN kovra_ven.pedido pe ON pe.sequencial_pedido"
                     " = i.sequencial_pedido WHERE pe.codigo_cliente = 71001");
  }
};

TEST_F(DigitacaoPedidoDetalheProduto, TwoItemsTypedOnTheItemScreenAreStoredAndTheOrderFollows) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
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
    });
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO"), (QStringList{"72001", "72002"}));
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 4290 + 899);
    // the agent and the client are fixed once the order has items, and so is the condition
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.DBEdit6->Enabled());
    Grab(&d, "pedido-detalhe-itens");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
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
      {nullptr, 72004, 10, 12, "Produto sem Peso Líquido Cadastrado!"},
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

}  // namespace
