// Closing from the invoicing screen: a load list of a slaughter-transfer order
// is left alone, and a warehouse load list's return note is chosen among the
// warehouse's notes.
#include "C_PesquisaGlobal5.h"
#include "FaturamentoFixture.h"
#include "U_Faturamento_Detalhe_Romaneio.h"

namespace {

class FechamentoArmazemTest : public FaturamentoFixture {
 protected:
  // The invoicing screen listing the load lists of the days given, one of them ticked.
  TF_Faturamento &Marcado(double romaneio, int de, int ate) {
    TF_Faturamento &f = Tela();
    f.ComboPeriodo->SetItemIndex(6);
    f.DataInicial->SetText(CurrentDate().addDays(de).toString("dd/MM/yyyy"));
    f.DataFinal->SetText(CurrentDate().addDays(ate).toString("dd/MM/yyyy"));
    TodasSituacoes();
    Clica(f.B_Localiza);
    Marca(romaneio);
    return f;
  }
};

TEST_F(FechamentoArmazemTest, ALoadListOfASlaughterTransferIsNotClosedHere) {
  TF_Faturamento &f = Marcado(1902, -6, -4);
  dialogs.Answer(mrOk, "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
                       "Transferência Abate");
  Clica(f.b_fechamento);  // no detail form opens
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FechamentoArmazemTest, TheReturnNoteIsChosenAmongTheWarehousesFreeNotes) {
  TF_Faturamento &f = Marcado(2021, 0, 2);
  QStringList listadas;
  dialogs.OnModal("F_Faturamento_Detalhe_Romaneio", [&](TForm &form) {
    auto &d = static_cast<TF_Faturamento_Detalhe_Romaneio &>(form);
    EXPECT_TRUE(d.lblNotaRetorno->Caption().startsWith("77120 - "));
    dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &lookup) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(lookup);
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas << p.Query->Fields(0)->AsString();
      ASSERT_TRUE(p.Query->Locate("Numero Nota", 77132));
      Clica(p.B_OK);
    });
    int f3 = VK_F3;
    d.DBEditNotaRetorno->OnKeyDown(d.DBEditNotaRetorno, f3, {});
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 19002);
    EXPECT_EQ(d.lblNotaRetorno->Caption(), "77132 - " + CurrentDate().toString("dd/MM/yyyy"));
    Grab(&d, "detalhe-romaneio-nota-retorno");
    dialogs.Answer(mrNo, "Dados alterados");
    d.SetModalResult(mrCancel);
  });
  Clica(f.b_fechamento);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // note 9101 is load list 2021's own; other suppliers' notes are not offered
  listadas.sort();
  EXPECT_EQ(listadas, QStringList({"77131", "77132"}));
}

}  // namespace
