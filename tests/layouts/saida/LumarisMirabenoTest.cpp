// The Lumaris notes (demo notes 34101 of company 1 and 34102 of company 2, main and north
// forms) and the Mirabeno note (34111 of 18 rows, 34112 an export), called by name as the
// invoiced-notes screen calls them, printed to a spool that keeps every job.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "SalvaPdf.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Faturada.h"

#include <PrintPreview.h>
#include <Printers.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Line n of a page of the job, without the grid's margin; column c is at index c - 1.
QString LinhaLumaris(const textprint::Job &job, int pagina, int n) { return job.PageGrid(pagina).split('\n').value(n).mid(4); }

// The exit time is the server's clock: the goldens hold it as "hh:mm".
QByteArray SemHoraMinuto(const QString &texto) {
  return QString(texto).replace(QRegularExpression("\\b\\d\\d:\\d\\d\\b"), "hh:mm").toUtf8();
}

class LumarisMirabenoTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
    TRDprint::SetSetupHook([this](TRDprint &p) {
      p.OpcoesPreview()->SetPreview(preview);
      return confirma;
    });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
    SetPreviewHook([this](TPrintPreviewDialog &) { ++previews; });
    F_Nota_Faturada = new TF_Nota_Faturada(Application);
  }
  void TearDown() override {
    SetPreviewHook(nullptr);
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  // Key list 0 as the screen's note action fills it; the print dialog answered when asked.
  void Imprime(const QString &layout, std::initializer_list<int> notas, bool dialogo = true) {
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    if (layout != "ex_impressao_nota_saida_lumarisnorte") dialogs.AnswerPrint(dialogo);
    Application->Invoke(F_Nota_Faturada, [&] { ChamaProcedimentoExportado(layout, &F_Nota_Faturada); });
  }
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida || ' ' || serie from kovra_mat.nota_saida "
                             "where sequencial_nota_saida = %1").arg(sequencial));
  }
  // Products added to a note until it has n item rows (it has `tem`).
  void Itens(int nota, int tem, int n) {
    db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                    "sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, "
                    "tipo_unidade_medida) select %1 * 100 + 50 + %3 + g, %1, 1 + g % 5, 1, 10, 10, 100, '000', 5101, 'P' "
                    "from generate_series(1, %2) g").arg(nota).arg(n - tem).arg(tem));
  }
  bool preview = false, confirma = true, falhaImpressora = false;
  int previews = 0;
  std::vector<textprint::Job> jobs;
};

TEST_F(LumarisMirabenoTest, LumarisPrintsTheRunInOneJobAndNumbersAndMarksEveryNote) {
  Imprime("ex_impressao_nota_saida_lumaris", {34101, 34102});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHoraMinuto(jobs[0].Record()), "lumaris_34101_34102.record.txt");
  ExpectGolden(SemHoraMinuto(jobs[0].Grid()), "lumaris_34101_34102.grid.txt");
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Nota(34101), "I 1240 1");
  EXPECT_EQ(Nota(34102), "I 5001 1");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 1"), "1240");
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 57).startsWith("GADO ABATIDO NO FRIGOIFICO LUMARIS LTDA"));
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 58).startsWith("SORVANHA/SP - CNPJ 45.678.901/0001-23"));
  EXPECT_TRUE(LinhaLumaris(jobs[0], 1, 57).startsWith("GADO ABATIDO NO FRIGORIFICO CALVISA LTDA"));
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 50).mid(19, 8), "DIVERSOS");  // the last row's quantity is 5
  SalvaPdf(jobs[0], "lumaris_34101_34102");
  // printed again: the next number
  jobs.clear();
  Imprime("ex_impressao_nota_saida_lumaris", {34101});
  EXPECT_EQ(Nota(34101), "I 1241 1");
}

TEST_F(LumarisMirabenoTest, LumarisNorthPrintsItsOwnTableAfterTheSetUp) {
  db.Exec("update kovra_ven.pedido set id_especie_cobranca = (select min(id_especie_cobranca) from kovra_fin.especie_cobranca "
          "where tipo = 'CO') where sequencial_pedido = 34102");
  Imprime("ex_impressao_nota_saida_lumarisnorte", {34101, 34102});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHoraMinuto(jobs[0].Record()), "lumarisnorte_34101_34102.record.txt");
  ExpectGolden(SemHoraMinuto(jobs[0].Grid()), "lumarisnorte_34101_34102.grid.txt");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 166);
  EXPECT_EQ(Nota(34101), "I 1240 1");
  SalvaPdf(jobs[0], "lumarisnorte_34101_34102");
}

