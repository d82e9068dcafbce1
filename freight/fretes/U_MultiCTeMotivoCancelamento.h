#pragma once
// The reason a clerk gives for cancelling a load list's cargo at the transport-management
// service: at least 20 characters (the memo's lines, each ended by a line break).
#include <Buttons.h>
#include <StdCtrls.h>

#include "C_Form5.h"

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
public:
  explicit TF_MultiCTeMotivoCancelamento(TComponent *AOwner);

  TLabel *lbMotivo;
  TMemo *edtMotivo;
  TSpeedButton *B_Confirmar;

  void FormShow(TComponent *Sender) override;
  void B_ConfirmarClick(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
};
