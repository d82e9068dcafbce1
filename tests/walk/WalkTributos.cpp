// The clerk's taxed products and the run's notes in Vendix: an order typed with the demo's
// tax-substituted sausage and IPI soap, and a load list invoiced by "Faturar" whose note the
// fiscal-note browser lists for the dates the clerk types.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <QDate>
#include <QDir>
#include <QProcess>

namespace {

class DiaTributos : public DiaDoFaturista {};

// One item typed on the order's item screen: leaving the price saves it and starts the next.
void DigitaItem(Clerk &c, const QString &produto, const QString &quantidade, const QString &preco) {
  const QString item = "F_DigitacaoPedidoDetalheProduto";
  for (const auto &[edit, texto] : {std::pair{"Codigo_Produto", produto}, {"DBEdit2", quantidade}, {"DBEdit3", preco}})
    c.Type(item, edit, texto);
}

// A new order of the agent for the client; the header the client completes is saved and its
// first item screen opens by itself.
void NovoPedido(Clerk &c, const QString &agente, const QString &cliente) {
  const QString ped = "F_DigitacaoPedido", det = "F_DigitacaoPedidoDetalhe";
  c.Menu("ex_digitacao_pedido");
  c.Window(ped);
  c.Click(ped, "B_Novo");
  c.Window(det);
  c.Type(det, "DBEdit1", agente);
  c.Type(det, "DBEdit4", cliente);
  c.Window("F_DigitacaoPedidoDetalheProduto");
}

// The order saved and left open ("Fechar o pedido?" answered no).
void GuardaPedidoAberto(Clerk &c) {
  const QString det = "F_DigitacaoPedidoDetalhe";
  c.Click(det, "B_Grava");
  c.Answer("Fechar o pedido?", "Não");
  c.Gone(det);
}

// Fiscal > Notas Fiscais opened and searched over the typed period for one situation.
void PesquisaNotasFiscais(Clerk &c, const QDate &de, const QDate &ate, const QString &situacao) {
  const QString Nf = "F_NotasFiscais";
  c.Menu("Ex_F_NotasFiscais");
  c.Window(Nf);
  c.Type(Nf, "ZoruzoDateTimeEdit1", de.toString("dd/MM/yyyy"));
  c.Type(Nf, "ZoruzoDateTimeEdit2", ate.toString("dd/MM/yyyy"));
  c.Check(Nf, situacao, true);
  c.Click(Nf, "B_Localiza");
}

TEST_F(DiaTributos, PedidoComStEIpiENotaDoFaturamentoNoNavegadorDeNotas) {
  Caminha([this](Clerk &c) {
    const QString ped = "F_DigitacaoPedido", det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    c.Step("pedido-st-ipi");
    NovoPedido(c, "2001", "71001");
    DigitaItem(c, "72901", "100", "32,00");
    DigitaItem(c, "72902", "4", "60,00");
    c.Click(item, "B_Sair");
    c.Gone(item);
    EXPECT_EQ(c.Column(det, "cxGridItens", "Total"), (QStringList{"3.200,00", "240,00"}));
    c.Type(det, "DBEdit_PedidoCliente", "OC-ST-IPI");
    c.Grab();
    GuardaPedidoAberto(c);
    EXPECT_EQ(Banco("select string_agg(i.sequencial_produto || ':' || i.quantidade::float8 || ':' || i.valor_unitario::float8,"
                    " ',' order by i.sequencial_produto)"
                    " from kovra_ven.item_pedido i join kovra_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido"
                    " where p.pedido_cliente = 'OC-ST-IPI'"),
              "72901:100:32,72902:4:60");
    c.Close(ped);
    c.Gone(ped);

    c.Step("faturar-2002");
    const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1";
    c.Menu("executa_faturamento");
    for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, true);
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, Grade, "Romaneio", "2002");
    if (!c.Ticked(Fat, Grade, "Romaneio", "2002")) c.ClickCell(Fat, Grade, "Romaneio", "2002", "");
    c.Click(Fat, "b_faturar");
    c.Answer("Confirma a geração do Faturamento ?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    const QString numero = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_EQ(Banco("select codigo_indice from kovra_mat.nota_saida where sequencial_romaneio = 2002"), "1");
    c.Close(Fat);
    c.Gone(Fat);

    // the clerk types the period and ticks "Em Emissão"
    c.Step("notas-fiscais-faturamento");
    const QString Nf = "F_NotasFiscais", Notas = "cxDBTNotas";
    PesquisaNotasFiscais(c, CurrentDate().addDays(-1), CurrentDate(), "CkbEmEmissao");
    c.SeeInGrid(Nf, Notas, "Documento", numero);
    EXPECT_EQ(c.Cell(Nf, Notas, "Documento", numero, "Origem Doc."), "Faturamento");
    EXPECT_EQ(c.Cell(Nf, Notas, "Documento", numero, "Romaneio"), "2002");
    for (const char *coluna : {"Valor Total", "Razão Social", "Situação"})
      EXPECT_EQ(c.Cut(Nf, Notas, coluna).join(" | ").toStdString(), "") << coluna;
    c.Grab();
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// Fiscal > Notas Fiscais, the plant's authorised note 8001: a correction letter sent and
// printed from "Im&prime" of the letter screen goes where every print without a named
// printer goes (the print folder stands for the default queue), and reads as the letter.
TEST_F(DiaTributos, CartaDeCorrecaoImpressaNaImpressoraPadrao) {
  Caminha([this](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Notas = "cxDBTNotas", Cce = "F_CartaCorrecaoEletronicaComponente";
    c.Step("carta-correcao-impressa");
    PesquisaNotasFiscais(c, CurrentDate().addDays(1 - CurrentDate().day()), CurrentDate(),
                         "CkbEmitidas");
    c.ClickCell(Nf, Notas, "Documento", "8001", "Documento");
    c.Click(Nf, "btnCartaCorrecao");
    c.Window(Cce);
    EnviaCarta(c, Cce, "Peso bruto correto: 1.020,5 kg", "3");
    c.ClickCell(Cce, "DBGrid1", "Id Evento", "3", "Id Evento");
    const QStringList antes = Impressos();
    c.Click(Cce, "B_Print");
    // the letter the e-mail carried is shown too
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "a carta na impressora padrão", 60000);
    QString pdf;
    for (const QString &nome : Impressos())
      if (!antes.contains(nome) && nome.endsWith(".pdf")) pdf = QDir(impressoes).filePath(nome);
    ASSERT_FALSE(pdf.isEmpty()) << Impressos().join(", ").toStdString();
    const QString pagina = TextoDoPdf(pdf).simplified();
    EXPECT_TRUE(pagina.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << pagina.left(600).toStdString();
    EXPECT_TRUE(pagina.contains("Peso bruto correto: 1.020,5 kg")) << pagina.left(2000).toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, pasta + "/carta-correcao-impressa"});
    c.Click(Cce, "B_Sair");
    c.Gone(Cce);
    c.Close(Nf);
    c.Gone(Nf);
  });
}

}  // namespace
