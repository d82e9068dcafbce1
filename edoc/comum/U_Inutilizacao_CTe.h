#pragma once
// "Inutilização de CT-e": voids a range of CT-e numbers of an emitting carrier through the
// document-manager server and keeps every accepted range with its protocol. Callers
// create it, show it modally and release it.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

#include <QList>

class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
public:
  explicit TF_Inutilizacao_CTe(TComponent *AOwner);

  TLabel *lblEmpresa, *lblEmitente, *lblNomeEmitente, *lblSerie, *lblFaixaInicial, *lblFaixaFinal, *lblMotivo;
  TComboBox *cbEmpresa;
  TEdit *edtEmitente;
  TSpeedButton *sbEmitente;
  TDBEdit *DBESerie, *DBEFaixaInicial, *DBEFaixaFinal;
  TDBMemo *DBMMotivo;
  TDBGrid *GridInutilizacao;
  TQuery *Q_inutilizacaoCTe, *Q_ListaInutilizacaoCTe;
  TUpdateSQL *Upd_inutilizacaoCTe;
  TDataSource *DS_inutilizacaoCTe, *DS_ListaInutilizacaoCTe;
  QString ServerURL;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void cbEmpresaChange(TComponent *Sender);
  void edtEmitenteExit(TComponent *Sender);
  void sbEmitenteClick(TComponent *Sender);
  void setarEmitenteDefault();
  void inutiliza();
  void enviaInutilizacao();
  // The company chosen in the list (0 when none).
  int empresaSelecionada() const;
  double emitenteDefault() const { return FEmitenteDefault; }

private:
  void reabreLista();
  void reabreLista(const QVariant &emitente);
  QList<int> empresas;
  double FEmitenteDefault = 0;
};
