#pragma once
// The report "Divergências Homologação Boleto": the slip parameters of an account and
// collection species that differ from those the slip printing was homologated with.
// The form is never shown; Pr_ImprimeDivergenciaHomologacao previews the report.
#include "C_Filter.h"

#include <ReportComponents.h>

class TF_Rel_DivergenciaHomologacao : public TFilter {
public:
  explicit TF_Rel_DivergenciaHomologacao(TComponent *AOwner);
  TQuery *Q_DivergenciaHomologacaoBoleto;
  TQuickRep *ppR_DivergenciaHomologacao;
  TQRImage *ppLogoEmpresa;
  TQRLabel *ppLbl_TituRelatorio, *ppabl_USUARIO;

  void Pr_ImprimeDivergenciaHomologacao();
  // The same report written to a PDF file.
  void ExportaPDF(const QString &Caminho);
  void ppR_DivergenciaHomologacaoBeforePrint(TCustomReport *Sender);

private:
  void Prepara();
};

extern TF_Rel_DivergenciaHomologacao *F_Rel_DivergenciaHomologacao;
