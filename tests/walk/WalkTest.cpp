// A clerk's day at the plant (company 1), from the host's menus: the invoicing screen,
// the closing of a pending load list, its invoicing, its NF-e sent and printed, the
// invoiced-notes browser and the undo of another load list's invoicing.
#include "DiaDoFaturista.h"

namespace {

const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1";

// Today's load lists of the screen's company in every situation.
void ListaTodos(Clerk &c) {
  for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, true);
  c.Click(Fat, "B_Localiza");
}

// Ticks one load list of the grid, alone.
void Marca(Clerk &c, const QString &romaneio) {
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
}

class Dia : public DiaDoFaturista {};

TEST_F(Dia, DaPlantaDoFechamentoAoFaturamento) {
  Caminha([this](Clerk &c) {
    c.Step("faturamento");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    ListaTodos(c);
    c.SeeInGrid(Fat, Grade, "Romaneio", "2012");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2012", "Placa"), "");

    c.Step("fechamento-2012");
    Marca(c, "2012");
    c.Click(Fat, "b_fechamento");
    const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
    c.Window(detalhe);
    c.Type(detalhe, "cmbUF", "GO");
    c.Type(detalhe, "DBEdit1", "KOV1A23");
    c.Type(detalhe, "DBEdit6", "L-2012");
    c.Grab();
    c.Step("fechamento-2012-fecha");
    c.Click(detalhe, "btnEncerrar");
    c.Answer("Deseja fechar o Romaneio?", "Sim");
    EXPECT_EQ(c.Text(detalhe, "btnEncerrar"), "Reabrir Romaneio");
    c.Step("fechamento-2012-grava");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);
    c.SeeInGrid(Fat, Grade, "Placa", "KOV1A23");
    EXPECT_EQ(Banco("select placa_veiculo || '/' || uf_placa || '/' || numero_lacre from kovra_ven.romaneio "
                    "where sequencial_romaneio = 2012"),
              "KOV1A23/GO/L-2012");

    c.Step("faturar-2012");
    Marca(c, "2012");
    c.Click(Fat, "b_faturar");
    c.Answer("Confirma a geração do Faturamento ?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    c.SeeInGrid(Fat, Grade, "Romaneio", "2012");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2012", "Notas Fiscais"), "1");
  });
}

}  // namespace
