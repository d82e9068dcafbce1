#pragma once
// "Solicitação de Limite de Crédito": a client's requests for another credit limit over a
// period, filed here pending; their evaluation happens elsewhere and an approved one is only
// read. The order editor files one of origin "PD" through the detail form's DadosCliente.
#include "C_EntryGrid5.h"

#include <ComCtrls.h>
#include <StdCtrls.h>

class TDBGrid;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
public:
  explicit TF_Solicita_Alteracao_Limite_Credito(TComponent *AOwner);

  TPanel *pnlFiltro;
  TDateTimePicker *edtDataInicial, *edtDataFinal;
  TEdit *edtCliente;
  TSpeedButton *B_ClienteSolicitaLimite;
  TLabel *lblCliente;
  TDBGrid *gridManutencaoCredito;
  TMenuItem *Localiza1;
  TQuery *Q_ValidaUsuario;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;
  void MainTableAfterOpen(TDataSet *DataSet) override;
  void MainTableAfterInsert(TDataSet *DataSet);
  void edtClienteExit(TComponent *Sender);
  void B_ClienteSolicitaLimiteClick(TComponent *Sender);
  // Whether the user may file requests; otherwise the message and the form closes.
  bool ValidaPermissaoSolicitacao();

  // The list read again for the filter's client and period (up to the end of its last day).
  void Reabre();
};

extern TF_Solicita_Alteracao_Limite_Credito *F_Solicita_Alteracao_Limite_Credito;

// The clients the request lookups offer.
QString SQLClientesSolicitacao();
