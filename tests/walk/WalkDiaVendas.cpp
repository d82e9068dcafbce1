// Sales orders: delivery, situations, distribution among a chain's shops, load lists,
// returns and price release.
#include "DiaDaPlanta.h"

#include "BoletoLido.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

namespace {

using namespace planta;

// The order editor's delivery side: an order delivered again shows its history, an older
// order of the demo is changed and saved, and a new order goes to the client's other
// delivery place under the freight modality the clerk picks.
TEST_F(Dia, GuardaPedidosComLocalDeEntregaEFrete) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", grade = "view_Pedido", det = "F_DigitacaoPedidoDetalhe",
                  item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-reentrega");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.ClickCell(ped, grade, "Nº Pedido", "70003", "Nome", true);
    c.Window(det);
    c.Tab(det, "PageControl1", "Entrega");
    c.Tab(det, "pgEntrega", "Histórico Reentrega");
    c.SeeInGrid(det, "grdHistoricoReentrega", "Motivo", "71001 - CLIENTE AUSENTE NA ENTREGA");
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    // a closed order shows its delivery, and keeps it: only reopening it lets the clerk type
    c.Step("pedido-antigo");
    c.ClickCell(ped, grade, "Nº Pedido", "70001", "Nome", true);
    c.Window(det);
    c.Tab(det, "PageControl1", "Entrega");
    EXPECT_FALSE(c.Enabled(det, "B_Grava"));
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    c.Step("pedido-local-entrega");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", "71001");
    // the client fixes every term: the header is saved and the first item opens by itself
    c.Window(item);
    c.Click(item, "B_Sair");
    c.Gone(item);
    c.Type(det, "DBEdit_PedidoCliente", "OC-MOOCA");
    c.Tab(det, "PageControl1", "Entrega");
    c.Check(det, "check_outro", true);
    c.Choose(det, "DBLookupComboBox2", "Endereço: RUA DA MOOCA 1200");
    EXPECT_EQ(c.Text(det, "lb_bairro_local_entrega"), "Bairro: MOOCA");
    c.Grab();
    c.Tab(det, "PageControl1", "Fretes");
    c.Choose(det, "dblkModalidadeFrete", "1 - Contratação do Frete por conta do Destinatário (FOB)");
    c.Grab();
    c.Click(det, "B_Grava");
    c.Answer("Fechar o pedido?", "Não");
    c.Gone(det);
    EXPECT_EQ(Banco("select sequencial_local_entrega || '/' || codigo_modalidade_frete || '/' || tipo_frete"
                    " from kovra_ven.pedido where pedido_cliente = 'OC-MOOCA'"),
              "71001/1/F");
  });
}

// The clerk opens orders of each situation: a closed one shows its situation and only
// "&Reabrir", an open one with items keeps its table, and a new order of a client with one
// payment condition has it filled and locked.
TEST_F(Dia, VeOsControlesPelaSituacaoDoPedido) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", grade = "view_Pedido", det = "F_DigitacaoPedidoDetalhe",
                  item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-situacao-fechado");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.ClickCell(ped, grade, "Nº Pedido", "70005", "Nome", true);
    c.Window(det);
    EXPECT_EQ(c.Text(det, "txtSituacaoPedido"), "Em Expedição");
    EXPECT_EQ(c.Text(det, "B_FecharPedido"), "Reabrir");
    EXPECT_FALSE(c.Enabled(det, "B_Grava"));
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    c.Step("pedido-situacao-aberto");
    c.ClickCell(ped, grade, "Nº Pedido", "70002", "Nome", true);
    c.Window(det);
    EXPECT_EQ(c.Text(det, "txtSituacaoPedido"), "Incompleto");
    EXPECT_FALSE(c.Enabled(det, "B_TabelaPreco"));
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    c.Step("pedido-condicao-unica");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", "71001");
    // a header the client completes opens its first item by itself
    c.Window(item);
    c.Grab();
    c.Click(item, "B_Sair");
    c.Gone(item);
    EXPECT_FALSE(c.Enabled(det, "DBEdit6"));  // the client's only condition, locked
    c.Click(det, "B_Sair");
    c.Gone(det);
  });
}

