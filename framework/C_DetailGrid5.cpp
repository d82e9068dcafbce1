/*
 * Supplies the shared record editor with questions in the active language, and adds deletion with
 * or without asking and sorting by column title.
 */
#include "C_DetailGrid5.h"

TF_DetailGrid5::TF_DetailGrid5(TComponent *AOwner) : TF_DetailGridComum(AOwner, Nova) {
  SetName("F_DetailGrid5");
  siLang_F_DetailGrid5 = CriaTraducao(this, "siLang_F_DetailGrid5");
  // Texts go by position: Portuguese, Spanish, English. Keep that order in each entry.
  siLang_F_DetailGrid5->SetString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  siLang_F_DetailGrid5->SetString(
      "IDS_1", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"});
}

QString TF_DetailGrid5::PerguntaExcluir() const { return siLang_F_DetailGrid5->GetText("IDS_0"); }

QString TF_DetailGrid5::PerguntaGravar() const { return siLang_F_DetailGrid5->GetText("IDS_1"); }

void TF_DetailGrid5::ExcluiRegistro(TQuery *MTable, bool Pergunta, int Retorno) {
  // The answer replaces the Retorno passed in, so a caller's mrYes cannot skip the question while
  // Pergunta is true.
  if (Pergunta) Retorno = MessageDlg(PerguntaExcluir(), mtConfirmation, mbYesNo);
  if (Retorno != mrYes) return;
  ExcluiRegistroAtual(MTable);
}

void TF_DetailGrid5::CliqueTitulo(TColumn *Column) { OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::Padrao); }
