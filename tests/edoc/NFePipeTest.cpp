// The outside emitter's NF-e text of TF_NFe on the demo notes 31401–31470 (one or two of
// each kind), run by the clerk OPERADOR: golden files with their CR-only line ends, the
// stored copies, the numbering from nfini, the records' edge cases, the refusals, the
// not-generated dialog and the conference DANFE. Grabs and the DANFE's PDF go to the
// temporary folder's "nfe-pipe".
#include "GoldenFile.h"
#include "Grids.h"
#include "ModuleFixture.h"
#include "ReportComponents.h"
#include "StdCtrls.h"
#include "ExtCtrls.h"
#include "Buttons.h"
#include "SysUtils.h"
#include "U_NFe.h"
#include "U_NFe_Msg.h"
#include "U_Preview.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class NFePipe : public ::testing::Test {
protected:
  void SetUp() override {
    dialogs.OnUnexpected = [](const QString &what) { ADD_FAILURE() << what.toStdString(); };
    host = ConectaComoHost(db, "operador");
    IniciaBiblioteca();
    DataModule_Library->Database1->SetHandle(host);
    ASSERT_TRUE(pasta.isValid());
    // Fixed dates, so that keys and dates do not move with the calendar.
    db.Exec("UPDATE kovra_mat.nota_saida SET data_emissao = oracle.to_date('10/12/2026', 'dd/mm/yyyy'),"
            " data_saida = oracle.to_date('10/12/2026', 'dd/mm/yyyy') WHERE sequencial_nota_saida BETWEEN 31400 AND 31499;"
            "UPDATE kovra_mat.nota_entrada SET data_emissao = oracle.to_date('10/12/2026', 'dd/mm/yyyy'),"
            " data_entrada = oracle.to_date('11/12/2026', 'dd/mm/yyyy') WHERE sequencial_nota_entrada BETWEEN 31400 AND 31499;"
            "UPDATE kovra_fin.titulo_receber SET data_vencimento = oracle.to_date('10/12/2026', 'dd/mm/yyyy') + parcela * 30,"
            " data_vencimento_original = oracle.to_date('10/12/2026', 'dd/mm/yyyy') + parcela * 30"
            " WHERE sequencial_nota_saida = 31401;"
            "UPDATE kovra_pec.nota_fiscal_produtor SET data_emissao = oracle.to_date('08/12/2026', 'dd/mm/yyyy');"
            "UPDATE kovra_pec.acerto_forma_pagamento SET data_vencimento = oracle.to_date('10/12/2026', 'dd/mm/yyyy')"
            " + 15 * (id_acerto_forma_pagamento - 31600);"
            // A carrier registered as "ISENTO" on note 31405.
            "INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual,"
            " tipo_pessoa, endereco, cidade, uf) VALUES (31499, 'TRANSPORTADORA ISENTA LTDA', '11.444.777/0001-61',"
            " 'ISENTO', 'J', 'RUA DAS FLORES 10', 'GOIANIA', 'GO');"
            "UPDATE kovra_mat.nota_saida SET sequencial_transportadora = 31499 WHERE sequencial_nota_saida = 31405;"
            // The address of supplier 1002's entity, which the incoming kinds require.
            "UPDATE kovra_ven.entidade SET cep = '74000-010', endereco = 'AVENIDA GOIAS', numero = '250',"
            " bairro = 'SETOR CENTRAL', rg_inscricao = '10.123.456-7', telefone = '(62) 3212-0000', tipo_entidade = 'J'"
            " WHERE id_entidade = 2");
    Parametros(2, 2);
    tela = new TF_NFe(nullptr);
    F_NFe = tela;
    tela->AbreEndereco = [this](const QString &url) { enderecos << url; };
  }
  void TearDown() override {
    delete tela;
    F_NFe = nullptr;
    FinalizaBiblioteca();
    PQfinish(host);
    EXPECT_EQ(dialogs.Pending(), 0) << "answers left unused";
  }
  void Parametros(int emissor, int ambiente, const QString &pastaNFe = {}) {
    db.Exec(QString("UPDATE kovra_ven.parametros SET tipo_emissor = %1, identificacao_ambiente_nfe = %2,"
                    " pasta_destino_nfe = '%3', imprime_danfe_conferencia = 0 WHERE codigo_empresa = 1")
                .arg(emissor)
                .arg(ambiente)
                .arg(pastaNFe.isNull() ? pasta.path() : pastaNFe));
  }
  // A run of the given notes that writes a file: its answer is the success box.
  QByteArray Gera(const QString &tipo, std::initializer_list<int> notas, double nfini = -1, int funcao = 0) {
    dialogs.Answer(mrOk, "gerado com sucesso!");
    Executa(tipo, notas, nfini, funcao);
    return tela->TextoGerado;
  }
  void Executa(const QString &tipo, std::initializer_list<int> notas, double nfini = -1, int funcao = 0) {
    TNronf nronf{};
    int n = 0;
    for (int s : notas) nronf[++n] = s;
    tela->gerarNFe(nronf, n, tipo, nfini, funcao);
  }
  static QString Grabs() {
    const QString p = QDir::temp().filePath("nfe-pipe");
    QDir().mkpath(p);
    return p;
  }
  static void ConfereGolden(const QByteArray &texto, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_NFE_PIPE_GOLDEN_DIR "/") + nome, texto);
  }
  static QStringList Linhas(const QByteArray &texto) { return QString::fromLatin1(texto).split('\r'); }

  TestDatabase db;
  PGconn *host = nullptr;
  TScriptedDialogs dialogs;
  QTemporaryDir pasta;
  TF_NFe *tela = nullptr;
  QStringList enderecos;
};

