// A clerk's day at the plant (company 1), from the host's menus: the invoicing screen,
// the closing of a pending load list, its invoicing, its NF-e sent and printed, the
// invoiced-notes browser and the undo of another load list's invoicing.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <Febraban.h>

#include "BoletoDoTitulo.h"
#include "BoletoLido.h"
#include "ContaDeEnergia.h"
#include "FakeCargoRisk.h"
#include "FakeManagerEdoc.h"
#include "FakeRouteRelease.h"
#include "FakeTraceability.h"
#include "FakeTripPlanner.h"
#include "FakeTransportServices.h"
#include "FiscalFixtures.h"
#include "LinhaCmc7.h"
#include "PseudoTerminal.h"
#include "U_KOVRA.h"

#include <IdHTTP.h>
#include <SupplierDocument.h>
#include <spdNFe.h>

#include <QApplication>
#include <QStatusBar>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <tuple>

namespace {

const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1";

// Today's load lists of the screen's company in every situation.
void ListaTodos(Clerk &c) {
  for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, true);
  c.Click(Fat, "B_Localiza");
}

// Ticks one load list of the grid (left as it is when it is ticked already).
void Marca(Clerk &c, const QString &romaneio) {
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  if (!c.Ticked(Fat, Grade, "Romaneio", romaneio)) c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
}

// Ticks a load list and starts its invoicing, confirmed.
void Fatura(Clerk &c, const QString &romaneio) {
  Marca(c, romaneio);
  c.Click(Fat, "b_faturar");
  c.Answer("Confirma a geração do Faturamento ?", "Sim");
}

// Attaches a file from the attachment page of a detail: "Adiciona", the file picked in the
// open dialog (its path typed into the name box), a description, stored.
void AnexaArquivo(Clerk &c, const QString &detalhe, const QString &anexo, const QString &arquivo,
                  const QString &descricao) {
  c.Click(detalhe, "B_AdicionaAnexos");
  c.Window(anexo);
  c.Click(anexo, "B_Anexo");
  c.Window("QFileDialog");
  c.Type("QFileDialog", "fileNameEdit", arquivo);
  c.Key("QFileDialog", Qt::Key_Return);
  EXPECT_EQ(c.Text(anexo, "edtArquivo"), QFileInfo(arquivo).fileName());
  c.Type(anexo, "edtDescricao", descricao);
  c.Click(anexo, "B_Grava");
  c.Gone(anexo);
}

// Opens the payables on one title (searched by its number) and the title's detail on a page;
// Fecha closes both again.
void AbreTituloAPagar(Clerk &c, const QString &numero, const QString &pagina) {
  c.Menu("ex_titulo_pagar");
  c.Window("F_Titulo_Pagar");
  c.Type("F_Titulo_Pagar", "Word_Search", numero);
  c.Click("F_Titulo_Pagar", "B_Pesquisa");
  c.ClickCell("F_Titulo_Pagar", "DBGrid1", "Número", numero, "Número");
  c.Click("F_Titulo_Pagar", "B_Altera");
  c.Window("F_Titulo_Pagar_Detalhe");
  c.Tab("F_Titulo_Pagar_Detalhe", "PageControl1", pagina);
}
// A new modality of the title, at the paying bank with the launch form chosen from its combo.
void NovaModalidade(Clerk &c, const QString &numero, const QString &banco, const QString &formas, const QString &forma) {
  const QString tela = "F_Titulo_Pagar_Detalhe_Modalidade";
  AbreTituloAPagar(c, numero, "Modalidade Pagamento");
  c.Click("F_Titulo_Pagar_Detalhe", "SpeedButton1");
  c.Window(tela);
  c.Type(tela, "DBEdit2", banco);
  c.Choose(tela, formas, forma);
}
void FechaTituloAPagar(Clerk &c) {
  for (const QString janela : {"F_Titulo_Pagar_Detalhe", "F_Titulo_Pagar"}) {
    c.Close(janela);
    c.Gone(janela);
  }
}

class Dia : public DiaDoFaturista {
protected:
  // The demo supplier's NF-e to the plant, signed and authorised at the sandbox's authority.
  QString AutorizaNotaDoFornecedor(const QString &nNF);
  // Fiscal > Certificado de Inspeção on a load list of 65 days ago, all its orders selected,
  // the document's kind and number chosen.
  static void EscolheRomaneio(Clerk &c, const QString &Romaneio, const QString &Placa, const QString &Pedido,
                              const QString &Tipo, const QString &Numero) {
    const QString Certificado = "F_CertificadoInspecao";
    const QString emissao = CurrentDate().addDays(-65).toString("dd/MM/yyyy");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", emissao);
    c.Type(Certificado, "ADTDataFinal", emissao);
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", Romaneio + " - " + emissao + " - " + Placa);
    c.SeeInGrid(Certificado, "DBGrid2", "Pedido", Pedido);
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", Tipo);
    c.Type(Certificado, "edNumeroDocumento", Numero);
  }
  // On the certificate form: the document previewed (nothing stamped), then printed; the
  // printed page carries every text, and the form is closed.
  void VisualizaEImprime(Clerk &c, const QString &Passo, const QString &Carimbados, const QString &Titulo,
                         std::initializer_list<const char *> Textos) {
    const QString Certificado = "F_CertificadoInspecao";
    c.Step(Passo + "-visualiza");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    EXPECT_EQ(Banco(Carimbados), "0");

    c.Step(Passo + "-imprime");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-" + Titulo + ".grid.txt"); }, Titulo, 30000);
    const QString pagina = Pagina("001-" + Titulo);
    for (const char *texto : Textos) EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);
  }
};

const QString Planta = "( 01) FRIGORIFICO VALE DO RIO VERDE LTDA", Filial = "( 02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA",
              Agro = "( 03) AGROCENTER INSUMOS AGRICOLAS LTDA",
              Sudoeste = "( 75) FRIGOVALE CARNES DO SUDOESTE LTDA";

// The branch's invoicing screen of today, its load list ticked and its "&Multi CTe" opened.
void AbreMultiCTe(Clerk &c, const QString &romaneio) {
  c.Menu("executa_faturamento");
  c.Choose(Fat, "combo_empresas", Filial);
  ListaTodos(c);
  Marca(c, romaneio);
  c.Click(Fat, "b_MultiCTe");
  c.Window("F_MultiCTe");
}

// The load lists docs/demo.md walks through, on today's invoicing screen of their company,
// each under the situation it is in.
TEST_F(Dia, OsRomaneiosDoLeiaMeEstaoNaTelaDeHoje) {
  struct Romaneios {
    QString empresa;
    const char *caixa;
    QStringList romaneios;
  };
  const Romaneios lista[] = {
      {Planta, "cbPendentes", {"2012", "2100", "2103", "2150", "2151", "2301", "2302", "2303", "2304"}},
      {Planta, "cbAptosFaturar", {"2002", "2003", "2006", "2007", "36520"}},
      {Planta, "cbFaturados", {"1001", "2008"}},
      {Planta, "cbAutorizados", {"2009"}},
      {Filial, "cbPendentes", {"2090", "2102"}},
      {Filial, "cbAptosFaturar", {"2311"}},
      {Filial, "cbFaturados", {"29200", "32100", "32300", "160003"}},
      {Filial, "cbAutorizados", {"27300", "160001", "160002", "160004", "160005"}},
      {Agro, "cbPendentes", {"2101"}},
      {Agro, "cbAptosFaturar", {"3001"}},
      {Sudoeste, "cbPendentes", {"161500"}},
  };
  Caminha([&](Clerk &c) {
    c.Step("faturamento");
    c.Menu("executa_faturamento");
    for (const Romaneios &r : lista) {
      c.Step(QString("%1-%2").arg(r.empresa.mid(2, 2), QString(r.caixa).mid(2).toLower()));
      c.Choose(Fat, "combo_empresas", r.empresa);
      for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"})
        c.Check(Fat, caixa, QString(caixa) == r.caixa);
      c.Click(Fat, "B_Localiza");
      if (!r.romaneios.isEmpty()) c.SeeInGrid(Fat, Grade, "Romaneio", r.romaneios.first());
      EXPECT_EQ(c.Column(Fat, Grade, "Romaneio"), r.romaneios) << r.empresa.toStdString() << " " << r.caixa;
    }
    // the branch's tiles count its notes of today's load lists (27300's two, 160001's and
    // 160005's three, 160002's and 160004's one authorised; 29200's, 32100's and 32300's six,
    // 160003's three and 160002's other one in typing)
    c.Choose(Fat, "combo_empresas", Filial);
    EXPECT_EQ(c.Text(Fat, "DBTXT_Autorizadas"), "10");
    EXPECT_EQ(c.Text(Fat, "DBTXT_Digitacao"), "10");
  });
}

TEST_F(Dia, DaPlantaDoFechamentoAoFaturamento) {
  Caminha([this](Clerk &c) {
    c.Step("faturamento");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    ListaTodos(c);
    c.SeeInGrid(Fat, Grade, "Romaneio", "2012");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2012", "Placa"), "");

    c.Step("periodo-data-errada");
    c.Choose(Fat, "ComboPeriodo", "Periodo Personalizado");
    c.Type(Fat, "DataInicial", "31/02/2026");
    c.Click(Fat, "B_Localiza");
    c.Answer("'31/02/2026 00:00:00' não é uma data e hora válida", "OK");
    EXPECT_EQ(c.Column(Fat, Grade, "Romaneio"), QStringList());
    c.Type(Fat, "DataInicial", CurrentDate().toString("dd/MM/yyyy"));
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, Grade, "Romaneio", "2012");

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

    c.Step("faturar-2012-data-fechada");
    const QString ontem = CurrentDate().addDays(-1).toString("dd/MM/yyyy");
    c.Type(Fat, "ZoruzoDateTimeEdit3_new", ontem);
    Marca(c, "2012");
    c.Click(Fat, "b_faturar");
    c.Answer("Operação não permitida! A Data de Faturamento escolhida está Fechada!", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2012"), "0");
    c.Type(Fat, "ZoruzoDateTimeEdit3_new", CurrentDate().toString("dd/MM/yyyy"));

    c.Step("faturar-2012");
    Fatura(c, "2012");
    c.Answer("Processamento Concluído!", "OK");
    c.SeeInGrid(Fat, Grade, "Romaneio", "2012");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2012", "Notas Fiscais"), "1");
    // the send checks the exit date against the billing date: the run must have written it
    ASSERT_EQ(Banco("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2012 "
                    "and data_saida is not null"),
              "1");
    // its NF-e is issued on the billing day at the run's own time (the company's clock that
    // stamped the row), not at midnight
    const QString emissao = "select to_char(n.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS') from kovra_nfe.nota_fiscal n "
                            "join kovra_mat.nota_saida s on s.sequencial_nota_saida = n.sequencial_nota_saida "
                            "where s.sequencial_romaneio = 2012";
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s "
                    "on s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = 2012 "
                    "and trunc(n.data_emissao) = trunc(s.data_emissao) "
                    "and to_char(n.data_emissao, 'HH24:MI:SS') = to_char(n.data_criacao, 'HH24:MI:SS')"),
              "1");

    c.Step("edoc-2012");
    Marca(c, "2012");
    c.Click(Fat, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", "2012");
    for (const char *coluna : {"Situação", "Razão Social", "Emissão", "Movimento"})
      EXPECT_EQ(c.Cut(edoc, notas, coluna).join(" | ").toStdString(), "") << coluna;
    c.Click(edoc, "b_SelecionarTodos");
    c.Grab();

    const QString nota = "(select n.id_nota_fiscal from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s "
                         "on s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = 2012)";
    const QString situacao = "select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota;

    c.Step("edoc-2012-recusada");
    const QString chave = Banco("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota);
    Autoridade().ScriptKey(chave, {"539", "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"});
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Rejeição"); }, "a recusa da nota do romaneio 2012",
              60000);
    const QString numero = Banco("select lpad(numero::text, 9, '0') from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota);
    EXPECT_TRUE(c.Text(edoc, "RichProgresso")
                    .contains("NFe: " + numero + " : Código 539  Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"))
        << c.Text(edoc, "RichProgresso").toStdString();
    EXPECT_EQ(c.Cell(edoc, notas, "Romaneio", "2012", "Situação"), "Em Digitação");
    EXPECT_EQ(Banco(situacao), "D");
    Autoridade().ScriptKey(chave, {});

    c.Step("edoc-2012-envia");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return !c.Showing().isEmpty() || Banco(situacao) == "A"; }, "a nota do romaneio 2012 autorizada",
              60000);
    EXPECT_EQ(Banco(situacao), "A");
    // the authority got that time as the note's dhEmi
    EXPECT_TRUE(Banco("select arquivo_nfe from kovra_nfe.nota_fiscal where id_nota_fiscal = " + nota)
                    .contains("<dhEmi>" + Banco(emissao)));
    // the authorised note has no slip title: the clerk is told so, and the send is no error
    EXPECT_FALSE(c.Answer("Não há boletos a serem impressos !", "OK").contains("Erro"));
    c.SeeInGrid(edoc, notas, "Romaneio", "2012");

    c.Step("edoc-2012-preview");
    c.Click(edoc, "btnPreview");
    c.Window("PrintPreview");
    EXPECT_TRUE(c.Text("PrintPreview", "PageBox").contains("1")) << c.Text("PrintPreview", "PageBox").toStdString();
    c.Grab();
    c.Foto("danfe-visualizacao");
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("edoc-2012-imprime");
    const QStringList antes = Impressos();
    c.Click(edoc, "btnImprime");
    c.Answer("Documentos impressos na impressora padrão!", "OK");
    EXPECT_TRUE(Impressos().join(",").contains(".pdf")) << Impressos().join(",").toStdString();

    c.Step("faturamento-2012-autorizado");
    c.Close(edoc);
    c.Gone(edoc);
    c.Click(Fat, "B_Localiza");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2012", "Notas Autorizadas"), "1");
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
    Fatura(c, "2002");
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

// The representative "ATACADAO CO" splits his order of load list 2301 among two of his
// customers before it is closed ("Dis&tribuir" shows for a pending load list of his), then
// the clerk closes the load list with its seal and invoices it: one note for each share.
TEST_F(Dia, ORepresentanteDistribuiEFatura) {
  Caminha([this](Clerk &c) {
    c.Step("faturamento");
    c.Menu("executa_faturamento");
    ListaTodos(c);
    Marca(c, "2301");
    EXPECT_TRUE(c.Visible(Fat, "b_distribuir"));

    const QString tela = "F_DistribuicaoZirevevi", item = "F_DistribuicaoZireveviDetalhe";
    for (const auto &[cliente, quantidade] : {std::pair<QString, QString>{"1001", "6"}, {"1003", "4"}}) {
      c.Step("distribui-2301-" + cliente);
      if (cliente == "1001") c.Click(Fat, "b_distribuir");
      c.Type(tela, "Edit_Cliente", cliente);
      c.Type(tela, "Edit_Condicao", "1");
      c.Click(tela, "b_adiciona");
      c.Type(item, "DBEdit1", "2301");
      c.Type(item, "DBEdit2", quantidade);
      c.Grab();
      c.Click(item, "B_Grava");
      c.Gone(item);
    }
    c.Step("distribui-2301-sai");
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Gone(tela);
    EXPECT_EQ(Banco("select string_agg(d.codigo_cliente || ':' || i.quantidade::int, ',' order by d.codigo_cliente) "
                    "from kovra_ven.distribuicao_zirevevi d join kovra_ven.distribuicao_zirevevi_item i "
                    "on i.id_distribuicao_zirevevi = d.id_distribuicao_zirevevi where d.sequencial_pedido = 23001"),
              "1001:6,1003:4");

    c.Step("fechamento-2301");
    Marca(c, "2301");
    c.Click(Fat, "b_fechamento");
    const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
    c.Type(detalhe, "DBEdit6", "L-23011");
    c.Click(detalhe, "btnEncerrar");
    c.Answer("Deseja fechar o Romaneio?", "Sim");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);

    c.Step("faturar-2301");
    Marca(c, "2301");
    EXPECT_FALSE(c.Visible(Fat, "b_distribuir"));
    Fatura(c, "2301");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select string_agg(codigo_cliente::text, ',' order by codigo_cliente) from kovra_mat.nota_saida "
                    "where sequencial_romaneio = 2301"),
              "1001,1003");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "2301", "Notas Fiscais"), "2");
  });
}

// Load list 1001 with its child 1002, as docs/demo.md walks the plant's NF-e: its three notes
// sent as one lot from "&eDoc"; then, its notes authorised, its cargo manifest 25101 from
// the " MDFe " tab, sent too.
TEST_F(Dia, EnviaAsNotasDoRomaneio1001ESeuMDFe) {
  Caminha([this](Clerk &c) {
    c.Step("faturados-1001");
    c.Menu("executa_faturamento");
    c.Check(Fat, "cbPendentes", false);
    c.Check(Fat, "cbFaturados", true);
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, Grade, "Romaneio", "1001");

    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    const QString situacoes = "select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal "
                              "where id_nota_fiscal in (24001, 24002, 24003)";
    c.Step("edoc-1001");
    Marca(c, "1001");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    EXPECT_EQ(c.Column(edoc, notas, "Documento"), QStringList({"24001", "24002", "24003"}));
    c.Click(edoc, "b_SelecionarTodos");
    c.Grab();
    c.Foto("edoc");

    c.Step("edoc-1001-envia");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A,A"; }, "as notas do romaneio 1001 autorizadas", 60000);
    EXPECT_TRUE(c.Text(edoc, "RichProgresso").contains("Montando lote de envio NFe")) << c.Text(edoc, "RichProgresso").toStdString();
    // none of the notes was read at the expedition: said once, as information, beside the
    // authorised notes
    QStringList coresExpedicao;
    c.WaitFor(
        [&] {
          coresExpedicao.clear();
          for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->objectName() == edoc && janela->isVisible())
              if (auto *log = janela->findChild<QWidget *>("RichProgresso")) {
                auto *texto = qobject_cast<QTextEdit *>(log) ? qobject_cast<QTextEdit *>(log) : log->findChild<QTextEdit *>();
                for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next())
                  if (b.text().contains("Arquivo Layout Da Expedição não foi gerado"))
                    coresExpedicao << b.begin().fragment().charFormat().foreground().color().name();
              }
          return !coresExpedicao.isEmpty();
        },
        "a linha do arquivo da expedição", 60000);
    EXPECT_EQ(coresExpedicao, QStringList{"#000000"});
    c.Foto("edoc-enviado");

    c.Step("edoc-1001-viagem");
    c.Tab(edoc, "PageControl1", "Viagem");
    c.SeeInGrid(edoc, "cxGridDBTViagem", "Documento", "25001");
    EXPECT_EQ(c.Column(edoc, "cxGridDBTViagem", "Documento"), QStringList({"25001", "25002"}));
    c.Grab();

    // the load list's own MDF-e tab: "Selecionar Todos" ticks the manifest, and "Envia" sends
    // it without going back to the notes' e-mails
    c.Step("edoc-1001-mdfe");
    const QString manifestos = "cxGridDBTVMDFe";
    c.Tab(edoc, "PageControl1", "MDFe");
    c.SeeInGrid(edoc, manifestos, "Documento", "25101");
    c.Click(edoc, "b_SelecionarTodos");
    EXPECT_TRUE(c.Ticked(edoc, manifestos, "Documento", "25101"));
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco("select situacao from kovra_fis.mdfe where id_mdfe = 25101") == "A"; },
              "o MDF-e 25101 autorizado", 60000);
    c.SeeInGrid(edoc, manifestos, "Situação", "Autorizada");
    EXPECT_TRUE(c.Text(edoc, "RichProgresso").contains("MDFe: 25101 : Resultado: 100  Autorizado o uso do MDF-e"))
        << c.Text(edoc, "RichProgresso").toStdString();
    EXPECT_FALSE(c.Text(edoc, "RichProgresso").contains("Arquivo Layout Da Expedição"));
    c.Foto("edoc-mdfe");
    c.Close(edoc);
    c.Gone(edoc);

    // sent, the manifest is among the issued ones of the invoicing's MDF-e tab
    c.Step("mdfe-25101");
    c.Tab(Fat, "pgcPrincipal", "MDFe");
    c.Check(Fat, "cbMDFeEmitidos", true);
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, "grdMDFeDBTableView1", "Romaneio", "1001");
    c.Grab();

    // from the invoicing's MDF-e tab the authorised manifest is closed
    c.Step("mdfe-25101-encerra");
    c.ClickCell(Fat, "grdMDFeDBTableView1", "Romaneio", "1001", "");
    c.Click(Fat, "b_eDocMDFe");
    c.SeeInGrid(edoc, manifestos, "Documento", "25101");
    c.Click(edoc, "b_SelecionarTodos");
    EXPECT_TRUE(c.Ticked(edoc, manifestos, "Documento", "25101"));
    c.Grab();
    c.Click(edoc, "btnEncerra");
    c.Answer("Deseja realmente Encerrar esta(s) MDFe(s)?", "Sim");
    c.WaitFor([&] { return Banco("select situacao from kovra_fis.mdfe where id_mdfe = 25101") == "E"; },
              "o MDF-e 25101 encerrado", 60000);
    c.Foto("edoc-mdfe-encerrado");
  });
}

}  // namespace

namespace {

const QString Notas = "F_Nota_Faturada", GradeNotas = "DBGrid1", GeraNota = "F_Gera_Nota_Saida";
const QString Boletos = "F_Nota_Faturada_Detalhe_Impressao";

class Filial2 : public DiaDoFaturista {
protected:
  // The branch's load list 160003 of three notes in typing: "&eDoc" has the document manager
  // authorise them (its fiscal engine signs them with the branch's certificate, the tax
  // authority authorises them), then "&Multi CTe" sends them as one cargo and "Resolve" brings
  // back a CT-e per note and the MDF-e; the MultiCTe screen is left open.
  void AutorizaEResolve160003(Clerk &c) {
    const TTestCertificates &certs = TTestCertificates::Shared();
    std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"))
      ->UseFiscalEngine({programa.filePath("nfeConfig.ini"), "11222333000262", "MT", certs.a1, certs.password, {}, {},
                         {}, {}});
    const QString edoc = "F_eDoc", tela = "F_MultiCTe";
    const QString situacoes = "select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal "
                            "where id_nota_fiscal between 160031 and 160033";
    c.Step("multicte-160003-edoc");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", Filial);
    ListaTodos(c);
    Marca(c, "160003");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, "GridRomaneio", "Número", "160033");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A,A"; }, "as notas do romaneio 160003 autorizadas", 90000);
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal between 160031 and 160033 "
                    "and arquivo_nfe like '%<nfeProc%<cStat>100</cStat>%'"),
              "3");
    c.Grab();
    c.WaitFor([&] { return c.Enabled(edoc, "btnEnvia"); }, "o fim do envio", 60000);
    c.Close(edoc);
    c.Gone(edoc);

    c.Step("multicte-160003-envia");
    ListaTodos(c);
    Marca(c, "160003");
    c.Click(Fat, "b_MultiCTe");
    c.Window(tela);
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "btnEnviarNFe") == "Reenvia"; }, "a carga enviada", 60000);
    c.Step("multicte-160003-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Enabled(tela, "btnVisualizaMDFe"); }, "o MDF-e da carga", 90000);
    c.WaitFor([&] { return c.Enabled(tela, "btnResolveNFe"); }, "o fim do Resolve", 90000);
  }
};

// The branch invoices its representative's own order (load list 2311): the invoicing asks
// for the notes made by hand, whose "Detalhes" shows the invoiced notes; there the clerk
// prints the note on its layout and its bank slips on the bank's form.
TEST_F(Filial2, ImprimeANotaEOsBoletosDoRepresentante) {
  Caminha([this](Clerk &c) {
    c.Step("faturamento-filial");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", Filial);
    ListaTodos(c);

    c.Step("faturar-2311");
    Fatura(c, "2311");
    c.Answer("Deseja distribuir?", "Sim");
    c.Window(GeraNota);
    c.Grab();

    c.Step("notas-faturadas-2311");
    c.Click(GeraNota, "b_Detalhe");
    c.Window(Notas);
    const QString numero = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311");
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", numero);
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", numero, "Situação"), "Gerada");
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", numero, "Boleto"), "Sim");
    for (const QString &coluna : c.Headers(Notas, GradeNotas))
      EXPECT_EQ(c.Cut(Notas, GradeNotas, coluna).join(" | ").toStdString(), "") << coluna.toStdString();
    c.Grab();
    c.Foto("notas-faturadas");

    const QString situacao = "select situacao from kovra_mat.nota_saida where sequencial_romaneio = 2311";
    const QString naoImpressa = "A nota fiscal " + numero + " não foi impressa: ";
    c.Step("nota-2311-impressora-recusa");
    c.Click(Notas, "b_Selecionar");
    qunsetenv("KOVRA_PRINT_TO");
    qputenv("KOVRA_TEXT_PRINTER", "KOVRA_RECUSA");
    c.Click(Notas, "b_imprime_nota");
    c.Press("OK");
    c.Answer(naoImpressa + "A impressora \"KOVRA_RECUSA\" não está disponível: a impressora não existe no CUPS", "OK");
    EXPECT_EQ(Banco(situacao), "G");

    // a print folder that cannot be made: a file stands where it would be
    c.Step("nota-2311-pasta-sem-gravar");
    const QString semPasta = pasta + "/01-faturamento-filial.png/impressao";
    qputenv("KOVRA_PRINT_TO", semPasta.toUtf8());
    c.Click(Notas, "b_imprime_nota");
    c.Answer(naoImpressa + "A pasta de impressão " + semPasta + " não pôde ser criada", "OK");
    EXPECT_EQ(Banco(situacao), "G");
    qputenv("KOVRA_PRINT_TO", impressoes.toUtf8());
    qunsetenv("KOVRA_TEXT_PRINTER");

    c.Step("nota-2311-imprime");
    const QStringList antes = Impressos();
    c.Click(Notas, "b_imprime_nota");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "a nota na pasta de impressão", 60000);
    QString impresso = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311");
    EXPECT_EQ(Banco(situacao), "I");
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", impresso);
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", impresso, "Situação"), "Impressa");
    EXPECT_TRUE(Pagina(Impressos().last().section('.', 0, 0)).contains(QString("%1").arg(impresso, 6, '0')))
        << Pagina(Impressos().last().section('.', 0, 0)).toStdString();

    // the owner names Carvela's form; the clerk prints the note again on it, on its billing type's port
    c.Step("nota-2311-carvela");
    const QString layout = Banco("select imprime_nota_saida from kovra.config_kovra");
    Banco("update kovra.config_kovra set imprime_nota_saida = 'ex_impressao_nota_saida_carvela' returning 1");
    // and gives the branch its series, which the form marks the note with
    Banco("update kovra_ven.parametros set serie = '1' where codigo_empresa = 2 returning 1");
    const QStringList antesCarvela = Impressos();
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_imprime_nota");
    c.WaitFor([&] { return Impressos().size() > antesCarvela.size(); }, "a nota Carvela na pasta de impressão", 60000);
    const QString carvela = Pagina(Impressos().last().section('.', 0, 0));
    EXPECT_TRUE(carvela.contains("Pedido No. - ")) << carvela.toStdString();
    EXPECT_TRUE(carvela.contains(QString("%1").arg(impresso, 6, '0'))) << carvela.toStdString();
    EXPECT_EQ(Banco(situacao + " and serie is not null"), "I");

    // the owner names Estrova's single-sheet form; the printed note prints again under its own
    // number, and its titles keep it
    c.Step("nota-2311-estrova");
    Banco("update kovra.config_kovra set imprime_nota_saida = 'ex_impressao_nota_saida_estrova' returning 1");
    const QString sequencia = "select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = "
                              "(select codigo_empresa from kovra_mat.nota_saida where sequencial_romaneio = 2311)";
    const QString antesSequencia = Banco(sequencia);
    const QStringList antesEstrova = Impressos();
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_imprime_nota");
    c.WaitFor([&] { return Impressos().size() > antesEstrova.size(); }, "a nota Estrova na pasta de impressão", 60000);
    const QString estrova = Pagina(Impressos().last().section('.', 0, 0));
    EXPECT_TRUE(estrova.contains("Pedido No. - ")) << estrova.toStdString();
    EXPECT_TRUE(estrova.contains(QString("%1").arg(impresso, 6, '0'))) << estrova.toStdString();
    EXPECT_EQ(Banco(sequencia), antesSequencia);
    EXPECT_EQ(Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311"), impresso);

    // Pradela's and Parvani's continuous forms: the set-up of the print folder's printer
    // leaves their preview off, so the note prints at once, under its own number, its series kept
    const QString serie = "select serie from kovra_mat.nota_saida where sequencial_romaneio = 2311";
    const QString antesSerie = Banco(serie);
    for (const QString &forma : {QString("pradela"), QString("parvani")}) {
      c.Step("nota-2311-" + forma);
      Banco("update kovra.config_kovra set imprime_nota_saida = 'ex_impressao_nota_saida_" + forma + "' returning 1");
      const QStringList antesForma = Impressos();
      c.Click(Notas, "b_Selecionar");
      c.Click(Notas, "b_imprime_nota");
      c.WaitFor([&] { return Impressos().size() > antesForma.size(); }, "a nota " + forma + " na pasta de impressão", 60000);
      const QString pagina = Pagina(Impressos().last().section('.', 0, 0));
      EXPECT_TRUE(pagina.contains(QString("%1").arg(impresso, 6, '0'))) << forma.toStdString() << pagina.toStdString();
      EXPECT_EQ(Banco(situacao), "I");
      EXPECT_EQ(Banco(serie), antesSerie);
    }
    // Solvenda's and Sabrino's forms print the browser's notes of companies outside "FRIG" and
    // "SOAP": for the plant's note their job closes empty and the note stays as it was
    for (const QString &forma : {QString("solvenda"), QString("sabrino")}) {
      c.Step("nota-2311-" + forma);
      Banco("update kovra.config_kovra set imprime_nota_saida = 'ex_impressao_nota_saida_" + forma + "' returning 1");
      const QStringList antesForma = Impressos();
      c.Click(Notas, "b_Selecionar");
      c.Click(Notas, "b_imprime_nota");
      c.WaitFor([&] { return Impressos().size() > antesForma.size(); }, "a nota " + forma + " na pasta de impressão", 60000);
      EXPECT_FALSE(Pagina(Impressos().last().section('.', 0, 0)).contains(QString("%1").arg(impresso, 6, '0'))) << forma.toStdString();
      EXPECT_EQ(Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311"), impresso);
      EXPECT_EQ(Banco(serie), antesSerie);
    }
    // Velastre's form, after the print dialog: the printed note takes the branch's next number,
    // which its page, the note and its titles carry from then on
    c.Step("nota-2311-velastre");
    Banco("update kovra.config_kovra set imprime_nota_saida = 'ex_impressao_nota_saida_velastre' returning 1");
    const QString proximo = QString::number(Banco(sequencia).toLongLong() + 1);
    const QStringList antesVelastre = Impressos();
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_imprime_nota");
    c.WaitFor([&] { return Impressos().size() > antesVelastre.size(); }, "a nota Velastre na pasta de impressão", 60000);
    const QString velastre = Pagina(Impressos().last().section('.', 0, 0));
    EXPECT_TRUE(velastre.contains(QString("%1").arg(proximo, 6, '0'))) << velastre.toStdString();
    EXPECT_EQ(Banco("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311"), proximo);
    EXPECT_EQ(Banco(sequencia), proximo);
    EXPECT_EQ(Banco(situacao), "I");
    impresso = proximo;
    Banco("update kovra.config_kovra set imprime_nota_saida = '" + QString(layout).replace("'", "''") + "' returning 1");

    c.Step("boletos-2311");
    c.Click(Notas, "b_imprime_boleto");
    c.Window(Boletos);
    c.SeeInGrid(Boletos, GradeNotas, "Nota Fiscal", impresso);
    EXPECT_EQ(c.Cell(Boletos, GradeNotas, "Nota Fiscal", impresso, "Banco"), "237");
    c.Type(Boletos, "boleto_1", "1500");
    c.Type(Boletos, "boleto_2", "1500");
    c.Grab();
    c.Foto("boletos-nota");

    const QString titulos = "select string_agg(numero_titulo || ':' || coalesce(numero_titulo_banco::text, '') || ':' || "
                            "situacao, ',' order by numero_titulo) from kovra_fin.titulo_receber where "
                            "sequencial_nota_saida = (select sequencial_nota_saida from kovra_mat.nota_saida "
                            "where sequencial_romaneio = 2311)";
    const QString gerados = Banco(titulos);
    c.Step("boletos-2311-pasta-sem-gravar");
    qputenv("KOVRA_PRINT_TO", semPasta.toUtf8());
    c.Click(Boletos, "b_imprime");
    c.Answer("Os boletos da nota fiscal " + impresso + " não foram impressos: A pasta de impressão " + semPasta +
                 " não pôde ser criada",
             "OK");
    EXPECT_EQ(Banco(titulos), gerados);
    qputenv("KOVRA_PRINT_TO", impressoes.toUtf8());

    c.Step("boletos-2311-imprime");
    const QStringList antesBoletos = Impressos();
    c.Click(Boletos, "b_imprime");
    c.WaitFor([&] { return Impressos().size() > antesBoletos.size(); }, "os boletos na pasta de impressão", 60000);
    EXPECT_EQ(Banco(titulos), impresso + "-1:1500:I," + impresso + "-2:1501:I");
    EXPECT_EQ(c.Cell(Boletos, GradeNotas, "Nota Fiscal", impresso, "Situação Título"), "Impresso");
    const QString boletos = Pagina(Impressos().last().section('.', 0, 0));
    EXPECT_TRUE(boletos.contains("1.500") && boletos.contains("1.501")) << boletos.toStdString();

    // back out to the invoicing, which ends with the notes it made
    c.Step("faturar-2311-conclui");
    c.Click(Boletos, "b_Sair");
    c.Gone(Boletos);
    c.Click(Notas, "B_Sair");
    c.Gone(Notas);
    c.Click(GeraNota, "B_Sair");
    c.Answer("Deseja Sair?", "Sim");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select situacao from kovra_ven.pedido where sequencial_pedido = 23011"), "F");
    EXPECT_EQ(Banco(situacao), "I");
  });
}

// Osmira's form, after the print dialog, on the branch's run: the representative's load list
// 2311 invoiced by hand, "Notas Faturadas" from "Gera Nota Fiscal"; the printed note takes the
// branch's next number, which its page and the note carry, and it is marked printed.
TEST_F(Filial2, ImprimeANotaDoRepresentanteNoFormularioDaOsmira) {
  // the owner names Osmira's form
  ConfiguraSistema({{"Edit_IMPRIME_NOTA_SAIDA", "ex_impressao_nota_saida_osmira"}});
  Caminha([this](Clerk &c) {
    c.Step("faturar-2311-osmira");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", Filial);
    ListaTodos(c);
    Fatura(c, "2311");
    c.Answer("Deseja distribuir?", "Sim");
    c.Window(GeraNota);
    c.Click(GeraNota, "b_Detalhe");
    c.Window(Notas);
    const QString nota = "select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2311";
    const QString gerada = Banco(nota);
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", gerada.section(' ', 1));
    EXPECT_EQ(gerada.section(' ', 0, 0), "G");
    c.Grab();

    c.Step("nota-2311-osmira");
    const QString proximo = QString::number(
        Banco("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2").toLongLong() + 1);
    const QStringList antes = Impressos();
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_imprime_nota");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "a nota Osmira na pasta de impressão", 60000);
    const QString pagina = Pagina(Impressos().last().section('.', 0, 0));
    const QString pedido = Banco("select numero_pedido from kovra_ven.pedido where sequencial_pedido = 23011");
    EXPECT_TRUE(pagina.contains("Pedido No. - " + pedido)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QString("%1").arg(proximo, 6, '0'))) << pagina.toStdString();
    EXPECT_EQ(Banco(nota), "I " + proximo);
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", proximo);
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", proximo, "Situação"), "Impressa");
    c.Grab();
  });
}

