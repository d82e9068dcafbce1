// The Carvela forms (demo notes 181001 of 15 rows on billing type 3, 181002 "NS"/99 on type
// 4, 181003 for the foreign customer, all of company 1 and numbered 1151 to 1153, and 181006 of
// company 6 with 16 rows, numbered 6001), called by name as
// the invoiced-notes screen calls them, printed to a spool that keeps every job and its port.
#include "HostImpressao.h"
#include "NotaSaidaFixture.h"
#include "U_ImpressaoNotaSaida.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class CarvelaTest : public NotaSaidaTest {
protected:
  void SetUp() override {
    NotaSaidaTest::SetUp();
    db.Exec("update kovra_fis.classificacao_fiscal set codigo_classificacao = 'C' || id_classificacao_fiscal");
    SetPreviewHook([this](TPrintPreviewDialog &) { ++previews; });
  }
  void TearDown() override {
    SetPreviewHook(nullptr);
    NotaSaidaTest::TearDown();
  }
  void Imprime(const QString &layout, std::initializer_list<int> notas) { NotaSaidaTest::Imprime(notas, layout); }
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida || ' ' || coalesce(serie, '-') from kovra_mat.nota_saida "
                             "where sequencial_nota_saida = %1").arg(sequencial));
  }
  // The note's rows made n products of one value, without the load list's seal.
  void Itens(int nota, int n, int valor = 20) {
    db.Exec("update kovra_ven.romaneio set numero_lacre = null where sequencial_romaneio = 33001");
    db.Exec(QString("delete from kovra_fis.tributacao_saida where id_item_saida_produto in (select id_item_saida_produto "
                    "from kovra_ven.item_saida_produto where sequencial_nota_saida = %1)").arg(nota));
    db.Exec(QString("delete from kovra_ven.item_saida_produto where sequencial_nota_saida = %1").arg(nota));
    db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                    "sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, "
                    "tipo_unidade_medida) select %1 * 1000 + g, %1, 1 + g % 5, 1, 10, %3, 10 * %3, '000', 5101, 'P' "
                    "from generate_series(1, %2) g").arg(nota).arg(n).arg(valor));
  }
  int Paginas(int k) const { return int(jobs.at(size_t(k)).pages.size()); }
  int previews = 0;
};

// The main form: each note on its billing type's port (3, 4 and "NA"/150 on 5), 15 rows over
// two sheets with the total carried, marked with the company's series.
TEST_F(CarvelaTest, CarvelaPrintsEachNoteOnItsBillingTypesPortAndCarriesTheTotal) {
  Imprime("ex_impressao_nota_saida_carvela", {181001, 181002, 181012});
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(portas, QStringList({"LPT1", "LPT2", "\\\\servidor\\fila"}));
  ExpectGolden(SemHora(jobs[0].Record()), "carvela_181001.record.txt");
  ExpectGolden(SemHora(jobs[0].Grid()), "carvela_181001.grid.txt");
  SalvaPdf(jobs[0], "carvela_181001");
  ASSERT_EQ(Paginas(0), 2);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 160);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 34).mid(27).startsWith("A TRANSPORTAR....    ")) << LinhaDaFolha(jobs[0], 1, 34).toStdString();
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 56).mid(1).trimmed(), "Folha 01 / 02 - Continua...");
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 20).mid(9).startsWith("DE TRANSPORTE .....  "));
  EXPECT_FALSE(LinhaDaFolha(jobs[0], 2, 21).trimmed().isEmpty());
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 56).contains("Folha 02 / 02"));
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 12).mid(147, 10), "01/12/2026");  // the rightmost field whole
  // "NS"/99: no brand
  EXPECT_EQ(Nota(181001), "I 1151 1");
  EXPECT_EQ(Nota(181002), "I 1152 1");
  EXPECT_EQ(Nota(181012), "I 1160 1");
}

