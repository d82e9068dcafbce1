// The sales side of a clerk's day with data he types himself: a new order of his own items,
// closed at the plant that produces to order, put on a load list and sent to expedition, where
// the host's expedition loads it; the load list closed with its departure time, invoiced, its
// NF-e sent with its slip, its DANFE previewed and printed, the slip printed, the note found in
// the fiscal-note browser, corrected by a letter (printed, and previewed without printing),
// cancelled for a reason chosen from the usual ones, its title no longer collected; and
// another load list of his invoiced and undone, alone. With a rule, a product, a taxpayer and a
// consumer of his own in São Paulo, the two notes carry the taxes he works out from the rates he
// typed.
#include "DiaDoFaturista.h"
#include "FiscalFixtures.h"
#include "XmlSchema.h"

#include <SysUtils.h>

#include <QDate>
#include <QDir>
#include <QLocale>
#include <cmath>
#include <pugixml.hpp>

namespace {

using namespace venda;

class Vendas : public DiaDoFaturista {};

TEST_F(Vendas, UmPedidoDigitadoViraNotaEnviada) {
  Caminha([this](Clerk &c) {
    c.Step("pedido");
    // a stock order at a plant that produces to order goes to expedition, not to planning
    const QString numero = DigitaEFechaPedido(c, "71001", "Estoque");
    EXPECT_EQ(Banco("select fechado || situacao_producao from kovra_ven.pedido where numero_pedido = " + numero), "1ES");

    c.Step("pedido-romaneio");
    const QString romaneio = RomaneioEnviado(c, numero, "100,000 KG");

    c.Step("romaneio-carregamento");
    Carrega(c, romaneio);

    // closed with its departure time, the load list leaves the pending ones for the apt ones
    c.Step("romaneio-fechamento");
    Faturamento(c, {"cbPendentes"});
    FechaRomaneio(c, romaneio, "KOV5V01", "07:30");
    EXPECT_FALSE(c.Column(Fat, Grade, "Romaneio").contains(romaneio));
    EXPECT_EQ(Banco("select horario_saida from kovra_ven.romaneio where sequencial_romaneio = " + romaneio), "07:30");

    // the note's title is collected at the bank of the customer's slip
    c.Step("romaneio-fatura");
    c.Check(Fat, "cbAptosFaturar", true);
    Fatura(c, romaneio);
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio), "1");
    const QString nota = "select s.sequencial_nota_saida from kovra_mat.nota_saida s where s.sequencial_romaneio = " + romaneio;
    EXPECT_EQ(Banco("select string_agg(t.codigo_banco::text, ',') from kovra_fin.titulo_receber t where"
                    " t.sequencial_nota_saida = (" + nota + ")"),
              "237");

    // sent, the note is authorised and its slip made with the send
    c.Step("romaneio-envia");
    c.Check(Fat, "cbFaturados", true);
    c.Click(Fat, "B_Localiza");
    Gerenciador(c, romaneio);
    c.Click(Edoc, "b_SelecionarTodos");
    const QString situacao = "select n.situacao from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s on "
                             "s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = " +
                             romaneio;
    c.Click(Edoc, "btnEnvia");
    const auto fim = [&] {
      const QString log = c.Text(Edoc, "RichProgresso");
      return log.contains("Geração dos Boletos Concluída...") || log.contains("Falha");
    };
    c.WaitFor([&] { return FaixaAcabando(c) || fim(); }, "o boleto da nota do romaneio " + romaneio, 120000);
    if (FaixaAcabando(c)) {
      c.Grab();
      c.Click("F_MensagemNossoNumero", "B_Sair");
    }
    c.WaitFor(fim, "o fim da geração dos boletos", 90000);
    EXPECT_TRUE(c.Text(Edoc, "RichProgresso").contains("Geração dos Boletos Concluída..."))
        << c.Text(Edoc, "RichProgresso").toStdString();
    EXPECT_EQ(Banco(situacao), "A");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto b join kovra_fin.titulo_receber t"
                    " using (sequencial_titulo_receber) where t.sequencial_nota_saida = (" + nota +
                    ") and t.numero_titulo_banco is not null"),
              "1");
    c.Grab();

    // the DANFE previewed, and printed from the preview where every print without a named
    // printer goes; the clerk is told where
    c.Step("romaneio-danfe");
    c.Click(Edoc, "btnPreview");
    c.Window("PrintPreview", 60000);
    c.Grab();
    QStringList antes = Impressos();
    c.Click("PrintPreview", "Print");
    c.WaitFor([&] { return Aviso(c).startsWith("Impressão enviada para "); }, "o aviso da impressão do DANFE", 30000);
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    const QStringList danfe = NovosImpressos(c, antes, "o DANFE impresso");
    const QString numeroNota = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio);
    const QString folha = FolhaImpressa(danfe.first(), "danfe-pedido-digitado");
    EXPECT_TRUE(folha.contains("DANFE")) << folha.left(600).toStdString();
    // the recipient (named for the homologation environment) by its CNPJ, the time the clerk typed
    EXPECT_TRUE(folha.contains("11.222.333/0001-81")) << folha.left(1500).toStdString();
    EXPECT_TRUE(folha.contains("07:30:00")) << folha.left(3000).toStdString();
    EXPECT_TRUE(folha.contains("4.290,00")) << folha.left(3000).toStdString();

    // the note's slip printed from "Documentos", where the DANFE went
    c.Step("romaneio-boleto");
    antes = Impressos();
    c.Click(Edoc, "btnDocumentos");
    // the load list's report comes after the slips, on screen
    c.Window("F_Preview", 60000);
    c.Close("F_Preview");
    c.Gone("F_Preview");
    const QStringList boleto = NovosImpressos(c, antes, "o boleto impresso");
    const QString recibo = FolhaImpressa(boleto.first(), "boleto-pedido-digitado");
    EXPECT_TRUE(recibo.contains("237-2")) << recibo.left(1500).toStdString();
    EXPECT_TRUE(recibo.contains("EMPORIO PAULISTA LTDA")) << recibo.left(1500).toStdString();
    EXPECT_TRUE(recibo.contains("4.290,00")) << recibo.left(1500).toStdString();
    c.Grab();
    c.Close(Edoc);
    c.Gone(Edoc);
    c.Close(Fat);
    c.Gone(Fat);

    // Vendix's browser finds the run's note among the issued ones of the typed period
    c.Step("notas-fiscais");
    const QString Nf = "F_NotasFiscais", Grid = "cxDBTNotas", Cce = "F_CartaCorrecaoEletronicaComponente",
                  Carta = "F_CartaCorrecaoEletronicaDetalhe";
    c.Menu("Ex_F_NotasFiscais");
    c.Window(Nf);
    c.Type(Nf, "ZoruzoDateTimeEdit1", CurrentDate().addDays(-1).toString("dd/MM/yyyy"));
    c.Type(Nf, "ZoruzoDateTimeEdit2", CurrentDate().toString("dd/MM/yyyy"));
    c.Check(Nf, "CkbEmitidas", true);
    c.Click(Nf, "B_Localiza");
    c.SeeInGrid(Nf, Grid, "Documento", numeroNota);
    EXPECT_EQ(c.Cell(Nf, Grid, "Documento", numeroNota, "Romaneio"), romaneio);
    EXPECT_EQ(c.Cell(Nf, Grid, "Documento", numeroNota, "Origem Doc."), "Faturamento");
    c.Grab();

    // a letter of fewer than 15 characters is refused before anything is sent; the longer
    // one is sent and printed
    c.Step("carta-correcao");
    c.ClickCell(Nf, Grid, "Documento", numeroNota, "Documento");
    c.Click(Nf, "btnCartaCorrecao");
    c.Window(Cce);
    c.Click(Cce, "B_Novo");
    c.Window(Carta);
    c.Type(Carta, "cxMemoTextoCorrecao", "Peso errado");
    c.Click(Carta, "B_Grava");
    c.Answer("O campo \"Texto da Correção\" deve conter mais de 15 caracteres!", "OK");
    c.Click(Carta, "B_Sair");
    c.Gone(Carta);
    const QString cartas = "select count(*) from kovra_nfe.nota_fiscal_cce c join kovra_mat.nota_saida s"
                           " on s.id_nota_fiscal = c.id_nota_fiscal where s.sequencial_romaneio = " + romaneio;
    EXPECT_EQ(Banco(cartas), "0");
    EnviaCarta(c, Cce, "Placa do veiculo correta: KOV5V01", "1");
    EXPECT_EQ(Banco(cartas), "1");
    c.ClickCell(Cce, "DBGrid1", "Id Evento", "1", "Id Evento");
    antes = Impressos();
    c.Click(Cce, "B_Print");
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    const QStringList carta = NovosImpressos(c, antes, "a carta de correção impressa");
    const QString impressa = FolhaImpressa(carta.first(), "carta-correcao-pedido-digitado");
    EXPECT_TRUE(impressa.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << impressa.left(600).toStdString();
    EXPECT_TRUE(impressa.contains("Placa do veiculo correta: KOV5V01")) << impressa.left(2000).toStdString();

    // "Preview" shows the letter and sends nothing to the printer
    c.Step("carta-correcao-previa");
    antes = Impressos();
    c.Click(Cce, "B_Filtro");
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    EXPECT_EQ(Impressos(), antes);
    c.Click(Cce, "B_Sair");
    c.Gone(Cce);
    c.Close(Nf);
    c.Gone(Nf);

    // the customer gave up: the note is cancelled from the manager of its load list
    c.Step("cancelamento");
    Faturamento(c, {"cbFaturados", "cbAutorizados"});
    Gerenciador(c, romaneio);
    c.Click(Edoc, "b_SelecionarTodos");
    c.Click(Edoc, "btnCancela");
    c.Answer("Deseja realmente Cancelar esta(s) NFe(s)?", "Sim");
    const QString cancelamento = "F_eDocCancelamento";
    c.Window(cancelamento);
    // a usual reason chosen fills the justification, which the clerk may still change
    c.Choose(cancelamento, "cmbJustificativa", "Desistência da venda pelo cliente");
    EXPECT_EQ(c.Text(cancelamento, "MemoJustificativaCancelamento"), "Desistência da venda pelo cliente");
    c.Grab();
    c.Click(cancelamento, "B_Sair");
    c.WaitFor([&] { return Banco(situacao) == "C"; }, "a nota do romaneio " + romaneio + " cancelada", 60000);
    c.Close(Edoc);
    c.Gone(Edoc);
    c.Close(Fat);
    c.Gone(Fat);

    // the cancelled sale is no longer collected: its title is settled by the cancellation,
    // with nothing received, and the settlement screen no longer takes it
    c.Step("cancelamento-titulo");
    const QString titulo = Banco("select min(t.sequencial_titulo_receber) from kovra_fin.titulo_receber t"
                                 " where t.sequencial_nota_saida = (" + nota + ")");
    ASSERT_FALSE(titulo.isEmpty());
    EXPECT_EQ(Banco("select (t.data_baixa is not null) || '/' || coalesce(t.valor_recebido, 0) || '/' || b.tipo"
                    " from kovra_fin.titulo_receber t join kovra_fin.tipo_baixa b using (codigo_tipo_baixa)"
                    " where t.sequencial_titulo_receber = " + titulo),
              "true/0/N");
    const QString liquidacao = "F_Recebimento_Titulo";
    c.Menu("ex_recebimento_titulo");
    c.Window(liquidacao);
    c.Type(liquidacao, "Edit1", titulo);
    c.Answer("Título receber inexistente nesta empresa ou já liquidado !", "OK");
    c.Grab();
    c.Close(liquidacao);
    c.Gone(liquidacao);

    // another load list of his, invoiced and undone alone: only its note goes, and its rows
    // are as they were before "Faturar"
    c.Step("outro-romaneio");
    const QString outroPedido = DigitaEFechaPedido(c, "71001", "Estoque");
    const QString outro = RomaneioEnviado(c, outroPedido, "100,000 KG");
    Carrega(c, outro);
    Faturamento(c, {"cbPendentes"});
    FechaRomaneio(c, outro, "KOV5V02", "08:15");
    const QString estado =
        "select p.situacao || '/' || coalesce(p.data_faturamento::text, '-') || '/' || r.situacao || '/' ||"
        " (select count(*) from kovra_mat.nota_saida s where s.sequencial_romaneio = r.sequencial_romaneio) || '/' ||"
        " (select count(*) from kovra_fin.titulo_receber t where t.sequencial_pedido = p.sequencial_pedido) || '/' ||"
        " (select count(*) from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s"
        "   on s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_pedido = p.sequencial_pedido)"
        " from kovra_ven.pedido p join kovra_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio"
        " where p.numero_pedido = " + outroPedido;
    const QString antesDeFaturar = Banco(estado);
    c.Check(Fat, "cbAptosFaturar", true);
    Fatura(c, outro);
    EXPECT_NE(Banco(estado), antesDeFaturar);

    c.Step("outro-romaneio-desfeito");
    c.Check(Fat, "cbFaturados", true);
    c.Check(Fat, "cbAutorizados", true);
    c.Click(Fat, "B_Localiza");
    Gerenciador(c, outro);
    // the manager lists the ticked load list's notes only
    for (const QString &r : c.Column(Edoc, Notas, "Romaneio")) EXPECT_EQ(r, outro);
    c.Click(Edoc, "b_SelecionarTodos");
    c.Click(Edoc, "btnDesfazer");
    c.Answer("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", "Sim");
    c.WaitFor([&] { return !c.Showing().isEmpty(); }, "o fim do desfazer", 30000, true);
    c.Answer("", "OK");
    EXPECT_EQ(Banco(estado), antesDeFaturar);
    // the cancelled note of the first load list stays as it was
    EXPECT_EQ(Banco(situacao), "C");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = " + romaneio), "1");
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// An order made to order waits for production: the load list refuses it until the plant (the
// host) releases it for expedition, and then takes it.
TEST_F(Vendas, UmPedidoPorEncomendaEntraNoRomaneioDepoisDeLiberado) {
  Caminha([this](Clerk &c) {
    c.Step("encomenda");
    const QString numero = DigitaEFechaPedido(c, "71001", "Por Encomenda");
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
    RomaneioEnviado(c, numero, "100,000 KG");
  });
}

// Two orders of the clerk's, 40 boxes of 5 kg (200 kg) and 20 kg sold by weight, on one load
// list: the list weighs what the orders weigh together, 220 kg.
TEST_F(Vendas, ORomaneioDeDoisPedidosPesaOQueElesPesam) {
  Caminha([this](Clerk &c) {
    const QString det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
    QStringList pedidos;
    for (const auto &[produto, quantidade] : {std::pair{"72002", "40"}, std::pair{"72001", "20"}}) {
      c.Step(QString("pedido-de-") + produto);
      NovoPedido(c);
      c.Type(det, "DBEdit1", "2001");
      c.Type(det, "DBEdit4", "71001");
      c.Window(item);
      pedidos << c.Text(det, "DBEdit_Numero");
      c.Type(item, "Codigo_Produto", produto);
      c.Pick(item, "rgTipoVenda", "Estoque");
      c.Type(item, "DBEdit2", quantidade);
      c.Type(item, "DBEdit3", "42,90");
      c.Click(item, "B_Sair");
      c.Gone(item);
      c.Click(det, "B_FecharPedido");
      c.Gone(det);
      c.Close(Ped);
      c.Gone(Ped);
    }

    c.Step("romaneio-dos-dois-pedidos");
    c.Menu("ex_digitacao_pedido");
    c.Window(Ped);
    c.Click(Ped, "B_Localiza");
    c.Click(Ped, "B_Carregamento");
    c.Window(Rom);
    for (const QString &numero : pedidos) {
      c.ClickCell(Rom, "DBGrid1", "Pedido", numero, "Pedido");
      c.Click(Rom, "b_Adiciona");
      c.SeeInGrid(Rom, "DBGrid2", "Pedido", numero);
    }
    EXPECT_EQ(c.Cell(Rom, "DBGrid2", "Pedido", pedidos[0], "Peso Pedido"), "200,000");
    EXPECT_EQ(c.Text(Rom, "Label5"), "220,000 KG");
    c.Grab();
    c.Click(Rom, "b_enviar");
    c.Answer("enviado para a expedição!", "OK");
    c.Click(Rom, "B_Sair");
    c.Gone(Rom);
    c.Close(Ped);
    c.Gone(Ped);
  });
}

// An order closed the day before is past the browser's day: the period widened to yesterday, as
// the guide says, lists it, "Gerar Romaneio" offers it, and its load list goes to the
// expedition and is loaded.
TEST_F(Vendas, OPedidoDeOntemEOferecidoAoRomaneioECarregado) {
  Caminha([this](Clerk &c) {
    c.Step("pedido-de-ontem");
    const QString numero = DigitaEFechaPedido(c, "71001", "Estoque");
    c.Close(Ped);
    c.Gone(Ped);
    // the night passes: by the server's clock the order was emitted yesterday
    db.Exec("update kovra_ven.pedido set data_emissao = current_date - 1 where codigo_empresa = 1 and numero_pedido = " +
            numero);
    const QString ontem = Banco("select to_char(current_date - 1, 'DD/MM/YYYY')");
    const QString hoje = Banco("select to_char(current_date, 'DD/MM/YYYY')");

    c.Step("pedido-de-ontem-no-periodo");
    c.Menu("ex_digitacao_pedido");
    c.Window(Ped);
    c.Click(Ped, "B_Localiza");
    EXPECT_FALSE(c.Column(Ped, "view_Pedido", "Nº Pedido").contains(numero));
    c.Choose(Ped, "ComboPeriodo", "Periodo Personalizado");
    c.Type(Ped, "Data", ontem);
    c.Type(Ped, "DataFinal", hoje);
    c.Click(Ped, "B_Localiza");
    c.SeeInGrid(Ped, "view_Pedido", "Nº Pedido", numero);

    c.Step("pedido-de-ontem-no-romaneio");
    c.Click(Ped, "B_Carregamento");
    c.Window(Rom);
    EXPECT_EQ(c.Cell(Rom, "DBGrid1", "Pedido", numero, "Emissão"), ontem);
    c.ClickCell(Rom, "DBGrid1", "Pedido", numero, "Pedido");
    c.Click(Rom, "b_Adiciona");
    c.SeeInGrid(Rom, "DBGrid2", "Pedido", numero);
    const QString romaneio = c.Text(Rom, "GroupBox2").section('-', 1).trimmed();
    c.Grab();
    c.Click(Rom, "b_enviar");
    c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
    c.Click(Rom, "B_Sair");
    c.Gone(Rom);
    c.Close(Ped);
    c.Gone(Ped);

    c.Step("pedido-de-ontem-carregado");
    Carrega(c, romaneio);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.pedido where sequencial_romaneio = " + romaneio +
                    " and numero_pedido = " + numero),
              "1");
    Faturamento(c, {"cbPendentes"});
    c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
    c.Close(Fat);
    c.Gone(Fat);
  });
}