// The branch's load list 29200 on the document manager, as docs/demo.md walks it: its two
// notes sent, previewed and cancelled. First the clerk picks load lists of two companies
// under "<Todas>": the manager then has no company to take its certificate from.
TEST_F(Filial2, EnviaVisualizaECancelaORomaneioDoGerenciador) {
  Caminha([this](Clerk &c) {
    c.Step("edoc-todas-as-empresas");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", "<Todas>");
    ListaTodos(c);
    Marca(c, "1001");
    Marca(c, "29200");
    c.Click(Fat, "b_eDoc");
    c.Answer("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!",
             "OK");
    c.Close("F_eDoc_Nativo");
    c.Gone("F_eDoc_Nativo");

    c.Step("faturados-filial");
    c.Choose(Fat, "combo_empresas", Filial);
    c.Check(Fat, "cbPendentes", false);
    c.Check(Fat, "cbAptosFaturar", false);
    c.Check(Fat, "cbAutorizados", false);
    c.Click(Fat, "B_Localiza");
    c.SeeInGrid(Fat, Grade, "Romaneio", "29200");

    const QString edoc = "F_eDoc", notas = "GridRomaneio";
    const QString situacoes =
        "select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal where id_nota_fiscal in (29200, 29201)";
    c.Step("edoc-29200");
    Marca(c, "29200");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Número", "29201");
    EXPECT_EQ(c.Column(edoc, notas, "Situação"), QStringList({"Em Digitação", "Em Digitação"}));
    c.Grab();

    c.Step("edoc-29200-envia");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A"; }, "as notas do romaneio 29200 autorizadas", 60000);
    c.SeeInGrid(edoc, notas, "Situação", "Autorizada");

    c.Step("edoc-29200-preview");
    c.Click(edoc, "btnPreview");
    c.Window("PrintPreview", 60000);
    EXPECT_EQ(c.Text("PrintPreview", "PageBox"), "1");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("edoc-29200-cancela");
    c.WaitFor([&] { return c.Enabled(edoc, "btnCancela"); }, "o botão Cancela de volta", 30000);
    c.Click(edoc, "btnCancela");
    c.Answer("Deseja realmente Cancelar esta(s) NFe(s)?", "Sim");
    const QString cancelamento = "F_eDocCancelamento";
    c.Type(cancelamento, "MemoJustificativaCancelamento", "Cliente desistiu da compra");
    c.Grab();
    c.Foto("edoc-cancelamento");
    c.Step("edoc-29200-cancelada");
    c.Click(cancelamento, "B_Sair");
    c.WaitFor([&] { return Banco(situacoes) == "C,C"; }, "as notas do romaneio 29200 canceladas", 60000);
    c.SeeInGrid(edoc, notas, "Situação", "Cancelada");
  });
}

// The branch hands its authorised load list 160001 to the transport-management service:
// "&Multi CTe" sends its three NF-e as one cargo, "Resolve" brings back a CT-e per note and
// the MDF-e, each CT-e taken in as an incoming invoice of the carrier once the owner has
// turned the automatic entry taxes on: the demo has the rest (the branch's freight account).
TEST_F(Filial2, EnviaEResolveACargaDoRomaneioNoMultiCTe) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([this](Clerk &c) {
    const QString tela = "F_MultiCTe";
    c.Step("multicte-160001");
    AbreMultiCTe(c, "160001");
    EXPECT_EQ(c.Text(tela, "btnEnviarNFe"), "Envia");
    c.Grab();

    c.Step("multicte-160001-envia");
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "btnEnviarNFe") == "Reenvia"; }, "a carga enviada", 60000);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.item_multicte where sequencial_romaneio = 160001"), "3");
    c.Grab();

    c.Step("multicte-160001-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Enabled(tela, "btnVisualizaMDFe"); }, "o MDF-e da carga", 60000);
    // the CT-e are taken in after the documents came
    c.WaitFor([&] {
      return Banco("select count(*) from kovra_ven.item_multicte i join kovra_mat.nota_entrada n "
                   "on n.chave_acesso_nfe = i.cte_chave_acesso where i.sequencial_romaneio = 160001") == "3";
    }, "as notas de entrada dos CT-e", 120000);
    EXPECT_EQ(Banco("select string_agg(cte_situacao || integrado, ',' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160001"),
              "A1,A1,A1");
    EXPECT_EQ(Banco("select string_agg(n.codigo_fornecedor::text, ',' order by i.sequencial_pedido) "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "where i.sequencial_romaneio = 160001"),
              "100002,100002,100002")
        << Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                 "from kovra_ven.item_multicte where sequencial_romaneio = 160001")
               .toStdString();
    // each CT-e's one service component, "FRETE PESO", the branch's freight material by its parameter
    EXPECT_EQ(Banco("select count(*) || '|' || string_agg(distinct e.codigo_material::text, ',') "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_mat.item_entrada e on e.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where i.sequencial_romaneio = 160001"),
              "3|160905");
    // each CT-e came in closed, and the log ends without a red line
    EXPECT_EQ(c.Text(tela, "reLog").count("Nota Fiscal de Entrada importada com sucesso."), 3);
    EXPECT_FALSE(c.Text(tela, "reLog").contains("inconsistências")) << c.Text(tela, "reLog").toStdString();
    EXPECT_EQ(Banco("select string_agg(distinct n.situacao, ',') from kovra_ven.item_multicte i join kovra_mat.nota_entrada n "
                    "on n.chave_acesso_nfe = i.cte_chave_acesso where i.sequencial_romaneio = 160001"),
              "F");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The branch's other MultiCTe load lists: 160002, whose second note is still in typing, is
// refused at "Envia" with nothing sent; 160004 has its cancellation under way: "Resolve" only
// asks about it until the service decides, then the load list reads as not sent.
TEST_F(Filial2, UmaNotaEmDigitacaoEUmCancelamentoEmAndamentoNoMultiCTe) {
  auto &servico = *std::static_pointer_cast<FakeTransportServices>(sandbox.at("transport"));
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    c.Step("multicte-160002-em-digitacao");
    AbreMultiCTe(c, "160002");
    c.Click(tela, "btnEnviarNFe");
    c.WaitFor([&] { return c.Text(tela, "reLog").contains("Para o envio do Multi CTe todas as notas"); },
              "a recusa da nota em digitação", 60000);
    EXPECT_EQ(Banco("select count(*) from kovra_ven.item_multicte where sequencial_romaneio = 160002"), "0");
    EXPECT_TRUE(servico.Requests("AdicionarCarga").empty());
    c.Grab();
    c.Close(tela);
    c.Gone(tela);

    c.Step("multicte-160004-cancelamento-em-andamento");
    if (c.Ticked(Fat, Grade, "Romaneio", "160002")) c.ClickCell(Fat, Grade, "Romaneio", "160002", "");
    Marca(c, "160004");
    c.Click(Fat, "b_MultiCTe");
    c.Window(tela);
    const auto cancelamento = [&] {
      return Banco("select string_agg(coalesce(situacao_cancelamento, '-'), ',' order by id_romaneio_multicte) "
                   "from kovra_ven.romaneio_multicte where sequencial_romaneio = 160004");
    };
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return servico.Requests("ConsultarDetalhesCancelamentoDaCarga").size() == 1; }, "a consulta", 60000);
    c.WaitFor([&] { return c.Enabled(tela, "btnResolveNFe"); }, "o fim da consulta", 60000);
    EXPECT_EQ(cancelamento(), "E");
    EXPECT_TRUE(servico.Requests("EnviarArquivoXMLNFe").empty());
    c.Grab();
    c.Step("multicte-160004-cancelado");
    servico.DecideCancelamentos();
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return cancelamento() == "C,-"; }, "o cancelamento decidido", 60000);
    EXPECT_EQ(Banco("select situacao_carga_multicte from kovra_ven.romaneio_multicte where sequencial_romaneio = 160004 "
                    "and situacao_cancelamento is null"),
              "Cancelada");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The branch's load list 160003 of three notes in typing: "&eDoc" has the document manager
// authorise them first (its fiscal engine signs them with the branch's certificate, the tax
// authority authorises them), then "&Multi CTe" sends them as one cargo and "Resolve" brings
// back a CT-e per note and the MDF-e.
TEST_F(Filial2, AutorizaNoEDocEEnviaAoMultiCTe) {
  Caminha([this](Clerk &c) {
    const QString tela = "F_MultiCTe";
    AutorizaEResolve160003(c);
    EXPECT_EQ(Banco("select string_agg(cte_situacao || integrado, ',' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "A1,A1,A1")
        << c.Text(tela, "reLog").toStdString();
    EXPECT_EQ(Banco("select mdfe_situacao from kovra_ven.romaneio_multicte where sequencial_romaneio = 160003"), "A");
    // the demo's automatic entry taxes are off: the first CT-e keeps the reason the import
    // stopped, shown in red, and stays off the manifest list for a later "Resolve"
    EXPECT_EQ(Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte | - | -");
    EXPECT_EQ(Banco("select count(*) from kovra_fis.mde_consultaretorno m join kovra_ven.item_multicte i "
                    "on i.cte_chave_acesso = m.chave where i.sequencial_romaneio = 160003"),
              "0");
    EXPECT_TRUE(c.Text(tela, "reLog").contains("Houveram inconsistências na importação da Nota Fiscal de Entrada."));
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The same load list 160003 once the automatic entry taxes are on (their start date typed in
// the administrator's Cadastros > Configurações do Sistema): "Resolve" takes each CT-e in as the
// carrier's incoming invoice, entered on the server's day, its freight item taxed by the freight category's rules and the invoice
// closed with the carrier's invoice as its freight payable; the clerk finds them under
// Fiscal > Notas de Entrada by their keys, and the payable under Financeiro > Títulos a Pagar.
TEST_F(Filial2, AutorizaNoEDocEImportaOsCTeComAsRegrasDeImpostoLigadas) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  db.Exec("UPDATE kovra_nfe.parametros SET diretorio_esquemas = '" + SchemaDir() + "' WHERE codigo_empresa = 2");
  const QString notas = "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = "
                        "i.cte_chave_acesso where i.sequencial_romaneio = 160003";
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    AutorizaEResolve160003(c);
    c.WaitFor([&] { return Banco("select count(*) " + notas) == "3"; }, "as notas de entrada dos CT-e", 120000);
    EXPECT_EQ(Banco("select string_agg(coalesce(cte_log_erros, '-'), ' | ' order by sequencial_pedido) "
                    "from kovra_ven.item_multicte where sequencial_romaneio = 160003"),
              "- | - | -");
    EXPECT_EQ(c.Text(tela, "reLog").count("Nota Fiscal de Entrada importada com sucesso."), 3);
    // closed, of the carrier's supplier, entered on the server's day
    EXPECT_EQ(Banco("select string_agg(distinct n.situacao || '|' || n.codigo_fornecedor || '|' || "
                    "(trunc(n.data_entrada) = trunc(oracle.sysdate())), ',') " + notas),
              "F|100002|true");
    // the freight item by the category's rules: CFOP 2353, ICMS 000 at 12 % of the freight,
    // PIS/COFINS 50 with its credit base
    EXPECT_EQ(Banco("select string_agg(distinct concat_ws('|', e.codigo_material, e.codigo_natureza_operacao::int, "
                    "e.codigo_situacao_tributaria, e.icms::float8, (e.valor_icms_nfe = round(e.base_calculo_icms * 0.12, 2)), "
                    "(e.base_calculo_icms = n.valor_total), e.situacao_tributaria_pis, e.codigo_base_credito), ',') "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_mat.item_entrada e on e.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where i.sequencial_romaneio = 160003"),
              "160905|2353|000|12|t|t|50|3");
    // the carrier bills each freight by its CT-e's invoice: one payable of the whole freight,
    // of the freight category's species, the clerk's, waiting for its visto
    EXPECT_EQ(Banco("select string_agg(distinct concat_ws('|', t.codigo_fornecedor, t.numero_titulo = n.nota_entrada || '-1', "
                    "t.valor = n.valor_total, e.codigo_especie, t.usuario_criacao, coalesce(t.situacao_aprovacao, 'N'), "
                    "t.codigo_empresa), ',') || ':' || count(*) "
                    "from kovra_ven.item_multicte i join kovra_mat.nota_entrada n on n.chave_acesso_nfe = i.cte_chave_acesso "
                    "join kovra_fin.titulo_pagar t on t.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "join kovra_fin.especie_titulo e on e.sequencial_especie_titulo = t.sequencial_especie_titulo "
                    "where i.sequencial_romaneio = 160003"),
              "100002|t|t|DUP|FATURISTA|N|2:3");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);

    c.Step("multicte-160003-notas-de-entrada");
    const QString entrada = "F_Nota_Entrada_Novo", grade = "grd_NotasEntrada";
    const QString chave = Banco("select i.cte_chave_acesso " + notas + " order by i.sequencial_pedido limit 1");
    const QString numero = Banco("select n.nota_entrada " + notas + " order by i.sequencial_pedido limit 1");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(entrada);
    c.Choose(entrada, "Combo_Empresa", "<Todas>");
    c.Choose(entrada, "ComboCampo", "Chave de Acesso");
    c.Type(entrada, "Word_Search", chave);
    c.Click(entrada, "btnLocaliza");
    EXPECT_EQ(c.Column(entrada, grade, "Documento"), QStringList{numero});
    EXPECT_EQ(c.Cell(entrada, grade, "Documento", numero, "Situação"), "Fechada");
    c.Grab();
    c.Close(entrada);
    c.Gone(entrada);

    // the freight payable is listed in Financeiro > Títulos a Pagar, open and pending
    c.Step("multicte-160003-frete-a-pagar");
    const QString lista = "F_Titulo_Pagar";
    const QString valor = Banco("select translate(to_char(n.valor_total, 'FM999,999,990.00'), ',.', '.,') " + notas +
                                " order by i.sequencial_pedido limit 1");
    c.Menu("ex_titulo_pagar");
    c.Window(lista);
    const QString titulo = numero + "-1";
    c.Type(lista, "Word_Search", titulo);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "DBGrid1", "Número", titulo);
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Esp."), "DUP");
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Valor"), valor);
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", titulo, "Liquidação"), "");
    c.Grab();
  });
}

// The branch's resolved load list 160005: the carrier's three CT-e and the MDF-e came back
// with their DACTE and DAMDFE; "Imprimir" prints the marked notes' CT-e merged into one
// document, then the MDF-e's; "Resolve" again finds the same documents at the service.
TEST_F(Filial2, ImprimeOsDocumentosDoRomaneioResolvidoNoMultiCTe) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_MultiCTe";
    const QString chaves = "select string_agg(cte_chave_acesso, ',' order by sequencial_pedido) "
                           "from kovra_ven.item_multicte where sequencial_romaneio = 160005";
    const QString emitidas = Banco(chaves);
    ASSERT_EQ(emitidas.split(',').size(), 3);
    c.Step("multicte-160005-resolvido");
    AbreMultiCTe(c, "160005");
    EXPECT_EQ(c.Text(tela, "btnEnviarNFe"), "Reenvia");
    EXPECT_TRUE(c.Enabled(tela, "btnImprimeCTe"));
    EXPECT_TRUE(c.Enabled(tela, "btnImprimeMDFe"));
    c.Grab();

    const auto imprime = [&](const QString &botao, const QString &copia) {
      const QStringList antes = Impressos();
      c.Click(tela, botao);
      c.WaitFor([&] { return Impressos().size() > antes.size(); }, "o documento impresso", 60000);
      QStringList novos = Impressos();
      for (const QString &a : antes) novos.removeAll(a);
      EXPECT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
      EXPECT_TRUE(novos.value(0).endsWith("Merge.pdf")) << novos.value(0).toStdString();
      const QString arquivo = pasta + "/" + copia;
      QFile::remove(arquivo);
      EXPECT_TRUE(QFile::copy(QDir(impressoes).filePath(novos.value(0)), arquivo));
      QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", arquivo, arquivo.chopped(4)});
      return TextoDoPdf(arquivo);
    };
    c.Step("multicte-160005-imprime-cte");
    c.Click(tela, "b_SelecionarTodos");
    const QString ctes = imprime("btnImprimeCTe", "dacte-160005.pdf");
    EXPECT_EQ(ctes.count("DACTE"), 3) << ctes.left(1500).toStdString();
    EXPECT_TRUE(ctes.contains("TRANSPORTES RIO VERDE LTDA")) << ctes.left(1500).toStdString();
    for (const char *cliente : {"EMPORIO DAS CARNES CUIABA LTDA", "SUPERMERCADO PANTANAL LTDA", "ACOUGUE VARZEA GRANDE LTDA"})
      EXPECT_TRUE(ctes.contains(cliente)) << cliente;
    c.Step("multicte-160005-imprime-mdfe");
    const QString mdfe = imprime("btnImprimeMDFe", "damdfe-160005.pdf");
    EXPECT_TRUE(mdfe.contains("DAMDFE")) << mdfe.left(1500).toStdString();
    EXPECT_TRUE(mdfe.contains("MCT1A60")) << mdfe.left(1500).toStdString();

    c.Step("multicte-160005-resolve");
    c.Click(tela, "btnResolveNFe");
    c.WaitFor([&] { return c.Text(tela, "reLog").contains("Busca de MDFes por Carga realizada com sucesso!"); },
              "os documentos da carga", 60000);
    EXPECT_EQ(Banco(chaves), emitidas);
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
}

// The receivables from the finance menu: a title found by its number and opened in the
// editor on its follow-up comments.
TEST_F(Dia, ProcuraUmTituloAReceberEAbreNoEditor) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe";
    c.Step("titulos-receber");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36019");
    for (const char *caixa : {"CheckBox2", "CheckBox3"}) c.Check(lista, caixa, true);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36019-1");
    EXPECT_EQ(c.Column(lista, "view_TituloReceber", "Número"), QStringList({"36019-1"}));
    c.Grab();
    c.Step("titulos-receber-editor");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEdit1"), "36019-1");
    c.Tab(editor, "PageControl1", "Comentários");
    c.Grab();
    c.Click(editor, "B_Sair");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Pagar: the overdue title 130001 among the payables, then a new
// stand-alone title for supplier 130000 typed in the detail, stored, apportioned and split
// into instalments, the last one with the treasury's check as an occurrence.
TEST_F(Dia, LancaUmTituloAPagarAvulso) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Pagar", detalhe = "F_Titulo_Pagar_Detalhe";
    c.Step("titulos-pagar");
    c.Menu("ex_titulo_pagar");
    c.Window(lista);
    c.Check(lista, "CheckBox3", true);
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "DBGrid1", "Número", "130001");
    c.Grab();
    c.Foto("titulos-pagar");
    c.Step("titulos-pagar-novo");
    c.Click(lista, "B_Novo");
    c.Window(detalhe);
    c.Type(detalhe, "DBEdit1", "FRETE-77");
    c.Type(detalhe, "DBEdit2", "130000");
    c.Type(detalhe, "DBDateEdit2", CurrentDate().addDays(12).toString("dd/MM/yyyy"));
    c.Type(detalhe, "DBEdit7", "350,00");
    EXPECT_EQ(c.Text(detalhe, "DBText_DBEdit2"), "PECUARIA BOA VISTA LTDA");
    c.Grab();
    c.Foto("titulo-pagar");
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);
    EXPECT_EQ(Banco("select valor || '|' || to_char(data_vencimento, 'DD/MM/YYYY') || '|' || origem\n"
                    "  from kovra_fin.titulo_pagar where numero_titulo = 'FRETE-77'"),
              "350.00|" + CurrentDate().addDays(12).toString("dd/MM/yyyy") + "|D");
    // the title apportioned to the slaughter's administrative expenses, then split into two
    // more instalments, 30 days apart, each taking its share of the apportionment
    c.Step("titulos-pagar-distribuicao");
    c.Click(lista, "B_Pesquisa");
    c.ClickCell(lista, "DBGrid1", "Número", "FRETE-77", "Número");
    c.Click(lista, "B_Altera");
    c.Window(detalhe);
    c.Tab(detalhe, "PageControl1", "Distribuição Financeira");
    c.Click(detalhe, "b_adiciona");
    c.Window("F_Titulo_Pagar_Detalhe_Custo");
    c.Type("F_Titulo_Pagar_Detalhe_Custo", "edtEmpenho", "4.1.1.01");
    c.Type("F_Titulo_Pagar_Detalhe_Custo", "edtObjeto", "36001");
    c.Grab();
    c.Foto("titulo-pagar-distribuicao");
    c.Click("F_Titulo_Pagar_Detalhe_Custo", "B_Grava");
    c.Gone("F_Titulo_Pagar_Detalhe_Custo");
    EXPECT_EQ(c.Text(detalhe, "lblADistribuir"), "0,00");
    c.Step("titulos-pagar-parcelas");
    c.Click(detalhe, "b_parcela");
    c.Window("F_GerarParcelasContasPagar");
    c.Type("F_GerarParcelasContasPagar", "Edit1", "2");
    c.Grab();
    c.Click("F_GerarParcelasContasPagar", "B_OK");
    c.Answer("Confirma a criação das parcelas?", "Sim");
    c.Answer("Parcelas geradas com sucesso !", "OK");
    c.Close("F_GerarParcelasContasPagar");
    c.Gone("F_GerarParcelasContasPagar");
    EXPECT_EQ(c.Text(detalhe, "DBEdit1"), "FRETE-79");
    // the treasury's check noted on the last instalment
    c.Tab(detalhe, "PageControl1", "Ocorrências");
    c.Click(detalhe, "b_add_ocorrencia");
    c.Window("F_Titulo_Pagar_Detalhe_Ocorrencia");
    c.Type("F_Titulo_Pagar_Detalhe_Ocorrencia", "DBEdit1", "13006");
    c.Click("F_Titulo_Pagar_Detalhe_Ocorrencia", "B_Grava");
    c.Gone("F_Titulo_Pagar_Detalhe_Ocorrencia");
    c.Close(detalhe);
    c.Gone(detalhe);
    EXPECT_EQ(Banco("select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY'), ', '\n"
                    "  order by numero_titulo) from kovra_fin.titulo_pagar where numero_titulo like 'FRETE-%'"),
              "FRETE-77 " + CurrentDate().addDays(12).toString("dd/MM/yyyy") + ", FRETE-78 " +
                  CurrentDate().addDays(42).toString("dd/MM/yyyy") + ", FRETE-79 " +
                  CurrentDate().addDays(72).toString("dd/MM/yyyy"));
    EXPECT_EQ(Banco("select string_agg(c.codigo_objeto_custo || ' ' || c.valor, ', ' order by t.numero_titulo)\n"
                    "  from kovra_fin.custo_titulo_pagar c join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar)\n"
                    " where t.numero_titulo like 'FRETE-%'"),
              "36001 350.00, 36001 350.00, 36001 350.00");
    EXPECT_EQ(Banco("select o.id_ocorrencia_pagar || ' ' || o.complemento from kovra_fin.historico_ocorrencia o\n"
                    "  join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar) where t.numero_titulo = 'FRETE-79'"),
              "13006 .");
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Pagar: the title of the open note 130502 shows its note paid whole,
// and "Vencimentos" lists the note's titles.
TEST_F(Dia, VeANotaDeUmTituloAPagar) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", vencimentos = "F_Titulo_Pagar_Vencimentos_Notas_Entrada";
    c.Step("titulos-pagar-nota");
    AbreTituloAPagar(c, "130502", "Nota Entrada");
    c.SeeInGrid(detalhe, "DBGrid_NotaEntrada", "Valor Pago", "620,00");
    c.Grab();
    c.Click(detalhe, "B_Vencimentos");
    c.Window(vencimentos);
    c.SeeInGrid(vencimentos, "DBGrid1", "Origem", "Notas de Entradas");
    c.Grab();
    c.Close(vencimentos);
    c.Gone(vencimentos);
    FechaTituloAPagar(c);
  });
}

// Financeiro > Títulos a Pagar: title 131000 paid half by a credit at Itaú and half by a PIX
// key at Bradesco lists both modalities, and leaves nothing to a new one; the PIX row opened
// again shows its key, and its sub-tab follows the launch form chosen.
TEST_F(Dia, VeAsModalidadesDeUmTituloAPagar) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe";
    c.Step("titulos-pagar-modalidades");
    AbreTituloAPagar(c, "131000", "Modalidade Pagamento");
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "237");
    EXPECT_FALSE(c.Enabled(detalhe, "SpeedButton1"));
    c.Grab();

    // the PIX row opened with "&Modifica": Bradesco's tab on its key; another launch form
    // puts the credit sub-tab in its place and the key's back again; left without saving
    const QString tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-modalidade-aberta");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "237", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    EXPECT_TRUE(c.Visible(tela, "DBM_chave_pix"));
    EXPECT_EQ(c.Text(tela, "DBM_chave_pix"), "12345678909");
    c.Grab();
    c.Step("titulos-pagar-modalidade-outra-forma");
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Crédito em Conta Corrente\t");
    EXPECT_TRUE(c.Visible(tela, "dbAgFornBradesco"));
    EXPECT_FALSE(c.Visible(tela, "DBM_chave_pix"));
    c.Grab();
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Pix Transferência");
    EXPECT_TRUE(c.Visible(tela, "DBM_chave_pix"));
    EXPECT_FALSE(c.Visible(tela, "dbAgFornBradesco"));
    c.Click(tela, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || chave_pix, ';')"
                  " from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131000 and chave_pix is not null"),
            "237/45/12345678909");
}

// Financeiro > Títulos a Pagar: the salt purchase 130000 gets the scanned receipt picked in
// the file dialog, opened in the preview under its cleaned name and removed again; the
// script attached by mistake is not opened, and the opened copy goes with the detail.
TEST_F(Dia, AnexaAbreEExcluiUmArquivoDeUmTituloAPagar) {
  QTemporaryDir pasta;
  const QString recibo = pasta.filePath("recibo do sal.12.pdf");
  {
    QPdfWriter pdf(recibo);
    QPainter pintor(&pdf);
    pintor.drawText(QPointF(200, 400), "Recibo do sal mineral - 1.000,00");
  }
  const QString copia = QDir(qEnvironmentVariable("KOVRA_TEMP_DIR")).filePath("recibo_do_sal_12.pdf");
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", grade = "DBGrid_Anexos";
    c.Step("titulos-pagar-anexos");
    AbreTituloAPagar(c, "130000", "Anexos");
    c.SeeInGrid(detalhe, grade, "Arquivo", "atualiza.sh");
    EXPECT_TRUE(c.Enabled(detalhe, "B_ExcluiAnexos"));
    c.ClickCell(detalhe, grade, "Arquivo", "atualiza.sh", "Arquivo");
    c.Answer("O anexo atualiza.sh é um programa e não será aberto.", "OK");

    c.Step("titulos-pagar-anexa");
    AnexaArquivo(c, detalhe, "F_Titulo_Pagar_Detalhe_Anexos", recibo, "Recibo assinado do sal");
    c.SeeInGrid(detalhe, grade, "Arquivo", "recibo do sal.12.pdf");
    EXPECT_EQ(Banco("select descricao || '|' || length(arquivo) from kovra_fin.titulo_pagar_anexos"
                    " where nome_arquivo = 'recibo do sal.12.pdf' and sequencial_titulo_pagar = 130000"),
              "Recibo assinado do sal|" + QString::number(QFileInfo(recibo).size()));

    c.Step("titulos-pagar-anexo-aberto");
    c.ClickCell(detalhe, grade, "Arquivo", "recibo do sal.12.pdf", "Arquivo");
    c.Window("PrintPreview");
    EXPECT_EQ(c.Gui([] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "PrintPreview" && w->isVisible()) return w->windowTitle();
      return QString();
    }), "recibo_do_sal_12.pdf");
    EXPECT_TRUE(QFile::exists(copia));
    c.Press("Fechar");
    c.Gone("PrintPreview");

    c.Step("titulos-pagar-anexo-excluido");
    c.ClickCell(detalhe, grade, "Arquivo", "recibo do sal.12.pdf", "Descrição");
    c.Click(detalhe, "B_ExcluiAnexos");
    c.Answer("Deseja excluir registro?", "Sim");
    c.WaitFor([&] { return !c.Column(detalhe, grade, "Arquivo").contains("recibo do sal.12.pdf"); },
              "o anexo fora da grade", 10000);
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_pagar_anexos where sequencial_titulo_pagar = 130000"), "4");
    c.Grab();
    FechaTituloAPagar(c);
    EXPECT_FALSE(QFile::exists(copia));
  });
}

// Financeiro > Títulos a Pagar: title 131006 of Laticínios Prado Verde paid half by a credit at
// Itaú and half by his PIX key at Bradesco on the modality screen, stored and read back; then
// his account updated from the Itaú row with "&Atualizar Fornecedor", leading zeros kept.
TEST_F(Dia, PagaUmTituloAPagarMetadeNoItauMetadePorPix) {
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-modalidade-itau");
    NovaModalidade(c, "131006", "341", "dbFormaLancamentoItau", "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    c.Type(tela, "dbValorItau", "300,00");
    c.Type(tela, "dbeCnpjCpfItau", "11222333000181");
    c.Grab();
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.Step("titulos-pagar-modalidade-pix");
    c.Click(detalhe, "SpeedButton1");
    c.Window(tela);
    c.Type(tela, "DBEdit2", "237");
    c.Choose(tela, "DBCBFormaLancamentoBradesco", "Pix Transferência");
    c.Type(tela, "dbeCnpjCpfBradesco", "11222333000181");
    c.Grab();
    c.Foto("modalidade-pix");
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "237");
    EXPECT_FALSE(c.Enabled(detalhe, "SpeedButton1")) << "nothing left to a third";
    EXPECT_EQ(c.Text(detalhe, "DBText_ValorCarteira"), "0,00");
    c.Grab();
    c.Step("titulos-pagar-atualiza-fornecedor");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "341", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    c.Type(tela, "dbCcFornItau", "0098765");
    c.Click(tela, "B_AtualizaCadForn");
    c.Answer("Confirma a atualização dos dados", "Sim");
    c.Answer("Dados atualizados!", "OK");
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select codigo_agencia || '/' || conta_corrente from kovra_mat.fornecedor where codigo_fornecedor = 131000"),
            "0123/0098765");
  EXPECT_EQ(Banco("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || valor || '/' ||"
                  " coalesce(conta_corrente_fornecedor, chave_pix), ';' order by id_titulo_pagar_modalidade)"
                  " from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"),
            "341/01/300.00/0045678;237/45/300.00/11222333000181");
}

// Title 132000 (150.00) paid by Itaú's slip typed as its typed line at Itaú: the slip's bank
// brings its default barcode type, the line is checked and cut into the grid's fields when
// it is left; stored and opened again with the same fields.
TEST_F(Dia, PagaUmTituloAPagarPorBoletoDigitado) {
  // Itaú's slip of 150,00 due in twelve days (a slip due before the title's issue is refused)
  const QString codigo = febraban::CodigoBarras(
      "341", febraban::FatorVencimento(CurrentDate().addDays(12), CurrentDate(), "341"), 15000, "1091234567800057123457000");
  const QString linha = febraban::LinhaDigitavel(codigo);
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade";
    c.Step("titulos-pagar-boleto-itau");
    NovaModalidade(c, "132000", "341", "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    c.Type(tela, "dbtCodBancoFornItau", "341");
    EXPECT_EQ(c.Text(tela, "lblTipoCodBarItau"), "ITAU CARTEIRA 109");
    c.Pick(tela, "rgTipoLayoutItau", "Linha Digitável");
    c.Type(tela, "edtCodBarItau", linha);
    c.Type(tela, "dbValorItau", "150,00");
    c.Type(tela, "dbeCnpjCpfItau", "11222333000181");
    c.Grab();
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.Step("titulos-pagar-boleto-itau-reaberto");
    c.ClickCell(detalhe, "DBGrid3", "Banco", "341", "Banco");
    c.Click(detalhe, "SpeedButton2");
    c.Window(tela);
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Gone(tela);
    FechaTituloAPagar(c);
  });
  EXPECT_EQ(Banco("select codigo_banco || '/' || fator_vencimento || '/' || valor_documento || '/' || campo_livre || '/' ||"
                  " nosso_numero || '/' || carteira from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 132000"),
            "341/" + codigo.mid(5, 4) + "/150.00/1091234567800057123457000/12345678/109");
}

// Financeiro > Títulos a Pagar at the payables desk "PAGAR01" (its serial barcode reader on
// COM3, here a pseudo-terminal): title 132003's electricity bill read at Santander, the value
// and due date taken from the barcode when the clerk leaves its edit, and stored.
TEST_F(Dia, PagaUmaContaAPagarLidaPeloLeitor) {
  PseudoTerminal leitor;
  qputenv("KOVRA_COM3", leitor.path.toLocal8Bit());
  qputenv("KOVRA_COMPUTER_NAME", "PAGAR01");
  const QDate vencimento = QDate::fromString(
      Banco("select to_char(data_vencimento, 'YYYY-MM-DD') from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 132003"),
      Qt::ISODate);
  const QString conta = ContaDeEnergia(vencimento);
  Caminha([&](Clerk &c) {
    const QString detalhe = "F_Titulo_Pagar_Detalhe", tela = "F_Titulo_Pagar_Detalhe_Modalidade",
                  barra = "edtCodBarraSantanderCtaTriComCodigoBarra";
    c.Step("titulos-pagar-conta-leitor");
    NovaModalidade(c, "132003", "33", "dbFormaLancamentoSantander", "Pagamento de Contas e Tributos com Código de Barras");
    EXPECT_EQ(c.Text(tela, "Label269"), "Leitor CodBar ativado");
    // the clerk's click into the barcode edit, then the scan: the code shows, nothing is cut yet
    QWidget *modalidade = c.Window(tela);
    c.Gui([&] {
      QWidget *edit = modalidade->findChild<QWidget *>(barra);
      modalidade->activateWindow();
      edit->setFocus(Qt::MouseFocusReason);
    });
    leitor.Send("  " + conta.toLatin1() + " \r\n");
    c.WaitFor([&] { return c.Text(tela, barra) == conta; }, "a conta lida pelo leitor", 15000);
    EXPECT_EQ(c.Text(tela, "edtLinDig4SantanderCtaTriComCodigoBarra"), "");
    c.Grab();

    c.Step("titulos-pagar-conta-lida");
    c.Key(tela, Qt::Key_Tab);
    c.WaitFor([&] { return c.Text(tela, "edtLinDig4SantanderCtaTriComCodigoBarra") == "789012345003"; },
              "a linha digitável da conta", 10000);
    EXPECT_EQ(c.Text(tela, "edtValorSantanderCtaTriComCodigoBarra"), "187,50");
    EXPECT_EQ(c.Text(tela, "edtDataVencimentoSantanderCtaTriComCodigoBarra"), vencimento.toString("dd/MM/yyyy"));
    c.Type(tela, "dbePagamentoContasSantander", CurrentDate().toString("dd/MM/yyyy"));
    c.Grab();

    c.Step("titulos-pagar-conta-gravada");
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "33");
    c.Grab();
    FechaTituloAPagar(c);
  });
  qunsetenv("KOVRA_COM3");
  qunsetenv("KOVRA_COMPUTER_NAME");
  EXPECT_EQ(Banco("select codigo_barra_boleto || '|' || linha_digitavel_boleto || '|' || valor || '|' || valor_documento"
                  " || '|' || to_char(data_vencimento_boleto, 'YYYY-MM-DD') from kovra_fin.titulo_pagar_modalidade"
                  " where sequencial_titulo_pagar = 132003"),
            conta + "|" + arrecadacao::LinhaDigitavel(conta) + "|187.50|187.50|" + vencimento.toString(Qt::ISODate));
}

