// The outside emitter's NF-e text of TF_NFe on the demo notes 31401–31470 (one or two of
// each kind), run by the clerk OPERADOR: golden files with their CR-only line ends, the
// stored copies, the numbering from nfini, the records' edge cases, the refusals, the
// not-generated dialog and the conference DANFE. Grabs and the DANFE's PDF go to the
// temporary folder's "nfe-pipe".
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
    const QString caminho = QStringLiteral(KOVRA_NFE_PIPE_GOLDEN_DIR "/") + nome;
    QFile f(caminho);
    if (qEnvironmentVariableIsSet("KOVRA_UPDATE_GOLDEN")) {
      ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
      f.write(texto);
      return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << caminho.toStdString();
    EXPECT_EQ(QString::fromLatin1(f.readAll()).replace('\r', "\n"), QString::fromLatin1(texto).replace('\r', "\n"))
        << "differs from " << caminho.toStdString();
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
  EXPECT_TRUE(comIPI.contains("O|||||999|") || comIPI.contains("O| | | | |999|"));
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
          " porta_nfe = 8089 WHERE codigo_empresa = 1");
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
