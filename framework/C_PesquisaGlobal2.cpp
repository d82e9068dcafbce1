/*
 * Sets up a lookup dialog on TF_PesquisaGlobalComum, handing it the operator list. Open passes the
 * caller's statement to Abre with an empty sort column. The pop-up item clicks the button, the
 * button calls Pesquisa and that runs the shared ExecutaPesquisa, so a search takes the same path
 * from either place.
 */
#include "C_PesquisaGlobal2.h"

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent *AOwner)
    : TF_PesquisaGlobalComum(AOwner, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) {
  SetName("F_PesquisaGlobal2");
  SetKeyPreview(true);
  B_Tabela = CriaBotao(this, ToolBar1, "B_Tabela", "&Tabela", "", FamiliaNova);
  B_Tabela->SetVisible(false);
  B_Pesquisa = CreateControl<TButton>(this, Panel1, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(556, 7, 100, 25);
  Panel1->SetPopupMenu(PopupMenu2);

  OnShow = [this](TComponent *s) { FormShow(s); };
  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
}

void TF_PesquisaGlobal2::Open(const QString &sql, int ResultField, QVariant &Result, pgStyle Style,
                              int DefaultOperator, int DefaultField) {
  Abre(sql, ResultField, Result, {}, Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal2::MostraPesquisa(bool mostra) {
  B_Pesquisa->SetVisible(mostra);
  Panel1->SetVisible(mostra);
}

void TF_PesquisaGlobal2::FormShow(TComponent *) {
  // Focusing a control that cannot take the focus raises an exception, so CanFocus is asked first.
  if (Word_Search->CanFocus()) SetActiveControl(Word_Search);
}

void TF_PesquisaGlobal2::Pesquisa() { ExecutaPesquisa(); }

void TF_PesquisaGlobal2::B_PesquisaClick(TComponent *) { Pesquisa(); }

void TF_PesquisaGlobal2::Pesquisar1Click(TComponent *) { B_Pesquisa->Click(); }