// Financeiro > Títulos a Receber: the slip of title 22001-1 of load list 2201, made from the
// list's "Boleto" with a justification and printed; the PDF lands in the print folder.
TEST_F(Dia, ImprimeOBoletoDeUmTituloAReceber) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-titulo");
    PedeBoletoDoTitulo(c, "22001-1", "segunda via pedida pelo cliente");
    c.Grab();
    const QStringList antes = Impressos();
    c.Click(dialogo, "B_Imprime");
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.Answer("Boletos enviados para", "OK");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "o boleto na pasta de impressão", 60000);
    EXPECT_EQ(Banco("select justificativa from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 22001"),
              "segunda via pedida pelo cliente");
    EXPECT_FALSE(Banco("select linha_digitavel_boleto from kovra_fin.titulo_receber where sequencial_titulo_receber = "
                       "22001")
                     .isEmpty());
    c.Gone(dialogo);
    c.Grab();
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: title 36510-1 came back from the bank (its withdrawal
// instruction): the clerk replaces its slip by a new title from the editor's "Boleto" tab.
TEST_F(Dia, SubstituiOBoletoDeUmTituloRetiradoDoBanco) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe",
                  dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar";
    c.Step("boleto-substituto");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36510-1");
    c.Check(lista, "CheckBox3", true);  // overdue titles too
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36510-1");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    c.Tab(editor, "PageControl1", "Boleto");
    c.Click(editor, "btnSubstituirBoleto");
    c.Window(dialogo);
    EXPECT_EQ(c.Text(dialogo, "edtTitulo"), "36510-2");
    c.Grab();
    c.Click(dialogo, "B_Gravar");
    c.Answer("Conversão realizada com sucesso! Gerado a Chave", "OK");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where numero_titulo = '36510-2' and valor = 1800"), "1");
    c.Grab();
    c.Click(dialogo, "B_Sair");
    c.Gone(dialogo);
    // the title read again after the conversion: nothing of the clerk's to keep
    c.Click(editor, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: title 36513-1 went to the credit bureau with 36514-1 in
// remittance 365: the clerk opens the slip of that communication from the "Serasa/PEFIN" tab;
// it is stored on the communication's item.
TEST_F(Dia, VisualizaOBoletoDaComunicacaoSerasa) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe";
    c.Step("boleto-serasa");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36513-1");
    c.Check(lista, "CheckBox3", true);  // overdue titles too
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36513-1");
    c.Click(lista, "B_Altera");
    c.Window(editor);
    c.Tab(editor, "PageControl1", "Serasa/PEFIN");
    c.Grab();
    c.Click(editor, "btnVisualizaBoletoSerasa");
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.Step("boleto-serasa-visualizado");
    c.Press("Fechar");
    c.WaitFor([&] {
      return Banco("select count(*) from kovra_fin.serasa_pefin_item where id_serasa_pefin_item = 36500 "
                   "and boleto_impresso is not null and sequencial_titulo_gerado is null") == "1";
    }, "o boleto gravado na comunicação", 60000);
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where numero_titulo = 'PEFIN-365'"), "0");
    c.Click(editor, "B_Sair");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Títulos a Receber: the slips of the branch's titles 36260 (two instalments),
// whose accounts send their slips through the slip service: made from the list's "Boleto" in
// one batch, registered at the stand-in, their PDFs stored with the titles and printed.
TEST_F(Filial2, ImprimeOsBoletosDeTitulosPeloServicoDeBoletos) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-servico");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Type(lista, "Word_Search", "36260");
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "36260");
    c.Click(lista, "b_SelecionarTodos");
    c.Click(lista, "b_Boleto");
    c.Answer("Confirma a geração dos boletos dos Títulos selecionados?", "Sim");
    c.Window(dialogo);
    c.Type(dialogo, "mmJustificativa", "boletos registrados pelo servico");
    c.Grab();
    const QStringList antes = Impressos();
    c.Click(dialogo, "B_Imprime");
    // the branch's certificate at the service expires in 5 days: told before each slip
    for (int i = 0; i < 2; ++i) c.Answer("Faltam 5 dias para o vencimento do Certificado!", "OK");
    c.Answer("Boletos enviados para", "OK");
    c.WaitFor([&] { return Impressos().size() >= antes.size() + 2; }, "os boletos na pasta de impressão", 60000);
    EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber || ' ' || origem || ' ' || justificativa, ',' "
                    "order by sequencial_titulo_receber || ' ' || origem || ' ' || justificativa) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber in (36260, 36261)"),
              "36260 M boletos registrados pelo servico,36261 M boletos registrados pelo servico");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber in (36260, 36261) "
                    "and id_integracao_plugboleto is not null and tipo_remessa = 'PM'"),
              "2");
    c.Gone(dialogo);
    c.Grab();
    c.Close(lista);
    c.Gone(lista);
  });
}

// Financeiro > Bancos: the clerk corrects Sicoob's payment-file layout and places the
// amount on its cheque form.
TEST_F(Dia, CorrigeOBancoEAPosicaoDoValorNoCheque) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Banco", editor = "F_Banco_Detalhe", valor = "F_Detalhe_Banco_Cheque_Valores";
    c.Step("bancos");
    c.Menu("ex_banco");
    c.Window(lista);
    c.SeeInGrid(lista, "DBGrid1", "Nome", "BANCO SICOOB S.A.");
    c.Grab();
    c.Step("bancos-sicoob");
    c.ClickCell(lista, "DBGrid1", "Código", "756", "Nome", true);
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEdit2"), "BANCO SICOOB S.A.");
    c.Tab(editor, "PageControl1", "Pagamento Eletrônico");
    c.Choose(editor, "DBComboBox1", "CNAB 240");
    c.Grab();
    c.Step("bancos-sicoob-cheque");
    c.Tab(editor, "PageControl1", "Cheque");
    c.Click(editor, "b_valor");
    c.Window(valor);
    c.Type(valor, "SpinEdit1", "3");
    c.Type(valor, "SpinEdit2", "58");
    c.Grab();
    c.Click(valor, "B_Sair");
    c.Gone(valor);
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    c.Close(lista);
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select leiaute_pagfor || '|' || linha_valor || '|' || coluna_valor from kovra_fin.banco "
                  "where codigo_banco = 756"),
            "CNAB 240|3|58");
}

// Financeiro > Liquidação de Títulos: title 36750-1, ten days late, settled in cash with its
// fine and interest; 36755-1 and 36756-1 by bank in one movement; the cash settlement then
// cancelled from the settled list.
TEST_F(Dia, LiquidaTitulosAVistaEPorBancoECancelaUmaBaixa) {
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", detalhe = "F_Recebimento_Titulo_Banco_Detalhe",
                  banco = "F_Recebimento_Titulo_Banco";
    c.Step("liquidacao-a-vista");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36750");
    c.SeeInGrid(tela, "DBGrid3", "Chave", "36750");
    EXPECT_EQ(c.Cell(tela, "DBGrid3", "Chave", "36750", "Valor Atualizado"), "102,50");
    c.Type(tela, "Edit3", "36750");
    c.Click(tela, "b_baixar");
    c.Window(detalhe);
    EXPECT_EQ(c.Text(detalhe, "DBEdit7"), "2,00");
    EXPECT_EQ(c.Text(detalhe, "DBEdit6"), "102,50");
    c.Grab();
    c.Click(detalhe, "B_Grava");
    c.Answer("Baixa gravada: título 36750-1, valor líquido 102,50.", "OK");
    c.Gone(detalhe);
    c.WaitFor([&] { return Banco("select valor_recebido from kovra_fin.titulo_receber where sequencial_titulo_receber = 36750") ==
                           "102.50"; },
              "o título 36750 liquidado", 30000);

    c.Step("liquidacao-banco");
    c.Type(tela, "Edit1", "36755");
    c.Type(tela, "Edit1", "36756");
    c.Type(tela, "Edit3", "36753");
    c.ClickCell(tela, "DBGrid3", "Chave", "36755", "Título");
    c.ClickCell(tela, "DBGrid3", "Chave", "36756", "Título", false, Qt::ControlModifier);
    c.Click(tela, "b_baixar");
    c.Window(banco);
    EXPECT_EQ(c.Text(banco, "Edit7"), "DIVERSOS");
    EXPECT_EQ(c.Text(banco, "Label9"), "425,50");
    c.Grab();
    c.Click(banco, "B_OK");
    c.Answer("Baixa gravada: 2 título(s), valor líquido 425,50", "OK");
    c.Gone(banco);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.recebimento_titulo where sequencial_titulo_receber in "
                                 "(36755, 36756)") == "2"; },
              "os títulos 36755 e 36756 liquidados pelo banco", 30000);

    c.Step("liquidacao-cancelada");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "DIVERSOS");
    c.ClickCell(tela, "DBGrid1", "Documento", "36750-1", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36750-1");
    for (const auto &[grade, coluna] : {std::pair{"DBGrid1", "Valor"}, std::pair{"DBGrid2", "Líquido"}})
      EXPECT_EQ(c.Cut(tela, grade, coluna).join(" | ").toStdString(), "") << coluna;
    c.Grab();
    c.Click(tela, "b_cancelar");
    c.Answer("Deseja Realmente Cancelar a Baixa ?", "Sim");
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber = "
                                 "36750") == "1"; },
              "o título 36750 aberto de novo", 30000);
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36750"), "0");
  EXPECT_EQ(Banco("select m.valor from kovra_fin.movimento_bancario m join kovra_fin.recebimento_titulo r "
                  "using (sequencial_movimento_bancario) where r.sequencial_titulo_receber = 36756"),
            "425.50");
}

// Financeiro > Liquidação de Títulos: title 36753-1 settled by payroll deduction and 36752-1
// written off, both then in the settled list.
TEST_F(Dia, LiquidaUmTituloEmFolhaEBaixaOutroPorCancelamento) {
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", detalhe = "F_Recebimento_Titulo_Banco_Detalhe";
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    const std::pair<const char *, const char *> baixas[] = {{"36753", "36751"}, {"36752", "36752"}};
    for (const auto &[titulo, tipo] : baixas) {
      c.Step(QString("liquidacao-tipo-") + tipo);
      c.Type(tela, "Edit1", titulo);
      c.Type(tela, "Edit3", tipo);
      c.ClickCell(tela, "DBGrid3", "Chave", titulo, "Título");
      c.Click(tela, "b_baixar");
      c.Window(detalhe);
      c.Grab();
      c.Click(detalhe, "B_Grava");
      c.Answer(QString("Baixa gravada: título %1-1").arg(titulo), "OK");
      c.Gone(detalhe);
      c.WaitFor([&] { return Banco(QString("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = %1 "
                                           "and codigo_tipo_baixa = %2").arg(titulo, tipo)) == "1"; },
                QString("o título %1 liquidado").arg(titulo), 30000);
    }
    c.Step("liquidacao-folha-e-cancelamento-liquidados");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "36753-1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "36752-1");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber || ':' || codigo_tipo_baixa, ',' "
                  "order by sequencial_titulo_receber) "
                  "from kovra_fin.titulo_receber where sequencial_titulo_receber in (36752, 36753) and data_baixa is not null"),
            "36752:36752,36753:36751");
}

// Financeiro > Liquidação de Títulos: titles 36752-1 and 36756-1 of one customer converted
// into one new promissory note for their total, printed from the settled list.
TEST_F(Dia, ConverteDoisTitulosEmNotaPromissoriaEImprime) {
  const QString hoje = CurrentDate().toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", conversao = "F_Recebimento_Titulo_Conversao",
                  novo = "F_Recebimento_Titulo_Conversao_Detalhe";
    c.Step("conversao-titulos");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36752");
    c.Type(tela, "Edit1", "36756");
    c.Type(tela, "Edit3", "36755");
    c.ClickCell(tela, "DBGrid3", "Chave", "36752", "Título");
    c.ClickCell(tela, "DBGrid3", "Chave", "36756", "Título", false, Qt::ControlModifier);
    c.Click(tela, "b_baixar");
    c.Window(conversao);
    EXPECT_EQ(c.Text(conversao, "lbCliente"), "Cliente: 1002 - ATACADAO CENTRO OESTE LTDA");
    c.Click(conversao, "b_adiciona");
    c.Window(novo);
    EXPECT_EQ(c.Text(novo, "DBEdit4"), "625,50");
    EXPECT_EQ(c.Text(novo, "DBEdit12"), "NPR");
    c.Type(novo, "ZoruzoDBDateTimeEdit2", CurrentDate().addDays(30).toString("ddMMyyyy"));
    c.Grab();
    c.Click(novo, "B_Grava");
    c.Gone(novo);
    EXPECT_EQ(c.Text(conversao, "lbTotalTitulo"), "625,50");
    c.Grab();
    c.Click(conversao, "B_OK");
    c.Gone(conversao);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber in "
                                 "(36752, 36756)") == "0"; },
              "os títulos 36752 e 36756 convertidos", 30000);

    c.Step("conversao-nota-promissoria");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.ClickCell(tela, "DBGrid1", "Esp.", "CONV.", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36756-1");
    c.Grab();
    c.Click(tela, "B_Imprime");
    c.Window("F_Preview");
    c.Close("F_Preview");
    c.Gone("F_Preview");
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select t.valor || '/' || e.codigo_especie || '/' || (t.data_vencimento = current_date + 30) "
                  "from kovra_fin.item_conversao_receber i join kovra_fin.titulo_receber t "
                  "on t.sequencial_titulo_receber = i.sequencial_titulo_destino join kovra_fin.especie_titulo e "
                  "using (sequencial_especie_titulo) where i.tipo = 'D' and i.sequencial_conversao = "
                  "(select sequencial_conversao from kovra_fin.item_conversao_receber where sequencial_titulo_origem = 36752)"),
            "625.50/NPR/true");
}

// Financeiro > Liquidação de Títulos at the second cashier's desk (its serial reader on COM2,
// here a pseudo-terminal): title 36900-1 settled by two post-dated cheques, one typed after
// "Código Barra", one read by the reader; then seen in the settled list.
TEST_F(Dia, LiquidaUmTituloPorDoisChequesPreDatados) {
  PseudoTerminal leitor;
  qputenv("KOVRA_COM2", leitor.path.toLocal8Bit());
  qputenv("KOVRA_COMPUTER_NAME", "CAIXA02");
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  Caminha([&](Clerk &c) {
    const QString tela = "F_Recebimento_Titulo", dialogo = "F_Recebimento_Titulo_Cheque",
                  cheque = "F_Recebimento_Titulo_Cheque_Detalhe";
    c.Step("liquidacao-cheque-digitado");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", "36900");
    c.SeeInGrid(tela, "DBGrid3", "Chave", "36900");
    c.Type(tela, "Edit3", "36754");
    c.Click(tela, "b_baixar");
    c.Window(dialogo);
    EXPECT_EQ(c.Text(dialogo, "Label12"), "BRADESCO MOVIMENTO");
    c.Click(dialogo, "SpeedButton1");
    c.Window(cheque);
    c.Click(cheque, "B_CodigoBarra");
    c.Type(cheque, "DBEdit4", LinhaCmc7("001", "4455", "123987", "0000654321"));
    EXPECT_EQ(c.Text(cheque, "DBText1"), "BANCO DO BRASIL S.A.");
    c.Type(cheque, "DBDateEdit1", CurrentDate().addDays(15).toString("dd/MM/yyyy"));
    c.Type(cheque, "DBEdit9", "200,00");
    c.Grab();
    c.Click(cheque, "B_Grava");
    c.Gone(cheque);

    c.Step("liquidacao-cheque-lido");
    c.Click(dialogo, "SpeedButton1");
    c.Window(cheque);
    const QByteArray linha = "\x02" + LinhaCmc7("237", "3210", "000451", "0000123456").toLatin1() + "\x03";
    c.WaitFor([&] { return c.Text(cheque, "DBEdit4").isEmpty(); }, "a janela do cheque pronta", 10000);
    leitor.Send(linha);
    c.WaitFor([&] { return c.Text(cheque, "DBText1") == "BANCO BRADESCO S.A."; }, "o cheque lido pelo leitor", 15000);
    EXPECT_EQ(c.Text(cheque, "DBEdit3"), "000451");
    c.Type(cheque, "DBDateEdit1", CurrentDate().addDays(45).toString("dd/MM/yyyy"));
    c.Type(cheque, "DBEdit9", "180,00");
    c.Grab();
    c.Click(cheque, "B_Grava");
    c.Gone(cheque);
    c.SeeInGrid(dialogo, "DBGrid2", "Cheque", "000451");
    EXPECT_EQ(c.Text(dialogo, "lbTotalCheque"), "380,00");
    c.Grab();
    c.Click(dialogo, "B_OK");
    c.Gone(dialogo);
    c.WaitFor([&] { return Banco("select count(*) from kovra_fin.v_titulo_receber_aberto where sequencial_titulo_receber = "
                                 "36900") == "0"; },
              "o título 36900 liquidado pelos cheques", 30000);

    c.Step("liquidacao-cheques-liquidados");
    c.Tab(tela, "PageControl1", "Títulos Liquidados");
    c.Type(tela, "ZoruzoDateTimeEdit1", hoje);
    c.Type(tela, "ZoruzoDateTimeEdit2", hoje);
    c.Click(tela, "SpeedButton1");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "000451");
    c.SeeInGrid(tela, "DBGrid1", "Documento", "123987");
    c.ClickCell(tela, "DBGrid1", "Documento", "000451", "Histórico");
    c.SeeInGrid(tela, "DBGrid2", "Título", "36900-1");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  qunsetenv("KOVRA_COM2");
  qunsetenv("KOVRA_COMPUTER_NAME");
  EXPECT_EQ(Banco("select string_agg(c.numero_cheque || ':' || c.valor || ':' || c.codigo_banco, ',' order by c.numero_cheque || ':' || c.valor || ':' || c.codigo_banco) "
                  "from kovra_fin.cheque_pre c join kovra_fin.link_recebimento_cheque l using (sequencial_cheque_pre) "
                  "join kovra_fin.recebimento_titulo_cheque r using (id_recebimento_titulo_cheque) "
                  "where r.sequencial_titulo_receber = 36900"),
            "000451:180.00:237,123987:200.00:1");
}

// Financeiro > Instruções de Cobrança: "não receber após o vencimento" recorded on titles
// 36752-1 and 36753-1, found by their number.
TEST_F(Dia, RegistraUmaInstrucaoEmDoisTitulos) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo", detalhe = "F_Instrucao_Titulo_Detalhe";
    c.Step("instrucao-titulos");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "22002");
    EXPECT_EQ(c.Text(tela, "Lb_Instrucao"), "NAO RECEBER APOS O VENCIMENTO");
    c.Choose(tela, "ComboBox1", "Numero");
    c.Choose(tela, "ComboBox2", "Iniciado");
    c.Type(tela, "Edit_Pesquisa", "3675");
    c.Click(tela, "B_Pesquisa");
    c.ClickCell(tela, "DBGrid1", "Chave", "36752", "Número");
    c.ClickCell(tela, "DBGrid1", "Chave", "36753", "Número", false, Qt::ControlModifier);
    c.Click(tela, "b_adiciona");
    c.Window(detalhe);
    c.Type(detalhe, "DBMemo1", "Cliente pediu prorrogação");
    c.Grab();
    c.Click(detalhe, "B_OK");
    c.Gone(detalhe);
    c.SeeInGrid(tela, "DBGrid2", "Número", "36753-1");
    c.Grab();
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) "
                  "from kovra_fin.instrucao_titulo "
                  "where id_instrucao_cobranca = 22002 and sequencial_titulo_receber in (36752, 36753)"),
            "36752,36753");
}

// Financeiro > Instruções de Cobrança: title 36757-1 moved to Bradesco slips, on the
// company's movement account.
TEST_F(Dia, MudaAEspecieDeCobrancaDeUmTitulo) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo";
    c.Step("instrucao-especie");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "36003");
    EXPECT_TRUE(c.Enabled(tela, "Edit_Especie"));
    c.Type(tela, "Edit_Especie", "22001");
    EXPECT_EQ(c.Text(tela, "Lb_Especie"), "BOLETO BRADESCO");
    EXPECT_TRUE(c.Visible(tela, "Panel_Conta"));
    c.Type(tela, "EdtEmpresaLocal", "1");
    c.Type(tela, "EdtContaCorrente", "36002");
    EXPECT_EQ(c.Text(tela, "LbConta"), "BRADESCO MOVIMENTO");
    c.Choose(tela, "ComboBox1", "Numero");
    c.Choose(tela, "ComboBox2", "Iniciado");
    c.Type(tela, "Edit_Pesquisa", "36757");
    c.Click(tela, "B_Pesquisa");
    c.ClickCell(tela, "DBGrid1", "Chave", "36757", "Número");
    c.Click(tela, "b_adiciona");
    c.SeeInGrid(tela, "DBGrid2", "Número", "36757-1");
    EXPECT_EQ(c.Cell(tela, "DBGrid2", "Número", "36757-1", "Complemento"), "22001");
    c.Grab();
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select complemento || ':' || seq_conta_corrente from kovra_fin.instrucao_titulo "
                  "where id_instrucao_cobranca = 36003 and sequencial_titulo_receber = 36757"),
            "22001:36002");
}

// Financeiro > Instruções de Cobrança: the duplicates of yesterday's closed load list are
// registered at the bank; once registered, the closed lists offer them no more.
TEST_F(Dia, RegistraNoBancoAsDuplicatasDaPastaFechada) {
  Caminha([&](Clerk &c) {
    const QString tela = "F_Instrucao_Titulo", detalhe = "F_Instrucao_Titulo_Detalhe";
    c.Step("instrucao-pastas-fechadas");
    c.Menu("ex_instrucao_titulo");
    c.Window(tela);
    c.Type(tela, "Edit_Instrucao", "36009");
    EXPECT_EQ(c.Text(tela, "Lb_Instrucao"), "REGISTRAR TITULO NO BANCO");
    c.Check(tela, "CheckBox2", true);
    c.Check(tela, "cbEspecie", true);
    c.Type(tela, "edEspecie", "DM");
    EXPECT_EQ(c.Text(tela, "Lb_EspecieTitulo"), "DUPLICATA MERCANTIL");
    c.Click(tela, "B_Pesquisa");
    QStringList chaves = c.Column(tela, "DBGrid1", "Chave");
    chaves.sort();
    EXPECT_EQ(chaves, QStringList({"36780", "36781", "36787"}));
    c.Grab();
    c.Click(tela, "b_seleciona");
    c.Click(tela, "b_adiciona");
    c.Window(detalhe);
    c.Click(detalhe, "B_OK");
    c.Gone(detalhe);
    c.SeeInGrid(tela, "DBGrid2", "Número", "36787-1");
    c.Click(tela, "b_confirmar");
    c.Answer("Operação confirmada !", "OK");
    c.Click(tela, "B_Pesquisa");
    EXPECT_TRUE(c.Column(tela, "DBGrid1", "Chave").isEmpty());
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  EXPECT_EQ(Banco("select string_agg(sequencial_titulo_receber::text, ',' order by sequencial_titulo_receber) "
                  "from kovra_fin.instrucao_titulo where id_instrucao_cobranca = 36009"),
            "36780,36781,36787");
}

// Fiscal > Notas Fiscais: the plant's notes of the month in every situation, one exported
// as XML into a folder of the clerk's choice.
TEST_F(Dia, NotasFiscaisDaPlantaExportadas) {
  QTemporaryDir destino;
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas";
    c.Step("notas-fiscais");
    c.Menu("Ex_F_NotasFiscais");
    c.Window(Nf);
    c.Type(Nf, "ZoruzoDateTimeEdit1", CurrentDate().addDays(1 - CurrentDate().day()).toString("dd/MM/yyyy"));
    for (const char *caixa : {"CkbEmEmissao", "CkbEmitidas", "CkbCanceladas", "CkbDenegadas"}) c.Check(Nf, caixa, true);
    c.Click(Nf, "B_Localiza");
    c.SeeInGrid(Nf, Grade, "Documento", "8001");
    EXPECT_EQ(c.Cell(Nf, Grade, "Documento", "8001", "Situação"), "Autorizada");
    c.ClickCell(Nf, Grade, "Documento", "8001", "");
    EXPECT_TRUE(c.Ticked(Nf, Grade, "Documento", "8001"));
    c.Grab();
    c.Foto("notas-fiscais");

    c.Step("notas-fiscais-xml");
    c.Click(Nf, "btnXML");
    c.Window("QFileDialog");
    c.Type("QFileDialog", "fileNameEdit", destino.path());
    c.Key("QFileDialog", Qt::Key_Return);
    c.Answer("XML(s) exportado(s) com sucesso!", "OK");
    const QString chave = Banco("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = 80001");
    EXPECT_TRUE(QFile::exists(destino.filePath(chave + ".xml"))) << destino.path().toStdString();
  });
}

// Fiscal > Notas Fiscais, the branch: "&Altera" on its invoiced note 8201 in issue, the body's
// observation, the volumes, an item's ICMS rate and the total corrected on the note editor,
// saved and the total seen in the list.
// Fiscal > Notas Fiscais on the branch's notes being issued, "&Altera" on one of them.
void AlteraNotaDaFilial(Clerk &c, const QString &documento,
                        const QString &empresa = "(02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA") {
  const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas";
  c.Menu("Ex_F_NotasFiscais");
  c.Window(Nf);
  c.Choose(Nf, "combo_empresas", empresa);
  c.Check(Nf, "CkbEmEmissao", true);
  c.Click(Nf, "B_Localiza");
  c.SeeInGrid(Nf, Grade, "Documento", documento);
  c.ClickCell(Nf, Grade, "Documento", documento, "Documento");
  c.Click(Nf, "B_Altera");
  c.Window("F_NotasFiscaisDetalhe");
}

TEST_F(Dia, NotaFiscalDaFilialCorrigidaNoEditor) {
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas", Editor = "F_NotasFiscaisDetalhe";
    c.Step("nota-fiscal-editor");
    AlteraNotaDaFilial(c, "8201");
    EXPECT_FALSE(c.Enabled(Editor, "DBEditNumero"));
    c.Type(Editor, "DBMemoCorpo", "Carga da câmara 3, doca 5");
    c.Type(Editor, "DBEditQuantidadeVolumes", "40");
    c.Grab();
    // the first item's ICMS rate corrected on its own form, the tax recomputed as typed
    const QString Item = "F_NotasFiscaisFaturamentoItensDetalhe";
    c.Step("nota-fiscal-editor-item");
    c.Tab(Editor, "PageControl1", "Itens");
    c.ClickCell(Editor, "DBGridFaturamento", "Produto", "1001", "Produto");
    c.Click(Editor, "b_modifica_faturamento");
    c.Window(Item);
    c.Type(Item, "DBEditAliquota", "7");
    // the value edit, next in the tab order, shows it as it is edited
    c.WaitFor([&] { return c.Text(Item, "DBEditValorIcms") == "35,7"; }, "o ICMS de 7 % sobre 510,00", 10000);
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    EXPECT_EQ(Banco("select valor_icms_nfe from kovra_ven.item_saida_produto where id_item_saida_produto = 82001"),
              "35.70");
    c.Step("nota-fiscal-editor-valores");
    c.Tab(Editor, "PageControl1", "Valores");
    c.Type(Editor, "DBEditValorTotal", "1110,50");
    c.Grab();
    c.Click(Editor, "B_Grava");
    c.Gone(Editor);
    EXPECT_EQ(Banco("select observacoes_corpo || '/' || quantidade_volumes from kovra_mat.nota_saida"
                    " where sequencial_nota_saida = 82001"),
              "Carga da câmara 3, doca 5/40");
    EXPECT_EQ(c.Cell(Nf, Grade, "Documento", "8201", "Valor Total"), "1.110,50");
    c.Grab();
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// Fiscal > Notas Fiscais, the branch's material return 8204: the returned forequarter's DIFAL
// worked out on the item's DIFAL tab (the supplier keeps no form: the double base) and saved.
TEST_F(Dia, DifalDaDevolucaoCalculadoNoItem) {
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas", Editor = "F_NotasFiscaisDetalhe",
                  Item = "F_NotasFiscaisDevolucaoItensDetalhe";
    c.Step("nota-fiscal-devolucao-difal");
    AlteraNotaDaFilial(c, "8204");
    c.Tab(Editor, "PageControl1", "Itens");
    c.ClickCell(Editor, "DBGridDevolucao", "Material", "101", "Material");
    c.Click(Editor, "b_modifica_devolucao");
    c.Window(Item);
    c.Tab(Item, "PageControl1", "DIFAL");
    c.Type(Item, "DBEditAliquotaDestino", "18");
    c.Type(Item, "DBEditAliquotaInter", "12");
    c.Type(Item, "DBEditPobreza", "2");
    c.Click(Item, "btnCalculoDifal");
    // 120.00 less its 14.40 of ICMS grossed up by 20 %: 132.00, 12.00 of difference, 2.40 to the fund
    c.WaitFor([&] { return c.Text(Item, "DBEditValorTermino") == "9,60"; }, "o DIFAL de 9,60 ao destino", 10000);
    EXPECT_EQ(c.Text(Item, "Db_BaseCalcUFTermino"), "132,00");
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    EXPECT_EQ(Banco("select difal_base_icms_destino || '/' || difal_valor_icms_destino || '/' ||"
                    " difal_valor_combate_pobreza || '/' || coalesce(forma_calculo_difal, '-') from kovra_mat.item_nota_devolucao"
                    " where id_item_nota_devolucao = 82001"),
              "132.00/9.60/2.40/-");
    c.Click(Editor, "B_Grava");
    c.Gone(Editor);
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// Fiscal > Notas Fiscais, the branch's diesel return 8205 to the distributor: the 500 litres
// whose ICMS was retained before take the ad rem the clerk types, and are saved.
TEST_F(Dia, DieselDevolvidoComAdRemRetidoAnteriormente) {
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Editor = "F_NotasFiscaisDetalhe", Item = "F_NotasFiscaisDevolucaoItensDetalhe";
    c.Step("nota-fiscal-devolucao-monofasica");
    AlteraNotaDaFilial(c, "8205");
    c.Tab(Editor, "PageControl1", "Itens");
    c.ClickCell(Editor, "DBGridDevolucao", "Valor Total", "2.750,00", "Material");
    c.Click(Editor, "b_modifica_devolucao");
    c.Window(Item);
    EXPECT_TRUE(c.Visible(Item, "Pn_TributacaoMonofasica"));
    EXPECT_FALSE(c.Enabled(Item, "DBEdit21"));
    c.Type(Item, "Edt_adRemICMSRet", "1,1");
    c.WaitFor([&] { return c.Text(Item, "Edt_vICMSMonoRet") == "550,00"; }, "o ICMS retido de 500 litros a 1,10", 10000);
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    EXPECT_EQ(Banco("select adremicmsret::float8 || '/' || vicmsmonoret || '/' || qbcmonoret::float8"
                    " from kovra_mat.item_nota_devolucao where id_item_nota_devolucao = 82005"),
              "1.1/550.00/500");
    c.Click(Editor, "B_Grava");
    c.Gone(Editor);
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// Fiscal > Notas Fiscais, the soap-making company: its invoiced note counts the two boxes
// it sold, whose two weighed batches match them when the item is saved.
TEST_F(Dia, NotaDaSaboariaComCaixasPesadas) {
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Editor = "F_NotasFiscaisDetalhe", Item = "F_NotasFiscaisFaturamentoItensDetalhe";
    c.Step("nota-fiscal-saboaria");
    AlteraNotaDaFilial(c, "8207", "(58) FRIGORIFICO DEL CHACO S.A.");
    c.Tab(Editor, "PageControl1", "Itens");
    c.ClickCell(Editor, "DBGridFaturamento", "Qtde", "2,000", "Descrição");
    c.Click(Editor, "b_modifica_faturamento");
    c.Window(Item);
    EXPECT_FALSE(c.Enabled(Item, "b_produto"));
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    c.Click(Editor, "B_Grava");
    c.Gone(Editor);
    c.Close(Nf);
    c.Gone(Nf);
  });
}

// Fiscal > Notas Fiscais, the plant (fiscal component): the DANFEs of three authorised notes
// drawn from the signed XML the demo carries, into one zip; note 8001's events as the tax
// authority registered them; then a correction letter of note 8001 through the authority,
// stored with its protocol, mailed over STARTTLS to the recipient and previewed.
TEST_F(Dia, DanfeECartaDeCorrecaoDeUmaNotaDaPlanta) {
  QTemporaryDir destino;
  const QString correios = sandboxDados.filePath("smtp-starttls");
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas", Cce = "F_CartaCorrecaoEletronicaComponente";
    c.Step("danfe-nota-planta");
    c.Menu("Ex_F_NotasFiscais");
    c.Window(Nf);
    c.Type(Nf, "ZoruzoDateTimeEdit1", CurrentDate().addDays(1 - CurrentDate().day()).toString("dd/MM/yyyy"));
    c.Check(Nf, "CkbEmitidas", true);
    c.Click(Nf, "B_Localiza");
    for (const char *nota : {"8001", "8002", "8008", "8009", "8013"}) c.ClickCell(Nf, Grade, "Documento", nota, "");
    c.Click(Nf, "btnDanfe");
    c.Window("QFileDialog");
    c.Type("QFileDialog", "fileNameEdit", destino.path());
    c.Key("QFileDialog", Qt::Key_Return);
    c.Answer("Danfe(s) exportado(s) com sucesso!", "OK");
    const QString zip = destino.filePath("ArquivosCompactados - Danfe.zip");
    QProcess lista;
    lista.start("unzip", {"-Z1", zip});
    ASSERT_TRUE(lista.waitForFinished(60000));
    const QStringList pdfs = QString::fromUtf8(lista.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(pdfs.size(), 5) << zip.toStdString();
    const QString chave = Banco("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = 80001");
    ASSERT_TRUE(pdfs.contains(chave + ".pdf")) << pdfs.join(", ").toStdString();
    const QString pdf = destino.filePath(chave + ".pdf");
    ASSERT_EQ(QProcess::execute("unzip", {"-q", "-o", zip, chave + ".pdf", "-d", destino.path()}), 0);
    const QString pagina = TextoDoPdf(pdf).simplified();
    EXPECT_TRUE(pagina.contains("DANFE")) << pagina.left(400).toStdString();
    EXPECT_TRUE(pagina.contains("FRIGORIFICO VALE DO RIO VERDE LTDA")) << pagina.left(400).toStdString();
    EXPECT_TRUE(pagina.contains(Banco("select numero_protocolo from kovra_nfe.nota_fiscal where id_nota_fiscal = 80001")))
        << pagina.left(2000).toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, pasta + "/danfe-nota-planta"});
    // the counter's NFC-e as its receipt, the note with its freight as the freight's DACTE
    for (const auto &[id, titulo, protocolo, imagem] :
         {std::tuple{"80008", "DANFE NFC-e",
                     Banco("select numero_protocolo from kovra_nfe.nota_fiscal where id_nota_fiscal = 80008"),
                     "danfce-nota-planta"},
          std::tuple{"80009", "Conhecimento de Transporte Eletrônico",
                     Banco("select numero_protocolo from kovra_fis.cte where id_cte = 80009"), "dacte-nota-planta"}}) {
      const QString outra = Banco(QString("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = %1")
                                      .arg(id)) + ".pdf";
      ASSERT_EQ(QProcess::execute("unzip", {"-q", "-o", zip, outra, "-d", destino.path()}), 0) << id;
      const QString texto = TextoDoPdf(destino.filePath(outra)).simplified();
      EXPECT_TRUE(texto.contains(titulo)) << texto.left(600).toStdString();
      EXPECT_TRUE(texto.contains(protocolo)) << texto.left(2000).toStdString();
      QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", destino.filePath(outra), pasta + "/" + imagem});
    }

    // the note's events, from the authority: its own recipient and the two letters it registered
    c.Step("eventos-nota-planta");
    const QString Eventos = "F_Consultar_Eventos_NFe";
    c.ClickCell(Nf, Grade, "Documento", "8001", "Documento");
    c.Click(Nf, "btnEventos");
    c.Window(Eventos);
    EXPECT_EQ(c.Text(Eventos, "edtNOME_DEST"), "CASA DE CARNES HABILITADA LTDA");
    c.Click(Eventos, "B_Imprime");
    const QStringList cartas = Banco("select string_agg(numero_protocolo, ',' order by sequencial_evento) "
                                     "from kovra_nfe.nota_fiscal_cce where id_nota_fiscal = 80001")
                                   .split(',');
    ASSERT_EQ(cartas.size(), 2);
    c.SeeInGrid(Eventos, "DBGrid1", "Protocolo", cartas[1]);
    EXPECT_EQ(c.Column(Eventos, "DBGrid1", "Protocolo"), cartas);
    EXPECT_EQ(c.Column(Eventos, "DBGrid1", "Evento"), QStringList({"Carta de Correção", "Carta de Correção"}));
    c.Grab();
    c.Click(Eventos, "B_Visualiza");
    c.Gone(Eventos);

    c.Step("carta-correcao-planta");
    c.ClickCell(Nf, Grade, "Documento", "8001", "Documento");
    c.Click(Nf, "btnCartaCorrecao");
    c.Window(Cce);
    EXPECT_EQ(c.Column(Cce, "DBGrid1", "Id Evento"), QStringList({"1", "2"}));
    EnviaCarta(c, Cce, "Correção da quantidade de volumes: 14 caixas", "3");
    c.Grab();
    c.Foto("carta-correcao");
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal_cce where id_nota_fiscal = 80001 and"
                    " sequencial_evento = 3 and length(numero_protocolo) = 15 and data_ultimo_email is not null"),
              "1");

    c.Step("carta-correcao-planta-preview");
    c.Click(Cce, "B_Filtro");
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Foto("carta-correcao-visualizacao");
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    // a preview prints nothing; "Imprime" prints the letter (and shows it)
    EXPECT_TRUE(Impressos().isEmpty()) << Impressos().join(", ").toStdString();
    c.Click(Cce, "B_Print");
    c.Window("PrintPreview", 60000);
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    const QStringList impressos = Impressos();
    ASSERT_EQ(impressos.size(), 1) << impressos.join(", ").toStdString();
    const QString impressa = TextoDoPdf(QDir(impressoes).filePath(impressos[0]));
    EXPECT_TRUE(impressa.contains("CARTA DE CORREÇÃO ELETRÔNICA")) << impressa.left(400).toStdString();
    // the letter reads as sent: the send makes the text's first "ç" a plain "c", the rest as typed
    EXPECT_TRUE(impressa.contains("Correcão da quantidade de volumes: 14 caixas")) << impressa.toStdString();
    c.Click(Cce, "B_Sair");
    c.Gone(Cce);
  });
  // the authority registered the letter of the note it knew, and the mail went out
  int cartas = 0;
  for (const FakeAuthorityRequest &r : Autoridade().Requests())
    cartas += r.Service == "NFeRecepcaoEvento4" && r.Message.contains("<tpEvento>110110</tpEvento>");
  EXPECT_EQ(cartas, 1);
  const QStringList mensagens = QDir(correios).entryList({"*.eml"});
  ASSERT_FALSE(mensagens.isEmpty());
  QFile eml(QDir(correios).filePath(mensagens.first()));
  ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
  const QByteArray mensagem = eml.readAll();
  EXPECT_TRUE(mensagem.contains(".xml")) << mensagem.left(1500).toStdString();
  EXPECT_TRUE(mensagem.contains(".pdf")) << mensagem.left(1500).toStdString();
}

