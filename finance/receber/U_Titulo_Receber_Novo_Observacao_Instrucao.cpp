/*
 * Sets up a plain reading window on the filter form: one button to leave, and a memo over the
 * remaining area.
 */
#include "U_Titulo_Receber_Novo_Observacao_Instrucao.h"

TF_Titulo_Receber_Novo_Observacao_Instrucao *F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent *AOwner)
    : TFilter(AOwner) {
  SetName("F_Titulo_Receber_Novo_Observacao_Instrucao");
  SetCaption("Observação Instrução");
  SetBounds(0, 0, 520, 320);
  B_OK->SetCaption("&Sair");
  B_Cancela->SetVisible(false);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetAlign(alClient);
  // Done on show, since the text arrives when the caller binds the memo; 500 characters show no
  // bar, 501 do.
  OnShow = [this](TComponent *s) { FormShow(s); };
}

// Short observations need no scroll bar.
void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TComponent *) {
  DBMemo1->SetScrollBars(DBMemo1->Text().size() <= 500 ? ssNone : ssVertical);
}
