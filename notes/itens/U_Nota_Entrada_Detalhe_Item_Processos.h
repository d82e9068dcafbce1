#pragma once
// "Valores não retidos por Processos Administrativos/Judiciais": the legal processes that
// hold back part of an incoming item's principal ("P") or additional ("A") social-security
// retention, each row written as soon as it is posted or deleted.
#include "C_Form5.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
public:
  TF_Nota_Entrada_Detalhe_Item_Processos(TComponent *AOwner, double pSequencialItemEntrada, const QString &pTipo,
                                         double pCodigoEmpresa);

  double FSequencialItemEntrada;
  QString FTipo;
  double FCodigoEmpresa;
  TQuery *qryItemProcesso;
  TUpdateSQL *updItemProcesso;
  TDataSource *dsItemProcesso;
  TDBGrid *grdProcessos;
  TSpeedButton *btnAdiciona, *btnExclui;
  TLabel *lblTotal;

  void FormShow(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void btnAdicionaClick();
  void btnExcluiClick();
  // The process suspension chosen for the current row; false when none was.
  bool PesquisaProcesso();
  // The sum of "Valor Retido" over the dialog's rows.
  double valorTotalDosProcessos();

private:
  void MostraTotal();
};