// Notes 1001 and 1005 of load list 77 stand here as the demo's 31401 and 31405 of load list 31477.
TEST_F(NFePipe, KindFInHomologationWithForcedNumbersIsTheGoldenFile) {
  const QByteArray texto = Gera("F", {31405, 31401}, 500);
  ConfereGolden(texto, "nfe-pipe-F.txt");
  EXPECT_FALSE(texto.contains('\n'));
  EXPECT_TRUE(texto.startsWith("NOTA FISCAL|2|\r"));
  EXPECT_TRUE(texto.endsWith("|\r"));
  EXPECT_TRUE(QRegularExpression("^NFe_500-501_OPERADOR_\\d{14}\\(Romaneio_31477\\)\\.txt$")
                  .match(QFileInfo(tela->ArquivoGerado).fileName())
                  .hasMatch())
      << tela->ArquivoGerado.toStdString();
  QFile escrito(tela->ArquivoGerado);
  ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
  EXPECT_EQ(escrito.readAll(), texto);
  // Note number order: 31401 takes 500 in "B" and in its titles' "Y02", 31405 takes 501.
  const QStringList l = Linhas(texto);
  QStringList b;
  for (const QString &x : l)
    if (x.startsWith("B|") || x.startsWith("Y02|")) b << x.section('|', 0, 0) + "|" + x.section('|', x.startsWith("B|") ? 7 : 1, x.startsWith("B|") ? 7 : 1);
  EXPECT_EQ(b, QStringList({"B|500", "Y02|500", "B|501", "Y02|"}));
  // Every record ends in "|", also the field-less ones.
  for (const QString &x : l.mid(0, l.size() - 1)) EXPECT_TRUE(x.endsWith('|')) << x.toStdString();
  // The stored copies, one per note.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.arquivo_texto_nfe WHERE sequencial_nota_saida IN (31401, 31405)"
                      " AND nfe LIKE 'NOTA FISCAL|1|' || chr(13) || 'A|%' AND upper(usuario_criacao) = 'OPERADOR'"),
            "2");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in"), "0");
}

