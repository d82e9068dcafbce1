// The early-invoicing dialog's note lookup: the period is asked for, bound and
// applied to the list only; the note chosen is taken exactly.
#include "C_PesquisaGlobal5.h"
#include "FaturamentoFixture.h"
#include "U_FaturamentoAntecipadoContainer.h"

namespace {

class FaturamentoAntecipadoTest : public FaturamentoFixture {};

TEST_F(FaturamentoAntecipadoTest, TheLookupListsTheLoadListsNotesOfThePeriod) {
  // note 1103 of a customer of container load list 2006, authorised, dated today
  db.Exec("update kovra_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 903");
  db.Exec("update kovra_mat.nota_saida set codigo_cliente = 1002 where sequencial_nota_saida = 903");
  TF_FaturamentoAntecipadoContainer d(Application);
  d.Abre(2006);
  d.Show();
  // the focus then leaves the empty note edit, which validates number 0
  dialogs.Answer(mrOk, "ATENÇÃO! É necessário preencher a Data Inicial e a Data Final.")
      .Answer(mrOk, "ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.");
  Clica(d.btnNotaFiscal);

  auto periodo = [&d](int de, int ate) {
    d.edtDataInicial->SetText(CurrentDate().addDays(de).toString("dd/MM/yyyy"));
    d.edtDataFinal->SetText(CurrentDate().addDays(ate).toString("dd/MM/yyyy"));
  };
  int listadas = -1;
  periodo(-60, -30);
  dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
    listadas = static_cast<TF_PesquisaGlobal5 &>(form).Query->RecordCount();
    Clica(static_cast<TF_PesquisaGlobal5 &>(form).B_Cancela);
  });
  Clica(d.btnNotaFiscal);
  EXPECT_EQ(listadas, 0);
  EXPECT_EQ(d.NotaAntecipada(), 0);

  // F3 opens the same lookup: the customer's notes of the period, whatever company issued
  // them (the branch's authorised note 27300 of the same customer leaves today too); the
  // chosen row is the note
  periodo(-1, 0);
  dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
    auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
    listadas = p.Query->RecordCount();
    EXPECT_TRUE(p.Query->Locate("Nota Saída", 1103));
    Clica(p.B_OK);
  });
  int f3 = VK_F3;
  d.edtNotaFiscal->OnKeyDown(d.edtNotaFiscal, f3, {});
  EXPECT_EQ(listadas, 2);
  EXPECT_EQ(d.NotaAntecipada(), 903);
  EXPECT_EQ(d.edtNotaFiscal->Text(), "1103");
  EXPECT_TRUE(d.txtNotaFiscal->Caption().startsWith("1103-"));

  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