// Fiscal > Notas Fiscais, the branch (document manager): a correction letter for its
// authorised note 8101, seen in the list, printed as the server's PDF, and the note's events.
TEST_F(Dia, CartaDeCorrecaoEEventosDeUmaNotaDaFilial) {
  Caminha([&](Clerk &c) {
    const QString Nf = "F_NotasFiscais", Grade = "cxDBTNotas", Cce = "F_CartaCorrecaoEletronica",
                  Impressao = "F_CartaCorrecaoEletronicaImpressao",
                  Eventos = "F_Consultar_Eventos_NFe";
    c.Step("carta-correcao-nota");
    c.Menu("Ex_F_NotasFiscais");
    c.Window(Nf);
    c.Choose(Nf, "combo_empresas", "(02) FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
    c.Type(Nf, "ZoruzoDateTimeEdit1", CurrentDate().addDays(1 - CurrentDate().day()).toString("dd/MM/yyyy"));
    c.Check(Nf, "CkbEmitidas", true);
    c.Click(Nf, "B_Localiza");
    c.SeeInGrid(Nf, Grade, "Documento", "8101");
    c.ClickCell(Nf, Grade, "Documento", "8101", "Documento");

    // the note's events: its own recipient, and the two letters the manager registered
    c.Step("eventos-nota-cartas");
    const QString protocolos = "select string_agg(numero_protocolo, ',' order by sequencial_evento) "
                               "from kovra_nfe.nota_fiscal_cce where id_nota_fiscal = 80101";
    const QStringList cartas = Banco(protocolos).split(',');
    ASSERT_EQ(cartas.size(), 2);
    c.Click(Nf, "btnEventos");
    c.Window(Eventos);
    EXPECT_EQ(c.Text(Eventos, "edtNOME_DEST"), "CASA DE CARNES HABILITADA LTDA");
    c.Click(Eventos, "B_Imprime");
    c.SeeInGrid(Eventos, "DBGrid1", "Protocolo", cartas[1]);
    EXPECT_EQ(c.Column(Eventos, "DBGrid1", "Protocolo"), cartas);
    EXPECT_EQ(c.Column(Eventos, "DBGrid1", "Evento"), QStringList({"Carta de Correção", "Carta de Correção"}));
    c.Grab();
    c.Click(Eventos, "B_Visualiza");
    c.Gone(Eventos);

    c.Step("carta-correcao-lista");
    c.Click(Nf, "btnCartaCorrecao");
    c.Window(Cce);
    EXPECT_EQ(c.Column(Cce, "DBGrid1", "Id Evento"), QStringList({"1", "2"}));
    c.Grab();

    c.Step("carta-correcao-nova");
    EnviaCarta(c, Cce, "Correção do endereço de entrega: Av. Goiás, 1500, doca 2", "3");
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal_cce where id_nota_fiscal = 80101 and"
                    " sequencial_evento = 3 and numero_protocolo is not null and data_ultimo_email is not null"),
              "1");
    c.Grab();

    c.Step("carta-correcao-impressao");
    c.Click(Cce, "B_Print");
    c.Window(Impressao);
    c.Check(Impressao, "CheckUtilizaImpressaoEdoc", false);
    c.Grab();
    c.Click(Impressao, "B_Print");
    c.Answer("Documento impresso na impressora padrão!", "OK");
    c.Click(Impressao, "B_Sair");
    c.Gone(Impressao);
    const QStringList impressos = Impressos();
    ASSERT_EQ(impressos.size(), 1) << impressos.join(", ").toStdString();
    EXPECT_TRUE(impressos[0].endsWith(".pdf"));
    EXPECT_TRUE(TextoDoPdf(QDir(impressoes).filePath(impressos[0])).contains("CARTA DE CORRECAO ELETRONICA"));
    c.Click(Cce, "B_Sair");
    c.Gone(Cce);

    c.Step("eventos-nota");
    c.Click(Nf, "btnEventos");
    c.Window(Eventos);
    c.Click(Eventos, "B_Imprime");
    c.SeeInGrid(Eventos, "DBGrid1", "Protocolo", Banco(protocolos).section(',', 2));
    EXPECT_EQ(c.Column(Eventos, "DBGrid1", "Situação"), QStringList({"135", "135", "135"}));
    EXPECT_EQ(Banco("select count(*) from kovra_nfe.nota_fiscal_eventos where id_nota_fiscal = 80101"), "3");
    c.Grab();
    c.Click(Eventos, "B_Visualiza");
    c.Gone(Eventos);
  });
}

}  // namespace

namespace {

const QString Avulsa = "F_Nota_Avulsa", Detalhe = "F_Nota_Avulsa_Detalhe";

// Vendas > Nota Avulsa: the clerk types a note for a customer with a product on the item form,
// closes the demo's open note 90001 (one item) and sends it from "e&Doc"; the branch's service
// note 90008 goes through the document manager.
TEST_F(Dia, DigitaFechaEEnviaUmaNotaAvulsa) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-lista");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    c.SeeInGrid(Avulsa, "DBGrid1", "Documento", "90001");
    c.Grab();

    c.Step("nota-avulsa-nova");
    c.Click(Avulsa, "B_Novo");
    c.Window(Detalhe);
    c.Type(Detalhe, "DBEdit17", "90001");
    c.Type(Detalhe, "DBEdit1", "1002");
    EXPECT_EQ(c.Text(Detalhe, "DBTextCliente"), "ATACADAO CENTRO OESTE LTDA");
    const QString numero = c.Text(Detalhe, "DBEdit2");
    c.Grab();

    c.Step("nota-avulsa-item");
    c.Tab(Detalhe, "PageControl1", "Itens");
    c.Click(Detalhe, "b_add_item");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_saida where origem = 'M' and nota_saida = " + numero +
                    " and codigo_cliente = 1002 and serie = '1'"),
              "1");
    const QString Item = "F_Nota_Avulsa_Detalhe_Item";
    c.Window(Item);
    c.Type(Item, "DBEdit9", "1001");
    EXPECT_EQ(c.Text(Item, "DBEdit15"), "5101");
    EXPECT_EQ(c.Text(Item, "DBEdit25"), "000");
    c.Type(Item, "DBEdit2", "2");
    c.Type(Item, "DBEdit3", "20,5");
    c.Type(Item, "DBEdit4", "14,5");
    c.Type(Item, "DBEditCstIpi", "53");
    c.Type(Item, "DBEditCstPis", "07");
    // what the situations let the clerk type: no IPI when not taxed, no PIS rate when exempt,
    // a reduction only where the situation has one; a sale inside the state has no DIFAL
    EXPECT_FALSE(c.Enabled(Item, "DBEditIpi"));
    EXPECT_FALSE(c.Enabled(Item, "DBEditPis"));
    EXPECT_FALSE(c.Enabled(Item, "DBEditReducao"));
    EXPECT_FALSE(c.Visible(Item, "TabDIFAL"));
    EXPECT_EQ(c.Text(Item, "DBEdit5"), "297,25");
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    c.SeeInGrid(Detalhe, "DBGrid1", "Descrição", "DIANTEIRO BOVINO RESFRIADO");
    c.Grab();
    c.Click(Detalhe, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Sim");
    c.Gone(Detalhe);
    EXPECT_EQ(Banco("select n.valor_total || ' ' || i.valor_total || ' ' || i.valor_icms_nfe from kovra_mat.nota_saida n join "
                    "kovra_mat.item_nota_servico i using (sequencial_nota_saida) where n.origem = 'M' and n.nota_saida = " +
                    numero + " and n.serie = '1'"),
              "297.25 297.25 35.67");

    c.Step("nota-avulsa-fecha-90001");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", "90001", "Documento", true);
    c.Window(Detalhe);
    c.Click(Detalhe, "b_conferir_nota");
    c.Gone(Detalhe);
    EXPECT_EQ(Banco("select n.situacao || ' ' || f.situacao from kovra_mat.nota_saida n join kovra_nfe.nota_fiscal f "
                    "on f.id_nota_fiscal = n.id_nota_fiscal where n.sequencial_nota_saida = 90001"),
              "G D");
    c.SeeInGrid(Avulsa, "DBGrid1", "Situação", "Em Digitação");

    c.Step("nota-avulsa-edoc-90001");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", "90001", "Documento");
    c.Click(Avulsa, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo";
    c.Window(edoc);
    c.Grab();
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90001") == "I"; },
              "a nota avulsa 90001 autorizada", 60000);
    // the note has no slip title: the send says so as information, no error
    EXPECT_FALSE(c.Answer("Não há boletos a serem impressos !", "OK").contains("Erro"));
    c.Close(edoc);
    c.Gone(edoc);
    // issued notes are listed once their box is ticked
    c.Check(Avulsa, "CkbEmitidas", true);
    c.Click(Avulsa, "B_Localiza");
    c.SeeInGrid(Avulsa, "DBGrid1", "Situação", "Autorizada");
    EXPECT_EQ(Banco("select length(nf.chave_acesso) || ' ' || nf.origem from kovra_nfe.nota_fiscal nf join kovra_mat.nota_saida n "
                    "on n.id_nota_fiscal = nf.id_nota_fiscal where n.sequencial_nota_saida = 90001"),
              "44 A");
    c.Grab();

    // the branch's service note goes to the document manager's NFS-e tab
    c.Step("nota-avulsa-nfse-90008");
    c.Choose(Avulsa, "combo_empresas", Filial);
    c.Click(Avulsa, "B_Localiza");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", "1", "Documento");
    c.Click(Avulsa, "b_eDoc");
    const QString gerenciador = "F_eDoc";
    c.Window(gerenciador);
    c.Grab();
    c.Click(gerenciador, "btnEnvia");
    c.Window("F_eDocSetaChaveNFSe", 60000);
    c.Click("F_eDocSetaChaveNFSe", "B_Cancela");
    c.WaitFor([&] { return Banco("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90008") == "I"; },
              "a nota de serviço 90008 autorizada", 60000);
    c.Grab();
    c.Close(gerenciador);
    c.Gone(gerenciador);
  });
}


// Vendas > Nota Avulsa, a fuel sale for export: the clerk types the biodiesel, which its
// group line taxes once (situation 015, the blend's retention shown on the monophasic panel),
// links it to the purchase it was bought for export on with its R.E. and drawback act, closes
// the note and sends it: the authority authorises an NF-e that carries the monophasic, fuel and
// export groups.
TEST_F(Dia, DigitaEEnviaUmaVendaDeCombustivelParaExportacao) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-combustivel-nova");
    const QString numero = NovaNotaAvulsa(c, "91101", "1002");
    // leaving the note's body saves it, which an export asks the shipping port for first
    c.Tab(Detalhe, "PageControl1", "Transportador/Volumes");
    c.Answer("obrigatório informar o Porto Embarque", "OK");
    c.Type(Detalhe, "DBEditporto", "90001");
    c.Tab(Detalhe, "PageControl1", "Itens");
    const QString Item = "F_Nota_Avulsa_Detalhe_Item", Vinculo = "F_Nota_Avulsa_Detalhe_item_exportacao";

    c.Step("nota-avulsa-combustivel-biodiesel");
    c.Click(Detalhe, "b_add_item");
    c.Window(Item);
    c.Type(Item, "DBEdit9", "91101");
    EXPECT_EQ(c.Text(Item, "DBEdit15"), "5656");
    EXPECT_EQ(c.Text(Item, "DBEdit25"), "015");
    c.Type(Item, "DBEdit2", "1000");
    c.Type(Item, "DBEdit4", "5,5");
    c.Type(Item, "DBEditCstIpi", "53");
    c.Type(Item, "DBEditCstPis", "07");
    c.Type(Item, "DBEdit25", "015");
    EXPECT_TRUE(c.Visible(Item, "Pn_TributacaoMonofasica"));
    // 1000 litres less the 12 % blend at 1.20; the blend's 120 at 1.20, 60 % to the destination
    EXPECT_EQ(c.Text(Item, "Edt_vICMSMonoReten"), "86,40");
    c.Grab();
    c.Tab(Item, "PageControl1", "Exportação");
    c.Type(Item, "DBEditdrAWN", "20260000123");
    c.Click(Item, "btnincluiNEEXP");
    c.Window(Vinculo);
    c.Type(Vinculo, "DBEditnota", "91101");
    c.Type(Vinculo, "DBEditqtd", "1000");
    c.Type(Vinculo, "DBEditRE", "26/0001234-001");
    c.Grab();
    c.Click(Vinculo, "B_Grava");
    c.Gone(Vinculo);
    c.Grab();
    c.Click(Item, "B_Grava");
    c.Gone(Item);
    c.Click(Detalhe, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Sim");
    c.Gone(Detalhe);
    const QString nota = Banco("select sequencial_nota_saida from kovra_mat.nota_saida where origem = 'M' and nota_saida = " +
                               numero + " and serie = '1' and sequencial_categoria_pedido = 91101");
    EXPECT_EQ(Banco("select valor_total from kovra_mat.nota_saida where sequencial_nota_saida = " + nota), "5586.40");

    c.Step("nota-avulsa-combustivel-envia");
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento", true);
    c.Window(Detalhe);
    c.Click(Detalhe, "b_conferir_nota");
    c.Gone(Detalhe);
    c.ClickCell(Avulsa, "DBGrid1", "Documento", numero, "Documento");
    c.Click(Avulsa, "b_eDoc");
    const QString edoc = "F_eDoc_Nativo";
    c.Window(edoc);
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = " + nota) == "I"; },
              "a venda de combustível autorizada", 60000);
    // no slip title: the send says so as information, no error
    EXPECT_FALSE(c.Answer("Não há boletos a serem impressos !", "OK").contains("Erro"));
    c.Grab();
    c.Close(edoc);
    c.Gone(edoc);
    const QString xml = Banco("select nf.arquivo_nfe from kovra_nfe.nota_fiscal nf join kovra_mat.nota_saida n "
                              "on n.id_nota_fiscal = nf.id_nota_fiscal where n.sequencial_nota_saida = " + nota);
    for (const char *trecho : {"<ICMS15>", "<vICMSMonoReten>86.40</vICMSMonoReten>", "<cProdANP>420105001</cProdANP>",
                               "<detExport><nDraw>20260000123</nDraw><exportInd><nRE>260001234001</nRE>",
                               "<qExport>1000.0000</qExport>"})
      EXPECT_TRUE(xml.contains(trecho)) << trecho;
  });
}

// Vendas > Nota Avulsa, then Opções > Impressão por nome: the clerk prints two typed notes on
// Vantero's pre-printed form in one job; both are marked printed with their titles renumbered.
TEST_F(Dia, ImprimeNotasAvulsasNoFormularioDaVantero) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formulario-vantero");
    c.Menu("modal");  // the list stays open beside the main window
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    const QString pagina = ImprimeNotaAvulsaPorNome(c, "ex_impressao_nota_avulsa_vantero", "191101, 191102", 1);
    EXPECT_TRUE(pagina.contains("RODOVIA GO 174 KM 12")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("001241")) << pagina.toStdString();
    EXPECT_EQ(db.Scalar("select string_agg(n.situacao || t.numero_titulo, ' ' order by t.sequencial_titulo_receber) "
                        "from kovra_mat.nota_saida n join kovra_fin.titulo_receber t on t.sequencial_nota_saida = "
                        "n.sequencial_nota_saida where n.sequencial_nota_saida in (191101, 191102)"),
              "I1240-1 I1240-2 I1241-1");
    c.Window(Avulsa);
  });
}

// The forms that number their notes when they print (Lumaris's two plants, Calvisa): the
// company's next number at the head and the foot of the sheet, and on the note and its titles.
TEST_F(Dia, ImprimeNotasAvulsasNosFormulariosQueNumeram) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-numerados");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    struct Formulario {
      const char *layout, *nota, *numero;
    };
    int trabalho = 0;
    for (const Formulario &f : {Formulario{"ex_impressao_nota_avulsa_lumaris", "192201", "9001"},
                                Formulario{"ex_impressao_nota_avulsa_lumarisnorte", "192301", "9002"},
                                Formulario{"ex_impressao_nota_avulsa_calvisa", "192401", "9003"}}) {
      const QString pagina = ImprimeNotaAvulsaPorNome(c, f.layout, f.nota, ++trabalho);
      EXPECT_EQ(pagina.count(QString("00") + f.numero), 2) << pagina.toStdString();
      EXPECT_EQ(db.Scalar(QString("select n.situacao || n.nota_saida || ' ' || string_agg(t.numero_titulo, ' ' order by "
                                  "t.sequencial_titulo_receber) from kovra_mat.nota_saida n join kovra_fin.titulo_receber t on "
                                  "t.sequencial_nota_saida = n.sequencial_nota_saida where n.sequencial_nota_saida = %1 "
                                  "group by n.situacao, n.nota_saida")
                              .arg(f.nota))
                    .section(' ', 0, 0),
                QString("I") + f.numero);
      c.Window(Avulsa);
    }
  });
}

// The continuous forms: Corvelo's note file copied raw to the port (the list's host writes
// "Nota.txt" in its current folder), then Tovessas's Lindaro form and Vantero's three
// continuous forms, each note with its own number at the head of its sheet, marked printed.
TEST_F(Dia, ImprimeNotasAvulsasNosFormulariosContinuos) {
  const QString anterior = QDir::currentPath();
  QDir::setCurrent(pasta);
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-continuos");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    c.Menu("impressao_por_nome");
    c.Type("ImpressaoPorNome", "Texto", "ex_impressao_nota_avulsa_corvelo");
    c.Press("OK");
    c.Type("ImpressaoPorNomeNotas", "Texto", "192101");
    c.Press("OK");
    c.WaitFor([&] { return Impressos().contains("PRN"); }, "a nota da Corvelo na porta", 30000);
    QFile porta(impressoes + "/PRN");
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray arquivo = porta.readAll();
    EXPECT_EQ(arquivo.count("\r\n"), 36);
    EXPECT_TRUE(arquivo.contains("    9601\r\n")) << arquivo.toStdString();
    EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 192101"), "I");
    c.Window(Avulsa);
    struct Formulario {
      const char *layout, *nota, *numero;
    };
    int trabalho = 0;
    for (const Formulario &f : {Formulario{"ex_ImpressaoNotaAvulsaTovessasLindaro", "192001", "001171"},
                                Formulario{"ex_impressao_nota_avulsa_vantero_continuo", "192011", "001173"},
                                Formulario{"ex_impressao_nota_avulsa_vantero_felgana", "192021", "001175"},
                                Formulario{"ex_impressao_nota_avulsa_vantero_corimba", "192031", "005951"}}) {
      const QString pagina = ImprimeNotaAvulsaPorNome(c, f.layout, f.nota, ++trabalho);
      EXPECT_GE(pagina.count(f.numero), 2) << f.layout << pagina.toStdString();
      EXPECT_EQ(db.Scalar(QString("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = %1").arg(f.nota)), "I");
      c.Window(Avulsa);
    }
  });
  QDir::setCurrent(anterior);
}

// Roscalia's two forms, printed by name with the rural property a clerk chooses for the run:
// its address (a quote in it) in place of the customer's, and the company's next number taken
// before the note's lines. The clerk has the list open twice: the property reaches the form
// whichever list it reads.
TEST_F(Dia, ImprimeNotasAvulsasNosFormulariosDaRoscalia) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-roscalia");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    c.Menu("ex_nota_avulsa");
    c.WaitFor([&] {
      return c.Gui([] {
               int listas = 0;
               for (QWidget *w : QApplication::topLevelWidgets()) listas += w->objectName() == Avulsa && w->isVisible();
               return listas;
             }) == 2;
    }, "a segunda lista de notas avulsas", 10000);
    struct Formulario {
      const char *layout, *nota, *propriedade;
    };
    int trabalho = 0;
    for (const Formulario &f : {Formulario{"ex_impressao_nota_avulsa_roscalia", "192501", "192500"},
                                Formulario{"ex_ImpressaoNotaAvulsaRoscaliaNovo", "192502", "0"}}) {
      const QString proximo =
          db.Scalar("select sequencia_nota + 1 from kovra_mat.nota_saida_sequencia where codigo_empresa = 33");
      c.Menu("impressao_por_nome");
      c.Type("ImpressaoPorNome", "Texto", f.layout);
      c.Press("OK");
      c.Type("ImpressaoPorNomeNotas", "Texto", f.nota);
      c.Press("OK");
      c.Type("ImpressaoPorNomePropriedade", "Texto", f.propriedade);
      c.WaitFor([&] { return c.Text("ImpressaoPorNomePropriedade", "Texto") == QLatin1String(f.propriedade); },
                "a propriedade digitada", 10000);
      c.Grab();
      c.Press("OK");
      const QString nome = QString("%1-RDprint").arg(++trabalho, 3, 10, QChar('0'));
      c.WaitFor([&] { return Impressos().contains(nome + ".grid.txt"); }, "a nota avulsa impressa", 30000);
      const QString pagina = Pagina(nome);
      EXPECT_TRUE(pagina.contains(proximo)) << pagina.toStdString();
      EXPECT_EQ(pagina.contains("SITIO D'AGUA LIMPA, KM 4"), QLatin1String(f.propriedade) != QLatin1String("0"))
          << pagina.toStdString();
      EXPECT_EQ(db.Scalar(QString("select situacao || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = %1")
                              .arg(f.nota)),
                "I" + proximo);
      c.Window(Avulsa);
    }
  });
}

// The note's situation and number, then how many of its titles do not carry that number.
static QString MarcadaComTitulos(const TestDatabase &db, const char *Nota) {
  return db.Scalar(QString("select n.situacao || n.nota_saida || ' ' || count(t.*) filter (where t.numero_titulo "
                           "not like n.nota_saida || '-%') from kovra_mat.nota_saida n join kovra_fin.titulo_receber t "
                           "on t.sequencial_nota_saida = n.sequencial_nota_saida where n.sequencial_nota_saida = %1 "
                           "group by n.situacao, n.nota_saida")
                       .arg(Nota));
}

// The one-sheet and carried forms of Estrova, Ulmora and the Carvela group: each note printed
// by its layout's name, marked with its titles renumbered; company 6's note through Carvela's
// name on the chemical company's form, with its due dates.
TEST_F(Dia, ImprimeNotasAvulsasDeEstrovaUlmoraECarvela) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-estrova-carvela");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    struct Formulario {
      const char *layout, *nota, *numero, *texto;
    };
    int trabalho = 0;
    for (const Formulario &f : {Formulario{"ex_impressao_nota_avulsa_estrova", "201101", "1101", "REGIME ESPECIAL CARN"},
                                Formulario{"ex_impressao_nota_avulsa_ulmora", "201301", "1103", "RETIRADO PELO PROPRIO"},
                                Formulario{"ex_impressao_nota_avulsa_carvela", "201401", "1104", "PALETIZADAS"},
                                Formulario{"ex_impressao_nota_avulsa_carvelacp", "201402", "1105", "EXPEDIDO PELA PLANTA CP"},
                                Formulario{"ex_impressao_nota_avulsa_carvela", "201501", "5901", "Data Vencimento:  / "}}) {
      const QString pagina = ImprimeNotaAvulsaPorNome(c, f.layout, f.nota, ++trabalho);
      EXPECT_TRUE(pagina.contains(QString("00") + f.numero)) << pagina.toStdString();
      EXPECT_TRUE(pagina.contains(f.texto)) << pagina.toStdString();
      EXPECT_EQ(MarcadaComTitulos(db, f.nota), QString("I%1 0").arg(f.numero));
      c.Window(Avulsa);
    }
  });
}

// The goods-and-services forms: Pradela and Parvani print from their set-up (which turns their
// preview off on the printer of the list), Trelona opens its preview and prints from it; each
// note marked with its titles renumbered.
TEST_F(Dia, ImprimeNotasAvulsasDeProdutosEServicos) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-produtos-servicos");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    struct Formulario {
      const char *layout, *nota, *numero, *texto;
      bool visualiza;
    };
    int trabalho = 0;
    for (const Formulario &f :
         {Formulario{"ex_impressao_nota_avulsa_pradela", "201601", "1106", "Imposto de Renda Retido na Fonte 7,50", false},
          Formulario{"ex_impressao_nota_avulsa_parvani", "201701", "1107", "EMBALAGEM A VACUO", false},
          Formulario{"ex_impressao_nota_avulsa_trelona", "201801", "1108", "DESCONTO PROMOCIONAL", true}}) {
      const QString pagina = ImprimeNotaAvulsaPorNome(c, f.layout, f.nota, ++trabalho, f.visualiza);
      EXPECT_TRUE(pagina.contains(QString("00") + f.numero)) << pagina.toStdString();
      EXPECT_TRUE(pagina.contains(f.texto)) << pagina.toStdString();
      EXPECT_EQ(MarcadaComTitulos(db, f.nota), QString("I%1 0").arg(f.numero));
      c.Window(Avulsa);
    }
  });
}

// Sabrino's forms (its own, Plenzo's for company 3, Brivane's for company 7), Osmira's from its
// preview and Solvenda's, printed by name from the list: each note numbered when it prints
// (Solvenda's keeps its own number) and marked printed.
TEST_F(Dia, ImprimeNotasAvulsasDaSabrinoDaOsmiraEDaSolvenda) {
  Caminha([this](Clerk &c) {
    c.Step("nota-avulsa-formularios-sabrino");
    c.Menu("modal");
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    struct Formulario {
      const char *layout, *nota, *texto, *marcada;
      bool previa = false;
    };
    int trabalho = 0;
    for (const Formulario &f :
         {Formulario{"ex_impressao_nota_avulsa_sabrino", "202101", "RETENCAO CONFORME LEI 10833/2003", "I1"},
          Formulario{"ex_impressao_nota_avulsa_sabrino", "202201", "SAL MINERAL BOVINO 30 KG", "I7701"},
          Formulario{"ex_impressao_nota_avulsa_sabrino", "202001", "Declaramos que o(s) produto(s)", "I1000001"},
          Formulario{"ex_impressao_nota_avulsa_osmira", "202301", "Pedido No. - 202301", "I1000000", true},
          Formulario{"ex_impressao_nota_avulsa_solvenda", "202401", "ENTREGA NO CENTRO DE DISTRIBUICAO.", "I2401"}}) {
      const QString pagina = ImprimeNotaAvulsaPorNome(c, f.layout, f.nota, ++trabalho, f.previa);
      EXPECT_TRUE(pagina.contains(f.texto)) << pagina.toStdString();
      // the run commits once the printer took the job
      const QString marcada = QString("select situacao || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = %1").arg(f.nota);
      c.WaitFor([&] { return db.Scalar(marcada) == f.marcada; }, "a nota marcada impressa", 10000);
      c.Window(Avulsa);
    }
  });
}

// A plant whose stand-alone note layout is installed (a Faturix with a layout of test in
// place of the plants' own): Opções > Impressão por nome asks for the list first, then
// prints the notes the clerk names through the layout, the list open beside it.
class ImpressaoPorNome : public DiaDoFaturista {
protected:
  void SetUp() override {
    qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_TESTE);
    DiaDoFaturista::SetUp();
  }
  void TearDown() override {
    DiaDoFaturista::TearDown();
    qunsetenv("KOVRA_MODULE_DIR");
  }
};

TEST_F(ImpressaoPorNome, ImprimeUmaNotaAvulsaPeloNomeDoLayout) {
  Caminha([this](Clerk &c) {
    const QString Pergunta = "ImpressaoPorNome", Notas = "ImpressaoPorNomeNotas";
    c.Step("impressao-por-nome-sem-lista");
    c.Menu("impressao_por_nome");
    c.Type(Pergunta, "Texto", "ex_impressao_nota_avulsa_teluma");
    c.Grab();
    c.Press("OK");
    c.Answer("abra antes a tela de Notas Avulsas", "OK");

    c.Step("impressao-por-nome-nota-avulsa");
    c.Menu("modal");  // the list stays open beside the main window
    c.Menu("ex_nota_avulsa");
    c.Window(Avulsa);
    c.SeeInGrid(Avulsa, "DBGrid1", "Documento", "90001");
    c.Menu("impressao_por_nome");
    c.Type(Pergunta, "Texto", "ex_impressao_nota_avulsa_teluma");
    c.Press("OK");
    c.Type(Notas, "Texto", "90001");
    c.Grab();
    c.Press("OK");
    c.WaitFor([&] { return Impressos().contains("001-NotaAvulsa.grid.txt"); }, "a nota avulsa impressa", 30000);
    const QString pagina = Pagina("001-NotaAvulsa");
    EXPECT_TRUE(pagina.contains("PROPRIEDADE 0")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("NOTA 90001 SERIE 1")) << pagina.toStdString();
    c.Window(Avulsa);
    c.Grab();
  });
}

const QString DevolucoesNotas = "F_Devolucao_Nota_Saida";