TEST_F(NFePipe, RecordsOfTheItemsTaxesCarrierAndTitles) {
  const QStringList l = Linhas(Gera("F", {31401, 31405}));
  const struct {
    const char *linha, *porque;
  } casos[] = {
      {"N02|0|00|3|1002.00|12.00|120.24|", "ICMS 00: tag 02, origin, situation, modality, base, rate, value"},
      {"N06|0|41|", "ICMS 41: tag 06 and the situation alone"},
      {"Q02|01|1002.00|1.65|16.53|", "PIS 01: situation, base, rate, value"},
      {"R|16.53|", "PIS 01: the R line"},
      {"R02|1002.00|1.65|", "PIS 01: the R02 line"},
      {"Q04|07|", "PIS 07: tag 04 and the situation alone"},
      {"Q05|99|1.95|", "PIS 99: situation and value"},
      {"Q07|300.00|0.65|", "PIS 99: the Q07 line"},
      {"X03|TRANSPORTADORA ISENTA LTDA| |RUA DAS FLORES 10|GO|GOIANIA|", "a carrier ISENTO writes a blank"},
      {"X04|11444777000161|", "the carrier's CNPJ"},
      {"Y02|31401|1150.00| |1150.00|", "titles: number, original, no discount, net"},
      {"Y07|31401/1|2027-01-09|575.00|", "first title"},
      {"Y02|||||", "a note without titles"},
      {"X33|L-7788|", "the load list's seal"},
  };
  for (const auto &c : casos) EXPECT_TRUE(l.contains(c.linha)) << c.porque << ": " << c.linha;
  // The item of two batches is written once per batch, each with its own weight.
  EXPECT_EQ(l.filter(QRegularExpression("^I\\|2001\\|")).size(), 2);
  EXPECT_EQ(l.filter("|12.5500|").size() + l.filter("|12.5000|").size() >= 2, true);
  // No PIS 07 R lines: the item of situation 07 is followed directly by its COFINS.
  const qsizetype q04 = l.indexOf("Q04|07|");
  EXPECT_EQ(l.value(q04 + 1), "S|");
  // The delimiter inside a value is a blank.
  EXPECT_TRUE(l.filter("Mercadoria conferida").size() == 1);
  // No IPI without the recovery setting; with it, situation 53 writes tag 08 alone.
  EXPECT_TRUE(l.filter(QRegularExpression("^O")).isEmpty());
  db.Exec("UPDATE kovra.config_kovra SET recupera_ipi = 1");
  const QStringList comIPI = Linhas(Gera("F", {31401}));
  // The framing fields as the item query gives them: blank class, producer, seal and count, code 999.
  EXPECT_TRUE(comIPI.contains("O| | | | |999|"));
  EXPECT_TRUE(comIPI.contains("O08|53|"));
}

TEST_F(NFePipe, ProductionUsesTheNotesOwnNumbers) {
  Parametros(2, 1);
  const QStringList l = Linhas(Gera("F", {31401, 31405}, 500));
  EXPECT_TRUE(QFileInfo(tela->ArquivoGerado).fileName().startsWith("NFe_31401-31405_OPERADOR_"));
  EXPECT_EQ(l.filter(QRegularExpression("^B\\|")).size(), 2);
  QStringList numeros;
  for (const QString &x : l.filter(QRegularExpression("^B\\|"))) numeros << x.section('|', 7, 7);
  EXPECT_EQ(numeros, QStringList({"31401", "31405"}));
}

TEST_F(NFePipe, GoldenFilesOfTheOtherKinds) {
  const struct {
    const char *tipo;
    int seq;
    bool entrada;
  } kinds[] = {{"A", 31410, false}, {"DE", 31420, false}, {"DS", 31440, true},
               {"FE", 31450, true}, {"ES", 31460, true},  {"EC", 31470, true}};
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.tipo);
    const QByteArray texto = Gera(k.tipo, {k.seq});
    ConfereGolden(texto, QString("nfe-pipe-%1.txt").arg(k.tipo));
    EXPECT_FALSE(texto.contains('\n'));
    EXPECT_TRUE(QFileInfo(tela->ArquivoGerado).fileName().endsWith(QString("%1.txt").arg(0).right(4)));
    EXPECT_FALSE(QFileInfo(tela->ArquivoGerado).fileName().contains("Romaneio"));
    const QString tabela = k.entrada ? "arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada" : "arquivo_texto_nfe WHERE sequencial_nota_saida";
    EXPECT_EQ(db.Scalar(QString("SELECT count(*) FROM kovra_mat.%1 = %2").arg(tabela).arg(k.seq)), "1");
  }
}

