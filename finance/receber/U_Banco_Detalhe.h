#pragma once
// One bank of the register, on five tabs: identification and slips with the financial
// products, electronic payment, the cheque drawing, barcode types and statement
// histories. The bank row is F_Banco's; each child list is a cached query of its own,
// written by its own dialog, so a bank still being edited is saved before any child action.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Banco_Detalhe(TComponent *AOwner);

  TDataSource *DS_Banco;
  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
  // identification, slips and products
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3;
  TDBCheckBox *DBCheckBox1;
  TDBRadioGroup *DBRadioGroup1, *DBRadioGroup2;
  TDBGrid *DBGrid4;
  TSpeedButton *SpeedButton2, *SpeedButton4;
  // electronic payment
  TDBEdit *DBEdit4, *DBEdit5, *edtCodigoISPB, *DBEdit6, *DBEdit7, *DBEdit8;
  TDBComboBox *DBComboBox1;
  // cheque
  TPanel *Panel_Cheque;
  TButton *b_valor, *b_extenso1, *b_extenso2, *b_nominal, *b_cidade, *b_ano, *btVencimento;
  TDBEdit *DBEdit9, *DBEdit10, *DBEdit11, *DBEdit12;
  // barcode types
  TDBGrid *DBGrid1;
  TSpeedButton *bt_AdicionaTpCodBar, *bt_ModificaTpCodBar, *bt_ExcluirTpCodBar, *b_copiaTpCodBar;
  TPopupMenu *PopupMenu_TpCodBar;
  TLabel *Label_Padrao;
  // statement histories
  TDBGrid *DBGrid3;
  TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
  TPopupMenu *PopupMenu_Extrato;

  TQuery *Q_TipoCodBar, *Q_HistConcBanco, *Q_ProdutoFinanceiro;
  TUpdateSQL *Upd_TipoCodBar, *Upd_HistConcBanco, *Upd_ProdutoFinanceiro;
  TDataSource *DS_TipoCodBar, *DS_HistConcBanco, *DS_ProdutoFinanceiro;

  TF_TipoCodBar *F_TipoCodBar = nullptr;
  TF_Banco_Detalhe_Extrato_Bancario *F_Banco_Detalhe_Extrato_Bancario = nullptr;

  void FormCreate(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender);
  void FormShow(TComponent *Sender) override;
  void DBEdit1Exit(TComponent *Sender);
  void edtCodigoISPBChange(TComponent *Sender);
  void edtCodigoISPBKeyPress(TComponent *Sender, QChar &Key);
  void b_adicionaClick(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  void DBGrid3DblClick(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void SpeedButton4Click(TComponent *Sender);
  void bt_AdicionaTpCodBarClick(TComponent *Sender);
  void bt_ModificaTpCodBarClick(TComponent *Sender);
  void bt_ExcluirTpCodBarClick(TComponent *Sender);
  void b_copiaTpCodBarClick(TComponent *Sender);
  void DBGrid1DrawColumnCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);
  void b_valorClick(TComponent *Sender);
  void b_extenso1Click(TComponent *Sender);
  void b_extenso2Click(TComponent *Sender);
  void b_nominalClick(TComponent *Sender);
  void b_cidadeClick(TComponent *Sender);
  void b_anoClick(TComponent *Sender);
  void btVencimentoClick(TComponent *Sender);
  void Q_HistConcBancoAfterInsert(TDataSet *DataSet);
  void Q_HistConcBancoBeforePost(TDataSet *DataSet);
  void Q_ProdutoFinanceiroAfterInsert(TDataSet *DataSet);
  void Q_ProdutoFinanceiroAfterPost(TDataSet *DataSet);
  void Q_ProdutoFinanceiroAfterDelete(TDataSet *DataSet);
  void Q_TipoCodBarAfterInsert(TDataSet *DataSet);
  void Q_TipoCodBarBeforePost(TDataSet *DataSet);

  // A bank row being edited is written before a child refers to it, then edited on.
  void GravaBancoAntesDosFilhos();

private:
  bool PossuiHomologacaoBoleto(double CodigoBanco);
  void HabilitaIdentificacaoBanco(bool Habilita);
  bool ExisteCodigoBarraPadrao(double CodigoBanco, double IdTipoCodBar);
  void AbreFilhos();
  void GravaProdutosAgora();
  QVariant codigoConsultado;  // the bank code whose name was looked up last
  // Shows one of the cheque position dialogs on the bank row.
  template <class Dialogo>
  void MostraPosicaoCheque();
};