// Fiscal > Devoluções Notas Saída at a plant whose return-note layout is installed: the clerk
// marks the day's two returns, has the customer's farm printed for his address and prints them.
TEST_F(ImpressaoPorNome, ImprimeAsNotasDeDevolucaoComAPropriedadeDoCliente) {
  Caminha([this](Clerk &c) {
    c.Step("devolucoes-notas-saida");
    c.Menu("devolucao_nota_saida");
    c.Window(DevolucoesNotas);
    c.SeeInGrid(DevolucoesNotas, "DBGrid1", "Devolução", "92500");
    c.ClickCell(DevolucoesNotas, "DBGrid1", "Devolução", "92501", "Nota");
    c.ClickCell(DevolucoesNotas, "DBGrid1", "Devolução", "92500", "Nota", false, Qt::ControlModifier);
    c.Choose(DevolucoesNotas, "combo_propriedade", "92500 - FAZENDA BOA VISTA, KM 8 - JATAI/GO");
    c.Grab();
    c.Step("devolucoes-notas-saida-impressas");
    c.Click(DevolucoesNotas, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-NotaDevolucao.grid.txt"); }, "as notas de devolução impressas", 30000);
    const QString pagina = Pagina("001-NotaDevolucao");
    EXPECT_TRUE(pagina.contains("ATUAL 92500 PROPRIEDADE 92500")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("DEVOLUCAO 92500 NOTA 92500") && pagina.contains("DEVOLUCAO 92501 NOTA 92501"));
    EXPECT_TRUE(pagina.contains("ENDERECO FAZENDA BOA VISTA, KM 8 - JATAI"));
    c.Grab();
    c.Close(DevolucoesNotas);
    c.Gone(DevolucoesNotas);
  });
}

// The day's return printed on Vantero's own form: numbered and marked printed once it printed.
TEST_F(Dia, ImprimeADevolucaoNoFormularioDaVantero) {
  Caminha([this](Clerk &c) {
    c.Step("devolucoes-notas-saida-vantero");
    c.Menu("devolucao_nota_saida");
    c.Window(DevolucoesNotas);
    c.ClickCell(DevolucoesNotas, "DBGrid1", "Devolução", "211001", "Nota");
    c.Grab();
    c.Click(DevolucoesNotas, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-NotaDevolucao.grid.txt"); }, "a nota de devolução impressa", 30000);
    const QString pagina = Pagina("001-NotaDevolucao");
    EXPECT_TRUE(pagina.contains("1002 - ATACADAO CENTRO OESTE LTDA")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("NOTA FISCAL Nro. 1201 EMITIDA EM:"));
    EXPECT_EQ(c.Cell(DevolucoesNotas, "DBGrid1", "Devolução", "211001", "Situação"), "Impressa");
    c.Grab();
    c.Close(DevolucoesNotas);
    c.Gone(DevolucoesNotas);
  });
  EXPECT_EQ(Banco("select situacao || ' ' || numero_nota_entrada from kovra_ven.devolucao_cliente where id_devolucao_cliente = 211001"),
            "I 1240");
}

// The branch's return printed on Estrova's form, the layout the owner configured: the branch
// chosen on the screen, the return found, printed, numbered and marked once it printed.
TEST_F(Dia, ImprimeADevolucaoDaFilialNoFormularioDaEstrova) {
  ConfiguraSistema({{"Edit_IMPRIME_NOTA_DEVOLUCAO", "ex_impressao_nota_devolucao_estrova"}});
  Caminha([this](Clerk &c) {
    c.Step("devolucoes-notas-saida-estrova");
    c.Menu("devolucao_nota_saida");
    c.Window(DevolucoesNotas);
    c.Choose(DevolucoesNotas, "combo_empresas", Filial);
    c.Click(DevolucoesNotas, "B_Localiza");
    c.ClickCell(DevolucoesNotas, "DBGrid1", "Devolução", "212006", "Nota");
    c.Grab();
    c.Click(DevolucoesNotas, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-NotaDevolucao.grid.txt"); }, "a nota de devolução impressa", 30000);
    const QString pagina = Pagina("001-NotaDevolucao");
    EXPECT_TRUE(pagina.contains("005206")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("NOTA FISCAL Nro. 5151 EMITIDA EM:"));
    EXPECT_EQ(c.Cell(DevolucoesNotas, "DBGrid1", "Devolução", "212006", "Situação"), "Impressa");
    c.Close(DevolucoesNotas);
    c.Gone(DevolucoesNotas);
  });
  EXPECT_EQ(Banco("select situacao || ' ' || numero_nota_entrada from kovra_ven.devolucao_cliente where id_devolucao_cliente = 212006"),
            "I 5206");
}

// The branch's return on Sabrino's form: numbered from the branch's sequence, its farm for the
// address, its batches' ledger entries stamped with the number once it printed.
TEST_F(Dia, ImprimeADevolucaoDaFilialNoFormularioDaSabrino) {
  ConfiguraSistema({{"Edit_IMPRIME_NOTA_DEVOLUCAO", "ex_impressao_nota_devolucao_sabrino"}});
  Caminha([this](Clerk &c) {
    c.Step("devolucoes-notas-saida-sabrino");
    c.Menu("devolucao_nota_saida");
    c.Window(DevolucoesNotas);
    c.Choose(DevolucoesNotas, "combo_empresas", Filial);
    c.Click(DevolucoesNotas, "B_Localiza");
    c.ClickCell(DevolucoesNotas, "DBGrid1", "Devolução", "212010", "Nota");
    c.Click(DevolucoesNotas, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-NotaDevolucao.grid.txt"); }, "a nota de devolução impressa", 30000);
    const QString pagina = Pagina("001-NotaDevolucao");
    EXPECT_TRUE(pagina.contains("FAZENDA BOA ESPERANCA-RODOVIA GO-174, KM 30")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("DEVOLUCAO REFERENTE NF(s): 5151"));
    EXPECT_EQ(c.Cell(DevolucoesNotas, "DBGrid1", "Devolução", "212010", "Situação"), "Impressa");
    c.Grab();
    c.Close(DevolucoesNotas);
    c.Gone(DevolucoesNotas);
  });
  const QString numero =
      Banco("select numero_nota_entrada from kovra_ven.devolucao_cliente where id_devolucao_cliente = 212010 and situacao = 'I'");
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(Banco("select string_agg(documento, ',' order by sequencial_conta_corrente) from kovra_ven.conta_corrente_produto "
                  "where sequencial_conta_corrente between 212001 and 212003"),
            QStringList({numero, numero, numero}).join(","));
}

// The plant's certificate layouts installed in Vendix: Fiscal > Certificado de Inspeção, the
// load list of 65 days ago with its three orders, the guide previewed and printed; then
// Fiscal > Certificado de Inspeção Avulso, a product typed and the loose certificate printed.
class CertificadoDoRomaneio : public DiaDoFaturista {
protected:
  void SetUp() override {
    qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_CERTIFICADO);
    DiaDoFaturista::SetUp();
  }
  void TearDown() override {
    DiaDoFaturista::TearDown();
    qunsetenv("KOVRA_MODULE_DIR");
  }
};

TEST_F(CertificadoDoRomaneio, ImprimeAGuiaDoRomaneioEOCertificadoAvulso) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_ImpressaoGuiaTransitoGanfiro"}});
  const QString Certificado = "F_CertificadoInspecao", Avulso = "F_CertificadoInspecaoAvulsa";
  const QDate emissao = CurrentDate().addDays(-65);
  Caminha([&](Clerk &c) {
    c.Step("certificado-inspecao");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", emissao.toString("dd/MM/yyyy"));
    c.Type(Certificado, "ADTDataFinal", emissao.toString("dd/MM/yyyy"));
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", "93020 - " + emissao.toString("dd/MM/yyyy") + " - QWE4R56");
    c.SeeInGrid(Certificado, "DBGrid2", "Pedido", "93013");
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", "Guia de Trânsito");
    c.Type(Certificado, "edNumeroDocumento", "4567");
    c.Type(Certificado, "edSerie", "A");
    c.Grab();

    c.Step("certificado-inspecao-visualiza");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("certificado-inspecao-imprime");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString guia = Pagina("001-GuiaTransito");
    for (const char *texto : {"VENDIX ImpressaoGuiaTransitoGanfiro", "CHAVE0 93011,93012,93013",
                              "DOCUMENTO 4567/4567 QUANTIDADE 3/3", "FIGADO BOVINO CONGELADO", "1234", "5678"})
      EXPECT_TRUE(guia.contains(texto)) << texto << "\n" << guia.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);

    c.Step("certificado-inspecao-avulso");
    c.Menu("certificado_inspecao_avulsa");
    c.Window(Avulso);
    c.Choose(Avulso, "combo_produto", "93003 - SEBO BOVINO");
    c.Type(Avulso, "edPeso", "100");
    c.Type(Avulso, "edVolume", "2");
    c.Type(Avulso, "edNatureza", "TAMBORES");
    c.Click(Avulso, "B_Adiciona");
    c.SeeInGrid(Avulso, "DBGrid1", "Descrição", "SEBO BOVINO INDUSTRIAL");
    c.Choose(Avulso, "combo_layout", "Certificado Sanitário Avulso - Calvisa");
    c.Type(Avulso, "Edit2", "ATACADAO CENTRO OESTE LTDA");
    c.Grab();
    c.Click(Avulso, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("002-CertificadoInspecaoAvulsa.grid.txt"); }, "o certificado avulso",
              30000);
    EXPECT_TRUE(Pagina("002-CertificadoInspecaoAvulsa").contains("SEBO BOVINO INDUSTRIAL 100 2 TAMBORES"));
    c.Close(Avulso);
    c.Gone(Avulso);
  });
}

// Vendix's own Vantero certificate, the demo's configured one: Fiscal > Certificado de
// Inspeção on load list 231010, "Certificado Sanitário" previewed, then printed; only the
// print stamps the batches of the company's plant with the document.
TEST_F(Dia, ImprimeOCertificadoSanitarioVanteroDeUmRomaneio) {
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7001";
  Caminha([&](Clerk &c) {
    c.Step("certificado-vantero");
    EscolheRomaneio(c, "231010", "VTR2A31", "231011", "Certificado Sanitário", "7001");
    c.Grab();

    VisualizaEImprime(c, "certificado-vantero", carimbados, "CertificadoSanitario", {"CORTE BOVINO CONGELADO 01",
                      "CORTE BOVINO CONGELADO 05", "ROD: VTR2A31 - GO"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// Fiscal > Certificado de Inspeção: a load list not invoiced yet is refused with the reason;
// load list 231020's certificate previewed shows in the form's own fields what its paper
// carries, and is printed from the preview, stamping its batches as a print does.
TEST_F(Dia, ImprimeOCertificadoSanitarioPelaVisualizacao) {
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7011";
  Caminha([&](Clerk &c) {
    c.Step("certificado-sem-nota");
    const QString hoje = CurrentDate().toString("dd/MM/yyyy");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", hoje);
    c.Type(Certificado, "ADTDataFinal", hoje);
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", "2002 - " + hoje + " - RVD2A34");
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", "Certificado Sanitário");
    c.Click(Certificado, "B_Visualiza");
    const QString aviso = c.Answer("Os pedidos selecionados ainda não têm nota fiscal: fature o romaneio", "OK");
    EXPECT_TRUE(aviso.contains("Não há produtos para imprimir!\nOs pedidos")) << aviso.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);

    c.Step("certificado-pela-visualizacao");
    EscolheRomaneio(c, "231020", "VTR2A31", "231021", "Certificado Sanitário", "7011");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    // the fields left empty show, grey, what the paper carries in their place
    const auto padrao = [&](const QString &campo) {
      return c.Gui([&] {
        for (QWidget *janela : QApplication::topLevelWidgets())
          if (janela->objectName() == Certificado)
            if (auto *linha = janela->findChild<QLineEdit *>(campo)) return linha->placeholderText();
        return QString("sem o campo " + campo);
      });
    };
    const QString notas = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_pedido = 231021");
    EXPECT_EQ(padrao("edit_notas"), notas);
    EXPECT_EQ(padrao("edit_consignatario"),
              Banco("select c.razao_social from kovra_ven.pedido p join kovra_fin.cliente c using (codigo_cliente) "
                    "where p.sequencial_pedido = 231021"));
    EXPECT_EQ(padrao("edit_remetente"), "FRIGORIFICO VALE DO RIO VERDE LTDA");
    EXPECT_FALSE(padrao("edit_destino").isEmpty());
    EXPECT_TRUE(c.Enabled("PrintPreview", "Print"));
    c.Press("Imprimir");
    c.WaitFor([&] { return Impressos().contains("001-CertificadoSanitario.grid.txt"); }, "o certificado impresso", 30000);
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    EXPECT_TRUE(Pagina("001-CertificadoSanitario").contains("ROD: VTR2A31 - GO"));
    c.Grab();  // the form, its empty fields showing what the paper carried
    c.Close(Certificado);
    c.Gone(Certificado);
  });
  EXPECT_NE(Banco(carimbados), "0");  // printed from the preview, its batches carry the document
}

// Fiscal > Certificado de Inspeção, kind "Guia de Trânsito": the demo's Vantero guide of load
// list 241010 previewed (nothing stamped), then printed, its batches stamped "G".
TEST_F(Dia, ImprimeAGuiaDeTransitoVanteroDeUmRomaneio) {
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'G' AND numero_documento = 7002";
  Caminha([&](Clerk &c) {
    c.Step("guia-vantero");
    EscolheRomaneio(c, "241010", "GTR4B52", "241011", "Guia de Trânsito", "7002");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO A -18 GRAUS");
    c.Grab();

    VisualizaEImprime(c, "guia-vantero", carimbados, "GuiaTransito", {"CORTE SUINO CONGELADO 01",
                      "CORTE SUINO CONGELADO 05", "ROD: GTR4B52 - GO", "TRANSPORTE REFRIGERADO A -18 GRAUS"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// Calvisa's guide configured: Fiscal > Certificado de Inspeção on load list 242130, both
// orders picked in the grid, "Guia de Trânsito" with a memo previewed, then printed: a group of
// sheets per note, the memo filled with " X"; the guide stamps nothing.
TEST_F(Dia, ImprimeAGuiaDeTransitoCalvisaDeDoisPedidos) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_calvisavisa"}});
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados = "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE numero_documento = 7004";
  Caminha([&](Clerk &c) {
    c.Step("guia-calvisa");
    EscolheRomaneio(c, "242130", "GTR4B52", "242136", "Guia de Trânsito", "7004");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO");
    c.Grab();

    VisualizaEImprime(c, "guia-calvisa", carimbados, "GuiaTransito", {"CORTE SUINO CONGELADO 01",
                      "CORTE SUINO CONGELADO 02", "242135", "242136", "CARIMBO OFICIAL", "DIVERSOS",
                      "TRANSPORTE REFRIGERADO X X"});
  });
  EXPECT_EQ(Banco(carimbados), "0");
}

// Vendas > Nota Avulsa on the issued notes of 70 days back, the note's "e&Doc", its
// "Certificados": the print dialog open on it.
void AbreCertificados(Clerk &c, const QString &Nota) {
  c.Menu("ex_nota_avulsa");
  c.Window(Avulsa);
  c.Type(Avulsa, "ADTDataInicial", CurrentDate().addDays(-70).toString("dd/MM/yyyy"));
  c.Check(Avulsa, "CkbEmitidas", true);
  c.Click(Avulsa, "B_Localiza");
  c.ClickCell(Avulsa, "DBGrid1", "Documento", Nota, "Documento");
  c.Click(Avulsa, "b_eDoc");
  c.Window("F_eDoc_Nativo");
  c.Click("F_eDoc_Nativo", "BtnCertificados");
  c.Window("F_Rel_Nota_Avulsa_Certificado_Inspecao");
}

// Quiroz's certificate configured: Fiscal > Certificado de Inspeção on load list 232040,
// "Certificado Sanitário" previewed (nothing stamped), then printed on its page of 49 lines.
TEST_F(Dia, ImprimeOCertificadoSanitarioQuirozDeUmRomaneio) {
  ConfiguraSistema({{"Edit_IMPRIME_CERTIFICADO_INSPECAO", "ex_impressao_certificado_sanitario_quiroz"}});
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7003";
  Caminha([&](Clerk &c) {
    c.Step("certificado-quiroz");
    EscolheRomaneio(c, "232040", "QRZ3C41", "232041", "Certificado Sanitário", "7003");
    c.Type(Certificado, "Memo1", "CARGA CONFERIDA NA EXPEDICAO");
    c.Grab();

    VisualizaEImprime(c, "certificado-quiroz", carimbados, "CertificadoSanitario", {"(49 x 157)",
                      "CORTE OVINO CONGELADO 05", "ROD: QRZ3C41 - GO", "CARGA CONFERIDA NA EXPEDICAO"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// The Lumaris north plant's guide configured: Fiscal > Certificado de Inspeção on load list
// 241050, "Guia de Trânsito" printed with its memo filled under the items.
TEST_F(Dia, ImprimeAGuiaDeTransitoLumarisNorteDeUmRomaneio) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_lumarisnorte"}});
  const QString Certificado = "F_CertificadoInspecao";
  Caminha([&](Clerk &c) {
    c.Step("guia-lumarisnorte");
    EscolheRomaneio(c, "241050", "GTR4B52", "241051", "Guia de Trânsito", "7004");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString guia = Pagina("001-GuiaTransito");
    for (const char *texto : {"CORTE SUINO CONGELADO 20", "REFRIGERADO X X"})
      EXPECT_TRUE(guia.contains(texto)) << texto << "\n" << guia.toStdString();
    c.Grab();
    c.Close(Certificado);
    c.Gone(Certificado);
  });
}

// Fiscal > Certificado de Inspeção Avulso with Vendix's own loose sheets: the clerk types two
// products and the sheet's texts, previews Calvisa's loose certificate and prints it.
TEST_F(Dia, DigitaEImprimeOCertificadoAvulsoCalvisa) {
  const QString Avulso = "F_CertificadoInspecaoAvulsa";
  Caminha([&](Clerk &c) {
    c.Step("avulso-calvisa");
    c.Menu("certificado_inspecao_avulsa");
    c.Window(Avulso);
    for (const char *produto : {"232001 - CORTE OVINO 01", "232002 - CORTE OVINO 02"}) {
      c.Choose(Avulso, "combo_produto", produto);
      c.Type(Avulso, "edPeso", "20");
      c.Type(Avulso, "edVolume", "2");
      c.Click(Avulso, "B_Adiciona");
    }
    c.SeeInGrid(Avulso, "DBGrid1", "Descrição", "CORTE OVINO CONGELADO 02");
    c.Choose(Avulso, "combo_layout", "Certificado Sanitário Avulso - Calvisa");
    c.Type(Avulso, "Edit8", "232011");
    c.Type(Avulso, "Edit2", "ATACADAO CENTRO OESTE LTDA");
    c.Type(Avulso, "Edit4", "GOIANIA - GO");
    c.Type(Avulso, "Memo1", "PRODUTO INSPECIONADO");
    c.Grab();

    c.Step("avulso-calvisa-visualiza");
    c.Click(Avulso, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("avulso-calvisa-imprime");
    c.Click(Avulso, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-CertificadoInspecaoAvulsa.grid.txt"); }, "o certificado avulso",
              30000);
    const QString folha = Pagina("001-CertificadoInspecaoAvulsa");
    for (const char *texto : {"CORTE OVINO CONGELADO 01", "ATACADAO CENTRO OESTE LTDA", "S.I.F. 3579",
                              "PRODUTO INSPECIONADOXXX", "40,000"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.toStdString();
    c.Close(Avulso);
    c.Gone(Avulso);
  });
}

// The plant's guide layout installed: Vendas > Nota Avulsa, the authorised meat note 93001,
// "e&Doc", "Certificados": the transit guide previewed, then printed, through the layout.
TEST_F(ImpressaoPorNome, ImprimeAGuiaDeTransitoDeUmaNotaAvulsa) {
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_impressao_guia_transito_teste'");
  Caminha([this](Clerk &c) {
    c.Step("certificado-nota-avulsa");
    AbreCertificados(c, "93001");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    EXPECT_EQ(c.Text(Dialogo, "edSerie"), "A");
    EXPECT_EQ(c.Text(Dialogo, "EdtSif"), "1234");
    c.Pick(Dialogo, "rgTipoDocumento", "Guia Trânsito");
    c.Type(Dialogo, "edMeioTransporte", "caminhao frigorifico");
    c.Grab();

    c.Step("certificado-guia-visualiza");
    c.Click(Dialogo, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("certificado-guia-imprime");
    c.Click(Dialogo, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString pagina = Pagina("001-GuiaTransito");
    for (const char *texto : {"CARNE BOVINA DESOSSADA CONGELADA CAIXAS", "MIUDOS BOVINOS CONG CAIXAS", "93001",
                              "CAMINHAO FRIGORIFICO", "ATACADAO CENTRO OESTE LTDA"})
      EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// Vendas > Nota Avulsa, the authorised note 221101, "e&Doc", "Certificados": the demo's
// Vantero sanitary certificate and transit guide, each previewed and then printed on the
// plant's forms.
TEST_F(Dia, ImprimeOCertificadoEAGuiaDaVanteroDeUmaNotaAvulsa) {
  Caminha([this](Clerk &c) {
    c.Step("certificado-vantero-nota-avulsa");
    AbreCertificados(c, "221101");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    c.Type(Dialogo, "edMeioTransporte", "caminhao frigorifico");
    const struct {
      const char *tipo, *passo, *titulo;
    } documentos[] = {{"Certificado Sanitário", "certificado-vantero", "CertificadoSanitario"},
                      {"Guia Trânsito", "guia-vantero", "GuiaTransito"}};
    for (const auto &d : documentos) {
      c.Step(QString(d.passo) + "-visualiza");
      c.Pick(Dialogo, "rgTipoDocumento", d.tipo);
      c.Click(Dialogo, "B_Visualiza");
      c.Window("PrintPreview");
      c.Grab();
      c.Close("PrintPreview");
      c.Gone("PrintPreview");

      c.Step(QString(d.passo) + "-imprime");
      c.Click(Dialogo, "B_Imprime");
      const auto grade = [&] {
        for (const QString &f : Impressos())
          if (f.endsWith(QString(d.titulo) + ".grid.txt")) return f.section('.', 0, 0);
        return QString();
      };
      c.WaitFor([&] { return !grade().isEmpty(); }, d.titulo, 30000);
      const QString pagina = Pagina(grade());
      for (const char *texto : {"CORTE BOVINO CONGELADO 01", "CORTE BOVINO CONGELADO 05", "221101", "VANTERO",
                                "CAMINHAO FRIGORIFICO", "ATACADAO CENTRO OESTE LTDA", "SIF - 1234"})
        EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    }
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// The owner names Astura's transit guide: "Certificados" on stand-alone note 222102 (14 edible
// products) previews its two sheets and prints them, the product's code and SIF on each line,
// the clerk's observation on the first sheet's totals line and again on the last sheet.
TEST_F(Dia, ImprimeAGuiaDaAsturaDeUmaNotaAvulsa) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_astura"}});
  Caminha([this](Clerk &c) {
    c.Step("guia-astura-nota-avulsa");
    AbreCertificados(c, "222102");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    c.Type(Dialogo, "Memo1", "CARGA LACRADA NA EXPEDICAO");
    c.Pick(Dialogo, "rgTipoDocumento", "Guia Trânsito");
    c.Grab();

    c.Step("guia-astura-visualiza");
    c.Click(Dialogo, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("guia-astura-imprime");
    c.Click(Dialogo, "B_Imprime");
    const auto grade = [&] {
      for (const QString &f : Impressos())
        if (f.endsWith("GuiaTransito.grid.txt")) return f.section('.', 0, 0);
      return QString();
    };
    c.WaitFor([&] { return !grade().isEmpty(); }, "a guia impressa", 30000);
    const QString pagina = Pagina(grade());
    for (const char *texto : {"221001/1234", "CORTE BOVINO CONGELADO 01", "CORTE BOVINO CONGELADO 14", "222102",
                              "CARGA LACRADA NA EXPEDICAO", "FRIGOVALE", "SIF - 1234"})
      EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

const QString Entrada = "F_Nota_Entrada_Novo", EntradaDetalhe = "F_Nota_Entrada_Detalhe_Novo",
              ItemEntrada = "F_Nota_Entrada_Detalhe_Item_Novo", Mapeamento = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

// The access key of a CT-e, its check digit computed as the tax authority does.
QString ChaveCTe(const QString &cnpj, const QDate &emissao, int serie, int numero) {
  QString chave = "52" + emissao.toString("yyMM") + cnpj + "57" + QString("%1").arg(serie, 3, 10, QChar('0')) +
                  QString("%1").arg(numero, 9, 10, QChar('0')) + "1" + QString("%1").arg(numero, 8, 10, QChar('0'));
  int soma = 0, peso = 2;
  for (int i = chave.size() - 1; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += chave[i].digitValue() * peso;
  const int resto = soma % 11;
  return chave + QString::number(resto < 2 ? 0 : 11 - resto);
}

// A note of the list opened on its items tab.
void AbreItensDaNota(Clerk &c, const QString &documento) {
  c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", documento, "Documento", true);
  c.Window(EntradaDetalhe);
  c.Tab(EntradaDetalhe, "PageControl1", "Itens");
}

// A new item keyed: material, purchase quantity, unit price, CFOP and ICMS situation.
void DigitaItemNovo(Clerk &c, const QString &material, const QString &quantidade, const QString &preco,
                    const QString &cfop, const QString &situacao) {
  c.Click(EntradaDetalhe, "btnAddItem");
  c.Window(ItemEntrada);
  c.Type(ItemEntrada, "DBEdit1", material);
  c.Type(ItemEntrada, "DBEdit13", quantidade);
  c.Type(ItemEntrada, "edtValorUnitario", preco);
  c.Type(ItemEntrada, "DBEdit18", cfop);
  c.Type(ItemEntrada, "DBEdit20", situacao);
}

// Fiscal > Notas de Entrada: the clerk opens a supplier's invoice and looks through its
// header's tabs, then keys a carrier's CT-e with its category and transport, saves it and
// finds it in the list.
TEST_F(Dia, AbreEDigitaUmaNotaDeEntrada) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-lista");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.SeeInGrid(Entrada, "grd_NotasEntrada", "Documento", "4512");
    c.Grab();

    c.Step("nota-entrada-abre-4512");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "4512", "Documento", true);
    c.Window(EntradaDetalhe);
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "AGROPECUARIA SERRA AZUL LTDA");
    c.Tab(EntradaDetalhe, "PageControl2", "Contábil");
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    c.Grab();
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");

    // the clerk adds an item: the material brings its warehouse, the CFOP its credit base
    c.Step("nota-entrada-item-novo-4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit11"), "91001");
    c.Choose(ItemEntrada, "DBLookupComboBox1", "KG - QUILOGRAMA");  // the box of 12 kilos is also offered
    c.Type(ItemEntrada, "DBEdit13", "2");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Type(ItemEntrada, "DBEdit18", "1102");
    c.Type(ItemEntrada, "DBEdit20", "000");
    c.Type(ItemEntrada, "edtAliquotaICMS", "12");
    // a taxed situation: the supplier's ICMS is the item's, and the books may print it
    EXPECT_EQ(c.Text(ItemEntrada, "edtICMSDestacado"), "12,00");
    EXPECT_TRUE(c.Enabled(ItemEntrada, "dbCheckImprimeObsLivros"));
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_almoxarifado, quantidade_und, valor_mercadoria, base_calculo_icms, "
                    "valor_icms_nfe, codigo_unidade_medida) from kovra_mat.item_entrada where sequencial_nota_entrada = "
                    "100001 and codigo_material = 103"),
              "91001|2.000|100.00|100.00|12.00|KG");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-nova");
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    c.Type(EntradaDetalhe, "DBEdit28", "100004");
    c.Type(EntradaDetalhe, "DBEdit1", "100002");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "TRANSPORTES RIO VERDE LTDA");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdtModeloDocumento"), "57");
    const QDate hoje = CurrentDate();
    c.Type(EntradaDetalhe, "DBEdit4", "88130");
    c.Type(EntradaDetalhe, "dbDataEmissao", hoje.toString("dd/MM/yyyy"));
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", ChaveCTe("52147896000130", hoje, 1, 88130));
    c.Tab(EntradaDetalhe, "PageControl2", "Transporte");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbModalidadeTransporte"), "RODOVIÁRIO");  // the category's
    c.Type(EntradaDetalhe, "DBEdit13", "21002");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbTransportadora"), "RODOVIARIO CERRADO TRANSPORTES LTDA");
    c.Type(EntradaDetalhe, "DBEdit19", "22001");
    c.Type(EntradaDetalhe, "DBEdit22", "22003");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbCidadeDestino"), "GOIANIA");
    c.Type(EntradaDetalhe, "DBEdit7", "1250,00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_fornecedor, serie, especie, sequencial_transportadora, "
                    "id_modalidade_transporte, origem_frete, destino_frete, valor_total, situacao) from "
                    "kovra_mat.nota_entrada where nota_entrada = 88130"),
              "100002|1|CTE|21002|100001|22001|22003|1250.00|F");  // nothing found against it: closed

    c.Step("nota-entrada-listada-88130");
    c.Check(Entrada, "CkbFechadas", true);
    c.Click(Entrada, "btnLocaliza");
    c.SeeInGrid(Entrada, "grd_NotasEntrada", "Documento", "88130");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada with entry taxes worked out automatically: the item's material
// brings the CFOP and the ICMS, IPI and PIS/COFINS its category's rules give, locked, and the
// clerk looks at the rules; once the tax department has ended the IPI rule before the entry (in
// Cadastros > Regras de Imposto de Entrada) the next item says which rule lacks.
TEST_F(Dia, DigitaUmItemComAsRegrasAutomaticasDeImpostos) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString regras = "F_Nota_Entrada_Detalhe_Item_RegrasImposto", falta = "F_MsgRegraNaoLocalizada";
  Caminha([this, &regras](Clerk &c) {
    c.Step("nota-entrada-item-regras-automaticas");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "1102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "000");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "DBEdit18"));
    EXPECT_FALSE(c.Enabled(ItemEntrada, "edtAliquotaICMS"));
    c.Type(ItemEntrada, "DBEdit13", "2");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Grab();

    c.Step("nota-entrada-item-visualiza-regras");
    c.Click(ItemEntrada, "btnVisualizaRegrasImpostos");
    c.Window(regras);
    c.Grab();
    c.Click(regras, "B_Sair");
    c.Gone(regras);
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, "
                    "id_parametro_imp_ent_piscofins, codigo_natureza_operacao, valor_icms_nfe, valor_pis_nfe) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 100001 and codigo_material = 103"),
              "110001|110011|110021|1102.0|12.00|1.65");

    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  // the tax department ends the IPI rule the day before the entry, in its register
  const QString vespera =
      Banco("select to_char(data_entrada - 1, 'dd/mm/yyyy') from kovra_mat.nota_entrada where sequencial_nota_entrada = 100001");
  ComoAdministrador([&](Clerk &c) {
    c.Step("regra-ipi-entrada-encerrada");
    const QString lista = "F_Cadastro_Regras_Imposto_Entrada", editor = lista + "_Detalhe";
    EXPECT_EQ(cadastro::Altera(c, "cadastro_regras_imposto_entrada", lista, "Código", "110011"), editor);
    c.Type(editor, "Edit_DATA_FINAL", vespera);
    c.Grab();
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) ==
                           "Regra de IPI de entrada 110011 alterada."; },
              "\"Regra de IPI de entrada 110011 alterada.\" na linha de status", 10000);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select to_char(data_final, 'dd/mm/yyyy') || '|' || usuario_alteracao "
                  "from kovra_fis.parametro_imp_ent_ipi where id_parametro_imp_ent_ipi = 110011"),
            vespera + "|KOVRA");
  Caminha([this, &falta](Clerk &c) {
    c.Step("nota-entrada-item-regra-nao-localizada");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "4512");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "102");
    c.Window(falta);
    EXPECT_FALSE(c.Visible(falta, "gbICMS"));
    EXPECT_TRUE(c.Visible(falta, "gbIPI"));
    c.Grab();
    c.Click(falta, "btnOK");
    c.Gone(falta);
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "");
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, items keyed by hand: the supplier's ICMS value typed over the
// computed one, a biodiesel item under monophasic ICMS, the tax lines the header makes of
// them; a return from storage names its shipment; a closed purchase shows its item read-only.
TEST_F(Dia, DigitaItensDeEntradaComValorLiberadoCombustivelERemessa) {
  // the purchase of the tax cases, the return from storage and the closed purchase, entered yesterday
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 "
          "where sequencial_nota_entrada in (102001, 120005, 120006)");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-icms-liberado");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    AbreItensDaNota(c, "6101");
    DigitaItemNovo(c, "103", "10", "50,00", "1102", "000");
    c.Type(ItemEntrada, "edtAliquotaICMS", "12");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorICMS"), "60,00");
    c.Check(ItemEntrada, "chkLiberadoICMS", true);
    c.Type(ItemEntrada, "edtValorICMS", "55,00");
    c.Grab();
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', valor_mercadoria, base_calculo_icms, valor_icms_nfe, liberado_valor_icms_nfe) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 102001 and codigo_material = 103"),
              "500.00|500.00|55.00|1");

    c.Step("nota-entrada-item-combustivel-15");
    DigitaItemNovo(c, "91101", "1000", "4,00", "1102", "015");
    c.Tab(ItemEntrada, "pgcImpostos", "Tributação Monofásica");
    EXPECT_TRUE(c.Enabled(ItemEntrada, "RdG_MotivoReducaoAdRem"));
    c.Grab();
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, motredadrem) "
                    "from kovra_mat.item_entrada where sequencial_nota_entrada = 102001 and codigo_material = 91101"),
              "015|1.2000|880.00|1056.00|9");

    c.Step("nota-entrada-impostos-dos-itens");
    c.Tab(EntradaDetalhe, "PageControl1", "Impostos");
    c.SeeInGrid(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS");
    // 120.00 of the note's own item, the 55.00 typed and the biodiesel's 1,056.00
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS", "Valor Imposto"), "1.231,00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-item-nota-remessa");
    AbreItensDaNota(c, "12015");
    DigitaItemNovo(c, "101", "100", "10,00", "1102", "040");
    EXPECT_TRUE(c.Visible(ItemEntrada, "edtNotaRemessa"));
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    c.Type(ItemEntrada, "DBEdit38", "03");
    c.Click(ItemEntrada, "btnNotaRemessa");
    c.Window("F_PesquisaGlobal2");
    c.ClickCell("F_PesquisaGlobal2", "DBGrid1", "Nota Saída", "12005", "Nota Saída", true);
    c.Gone("F_PesquisaGlobal2");
    EXPECT_EQ(c.Text(ItemEntrada, "edtNotaRemessa"), "12005");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select sequencial_nota_saida from kovra_mat.item_entrada where sequencial_nota_entrada = 120005"),
              "120005");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-item-fechada");
    c.Check(Entrada, "CkbFechadas", true);
    c.Click(Entrada, "btnLocaliza");
    AbreItensDaNota(c, "12016");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    EXPECT_FALSE(c.Enabled(ItemEntrada, "B_Grava"));
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorMercadoria"), "800,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Sair");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: the branch's note 88120 gets its purchase order and the items
// still to be received, and a file attached; then the freight note 9810 names another goods
// note it carried.
TEST_F(Dia, LigaOrdemDeCompraAnexaArquivoERateiaOFreteNaNotaDeEntrada) {
  QTemporaryDir pasta;
  const QString laudo = pasta.filePath("laudo-88120.pdf");
  {
    QPdfWriter pdf(laudo);
    QPainter pintor(&pdf);
    pintor.drawText(QPointF(200, 400), "Laudo de recebimento das caixas");
  }
  Caminha([&](Clerk &c) {
    const QString Ordem = "F_Nota_Entrada_Detalhe_Ordem_Novo", Anexo = "F_Nota_Entrada_Detalhe_Anexos_Novo",
                  Frete = "F_Nota_Entrada_Frete_Novo";
    c.Step("nota-entrada-ordem-compra");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "88120", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "btnAddOrdemCompra");
    c.Window(Ordem);
    c.Type(Ordem, "edtNumeroOrdem", "OC-102501");
    c.Key(Ordem, Qt::Key_Return);
    EXPECT_EQ(c.Text(Ordem, "lblValor"), "550,00");
    c.Grab();
    c.Click(Ordem, "B_Novo");  // saves the order and generates its items
    c.Click(Ordem, "B_Sair");
    c.Gone(Ordem);
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdit7"), "250,00");
    c.Grab();

    // under the boxes' item the clerk opens what the order still has to deliver of them
    c.Step("nota-entrada-ordem-itens");
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");
    c.ClickRowExpander(EntradaDetalhe, "view_ItensEntrada", "Código", "102501");
    c.SeeInGrid(EntradaDetalhe, "view_ItensOrdemCompra", "Ordem Compra", "2026/102501");
    c.SeeInGrid(EntradaDetalhe, "view_ItensOrdemCompra", "Saldo", "60,0000");
    c.Grab();

    c.Step("nota-entrada-anexo");
    c.Tab(EntradaDetalhe, "PageControl1", "Anexos");
    AnexaArquivo(c, EntradaDetalhe, Anexo, laudo, "Laudo de recebimento");
    c.SeeInGrid(EntradaDetalhe, "view_Anexos", "Arquivo", "laudo-88120.pdf");
    c.Grab();

    c.Step("nota-entrada-anexo-aberto");
    c.ClickCell(EntradaDetalhe, "view_Anexos", "Arquivo", "laudo-88120.pdf", "Arquivo");
    c.Window("PrintPreview");
    EXPECT_EQ(c.Gui([] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == "PrintPreview" && w->isVisible()) return w->windowTitle();
      return QString();
    }), "laudo-88120.pdf");
    c.Grab();
    c.Press("Fechar");
    c.Gone("PrintPreview");
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', (select string_agg(numero_ordem_compra::text, ',') from "
                    "kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 102500), (select count(*) from "
                    "kovra_mat.item_entrada where sequencial_nota_entrada = 102500), (select length(arquivo) "
                    "from kovra_mat.nota_entrada_anexos where sequencial_nota_entrada = 102500))"),
              "102501|2|" + QString::number(QFileInfo(laudo).size()));

    c.Step("nota-entrada-rateio-frete");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "9810", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Rateio de Frete");
    c.SeeInGrid(EntradaDetalhe, "view_FreteNota", "Nota Entrada", "7602");
    c.Click(EntradaDetalhe, "B_Adiciona_Nota");
    c.Window(Frete);
    c.Type(Frete, "edtFornecedor", "100001");
    // a number with a decimal part is refused, and the clerk is put back on it to mend it
    c.Type(Frete, "edtNotaEntrada", "7601,5");
    c.Click(Frete, "B_Grava");
    c.Answer("O número da Nota Entrada deve ser um número inteiro: 7601,5", "OK");
    c.WaitFor(
        [&] {
          for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->objectName() == Frete && janela->isVisible())
              for (QWidget *w = janela->focusWidget(); w; w = w->parentWidget())
                if (w->objectName() == "edtNotaEntrada") return true;
          return false;
        },
        "o foco de volta no número da nota", 10000);
    c.Type(Frete, "edtNotaEntrada", "7601");
    c.Click(Frete, "B_Grava");
    c.Answer("A nota entrada 7601 a qual irá fazer o rateio possui data entrada", "Sim");
    c.Gone(Frete);
    c.SeeInGrid(EntradaDetalhe, "view_FreteNota", "Nota Entrada", "7601");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select string_agg(sequencial_nota_entrada::text, ',' order by sequencial_nota_entrada) from kovra_mat.frete_nota_entrada "
                    "where sequencial_nota_frete = 102502"),
              "102501,102503");
  });
}

// Fiscal > Notas de Entrada: the clerk relates supplier's note 7601 to note 7602, sharing its
// value by hand, and sees the relation kept once the note is saved.
TEST_F(Dia, RelacionaUmaNotaDeEntradaANotaDeEntrada) {
  Caminha([this](Clerk &c) {
    const QString Documento = "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo";
    c.Step("nota-entrada-documentos-relacionados");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "7602", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Documentos Relacionados");
    c.Choose(EntradaDetalhe, "dbcomboTipo", "Nota Entrada");
    c.Check(EntradaDetalhe, "checkRateioManual", true);
    c.Click(EntradaDetalhe, "b_addDocumentosRelacionados");
    c.Window(Documento);
    c.Type(Documento, "edt_fornecedor_cliente_ne", "04.252.011/0001-10");
    c.Type(Documento, "edt_numero_nota_ne", "7601");
    c.Type(Documento, "edtRateioNE", "640,00");
    c.Grab();
    c.Click(Documento, "B_Grava");
    c.Gone(Documento);
    c.SeeInGrid(EntradaDetalhe, "view_DocRelacionados", "Documento", "7601");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_DocRelacionados", "Documento", "7601", "Rateio"), "640,00");
    EXPECT_FALSE(c.Enabled(EntradaDetalhe, "dbcomboTipo"));  // the kind is fixed once a document is related
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', n.tipo_documentos_relacionados, n.rateio_manual, d.tipo, "
                    "d.nota_entrada_relacionada, d.valor_rateio) from kovra_mat.nota_entrada n join "
                    "kovra_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where n.sequencial_nota_entrada = 102503"),
              "NE|1|E|102501|640.00");
  });
}

// Fiscal > Notas de Entrada: the clerk opens a supplier's note of three months ago, has its
// tax lines rebuilt from its items under the note's nature, and gives it a discount, which
// the item takes over.
TEST_F(Dia, ReprocessaOsImpostosEDaUmDescontoNaNotaDeEntrada) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 102001;"
          "delete from kovra_mat.tributacao_entrada where sequencial_nota_entrada = 102001");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-impostos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "6101", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Impostos");
    c.Type(EntradaDetalhe, "Edit1", "1102");
    c.Click(EntradaDetalhe, "b_gera_tributacao");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "ICMS", "Base Cálculo"), "1.000,00");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_Tributacao", "Tipo Imposto", "COFINS", "Valor Imposto"), "76,00");
    c.Grab();

    c.Step("nota-entrada-desconto");
    c.Type(EntradaDetalhe, "DBEdit8", "10,00");
    c.Tab(EntradaDetalhe, "PageControl1", "Itens");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdit10"), "990,00");
    EXPECT_EQ(Banco("select desconto_nota from kovra_mat.item_entrada where sequencial_item_entrada = 102001"), "10.00");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Grava");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', descontos, valor_total) from kovra_mat.nota_entrada "
                    "where sequencial_nota_entrada = 102001"),
              "10.00|990.00");
  });
}