// The additional information closing each note ("Z"), source by source: the ICMS not charged to
// a public body, the ICMS groups' observations for the category and the customer's state (also
// those of the notes a customer returns), the cattle purchases' group, producer notes and the
// settlement's installments.
TEST_F(NFePipe, AdditionalInformationOfEachSource) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET venda_orgao_publico = 1 WHERE sequencial_categoria_pedido = 1;"
          "UPDATE kovra_ven.item_saida_produto SET aliquota_icms = 12, aliquota_reducao = 10 WHERE id_item_saida_produto = 3140101;"
          "UPDATE kovra_ven.item_saida_produto SET aliquota_icms = 12 WHERE id_item_saida_produto = 3140501;"
          "UPDATE kovra_ven.item_grupo_icms SET observacao = 'Obs do grupo para SP' WHERE id_item_grupo_icms = 1;"
          "UPDATE kovra_ven.item_grupo_icms SET destino = 'SP', sequencial_categoria_pedido = 1 WHERE id_item_grupo_icms = 1;"
          "INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " destino, sequencial_categoria_pedido, observacao) VALUES (31602, 1, '000', '5101', 'GO', 1, 'Obs do grupo para GO')");
  const auto z = [&](const QString &tipo, int seq) {
    const QStringList l = Linhas(Gera(tipo, {seq}));
    return l.filter(QRegularExpression("^Z\\|")).value(0);
  };
  // 1002.00 less 10 % at 12 % is 108.22 on 31401; 31405 (customer in Goiás) 36.00.
  const QString f = z("F", 31401);
  EXPECT_TRUE(f.contains("VALOR DO ICMS DESCONTADO R$ ")) << f.toStdString();
  EXPECT_TRUE(f.contains("108,22")) << f.toStdString();
  EXPECT_TRUE(f.contains("Obs do grupo para SP")) << f.toStdString();
  EXPECT_FALSE(f.contains("para GO")) << f.toStdString();
  EXPECT_LT(f.indexOf("VALOR DO ICMS"), f.indexOf("Nat. Op.: 5101")) << f.toStdString();
  EXPECT_LT(f.indexOf("Nat. Op.: 5101"), f.indexOf("Obs do grupo")) << f.toStdString();
  // The customer's return of 31405 takes the observations of 31405's state.
  const QString ds = z("DS", 31440);
  EXPECT_TRUE(ds.contains("Obs do grupo para GO")) << ds.toStdString();
  // The cattle purchase: its group's observation, the producer notes' total of the note's species,
  // and the installments.
  const QString fe = z("FE", 31450);
  for (const QString &parte : {QString("ICMS diferido conforme regulamento estadual; "), QString("Total NFP.: 4.500,00;"),
                               QString(" Desdobramento da(s) NPR(s).: Vlr.: 2.000,00 Venc.: 25/12/2026; Vlr.: 2.267,50 Venc.: 09/01/2027;"),
                               QString("Desconto: 45,00. FUNRURAL: 67,50. ICMS recolhido na origem: 120,00. "),
                               QString("NFP n. 1201, 1202 de 08/12/2026. ")})
    EXPECT_TRUE(fe.contains(parte)) << parte.toStdString() << " in " << fe.toStdString();
  // A species the producer notes do not carry leaves them out of the total.
  db.Exec("DELETE FROM kovra_pec.item_especie_nota WHERE id_item_especie_nota = 31602");
  EXPECT_TRUE(z("FE", 31450).contains("Total NFP.: 3.600,00;"));
}

