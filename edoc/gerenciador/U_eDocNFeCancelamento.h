#pragma once
// "Cancelamento" of the component back end: the same dialog, rules and messages as
// TF_eDocCancelamento, opened with the caller's selection, its sales parameters, whether the
// notes come from load-list invoicing and a notification procedure. The procedure is called
// with the dialog as sender on a confirmed OK (vCancelar true) and again when the dialog is
// destroyed (vCancelar false, vReimprime 0); the caller keeps the values of the first call.
#include "U_eDocCancelamento.h"

class TF_eDocNFeCancelamento : public TF_eDocCancelamento {
public:
  TF_eDocNFeCancelamento(TComponent *AOwner, TQuery *Q_NFeSelecionada, TQuery *Q_ParametrosVendas,
                         bool pTabRomaneioVisible, TNotifyEvent pProcedure);
  ~TF_eDocNFeCancelamento() override;
  void FormShow(TComponent *Sender) override;

  bool vCancelar = false;
  int vReimprime = 0;

private:
  void notifica(bool confirmado, bool reimprime);
  TQuery *vQ_ParametrosVendas;
  TNotifyEvent FProcedure;
};

extern TF_eDocNFeCancelamento *F_eDocNFeCancelamento;
