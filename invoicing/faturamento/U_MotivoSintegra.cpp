/*
 * Asks for a free-text reason and reports through ok whether it was confirmed: both buttons set ok
 * before closing, and the close query keeps the window open while a confirmed memo is empty.
 */
#include "U_MotivoSintegra.h"

#include <Dialogs.h>

#include "C_FormKit.h"

TF_MotivoSintegra::TF_MotivoSintegra(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MotivoSintegra");
  SetCaption(QString::fromUtf8("Motivo para Liberação do Pedido"));
  SetClientWidth(420);
  SetClientHeight(220);
  B_Sair->SetCaption("&Ok");
  B_Sair->SetHint("Ok e Fechar a tela");
  SpeedButton1 = CriaBotao(this, ToolBar1, "SpeedButton1", "&Cancelar", "Cancelar", FamiliaNova);
  SpeedButton1->OnClick = [this](TComponent *Sender) { SpeedButton1Click(Sender); };
  Memo1 = CreateControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(8, 48, 404, 164);
  OnCloseQuery = [this](TComponent *, bool &CanClose) {
    if (ok && Memo1->Text().isEmpty()) {
      MessageDlg("Informe um Motivo!", mtWarning, {mbOK});
      // Taken back here, so closing the window by its frame after the refusal counts as cancelled.
      ok = false;
      CanClose = false;
    }
  };
}

void TF_MotivoSintegra::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  ok = false;
}

void TF_MotivoSintegra::B_SairClick(TComponent *Sender) {
  ok = true;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::SpeedButton1Click(TComponent *) {
  ok = false;
  Close();
}
