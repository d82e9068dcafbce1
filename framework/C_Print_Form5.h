#pragma once
// Report parameter screen of the newer family: the older one's guard, translated
// texts, the report preview and the exports of a query or a report to a spreadsheet
// or a PDF file.
#include "C_Print_Form.h"

#include <DBTables.h>
#include <ReportComponents.h>

class TF_Print_Form5 : public TForm {
public:
  explicit TF_Print_Form5(TComponent *AOwner);

  TPanel *Panel_ToolBar;
  TToolBar *ToolBar1;
  TSpeedButton *B_Visualiza, *B_Imprime, *B_Exportar, *B_Envia, *B_Sair;
  TToolButton *ToolButton1;
  TPrintDialog *PrintDialog1;
  TsiLang *siLang_F_Print_Form5;

  bool BotaoClicado = false;
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  // The report in the preview window; returns when the window closes.
  virtual void Preview(TppReport *Report);
  // The query's rows, the first NumeroTotalColumns columns (all for 0), in a new
  // spreadsheet: texts that read as numbers or dates are written as such.
  virtual void exportar_excel(TQuery *Q_Registro, const QString &caminho, int NumeroTotalColunas);
  // The query's rows in a spreadsheet, each column by its field's kind; offers to open it.
  virtual void exportar_excel2(TQuery *Q_Registro, const QString &caminho);
  // The report printed into a PDF file.
  virtual void exportar_pdf(TppReport *ppRelatorio, const QString &caminho);
  // The export dialog for a query and a report.
  virtual void exportar_relatorio(TQuery *Q_Registro, TppReport *ppRelatorio, int NumeroTotalColunas);
  // Opens a spreadsheet in the desktop's spreadsheet program, or else in LibreOffice.
  virtual void AbrePlanilha(const QString &arquivo);

  // Descendants extend these and call the base first.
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

private:
  bool PodeSobrescrever(const QString &caminho);
};

extern TF_Print_Form5 *F_Print_Form5;
