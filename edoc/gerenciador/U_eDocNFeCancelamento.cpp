/*
 * Runs the inherited cancellation dialog for a caller that gets its answers through a procedure.
 * The constructor stores the caller's queries and routes the inherited answers to notifica,
 * FormShow loads a sales parameter, and the destructor switches the selection's filter off and
 * notifies once more.
 */
#include "U_eDocNFeCancelamento.h"

#include "DBTables.h"

TF_eDocNFeCancelamento *F_eDocNFeCancelamento = nullptr;

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(TComponent *AOwner, TQuery *Q_NFeSelecionada,
                                               TQuery *Q_ParametrosVendas, bool pTabRomaneioVisible,
                                               TNotifyEvent pProcedure)
    : TF_eDocCancelamento(AOwner), vQ_ParametrosVendas(Q_ParametrosVendas), FProcedure(std::move(pProcedure)) {
  SetName("F_eDocNFeCancelamento");
  this->Q_NFeSelecionada = Q_NFeSelecionada;
  vNotaFaturamento = pTabRomaneioVisible;
  // The shared rules hand their answers back here: only a confirmed OK notifies now.
  dadosCancelamento = [this](const QString &, const QString &, bool confirmado, double, double, bool reimprime) {
    if (confirmado) notifica(true, reimprime);
  };
}

void TF_eDocNFeCancelamento::notifica(bool confirmado, bool reimprime) {
  // Set before the call, since the procedure gets nothing but the form and has to find the answers
  // on it.
  vCancelar = confirmado;
  vReimprime = reimprime ? imprime : 0;
  if (FProcedure) FProcedure(this);
}

void TF_eDocNFeCancelamento::FormShow(TComponent *Sender) {
  // A null or closed query counts as 0.
  utiliza_nfe = vQ_ParametrosVendas && vQ_ParametrosVendas->Active()
                    ? vQ_ParametrosVendas->FieldByName("utiliza_nfe")->AsInteger()
                    : 0;
  TF_eDocCancelamento::FormShow(Sender);
}

TF_eDocNFeCancelamento::~TF_eDocNFeCancelamento() {
  try {
    if (Q_NFeSelecionada && Q_NFeSelecionada->Active()) Q_NFeSelecionada->SetFiltered(false);
    lerDadosCancelamento();
    notifica(false, false);
  } catch (...) {
    // a destructor reports nothing; the caller already holds the confirmed answers
  }
}