// An agricultural company's note to one of its farms names the farm; a foreign customer reads
// the product's export description.
TEST_F(NFePipe, AFarmAsRecipientAndTheExportDescription) {
  db.Exec("INSERT INTO kovra_agr.propriedade_rural VALUES (31601, 'FAZENDA BOA VISTA', '10.987.654-3',"
          " 'RODOVIA GO 020 KM 12', '75901-970');"
          "UPDATE kovra_mat.nota_saida SET id_propriedade_rural = 31601 WHERE sequencial_nota_saida = 31401");
  const auto linhas = [&] { return Linhas(Gera("F", {31401})); };
  // Not an agricultural company: the customer.
  EXPECT_TRUE(linhas().filter(QRegularExpression("^E05\\|")).value(0).contains("Sem bairro") == false);
  db.Exec("UPDATE kovra_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = 1");
  const QStringList l = linhas();
  const QString e05 = l.filter(QRegularExpression("^E05\\|")).value(0);
  EXPECT_TRUE(e05.startsWith("E05|RODOVIA GO 020 KM 12|SN| |Sem bairro|")) << e05.toStdString();
  EXPECT_TRUE(e05.contains("|75901970|")) << e05.toStdString();
  EXPECT_TRUE(l.filter(QRegularExpression("^E\\|")).value(0).contains("109876543")) << l.filter(QRegularExpression("^E\\|")).value(0).toStdString();
  // A foreign customer: the export description, when the product has one.
  db.Exec("UPDATE kovra_ven.produto SET descricao_exportacao = 'FROZEN BEEF CUTS' WHERE sequencial_produto = 3;"
          "UPDATE kovra_fin.cliente SET uf = 'EX', tipo_pessoa = 'E' WHERE codigo_cliente = 1001");
  const QStringList ex = linhas();
  EXPECT_EQ(ex.filter(QRegularExpression("^I\\|2001\\|")).value(0).section('|', 3, 3), "FROZEN BEEF CUTS (10)");
  EXPECT_EQ(ex.filter(QRegularExpression("^I\\|5001\\|")).value(0).section('|', 3, 3).left(5), db.Scalar("SELECT left(descricao, 5) FROM kovra_ven.produto WHERE sequencial_produto = 7"));
}

// The cattle lines: returned to the supplier before the material lines, and bought by species
// with the ICMS collected at the origin as an extra cost; heads and weights of the purchase.
TEST_F(NFePipe, CattleLinesOfReturnsAndPurchases) {
  const QStringList de = Linhas(Gera("DE", {31420}));
  const QStringList itensDE = de.filter(QRegularExpression("^I\\|"));
  ASSERT_EQ(itensDE.size(), 2);
  EXPECT_TRUE(itensDE[0].startsWith("I|CFOP5202| |BOVINO MACHO DEVOLVIDO| | | |5202|CB|2.0000|250.0000|500.00|"))
      << itensDE[0].toStdString();
  EXPECT_TRUE(itensDE[1].startsWith("I|102|")) << itensDE[1].toStdString();
  const QStringList fe = Linhas(Gera("FE", {31450}));
  const QStringList itensFE = fe.filter(QRegularExpression("^I\\|"));
  ASSERT_EQ(itensFE.size(), 3);
  EXPECT_TRUE(itensFE[0].startsWith("I|31601| |BOVINO MACHO| | | |1102|CB|15.0000|240.0000|3600.00|")) << itensFE[0].toStdString();
  EXPECT_TRUE(itensFE[2].startsWith("I|CFOP1102| |DESPESAS ACESSORIAS-ADICIONAL DE CUSTO| | | |1102|UN|1.0000|120.0000|120.00|"))
      << itensFE[2].toStdString();
  const qsizetype despesa = fe.indexOf(itensFE[2]);
  EXPECT_EQ(fe.value(despesa + 3), "N02|0|00|3|120.00|12.00|14.40|");
  EXPECT_TRUE(fe.contains("X26|20|BOVINO FEMEA| | |4380.000|4490.000|")) << fe.filter("X26").value(0).toStdString();
  // Without species rows the described lines count the heads.
  db.Exec("DELETE FROM kovra_pec.item_especie_nota; DELETE FROM kovra_pec.pesagem_gado;"
          "INSERT INTO kovra_pec.item_descricao_nota VALUES (31601, 31450, 'GADO DE CORTE', 18, 250.00, 4500.00, 1102, '041')");
  const QStringList semEspecie = Linhas(Gera("FE", {31450}));
  EXPECT_TRUE(semEspecie.contains("X26|18|GADO DE CORTE| | |4500.000|4600.000|")) << semEspecie.filter("X26").value(0).toStdString();
}

