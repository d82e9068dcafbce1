// Cutting the current item of an order.
#include "U_DigitacaoPedidoCorteProduto.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Takes a quantity to cut and a justification for the item the order editor stands on and writes
// the cut to that item's row. The constructor binds locked fields to the editor's own item data
// source, FormShow fits number formats to the item's unit, and the button handler validates and
// then stores the cut in one transaction. The figures on screen give an early refusal, while the
// decision that counts is repeated on the locked row. The editor's item query must therefore be
// open and on the wanted item for as long as the form is used.
TF_DigitacaoPedidoCorteProduto *F_DigitacaoPedidoCorteProduto = nullptr;

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe *AOwner)
    : TF_Single_Form5(AOwner), Detalhe(AOwner) {
  SetName("F_DigitacaoPedidoCorteProduto");
  SetCaption("Cortar Produto do Pedido");
  SetBounds(0, 0, 560, 330);
  SetPosition(poScreenCenter);
  btnCortarProduto = CriaBotao(this, ToolBar1, "btnCortarProduto", "&Cortar Produto", "Cortar Produto", FamiliaNova);
  TDataSource *ds = Detalhe->DS_Item_Pedido;
  // Builds one caption with its bound edit 16 pixels below and locks it through the editor's
  // Trava, so the item's figures can be read here but not typed over.
  const auto campo = [&](const QString &nome, const QString &titulo, const QString &dado, int x, int y, int w) {
    CriaRotulo(this, this, "lbl" + nome, titulo, x, y, w);
    TDBEdit *e = CriaEditDados(this, this, nome, ds, dado, x, y + 16, w);
    e->SetReadOnly(true);
    TF_DigitacaoPedidoDetalhe::Trava(e, true);
    return e;
  };
  edtCodigoProduto = campo("edtCodigoProduto", "Produto", "CODIGO_PRODUTO", 12, 60, 80);
  edtNome = campo("edtNome", "", "NOME", 98, 60, 440);
  edtQuantidade = campo("edtQuantidade", "Quantidade", "QUANTIDADE", 12, 106, 120);
  edtValorUnitario = campo("edtValorUnitario", "Valor Unitário", "VALOR_UNITARIO", 142, 106, 120);
  edtQuantidadeOriginal = campo("edtQuantidadeOriginal", "Quantidade Original", "QUANTIDADE_ORIGINAL", 272, 106, 130);
  edtQuantidadeCorte = campo("edtQuantidadeCorte", "Quantidade Já Cortada", "QUANTIDADE_CORTE", 412, 106, 130);
  CriaTextoDados(this, this, "txtDescUnidade", ds, "DESC_UNIDADE", 12, 150, 120);
  CriaRotulo(this, this, "lblQtdeCortar", "Quantidade à Cortar", 12, 172, 140);
  nedtQtdeCortar = CreateControl<TNumEdit>(this, this, "nedtQtdeCortar");
  nedtQtdeCortar->SetBounds(12, 188, 120, 22);
  CriaRotulo(this, this, "lblJustificativa", "Justificativa", 142, 172, 140);
  mmJustificativa = CreateControl<TMemo>(this, this, "mmJustificativa");
  mmJustificativa->SetBounds(142, 188, 400, 90);
  mmJustificativa->SetMaxLength(100);
  btnCortarProduto->OnClick = [this](TComponent *s) {
    // The handler tests Enabled itself, so a click raised from code, as FormKeyUp does, is held to
    // the same rule as one made with the mouse.
    if (btnCortarProduto->Enabled()) btnCortarProdutoClick(s);
  };
  OnKeyUp = [this](TComponent *s, int &Key, TShiftState Shift) { FormKeyUp(s, Key, Shift); };
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  Template_Separator1->SetTag(0);
  btnCortarProduto->SetTag(1);
  B_Sair->SetTag(2);
  OrganizaToolBar(ToolBar1);
  TQuery *item = Detalhe->Q_Item_Pedido;
  // the item list shows the unit as "KG" or "UN"
  const bool peso = item->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "KG";
  // The formats go onto fields of the editor's query, not onto this form's edits, so they stay
  // behind after the form closes. They are set at each show because the next item may have the
  // other unit.
  for (const char *c : {"QUANTIDADE", "QUANTIDADE_ORIGINAL", "QUANTIDADE_CORTE"})
    item->FieldByName(c)->SetDisplayFormat(peso ? "###,##0.000" : "###,##0");
  // An item in KG accepts a cut such as 1.250, any other unit whole numbers. The text is emptied
  // so that the quantity typed for an earlier item is not cut from this one.
  nedtQtdeCortar->SetDecimals(peso ? 3 : 0);
  nedtQtdeCortar->SetText({});
}