// A preview, a cancelled dialog or set-up and a printer failure leave every note as it was.
TEST_F(LumarisMirabenoTest, NothingIsMarkedUnlessThePrinterTookTheJob) {
  for (const QString layout : {"ex_impressao_nota_saida_lumaris", "ex_impressao_nota_saida_mirabeno"}) {
    F_Nota_Faturada->RDprint4->OpcoesPreview()->SetPreview(true);
    F_Nota_Faturada->RDprint->OpcoesPreview()->SetPreview(true);
    Imprime(layout, {34101, 34111});
    F_Nota_Faturada->RDprint4->OpcoesPreview()->SetPreview(false);
    F_Nota_Faturada->RDprint->OpcoesPreview()->SetPreview(false);
    Imprime(layout, {34101, 34111}, false);
    falhaImpressora = true;
    Imprime(layout, {34101, 34111});
    falhaImpressora = false;
    EXPECT_EQ(Nota(34101), "G 1141 1") << layout.toStdString();
    EXPECT_EQ(Nota(34111), "G 34111 1") << layout.toStdString();
  }
  EXPECT_GE(previews, 2);
  confirma = false;
  Imprime("ex_impressao_nota_saida_lumarisnorte", {34101});
  EXPECT_EQ(Nota(34101), "G 1141 1");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 1"), "1239");
  EXPECT_TRUE(jobs.empty());
}

// Where the body observation starts by the number of item rows; ten rows leave it where the
// items ended. Its 150 characters wrap into lines of at most 61.
TEST_F(LumarisMirabenoTest, LumarisBodyObservationStartsByTheRowCount) {
  const std::pair<int, int> casos[] = {{9, 35}, {10, 29}, {12, 36}, {13, 37}};
  int tem = 3;
  for (const auto &[linhas, inicio] : casos) {
    Itens(34101, tem, linhas);
    tem = linhas;
    jobs.clear();
    Imprime("ex_impressao_nota_saida_lumaris", {34101});
    ASSERT_EQ(jobs.size(), 1u);
    if (linhas == 10) ExpectGolden(SemHoraMinuto(jobs[0].Grid()), "lumaris_34101_10_linhas.grid.txt");
    EXPECT_TRUE(LinhaLumaris(jobs[0], 0, inicio).mid(10).startsWith("LOTE 34101")) << linhas;
    // with 13 rows the third line is line 39, where the note's observation also prints
    for (int k = 0; k < (linhas == 13 ? 2 : 3); ++k) {
      const QString l = LinhaLumaris(jobs[0], 0, inicio + k).mid(10).trimmed();
      EXPECT_TRUE(l.size() > 0 && l.size() <= 61) << linhas << " " << l.toStdString();
    }
  }
}

TEST_F(LumarisMirabenoTest, LumarisEdgeCases) {
  // observation lines of the products' ICMS groups past 56 are dropped; one quantity of 1
  // prints the volume kind
  db.Exec("update kovra_ven.item_grupo_icms set observacao = rpad('OBS ', 400, 'X Y ')");
  db.Exec("update kovra_ven.item_saida_produto set quantidade = 1 where sequencial_nota_saida = 34101");
  db.Exec("update kovra_ven.transportadora set cgc = '12345678000195' where sequencial_transportadora = 33001");
  Imprime("ex_impressao_nota_saida_lumaris", {34101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(LinhaLumaris(jobs[0], 0, 56).mid(1).trimmed().isEmpty());
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 57).mid(0, 4), "GADO");
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 50).mid(19, 8), "CAIXAS  ");
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 46).mid(74, 18), "12.345.678/0001-95");
  // the note's own category decides the origin, not its order's: the order at 210 still prints it
  db.Exec("update kovra_ven.pedido set sequencial_categoria_pedido = 210 where sequencial_pedido = 34101");
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 1 where sequencial_nota_saida = 34101");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_lumaris", {34101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 57).mid(0, 4), "GADO");
  // eleven digits print as they are; a note of category 210 of company 1 prints no origin
  db.Exec("update kovra_ven.transportadora set cgc = '12345678901' where sequencial_transportadora = 33001");
  db.Exec("update kovra_ven.pedido set sequencial_categoria_pedido = 1 where sequencial_pedido = 34101");
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 210 where sequencial_nota_saida = 34101");
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_lumaris", {34101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 46).mid(74).trimmed(), "12345678901");
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 57).trimmed().isEmpty());
  // 1000000 becomes 1000001 and prints "000001"; the north form keeps it and prints seven digits
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 3).mid(85).trimmed(), "000001");
  EXPECT_EQ(Nota(34101), "I 1000001 1");
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_lumarisnorte", {34101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 2).mid(85).trimmed(), "1000000");
  EXPECT_EQ(Nota(34101), "I 1000000 1");
}

