#pragma once
// The preview window of the ReportBuilder reports: page navigation, zoom, print, and
// saving the report as the PDF that the window shows.
#include "C_FormKit.h"

#include <Mask.h>
#include <ReportComponents.h>

class TF_Preview : public TForm {
public:
  explicit TF_Preview(TComponent *AOwner);

  TppViewer *ppViewer1;
  TWinControl *ppViewer1Area;  // where the viewer's pages are drawn
  TPanel *Panel1;
  TLabel *L_Status;
  TToolBar *ToolBar1;
  TSpeedButton *B_Sair, *B_Imprime, *B_Salva;
  TGroupBox *GroupBox_Paginacao, *GroupBox_Zoom;
  TSpeedButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
  TNumEdit *NumEdit1;
  TComboBox *ZoruzoComboBox1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Imprime1, *N1, *Irparapgina1, *Zoom1, *N2, *Sair1;
  // Every page of the current report has been generated.
  bool Executed = false;

  // Shows the report modally; returns when the window closes.
  virtual void Execute(TCustomReport *Report);

  virtual void FormShow(TComponent *Sender);
  virtual void ppViewer1PageChange(TComponent *Sender);
  virtual void ppViewer1StatusChange(TComponent *Sender);
  virtual void SpeedButton3Click(TComponent *Sender);
  virtual void SpeedButton4Click(TComponent *Sender);
  virtual void SpeedButton5Click(TComponent *Sender);
  virtual void SpeedButton6Click(TComponent *Sender);
  virtual void NumEdit1Enter(TComponent *Sender);
  virtual void NumEdit1Exit(TComponent *Sender);
  virtual void NumEdit1KeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  virtual void ZoruzoComboBox1Change(TComponent *Sender);
  virtual void B_ImprimeClick(TComponent *Sender);
  virtual void B_SalvaClick(TComponent *Sender);
  virtual void B_SairClick(TComponent *Sender);
  virtual void Imprime1Click(TComponent *Sender);
  virtual void Irparapgina1Click(TComponent *Sender);
  virtual void Zoom1Click(TComponent *Sender);
  virtual void Sair1Click(TComponent *Sender);
};

extern TF_Preview *F_Preview;

// Shows a report in the preview window, made for the showing and released after it.
void VisualizaRelatorio(TCustomReport *Report);