// An incoming supply names the carrier's vehicle, else the one on the note.
TEST_F(NFePipe, ASupplyTakesTheCarriersPlateElseItsOwn) {
  db.Exec("UPDATE kovra_mat.nota_entrada SET placa = 'NOT-1A23', uf_placa = 'MS', sequencial_transportadora = 31499"
          " WHERE sequencial_nota_entrada = 31460");
  EXPECT_TRUE(Linhas(Gera("ES", {31460})).contains("X18|NOT1A23|MS| |"));
  db.Exec("UPDATE kovra_ven.transportadora SET placa = 'TRP 4B56', uf_placa = 'PR' WHERE sequencial_transportadora = 31499");
  EXPECT_TRUE(Linhas(Gera("ES", {31460})).contains("X18|TRP4B56|PR| |"));
}

TEST_F(NFePipe, AKindOutsideTheSevenFailsBeforeAnythingIsWritten) {
  db.Exec("INSERT INTO kovra.clausula_in (chave, numero) SELECT 1, 1");
  EXPECT_THROW(Executa("X", {31401}), Exception);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.arquivo_texto_nfe"), "0");
  EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(NFePipe, AMissingFolderNamesTheFolder) {
  Parametros(2, 2, pasta.path() + "/nao-existe");
  try {
    Executa("F", {31401});
    FAIL() << "no error";
  } catch (const Exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Verifique se o caminho " + pasta.path() + "/nao-existe está acessível."))
        << e.what();
  }
}

// A note without tax lines is not read: the dialog lists it, collapsed and then expanded.
TEST_F(NFePipe, NotesNotReadAreListedInTheDialog) {
  db.Exec("DELETE FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = 31405");
  QStringList linhas;
  int alturaFechada = 0, alturaAberta = 0, alturaDeNovo = 0;
  dialogs.Answer(mrOk, "gerado com sucesso!");
  dialogs.OnModal("F_NFe_Msg", [&](TForm &f) {
    auto &msg = static_cast<TF_NFe_Msg &>(f);
    tela->Grab().save(QDir(Grabs()).filePath("tf-nfe-durante.png"));
    alturaFechada = msg.Height();
    for (int r = 0; r < msg.StringGrid1->RowCount(); ++r)
      linhas << msg.StringGrid1->Cells(0, r) + " / " + msg.StringGrid1->Cells(1, r) + " / " + msg.StringGrid1->Cells(2, r);
    msg.Grab().save(QDir(Grabs()).filePath("tf-nfe-msg-fechado.png"));
    msg.BitBtn_Dica->Click();
    alturaAberta = msg.Height();
    EXPECT_EQ(msg.BitBtn_Dica->Caption(), "Dica <<");
    msg.Grab().save(QDir(Grabs()).filePath("tf-nfe-msg-aberto.png"));
    msg.BitBtn_Dica->Click();
    alturaDeNovo = msg.Height();
    msg.BitBtn_Ok->Click();
  });
  Executa("F", {31401, 31405, 99999999}, -1, 1);
  EXPECT_EQ(linhas, QStringList({"Nota: 000031405 / Série: 001 / Destinatário: 1002 - ATACADAO CENTRO OESTE LTDA"}));
  EXPECT_EQ(alturaFechada, 233);
  EXPECT_EQ(alturaAberta, 370);
  EXPECT_EQ(alturaDeNovo, 233);
  EXPECT_TRUE(Linhas(tela->TextoGerado).first() == "NOTA FISCAL|1|");
}

// Emitter type 1: nothing written; the conference DANFE of the notes' e-documents, then the
// emitter's web page on Yes.
TEST_F(NFePipe, EmitterReadingTheDatabaseShowsTheConferenceDanfeAndOffersTheWebPage) {
  db.Exec("UPDATE kovra_mat.nota_saida SET id_nota_fiscal = 29101 WHERE sequencial_nota_saida = 31401;"
          "UPDATE kovra_mat.nota_saida SET id_nota_fiscal = 29102 WHERE sequencial_nota_saida = 31405;"
          "UPDATE kovra_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1, ip_nfe = ' 10.0.0.5 ',"
          " porta_nfe = 8089 WHERE codigo_empresa = 1;"
          "UPDATE kovra_nfe.nota_fiscal SET placa_veiculo = 'QWE4R56', uf_placa = 'MT', marca = 'MARCA KOVRA'"
          " WHERE id_nota_fiscal = 29101;"
          "UPDATE kovra_nfe.item_nota_fiscal SET valor_ipi = 7.77, aliquota_ipi = 5 WHERE id_item_nota_fiscal = 2910101;"
          "UPDATE kovra_ven.transportadora SET endereco = 'RUA DO TRANSPORTE 99', cidade = 'ANAPOLIS',"
          " inscricao_estadual = '10.555.666-7' WHERE sequencial_transportadora = 1");
  int paginas = 0;
  QStringList textos;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
    ASSERT_EQ(r, tela->Relatorio);
    r->Prepare();
    paginas = r->PageCount();
    for (int p = 0; p < paginas; ++p) textos << r->PageTexts(p);
    QImage pagina(1240, 1754, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    r->PaintPage(pintor, 0, 150);
    pintor.end();
    pagina.save(QDir(Grabs()).filePath("danfe-conferencia-tela.png"));
    f.SetModalResult(mrCancel);
  });
  dialogs.Answer(mrYes, "Deseja transmití-la(s)?");
  Executa("F", {31401, 31405}, -1, 1);
  EXPECT_TRUE(tela->ArquivoGerado.isEmpty());
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.arquivo_texto_nfe"), "0");
  EXPECT_EQ(paginas, 2);
  const QString tudo = textos.join(" ");
  for (const char *t : {"Destinatário/Remetente", "Cálculo do Imposto", "Dados do Produto/Serviço", "Fatura", "Dados Adicionais"})
    EXPECT_TRUE(tudo.contains(t)) << t;
  // The plate, the carrier's address and registration, the brand and the items' IPI.
  for (const char *t : {"QWE4R56", "MT", "RUA DO TRANSPORTE 99", "ANAPOLIS", "10.555.666-7", "MARCA KOVRA", "7,77", "5,00"})
    EXPECT_TRUE(tudo.contains(t)) << t;
  EXPECT_EQ(enderecos, QStringList({"http://10.0.0.5:8089/kovra-nfe/"}));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in WHERE chave = 2"), "0");

  // The same report as PDF and page image, for looking at.
  LimpaClausulaIn(2);
  InsereClausulaIn(2, 29101);
  InsereClausulaIn(2, 29102);
  const QString pdf = QDir(Grabs()).filePath("danfe-conferencia.pdf");
  QFile::remove(pdf);
  tela->Relatorio->SetTextFileName(pdf);
  tela->Relatorio->SetDeviceType("PDFFile");
  tela->Relatorio->Print();
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, QDir(Grabs()).filePath("danfe-conferencia")}), 0);
}

