/*
 * Supplies fixed Portuguese questions to the shared record editor and deletes the current row once
 * the user confirms.
 */
#include "C_DetailGrid2.h"

TF_DetailGrid2::TF_DetailGrid2(TComponent *AOwner) : TF_DetailGridComum(AOwner, Antiga) { SetName("F_DetailGrid2"); }

QString TF_DetailGrid2::PerguntaExcluir() const { return QStringLiteral("Deseja excluir registro?"); }

QString TF_DetailGrid2::PerguntaGravar() const { return QStringLiteral("Dados alterados. Deseja gravar o registro?"); }

void TF_DetailGrid2::ExcluiRegistro(TQuery *MTable) {
  // Any answer other than Yes leaves the row alone.
  if (MessageDlg(PerguntaExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiRegistroAtual(MTable);
}
