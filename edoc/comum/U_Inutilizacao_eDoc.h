#pragma once
// "Inutilização de NF-e / NFS-e": voids a range of goods- or service-note numbers at
// the tax authority, through the fiscal component or the document-manager server, and
// keeps every accepted range with its protocol. Callers create it, set the kind,
// show it modally and release it.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

#include <functional>

#include "U_KOVRA.h"

// The component manager's NF-e voiding: year, CNPJ, model, series, first and last number,
// justification.
using TInutilizaNFe = std::function<TRetornoManager(const QString &, const QString &, const QString &, const QString &,
                                                    const QString &, const QString &, const QString &)>;

// The document-manager's voiding reply: refused when it holds "EXCEPTION" (exact case) or
// "REJEICAO"/"Rejeição" in any case, otherwise accepted only with "|102|". A refusal
// raises the reply less its first two comma-separated parts.
void ValidaRetornoInutilizacaoManager(const QString &retorno);
// The protocol of an accepted reply (its first field) and, in mensagem, what follows it
// after dropping one more field: up to the next comma (campoPorVirgula) or blank.
QString ProtocoloRetornoInutilizacao(const QString &retorno, bool campoPorVirgula, QString &mensagem);

// The entry's checks before a voiding, in their order; a refusal shows its message and
// aborts. CampoEmitente, when given, must be filled too (after the series).
void ValidaFaixaInutilizacao(TDataSet *Entrada, const char *CampoEmitente = nullptr);
// The error box of a failed send.
void MostraFalhaInutilizacao(const std::exception &E);

// What both voiding dialogs build alike: the toolbar's "Inutilizar" without "Novo", the
// cached entry query writing through its insert statement, the list of earlier voidings,
// the series, range and justification fields at y (the series' row) and the list grid with
// its common columns below the justification.
struct TTelaInutilizacao {
  TQuery *Entrada, *Lista;
  TUpdateSQL *Upd;
  TDataSource *DS_Entrada, *DS_Lista;
  TLabel *lblSerie, *lblFaixaInicial, *lblFaixaFinal, *lblMotivo;
  TDBEdit *DBESerie, *DBEFaixaInicial, *DBEFaixaFinal;
  TDBMemo *DBMMotivo;
  TDBGrid *GridInutilizacao;
};
TTelaInutilizacao MontaTelaInutilizacao(TF_DetailGrid5 *Form, const QString &Entrada, const QString &Lista,
                                        const char *SQLEntrada, const char *SQLInsere, const char *SQLLista, int y);
// "Inutilizar": the focused field written, then the question; true on Yes.
bool ConfirmaInutilizacao(TF_DetailGrid5 *Form);
// On leaving: the entry not voided is dropped. Only the authority's acceptance stores a range,
// so a range refused or never sent is not offered for saving.
void DescartaEntradaInutilizacao(TDataSet *Entrada);

class TF_Inutilizacao_eDoc : public TF_DetailGrid5 {
public:
  explicit TF_Inutilizacao_eDoc(TComponent *AOwner);

  TLabel *lblSerie, *lblFaixaInicial, *lblFaixaFinal, *lblMotivo, *lblOperacao;
  TDBEdit *DBESerie, *DBEFaixaInicial, *DBEFaixaFinal;
  TDBMemo *DBMMotivo;
  TComboBox *cbOperacao;
  TDBGrid *GridInutilizacao;
  TQuery *Q_inutilizacaoEdoc, *Q_ListaInutilizacao;
  TUpdateSQL *Upd_inutilizacaoEdoc;
  TDataSource *DS_inutilizacaoEdoc, *DS_ListaInutilizacao;
  QString ServerURL;
  // Set by the component manager that opens the dialog; without it a company sending through
  // the components cannot void here.
  TInutilizaNFe InutilizaNFe;

  // 1 service notes (NFS-e), 0 goods notes (NF-e).
  void setarTipoInutilizacao(double pnota_servico_eletronica);
  void setarProtocolo(const QString &protocolo) { FProtocolo = protocolo; }
  void setarRetorno(const QString &retorno) { FRetorno = retorno; }
  const QString &Protocolo() const { return FProtocolo; }
  const QString &Retorno() const { return FRetorno; }

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  // "Inutilizar": asks, then voids.
  void B_GravaClick(TComponent *Sender) override;
  void inutiliza();
  void enviaInutilizacao(const QString &inicial, const QString &final, int empresa, const QString &serie,
                         const QString &justificativa);
  void gravaXmlInutilizacao(const QString &xml);
  void validaRetornoInutilizacao(const QString &retorno);

private:
  void reabre();
  // Stores the entry record with its protocol, in its own transaction.
  void gravaComProtocolo(const QString &protocolo);
  bool notaServico = false;
  QString FProtocolo, FRetorno;
};

// The managers' "Inutiliza" by the tab that shows: MDF-e is refused, CT-e has its own
// dialog, the NFS-e tab voids service notes and every other goods notes. The dialog is
// created, shown modally and released here, with the opener's NF-e voiding when it has one.
void InutilizaNumeracaoDaAba(bool abaMDFe, bool abaCTe, bool abaNFSe, const TInutilizaNFe &InutilizaNFe = {});