// Sheets by the row count on the three forms, from the demo notes of those counts where there
// is one. Carvela: 14 fit one, 27 fill the second exactly (a third with the totals), 28 run to
// a third, and with 196 the sheets run out: the last break carries only. Company 6: 15 (with
// the "." seal left out) and 16. CP: 13, 14 and 25.
TEST_F(CarvelaTest, SheetsByTheRowCount) {
  const QString carvela = "ex_impressao_nota_saida_carvela", cp = "ex_impressao_nota_saida_carvelacp";
  const struct { QString layout; int nota, linhas, paginas, quebras; bool demo; } casos[] = {
      {carvela, 181004, 14, 1, 0, true},    {carvela, 181001, 27, 3, 2, false}, {carvela, 181005, 28, 3, 2, true},
      {carvela, 181010, 196, 15, 15, true}, {carvela, 181007, 15, 1, 0, true},  {carvela, 181006, 16, 2, 1, false},
      {cp, 181008, 13, 1, 0, true},         {cp, 181004, 14, 2, 1, true},       {cp, 181009, 25, 3, 2, true},
  };
  for (const auto &c : casos) {
    if (!c.demo) Itens(c.nota, c.linhas);
    jobs.clear();
    if (c.nota == 181006 || c.nota == 181007) dialogs.AnswerPrint(true);
    Imprime(c.layout, {c.nota});
    const std::string caso = c.layout.toStdString() + " " + std::to_string(c.linhas);
    ASSERT_EQ(jobs.size(), 1u) << caso;
    EXPECT_EQ(Paginas(0), c.paginas) << caso;
    // the record: observations from row 34 may print over the last carried line
    EXPECT_EQ(jobs[0].Record().count("A TRANSPORTAR"), c.quebras) << caso;
    if (c.linhas == 27) {
      EXPECT_FALSE(jobs[0].PageGrid(2).contains("DE TRANSPORTE"));
    }
    if (c.linhas == 28) {
      EXPECT_TRUE(LinhaDaFolha(jobs[0], 3, 56).contains("Folha 02 / 02")) << jobs[0].PageGrid(2).toStdString();
    }
    if (c.layout == cp && c.linhas == 25) {
      EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 52).contains("Folha 02 / 02 - Continua...")) << caso;
      EXPECT_TRUE(LinhaDaFolha(jobs[0], 3, 52).contains("Folha 02 / 02")) << caso;
    }
  }
  // a total of 0 brings nothing forward and keeps the limit of 14
  Itens(181001, 15, 0);
  jobs.clear();
  Imprime(carvela, {181001});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("DE TRANSPORTE"));
}

// Nine classifications (demo note 181011): the NCM line lists them all, the legend the first
// eight; its customer's short tax number prints its separators with empty pieces.
TEST_F(CarvelaTest, NineClassificationsAndAShortTaxNumber) {
  Imprime("ex_impressao_nota_saida_carvela", {181011});
  ASSERT_EQ(jobs.size(), 1u);
  const QString grade = jobs[0].Grid();
  for (int g = 1; g <= 9; ++g) EXPECT_TRUE(grade.contains(QString("0201%1").arg(g, 4, 10, QChar('0')))) << g;
  EXPECT_TRUE(grade.contains("C181008-02010008"));
  EXPECT_FALSE(grade.contains("C181009-02010009"));
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 12).mid(103, 18).trimmed(), "12.3./-");
}

// Two notes of a run each number their sheets from 01.
TEST_F(CarvelaTest, EveryNoteNumbersItsSheetsFromOne) {
  Itens(181002, 15);
  Imprime("ex_impressao_nota_saida_carvela", {181001, 181002});
  ASSERT_EQ(jobs.size(), 2u);
  for (int k : {0, 1}) EXPECT_TRUE(jobs[size_t(k)].PageGrid(0).contains("Folha 01 / 02 - Continua...")) << k;
}