// The run's note of load list 2002 on the Lumaris form, its freight put on it by the clerk:
// the tax band prints it only when the company's freight price for the city of the
// customer's postal code, for the freight type of the note's last product, is that of meat
// (a price without type is), or when the company prints every freight.
TEST_F(LumarisMirabenoTest, TheRunsNotePrintsItsFreightByItsLastProductsFreightType) {
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString nota = TelaFixture::Committed("select sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  db.Exec("update kovra_mat.nota_saida set frete = 150 where sequencial_nota_saida = " + nota);
  // the customer's postal code is of Goiânia
  db.Exec("update kovra_fin.cep set codigo_cidade = 22003 where cep = '75901-010'");
  const struct {
    const char *produto, *preco;  // the alcatra's freight type; the price row's type
    int cidade, imprime;
    const char *frete;
  } casos[] = {
      {"C", "1", 22003, 0, "150,00"},    {"C", "NULL", 22003, 0, "150,00"}, {"C", "1", 22001, 0, "0,00"},
      {"S", "1", 22003, 0, "0,00"},      {"S", "3", 22003, 0, "0,00"},      {"S", "3", 22003, 1, "150,00"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3 %4").arg(c.produto, c.preco).arg(c.cidade).arg(c.imprime).toStdString());
    db.Exec(QString("update kovra_ven.produto set tipo_frete = '%1' where sequencial_produto = 4").arg(c.produto));
    db.Exec(QString("update kovra_ven.parametros set imprime_frete_nota = %1 where codigo_empresa = 1").arg(c.imprime));
    db.Exec("delete from kovra_pec.preco_frete");
    db.Exec(QString("insert into kovra_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, complemento_cidade, "
                    "tipo_frete, valor_frete, aliquota_icms) values (1, 1, %1, 'GOIANIA', %2, 0.40, 12)")
                .arg(c.cidade)
                .arg(c.preco));
    jobs.clear();
    Imprime("ex_impressao_nota_saida_lumaris", {nota.toInt()});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(LinhaLumaris(jobs[0], 0, 43).mid(7).split(' ', Qt::SkipEmptyParts).value(0), c.frete) << LinhaLumaris(jobs[0], 0, 43).toStdString();
  }
  // its items by product code with their weighed net weight; its own observation once, in its
  // place, and below the ICMS group's of its products
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'ICMS ST conforme protocolo 11/91' "
          "where id_grupo_icms = 1 and sequencial_categoria_pedido = 1 and destino = 'GO'");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_lumaris", {nota.toInt()});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 19).left(50).trimmed(), "2001 PICANHA BOVINA RESFRIADA");
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 19).mid(64, 6), "200,00");
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 39).mid(39).trimmed(), "Entregar pela doca 3");
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 53).mid(1).trimmed(), "ICMS ST conforme protocolo 11/91");
  EXPECT_EQ(jobs[0].Grid().count("Entregar pela doca 3"), 1);
  SalvaPdf(jobs[0], "lumaris_faturamento_2002");
}