// What a note to São Paulo must carry, worked out from the rates the clerk registered: GO sells
// to SP at the Senate's interstate 12 %; the taxpayer pays ST on the goods with their IPI raised
// by the margin adjusted to the interstate rate and SP's internal rate; the consumer pays no
// ST, his IPI enters the ICMS base and the DIFAL goes to SP at its internal rate.
struct NotaParaSP {
  double caixas, preco, ipi, interestadual, mvaOriginal, internaSt, internaDifal;
  bool consumidor;
  static double Centavos(double v) { return std::round(v * 100 + (v > 0 ? 1e-7 : -1e-7)) / 100; }
  double Produtos() const { return Centavos(caixas * preco); }
  double Ipi() const { return Centavos(Produtos() * ipi / 100); }
  double Base() const { return Produtos() + (consumidor ? Ipi() : 0); }
  double Icms() const { return Centavos(Base() * interestadual / 100); }
  double Mva() const {
    return consumidor ? 0 : Centavos(((1 + mvaOriginal / 100) * (1 - interestadual / 100) / (1 - internaSt / 100) - 1) * 100);
  }
  double BaseSt() const { return consumidor ? 0 : Centavos((Produtos() + Ipi()) * (1 + Mva() / 100)); }
  double St() const { return consumidor ? 0 : std::max(Centavos(BaseSt() * internaSt / 100) - Icms(), 0.0); }
  double Difal() const { return consumidor ? std::max(Centavos(Base() * internaDifal / 100) - Icms(), 0.0) : 0; }
  double Total() const { return Produtos() + Ipi() + St(); }
};

