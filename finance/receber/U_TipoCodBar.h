#pragma once
// One barcode type of a bank and the fields of the payment record its digits fill, listed
// by kind (barcode or digitable line) and order.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

class TF_Banco_Detalhe;
class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
public:
  explicit TF_TipoCodBar(TComponent *AOwner);

  TDBEdit *DBEdit1, *DBEdit2;
  TDBCheckBox *DBCheckBox1;
  TDBGrid *DBGrid1;
  TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
  TQuery *Q_Config_Boleto;
  TUpdateSQL *Upd_Config_Boleto;
  TDataSource *DS_Config_Boleto;
  TF_Config_Boleto *F_Config_Boleto = nullptr;

  void FormCreate(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender);
  void FormShow(TComponent *Sender) override;
  // "Adiciona" (Sender b_adiciona), "Modifica" and "Exclui" of the field definitions.
  void ChamaCadastroConfigBoleto(TComponent *Sender);
  void Q_Config_BoletoAfterInsert(TDataSet *DataSet);
  void Q_Config_BoletoBeforePost(TDataSet *DataSet);

private:
  TF_Banco_Detalhe *Detalhe;
};

// Whether the name is a column of the payment record KOVRA_FIN.TITULO_PAGAR_MODALIDADE.
bool CampoDoPagamentoEletronico(const QString &NomeCampo);