TEST_F(LumarisMirabenoTest, MirabenoPrintsEighteenRowsOnTwoSheetsAndMarksEachNote) {
  db.Exec("update kovra_ven.parametros set controla_numeracao_nota = 1, serie = '2' where codigo_empresa = 2");
  Imprime("ex_impressao_nota_saida_mirabeno", {34111, 34112});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGolden(jobs[0].Record().toUtf8(), "mirabeno_34111.record.txt");
  ExpectGolden(jobs[0].Grid().toUtf8(), "mirabeno_34111.grid.txt");
  ExpectGolden(jobs[1].Record().toUtf8(), "mirabeno_34112.record.txt");
  ExpectGolden(jobs[1].Grid().toUtf8(), "mirabeno_34112.grid.txt");
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 36).mid(27).startsWith("A TRANSPORTAR....")) << LinhaLumaris(jobs[0], 0, 36).toStdString();
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 59).mid(1).startsWith("Folha 01 / 02 - Continua..."));
  EXPECT_TRUE(LinhaLumaris(jobs[0], 1, 19).mid(9).startsWith("DE TRANSPORTE ....."));
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 35).mid(13).startsWith("KIT CHURRASCO "));  // not KG: no quantity after it
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 35).mid(93, 7), "    004");
  EXPECT_TRUE(LinhaLumaris(jobs[0], 1, 20).mid(13).startsWith("NUMERO DO LACRE"));
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 19).mid(13).contains("RESFRIADO - 001 "));
  EXPECT_TRUE(LinhaLumaris(jobs[1], 1, 54).startsWith("EMBARQUE PELO PORTO DE SANTOS"));
  EXPECT_TRUE(LinhaLumaris(jobs[1], 1, 52).mid(59).startsWith("CONTRATO 34112"));
  EXPECT_EQ(Nota(34111), "I 34111 2");
  EXPECT_EQ(Nota(34112), "I 34112 2");
  SalvaPdf(jobs[0], "mirabeno_34111");
  SalvaPdf(jobs[1], "mirabeno_34112");
}

// The classification list prints each classification's own code before its NCM.
TEST_F(LumarisMirabenoTest, MirabenoListsTheClassificationsByTheirCode) {
  db.Exec("update kovra_fis.classificacao_fiscal set codigo_classificacao = '0201' where id_classificacao_fiscal = 1");
  Imprime("ex_impressao_nota_saida_mirabeno", {34111});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(LinhaLumaris(jobs[0], 1, 38).startsWith("0201-02013000 ")) << LinhaLumaris(jobs[0], 1, 38).toStdString();
}

TEST_F(LumarisMirabenoTest, MirabenoSeventeenRowsFitOneSheetAndAThreeLineObservationRunsOn) {
  db.Exec("delete from kovra_ven.item_saida_produto where id_item_saida_produto = 3411116");
  db.Exec("update kovra_ven.transportadora set cgc = '.' where sequencial_transportadora = 33001");
  Imprime("ex_impressao_nota_saida_mirabeno", {34111});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("Folha"));
  EXPECT_EQ(LinhaLumaris(jobs[0], 0, 47).mid(127).trimmed(), ".");
  // a body observation of three lines is the 18th row: it runs on to sheet 2, a line each
  db.Exec(QString("update kovra_mat.nota_saida set situacao = 'G', observacoes_corpo = 'PRIMEIRA LINHA' || chr(13) || "
                  "chr(10) || 'SEGUNDA LINHA' || chr(13) || chr(10) || 'TERCEIRA LINHA' where sequencial_nota_saida = 34111"));
  jobs.clear();
  Imprime("ex_impressao_nota_saida_mirabeno", {34111});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u) << jobs[0].Grid().toStdString();
  EXPECT_TRUE(LinhaLumaris(jobs[0], 1, 19).mid(9).startsWith("DE TRANSPORTE ....."));
  EXPECT_EQ(LinhaLumaris(jobs[0], 1, 20).trimmed(), "PRIMEIRA LINHA");
  EXPECT_EQ(LinhaLumaris(jobs[0], 1, 21).trimmed(), "SEGUNDA LINHA");
  EXPECT_EQ(LinhaLumaris(jobs[0], 1, 22).trimmed(), "TERCEIRA LINHA");
  EXPECT_TRUE(LinhaLumaris(jobs[0], 0, 59).mid(1).startsWith("Folha 01 / 02 - Continua..."));
}

}  // namespace

namespace {

// kovra-host printing a Mirabeno note headless into a folder.
TEST(MirabenoHost, PrintsANoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_nota_saida_mirabeno", "--note", "34111", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 34111"), "I");
}

}  // namespace