// The network order 73001 spread over two stores of the head office's network from
// "Destinos" (the blocked store refused), and the head office's pending cuts reclaimed into
// its open order 73005 from "Lista de Cortes de Produtos".
TEST_F(Dia, DistribuiUmPedidoNasLojasDaRedeERecuperaCortes) {
  // the plant cuts what it cannot supply
  MarcaParametroDaEmpresa(1, "Check_CORTE_AUTOMATICO_PEDIDO");
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", grade = "view_Pedido", det = "F_DigitacaoPedidoDetalhe";
    c.Step("pedido-distribuicao-lojas");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.ClickCell(ped, grade, "Nº Pedido", "73001", "Nome", true);
    c.Window(det);
    c.Tab(det, "PageControl1", "Distribuição Rede");
    c.Click(det, "btnDestinos");
    const QString lojas = "F_DigitacaoPedidoDetalhesRedeLojas";
    c.Window(lojas);
    c.ClickCell(lojas, "cxGridRedesLojasDBTV", "Código", "73004", "");
    c.Answer("O Cliente está Bloqueado", "OK");
    c.ClickCell(lojas, "cxGridRedesLojasDBTV", "Código", "73002", "");
    c.ClickCell(lojas, "cxGridRedesLojasDBTV", "Código", "73003", "");
    c.Grab();
    c.Click(lojas, "B_Adicionar");
    c.Gone(lojas);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_cliente_1, codigo_cliente_2) from kovra_ven.pedido_distribuicao_rede"
                    " where sequencial_item_pedido = 73001"),
              "73002|73003");
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    c.Step("pedido-cortes-recupera");
    c.ClickCell(ped, grade, "Nº Pedido", "73005", "Nome", true);
    c.Window(det);
    c.Click(det, "btnListaCortesProdutos");
    const QString cortes = "F_DigitacaoPedidoListaCortesProdutos";
    c.Window(cortes);
    EXPECT_EQ(c.Column(cortes, "cxGridPendentes", "Código"), (QStringList{"2001", "2002", "72001"}));
    c.Click(cortes, "btnSelecionarTodos");
    c.Grab();
    c.Click(cortes, "btnRecuperar");
    c.Gone(cortes);
    EXPECT_EQ(c.Column(det, "cxGridItens", "Produto"), (QStringList{"2001", "2002"}));
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);
  });
}

