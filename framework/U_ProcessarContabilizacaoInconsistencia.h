/*
 * Declares a form whose grid and report share one query, so a change to Q_Inconsistencia affects
 * the screen and the paper alike.
 */
#pragma once
// The inconsistencies of a failed online accounting posting, listed and printed.
#include "C_Form5.h"

#include <DBTables.h>
#include <ReportComponents.h>
#include <cxGrid.h>

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent *AOwner);

  // Header texts of the report; FormCreate must have set them before a print starts.
  QString sEmpresaContabil, sPeriodoContabil;

  TSpeedButton *B_Imprime;

  TQuery *Q_Inconsistencia;
  TDataSource *DS_Inconsistencia;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *cxGrid1DBTableView1;
  TcxGridDBColumn *cxGrid1DBTableView1CODIGO_EMPRESA, *cxGrid1DBTableView1DATA, *cxGrid1DBTableView1CHAVE,
      *cxGrid1DBTableView1ESPECIE, *cxGrid1DBTableView1DOCUMENTO, *cxGrid1DBTableView1DESCRICAO;

  TppDBPipeline *Q_Relatorio;
  TppReport *Relatorio;
  // Owned by the report's header band; RelatorioBeforePrint overwrites their captions.
  TppLabel *pplbEmpresa, *pplbPeriodo;

  void FormCreate(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender);
  void RelatorioBeforePrint(TComponent *Sender);

private:
  // Called once by the constructor, after the data source exists.
  void MontaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
