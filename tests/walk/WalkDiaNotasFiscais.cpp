// Fiscal > Notas Fiscais (Vendix): the notes exported, edited, their return items'
// taxes, the DANFE, correction letters and events.
#include "DiaDaPlanta.h"

#include "U_KOVRA.h"

#include <SysUtils.h>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace planta;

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