QString Xml(double v) { return QString::number(v, 'f', 2); }
QString Danfe(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
QString No(const pugi::xml_node &n, const char *filho) {
  const pugi::xml_node f = n.child(filho);
  return f ? QString::fromUtf8(f.text().get()) : QString("-");
}

// The authorised NF-e of the load list against what the clerk worked out: its indicators, its
// one item (boxes at the box's price) and its totals; the XML valid against the schema.
void ConfereNFe(const QString &xml, const NotaParaSP &n, const QString &cfop) {
  EXPECT_EQ(ValidateXml(xml.toUtf8(), QDir(SchemaDir()).filePath("nfe/procNFe_v4.00.xsd")), QStringList());
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.toUtf8().constData()));
  const pugi::xml_node inf = doc.select_node("//infNFe").node();
  ASSERT_TRUE(inf);
  const pugi::xml_node ide = inf.child("ide"), dest = inf.child("dest");
  EXPECT_EQ(No(ide, "idDest") + " " + No(ide, "indFinal") + " " + No(dest, "indIEDest"), n.consumidor ? "2 1 9" : "2 0 1");
  EXPECT_NE(No(dest, n.consumidor ? "CPF" : "CNPJ"), "-");
  EXPECT_EQ(No(dest, "IE"), n.consumidor ? "-" : "123456785120");
  ASSERT_TRUE(inf.child("det"));
  EXPECT_FALSE(inf.child("det").next_sibling("det"));
  const pugi::xml_node prod = inf.child("det").child("prod"), imposto = inf.child("det").child("imposto");
  const pugi::xml_node icms = imposto.child("ICMS").first_child(), uf = imposto.child("ICMSUFDest");
  // the boxes as sold: vProd is qCom × vUnCom
  EXPECT_EQ(No(prod, "CFOP") + " " + No(prod, "uCom"), cfop + " CX");
  EXPECT_DOUBLE_EQ(No(prod, "qCom").toDouble(), n.caixas);
  EXPECT_DOUBLE_EQ(No(prod, "vUnCom").toDouble(), n.preco);
  EXPECT_EQ(No(prod, "vProd"), Xml(NotaParaSP::Centavos(No(prod, "qCom").toDouble() * No(prod, "vUnCom").toDouble())));
  EXPECT_EQ(No(prod, "vProd"), Xml(n.Produtos()));
  EXPECT_EQ(No(icms, "orig") + No(icms, "CST"), n.consumidor ? "000" : "010");
  EXPECT_EQ(No(icms, "vBC"), Xml(n.Base()));
  EXPECT_DOUBLE_EQ(No(icms, "pICMS").toDouble(), n.interestadual);
  EXPECT_EQ(No(icms, "vICMS"), Xml(n.Icms()));
  EXPECT_EQ(No(imposto.child("IPI").child("IPITrib"), "vIPI"), Xml(n.Ipi()));
  if (n.consumidor) {
    for (const char *st : {"pMVAST", "vBCST", "pICMSST", "vICMSST"}) EXPECT_EQ(No(icms, st), "-") << st;
    EXPECT_EQ(No(uf, "vBCUFDest"), Xml(n.Base()));
    EXPECT_DOUBLE_EQ(No(uf, "pICMSUFDest").toDouble(), n.internaDifal);
    EXPECT_DOUBLE_EQ(No(uf, "pICMSInter").toDouble(), n.interestadual);
    EXPECT_EQ(No(uf, "vICMSUFDest"), Xml(n.Difal()));
    // São Paulo charges no poverty fund, and the clerk registered none
    EXPECT_DOUBLE_EQ(No(uf, "vFCPUFDest").toDouble(), 0);
  } else {
    EXPECT_DOUBLE_EQ(No(icms, "pMVAST").toDouble(), n.Mva());
    EXPECT_EQ(No(icms, "vBCST"), Xml(n.BaseSt()));
    EXPECT_DOUBLE_EQ(No(icms, "pICMSST").toDouble(), n.internaSt);
    EXPECT_EQ(No(icms, "vICMSST"), Xml(n.St()));
    EXPECT_FALSE(uf);
  }
  const pugi::xml_node t = inf.child("total").child("ICMSTot");
  QStringList totais;
  for (const char *c : {"vBC", "vICMS", "vBCST", "vST", "vProd", "vIPI", "vICMSUFDest", "vNF"}) totais << No(t, c);
  EXPECT_EQ(totais.join(' '), QStringList({Xml(n.Base()), Xml(n.Icms()), Xml(n.BaseSt()), Xml(n.St()), Xml(n.Produtos()),
                                           Xml(n.Ipi()), n.consumidor ? Xml(n.Difal()) : "-", Xml(n.Total())})
                                  .join(' '));
}

