#pragma once
// "Exportar XML": the incoming invoices whose supplier XML is stored, written to the
// company's fiscal archive folder, one folder per company tax number and month of entry.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>
#include <cxGrid.h>

class TF_Nota_Entrada_Novo;

class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
public:
  explicit TF_Nota_Entrada_ExportarXml(TComponent *AOwner);

  TQuery *Q_Empresa, *Q_Nota_Entrada;  // :CODIGO_EMPRESA (0: all), :DATA_INICIAL, :DATA_FINAL
  TDataSource *DS_Empresa, *DS_Nota_Entrada;
  TDBLookupComboBox *Combo_Empresa;
  TLabel *lblCaminho;  // the selected company's base folder
  TDateTimePicker *DataInicialEd, *DataFinalEd;
  TcxGrid *grd_Notas;
  TcxGridDBTableView *view_Notas;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
  // The legend: the list paints each row in the font colour of its situation's label.
  TLabel *lbAbertas, *lbAdvertencias, *lbDivergentes, *lbCanceladas, *lbDenegadas, *lbFechadas;
  TF_Nota_Entrada_Novo *Navegador = nullptr;  // formats the list's fields
  double EmpresaNavegador = 0;  // the browser's company, where every reload starts

  // The companies read again on the browser's company, the list on it and the two dates.
  void AtualizaDados();
  void CarregaNotas();
  void Marca(const std::function<int(int)> &Regra);
  // "&Exportar": each ticked invoice's XML into its month's folder, never over an existing file.
  void B_GravaClick(TComponent *Sender) override;
};

// The form while the browser shows it.
extern TF_Nota_Entrada_ExportarXml *F_Nota_Entrada_ExportarXml;