// The sales orders of the day: the clerk finds an order and opens it, types a new order
// and saves it, builds a load list of two closed orders and sends it to expedition, cancels an order
// with its reason, and then closes and invoices the new load list on the invoicing screen.
TEST_F(Dia, MontaUmRomaneioDePedidosEnviaAExpedicaoEFatura) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", grade = "view_Pedido";
    c.Step("pedidos");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.SeeInGrid(ped, grade, "Nº Pedido", "70003");
    c.Foto("pedidos");
    EXPECT_EQ(c.Cell(ped, grade, "Nº Pedido", "70004", "Situação"), "Aprovado");

    c.Step("pedidos-procura");
    c.Type(ped, "Word_Search", "70019");
    c.Click(ped, "B_Localiza");
    EXPECT_EQ(c.Column(ped, grade, "Nº Pedido"), QStringList{"70019"});
    c.ClickCell(ped, grade, "Nº Pedido", "70019", "Nome", true);
    const QString det = "F_DigitacaoPedidoDetalhe";
    c.Window(det);
    EXPECT_EQ(c.Text(det, "DBEdit_Numero"), "70019");
    c.Grab();
    c.Foto("pedido");
    c.Click(det, "B_Sair");

    // the credit of a demo order's client: limit, debit, pending orders and balance
    c.Step("pedidos-credito");
    c.Type(ped, "Word_Search", "70020");
    c.Click(ped, "B_Localiza");
    c.ClickCell(ped, grade, "Nº Pedido", "70020", "Nome", true);
    c.Window(det);
    EXPECT_TRUE(c.Visible(det, "gbSituacaoCliente"));
    c.Grab();
    c.Click(det, "B_Sair");
    c.Gone(det);

    c.Step("pedidos-novo");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    // the blocked client's complete header is saved to open its first item, and refused
    c.Type(det, "DBEdit4", "71002");
    c.Answer("Cliente Bloqueado", "OK");
    c.Type(det, "DBEdit4", "71001");
    c.Window("F_DigitacaoPedidoDetalheProduto");
    c.Click("F_DigitacaoPedidoDetalheProduto", "B_Sair");
    c.Gone("F_DigitacaoPedidoDetalheProduto");
    c.Type(det, "DBEdit_PedidoCliente", "OC-1");
    c.Grab();
    c.Click(det, "B_Grava");
    c.Answer("Fechar o pedido?", "Não");
    c.Type(ped, "Word_Search", "");
    c.Click(ped, "B_Localiza");
    c.SeeInGrid(ped, grade, "Nº Pedido", "70003");

    // the clerk's own agent emptied: the client brings his region, the agent stays to type
    c.Step("pedido-cliente-sem-agente");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "");
    c.Type(det, "DBEdit4", "71001");
    EXPECT_EQ(c.Text(det, "DBEdit1"), "");
    EXPECT_EQ(c.Text(det, "DBEdit5"), "");  // nothing taken over yet
    c.Grab();
    c.Click(det, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(det);

    c.Step("pedidos-romaneio");
    c.Click(ped, "B_Carregamento");
    const QString rom = "F_AdicionaPedidoRomaneio", oferecidos = "DBGrid1";
    c.Window(rom);
    c.SeeInGrid(rom, oferecidos, "Pedido", "70003");
    c.ClickCell(rom, oferecidos, "Pedido", "70003", "Pedido");
    c.Click(rom, "b_Adiciona");
    c.ClickCell(rom, oferecidos, "Pedido", "70019", "Pedido");
    c.Click(rom, "b_Adiciona");
    c.SeeInGrid(rom, "DBGrid2", "Pedido", "70019");
    const QString romaneio = c.Text(rom, "GroupBox2").section('-', 1).trimmed();
    EXPECT_EQ(c.Text(rom, "Label4"), "2");
    c.Type(rom, "Edit1", "Carga da manhã");
    c.Grab();
    c.Foto("romaneio-montagem");
    c.Step("pedidos-romaneio-envia");
    c.Click(rom, "b_enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    EXPECT_EQ(Banco("select expedido || '/' || observacoes from kovra_ven.romaneio where sequencial_romaneio = " +
                    romaneio),
              "1/Carga da manhã");
    c.Click(rom, "B_Sair");
    c.Gone(rom);
    EXPECT_EQ(c.Cell(ped, grade, "Nº Pedido", "70019", "Romaneio"), romaneio);

    c.Step("pedidos-cancela");
    c.ClickCell(ped, grade, "Nº Pedido", "70001", "Nº Pedido");
    c.Click(ped, "B_Cancela");
    c.Answer("Deseja cancelar o pedido selecionado ?", "Sim");
    const QString motivo = "F_DigitacaoPedidoCancelamento";
    c.Window(motivo);
    c.Choose(motivo, "cmbMotivo", "DESISTENCIA DO CLIENTE");
    c.Grab();
    c.Click(motivo, "btnConfirmar");
    c.Gone(motivo);
    EXPECT_EQ(c.Cell(ped, grade, "Nº Pedido", "70001", "Situação"), "Cancelado");
    EXPECT_EQ(Banco("select situacao || '/' || sequencial_motivo_cancelamento from kovra_ven.pedido"
                    " where sequencial_pedido = 70001"),
              "C/2");
    c.Close(ped);
    c.Gone(ped);

    c.Step("faturamento-romaneio");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    ListaTodos(c);
    c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
    Marca(c, romaneio);
    c.Click(Fat, "b_fechamento");
    const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
    c.Window(detalhe);
    c.Type(detalhe, "cmbUF", "GO");
    c.Type(detalhe, "DBEdit1", "KOV7A03");
    c.Type(detalhe, "DBEdit6", "L-7003");
    c.Type(detalhe, "DBEdit2", "1");
    c.Type(detalhe, "edtHorarioSaida", "10:00");
    c.Foto("romaneio-fechamento");
    c.Click(detalhe, "btnEncerrar");
    c.Answer("Deseja fechar o Romaneio?", "Sim");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);
    c.Step("faturamento-romaneio-fatura");
    Fatura(c, romaneio);
    // the run makes the slips' typed lines, at Bradesco, whose range of slip numbers nears its end
    PassaAvisosDaFaixa(c, "Processamento Concluído!");
    c.Answer("Processamento Concluído!", "OK");
    c.Foto("faturamento");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio), "2");
  });
}