// The DANFE's page carries the same amounts.
void ConfereDanfe(const QString &folha, const NotaParaSP &n) {
  QList<double> valores{n.Produtos(), n.Base(), n.Icms(), n.Ipi(), n.Total()};
  if (n.consumidor) valores << n.Difal();
  else valores << n.BaseSt() << n.St();
  for (const double v : valores) EXPECT_TRUE(folha.contains(Danfe(v))) << Danfe(v).toStdString() << "\n" << folha.toStdString();
  EXPECT_TRUE(folha.contains(n.consumidor ? "6107" : "6401")) << folha.toStdString();
}

// A clerk's own day in São Paulo: his product's ICMS group (Cadastros › Grupos de ICMS) and its
// rule for SP (Cadastros › Regras de ICMS), a product sold by the box with its net weight, ST and
// IPI, a taxpayer and a consumer (CPF, no registration, final consumer), a carrier, a truck and a
// trailer, all through the menus; an order for each, their load lists loaded, closed on his
// truck, invoiced, sent and printed; both DANFEs and XMLs carry what he works out from the rates
// he typed.
TEST_F(Vendas, OContribuinteEOConsumidorDeSPPagamOQueAsTaxasCadastradasDao) {
  using cadastro::Novo;
  using cadastro::Preenche;
  // the rates he types, and GO → SP at the Senate's 12 %
  const double mva = 40, interna = 18, ipi = 5, preco = 150, interestadual = 12;
  const NotaParaSP contribuinte{25, preco, ipi, interestadual, mva, interna, interna, false},
      consumidor{3, preco, ipi, interestadual, mva, interna, interna, true};
  QString doContribuinte, doConsumidor;
  Caminha([&](Clerk &c) {
    // his product's ICMS group, and its rule for a sale to SP
    c.Step("grupo-icms");
    const QString grupos = "F_Cadastro_Grupos_Icms";
    Preenche(c, Novo(c, "cadastro_grupos_icms", grupos),
             {{"Edit_CODIGO_GRUPO_ICMS", "embst"}, {"Edit_DESCRICAO", "embutidos com substituicao"}});
    cadastro::GravaEFecha(c, grupos);
    const QString grupo = Banco("select id_grupo_icms from kovra_ven.grupo_icms where codigo_grupo_icms = 'EMBST'");
    ASSERT_FALSE(grupo.isEmpty());

    c.Step("regra-icms-sp");
    const QString regras = "F_Cadastro_Regras_Icms";
    Preenche(c, Novo(c, "cadastro_regras_icms", regras),
             {{"Lista_ID_GRUPO_ICMS", "EMBST - EMBUTIDOS COM SUBSTITUICAO"},
              {"Lista_SEQUENCIAL_CATEGORIA_PEDIDO", "1 - VENDA MERCADO INTERNO"},
              {"Edit_DESTINO", "SP"},
              {"Edit_CODIGO_SITUACAO_TRIBUTARIA", "010"},
              {"Edit_CFOP", "5401"},
              {"Edit_ALIQUOTA_ICMS", Danfe(interna)},
              {"Edit_MARGEM_LUCRO", Danfe(mva)},
              {"Edit_ICMS_INTERNO", Danfe(interna)},
              {"Edit_ALIQUOTA_INTERNA_DEST_DIFAL", Danfe(interna)}});
    c.Grab();
    cadastro::GravaEFecha(c, regras);
    EXPECT_EQ(Banco("select codigo_situacao_tributaria || '/' || cfop || '/' || aliquota_icms || '/' || margem_lucro || '/' ||"
                    " icms_interno || '/' || aliquota_interna_dest_difal from kovra_ven.item_grupo_icms"
                    " where destino = 'SP' and sequencial_categoria_pedido = 1 and id_grupo_icms = " + grupo),
              "010/5401/18.0000/40.0000/18.0000/18.0000");

    c.Step("produto-em-caixas");
    const QString produto = Novo(c, "cadastro_produtos", "F_Cadastro_Produtos");
    Preenche(c, produto,
             {{"Edit_CODIGO_PRODUTO", "74501"},
              {"Edit_DESCRICAO", "LINGUICA CALABRESA CX 12 KG"},
              {"Lista_CODIGO_MATERIAL", "72901 - LINGUICA CALABRESA DEFUMADA"},
              {"Lista_CODIGO_UNIDADE_MEDIDA", "CX - CAIXA"},
              {"Edit_CODIGO_NCM", "1601.00.00"},
              {"Lista_ID_GRUPO_ICMS", "EMBST - EMBUTIDOS COM SUBSTITUICAO"},
              {"Edit_ALIQUOTA_IPI", Danfe(ipi)},
              {"Edit_PESO_LIQUIDO", "12"},
              {"Edit_PESO_BRUTO", "12,5"},
              {"Lista_SEQUENCIAL_LINHA", "LINHA 72001"}});
    c.Pick(produto, "Radio_TIPO_UNIDADE_EXPEDICAO", "Por unidade");
    c.Grab();
    cadastro::GravaEFecha(c, "F_Cadastro_Produtos");
    EXPECT_EQ(Banco("select codigo_unidade_medida || '/' || peso_liquido || '/' || aliquota_ipi || '/' || id_grupo_icms || '/' ||"
                    " tipo_unidade_expedicao from kovra_ven.produto where codigo_produto = '74501'"),
              "CX/12.000/5.0000/" + grupo + "/U");

    c.Step("contribuinte-de-sp");
    const QString Cliente = "F_Cadastro_Clientes_Detalhe";
    cadastro::NovoCliente(c, "Jurídica", "GRANDE SAO PAULO",
                          {{"Edit_CGC", "40.321.456/0001-78"},
                           {"Edit_RAZAO_SOCIAL", "MERCADO VILA NOVA LTDA"},
                           {"Edit_UF", "SP"},
                           {"Edit_INSCRICAO_ESTADUAL", "123.456.785.120"},
                           {"Edit_CEP", "01310100"},
                           {"Edit_ENDERECO", "AVENIDA PAULISTA"},
                           {"Edit_NUMERO", "900"},
                           {"Edit_BAIRRO", "BELA VISTA"},
                           {"Edit_E_MAIL", "financeiro@mercadovilanova.example"},
                           {"Edit_LIMITE_CREDITO", "50000"}});
    cadastro::GravaEFecha(c, "F_Cadastro_Clientes");
    doContribuinte = Banco("select codigo_cliente from kovra_fin.cliente where razao_social = 'MERCADO VILA NOVA LTDA'");

    c.Step("consumidor-de-sp");
    cadastro::NovoCliente(c, "Física", "GRANDE SAO PAULO",
                          {{"Edit_CGC", "529.982.247-25"},
                           {"Edit_RAZAO_SOCIAL", "MARIA DA SILVA PAULISTA"},
                           {"Edit_UF", "SP"},
                           {"Edit_CEP", "01310100"},
                           {"Edit_ENDERECO", "AVENIDA PAULISTA"},
                           {"Edit_NUMERO", "1500"},
                           {"Edit_BAIRRO", "BELA VISTA"},
                           {"Edit_E_MAIL", "maria.paulista@example.com"},
                           {"Edit_LIMITE_CREDITO", "5000"}});
    c.Check(Cliente, "Check_CONSUMIDOR_FINAL", true);
    c.Grab();
    cadastro::GravaEFecha(c, "F_Cadastro_Clientes");
    doConsumidor = Banco("select codigo_cliente from kovra_fin.cliente where razao_social = 'MARIA DA SILVA PAULISTA'");
    EXPECT_EQ(Banco("select tipo_pessoa || '/' || cgc || '/' || coalesce(inscricao_estadual, '-') || '/' || consumidor_final"
                    " || '/' || uf from kovra_fin.cliente where codigo_cliente = " + doConsumidor),
              "F/529.982.247-25/-/1/SP");
  });
  // the commercial department prices the product in the table the agent sells by
  ComoAdministrador([&](Clerk &c) {
    c.Step("preco-do-produto-em-caixas");
    const QString precos = "F_Cadastro_Precos";
    Preenche(c, Novo(c, "cadastro_precos", precos),
             {{"Lista_SEQUENCIAL_TABELA_PRECO", "23001 - PAUTA FISCAL GO"},
              {"Lista_SEQUENCIAL_PRODUTO", "74501 - LINGUICA CALABRESA CX 12 KG"},
              {"Edit_PRECO", Danfe(preco)},
              {"Edit_PRECO_MINIMO", "100,00"},
              {"Edit_PRECO_MAXIMO", "200,00"}});
    cadastro::GravaEFecha(c, precos);
  });
  Caminha([&](Clerk &c) {
    const QString veiculo = RegistraTransportadoraEVeiculo(c);
    const QString transportadora = Banco("select sequencial_transportadora from kovra_ven.transportadora"
                                         " where razao_social = 'TRANSPORTES VILA NOVA LTDA'");

    // an order for each, each on a load list of its own, loaded by the expedition
    QStringList romaneios;
    for (const auto &[cliente, nota, peso] : {std::tuple{doContribuinte, contribuinte, "300,000 KG"},
                                              std::tuple{doConsumidor, consumidor, "36,000 KG"}}) {
      c.Step("pedido-de-" + cliente);
      const QString numero = DigitaEFechaPedido(c, cliente, "Estoque", "74501", QString::number(nota.caixas), Danfe(preco));
      // the category the rule was typed for
      EXPECT_EQ(Banco("select p.sequencial_categoria_pedido || '/' || i.quantidade from kovra_ven.pedido p"
                      " join kovra_ven.item_pedido i using (sequencial_pedido) where p.numero_pedido = " + numero),
                QString("1/%1.0000").arg(nota.caixas));
      romaneios << RomaneioEnviado(c, numero, peso);
      Carrega(c, romaneios.last());
    }

    // both closed on his truck and its trailer and invoiced one after the other ("Faturar" takes one load list),
    // each with one warning of the slips' range at most
    c.Step("romaneios-de-sp-faturados");
    Faturamento(c, {"cbPendentes"});
    for (const QString &romaneio : romaneios) {
      FechaNoVeiculo(c, romaneio, veiculo, transportadora, "VNV2B34");
      EXPECT_EQ(Banco("select codigo_veiculo || '/' || placa_veiculo || '/' || placa_carreta from kovra_ven.romaneio"
                      " where sequencial_romaneio = " + romaneio),
                veiculo + "/VNV1A23/VNV2B34");
    }
    c.Check(Fat, "cbAptosFaturar", true);
    c.Click(Fat, "B_Localiza");
    for (const QString &romaneio : romaneios) {
      Fatura(c, romaneio);
      EXPECT_EQ(Banco(SituacaoDaNFe(romaneio)), "D");
    }

    // each sent and authorised, its DANFE printed and its XML read back
    for (int i = 0; i < 2; ++i) {
      const NotaParaSP &nota = i == 0 ? contribuinte : consumidor;
      const QString quem = i == 0 ? "contribuinte-de-sp" : "consumidor-de-sp";
      const QString folha = DanfeAutorizado(c, romaneios[i], quem);
      SCOPED_TRACE(quem.toStdString());
      ConfereDanfe(folha, nota);
      ConfereNFe(Banco("select n.arquivo_nfe from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s on"
                       " s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = " + romaneios[i]),
                 nota, i == 0 ? "6401" : "6107");
    }
    c.Close(Fat);
    c.Gone(Fat);
  });
}

}  // namespace
