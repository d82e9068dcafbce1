/*
 * Builds the toolbar and two popup menus of a detail screen on top of TCF_Global_Form7 and
 * connects their clicks. Novo1 and Grava1 have no logic of their own: they press the toolbar
 * button, so whatever handler the button holds at that moment answers the menu and its shortcut
 * too.
 */
#include "C_DetailGrid7.h"

TCF_DetailGrid7::TCF_DetailGrid7(TComponent *AOwner) : TCF_Global_Form7(AOwner) {
  SetName("CF_DetailGrid7");
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro", FamiliaNova);
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela", FamiliaNova);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", FamiliaNova);
  Detail_PopupMenu = CriaPopup(this, "Detail_PopupMenu");
  Novo1 = CriaItem(this, Detail_PopupMenu, "Novo1", "&Novo", "Ins");
  Grava1 = CriaItem(this, Detail_PopupMenu, "Grava1", "&Grava", "Ctrl+S");
  Sair1 = CriaItem(this, Detail_PopupMenu, "Sair1", "&Sair", "Ctrl+F4");
  // Only the detail menu becomes the form's own; the child menu is created but attached to nothing
  // here.
  SetPopupMenu(Detail_PopupMenu);
  Child_PopupMenu = CriaPopup(this, "Child_PopupMenu");
  Adiciona1 = CriaItem(this, Child_PopupMenu, "Adiciona1", "&Adiciona", "Ctrl+Ins");
  Modifica1 = CriaItem(this, Child_PopupMenu, "Modifica1", "&Modifica", "Ctrl+Enter");
  Exclui1 = CriaItem(this, Child_PopupMenu, "Exclui1", "&Exclui", "Ctrl+Del");

  // The lambdas call virtual methods, so a descendant's override runs without being connected
  // again.
  B_Novo->OnClick = [this](TComponent *s) { B_NovoClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Novo1->OnClick = [this](TComponent *s) { B_Novo2Click(s); };
  Grava1->OnClick = [this](TComponent *s) { B_Grava2Click(s); };
}

// With no OnShow assigned the click does nothing. The handler receives the button as its Sender,
// not the form.
void TCF_DetailGrid7::B_NovoClick(TComponent *Sender) {
  if (OnShow) OnShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(TComponent *) { Close(); }

void TCF_DetailGrid7::B_Novo2Click(TComponent *) { B_Novo->Click(); }

void TCF_DetailGrid7::B_Grava2Click(TComponent *) { B_Grava->Click(); }