// A new order typed from "&Novo": its header, a loin by the kilo and a sausage box by the
// unit on the item screen (leaving the price saves the item and starts the next), saved
// and closed, then shown approved in the browser and put on a load list.
TEST_F(Dia, DigitaUmPedidoComItensFechaEPoeNoRomaneio) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-itens-cabecalho");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.Click(ped, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit1", "2001");
    c.Type(det, "DBEdit4", "71001");

    // the client completes the header: it is saved and the first item opens by itself
    c.Step("pedido-itens-contrafile");
    c.Window(item);
    const QString numero = c.Text(det, "DBEdit_Numero");
    c.Type(item, "Codigo_Produto", "72001");
    c.Type(item, "DBEdit2", "100");
    EXPECT_EQ(c.Text(item, "lbMedia"), "3");
    c.Type(item, "DBEdit3", "42,90");
    EXPECT_EQ(c.Text(item, "Codigo_Produto"), "");
    c.Grab();

    c.Step("pedido-itens-linguica");
    c.Type(item, "Codigo_Produto", "72002");
    c.Type(item, "DBEdit2", "10");
    c.Type(item, "DBEdit3", "89,90");
    c.Click(item, "B_Sair");
    c.Gone(item);
    EXPECT_EQ(c.Column(det, "cxGridItens", "Produto"), (QStringList{"72001", "72002"}));
    EXPECT_EQ(c.Column(det, "cxGridItens", "Total"), (QStringList{"4.290,00", "899,00"}));
    c.Type(det, "DBEdit_PedidoCliente", "OC-54");
    c.Grab();

    c.Step("pedido-itens-reserva");
    c.ClickCell(det, "cxGridItens", "Produto", "72002", "Produto");
    c.Click(det, "B_Altera");
    c.Window(item);
    c.Tab(item, "PageControl1", "Critério Expedição");
    c.Click(item, "btnReservaCaixa");
    const QString caixas = "F_DigitacaoPedidoDetalheReservaCaixa";
    c.Window(caixas);
    c.Type(caixas, "Word_Search", "12");
    c.Click(caixas, "B_Pesquisa");
    c.Click(caixas, "b_SelecionarTodos");
    EXPECT_EQ(c.Column(caixas, "DBGrid1", "Caixa"), (QStringList{"7201201", "7201202", "7201203"}));
    c.Grab();
    c.Click(caixas, "B_Grava");
    c.Answer("Deseja incluir as Caixas selecionados na reserva?", "Sim");
    c.Gone(caixas);
    EXPECT_EQ(c.Text(item, "lblFaltamValor"), "07");
    c.Grab();
    c.Click(item, "B_Grava");
    c.Gone(item);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.item_reserva_caixa r join kovra_ven.item_pedido i on"
                    " i.sequencial_item_pedido = r.sequencial_item_pedido join kovra_ven.pedido p on"
                    " p.sequencial_pedido = i.sequencial_pedido where p.numero_pedido = " + numero),
              "3");

    c.Step("pedido-itens-fecha");
    c.Click(det, "B_Grava");
    c.Answer("Fechar o pedido?", "Sim");
    c.Gone(det);
    EXPECT_EQ(Banco("select fechado || '/' || (select count(*) from kovra_ven.item_pedido i where i.sequencial_pedido ="
                    " p.sequencial_pedido) from kovra_ven.pedido p where p.numero_pedido = " + numero),
              "1/2");
    c.Type(ped, "Word_Search", numero);
    c.Click(ped, "B_Localiza");
    EXPECT_EQ(c.Cell(ped, "view_Pedido", "Nº Pedido", numero, "Situação"), "Aprovado");
    c.Grab();

    c.Step("pedido-itens-romaneio");
    // a stock order at a plant that produces to order goes to expedition as it closes
    EXPECT_EQ(Banco("select situacao_producao from kovra_ven.pedido where numero_pedido = " + numero), "ES");
    c.Click(ped, "B_Carregamento");
    const QString rom = "F_AdicionaPedidoRomaneio";
    c.Window(rom);
    c.SeeInGrid(rom, "DBGrid1", "Pedido", numero);
    c.ClickCell(rom, "DBGrid1", "Pedido", numero, "Pedido");
    c.Click(rom, "b_Adiciona");
    c.SeeInGrid(rom, "DBGrid2", "Pedido", numero);
    const QString romaneio = c.Text(rom, "GroupBox2").section('-', 1).trimmed();
    c.Grab();
    c.Click(rom, "b_enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    c.Click(rom, "B_Sair");
    c.Gone(rom);
    EXPECT_EQ(c.Cell(ped, "view_Pedido", "Nº Pedido", numero, "Romaneio"), romaneio);
  });
}

