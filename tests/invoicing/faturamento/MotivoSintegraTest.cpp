// The reason a supervisor gives for releasing an order the registry blocks.
#include <gtest/gtest.h>

#include <memory>

#include "TelaFixture.h"
#include "U_MotivoSintegra.h"

namespace {

class MotivoSintegraTest : public TelaFixture {
 protected:
  // Types the text and presses the button in the first run of the dialog.
  void Digita(const QString &texto, TSpeedButton *TF_MotivoSintegra::*botao, const QString &tela = {}) {
    dialogs.OnModal("F_MotivoSintegra", [=](TForm &form) {
      auto &m = static_cast<TF_MotivoSintegra &>(form);
      m.Memo1->SetText(texto);
      if (!tela.isEmpty()) Grab(&form, tela);
      Clica(m.*botao);
    });
  }
  static bool Mostra(TF_MotivoSintegra &m) {
    m.ok = true;  // what a previous use left behind
    m.ShowModal();
    return m.ok;
  }
};

TEST_F(MotivoSintegraTest, OkNeedsAReasonAndCancelNeverConfirms) {
  auto m = std::make_unique<TF_MotivoSintegra>(Application);

  Digita("Cliente regularizado, comprovante anexado", &TF_MotivoSintegra::B_Sair, "motivo-sintegra");
  EXPECT_TRUE(Mostra(*m));
  EXPECT_EQ(m->Memo1->Text(), "Cliente regularizado, comprovante anexado");

  // An empty reason keeps the dialog open; cancelling then gives up.
  Digita("", &TF_MotivoSintegra::B_Sair);
  dialogs.Answer(mrOk, "Informe um Motivo!");
  Digita("", &TF_MotivoSintegra::SpeedButton1);
  EXPECT_FALSE(Mostra(*m));

  Digita("Liberado por telefone", &TF_MotivoSintegra::SpeedButton1);
  EXPECT_FALSE(Mostra(*m));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

}  // namespace
