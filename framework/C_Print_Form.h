#pragma once
// Report parameter screen of the older family: preview, print and exit, with a
// guard that keeps a second click from starting a second report while one runs.
#include "C_FormKit.h"

class TF_Print_Form : public TForm {
public:
  explicit TF_Print_Form(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_Visualiza, *B_Imprime;
  TToolButton *ToolButton1;
  TSpeedButton *B_Sair;
  TPrintDialog *PrintDialog1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Visualiza1, *Imprime1, *Sair1;

  // A preview or print is running.
  bool BotaoClicado = false;
  // The descendant's own click handlers of the two buttons, run by the guard.
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  // Descendants extend these and call the base first; they give B_Visualiza and
  // B_Imprime their handlers (overriding the two empty ones or assigning OnClick).
  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  virtual void B_SairClick(TComponent *Sender);
  virtual void B_ConfiguraClick(TComponent *Sender);
  virtual void B_VisualizaClick(TComponent *Sender);
  virtual void B_ImprimeClick(TComponent *Sender);
  // The guarded clicks that FormCreate gives the two buttons: each runs the kept
  // handler of the descendant unless a preview or print is running.
  void ExecutaVisualiza(TComponent *Sender);
  void ExecutaImprime(TComponent *Sender);
};

// Runs the kept handler unless one is running already (then the click ends silently);
// a pending edit is written first.
void ExecutaProtegido(TForm *form, bool &botaoClicado, const TNotifyEvent &filho, TComponent *Sender);