// The clerk prints two ticked orders of the day as the sales report, first on the screen
// and then on the printer, and builds a load list by loading order for the branch of inputs
// and sends it to expedition.
TEST_F(Dia, ImprimePedidosEMontaRomaneioPorOrdemDeCarregamento) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", grade = "view_Pedido", imp = "F_DigitacaoPedidoParametroRelatorio";
    c.Step("pedidos-imprime");
    c.Menu("ex_digitacao_pedido");
    c.Window(ped);
    c.Click(ped, "B_Localiza");
    c.SeeInGrid(ped, grade, "Nº Pedido", "70003");
    c.ClickCell(ped, grade, "Nº Pedido", "70003", "Imprime");
    c.ClickCell(ped, grade, "Nº Pedido", "70004", "Imprime");
    c.Click(ped, "B_Print");
    c.Window(imp);
    EXPECT_EQ(c.Text(imp, "Label2"), "(01) FRIGORIFICO VALE DO RIO VERDE LTDA");
    c.Grab();
    c.Step("pedidos-imprime-visualiza");
    c.Click(imp, "B_Visualiza");
    c.Window("F_Preview");
    c.Close("F_Preview");
    c.Gone("F_Preview");
    EXPECT_EQ(Banco("select count(*) from kovra_ven.pedido where impresso = 1"), "0");
    c.Step("pedidos-imprime-impressora");
    const QStringList antes = Impressos();
    c.Click(imp, "B_Imprime");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "os pedidos na pasta de impressão", 60000);
    EXPECT_EQ(Banco("select string_agg(numero_pedido::text, ',' order by numero_pedido) from kovra_ven.pedido"
                    " where impresso = 1"),
              "70003,70004");
    c.Click(imp, "B_Sair");
    c.Gone(imp);

    c.Step("pedidos-romaneio-carregamento");
    c.Choose(ped, "ComboEmpresa", "(03) AGROCENTER INSUMOS AGRICOLAS LTDA");
    c.SeeInGrid(ped, grade, "Nº Pedido", "70021");
    c.Click(ped, "B_Carregamento");
    const QString rom = "F_AdicionaPedidoRomaneioCarregamento", oferecidos = "DBGrid1";
    c.Window(rom);
    c.SeeInGrid(rom, oferecidos, "Pedido", "70021");
    EXPECT_EQ(c.Cell(rom, oferecidos, "Pedido", "70022", "Frete"), "FOB");
    c.ClickCell(rom, oferecidos, "Pedido", "70021", "Pedido");
    c.Click(rom, "b_Adiciona");
    c.ClickCell(rom, oferecidos, "Pedido", "70022", "Pedido");
    c.Click(rom, "b_Adiciona");
    c.SeeInGrid(rom, "DBGrid2", "Pedido", "70022");
    const QString romaneio = c.Text(rom, "GroupBox2").section('-', 1).trimmed();
    EXPECT_EQ(c.Cell(rom, "DBGrid2", "Pedido", "70022", "Ord."), "2");
    EXPECT_FALSE(c.Enabled(rom, "B_Sair"));
    c.Type(rom, "Edit1", "Insumos da tarde");
    c.Grab();
    c.Step("pedidos-romaneio-carregamento-envia");
    c.Click(rom, "b_Enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    EXPECT_EQ(Banco("select expedido || '/' || observacoes from kovra_ven.romaneio where sequencial_romaneio = " +
                    romaneio),
              "1/Insumos da tarde");
    c.Click(rom, "B_Sair");
    c.Gone(rom);
    EXPECT_EQ(c.Cell(ped, grade, "Nº Pedido", "70022", "Romaneio"), romaneio);
    c.Close(ped);
    c.Gone(ped);
  });
}