// Fiscal > Notas de Entrada: a note priced above its order is saved and shows its warning;
// the clerk reads it on "Conferência", releases it with a justification, and reopens the
// closed note.
TEST_F(Dia, ConfereLiberaAAdvertenciaEReabreANotaDeEntrada) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103002");
  const QString lista = "F_Consulta_Divergencia_Detalhe_Novo", justificativa = "F_Consulta_Divergencia_Baixar";
  const auto situacao = [this] {
    return Banco("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103002");
  };
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-advertencia");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93002", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "B_Grava");
    c.Window(lista);
    EXPECT_EQ(c.Column(lista, "view_Compra", "Tipo"), QStringList({"A"}));
    c.Grab();
    // the save's check, then the closing it starts
    c.Click(lista, "B_Sair");
    c.Window(lista);
    c.Click(lista, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(situacao(), "V");

    c.Step("nota-entrada-baixa");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93002", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_Compra", "Tipo"), QStringList({"A"}));
    c.Grab();
    c.Click(EntradaDetalhe, "btnBaixarDivergencias");
    c.Window(justificativa);
    c.Type(justificativa, "Memo1", "Preço negociado com o comprador");
    c.Grab();
    c.Click(justificativa, "B_OK");
    c.Gone(justificativa);
    EXPECT_EQ(situacao(), "F");
    EXPECT_EQ(c.Text(EntradaDetalhe, "b_conferir_nota"), "Reabrir Nota");

    c.Step("nota-entrada-reabre");
    c.Click(EntradaDetalhe, "b_conferir_nota");
    EXPECT_EQ(situacao(), "A");
    EXPECT_EQ(c.Text(EntradaDetalhe, "b_conferir_nota"), "Fechar Nota");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Fin&anceiro": the clerk gives note 93004 its titles: the advance
// paid for its order comes in by itself, she picks the supplier's other paid advance, offsets
// the partner's receivables and keys the rest as one title; the carrier's note 93005 gets its
// two parcels from the carrier's rule.
TEST_F(Dia, LancaOsTitulosDaNotaDeEntradaComAdiantamentoECompensacao) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada in (103004, 103005)");
  MarcaParametroDaEmpresa(1, "Check_UTILIZA_COMPENSACAO_FINANCEIRA");
  const QString adiantamento = "F_Nota_Entrada_Detalhe_Titulo_Adiantamento",
                compensacao = "F_Nota_Entrada_Detalhe_Titulos_Compensacao", titulo = "F_Titulo_Pagar_Detalhe";
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-titulos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93004", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "btnAddTitulo");
    c.Answer("Adiantamento gerado a partir da Ordem de Compra 2026/103004 incluído automaticamente.", "OK");
    c.Window(adiantamento);
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "AD-103032", "Número Título");
    c.Grab();
    c.Click(adiantamento, "b_Adiciona");
    EXPECT_FALSE(c.Column(adiantamento, "DBGrid1", "Número Título").contains("AD-103032"));
    c.Click(adiantamento, "B_Sair");
    c.Gone(adiantamento);
    c.Answer("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?", "Sim");
    c.Window(compensacao);
    c.Click(compensacao, "b_MarcarTodos");
    c.Grab();
    c.Click(compensacao, "btnAdiciona");
    c.Gone(compensacao);
    c.Window(titulo);
    c.Type(titulo, "DBDateEdit2", CurrentDate().addDays(20).toString("dd/MM/yyyy"));
    c.Grab();
    c.Click(titulo, "B_Grava");
    c.Gone(titulo);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TitulosPagar", "Valor"), QStringList({"30,00", "20,00", "50,00"}));
    c.Tab(EntradaDetalhe, "pgTitulos", "Título a Receber Compensados");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TituloCompensacao", "Título"), QStringList({"RC-103101", "RC-103102"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-parcelas-transportadora");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93005", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "btnAddTitulo");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_TitulosPagar", "Valor"), QStringList({"30,00", "70,01"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(numero_titulo || ':' || valor, ',' order by data_vencimento, numero_titulo) "
                  "from kovra_fin.titulo_pagar where sequencial_nota_entrada = 103004"),
            "AD-103031:30.00,AD-103032:20.00,93004/1:50.00");
}

// Fiscal > Notas de Entrada: the clerk distributes what is left of the cold room's repair
// (note 93300) to freight on purchases at the slaughter and records the repair in the cold
// room's history.
TEST_F(Dia, DistribuiANotaDeEntradaERegistraOHistoricoDoBem) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103300");
  ConfiguraSistema({{"Edit_DATA_SISTEMA_CUSTO_NE", Banco("select to_char(current_date - 30, 'DD/MM/YYYY')")}});
  const QString custo = "F_Nota_Entrada_Detalhe_Custo_Novo", historico = "F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo";
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-distribuicao-financeira");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93300", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Financeiro");
    c.Click(EntradaDetalhe, "b_AdicionaCusto");
    c.Window(custo);
    EXPECT_EQ(c.Text(custo, "DBEdit3"), "600");
    c.Type(custo, "DBEdit2", "130001");
    c.Type(custo, "DBEdit1", "36001");
    c.Grab();
    c.Click(custo, "B_Grava");
    c.Gone(custo);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_DistribuicaoCusto", "Valor"), QStringList({"400,00", "600,00"}));
    c.Grab();

    c.Step("nota-entrada-historico-do-bem");
    c.Tab(EntradaDetalhe, "PageControl1", "Histórico do Bem");
    c.Click(EntradaDetalhe, "b_AdicionaHistorico");
    c.Window(historico);
    c.Type(historico, "DBEdit1", "121011");
    c.Type(historico, "DBMemo1", "Troca do evaporador da câmara fria 3");
    c.Grab();
    c.Click(historico, "B_Grava");
    c.Gone(historico);
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_HistoricoEquip", "Bem"), QStringList({"121011"}));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(codigo_empenho || ':' || valor || ':' || origem, ',' order by id_nota_entrada_custo) "
                  "from kovra_mat.nota_entrada_custo where sequencial_nota_entrada = 103300"),
            "130002:400.00:A,130001:600.00:M");
}

// Fiscal > Notas de Entrada, "Conferência" with the purchasing console: the save's check finds
// note 93001's twelve boxes against its order's ten; once the console took that divergence into
// an occurrence the clerk finds it on "Divergências Ordem Compra x Nota" and sends it to analysis.
TEST_F(Dia, ConfereADivergenciaQueOConsoleDeComprasTomou) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103001");
  MarcaParametroDaEmpresa(1, "Check_UTILIZA_CONSOLE_DIVERGENCIA");
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-divergencia-console");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93001", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Click(EntradaDetalhe, "B_Grava");
    c.Answer("Ainda possue(m) divergência(s)", "Sim");
    c.Gone(EntradaDetalhe);
    // the purchasing console, outside the module, takes the divergence into an occurrence
    db.Exec("insert into kovra_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, situacao) values (103300, 'P')");
    db.Exec("insert into kovra_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia, "
            "id_nota_entrada_ocorrencia, tipo_divergencia, situacao) select 103300, id_nota_entrada_divergencia, 103300, "
            "'NO', 'P' from kovra_mat.nota_entrada_divergencia where sequencial_nota_entrada = 103001");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93001", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    c.Tab(EntradaDetalhe, "pgcConferencia", "Divergências Ordem Compra x Nota");
    EXPECT_EQ(c.Column(EntradaDetalhe, "view_DivergenciaCompra", "Situação Ocorrência"), QStringList({"Pendente"}));
    c.Grab();
    c.Click(EntradaDetalhe, "btnEnviarAnalise");
    c.Answer("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", "Sim");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103001"), "O");
}

// Fiscal > Notas de Entrada: on a new note the clerk drops the entry date's calendar, picks the
// day before the one it shows and sees it in the field, then leaves without saving: no note is
// written. On note 93306 she reads the offal kit's components on "Conferência".
TEST_F(Dia, EscolheADataDeEntradaNoCalendarioEVeOsComponentesRecebidos) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 103306");
  const QString notas = "select count(*) from kovra_mat.nota_entrada";
  const QString antes = Banco(notas);
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-calendario-data-entrada");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    const QString mostrada = c.Text(EntradaDetalhe, "DBDateEdit1");
    const QDate dia = mostrada.trimmed().isEmpty() ? CurrentDate() : QDate::fromString(mostrada, "dd/MM/yyyy");
    c.Click(EntradaDetalhe, "dropDown");
    c.Window("calendar");
    c.Grab();
    c.Key("calendar", Qt::Key_Left);
    c.Key("calendar", Qt::Key_Return);
    c.Gone("calendar");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBDateEdit1"), dia.addDays(-1).toString("dd/MM/yyyy"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(EntradaDetalhe);

    c.Step("nota-entrada-recepcao-componentes");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "93306", "Documento", true);
    c.Window(EntradaDetalhe);
    c.Tab(EntradaDetalhe, "PageControl1", "Conferência");
    EXPECT_EQ(c.Cell(EntradaDetalhe, "view_RecepcaoFisica", "Descrição", "103306 - KIT MIÚDOS BOVINOS", "Kg"),
              "30,0000");
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco(notas), antes);
}

// Fiscal > Notas de Entrada, "Importação XML": the clerk lists the NF-e the tax authority
// addressed to the plant, manifests her "ciência" of one, reads its history and generates its
// incoming invoice: the note comes down whole and goes to the product mapping, not built yet.
QString Dia::AutorizaNotaDoFornecedor(const QString &nNF) {
  QTemporaryDir emissor;
  TspdNFe nfe;
  ConfiguraParaAutoridade(nfe, emissor.path(), "NFe", sandboxDados.filePath("taxauthority") + "/cert.pem",
                          Autoridade().BaseURL());
  QString chave;
  nfe.SetCNPJ("04252011000110");
  const QString enviado = nfe.EnviarNF(
      "1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave))));
  nfe.ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
  return chave;
}

TEST_F(Dia, ManifestaUmaNotaDestinadaAPlantaEVeSeuHistorico) {
  // the demo supplier's note to the plant, authorised and listed by the distribution
  const QString chave = AutorizaNotaDoFornecedor("5301");
  ASSERT_EQ(Autoridade().NoteState(chave), "100");
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu, "
          "situacao_nfe, tipo_consulta, cnpj_emitente, valor_total, dhemi) values (101901, 1, '" + chave +
          "', '1', 5301, 101901, 'AUTORIZADA', 'NFE', '04252011000110', 1520.40, localtimestamp)");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Mde = "F_Notas_Destinadas_Mde", Historico = "F_HistoricoManifesto";
    c.Step("importacao-xml-lista");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnLocaliza");
    c.SeeInGrid(Entrada, Grade, "Documento", "5301");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "101003", "MDe"), "Confirmação da Operação");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5301", "MDe"), "");
    c.Grab();
    c.Foto("importacao-xml");

    c.Step("importacao-xml-manifesto");
    c.ClickCell(Entrada, Grade, "Documento", "5301", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "Memo1").trimmed(), chave);
    c.Choose(Mde, "ComboBox1", "Conhecimento da Operação");
    c.Grab();
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(Banco("select concat_ws('|', codigo_evento, usuario is not null, webservice_retorno like '%<cStat>135</cStat>%')"
                    " from kovra_nfe.historico_manifesto where chave_acesso = '" + chave + "'"),
              "2|t|t");
    c.Grab();

    c.Step("importacao-xml-historico");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5301", "MDe"), "Ciência da Operação");
    c.ClickCellButton(Entrada, Grade, "Documento", "5301", "MDe");
    c.Window(Historico);
    EXPECT_EQ(c.Column(Historico, "DBGrid1", "Evento"), QStringList{"Ciência da Operação"});
    c.Grab();
    c.Click(Historico, "B_Sair");
    c.Gone(Historico);

    c.Step("importacao-xml-gera-nota");
    c.ClickCell(Entrada, Grade, "Documento", "5301", "");
    c.Click(Entrada, "b_importa_nota");
    // the mapping screen shows the note; the clerk leaves it without importing
    c.Window(Mapeamento);
    EXPECT_EQ(c.Text(Mapeamento, "L_Documento"), "5301");
    c.Click(Mapeamento, "B_Sair");
    c.Gone(Mapeamento);
    EXPECT_EQ(Banco("select concat_ws('|', m.xml_download, x.arquivo_xml like '%<nfeProc%') from "
                    "kovra_fis.mde_consultaretorno m join kovra_fis.mde_xmlnfe x on x.chave = m.chave "
                    "where m.chave = '" + chave + "'"),
              "S|t");
    EXPECT_EQ(Banco("select count(*) from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "'"), "0");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, a new NF-e of the demo supplier keyed by hand: the header checks
// its key against the notes addressed to the plant; missing from the XML database at first,
// the document manager fetches them from the tax authority and the key is found authorised.
// A key the authority never gave is named not found.
TEST_F(Dia, DigitaUmaChaveDeNFeQueAConsultaAchaNaSefaz) {
  const QString chave = AutorizaNotaDoFornecedor("5501");
  ASSERT_EQ(Autoridade().NoteState(chave), "100");
  const TTestCertificates &certs = TTestCertificates::Shared();
  std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"))
      ->UseDistribution({programa.filePath("nfeConfig.ini"), {}, "GO", certs.a1, certs.password});
  Caminha([&](Clerk &c) {
    c.Step("nota-entrada-chave-sefaz");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Click(Entrada, "B_Novo");
    c.Window(EntradaDetalhe);
    c.Type(EntradaDetalhe, "DBEdit28", "100002");
    c.Type(EntradaDetalhe, "DBEdit1", "100001");
    EXPECT_EQ(c.Text(EntradaDetalhe, "DBEdtModeloDocumento"), "55");
    c.Type(EntradaDetalhe, "dbDataEmissao", "05/03/2024");
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "PnConsultaChaveAcesso"));
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", chave);
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "SBResultadoSefazOk"));
    EXPECT_FALSE(c.Visible(EntradaDetalhe, "SBResultadoSefazErro"));
    c.Grab();

    c.Step("nota-entrada-chave-nao-localizada");
    c.Type(EntradaDetalhe, "DBEdit_ChaveAcessoNFe", DemoNFeKey("5599"));
    c.Answer("Nota não localizada na SEFAZ!", "OK");
    EXPECT_EQ(c.Text(EntradaDetalhe, "LblResultadoSefaz"), "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "SBResultadoSefazErro"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Importação XML": the clerk states the plant's disagreement with a
// carrier's CT-e addressed to it, then withdraws it; each event goes to the tax authority and
// into the key's history.
TEST_F(Dia, ContestaUmCTeDestinadoAPlantaECancelaODesacordo) {
  QTemporaryDir emissor;
  TspdCTe cte;
  ConfiguraParaAutoridade(cte, emissor.path(), "CTe", sandboxDados.filePath("taxauthority") + "/cert.pem",
                          Autoridade().BaseURL());
  ASSERT_TRUE(cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("5302")))).contains("<cStat>100</cStat>"));
  const QString chave = DemoNFeKey("5302", "1", "57");
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu, "
          "situacao_nfe, tipo_consulta, cnpj_emitente, valor_total, dhemi) values (101902, 1, '" + chave +
          "', '1', 5302, 101902, 'AUTORIZADA', 'CTE', '04252011000110', 1250.00, localtimestamp)");
  const auto historico = [&] {
    return Banco("select string_agg(codigo_evento || ':' || (webservice_retorno like '%<cStat>135</cStat>%'), ',' "
                 "order by id_historico_manifesto) from kovra_nfe.historico_manifesto where chave_acesso = '" + chave +
                 "'");
  };
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Mde = "F_Notas_Destinadas_Mde";
    c.Step("importacao-xml-cte-desacordo");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "");
    c.ClickCell(Entrada, Grade, "Documento", "5302", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "ComboBox1"), "Desacordo");
    c.Type(Mde, "Memo2", "Frete cobrado em duplicidade pela transportadora");
    c.Grab();
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(historico(), "X:true");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "Desacordo");
    c.Grab();

    c.Step("importacao-xml-cte-cancela-desacordo");
    c.ClickCell(Entrada, Grade, "Documento", "5302", "");
    c.Click(Entrada, "b_mde");
    c.Window(Mde);
    EXPECT_EQ(c.Text(Mde, "ComboBox1"), "Cancelamento Desacordo");
    EXPECT_FALSE(c.Enabled(Mde, "ComboBox1"));
    c.Click(Mde, "SpeedButton2");
    c.Gone(Mde);
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Manifesto da Chave " + chave + " - Evento registrado"))
        << c.Text(Entrada, "redtResultado").toStdString();
    EXPECT_EQ(historico(), "X:true,CX:true");
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Documento", "5302", "MDe"), "Cancelamento Desacordo");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, "Multi CTe": the clerk imports a CT-e the freight integration
// brought back; what stops it is written on its row, not in a box.
TEST_F(Dia, ImportaUmMultiCTeEOMotivoFicaNaLinha) {
  MarcaParametroDaEmpresa(1, "Check_ATIVAR_INTEGRACAO_MULTI_CTE");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_MultiCTE";
    c.Step("multicte-importa");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Multi CTe");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Id", "101002", "Tipo"), "MultiCTe Complementar");
    c.ClickCell(Entrada, Grade, "Id", "101001", "Chave de Acesso");
    c.Click(Entrada, "btnImportarMultiCTE");
    EXPECT_EQ(c.Cell(Entrada, Grade, "Id", "101001", "Erro"),
              "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
    c.Grab();
  });
}

// The demo supplier's documents as scripts/fiscal-demo.sh leaves them: a stored NF-e 4.00, the
// branch's NF-e 3.10 and a Multi CTe's CT-e pass the checked reader, and the tax authority
// knows the branch's note. Fiscal >
// Notas de Entrada, "Importação XML": the note nobody manifested comes down as its summary
// only; after the plant's "ciência" it comes down whole and goes to the product mapping, not
// built yet. The incoming invoice entered from another note's XML prints its DANFE from the
// component manager ("e&Doc").
TEST_F(Dia, GeraANotaDoFornecedorDaDemoEImprimeANotaImportada) {
  const auto lista = [&](const char *id, const QString &coluna) {
    return Banco("select " + coluna + " from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = " + id);
  };
  const TSupplierDocumentSettings ajustes{SchemaDir(), TTestCertificates::Shared().caPem};
  const TSupplierDocument nfe = TSupplierDocument::Load(
      Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_xmlnfe = 101005").toUtf8(), "101005.xml", ajustes);
  EXPECT_EQ(nfe.Key(), lista("101005", "chave"));
  EXPECT_EQ(nfe.Value("emit.CNPJ").Text(), "04252011000110");
  EXPECT_EQ(nfe.Value("dest.CNPJ").Text(), "11222333000181");
  EXPECT_EQ(nfe.Value("total.vNF").Text(), "4100.00");
  const TSupplierDocument cte = TSupplierDocument::Load(
      Banco("select cte_xml from kovra_ven.item_multicte where id_item_multicte = 101001").toUtf8(), "101001.xml",
      ajustes);
  EXPECT_EQ(cte.Key(), lista("101011", "chave"));
  EXPECT_EQ(cte.Taker().Value("CNPJ").Text(), "11222333000181");
  const TSupplierDocument antiga = TSupplierDocument::Load(
      Banco("select arquivo_xml from kovra_fis.mde_xmlnfe where id_xmlnfe = 101022").toUtf8(), "101022.xml", ajustes);
  EXPECT_EQ(antiga.Layout(), "3.10");
  EXPECT_EQ(antiga.Value("dest.CNPJ").Text(), "11222333000262");
  EXPECT_EQ(Autoridade().NoteState(lista("101021", "chave")), "100");
  const QString chave = lista("101001", "chave");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_ImportacaoXml", Edoc = "F_eDoc_Nativo";
    c.Step("demo-fornecedor-resumo");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, Grade, "Documento", "101001", "");
    c.Click(Entrada, "b_importa_nota");
    EXPECT_TRUE(c.Text(Entrada, "redtResultado").contains("Xml completo ainda não disponível"))
        << c.Text(Entrada, "redtResultado").toStdString();
    // the message shows while the click still runs; the row is written after it
    c.WaitFor([&] { return lista("101001", "concat_ws('|', xml_download, webservice_retorno)") == "N|XML Resumo"; },
              "a linha do resumo gravada", 10000);
    c.Grab();

    c.Step("demo-fornecedor-ciencia");
    const QString ciencia = ManifestaCiencia(c, Entrada, "101001");
    EXPECT_TRUE(ciencia.contains("Manifesto da Chave " + chave + " - Evento registrado")) << ciencia.toStdString();

    c.Step("demo-fornecedor-mapeamento");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, Grade, "Documento", "101001", "");
    c.Click(Entrada, "b_importa_nota");
    // the entry date and the category: the supplier's products map themselves from its memory
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110001");
    EXPECT_EQ(c.Column(Mapeamento, "cxGrid1DBBandedTableView1", "Código"), QStringList{"1001"});
    c.Grab();

    c.Step("demo-fornecedor-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window("F_Nota_Entrada_Detalhe_Novo");
    c.Grab();
    c.Close("F_Nota_Entrada_Detalhe_Novo");
    c.Gone("F_Nota_Entrada_Detalhe_Novo");
    EXPECT_EQ(Banco("select concat_ws('|', n.situacao, n.sequencial_categoria_entrada, count(i.*)) from "
                    "kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno m on m.chave = n.chave_acesso_nfe "
                    "join kovra_mat.item_entrada i on i.sequencial_nota_entrada = n.sequencial_nota_entrada "
                    "where m.id_mdeconsultaretorno = 101001 group by n.situacao, n.sequencial_categoria_entrada"),
              "F|110001|1");
    EXPECT_EQ(Banco("select concat_ws('|', m.xml_download, x.arquivo_xml like '%<nfeProc%') from "
                    "kovra_fis.mde_consultaretorno m join kovra_fis.mde_xmlnfe x on x.chave = m.chave "
                    "where m.id_mdeconsultaretorno = 101001"),
              "S|t");

    c.Step("demo-nota-importada-edoc");
    c.Tab(Entrada, "PageControl1", "Notas de Entrada");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    c.Type(Entrada, "Word_Search", lista("101009", "chave"));
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", "101009", "Documento");
    c.Click(Entrada, "BtneDoc");
    c.Window(Edoc);
    EXPECT_EQ(c.Text(Edoc, "LblDanfeDacte"), "DANFE");
    c.Grab();
    // the DANFE drawn from the stored XML, merged into the file the manager opens
    const auto danfes = [&] { return QDir(programa.path()).entryList({"Danfe*.pdf"}, QDir::Files); };
    c.Click(Edoc, "btnImprime");
    c.WaitFor([&] { return !danfes().isEmpty(); }, "o DANFE da nota importada", 60000);
    EXPECT_TRUE(TextoDoPdf(programa.filePath(danfes().value(0))).contains("AGROPECUARIA SERRA AZUL"));
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    c.Close(Edoc);
    c.Gone(Edoc);
  });
}

// Fiscal > Notas de Entrada: the clerk finds a supplier's NF-e by its access key among all
// companies and sees its manifest, then opens a return of an order paid by card, whose
// refund rule stays fixed.
TEST_F(Dia, ProcuraNotaDeEntradaPelaChaveEAbreDevolucaoPagaComCartao) {
  Caminha([this](Clerk &c) {
    const QString grade = "grd_NotasEntrada";
    c.Step("nota-entrada-chave");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", "<Todas>");
    c.Choose(Entrada, "ComboCampo", "Chave de Acesso");
    // the key as the DANFE prints it, in groups of four: its year and month are the note's
    QString chave = Banco("select chave_acesso_nfe from kovra_mat.nota_entrada where nota_entrada = 30411");
    for (int i = chave.size() - 4; i > 0; i -= 4) chave.insert(i, ' ');
    c.Type(Entrada, "Word_Search", chave);
    EXPECT_FALSE(c.Enabled(Entrada, "CkbAbertas"));
    c.Click(Entrada, "btnLocaliza");
    EXPECT_EQ(c.Column(Entrada, grade, "Documento"), QStringList{"30411"});
    EXPECT_EQ(c.Cell(Entrada, grade, "Documento", "30411", "MDe"), "Confirmação da Operação");
    EXPECT_EQ(c.Cell(Entrada, grade, "Documento", "30411", "Multi Cte"), "Não");
    c.Grab();

    c.Step("nota-entrada-devolucao-cartao");
    c.Choose(Entrada, "ComboCampo", "Documento");
    c.Type(Entrada, "Word_Search", "5120");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, grade, "Documento", "5120", "Documento", true);
    c.Window(EntradaDetalhe);
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "grpBoletimOcorrencia"));
    EXPECT_TRUE(c.Visible(EntradaDetalhe, "grpRegraFinanceira"));
    EXPECT_FALSE(c.Enabled(EntradaDetalhe, "cxDB_RegraFinanceira"));
    c.Grab();
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada with entry taxes worked out automatically, a Simples Nacional
// manufacturer's purchase from São Paulo: its item, entered under the category's rule for such a
// supplier, shows CFOP 2102 and ICMS 090 without rate or credit, and an item the clerk adds takes
// the same rule, not the 12 % with DIFAL any other supplier of that state gets.
TEST_F(Dia, AbreACompraDeUmFornecedorDoSimplesNacional) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-simples-item");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    // the note was entered three months ago
    c.Type(Entrada, "DataInicialEd", CurrentDate().addDays(-100).toString("dd/MM/yyyy"));
    c.Click(Entrada, "btnLocaliza");
    AbreItensDaNota(c, "12007");
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "FRIGORIFICO PAULISTINHA ME");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "2102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "090");
    EXPECT_EQ(c.Text(ItemEntrada, "edtAliquotaICMS"), "0,0000");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorICMS"), "0,00");
    c.Grab();

    c.Step("nota-entrada-simples-item-pis-cofins");
    c.Tab(ItemEntrada, "pgcImpostos", "IPI");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit38"), "03");
    c.Tab(ItemEntrada, "pgcImpostos", "PIS/COFINS");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorPis"), "16,50");
    EXPECT_EQ(c.Text(ItemEntrada, "edtValorCofins"), "76,00");
    c.Grab();
    // the clerk only looked: nothing is saved
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);

    c.Step("nota-entrada-simples-item-novo");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Window(ItemEntrada);
    c.Type(ItemEntrada, "DBEdit1", "103");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "2102");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit20"), "090");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "DBEdit18"));
    c.Type(ItemEntrada, "DBEdit13", "10");
    c.Type(ItemEntrada, "edtValorUnitario", "50,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    // no ICMS credit, the PIS/COFINS credit off the unit cost: (500.00 - 8.25 - 38.00) / 10
    EXPECT_EQ(Banco("select concat_ws('|', id_parametro_imp_ent_icms, codigo_natureza_operacao, codigo_situacao_tributaria, "
                    "base_calculo_icms, valor_icms_nfe, credita_icms, valor_pis_nfe, valor_unitario) from "
                    "kovra_mat.item_entrada where sequencial_nota_entrada = 120007 and codigo_material = 103"),
              "110002|2102.0|090|500.00|0.00|0|8.25|45.375000");
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// In an installation of country 5860 (the owner's setting) the item screen of company 58's
// note shows the IVA tab in place of the Brazilian ICMS: the yerba brings its CFOP, "Rubro",
// "Inciso" and "Casilla", and the company's own warehouse that keeps it.
TEST_F(Dia, DigitaUmItemComIvaNaEmpresaDoPais5860) {
  ConfiguraSistema({{"Edit_CODIGO_PAIS_EMPRESA", "5860"}});
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-iva");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", "( 58) FRIGORIFICO DEL CHACO S.A.");
    c.Click(Entrada, "btnLocaliza");
    // its numbers in the company's mask
    AbreItensDaNota(c, "001-000123");
    c.Click(EntradaDetalhe, "btnAddItem");
    c.Answer("Código Situação Tributária de IPI não cadastrado", "OK");
    c.Window(ItemEntrada);
    EXPECT_FALSE(c.Visible(ItemEntrada, "edtAliquotaICMS"));
    c.Type(ItemEntrada, "DBEdit1", "120001");
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit11"), "120058");  // the company's own warehouse of it
    EXPECT_EQ(c.Text(ItemEntrada, "DBEdit18"), "1102");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaRubro"), "000");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaInciso"), "a");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaCaixa"), "10");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaAliquota"), "10,0000");
    c.Type(ItemEntrada, "DBEdit13", "100");
    c.Type(ItemEntrada, "edtValorUnitario", "10");
    // the tax inside the 1,000 of goods, in the national currency's whole units
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaValor"), "91,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtIvaBase"), "909,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Sair");
    c.Answer("Dados alterados", "Não");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, "Importação XML", with entry taxes worked out automatically: the
// Cerrado distributor's NF-e 7311 goes to the third mapping screen, which offers the supplier's
// advances; the clerk adds the paid one of 2,000.00, which pays the whole note, the unpaid one
// is refused, and the import maps the item from category 100001's rules and closes the invoice
// with the advance as its bill.
TEST_F(Dia, ImportaANotaDeUmFornecedorComAdiantamento) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString adiantamento = "F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3";
  Caminha([&](Clerk &c) {
    c.Step("mapeamento-adiantamentos");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnLocaliza");
    c.ClickCell(Entrada, "view_ImportacaoXml", "Documento", "7311", "");
    c.Click(Entrada, "b_importa_nota");
    c.Answer("Foram localizados adiantamentos lançados para esse fornecedor", "Sim");
    c.Window(adiantamento);
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "ADT-110003", "Número Título");
    c.Click(adiantamento, "b_Adiciona");
    c.Answer("O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-110003)", "OK");
    c.ClickCell(adiantamento, "DBGrid1", "Número Título", "ADT-110001", "Número Título");
    c.Grab();
    c.Click(adiantamento, "b_Adiciona");
    EXPECT_FALSE(c.Column(adiantamento, "DBGrid1", "Número Título").contains("ADT-110001"));
    c.Click(adiantamento, "B_Sair");
    c.Gone(adiantamento);

    c.Step("mapeamento-adiantamento-automatico");
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(Mapeamento, "edt_CategoriaEntrada", "100001");
    EXPECT_EQ(c.Column(Mapeamento, "cxGrid1DBBandedTableView1", "Código"), QStringList{"1001"});
    c.Grab();

    c.Step("mapeamento-adiantamento-importa");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Grab();
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
  });
  const QString nota = "(select n.sequencial_nota_entrada from kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno "
                       "m on m.chave = n.chave_acesso_nfe where m.id_mdeconsultaretorno = 110001)";
  EXPECT_EQ(Banco("select concat_ws('|', n.situacao, n.codigo_fornecedor, i.codigo_material, i.id_parametro_imp_ent_icms, "
                  "i.valor_icms_nfe) from kovra_mat.nota_entrada n join kovra_mat.item_entrada i on "
                  "i.sequencial_nota_entrada = n.sequencial_nota_entrada where n.sequencial_nota_entrada = " + nota),
            "F|110001|101|110001|180.00");
  EXPECT_EQ(Banco("select string_agg(numero_titulo, ',') from kovra_fin.titulo_pagar where sequencial_nota_entrada = " +
                  nota),
            "ADT-110001");
}

}  // namespace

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