// A selection of company 6 goes to that company's form after the print dialog; the seal row
// of "." is skipped; a mixed selection prints nothing.
TEST_F(CarvelaTest, CompanySixPrintsOnItsOwnFormAndAMixedSelectionPrintsNothing) {
  db.Exec("update kovra_ven.romaneio set numero_lacre = '.' where sequencial_romaneio = 33001");
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_saida_carvela", {181006});
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHora(jobs[0].Record()), "carvela_quimica_181006.record.txt");
  ExpectGolden(SemHora(jobs[0].Grid()), "carvela_quimica_181006.grid.txt");
  SalvaPdf(jobs[0], "carvela_quimica_181006");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 166);
  EXPECT_EQ(Paginas(0), 2);  // 16 rows: 15 and 1, the seal row left out
  EXPECT_FALSE(jobs[0].Grid().contains("NUMERO DO LACRE"));
  EXPECT_TRUE(jobs[0].PageGrid(1).contains("Data Vencimento: 31/12/2026"));
  EXPECT_EQ(Nota(181006), "I 6001 1");

  jobs.clear();
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida in (181001, 181006)");
  dialogs.Answer(mrOk, "selecione-as separadamente");
  Imprime("ex_impressao_nota_saida_carvela", {181001, 181006});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(181001), "G 1151 1");
  EXPECT_EQ(Nota(181006), "G 6001 1");
  // the print dialog refused: nothing, no message
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_saida_carvela", {181006});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(181006), "G 6001 1");
}

// The CP form: its own rows; "NS"/99 prints the plant's new address instead of fiscal prices.
TEST_F(CarvelaTest, CarvelaCPPrintsTheNewAddressOnServiceNotes) {
  Imprime("ex_impressao_nota_saida_carvelacp", {181001, 181002});
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGolden(SemHora(jobs[0].Grid() + jobs[1].Grid()), "carvelacp_181001_181002.grid.txt");
  ExpectGolden(SemHora(jobs[1].Record()), "carvelacp_181002.record.txt");
  SalvaPdf(jobs[1], "carvelacp_181002");
  EXPECT_EQ(Paginas(0), 2);  // 15 rows: 13 and 2
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 38).mid(27).startsWith("A TRANSPORTAR"));
  EXPECT_TRUE(jobs[1].Grid().contains("NOVA INSCRIÇÃO ESTADUAL: 123.456.789.110"));
  EXPECT_EQ(Nota(181002), "I 1152 1");
  // a cancelled set-up: nothing printed or marked, no message
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 181001");
  jobs.clear();
  confirma = false;
  Imprime("ex_impressao_nota_saida_carvelacp", {181001});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(181001), "G 1151 1");
  EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join("\n").toStdString();
}

// The foreign customer: contract, the order's note text in pieces of 73 and the exchange rate;
// 439 characters give the CP form a seventh piece of one, 438 none.
TEST_F(CarvelaTest, TheForeignCustomerPrintsContractNoteTextAndExchangeRate) {
  Imprime("ex_impressao_nota_saida_carvela", {181003});
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHora(jobs[0].Grid()), "carvela_181003.grid.txt");
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 53).startsWith(" COTACAO DOLAR R$5,432")) << LinhaDaFolha(jobs[0], 1, 53).toStdString();
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 49).mid(59).startsWith("CONTRATO 181003"));
  EXPECT_FALSE(jobs[0].Grid().contains("Nat. Op."));
  jobs.clear();
  Imprime("ex_impressao_nota_saida_carvelacp", {181003});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 59).mid(1).trimmed(), "Z");
  db.Exec("update kovra_ven.pedido set observacao_nota = substr(observacao_nota, 1, 438) where sequencial_pedido = 181003");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_carvelacp", {181003});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 59).mid(1, 40).trimmed().isEmpty());
}

