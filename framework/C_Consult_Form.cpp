/*
 * Extends the base form's toolbar with a divider and four buttons and adds a print dialog,
 * attaching no click handlers itself.
 */
#include "C_Consult_Form.h"

TF_Consult_Form::TF_Consult_Form(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Consult_Form");
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  b_legenda = CriaBotao(this, ToolBar1, "b_legenda", "&Legenda", "", FamiliaAntiga);
  // Legend and chart buttons start hidden, so a descendant that supports them has to show them as
  // well as handle them.
  b_legenda->SetVisible(false);
  b_grafico = CriaBotao(this, ToolBar1, "b_grafico", "&Gráfico", "Exibe gráfico", FamiliaAntiga);
  b_grafico->SetVisible(false);
  b_detalhe = CriaBotao(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibe detalhes", FamiliaAntiga);
  b_imprime = CriaBotao(this, ToolBar1, "b_imprime", "&Imprime", "Imprime os dados", FamiliaAntiga);
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
}
