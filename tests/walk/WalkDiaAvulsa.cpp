// Stand-alone notes typed and sent, printed on the customers' forms, and the return
// notes' forms.
#include "DiaDaPlanta.h"

#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

using namespace planta;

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

}  // namespace
