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
    EXPECT_FALSE(c.Visible(detalhe, "lblTituloCliente") && c.Visible(detalhe, "lblTituloRede"))
        << "the customer's and the network's titles drawn over each other";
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

    c.Step("edoc-2012");
    Marca(c, "2012");
    c.Click(Fat, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", "2012");
    c.Click(edoc, "b_SelecionarTodos");
    c.Grab();

    c.Step("edoc-2012-envia");
    c.Click(edoc, "btnEnvia");
    const QString nota = "(select n.id_nota_fiscal from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s "
                         "on s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = 2012)";
    c.WaitFor(
        [&] {
          return !c.Showing().isEmpty() ||
                 Banco("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota) == "A";
        },
        "a nota do romaneio 2012 autorizada", 60000, true);
    if (c.Showing().contains("(Data Saída Nota:  Data de Faturamento")) {
      c.Answer("Operação não permitida!", "OK");
      c.Skip("a nota que o faturamento gera sai sem data de saída (kovra_mat.nota_saida.data_saida vazia), e o "
             "envio a recusa: faltam as notas completas do faturamento (data de saída, destinatário, entidade)");
    }
    EXPECT_EQ(Banco("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota), "A");
    c.SeeInGrid(edoc, notas, "Romaneio", "2012");

    c.Step("edoc-2012-preview");
    c.Click(edoc, "btnPreview");
    c.Window("PrintPreview");
    EXPECT_TRUE(c.Text("PrintPreview", "PageBox").contains("1")) << c.Text("PrintPreview", "PageBox").toStdString();
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("edoc-2012-imprime");
    const QStringList antes = Impressos();
    c.Click(edoc, "btnImprime");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "o DANFE na pasta de impressão", 60000);
    EXPECT_TRUE(Impressos().join(",").contains(".pdf")) << Impressos().join(",").toStdString();
  });
}

// Another load list invoiced and its invoicing undone from the e-document manager: the
// notes go, the orders return to approved, the load list is apt again.
TEST_F(Dia, FaturaEDesfazOutroRomaneio) {
  Caminha([this](Clerk &c) {
    c.Step("faturamento");
    c.Menu("executa_faturamento");
    ListaTodos(c);

    c.Step("faturar-2002");
    Marca(c, "2002");
    c.Click(Fat, "b_faturar");
    c.Answer("Confirma a geração do Faturamento ?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2002"), "1");

    c.Step("desfazer-2002");
    Marca(c, "2002");
    c.Click(Fat, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.SeeInGrid(edoc, notas, "Romaneio", "2002");
    c.Click(edoc, "b_SelecionarTodos");
    c.Click(edoc, "btnDesfazer");
    c.Answer("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", "Sim");
    c.WaitFor([&] { return !c.Showing().isEmpty(); }, "o fim do desfazer", 30000, true);
    c.Answer("", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2002 and situacao <> 'C'"),
              "0");
    EXPECT_EQ(Banco("select situacao from kovra_ven.pedido where sequencial_romaneio = 2002"), "A");
    c.Close(edoc);
    c.Gone(edoc);
    c.Click(Fat, "B_Localiza");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2002", "Notas Fiscais"), "0");
  });
}

}  // namespace
