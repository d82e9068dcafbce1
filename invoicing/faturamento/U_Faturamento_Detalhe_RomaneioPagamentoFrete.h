#pragma once
// A freight payment of the load list, as the cargo manifest needs it: who pays, cash or
// term, the account or payment institution the money goes to, the contract value with
// its components and, for a term payment, the instalments. The edits write straight into
// the load-list detail's payment list; components and instalments are stored as they
// are confirmed, and the form does not close while they do not add up.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxGrid.h>

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
public:
  explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent *AOwner);

  TDBEdit *DBEResponsavel, *DBEValorTotalFrete, *DBECNPJ, *DBEBanco, *DBEAgencia, *DBEDigito, *DBEChavePix,
      *DBEValorContrato, *DBEVALORADIANTAMENTO;
  TSpeedButton *B_Entidade, *B_Banco;
  TDBText *DBTEntidade, *DBT_Banco;
  TDBLookupComboBox *DBLK_TipoPagamento, *DBLK_AntecipacaoParcela;
  TDBCheckBox *DBCkB_AltoDesempenho, *DBCkB_AntecipaAdiantamento;
  TPageControl *PGC_Informacoes;
  TTabSheet *TBS_Componentes, *TBS_PagamentoPrazo;
  TcxGrid *grdComponentes, *grdPagamentoPrazo;
  TcxGridDBTableView *grdComponentesDBTV, *grdPagamentoPrazoDBTV;
  TSpeedButton *B_AddCompPag, *B_ModPagFrete, *B_ExcluiPagFrete, *B_AddInfoPrazo, *B_ModPagPrazo, *B_ExcluiPagPrazo;
  TQuery *Q_TipoPagamento, *Q_AntecipacaoParcela, *Q_ComponentesPagFrete, *Q_InformacoesPagPrazo;
  TUpdateSQL *Upd_ComponentesPagFrete, *Upd_InformacoesPagPrazo;
  TDataSource *DS_TipoPagamento, *DS_AntecipacaoParcela, *DS_ComponentesPagFrete, *DS_InformacoesPagPrazo;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void HabilitaCNPJIpef(bool Habilita);
  void HabilitaDadosBancarios(bool Habilita);
  void HabilitaAntecipacaoAdiantamento(bool Habilita);
  bool ComponentesConferemContrato();
  bool PossuiParcelas();
  bool ParcelasConferemContrato();
  bool VencimentoPosteriorValido(const QDate &Vencimento, double IdParcela, double IdPagamento);
  void DBEResponsavelExit(TComponent *Sender);
  void DBEBancoExit(TComponent *Sender);
  void DBEAgenciaExit(TComponent *Sender);
  void DBECNPJExit(TComponent *Sender);
  void DBEVALORADIANTAMENTOExit(TComponent *Sender);
  void TipoPagamentoMudou(TComponent *Sender);
  void B_EntidadeClick(TComponent *Sender);
  void B_BancoClick(TComponent *Sender);
  void B_AddCompPagClick(TComponent *Sender);
  void B_ModPagFreteClick(TComponent *Sender);
  void B_ExcluiPagFreteClick(TComponent *Sender);
  void B_AddInfoPrazoClick(TComponent *Sender);
  void B_ModPagPrazoClick(TComponent *Sender);
  void B_ExcluiPagPrazoClick(TComponent *Sender);

private:
  TDataSet *Pagamento() const { return MainTable; }
  double IdPagamento() const;
  bool Editando() const;
};

// The checks of a payment before it is posted (the load-list detail's payment list).
void ValidaPagamentoFrete(TDataSet *Pagamento);