TEST_F(NFePipe, AnEmptyKeyListShowsAnEmptyReportAndNoPrompt) {
  db.Exec("UPDATE kovra_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1 WHERE codigo_empresa = 1");
  dialogs.OnModal("F_Preview", [&](TForm &f) { f.SetModalResult(mrCancel); });
  Executa("F", {31401}, -1, 1);
  EXPECT_TRUE(enderecos.isEmpty());
}

// The incoming customer return writes the registration onto its own e-document.
TEST_F(NFePipe, TheReturnsRegistrationGoesToItsOwnElectronicDocument) {
  db.Exec("UPDATE kovra_mat.nota_entrada SET id_nota_fiscal = 29103 WHERE sequencial_nota_entrada = 31440;"
          "UPDATE kovra_nfe.nota_fiscal SET inscricao_subst_tributario = 'X' WHERE id_nota_fiscal IN (29103, 29104);"
          "CREATE OR REPLACE FUNCTION kovra_mat.\"pkg_nota_entrada.busca_inscricao\"(p_id numeric) RETURNS varchar"
          " LANGUAGE sql AS $$ SELECT '1234567'::varchar $$");
  Gera("DS", {31440});
  EXPECT_EQ(db.Scalar("SELECT inscricao_subst_tributario FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29103"), "1234567");
  EXPECT_EQ(db.Scalar("SELECT inscricao_subst_tributario FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29104"), "X");
}

}  // namespace
