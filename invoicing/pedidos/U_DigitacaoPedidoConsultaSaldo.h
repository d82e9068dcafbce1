#pragma once
// "Consulta Saldo Estoque": for the order browser's company and date, what of each product
// was allocated for sale to the browser's sales region or sales team, how much is sold
// and what is left, as the company assigns its orders (by region or by team); printed as
// a report through the preview.
#include "C_Form5.h"

#include <DBGrids.h>
#include <ReportComponents.h>

class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
public:
  explicit TF_DigitacaoPedidoConsultaSaldo(TComponent *AOwner);

  TSpeedButton *SpeedButton1;
  TDBGrid *DBGrid1;
  TQuery *Q_ConsultaEstoqueR, *Q_ConsultaEstoqueE;
  TDataSource *DS_ConsultaEstoqueR, *DS_ConsultaEstoqueE;
  TppDBPipeline *BDEPipelineR, *BDEPipelineE;
  TppReport *RB_RelatorioR, *RB_RelatorioE;

  QString vFiltro_digitacao_pedido;

  void FormShow(TComponent *Sender) override;
  void SpeedButton1Click(TComponent *Sender);
  // The report of the current mode; none when the company assigns orders otherwise.
  TppReport *Relatorio();
};

extern TF_DigitacaoPedidoConsultaSaldo *F_DigitacaoPedidoConsultaSaldo;