// Vendas > Devolução de Produtos: part of note 92000 comes back (the item without a billing
// unit stays with the customer) to be invoiced again. The wizard records the return and
// updates the order; the clerk types the new order's terms, copies the returned items into
// it and saves it with its load list, then goes on to the collection instruction and
// concludes.
TEST_F(Dia, RegistraADevolucaoParcialDeUmaNotaEPedeORefaturamento) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_DevolucaoMercadoria", assistente = "F_DevolucaoMercadoriaAssistente";
    c.Step("devolucao-nota");
    c.Menu("ex_devolucao_mercadoria");
    c.Window(tela);
    c.Type(tela, "Edit_Nota", "92000");
    c.Click(tela, "B_Pesquisa");
    c.SeeInGrid(tela, "DBGrid1", "Produto", "2003");
    c.ClickCell(tela, "DBGrid1", "Produto", "2002", "Descrição");
    c.Click(tela, "B_RemoveItem");
    c.Pick(tela, "ZoruzoRadioGroup1", "Refaturamento");
    EXPECT_EQ(c.Column(tela, "DBGrid1", "Produto"), QStringList({"1001", "1002", "2001", "2003"}));
    c.Grab();
    c.Step("devolucao-motivo");
    c.Click(tela, "B_Assistente");
    c.Window(assistente);
    c.Type(assistente, "CurrencyEdit1", "92001");
    EXPECT_EQ(c.Text(assistente, "Label16"), "AVARIA NO TRANSPORTE");
    c.Grab();
    c.Click(assistente, "B_Avancar6");
    c.Step("devolucao-atualiza-pedido");
    c.Click(assistente, "B_AtualizaPedido");
    c.Answer("Confirma atualização do pedido?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    c.Click(assistente, "B_Avancar0");
    c.Step("devolucao-gera-pedido");
    c.Click(assistente, "B_GerarPedido");
    const QString pedido = "F_DevolucaoDigitacaoPedido";
    c.Window(pedido);
    c.Type(pedido, "DBEdit_Agente", "1002");
    c.Type(pedido, "DBEdit_Cliente", "1002");
    c.Answer("nesta mesma data! Deseja continuar?", "Sim");  // the customer's order 70010 of today
    EXPECT_EQ(c.Text(pedido, "txtDBEdit_Cliente"), "ATACADAO CO");
    c.Type(pedido, "DBEdit_Categoria", "90001");
    c.Type(pedido, "DBEdit_Tabela", "92000");
    c.Type(pedido, "DBEdit_Condicao", "1");
    c.Type(pedido, "DBEdit_Especie", "23002");
    c.Click(pedido, "B_AdicionaItens");
    c.Answer("nesta mesma data! Deseja continuar?", "Sim");
    c.SeeInGrid(pedido, "DBGrid1", "Produto", "2003");
    EXPECT_EQ(c.Column(pedido, "DBGrid1", "Produto"), QStringList({"1001", "1002", "2001", "2003"}));
    c.Grab();
    c.Click(pedido, "B_Grava");
    c.Gone(pedido);
    c.Click(assistente, "B_Avancar4");
    c.Click(assistente, "B_Avancar8");
    c.Grab();
    c.Click(assistente, "B_Avancar11");
    c.Step("devolucao-instrucao");
    c.Click(assistente, "B_Instrucao1");
    c.Window("F_Instrucao_Titulo");
    EXPECT_EQ(c.Text("F_Instrucao_Titulo", "Lb_Instrucao"), "CONCEDER DESCONTO");
    c.Grab();
    c.Close("F_Instrucao_Titulo");
    c.Gone("F_Instrucao_Titulo");
    c.Click(assistente, "B_Avancar1");
    c.Gone(assistente);
    EXPECT_TRUE(c.Text(tela, "Lb_Devolucao").startsWith("Devolução ")) << c.Text(tela, "Lb_Devolucao").toStdString();
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select tipo_devolucao || ':' || codigo_motivo_devolucao from kovra_ven.devolucao_pedido "
                  "where sequencial_pedido = 92000"),
            "R:92001");
  EXPECT_EQ(Banco("select string_agg(sequencial_produto || ':' || coalesce(quantidade_devolvida::text, '-'), ',' "
                  "order by sequencial_produto) from kovra_ven.item_pedido where sequencial_pedido = 92000"),
            "1:320.0000,2:246.0000,3:20.0000,4:-,5:2.0000");
  // The new order of the returned goods, its items and its load list with the note's plate.
  EXPECT_EQ(Banco("select p.situacao || ':' || count(i.*) || ':' || r.placa_veiculo from kovra_ven.pedido p "
                  "join kovra_ven.devolucao_pedido_refaturado d on d.sequencial_pedido = p.sequencial_pedido "
                  "join kovra_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido "
                  "join kovra_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio "
                  "group by p.situacao, r.placa_veiculo"),
            "A:4:QRT4B21");
}

