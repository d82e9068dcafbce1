/*
 * Writes one typed text to the observations of several notes at once. FormShow seeds the memo from
 * the current note; B_OKClick then walks the grid's bookmarks, moving the shared Q_Nota_Fiscal
 * cursor and running one UPDATE per eligible note. F_Nota_Faturada must exist, with its query
 * open, before this dialog is shown.
 */
#include "U_AtualizaObservacaoNota.h"

#include "U_Nota_Faturada.h"

#include <DBGrids.h>

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_AtualizaObservacaoNota");
  SetCaption("Atualizar Observação das Notas ");
  SetBounds(0, 0, 460, 300);
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Observação Corpo");
  GroupBox1->SetBounds(8, 44, 436, 170);
  Memo1 = CreateControl<TMemo>(this, GroupBox1, "Memo1");
  Memo1->SetBounds(8, 20, 420, 140);
  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Opção");
  Label1->SetBounds(12, 224, 60, 16);
  ZoruzoRadioButton1 = CreateControl<TRadioButton>(this, this, "ZoruzoRadioButton1");
  ZoruzoRadioButton1->SetCaption("Sobrepor");
  ZoruzoRadioButton1->SetBounds(12, 244, 100, 20);
  ZoruzoRadioButton2 = CreateControl<TRadioButton>(this, this, "ZoruzoRadioButton2");
  ZoruzoRadioButton2->SetCaption("Acrescentar");
  ZoruzoRadioButton2->SetBounds(120, 244, 110, 20);
  ZoruzoRadioButton1->SetChecked(true);
  OnShow = [this](TComponent *s) { FormShow(s); };
}

void TF_AtualizaObservacaoNota::FormShow(TComponent *) {
  const QString atual = F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("OBSERVACOES_CORPO")->AsString();
  // A note without an observation leaves the memo untouched, so whatever it held before stays.
  if (!atual.isEmpty()) Memo1->SetText(atual);
}

void TF_AtualizaObservacaoNota::B_OKClick(TComponent *Sender) {
  TQuery atualiza(this);
  atualiza.SetDatabaseName("Data_Base");
  atualiza.SQL()->SetText("UPDATE /*PRG#6320*/ KOVRA_MAT.NOTA_SAIDA\nSET\nOBSERVACOES_CORPO = :OBSERVACOES_CORPO\nWHERE\n"
                          "SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
  TDataSet *notas = F_Nota_Faturada->Q_Nota_Fiscal;
  TBookmarkList *selecao = F_Nota_Faturada->DBGrid1->SelectedRows();
  for (int i = 0; i < selecao->Count(); ++i) {
    notas->GotoBookmark(selecao->Items(i));
    // A selected note in another situation is passed over without a message, and the loop goes on
    // to the next one.
    if (notas->FieldByName("SITUACAO")->AsString() != "G") continue;
    atualiza.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    // With Acrescentar, a stored "A" and a typed "B" become "A B"; with Sobrepor the result is
    // "B".
    atualiza.ParamByName("OBSERVACOES_CORPO")->SetValue(
        ZoruzoRadioButton1->Checked() ? Memo1->Text() : notas->FieldByName("OBSERVACOES_CORPO")->AsString() + " " + Memo1->Text());
    atualiza.ExecSQL();
  }
  TFilter::B_OKClick(Sender);
}