namespace {

// The invoicing of demo load list 36520 (two notes, their Itaú titles charged by slip): the
// run stores each title's slip with its typed line and prints nothing; the send authorises
// the notes and mails the stored slips (DISTRIBUIDORA NORTE has no financial address: the log
// says so); "Documentos" prints the load's slips as one PDF, whose bar codes read back as the
// stored typed lines.
TEST_F(Dia, FaturaORomaneioDeBoletosEImprimeSeusDocumentos) {
  const QString titulos = " from kovra_fin.titulo_receber t join kovra_mat.nota_saida n on n.sequencial_nota_saida = "
                          "t.sequencial_nota_saida where n.sequencial_romaneio = 36520";
  Caminha([&](Clerk &c) {
    c.Step("faturamento-36520");
    c.Menu("executa_faturamento");
    ListaTodos(c);
    const QStringList antes = Impressos();
    Fatura(c, "36520");
    c.Answer("Processamento Concluído!", "OK");
    EXPECT_EQ(Banco("select count(*)" + titulos), "4");
    EXPECT_EQ(Banco("select count(*)" + titulos + " and length(kovra.so_numero(t.linha_digitavel_boleto)) = 47 and "
                    "(select count(*) from kovra_fin.titulo_receber_boleto b where b.sequencial_titulo_receber = "
                    "t.sequencial_titulo_receber and b.origem = 'A') = 1"),
              "4");
    EXPECT_EQ(Impressos(), antes);

    const QString edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
    c.Step("edoc-36520");
    Marca(c, "36520");
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", "36520");
    c.Click(edoc, "b_SelecionarTodos");
    c.Grab();

    c.Step("edoc-36520-envia");
    const QString situacoes = "select string_agg(f.situacao, ',') from kovra_nfe.nota_fiscal f join kovra_mat.nota_saida "
                              "n on n.id_nota_fiscal = f.id_nota_fiscal where n.sequencial_romaneio = 36520";
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return Banco(situacoes) == "A,A"; }, "as notas do romaneio 36520 autorizadas", 60000);
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Boletos"); }, "o envio dos boletos", 60000);
    const QString norte = Banco("select n.nota_saida from kovra_mat.nota_saida n where n.sequencial_romaneio = 36520 "
                                "and n.codigo_cliente = 1004");
    EXPECT_TRUE(c.Text(edoc, "RichProgresso")
                    .contains("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
                              "para a NFe " + norte + " série 1"))
        << c.Text(edoc, "RichProgresso").toStdString();
    // ATACADAO's two slips queued to its two financial addresses, each with its PDF
    EXPECT_EQ(Banco("select count(distinct q.chave) || '/' || count(*) || '/' || count(a.id_notificacao) from "
                    "kovra.notificacao q left join kovra.notificacao_anexo a on a.id_notificacao = q.id_notificacao "
                    "where q.tabela = 'KOVRA_FIN.TITULO_RECEBER' and q.chave in (select t.sequencial_titulo_receber::text" +
                    titulos + ")"),
              "2/2/2");
    EXPECT_EQ(Impressos(), antes);
    c.Grab();

    c.Step("edoc-36520-documentos");
    c.Click(edoc, "btnDocumentos");
    c.WaitFor([&] { return Impressos().size() > antes.size(); }, "os boletos na pasta de impressão", 60000);
    // then the load list's report, previewed
    c.Window("F_Preview");
    c.Close("F_Preview");
    c.Gone("F_Preview");
    QStringList novos = Impressos();
    for (const QString &a : antes) novos.removeAll(a);
    ASSERT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
    ASSERT_TRUE(novos[0].endsWith("Merge.pdf")) << novos[0].toStdString();
    const QString merge = pasta + "/documentos-36520.pdf";
    QFile::remove(merge);
    ASSERT_TRUE(QFile::copy(QDir(impressoes).filePath(novos[0]), merge));
    QStringList linhas;
    for (const QString &l : Banco("select string_agg(t.linha_digitavel_boleto, '|' order by n.nota_saida, "
                                  "t.sequencial_titulo_receber)" + titulos)
                                .split('|'))
      linhas << CodigoDaLinha(l);
    EXPECT_EQ(CodigosLidos(merge), linhas);
    QProcess::execute("pdftoppm", {"-png", "-r", "60", merge, pasta + "/documentos-36520"});
    const QString texto = TextoDoPdf(merge);
    EXPECT_TRUE(texto.contains("ATACADAO CENTRO OESTE LTDA") && texto.contains("DISTRIBUIDORA NORTE ALIMENTOS LTDA"))
        << texto.left(1500).toStdString();
    // the beneficiary is the company that is owed, by name beside its CNPJ, not the account
    const QStringList empresa = Banco("select distinct e.razao_social || '|' || regexp_replace(e.cnpj, '\\D', '', 'g')"
                                      " from kovra_fis.empresa e join "
                                      "kovra_mat.nota_saida n on n.codigo_empresa = e.codigo_empresa where "
                                      "n.sequencial_romaneio = 36520").split('|');
    ASSERT_EQ(empresa.size(), 2);
    const QString &d = empresa[1];
    const QString cnpj = d.left(2) + "." + d.mid(2, 3) + "." + d.mid(5, 3) + "/" + d.mid(8, 4) + "-" + d.mid(12, 2);
    EXPECT_TRUE(texto.contains(empresa[0] + " - CPF/CNPJ: " + cnpj)) << texto.left(1500).toStdString();
    EXPECT_FALSE(texto.contains("BRADESCO COBRANCA")) << "the account's name is no beneficiary";
    c.Grab();
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// Caixa's account prints through CobreBemX: the slip of title 36523-1 goes to the printer by
// the component, one slip, and nothing is stored with the title.
TEST_F(Dia, ImprimeOBoletoCobreBemXDeUmTitulo) {
  Caminha([&](Clerk &c) {
    c.Step("boleto-cobrebemx");
    PedeBoletoDoTitulo(c, "36523-1", "boleto impresso pelo componente");
    c.Grab();
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Imprime");
    c.WaitFor([&] { return !Impressos().isEmpty(); }, "o boleto na pasta de impressão", 60000);
    // the run ends with that one slip; the dialog stays for the clerk to leave
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Sair");
    c.Gone("F_Titulo_Receber_Novo_Detalhe_Boleto");
    const QStringList impressos = Impressos().filter(".pdf");
    ASSERT_EQ(impressos.size(), 1) << Impressos().join(", ").toStdString();
    const QString boleto = pasta + "/boleto-cobrebemx.pdf";
    QFile::remove(boleto);
    ASSERT_TRUE(QFile::copy(QDir(impressoes).filePath(impressos[0]), boleto));
    const QString texto = TextoDoPdf(boleto);
    EXPECT_TRUE(texto.contains("36523-1") && texto.contains("ATACADAO CENTRO OESTE")) << texto.left(1500).toStdString();
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", boleto, pasta + "/boleto-cobrebemx"});
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36523"), "0");
    c.Grab();
    c.Close("F_Titulo_Receber_Novo");
    c.Gone("F_Titulo_Receber_Novo");
  });
}

// Title 36524-1's species was homologated with another fine: its slip is refused, the
// refusal is the title's inconsistency and the divergence report shows what changed.
TEST_F(Dia, OBoletoDeUmaHomologacaoDivergenteERecusado) {
  Caminha([&](Clerk &c) {
    c.Step("boleto-divergente");
    PedeBoletoDoTitulo(c, "36524-1", "boleto da especie de protesto");
    c.Click("F_Titulo_Receber_Novo_Detalhe_Boleto", "B_Imprime");
    c.Click("F_MensagemNossoNumero", "B_Sair");  // Bradesco's range near its end
    c.Window("F_Preview", 60000);  // the divergence report
    c.Close("F_Preview");
    c.Gone("F_Preview");
    EXPECT_EQ(Banco("select string_agg(campo_alterado || ':' || valor_antigo || '>' || valor_novo, ',') from "
                    "kovra_fin.divergencia_homologacao_boleto where id_especie_cobranca = 36503"),
              "Multa:2>5");
    EXPECT_EQ(Banco("select string_agg(mensagem, '|') from kovra_fin.titulo_receb_inconsistencia where "
                    "sequencial_titulo_receber = 36524"),
              "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36524"), "0");
    EXPECT_EQ(Impressos(), QStringList());
    c.Grab();
  });
}

// The supervisor views e-document slips (issue mode "V"): the slip of his title 36522-1, made
// from the titles browser's "Boleto", opens in the preview rather than going to the printer.
class Supervisor : public DiaDoFaturista {
protected:
  Supervisor() { usuario = "supervisor"; }
};

TEST_F(Supervisor, VisualizaOBoletoEmVezDeImprimir) {
  Caminha([&](Clerk &c) {
    const QString lista = "F_Titulo_Receber_Novo", dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
    c.Step("boleto-supervisor");
    PedeBoletoDoTitulo(c, "36522-1", "boleto conferido pelo supervisor");
    c.Click(dialogo, "B_Imprime");
    c.Step("boleto-supervisor-visualizado");
    c.Window("PrintPreview", 60000);
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    c.Gone(dialogo);
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36522 and "
                    "justificativa = 'boleto conferido pelo supervisor'"),
              "1");
    EXPECT_EQ(Impressos(), QStringList());
    c.Close(lista);
    c.Gone(lista);
  });
}

}  // namespace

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

namespace {

const QString SerraAzul = "( 17) FRIGORIFICO SERRA AZUL LTDA", CampoLimpo = "( 71) FRIGORIFICO CAMPO LIMPO LTDA";
const QString Monitoramento = "F_IntegracaoMonitoramentoViagens";

class Monitora : public DiaDoFaturista {
protected:
  // Today's authorised load lists of the company, the load list ticked, and its trip
  // monitoring opened from the invoicing screen.
  void AbreMonitoramento(Clerk &c, const QString &empresa, const QString &romaneio) {
    c.Choose(Fat, "combo_empresas", empresa);
    for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"})
      c.Check(Fat, caixa, QString(caixa) == "cbAutorizados");
    c.Click(Fat, "B_Localiza");
    Marca(c, romaneio);
    c.Click(Fat, "b_Monitoramento");
    c.Window(Monitoramento);
  }
  // Runs an action of the screen until its last line shows, grabs and closes the screen.
  void Acao(Clerk &c, const QString &botao, const QString &ultimaLinha) {
    c.Click(Monitoramento, botao);
    if (botao == "btnCancela") c.Answer("Confirma o cancelamento", "Sim");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").trimmed().endsWith(ultimaLinha); },
              "\"" + ultimaLinha + "\" no monitoramento", 30000);
    c.Grab();
    c.Close(Monitoramento);
    c.Gone(Monitoramento);
  }
};

// The trip of a load list of each demo company followed from the invoicing screen: the
// trip registry's sent and cancelled, the route-release one sent, released and reverted.
TEST_F(Monitora, AcompanhaAsViagensDosRomaneiosNasDuasIntegracoes) {
  Caminha([this](Clerk &c) {
    c.Step("monitoramento-trafegus-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, CampoLimpo, "170201");
    c.Foto("monitoramento");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - Trafegus");
    Acao(c, "btn_Envia", "Viagem Efetivada com sucesso!");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170201", "Monitoramento"), "Efetivada");

    c.Step("monitoramento-trafegus-cancela");
    AbreMonitoramento(c, CampoLimpo, "170201");
    Acao(c, "btnCancela", "Viagem Cancelada com sucesso!");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170201", "Monitoramento"), "Cancelada");

    c.Step("monitoramento-pathfind-envia");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btn_Envia",
         "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema "
         "de monitoramento");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Viagem em Liberacao");

    c.Step("monitoramento-pathfind-resolve");
    std::static_pointer_cast<FakeRouteRelease>(sandbox["routerelease"])->Grant("RT-170101");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btnCorrige", "Processo de Liberação de Viagem Concluído");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Viagem Liberada");

    c.Step("monitoramento-pathfind-cancela");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btnCancela", "Liberação de Viagem Cancelada");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Pendente");
  });
}

// The route-planning company's invoiced load list followed from the invoicing screen: its
// trip sent with a delivery per order, the NF-e and their items, then cancelled.
TEST_F(Monitora, EnviaECancelaAViagemFaturadaDoRoteirizador) {
  Caminha([this](Clerk &c) {
    c.Step("monitoramento-ravex-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, "( 77) FRIGORIFICO VALE DO BOI LTDA", "171101");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - Ravex");
    EXPECT_FALSE(c.Visible(Monitoramento, "btnCorrige"));
    Acao(c, "btn_Envia", "Notas Fiscal Concluída");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "171101", "Monitoramento"), "Enviada");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    ASSERT_EQ(planner->Trips().size(), 1);
    const QString viagem = planner->Trips().first();
    const QJsonArray entregas = planner->Trip(viagem)["entregas"].toArray();
    ASSERT_EQ(entregas.size(), 3);
    for (const QJsonValue &e : entregas) {
      ASSERT_EQ(e["notas"].toArray().size(), 1);
      EXPECT_EQ(e["notas"].toArray().at(0)["itens"].toArray().size(), 2);
    }

    c.Step("monitoramento-ravex-cancela");
    AbreMonitoramento(c, "( 77) FRIGORIFICO VALE DO BOI LTDA", "171101");
    Acao(c, "btnCancela", "Viagem Faturada cancelada com sucesso");
    EXPECT_TRUE(planner->Trip(viagem)["cancelada"].toBool());
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "171101", "Monitoramento"), "Pendente");
  });
}

// Company 97 sends its trips over the provider's SOAP service: today's load list 171504 opened
// in "&eDoc", its note ticked, "Monitoramento" sends the trip, which the load list keeps as "A"
// with the copies of request and reply.
TEST_F(Monitora, EnviaAViagemSoapDoRomaneioPeloGerenciador) {
  Caminha([this](Clerk &c) {
    const QString edoc = "F_eDoc_Nativo";
    c.Step("monitoramento-soap-envia");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", "( 97) FRIGORIFICO RIO DAS GARCAS LTDA");
    ListaTodos(c);
    Marca(c, "171504");
    c.Click(Fat, "b_eDoc");
    c.Answer("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!",
             "OK");
    c.Window(edoc);
    c.SeeInGrid(edoc, "DBTVRomaneio", "Romaneio", "171504");
    c.Click(edoc, "b_SelecionarTodos");
    c.Click(edoc, "BtnMonitoramento");
    c.Answer("Confirma o envio do XML Viagem para Monitoramento?", "Sim");
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Viagem importada com sucesso"); },
              "a viagem aceita", 30000);
    EXPECT_TRUE(c.Text(edoc, "RichProgresso").contains("Envio do XML Concluído!"));
    EXPECT_EQ(Banco("select status_monitoramento || '/' || (length(xml_envio_monitoramento) > 0) || '/' ||"
                    " (length(xml_retorno_monitoramento) > 0) from kovra_ven.romaneio where sequencial_romaneio = 171504"),
              "A/true/true");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    ASSERT_EQ(planner->SoapTrips().size(), 1);
    EXPECT_EQ(planner->SoapTrips()[0].Identificador, "171504");
    EXPECT_EQ(planner->SoapTrips()[0].Itens, 2);
    c.Grab();
  });
}

// The cargo-risk company's load list followed from the invoicing screen: its SMP registered,
// refused by the service and released by "Resolve", registered anew and cancelled.
TEST_F(Monitora, RegistraLiberaECancelaASMPDoRomaneio) {
  Caminha([this](Clerk &c) {
    const QString RioVerde = "( 82) FRIGORIFICO RIO VERDE LTDA";
    auto servico = std::static_pointer_cast<FakeCargoRisk>(sandbox["cargorisk"]);
    c.Step("monitoramento-smp-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, RioVerde, "172001");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - ApisulLog");
    Acao(c, "btn_Envia", "SMP Inserido");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "SMP em processamento");
    const QPair<int, int> primeira = servico->Last();
    ASSERT_NE(primeira.first, 0);

    c.Step("monitoramento-smp-resolve");
    servico->SetStatus(primeira.first, primeira.second, "Recusada");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btnCorrige", "Update concluído");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "Pendente de envio");

    c.Step("monitoramento-smp-reenvia");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btn_Envia", "SMP Inserido");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "SMP em processamento");
    const QPair<int, int> segunda = servico->Last();
    EXPECT_NE(segunda, primeira);

    c.Step("monitoramento-smp-cancela");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btnCancela", "Cancelamento SMP Concluído");
    EXPECT_EQ(servico->Status(segunda.first, segunda.second), "Cancelada");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "Pendente de envio");
  });
}

// Vendas > Roteirização de Pedidos: the picked orders and a truck go to the route planner, it
// plans them, and its route comes back as a new load list with the orders on it.
TEST_F(Monitora, RoteirizaPedidosEProcessaORetorno) {
  Caminha([this](Clerk &c) {
    const QString Rot = "F_IntegracaoPedidosRoteirizacao";
    c.Step("roteirizacao-envia-pedidos");
    c.Menu("ex_integracao_pedidos_roteirizacao");
    c.Window(Rot);
    for (const char *pedido : {"171201", "171202", "171203"})
      c.ClickCell(Rot, "grdPedidos", "Pedido", pedido, "Pedido", false, Qt::ControlModifier);
    c.ClickCell(Rot, "grdVeiculos", "Código", "171002", "Placa");
    c.Grab();
    c.Click(Rot, "btnMonitoramento");
    c.Window(Monitoramento);
    c.Click(Monitoramento, "btnEnviaPedidos");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").contains("Pedido 171203 integrado com sucesso..."); },
              "os pedidos no roteirizador", 30000);
    c.Grab();

    c.Step("roteirizacao-envia-carga");
    c.Click(Monitoramento, "btnEnviaCarga");
    // the vehicle's type is sent first, and its line ends alike
    c.WaitFor(
        [&] {
          const QString retorno = c.Text(Monitoramento, "memoRetorno").trimmed();
          return retorno.endsWith("Veículo enviado com sucesso...") && !retorno.endsWith("Tipo Veículo enviado com sucesso...");
        },
        "o veículo no roteirizador", 30000);

    c.Step("roteirizacao-processa-retorno");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    const QList<QJsonObject> pedidos = planner->Registered("pedido");
    ASSERT_EQ(pedidos.size(), 3);
    ASSERT_EQ(planner->PlanRoutes(pedidos[0]["estimativaEntrega"].toString().left(10)).size(), 1);
    c.Click(Monitoramento, "btnProcessaRetorno");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").contains("concluída..."); }, "o retorno das rotas", 30000);
    c.Grab();
    c.Close(Monitoramento);
    c.Gone(Monitoramento);
    c.Click(Rot, "btnLocaliza");
    c.SeeInGrid(Rot, "grdRotas", "Pedidos", "3");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, the notes entered three months ago: the item of that note opened
// with "Modifica".
static void AbreItemDeEntrada(Clerk &c, const QString &nota) {
  c.Menu("Ex_F_Nota_Entrada_Novo");
  c.Window(Entrada);
  c.Type(Entrada, "DataInicialEd", CurrentDate().addDays(-100).toString("dd/MM/yyyy"));
  c.Click(Entrada, "btnLocaliza");
  c.ClickCell(Entrada, "grd_NotasEntrada", "Documento", nota, "Documento", true);
  c.Window(EntradaDetalhe);
  c.Click(EntradaDetalhe, "btnAltItem");
  c.Window(ItemEntrada);
}

// Fiscal > Notas de Entrada: an import purchase whose declaration is entered; the clerk types
// its two additions, both of the Uruguayan maker, the second with a discount of 12.50, and
// saves. Each addition is written as its dialog saves; reopened, the item lists both.
TEST_F(Dia, DigitaAsDuasAdicoesDeUmItemImportado) {
  Caminha([this](Clerk &c) {
    const QString Adicao = "F_NotaEntradaDetalheItemAdicao_Novo";
    c.Step("nota-entrada-item-importacao-12114");
    AbreItemDeEntrada(c, "12114");
    c.Tab(ItemEntrada, "PageControl1", "Importação");
    EXPECT_EQ(c.Text(ItemEntrada, "dbNomeUFDesembaraco"), "PARANA");
    c.Tab(ItemEntrada, "pgcImportacao", "Adição");
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList());
    c.Grab();
    for (const auto &[numero, desconto] :
         std::initializer_list<std::pair<const char *, const char *>>{{"1", "0,00"}, {"2", "12,50"}}) {
      c.Step(QString("nota-entrada-item-adicao-%1-12114").arg(numero));
      c.Click(ItemEntrada, "btnAdicionaAdicao");
      c.Window(Adicao);
      c.Type(Adicao, "edtNumeroAdicao", numero);
      c.Type(Adicao, "edtCodigoFabricante", "121002");
      EXPECT_EQ(c.Text(Adicao, "dbNomeFabricante"), "URUGUAY MEAT EQUIPMENT S.A.");
      c.Type(Adicao, "edtDesconto", desconto);
      c.Grab();
      c.Click(Adicao, "B_Grava");
      c.Gone(Adicao);
    }
    // the grid shows the maker's entity, as stored; the second addition stands where it was
    // inserted, before the current one, until the list is read again
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList({"2", "1"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Código Fabricante"), QStringList({"170003", "170003"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Desconto"), QStringList({"12,50", "0,00"}));
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select string_agg(numero_adicao || ':' || codigo_fabricante || ':' || desconto, ',' "
                    "order by numero_adicao) from kovra_mat.item_entrada_adicao where sequencial_item_entrada = 121014"),
              "1:170003:0.00,2:170003:12.50");

    c.Step("nota-entrada-item-adicao-reaberto-12114");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    c.Tab(ItemEntrada, "PageControl1", "Importação");
    c.Tab(ItemEntrada, "pgcImportacao", "Adição");
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Número Adição"), QStringList({"1", "2"}));
    EXPECT_EQ(c.Column(ItemEntrada, "grdAdicao", "Desconto"), QStringList({"0,00", "12,50"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: a cleaning service of 10,000.00 taken under the retention
// category, its retention not entered yet. The clerk ticks the retention (the base starts
// from the goods: 10,000.00), names the tax type (11 %: 1,100.00) and the service, types the
// subcontracted 200.00 and the bases of 1,000.00 at 15 years (4 %) and 500.00 at 20 years
// (3 %): 40.00 + 15.00 = 55.00. Every product falls on whole cents, so the routine's half to
// even leaves them as they are, and the totals are plain differences. Through "Detalhes" he
// holds back 100.00 by the judicial process and 5.00 by the administrative one: 800.00 and
// 50.00, 850.00 in all; saved and reopened, the item shows the same.
TEST_F(Dia, DigitaARetencaoEOProcessoJudicialDeUmServicoTomado) {
  Caminha([this](Clerk &c) {
    const QString Processos = "F_Nota_Entrada_Detalhe_Item_Processos", Pesquisa = "F_PesquisaGlobal5";
    c.Step("nota-entrada-item-previdencia-12115");
    AbreItemDeEntrada(c, "12115");
    c.Tab(ItemEntrada, "pgcImpostos", "Previdência");
    EXPECT_FALSE(c.Enabled(ItemEntrada, "edtPrevBase"));
    c.Check(ItemEntrada, "chkPossuiContribuicao", true);
    EXPECT_EQ(c.Text(ItemEntrada, "edtPrevBase"), "10.000,00");
    c.Type(ItemEntrada, "edtTipoImposto", "12101");
    EXPECT_EQ(c.Text(ItemEntrada, "dbDescricaoTipoImposto").toStdString(), "INSS RETIDO CESSÃO DE MÃO DE OBRA");
    EXPECT_EQ(c.Text(ItemEntrada, "edtRetencaoPrincipal"), "1.100,00");
    c.Type(ItemEntrada, "edtTipoServico", "100000001");
    EXPECT_EQ(c.Text(ItemEntrada, "dbDescricaoTipoServico"), "Limpeza, conservação ou zeladoria");
    c.Type(ItemEntrada, "edtRetSubcontratado", "200,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "900,00");
    c.Grab();
    c.Step("nota-entrada-item-previdencia-adicional-12115");
    c.Tab(ItemEntrada, "pgcPrevidencia", "Retenção Adicional");
    c.Type(ItemEntrada, "edtPrevBase15", "1000,00");
    c.Type(ItemEntrada, "edtPrevBase20", "500,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtRetencaoAdicional"), "55,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "955,00");
    c.Grab();

    // each page's processes through its own dialog, the process taken from the lookup
    for (const auto &[pagina, link, id, tipo, valor] :
         std::initializer_list<std::tuple<const char *, const char *, const char *, const char *, const char *>>{
             {"Retenção Principal", "lblDetalhesPrincipal", "121001", "Judicial", "100,00"},
             {"Retenção Adicional", "lblDetalhesAdicional", "121002", "Administrativo", "5,00"}}) {
      c.Step(QString("nota-entrada-item-processo-%1-12115").arg(tipo).toLower());
      c.Tab(ItemEntrada, "pgcPrevidencia", pagina);
      c.Click(ItemEntrada, link);
      c.Window(Processos);
      EXPECT_EQ(c.Column(Processos, "grdProcessos", "Processo"), QStringList());
      c.Click(Processos, "btnAdiciona");
      c.Window(Pesquisa);
      c.ClickCell(Pesquisa, "DBGrid1", "ID", id, "ID", true);
      c.Gone(Pesquisa);
      EXPECT_EQ(c.Column(Processos, "grdProcessos", "Tipo"), QStringList({tipo}));
      c.TypeInCell(Processos, "grdProcessos", "Tipo", tipo, "Valor Retido", valor);
      c.Grab();
      c.Click(Processos, "B_Sair");
      c.Gone(Processos);
    }
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalAdicional"), "50,00");
    c.Tab(ItemEntrada, "pgcPrevidencia", "Retenção Principal");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "800,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "850,00");
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    EXPECT_EQ(Banco("select concat_ws('|', prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, "
                    "prev_base_calculo, prev_aliquota, prev_retencao_principal, prev_retencao_subcontratado, "
                    "prev_base_15_anos, prev_aliquota_15_anos, prev_base_20_anos, prev_aliquota_20_anos, "
                    "prev_retencao_adicional, libera_retencao_principal, libera_retencao_adicional) "
                    "from kovra_mat.item_entrada where sequencial_item_entrada = 121015"),
              "1|12101|100000001|10000.00|11.0000|1100.00|200.00|1000.00|4.0000|500.00|3.0000|55.00|0|0");
    EXPECT_EQ(Banco("select string_agg(tipo || ':' || id_reinf_processo_suspensao || ':' || valor, ',' order by tipo desc) "
                    "from kovra_mat.item_entrada_processo where sequencial_item_entrada = 121015"),
              "P:121001:100.00,A:121002:5.00");

    c.Step("nota-entrada-item-previdencia-reaberto-12115");
    c.Click(EntradaDetalhe, "btnAltItem");
    c.Window(ItemEntrada);
    c.Tab(ItemEntrada, "pgcImpostos", "Previdência");
    EXPECT_EQ(c.Text(ItemEntrada, "edtProcessoPrincipal"), "100,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalPrincipal"), "800,00");
    EXPECT_EQ(c.Text(ItemEntrada, "edtTotalRetencao"), "850,00");
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: two scales transferred in from another plant with their CIAP;
// the clerk sees the assets the units became and takes the 30 instalments still due.
TEST_F(Dia, GeraAsParcelasDoCiapDeBensTransferidos) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-patrimonio-12106");
    AbreItemDeEntrada(c, "12106");
    c.Tab(ItemEntrada, "PageControl1", "Patrimônio");
    c.Tab(ItemEntrada, "pgcPatrimonio", "Série e Placa (Registro)");
    EXPECT_EQ(c.Column(ItemEntrada, "grdSeriePlaca", "Seq"), QStringList({"1", "2"}));
    c.Grab();
    c.Step("nota-entrada-item-ciap-12106");
    c.Tab(ItemEntrada, "pgcPatrimonio", "CIAP");
    c.Click(ItemEntrada, "btnGerarParcelas");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdCiap", "Parcela").size() == 30; }, "the 30 instalments", 30000);
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Answer("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo", "Sim");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada: six carcass saws bought new; the clerk names the assets, takes
// their ICMS credit of 1,000.00 each in 48 instalments and hands the units out over two cost
// objects (2, 1, none and 3); on close the assets go where the rows say, in their order.
TEST_F(Dia, GeraOCiapELocalizaOsBensDeUmaCompraNova) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-ciap-12105");
    AbreItemDeEntrada(c, "12105");
    c.Tab(ItemEntrada, "PageControl1", "Patrimônio");
    c.Type(ItemEntrada, "edtDescricaoBem", "SERRA DE CARCACA JARVIS");
    c.Tab(ItemEntrada, "pgcPatrimonio", "CIAP");
    c.Check(ItemEntrada, "chkGerarCiap", true);
    c.Type(ItemEntrada, "edtValorBaseCiap", "1000,00");
    c.Click(ItemEntrada, "btnGerarParcelas");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdCiap", "Parcela").size() == 48; }, "the 48 instalments", 30000);
    const QStringList valores = c.Column(ItemEntrada, "grdCiap", "Valor");
    EXPECT_EQ(valores.count("R$ 20,830"), 47);
    EXPECT_EQ(valores.last(), "R$ 20,990");
    c.Grab();

    c.Step("nota-entrada-item-localizacao-12105");
    c.Tab(ItemEntrada, "pgcPatrimonio", "Localização");
    for (const auto &[objeto, quantidade] : std::initializer_list<std::pair<const char *, const char *>>{
             {"36001", "2"}, {"36002", "1"}, {"36001", "0"}, {"36002", "3"}}) {
      c.Click(ItemEntrada, "btnAdicionaLocal");
      c.TypeInCell(ItemEntrada, "grdLocalizacao", "Objeto Custo", "", "Quantidade", quantidade);
      c.TypeInCell(ItemEntrada, "grdLocalizacao", "Objeto Custo", "", "Objeto Custo", objeto);
    }
    EXPECT_EQ(c.Column(ItemEntrada, "grdLocalizacao", "Quantidade"), QStringList({"2", "1", "0", "3"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select concat_ws('|', count(*), sum(valor), count(*) filter (where valor = 20.83)) "
                    "from kovra_mat.item_entrada_bem_ciap where sequencial_item_entrada = 121005"),
              "48|1000.00000|47");
    EXPECT_EQ(Banco("select string_agg(codigo_objeto_custo::text, ',' order by id_bem) || '|' || "
                    "count(distinct descricao) || '|' || min(descricao) "
                    "from kovra_fis.bem where sequencial_item_entrada = 121005"),
              "36001,36001,36002,36002,36002,36002|1|SERRA DE CARCACA JARVIS");
    EXPECT_EQ(Banco("select string_agg(codigo_objeto_custo || ':' || quantidade, ',' order by id_localizacao_bem) "
                    "from kovra_fis.localizacao_bem where sequencial_item_entrada = 121005"),
              "36001:2,36002:1,36001:0,36002:3");
  });
}

// Fiscal > Notas de Entrada: twelve kilos of fresh cheese under batch control; entering the tab
// makes a batch at 0 for each of the cheese's products, the clerk fills the one of the 12 kg
// box and saves: the batches left at 0 go.
TEST_F(Dia, GeraECompletaOsLotesDeUmItemDeEntrada) {
  Caminha([this](Clerk &c) {
    c.Step("nota-entrada-item-lote-12104");
    AbreItemDeEntrada(c, "12104");
    c.Tab(ItemEntrada, "PageControl1", "Lote Validade");
    c.WaitFor([&] { return c.Column(ItemEntrada, "grdLote", "Qtde").size() == 3; }, "the three batches at 0", 30000);
    EXPECT_EQ(c.Column(ItemEntrada, "grdLote", "Qtde"), QStringList({"0,000", "0,000", "0,000"}));
    c.Grab();
    c.Step("nota-entrada-item-lote-completa-12104");
    const QString validade = CurrentDate().addDays(30).toString("dd/MM/yyyy");
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "Qtde", "1");
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "Validade", validade);
    c.TypeInCell(ItemEntrada, "grdLote", "Código", "121002", "N° Lote Fábrica", "QMF-2705");
    c.Key(ItemEntrada, Qt::Key_Tab);  // leaving the batch number posts the batch
    c.WaitFor([&] { return c.Text(ItemEntrada, "dbTotalLote") == "12,000"; }, "the batch total", 10000);
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
    EXPECT_EQ(Banco("select string_agg(sequencial_produto || ':' || quantidade || ':' || numero_lote_fabrica || ':' || "
                    "(data_validade::date - current_date), ',') from kovra_mat.lote_validade "
                    "where sequencial_item_entrada = 121004"),
              "121002:1.0000:QMF-2705:30");
  });
}

// Fiscal > Notas de Entrada: the carrier's freight invoice; the clerk imports the trips' fuel
// and tolls still pending into the item's distribution and splits what is left by hand.
TEST_F(Dia, DistribuiOFreteComAsDespesasDeViagem) {
  Caminha([this](Clerk &c) {
    const QString Despesas = "F_Nota_Entrada_Detalhe_Item_Despesa_Novo",
                  Linha = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
    c.Step("nota-entrada-item-despesa-12108");
    AbreItemDeEntrada(c, "12108");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Click(ItemEntrada, "btnDespesa");
    c.Window(Despesas);
    EXPECT_EQ(c.Column(Despesas, "grdDespesas", "Valor Despesa"), QStringList({"150,00", "249,99"}));
    c.Click(Despesas, "btnSelecionarTodos");
    c.Grab();
    c.Click(Despesas, "B_Grava");
    c.Gone(Despesas);
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"150,00", "249,99"}));
    c.Step("nota-entrada-item-distribuicao-12108");
    c.Click(ItemEntrada, "b_add_obj_custo_empenho");
    c.Window(Linha);
    EXPECT_EQ(c.Text(Linha, "DBEdit3"), "600,01");
    c.Type(Linha, "DBEdit2", "121001");
    c.Type(Linha, "DBEdit1", "36002");
    c.Grab();
    c.Click(Linha, "B_Grava");
    c.Gone(Linha);
    // the new row stands where it was inserted, before the current one
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"600,01", "150,00", "249,99"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Fiscal > Notas de Entrada, on the unified chart of accounts: the carrier's fortnight of
// freight, a service and so a direct application, under a category that demands no split. The
// clerk splits its fixed part by the 25/35 table (1,000.10: 250.025 and 350.035 rounded halves
// away from zero, the last row giving back the cent that makes the table's 600.06: 250.03 and
// 350.03), then takes the trips' fuel and tolls for the 400.04 left, the tolls' 249.99 typed as
// the 250.04 billed; the item saves without a word, its rows adding up to it.
TEST_F(Dia, DistribuiUmItemDeAplicacaoDiretaPelaTabelaEPelasDespesasDeViagem) {
  ConfiguraSistema({{"Check_PLANO_CONTAS_UNIFICADO", "1"}});
  Caminha([this](Clerk &c) {
    const QString Despesas = "F_Nota_Entrada_Detalhe_Item_Despesa_Novo";
    c.Step("nota-entrada-item-tabela-12113");
    AbreItemDeEntrada(c, "12113");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Type(ItemEntrada, "Edit2", "121002");
    EXPECT_EQ(c.Text(ItemEntrada, "lblTabelaRateio"), "FRETE FIXO: ABATE 25% / DESOSSA 35%");
    c.Click(ItemEntrada, "btnIncluiTabela");
    c.Answer("Deseja incluir a Distribuição Financeira com base na Tabela FRETE FIXO: ABATE 25% / DESOSSA 35%?", "Sim");
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"250,03", "350,03"}));
    c.Grab();

    c.Step("nota-entrada-item-despesa-12113");
    c.Click(ItemEntrada, "btnDespesa");
    c.Window(Despesas);
    EXPECT_EQ(c.Column(Despesas, "grdDespesas", "Valor Despesa"), QStringList({"150,00", "249,99"}));
    c.TypeInCell(Despesas, "grdDespesas", "Valor Despesa", "249,99", "Valor Despesa", "250,04");
    c.Click(Despesas, "btnSelecionarTodos");
    c.WaitFor([&] { return c.Text(Despesas, "lblTotalSelecionado").endsWith("400,04"); }, "o total selecionado", 10000);
    c.Grab();
    c.Click(Despesas, "B_Grava");
    c.Gone(Despesas);
    c.Step("nota-entrada-item-distribuicao-12113");
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"),
              QStringList({"250,03", "350,03", "150,00", "250,04"}));
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Objeto Custo"),
              QStringList({"36001", "36002", "36001", "36002"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
  EXPECT_EQ(Banco("select string_agg(concat_ws(':', codigo_empenho, codigo_objeto_custo, valor, id_bem, "
                  "quantidade_combustivel), ',' order by id_objeto_custo_item_entrada) "
                  "from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 121013"),
            "121004:36001:250.03,121004:36002:350.03,121001:36001:150.00:121010:25.0000,"
            "121002:36002:250.04:121010:0.0000");
  // each expense linked to its own row; the expense keeps what the trip recorded
  EXPECT_EQ(Banco("select string_agg(d.id_cte_viagem_despesa || ':' || d.despesa_valor || ':' || o.valor, ',' "
                  "order by d.id_cte_viagem_despesa) from kovra_fis.cte_viagem_despesa d "
                  "join kovra_mat.objeto_custo_item_entrada o using (id_objeto_custo_item_entrada) "
                  "where o.sequencial_nota_entrada = 121013"),
            "121001:150.00:150.00,121002:249.99:250.04");
  EXPECT_EQ(Banco("select aplicacao_direta || ':' || valor_total from kovra_mat.item_entrada "
                  "where sequencial_item_entrada = 121013"),
            "1:1000.10");
}

// Fiscal > Notas de Entrada: the cold room's repair bought under an industrial-maintenance
// category; the item's distribution row comes with the service order the purchase was
// requested for, and the clerk only names the account and the cost object.
TEST_F(Dia, DistribuiOReparoNaOrdemDeServicoDaCompra) {
  Caminha([this](Clerk &c) {
    const QString Linha = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
    c.Step("nota-entrada-item-manutencao-12112");
    AbreItemDeEntrada(c, "12112");
    c.Tab(ItemEntrada, "PageControl1", "Distribuição Financeira");
    c.Click(ItemEntrada, "b_add_obj_custo_empenho");
    c.Window(Linha);
    EXPECT_EQ(c.Text(Linha, "DBEditNROS"), "121001");
    c.Type(Linha, "DBEdit2", "121002");
    c.Type(Linha, "DBEdit1", "36002");
    c.Grab();
    c.Click(Linha, "B_Grava");
    c.Gone(Linha);
    EXPECT_EQ(c.Column(ItemEntrada, "cxGridDistribuicao", "Valor"), QStringList({"1.800,00"}));
    c.Grab();
    c.Click(ItemEntrada, "B_Grava");
    c.Gone(ItemEntrada);
    c.Click(EntradaDetalhe, "B_Sair");
    c.Gone(EntradaDetalhe);
  });
}

// Load list 161500 of plant 75, carried by the group's transport company and consolidated for
// notes made by hand, its note made: from "Gera Nota Fiscal"'s "Detalhes" the clerk bills the
// freight of its notes in automatic mode, prints the new bill with its receivable title's data
// (the customer, outside the group, pays), releases it for CT-e issue, and starts its cargo
// manifest with the bill's notes, which he prints. The company's settings are the demo's.
TEST_F(Dia, GeraImprimeLiberaEManifestaOFreteDoRomaneio161500) {
  Caminha([this](Clerk &c) {
    const QString gerar = "F_GerarFrete", lista = "F_Fretes_CTRC", titulo = "F_Fretes_CTRC_Titulo",
                  manifesto = "F_ManifestoCargaDetalhe";
    const QString frete = "from kovra_pec.frete_ctrc where sequencial_nota_saida = 161501";
    // the bill's receivable title, charged to the customer who pays the freight
    const QString receber = "from kovra_fin.titulo_receber t join kovra_pec.frete_ctrc f on f.sequencial_titulo_receber = "
                            "t.sequencial_titulo_receber where f.sequencial_nota_saida = 161501";

    c.Step("faturamento-75");
    c.Menu("executa_faturamento");
    c.Window(Fat);
    c.Choose(Fat, "combo_empresas", Sudoeste);
    ListaTodos(c);
    c.SeeInGrid(Fat, Grade, "Romaneio", "161500");
    c.ClickCell(Fat, Grade, "Romaneio", "161500", "Romaneio");
    c.WaitFor([&] { return c.Visible(Fat, "b_distribuir"); }, "Distribuir no romaneio 161500", 10000);
    c.Grab();

    c.Step("notas-faturadas-161500");
    c.Click(Fat, "b_distribuir");
    c.Window(GeraNota);
    c.Click(GeraNota, "b_Detalhe");
    c.Window(Notas);
    c.SeeInGrid(Notas, GradeNotas, "Nota Fiscal", "161501");
    EXPECT_EQ(c.Cell(Notas, GradeNotas, "Nota Fiscal", "161501", "Situação"), "Gerada");
    EXPECT_EQ(c.Text(Notas, "b_Exportacao_Frete"), "Gerar CTRC");
    c.Grab();

    c.Step("gerar-ctrc-automatico");
    c.Click(Notas, "b_Selecionar");
    c.Click(Notas, "b_Exportacao_Frete");
    c.Window(gerar);
    EXPECT_FALSE(c.Visible(gerar, "GroupBox3"));  // no price row: the orders' freight
    // no entity of the company's own: the head plant sends the goods, the customer pays
    c.Type(gerar, "NumEdit1", "71001");
    c.Type(gerar, "NumEdit9", "161001");
    EXPECT_EQ(c.Text(gerar, "l_natureza_automatica"), "CARNE BOVINA RESFRIADA");
    c.Pick(gerar, "cxRadioGroup1", "Carne");
    c.Grab();
    c.Foto("gerar-ctrc");

    c.Step("fretes-ctrc-lista");
    c.Click(gerar, "b_gerar");
    c.Window(lista);
    const QString numero = Banco("select numero_ctrc " + frete);
    ASSERT_FALSE(numero.isEmpty());
    const auto foca = [&] { c.ClickCell(lista, "DBGrid1", "Número", numero, "Número"); };
    // the list opens on the company of the bill just made, not the session's
    EXPECT_EQ(c.Text(lista, "DBLookupComboBox1"), Sudoeste);
    c.SeeInGrid(lista, "DBGrid1", "Número", numero);
    // 2 128,5 kg (the order's weights with their tares) at 85,00 a tonne
    EXPECT_EQ(Banco("select situacao || ' ' || peso_frete || ' ' || valor_total || ' ' || tipo_preco " + frete),
              "P 2128.500 180.92 1");
    EXPECT_EQ(c.Cell(lista, "DBGrid1", "Número", numero, "Romaneio"), "161500");
    // today's bills in their colours: pending, printed and cancelled
    c.Check(lista, "cbImpressos", true);
    c.Check(lista, "cbCancelados", true);
    c.SeeInGrid(lista, "DBGrid1", "Número", "161503");
    c.Grab();
    c.Foto("fretes-ctrc");

    // the generated bill completed in the editor: its tax situation, and a vehicle with its
    // carrier registration in place of the load list's, which has none
    c.Step("fretes-ctrc-editor");
    const QString editor = "F_Fretes_CTRC_Detalhe";
    foca();
    c.Click(lista, "B_Altera");
    c.Window(editor);
    EXPECT_EQ(c.Text(editor, "DBEditPlaca"), "FRT3C61");  // the load list's truck
    c.Type(editor, "DBEditSituacao", "000");
    c.Tab(editor, "PageControl1", "Dados Adicionais");
    c.Type(editor, "DBMemoObservacao", "conferir lacre");
    c.Click(editor, "B_Grava");
    c.Answer("Registro Nacional de Transportadores(RNTRC)", "OK");
    c.Tab(editor, "PageControl1", "CTRC");
    c.Type(editor, "DBEditVeiculo", "161001");
    c.Type(editor, "DBEditCidadePlaca", "");
    c.WaitFor([&] { return c.Text(editor, "DBEditMarca") == "VOLVO"; }, "a marca do veículo", 10000);
    c.Grab();
    c.Foto("ctrc-editor");
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    EXPECT_EQ(Banco("select situacao_tributacao_icms || ' ' || codigo_veiculo || ' ' || placa || ' ' || observacao || ' ' || "
                    "alterado " + frete),
              "000 161001 FRT1C61 CONFERIR LACRE 1");

    c.Step("fretes-ctrc-titulo");
    foca();
    c.Click(lista, "B_Print");
    c.Window(titulo);
    c.Type(titulo, "Edit2", "36001");
    c.Grab();

    c.Step("fretes-ctrc-imprime");
    const QStringList antes = Impressos();
    c.Click(titulo, "B_OK");
    c.Gone(titulo);
    c.WaitFor([&] { return Impressos().size() > antes.size() && Impressos().filter(".pdf").size() > antes.filter(".pdf").size(); },
              "o CTRC na pasta de impressão", 60000);
    const QString trabalho = Impressos().filter(".grid.txt").last().section('.', 0, 0);
    const QString pagina = Pagina(trabalho);
    EXPECT_TRUE(pagina.contains("180,92")) << pagina.toStdString();
    EXPECT_TRUE(TextoDoPdf(QDir(impressoes).filePath(trabalho + ".pdf")).contains("180,92"));
    // printed, with its receivable title (no incoming note: the customer pays)
    EXPECT_EQ(Banco("select situacao || ' ' || (sequencial_titulo_receber is not null) || ' ' || "
                    "(sequencial_nota_entrada is null) " + frete),
              "I true true");
    EXPECT_EQ(Banco("select t.codigo_objeto_custo || ' ' || t.codigo_cliente || ' ' || t.valor " + receber),
              "36001 1002 180.92");

    c.Step("fretes-ctrc-libera");
    foca();
    c.Click(lista, "b_LiberarEmissao");
    c.Window(titulo);
    c.Type(titulo, "Edit2", "36001");
    c.Click(titulo, "B_OK");
    c.Gone(titulo);
    c.WaitFor([&] { return Banco("select liberado || situacao_cte " + frete) == "1D"; }, "o CTRC liberado", 30000);
    foca();
    EXPECT_EQ(c.Text(lista, "b_LiberarEmissao"), "Liberar p/ Alteração");
    // the documents done again, not doubled
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber t join kovra_pec.frete_ctrc f "
                    "on f.codigo_empresa = t.codigo_empresa and t.numero_titulo = 'CTRC ' || f.numero_ctrc "
                    "where f.sequencial_nota_saida = 161501"),
              "1");

    c.Step("manifesto-carga");
    c.Click(lista, "b_Manifesto");
    c.Window(manifesto);
    EXPECT_EQ(c.Text(manifesto, "DBNumEdit2").remove('.'), numero);  // shown with its thousands
    c.Click(manifesto, "b_anexa");
    c.SeeInGrid(manifesto, "DBGrid1", "Nota Fiscal", "161501");
    c.Type(manifesto, "DBMemo1", "conferido na doca 1");
    c.Grab();
    c.Foto("manifesto-carga");
    c.Click(manifesto, "B_Grava");
    c.Gone(manifesto);
    const QString manifestado = "from kovra_pec.manifesto_carga m join kovra_pec.frete_ctrc f "
                                "on f.id_frete_ctrc = m.id_frete_ctrc where f.sequencial_nota_saida = 161501";
    EXPECT_EQ(Banco("select m.numero_manifesto || ' ' || m.situacao || ' ' || m.observacao || ' ' || "
                    "(select string_agg(n.nota_saida::text, ',') from kovra_pec.item_manifesto_carga i "
                    "join kovra_mat.nota_saida n on n.sequencial_nota_saida = i.sequencial_nota_saida "
                    "where i.id_manifesto_carga = m.id_manifesto_carga) " + manifestado),
              "161002 G CONFERIDO NA DOCA 1 161501");

    c.Step("manifesto-carga-imprime");
    const QStringList antesManifesto = Impressos();
    foca();
    c.Click(lista, "b_ImprimeManifesto");
    c.WaitFor([&] { return Impressos().filter(".grid.txt").size() > antesManifesto.filter(".grid.txt").size(); },
              "o manifesto na pasta de impressão", 60000);
    const QString conferencia = Pagina(Impressos().filter(".grid.txt").last().section('.', 0, 0));
    EXPECT_TRUE(conferencia.contains("CONFERIDO NA DOCA 1") && conferencia.contains("161501")) << conferencia.toStdString();
    EXPECT_EQ(Banco("select m.situacao " + manifestado), "I");

    // cancelled with its title, then back to pending without documents
    c.Step("fretes-ctrc-cancela");
    foca();
    c.Click(lista, "b_Cancelar");
    c.Answer("Deseja Realmente Cancelar o CTRC ???", "Sim");
    c.WaitFor([&] { return Banco("select situacao " + frete) == "C"; }, "o CTRC cancelado", 30000);
    EXPECT_EQ(Banco("select f.situacao || ' ' || t.situacao " + receber), "C C");
    c.Step("fretes-ctrc-volta-pendente");
    foca();
    c.Click(lista, "b_Liberar");
    c.Answer("Deseja Voltar o Frete para a Situação Pendente ???", "Sim");
    c.WaitFor([&] { return Banco("select situacao " + frete) == "P"; }, "o CTRC pendente", 30000);
    EXPECT_EQ(Banco("select (sequencial_titulo_receber is null) || ' ' || alterado " + frete), "true 1");
    EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber where codigo_empresa = 75 and numero_titulo = 'CTRC " +
                    numero + "'"),
              "0");
    c.Grab();

    // back in the invoiced notes: every note has its bill
    c.Step("notas-faturadas-ctrc");
    c.Click(lista, "B_Sair");
    c.Gone(lista);
    c.Gone(gerar);
    EXPECT_EQ(c.Text(Notas, "b_Exportacao_Frete"), "CTRC");
    c.Grab();
  });
}

// Fiscal > Notas de Entrada, "Dados &XML": the demo supplier's NF-e 3.10, which the document
// manager fetched whole from the tax authority, comes by its key to the second generation's
// mapping; the clerk maps its CFOP by hand, saves it as an open invoice whose header opens, and
// the category remembers the CFOP.
// The document manager's own synchronisation, as it runs on its schedule: what the tax
// authority distributes to the plant comes down whole.
void SincronizaManager(std::map<QString, std::shared_ptr<void>> &sandbox, const QTemporaryDir &programa) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  const auto manager = std::static_pointer_cast<FakeManagerEdoc>(sandbox.at("managerdoc"));
  manager->UseDistribution({programa.filePath("nfeConfig.ini"), {}, "GO", certs.a1, certs.password});
  TIdHTTP sincroniza;
  sincroniza.Request.ContentType = "application/x-www-form-urlencoded";
  sincroniza.Request.CustomHeaders = {"Cookie: ManagerAPIWeb=cnpj=11222333000181&grupo=" + manager->Grupo() +
                                      "&usuario=demo&senha=demo"};
  const QString sincronizado =
      sincroniza.Post(manager->BaseURL() + "/ManagerAPIWeb/nfe/envia", QStringList{"arquivo=Documento=dfe"});
  ASSERT_TRUE(sincronizado.startsWith("138|")) << sincronizado.toStdString();
}

