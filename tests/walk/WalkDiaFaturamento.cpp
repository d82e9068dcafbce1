// The invoicing screen from the host's menus: load lists closed, invoiced, undone, shared
// among a representative's customers, their NF-e sent and printed, at the plant and its branch.
#include "DiaDaPlanta.h"

#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>

namespace {

using namespace planta;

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

}  // namespace
