// The sales side of a clerk's day with data he types himself: a new order of his own items,
// closed at the plant that produces to order, put on a load list and sent to expedition, where
// the host's expedition loads it; the load list closed with its departure time, invoiced, its
// NF-e sent and its DANFE previewed.
#include "DiaDoFaturista.h"

#include <QDate>

namespace {

const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1";

const QString Ped = "F_DigitacaoPedido", Rom = "F_AdicionaPedidoRomaneio";

class Vendas : public DiaDoFaturista {
protected:
  // The orders' browser opened from the menus, and in it a new order of agent 2001 to the
  // emporium, 100 kg of loin sold from stock or made to order, closed from its button; its number.
  QString DigitaEFechaPedido(Clerk &c, const QString &tipoVenda) {
    const QString det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    c.Menu("ex_digitacao_pedido");
    c.Window(Ped);
    c.Click(Ped, "B_Localiza");
    c.Click(Ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", "71001");
    c.Window(item);
    const QString numero = c.Text(det, "DBEdit_Numero");
    c.Type(item, "Codigo_Produto", "72001");
    c.Pick(item, "rgTipoVenda", tipoVenda);
    c.Type(item, "DBEdit2", "100");
    c.Type(item, "DBEdit3", "42,90");
    c.Click(item, "B_Sair");
    c.Gone(item);
    EXPECT_EQ(c.Column(det, "cxGridItens", "Produto"), QStringList{"72001"});
    c.Grab();
    c.Click(det, "B_FecharPedido");
    c.Gone(det);
    return numero;
  }
  // The order's browser on the order, "&Gerar Romaneio", the order added by ">" to a new load
  // list (none numbered before an order joins it).
  void AdicionaAoRomaneio(Clerk &c, const QString &numero) {
    c.Type(Ped, "Word_Search", numero);
    c.Click(Ped, "B_Localiza");
    c.Click(Ped, "B_Carregamento");
    c.Window(Rom);
    EXPECT_EQ(c.Text(Rom, "GroupBox2"), "Romaneio");
    c.ClickCell(Rom, "DBGrid1", "Pedido", numero, "Pedido");
    c.Click(Rom, "b_Adiciona");
  }
  // A host screen of the menus on one row of its list, its action taken with the message it
  // answers; the row leaves the list, the screen is closed.
  void NaTelaDoHost(Clerk &c, const QString &menu, const QString &tela, const QString &coluna, const QString &chave,
                    const QString &botao, const QString &mensagem) {
    c.Menu(menu);
    c.Window(tela);
    c.ClickCell(tela, "DBGrid1", coluna, chave, coluna);
    c.Grab();
    c.Click(tela, botao);
    c.Answer(mensagem, "OK");
    EXPECT_FALSE(c.Column(tela, "DBGrid1", coluna).contains(chave));
    c.Close(tela);
    c.Gone(tela);
  }
};

TEST_F(Vendas, UmPedidoDigitadoViraNotaEnviada) {
  Caminha([this](Clerk &c) {
    c.Step("pedido");
    // a stock order at a plant that produces to order goes to expedition, not to planning
    const QString numero = DigitaEFechaPedido(c, "Estoque");
    EXPECT_EQ(Banco("select fechado || situacao_producao from kovra_ven.pedido where numero_pedido = " + numero), "1ES");

    c.Step("pedido-romaneio");
    AdicionaAoRomaneio(c, numero);
    c.SeeInGrid(Rom, "DBGrid2", "Pedido", numero);
    const QString romaneio = c.Text(Rom, "GroupBox2").section('-', 1).trimmed();
    // 100 kg of loin ordered
    EXPECT_EQ(c.Text(Rom, "Label5"), "100,000 KG");
    c.Grab();
    c.Click(Rom, "b_enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    c.Click(Rom, "B_Sair");
    c.Gone(Rom);
    c.Close(Ped);
    c.Gone(Ped);

    // the plant's expedition (the host's) loads the truck as the order was made
    c.Step("romaneio-carregamento");
    NaTelaDoHost(c, "carregamento_romaneio", "F_CarregamentoRomaneio", "Romaneio", romaneio, "b_Carregar",
                 "Romaneio(s) " + romaneio + " carregado(s).");

    // closed with its departure time, the load list leaves the pending ones for the apt ones
    c.Step("romaneio-fechamento");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    for (const char *caixa : {"cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, false);
    c.Check(Fat, "cbPendentes", true);
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
    c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
    c.Click(Fat, "b_fechamento");
    const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
    c.Window(detalhe);
    c.Type(detalhe, "cmbUF", "GO");
    c.Type(detalhe, "DBEdit1", "KOV5V01");
    c.Type(detalhe, "DBEdit6", "L-5001");
    c.Type(detalhe, "DBEdit2", "1");
    c.Type(detalhe, "edtHorarioSaida", "07:30");
    c.Grab();
    c.Click(detalhe, "btnEncerrar");
    c.Answer("Deseja fechar o Romaneio?", "Sim");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);
    EXPECT_FALSE(c.Column(Fat, Grade, "Romaneio").contains(romaneio));
    EXPECT_EQ(Banco("select horario_saida from kovra_ven.romaneio where sequencial_romaneio = " + romaneio), "07:30");

    c.Step("romaneio-fatura");
    c.Check(Fat, "cbAptosFaturar", true);
    c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
    if (!c.Ticked(Fat, Grade, "Romaneio", romaneio)) c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
    c.Click(Fat, "b_faturar");
    c.Answer("Confirma a geração do Faturamento ?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio), "1");

    c.Step("romaneio-envia");
    c.Check(Fat, "cbFaturados", true);
    c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
    if (!c.Ticked(Fat, Grade, "Romaneio", romaneio)) c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
    c.Click(Fat, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", romaneio);
    c.Click(edoc, "b_SelecionarTodos");
    const QString situacao = "select n.situacao from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s on "
                             "s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = " +
                             romaneio;
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return !c.Showing().isEmpty() || Banco(situacao) == "A"; }, "a nota autorizada", 60000, true);
    EXPECT_EQ(Banco(situacao), "A");
    // the note is paid by slip, whose title the run leaves without a bank: the slip form says
    // so (the note itself is authorised and stays so)
    c.Answer("O título referente a nota", "OK");
    EXPECT_EQ(Banco(situacao), "A");
    c.Grab();

    c.Step("romaneio-danfe");
    c.Click(edoc, "btnPreview");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// An order made to order waits for production: the load list refuses it until the plant (the
// host) releases it for expedition, and then takes it.
TEST_F(Vendas, UmPedidoPorEncomendaEntraNoRomaneioDepoisDeLiberado) {
  Caminha([this](Clerk &c) {
    c.Step("encomenda");
    const QString numero = DigitaEFechaPedido(c, "Por Encomenda");
    const QString pedido = Banco("select sequencial_pedido from kovra_ven.pedido where numero_pedido = " + numero);
    EXPECT_EQ(Banco("select situacao_producao from kovra_ven.pedido where numero_pedido = " + numero), "PL");

    c.Step("encomenda-recusada");
    AdicionaAoRomaneio(c, numero);
    c.Answer("Atenção! Pedido " + pedido + " está em produção! É necessário fazer a Liberação para Expedição", "OK");
    // no load list was made for it
    EXPECT_EQ(c.Text(Rom, "GroupBox2"), "Romaneio");
    EXPECT_TRUE(c.Enabled(Rom, "B_Sair"));
    c.Click(Rom, "B_Sair");
    c.Gone(Rom);

    c.Step("encomenda-liberada");
    NaTelaDoHost(c, "liberacao_expedicao", "F_LiberacaoExpedicao", "Pedido", numero, "b_Liberar",
                 "Pedido(s) " + numero + " liberado(s) para a expedição.");
    EXPECT_EQ(Banco("select situacao_producao from kovra_ven.pedido where numero_pedido = " + numero), "FI");

    c.Step("encomenda-romaneio");
    AdicionaAoRomaneio(c, numero);
    c.SeeInGrid(Rom, "DBGrid2", "Pedido", numero);
    const QString romaneio = c.Text(Rom, "GroupBox2").section('-', 1).trimmed();
    c.Click(Rom, "b_enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    c.Click(Rom, "B_Sair");
    c.Gone(Rom);
  });
}

}  // namespace
