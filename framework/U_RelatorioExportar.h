#pragma once
// The export dialog: a format (spreadsheet or PDF) and a file for a query and a report.
#include "C_Consult_Form5.h"

#include <DBTables.h>
#include <ReportComponents.h>

class TF_RelatorioExportar : public TF_Consult_Form5 {
public:
  explicit TF_RelatorioExportar(TComponent *AOwner);

  TLabel *Label1, *Label2;
  TComboBox *cxComboFormaExportar;
  TEdit *caminho;
  TSpeedButton *b_arquivo;
  TSaveDialog *SaveDialog1;

  // Set by the caller.
  TQuery *Q_Registro = nullptr;
  TppReport *ppRelatorio = nullptr;
  int NumeroTotalColunas = 0;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  virtual void b_arquivoClick(TComponent *Sender);
  // "&Salvar": exports in the chosen format to the chosen file.
  void B_LocalizaClick(TComponent *Sender) override;
};

extern TF_RelatorioExportar *F_RelatorioExportar;