// A type without port or a company without series stops at that note with the message: the
// notes before stay printed and marked, that one and the rest untouched.
TEST_F(CarvelaTest, AMissingPortOrSeriesStopsAtThatNote) {
  db.Exec("delete from kovra_ven.tipo_faturamento where id_tipo_faturamento = 4");
  dialogs.Answer(mrOk, "Não há cadastro de porta para impressão para o tipo de faturamento.");
  Imprime("ex_impressao_nota_saida_carvela", {181001, 181002});
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(181001), "I 1151 1");
  EXPECT_EQ(Nota(181002).left(1), "G");
  db.Exec("update kovra_ven.parametros set serie = null where codigo_empresa = 1");
  dialogs.Answer(mrOk, "para a empresa 1.");
  jobs.clear();
  Imprime("ex_impressao_nota_saida_carvelacp", {181003});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(181003).left(1), "G");
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A preview the clerk closed and a failing printer mark nothing; printing from the preview marks.
TEST_F(CarvelaTest, OnlyAPrintedJobMarksTheNote) {
  preview = true;
  Imprime("ex_impressao_nota_saida_carvelacp", {181001});
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Nota(181001).left(1), "G");
  preview = false;
  falhaImpressora = true;
  Imprime("ex_impressao_nota_saida_carvela", {181001});
  EXPECT_EQ(Nota(181001).left(1), "G");
  falhaImpressora = false;
  preview = true;
  SetPreviewHook([](TPrintPreviewDialog &d) { d.OnPrint(); });
  Imprime("ex_impressao_nota_saida_carvelacp", {181001});
  EXPECT_EQ(Nota(181001), "I 1151 1");
}

// The two text routines over the three forms' piece tables.
TEST_F(CarvelaTest, TextPiecesAndLines) {
  const TPecasTexto carvela = {{1, 143, 2}, {144, 143, 2}, {287, 143, 2}};
  const TPecasTexto quimica = {{1, 150, 3}, {151, 145, 3}, {296, 150, 6}};
  const QString t144 = QString(143, 'a') + "b";
  const struct { const TPecasTexto *pecas; QString texto; int avanca; QStringList linhas; } casos[] = {
      {&carvela, "", 0, {}},
      {&carvela, t144, 2, {" " + QString(143, 'a'), " b"}},
      {&quimica, t144, 1, {"  " + t144}},
      {&quimica, QString(300, 'x'), 3, {"  " + QString(150, 'x'), "  " + QString(145, 'x'), "     xxxxx"}},
  };
  for (const auto &c : casos) {
    TRDprint p;
    p.SetTamanhoQteColunas(166);
    p.Abrir();
    int linha = 1;
    ImprimeTextoQuebrado(p, *c.pecas, c.texto, linha);
    EXPECT_EQ(linha - 1, c.avanca) << c.texto.size();
    for (int k = 0; k < c.linhas.size(); ++k)
      EXPECT_EQ(p.Job().PageGrid(0).split('\n').value(k + 1).mid(4).trimmed(), c.linhas[k].trimmed()) << c.texto.size();
    p.Descartar();
  }
  TRDprint p;
  p.Abrir();
  int linha = 5;
  ImprimeLinhasTexto(p, 3, "A\r\nB", linha);
  EXPECT_EQ(linha, 6);
  EXPECT_EQ(p.Job().PageGrid(0).split('\n').value(5).mid(4).trimmed(), "A");
  EXPECT_EQ(p.Job().PageGrid(0).split('\n').value(6).mid(4, 3), "  B");
  p.Descartar();
}

TEST(CarvelaModulo, TheModuleExportsBothForms) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  for (const char *nome : {"ex_impressao_nota_saida_carvela", "ex_impressao_nota_saida_carvelacp"})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome;
}

// kovra-host printing a Carvela note headless into a folder: its outputs, the note marked with its series.
TEST(CarvelaHost, PrintsANoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_nota_saida_carvela", "--note", "181001", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || serie from kovra_mat.nota_saida where sequencial_nota_saida = 181001"), "I 1");
}

}  // namespace
