/*
 * Extends the newer base form with consultation buttons and a print dialog, and wires only the
 * search button.
 */
#include "C_Consult_Form5.h"

#include <DBGrids.h>

TF_Consult_Form5::TF_Consult_Form5(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Consult_Form5");
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  B_Sair->SetHint("Fechar a janela");
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro", FamiliaNova);
  b_detalhe = CriaBotao(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado", FamiliaNova);
  b_imprime = CriaBotao(this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta", FamiliaNova);
  b_grafico = CriaBotao(this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta", FamiliaNova);
  b_grafico->SetVisible(false);
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  // The call is virtual, so a descendant's override runs without being attached again.
  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
}

// A speed button does not take the focus when clicked, so the edit in use is made to lose it here,
// which writes its text to the field.
void TF_Consult_Form5::B_LocalizaClick(TComponent *) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(TColumn *Column) {
  OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::Padrao);
}