// The commercial side of the day: the clerk releases the pork loin to a client below the
// table within his band, and looks up the client's credit-limit requests of the day.
TEST_F(Dia, LiberaUmPrecoEConsultaAsSolicitacoesDeCredito) {
  Caminha([this](Clerk &c) {
    const QString lib = "F_LiberacaoPreco", det = "F_LiberacaoPrecoDetalhe";
    c.Step("liberacao-preco");
    c.Menu("ex_liberacao_preco");
    c.Window(lib);
    c.SeeInGrid(lib, "DBGrid1", "Produto", "CONTRAFILE BOVINO RESFRIADO");
    c.Click(lib, "B_Novo");
    c.Window(det);
    c.Type(det, "DBEdit3", "2001");
    c.Type(det, "DBEdit1", "71001");
    EXPECT_EQ(c.Text(det, "DBText5"), "PAUTA FISCAL GO");  // the client's table proposed
    c.Type(det, "DBEdit2", "72003");
    EXPECT_EQ(c.Text(det, "DBText4"), "25,0000");
    c.Type(det, "DBEdit4", "24,00");
    c.Grab();
    c.Click(det, "B_Grava");
    c.Gone(det);
    c.SeeInGrid(lib, "DBGrid1", "Produto", "LOMBO SUINO RESFRIADO");
    c.Grab();

    // the sheet: a product typed on the line that opens a new row
    c.Step("liberacao-planilha-nova-linha");
    const QString pla = "F_LiberacaoPrecoProduto";
    c.Click(lib, "SpeedButton1");
    c.Window(pla);
    c.Type(pla, "NumEdit2", "71001");
    c.Click(pla, "NovoRegistro");
    c.TypeInCell(pla, "DTVProduto", "Código", "", "Código", "72004");
    c.Key(pla, Qt::Key_Tab);
    c.SeeInGrid(pla, "DTVProduto", "Descrição", "FIGADO BOVINO CONGELADO");
    c.Grab();
    c.Click(pla, "B_Sair");
    c.Gone(pla);
    c.Click(lib, "B_Sair");
    c.Gone(lib);
    EXPECT_EQ(Banco("select preco_anterior || '/' || preco_liberado || '/' || usuario from kovra_ven.liberacao_preco"
                    " where codigo_cliente = 71001"),
              "25.0000/24.0000/FATURISTA");

    c.Step("solicitacao-credito");
    const QString sol = "F_Solicita_Alteracao_Limite_Credito";
    c.Menu("ex_solicita_limite_credito");
    c.Window(sol);
    c.SeeInGrid(sol, "gridManutencaoCredito", "Motivo", "SEM GARANTIAS");  // filed at 23:30
    c.Grab();
    c.Click(sol, "B_Sair");
    c.Gone(sol);
  });
}

}  // namespace
