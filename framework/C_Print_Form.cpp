/*
 * Builds the report screen and puts a re-entry guard in front of its preview and print buttons.
 * FormCreate moves the buttons' click handlers into EventoVisualizaFilho and EventoImprimeFilho
 * and installs ExecutaVisualiza and ExecutaImprime in their place; both go through
 * ExecutaProtegido and share BotaoClicado, so a running preview also blocks printing. A
 * descendant's handler must be in place before this FormCreate runs, as one assigned to OnClick
 * later would replace the guard.
 */
#include "C_Print_Form.h"

#include "U_KOVRA.h"

void ExecutaProtegido(TForm *form, bool &botaoClicado, const TNotifyEvent &filho, TComponent *Sender) {
  // Taking the focus away makes the active control commit its edit, so the handler reads the value
  // just typed.
  form->SetActiveControl(nullptr);
  if (botaoClicado) Abort();
  botaoClicado = true;
  // Declared after the test, so a refused click leaves the flag of the running one alone; the
  // destructor clears it even when the handler throws.
  struct Libera {
    bool &clicado;
    ~Libera() { clicado = false; }
  } libera{botaoClicado};
  if (filho) filho(Sender);
}

TF_Print_Form::TF_Print_Form(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Print_Form");
  SetCaption("Relatorio");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 480, 300);
  SetKeyPreview(true);
  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_Visualiza = CriaBotao(this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo", FamiliaAntiga);
  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório", FamiliaAntiga);
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fecha a tela", FamiliaAntiga);
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Visualiza1 = CriaItem(this, PopupMenu1, "Visualiza1", "&Visualiza", "Ctrl+L");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu1);

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  B_Visualiza->OnClick = [this](TComponent *s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
}

void TF_Print_Form::FormCreate(TComponent *) {
  Application->ProcessMessages();
  EventoVisualizaFilho = B_Visualiza->OnClick;
  EventoImprimeFilho = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this](TComponent *s) { ExecutaVisualiza(s); };
  B_Imprime->OnClick = [this](TComponent *s) { ExecutaImprime(s); };
  BotaoClicado = false;
}

void TF_Print_Form::ExecutaVisualiza(TComponent *Sender) { ExecutaProtegido(this, BotaoClicado, EventoVisualizaFilho, Sender); }

void TF_Print_Form::ExecutaImprime(TComponent *Sender) { ExecutaProtegido(this, BotaoClicado, EventoImprimeFilho, Sender); }

void TF_Print_Form::FormShow(TComponent *) {
  // The permission is looked up under the form's Name, so a descendant that renames itself with
  // SetName is checked under its own name.
  const bool podeImprimir = VerificaPermissao("print", Name());
  B_Imprime->SetEnabled(podeImprimir);
  B_Visualiza->SetEnabled(podeImprimir);
}

void TF_Print_Form::FormKeyPress(TComponent *, QChar &Key) { RegraEnter(this, Key, NaoMoveEmGrade); }

void TF_Print_Form::B_SairClick(TComponent *) { Close(); }

void TF_Print_Form::B_ConfiguraClick(TComponent *) { PrintDialog1->Execute(); }

void TF_Print_Form::B_VisualizaClick(TComponent *) {}

void TF_Print_Form::B_ImprimeClick(TComponent *) {}
