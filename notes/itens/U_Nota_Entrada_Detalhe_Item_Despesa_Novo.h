#pragma once
// "Distribuição Financiera de Despesa": the pending trip expenses of the invoice's supplier,
// of accounts of the invoice's company; each one picked becomes a row of the item's financial
// distribution, the expense linked to it. Rows and links are written in one transaction.
#include "C_EntryGrid2.h"

#include <DBGrids.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
public:
  // The item whose distribution takes the expenses: invoice, material and warehouse.
  TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent *AOwner, double pSequencialNotaEntrada, double pCodigoMaterial,
                                            double pCodigoAlmoxarifado);

  TQuery *Q_ViagemDespesa;  // :codigo_fornecedor, :codigo_empresa
  TDataSource *DS_ViagemDespesa;
  TDBGrid *grdDespesas;
  TComboBox *cbCampo, *cbOperador;
  TEdit *edtConteudo;
  TLabel *lblTotalSelecionado;
  TSpeedButton *B_Grava, *B_Localizar;
  TBotoesMarcacao Marcacao;

  void FormShow(TComponent *Sender) override;
  void B_LocalizarClick();
  // Every row the grid shows: selected (1), unselected (0) or toggled (-1).
  void Marca(int Como);
  void AtualizaTotalSelecionado();
  void B_GravaClick();

private:
  double FSequencialNotaEntrada, FCodigoMaterial, FCodigoAlmoxarifado;
  bool marcando = false;
};