void TF_DigitacaoPedidoCorteProduto::FormKeyUp(TComponent *, int &Key, TShiftState) {
  // Enter or Tab starts the cut once a quantity above zero and a justification other than blanks
  // are present. Before that the keys do nothing here, so moving between the fields raises no
  // messages.
  if ((Key == VK_RETURN || Key == VK_TAB) && nedtQtdeCortar->Value() > 0 && !mmJustificativa->Text().trimmed().isEmpty())
    btnCortarProduto->Click();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TComponent *) {
  const double corte = nedtQtdeCortar->Value();
  if (corte <= 0) {
    MessageDlg("A quantidade à cortar deve ser maior que zero!", mtInformation, {mbOK});
    Abort();
  }
  if (mmJustificativa->Text().trimmed().isEmpty()) {
    MessageDlg("A Justificativa deve ser preenchida!", mtInformation, {mbOK});
    mmJustificativa->SetFocus();
    Abort();
  }
  const char *const alemDoOriginal = "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade "
                                     "Original do item do pedido!";
  TQuery *item = Detalhe->Q_Item_Pedido;
  // Earlier cuts count against the original quantity: with 100 ordered and 30 already cut, 70 is
  // accepted and 71 refused. The values come from the editor's loaded row and can be out of date,
  // hence the second test inside the transaction.
  if (corte > item->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat() - item->FieldByName("QUANTIDADE_CORTE")->AsFloat()) {
    MessageDlg(alemDoOriginal, mtWarning, {mbOK});
    Abort();
  }
  const double chave = item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  TDatabase *db = DataModule_Library->Database1;
  // Carries the refusal out of the transaction, so the message box is opened after the
  // transaction's work has returned and not while the row is being held.
  bool recusado = false;
  // the cut is taken from the item as stored, under its lock: another clerk's cut of the
  // item meanwhile adds to this one and both stay within the original quantity
  TF_DigitacaoPedidoDetalhe::EmTransacao(db, [&] {
    auto atual = NovaConsulta("SELECT /*PRG #8960*/ NVL(QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE, QUANTIDADE_ORIGINAL"
                              " FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM FOR UPDATE",
                              {{"ITEM", chave}});
    atual->Open();
    // An item deleted since the editor loaded it gives no row and is refused with the same
    // message.
    if (atual->IsEmpty() ||
        corte > atual->FieldByName("QUANTIDADE_ORIGINAL")->AsFloat() - atual->FieldByName("QUANTIDADE_CORTE")->AsFloat()) {
      recusado = true;
      return;
    }
    // The quantity stops at zero: 20 less a cut of 25 stores 0. This has to be a statement of its
    // own ahead of the next update, because Oracle evaluates the expressions of a SET on the row's
    // old values and EXPEDIDO below needs the lowered quantity.
    NovaConsulta("UPDATE /*PRG #8960*/ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE = GREATEST(NVL(QUANTIDADE, 0) - :CORTE, 0)"
                 " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                 {{"CORTE", corte}, {"ITEM", chave}})
        ->ExecSQL();
    // the mode is the session's; a failure rolls the transaction back, and the mode with it
    NovaConsulta("BEGIN KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE; END;")->ExecSQL();
    // EXPEDIDO follows from the quantity just stored: an item of 10 cut by 10 now holds 0 and gets
    // 1, cut by 4 it holds 6 and gets 0. The cut is added to the earlier ones, while date, user
    // and justification keep the latest cut alone.
    NovaConsulta("UPDATE /*PRG #8960*/ KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = 0, DATA_CORTE = SYSDATE,"
                 " USUARIO_CORTE = USER, QUANTIDADE_CORTE = NVL(QUANTIDADE_CORTE, 0) + :CORTE,"
                 " JUSTIFICATIVA_CORTE = :JUSTIFICATIVA, EXPEDIDO = DECODE(QUANTIDADE, 0, 1, 0)"
                 " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                 {{"CORTE", corte}, {"JUSTIFICATIVA", mmJustificativa->Text().left(100)}, {"ITEM", chave}})
        ->ExecSQL();
    NovaConsulta("BEGIN KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")->ExecSQL();
  });
  if (recusado) {
    MessageDlg(alemDoOriginal, mtWarning, {mbOK});
    Abort();
  }
  Close();
}
