#pragma once
// A new order of the demo's client typed in the order editor, with the helpers that drive
// its item screen as the clerk does: type a value and leave the edit, fill an item.
#include "DigitacaoPedidoFixture.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

using TItem = TF_DigitacaoPedidoDetalheProduto;

class DigitacaoPedidoDetalheProduto : public DigitacaoPedido {
protected:
  // A new order of client 71001 by agent 2001: the client fixes every term, so its exit
  // saves the header and opens the first item by itself, driven by `primeiro` (left at once
  // without it); `passos` drive the editor then.
  void NovoPedido(std::function<void(TF_DigitacaoPedidoDetalhe &)> passos, std::function<void(TItem &)> primeiro = {}) {
    TF_DigitacaoPedido &f = Pesquisada();
    dialogs.OnModal("F_DigitacaoPedidoDetalhe", [this, passos, primeiro](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
      Digita(d, d.DBEdit1, 2001);
      DirigeItem(primeiro);
      Digita(d, d.DBEdit4, 71001);
      passos(d);
      if (d.Visible()) Clica(d.B_Sair);
    });
    Clica(f.B_Novo);
  }
  // An automatic first item the order's commission or tables filled in: left without a
  // product, its defaults not kept.
  std::function<void(TItem &)> LeftUntyped() {
    return [this](TItem &) { dialogs.Answer(mrNo, "Dados alterados"); };
  }
  // The next item screen, driven by `passos`, left with "&Sair".
  void DirigeItem(std::function<void(TItem &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoDetalheProduto", [passos](TForm &form) {
      auto &t = static_cast<TItem &>(form);
      if (passos) passos(t);
      if (t.Visible()) Clica(t.B_Sair);
    });
  }
  static void Digita(TF_DigitacaoPedidoDetalhe &d, TDBEdit *edit, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      d.MainTable->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
  // The item screen of "&Adiciona" (or "&Altera"), driven by `passos`, left with "&Sair".
  void Item(TF_DigitacaoPedidoDetalhe &, TSpeedButton *botao, std::function<void(TItem &)> passos) {
    DirigeItem(passos);
    Clica(botao);
  }
  // A value typed into an item edit and the edit left, as the clerk does it.
  static void Tecla(TItem &t, TDBEdit *edit, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      if (edit->CanFocus()) t.SetActiveControl(edit);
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