// Fiscal > Notas de Entrada, "Importação XML", "Dados &XML": a note's key typed and imported.
void ImportaPelaChave(Clerk &c, const QString &chave, bool grab) {
  c.Menu("Ex_F_Nota_Entrada_Novo");
  c.Window(Entrada);
  c.Tab(Entrada, "PageControl1", "Importação XML");
  c.Click(Entrada, "btnDadosXml");
  c.Window("F_Dados_XML_Novo");
  c.Type("F_Dados_XML_Novo", "edt_ChaveAcesso", chave);
  if (grab) c.Grab();
  c.Click("F_Dados_XML_Novo", "B_Importa");
}

// The demo supplier's 3.10 note by its key in the second generation's mapping, the entry date
// of today and the category typed.
void MapeiaNota310(Clerk &c, const QString &chave, const QString &categoria) {
  const QString V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
  ImportaPelaChave(c, chave, false);
  c.Window(V2);
  c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
  c.Type(V2, "edt_CategoriaEntrada", categoria);
}

// "&Importar" of the second generation: its success box, the new invoice's header it opens
// closed, then the import dialog.
void ImportaNota310(Clerk &c, const QString &nNF) {
  c.Click("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "B_Grava");
  c.Answer("Documento " + nNF + " - Dados Importados com sucesso", "OK");
  c.Window(EntradaDetalhe);
  c.Close(EntradaDetalhe);
  c.Gone(EntradaDetalhe);
  c.Close("F_Dados_XML_Novo");
  c.Gone("F_Dados_XML_Novo");
}

TEST_F(Dia, ImportaUmaNFe310PelaChaveEMapeiaOCfopAMao) {
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111001");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-dados-xml");
    ImportaPelaChave(c, chave, true);

    c.Step("nfe-310-mapeamento-a-mao");
    c.Window(V2);
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111901");
    c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(V2, "edt_CategoriaEntrada", "111001");
    // the category remembers the supplier's interstate CFOPs only: its 5101 is mapped by hand
    EXPECT_EQ(c.Cell(V2, Grade, "Código", "1001", "PARA"), "");
    c.TypeInCell(V2, Grade, "Código", "1001", "PARA", "1102");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP digitado", 10000);
    c.Grab();

    c.Step("nfe-310-danfe");
    // the supplier's DANFE as the document manager prints it, in the program's preview
    c.Click(V2, "btnPreview");
    c.Window("PrintPreview");
    const QString danfe = TextoDoPdf(QDir(RetornaDiretorioTemporario()).filePath(chave + ".pdf"));
    EXPECT_TRUE(danfe.contains("DANFE") && danfe.contains("Numero 111901") && danfe.contains("Chave " + chave) &&
                danfe.contains("AGROPECUARIA SERRA AZUL"))
        << danfe.toStdString();
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("nfe-310-importa");
    c.Click(V2, "B_Grava");
    c.Answer("Documento 111901 - Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    EXPECT_EQ(c.Text(EntradaDetalhe, "dbRazaoSocial"), "AGROPECUARIA SERRA AZUL LTDA");
    c.Grab();
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    c.Close(Dados);
    c.Gone(Dados);
    EXPECT_EQ(Banco("select concat_ws('|', nota_entrada, situacao, codigo_fornecedor, sequencial_categoria_entrada, "
                    "valor_total, arquivo_xml like '%versao=\"3.10\"%') from kovra_mat.nota_entrada where "
                    "chave_acesso_nfe = '" + chave + "'"),
              "111901|A|100001|111001|1280.00|t");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', i.codigo_material, i.codigo_natureza_operacao, "
                    "i.situacao_tributaria_ipi, i.situacao_tributaria_pis, i.valor_total), ',') from "
                    "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "101|1102.0|49|50|1280.00");
    EXPECT_EQ(Banco("select codigo_natureza_operacao_para from kovra_mat.depara_natureza_operacao where "
                    "sequencial_categoria_entrada = 111001 and codigo_natureza_operacao_de = '5101'"),
              "1102");
  });
}

// With the automatic entry taxes on, the second 3.10 note of the demo supplier under category
// 100001 comes mapped by the category's rules (CFOP 1102, ICMS 000, IPI 03, PIS/COFINS 50), its
// tax columns locked; the clerk looks at the rules of the item and imports it: the rules give
// only the rate, so the item's ICMS is its value by the rule's 12 % (760.00 -> 91.20), and its
// unit cost is what is left of 760.00 after the credited ICMS and PIS/COFINS 1.65 % and 7.6 %
// (91.20, 12.54, 57.76): 598.50.
TEST_F(Dia, MapeiaUmaNFe310PelasRegrasAutomaticasDeImpostos) {
  LigaImpostoEntradaAutomatico("01/01/2020");
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111002");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1", Regras = "F_Nota_Entrada_Detalhe_Item_RegrasImposto";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-regras-automaticas");
    MapeiaNota310(c, chave, "100001");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP da regra", 10000);
    EXPECT_TRUE(c.Visible(V2, "btnVisualizaRegrasImpostos"));
    c.Grab();

    c.Step("nfe-310-visualiza-regras");
    c.Click(V2, "btnVisualizaRegrasImpostos");
    c.Window(Regras);
    c.Grab();
    c.Click(Regras, "B_Sair");
    c.Gone(Regras);

    c.Step("nfe-310-regras-automaticas-importa");
    ImportaNota310(c, "111902");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', i.codigo_material, i.codigo_natureza_operacao, "
                    "i.codigo_situacao_tributaria, i.aliquota_icms_nfe, i.base_calculo_icms, i.valor_icms_nfe, "
                    "i.credita_icms, i.id_parametro_imp_ent_icms, round(i.valor_unitario, 4)), ',') from "
                    "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "101|1102.0|000|12.0000|760.00|91.20|1|110001|598.5000");
  });
}

// The second 3.10 note of the demo supplier delivers its order OC-111303, whose forequarter was
// requested for the plant's kitchen in two parts (300.00 and 700.00, each its own account and
// cost object): choosing the order makes the item one of direct application, its 760.00 split
// 228.00/532.00 in "Distribuição Financeira", and the import writes the split.
TEST_F(Dia, ImportaUmaNFe310ComOrdemDeAplicacaoDiretaEDistribuiOCusto) {
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111002");
  SincronizaManager(sandbox, programa);
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Grade = "cxGrid1DBBandedTableView1", Pesquisa = "F_PesquisaGlobal5";
  Caminha([&](Clerk &c) {
    c.Step("nfe-310-ordem-direta");
    MapeiaNota310(c, chave, "111001");
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111902");
    c.TypeInCell(V2, Grade, "Código", "1001", "PARA", "1102");
    c.WaitFor([&] { return c.Cell(V2, Grade, "Código", "1001", "PARA") == "1102"; }, "o CFOP digitado", 10000);
    c.Click(V2, "B_OrdemCompra");
    c.Window(Pesquisa);
    c.ClickCell(Pesquisa, "DBGrid1", "Ordem Compra", "2026/111303", "Ordem Compra", true);
    c.Gone(Pesquisa);
    c.WaitFor([&] { return c.Visible(V2, "GBDistribuicao"); }, "a distribuição financeira", 10000);
    c.SeeInGrid(V2, "gridDistribuicao", "Valor", "228,00");
    c.SeeInGrid(V2, "gridDistribuicao", "Valor", "532,00");
    c.Grab();

    c.Step("nfe-310-ordem-direta-importa");
    ImportaNota310(c, "111902");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', o.codigo_material, o.codigo_empenho, o.codigo_objeto_custo, "
                    "o.valor), ',' order by o.codigo_empenho) from kovra_mat.objeto_custo_item_entrada o join "
                    "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = o.sequencial_nota_entrada where "
                    "n.chave_acesso_nfe = '" + chave + "'"),
              "101|121001|36001|228.00,101|121002|36002|532.00");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', e.ano_ordem_compra, e.numero_ordem_compra), ',') from "
                    "kovra_mat.ordem_compra_entregue e join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                    "e.sequencial_nota_entrada where n.chave_acesso_nfe = '" + chave + "'"),
              "2026|111303");
  });
}

// Fiscal > Notas de Entrada of the branch: the meat distributor that also hauls for it still sends
// some CT-e in the layout 2.00, as files. "Dados XML" finds one by its key in the folder of
// received CT-e; the clerk maps its freight by hand in the second generation on the freight
// category (the carrier's rule 30/30/40 makes its titles), and the import teaches the category
// its component "FRETE PESO". Then, the automatic entry taxes on, "Multi CTe": the distributor's
// CT-e 4.00, each taken in without the clerk and mapped by what the clerk's import taught, in the
// rule's parcels 10, 20 and 30 days after the emission, the first approved; the demo supplier,
// its own carrier without a rule, is paid by the one title of its CT-e's invoice.
TEST_F(Dia, OMultiCTeDaFilialPagaOFreteNasParcelasDaRegraDaTransportadora) {
  MarcaParametroDaEmpresa(1, "Check_ATIVAR_INTEGRACAO_MULTI_CTE");
  // the titles of an invoice (number, value, days after its emission, approval)
  const auto titulos = [this](const QString &condicao) {
    return Banco("select string_agg(concat_ws('|', t.numero_titulo, t.valor, t.data_vencimento::date - "
                 "n.data_emissao::date, coalesce(t.situacao_aprovacao, '-')), ',' order by t.numero_titulo) from "
                 "kovra_mat.nota_entrada n join kovra_fin.titulo_pagar t on t.sequencial_nota_entrada = "
                 "n.sequencial_nota_entrada where " + condicao);
  };
  // the invoice's supplier, items and titles
  const auto entrada = [&](const char *id) {
    const QString nota = "from kovra_ven.item_multicte m join kovra_mat.nota_entrada n on n.chave_acesso_nfe = "
                         "m.cte_chave_acesso ";
    return Banco("select n.codigo_fornecedor " + nota + "where m.id_item_multicte = " + id) + " " +
           Banco("select string_agg(i.codigo_material || '|' || i.valor_total, ',') " + nota +
                 "join kovra_mat.item_entrada i on i.sequencial_nota_entrada = n.sequencial_nota_entrada "
                 "where m.id_item_multicte = " + id) + " " +
           titulos("n.chave_acesso_nfe = (select cte_chave_acesso from kovra_ven.item_multicte where "
                   "id_item_multicte = " + QString(id) + ")");
  };
  const QString chave = Banco("select chave from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 111014");
  const QString recebidos = programa.filePath("xml/cte-recebidos"), importados = programa.filePath("xml/cte-importados");
  const QString Dados = "F_Dados_XML_Novo", V2 = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                Itens = "cxGrid1DBBandedTableView1";
  Caminha([&](Clerk &c) {
    c.Step("cte-200-dados-xml-pela-chave");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", Filial);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    c.Click(Entrada, "btnDadosXml");
    c.Window(Dados);
    c.Pick(Dados, "RGPTIPO", "CTe");
    c.Pick(Dados, "RGTipoImportacao", "Pasta");
    c.Type(Dados, "edt_ChaveAcesso", recebidos);
    c.Type(Dados, "edtChaveAcesso", chave);
    c.Type(Dados, "edtCaminhoBackup", importados);
    c.Grab();
    c.Click(Dados, "B_Importa");

    c.Step("cte-200-frete-mapeado-a-mao");
    c.Window(V2);
    EXPECT_EQ(c.Text(V2, "L_Documento"), "111714");
    c.Type(V2, "edt_Data", CurrentDate().toString("dd/MM/yyyy"));
    c.Type(V2, "edt_CategoriaEntrada", "100004");
    // the category knows no "FRETE PESO" yet: its material, CFOP and situations are the clerk's
    // (the automatic entry taxes are not on yet)
    EXPECT_EQ(c.Cell(V2, Itens, "Descrição", "FRETE PESO", "Código#2"), "");
    for (const auto &[coluna, valor] : {std::pair<QString, QString>{"Código#2", "160905"}, {"PARA#1", "2353"},
                                        {"PARA#2", "000"}, {"PARA#3", "49"}, {"PARA#4", "50"}}) {
      c.TypeInCell(V2, Itens, "Descrição", "FRETE PESO", coluna, valor);
      c.WaitFor([&] { return c.Cell(V2, Itens, "Descrição", "FRETE PESO", coluna) == valor; }, coluna, 10000);
    }
    EXPECT_EQ(c.Column(V2, "gridTitulos", "Valor"), QStringList({"300,00", "300,00", "400,00"}));
    c.Grab();

    c.Step("cte-200-importa-e-ensina");
    c.Click(V2, "B_Grava");
    c.Answer("Documento 111714 - Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    c.Close(Dados);
    c.Gone(Dados);
    EXPECT_EQ(titulos("n.chave_acesso_nfe = '" + chave + "'").toStdString(),
              "111714-1|300.00|10|A,111714-2|300.00|20|-,111714-3|400.00|30|-");
    EXPECT_EQ(Banco("select string_agg(concat_ws('|', codigo_material, unidade_medida, cst_icms, cst_ipi, "
                    "cst_pis_cofins), ',') from kovra_mat.parametro_import_xml_cte where sequencial_categoria_entrada "
                    "= 100004 and material_descricao_de = 'FRETE PESO'").toStdString(),
              "160905|UN|000|49|50");
    // the file went to the folder of the imported ones
    EXPECT_TRUE(QFile::exists(importados + "/" + chave + "-cte.xml"));
    EXPECT_FALSE(QFile::exists(recebidos + "/" + chave + "-cte.xml"));
    c.Close(Entrada);
    c.Gone(Entrada);
  });
  // the administrator turns the automatic entry taxes on, which the tab's unattended import asks for
  LigaImpostoEntradaAutomatico("01/01/2020");
  Caminha([&](Clerk &c) {
    const QString Grade = "view_MultiCTE";
    c.Step("multicte-filial-regra-30-30-40");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Choose(Entrada, "Combo_Empresa", Filial);
    c.Tab(Entrada, "PageControl1", "Multi CTe");
    for (const char *id : {"111701", "111702", "111703"}) {
      c.ClickCell(Entrada, Grade, "Id", id, "Chave de Acesso");
      c.Click(Entrada, "btnImportarMultiCTE");
      EXPECT_EQ(c.Cell(Entrada, Grade, "Id", id, "Erro").toStdString(), "") << id;
      EXPECT_EQ(c.Showing().toStdString(), "") << id;
    }
    c.Grab();
    EXPECT_EQ(entrada("111701").toStdString(), "110001 160905|1000.01 "
                                 "111711-1|300.00|10|A,111711-2|300.00|20|-,111711-3|400.01|30|-");
    EXPECT_EQ(entrada("111702").toStdString(), "110001 160905|1000.15 "
                                 "111712-1|300.05|10|A,111712-2|300.05|20|-,111712-3|400.05|30|-");
    EXPECT_EQ(entrada("111703").toStdString(), "100001 160905|640.00 111713-1|640.00|0|-");
  });
}

}  // namespace

namespace {

// Company 87 takes part in the traceability service: load list 172500's notes sent from
// "&eDoc" and authorised, the documents of its orders stored and sent after authorisation,
// the load list "E"; then load list 172510, the service refusing its order: "P", the failure
// red in the log and the e-mail queued for the company's recipient.
TEST_F(Dia, ORastroDoBoiEnviaARastreabilidadeDosRomaneiosAutorizados) {
  const QString RastroDoBoi = "( 87) FRIGORIFICO RASTRO DO BOI LTDA", edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
  auto servico = std::static_pointer_cast<FakeTraceability>(sandbox["traceability"]);
  const auto situacoes = [this](const QString &romaneio) {
    return Banco("select string_agg(f.situacao, ',' order by f.id_nota_fiscal) from kovra_nfe.nota_fiscal f join "
                 "kovra_mat.nota_saida n on n.id_nota_fiscal = f.id_nota_fiscal where n.sequencial_romaneio = " + romaneio);
  };
  const auto rastreio = [this](const QString &romaneio) {
    return Banco("select situacao from kovra_ven.safetrace where sequencial_romaneio = " + romaneio);
  };
  // The colour of the log's line that starts so, as the screen shows it.
  const auto corDaLinha = [&](Clerk &c, const QString &inicio) {
    QWidget *tela = c.Window(edoc);
    return c.Gui([&] {
      QWidget *log = tela->findChild<QWidget *>("RichProgresso");
      QTextEdit *texto = log ? (qobject_cast<QTextEdit *>(log) ? qobject_cast<QTextEdit *>(log)
                                                                 : log->findChild<QTextEdit *>())
                             : nullptr;
      if (!texto) return QString("sem log");
      for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(inicio) && !b.begin().atEnd())
          return b.begin().fragment().charFormat().foreground().color().name();
      return QString("sem a linha");
    });
  };
  // Today's load lists of the company, one ticked and opened in "&eDoc", its notes all ticked.
  const auto abreEdoc = [&](Clerk &c, const QString &romaneio) {
    c.Choose(Fat, "combo_empresas", RastroDoBoi);
    ListaTodos(c);
    Marca(c, romaneio);
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", romaneio);
    c.Click(edoc, "b_SelecionarTodos");
  };
  Caminha([&](Clerk &c) {
    c.Step("rastreio-faturamento");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", RastroDoBoi);
    ListaTodos(c);
    EXPECT_EQ(c.Column(Fat, Grade, "Romaneio"), QStringList({"172500", "172510"}));
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172500", "Notas Fiscais"), "3");

    c.Step("rastreio-edoc-172500");
    abreEdoc(c, "172500");
    EXPECT_EQ(c.Column(edoc, notas, "Documento"), QStringList({"172500", "172501", "172502"}));
    c.Grab();

    c.Step("rastreio-envia-172500");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return situacoes("172500") == "A,A,A"; }, "as notas do romaneio 172500 autorizadas", 60000);
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Envio do XML Concluído!"); },
              "o envio da rastreabilidade do romaneio 172500", 60000);
    const QString log = c.Text(edoc, "RichProgresso");
    EXPECT_TRUE(log.contains("Iniciando o envio do XML da Safe Trace... Romaneio: 172500") &&
                log.contains("Pedido 172502 gravado e não enviado à Safe Trace: o cliente não está ativo na Safe Trace."))
        << log.toStdString();
    EXPECT_EQ(rastreio("172500"), "E");
    EXPECT_EQ(Banco("select string_agg(sequencial_pedido || situacao || (length(xml_remessa) > 0), ',' order by "
                    "sequencial_pedido) from kovra_ven.safetrace_pedido where sequencial_pedido between 172500 and 172502"),
              "172500Etrue,172501Etrue,172502Etrue");
    EXPECT_EQ(servico->Documents().keys(), QStringList({"172500", "172501"}));
    EXPECT_EQ(corDaLinha(c, "Envio do XML Concluído!"), QColor(Qt::darkGreen).name());
    c.Grab();
    c.Close(edoc);
    c.Gone(edoc);

    c.Step("rastreio-edoc-172510-recusado");
    servico->ScriptFailure(FakeTraceability::Recusa, "Falha de estrutura");
    abreEdoc(c, "172510");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return situacoes("172510") == "A"; }, "a nota do romaneio 172510 autorizada", 60000);
    const QString falha = "Falha no envio do XML. Erro: FALHA: Falha de estrutura Pedido: 172510";
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains(falha); },
              "a recusa da rastreabilidade do romaneio 172510", 60000);
    EXPECT_EQ(corDaLinha(c, falha), QColor(Qt::red).name());
    EXPECT_EQ(rastreio("172510"), "P");
    EXPECT_EQ(Banco("select count(*) from kovra_ven.safetrace_pedido where sequencial_pedido = 172510 and "
                    "length(xml_remessa) > 0"),
              "1");
    EXPECT_FALSE(servico->Documents().contains("172510"));
    EXPECT_EQ(Banco("select count(*) || '/' || max(destinatario) || '/' || max(mensagem) from kovra.notificacao where "
                    "tabela = 'KOVRA_VEN.SAFETRACE' and chave = (select id_safetrace::text from kovra_ven.safetrace "
                    "where sequencial_romaneio = 172510)"),
              "1/rastreabilidade@rastrodoboi.example/O XML de rastreabilidade do romaneio 172510 não foi aceito. "
              "Retorno do serviço: FALHA: Falha de estrutura");
    c.Grab();
  });
}

}  // namespace
