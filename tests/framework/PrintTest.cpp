// The printing side: grid listings (layout, landscape turn, PDF), the report
// preview's navigation, the print bases' click guard and rights, and the exports.
#include "C_Print_Form.h"
#include "C_Print_Form5.h"
#include "TelaFixture.h"
#include "U_Listagem5.h"
#include "U_Preview.h"
#include "U_RelatorioExportar.h"

#include <Zip.h>
#include <cxGrid.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Runs the external pdftotext program. "-layout" keeps the words of one printed row on one text
// line, which lets a test match a whole row, and "-" sends the text to standard output instead of
// to a file. If the program can't start, the result is an empty string and the checks that look
// for a text fail.
QString TextoDoPdf(const QString &arquivo) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", arquivo, "-"});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Only the form is deleted at the end: the query, the data source and the grids are all created
// with it as their first argument. It goes before the base TearDown, the reverse of the order in
// SetUp.
class Listagem : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    form = new TForm(nullptr);
    dados = Consulta(form, "SELECT CODIGO_ENTIDADE, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, UF, E_MAIL, ATIVA "
                           "FROM KOVRA_VEN.ENTIDADE ORDER BY CODIGO_ENTIDADE");
    fonte = new TDataSource(form);
    fonte->SetDataSet(dados);
    dados->Open();
  }
  void TearDown() override {
    delete form;
    TelaFixture::TearDown();
  }
  // Builds a grid of any of the three kinds tested here. Each pair is a field name and a width in
  // pixels. The field name is also passed as the title, so the tests can compare the printed
  // titles with field names.
  template <class Grade>
  Grade *NovaGrade(std::initializer_list<std::pair<const char *, int>> colunas) {
    auto *grade = new Grade(form);
    grade->SetDataSource(fonte);
    for (const auto &[campo, largura] : colunas) grade->AddColumn(campo, campo, largura);
    return grade;
  }
  // The texts in the order the band holds its items, so a comparison checks the order of the
  // columns as well as which ones are there.
  static QStringList Titulos(TQRBand *band) {
    QStringList titulos;
    for (TReportItem *item : band->Items()) titulos << item->Text();
    return titulos;
  }
  static double Esquerda(TReportItem *item) { return EmPixels(item->Left()); }

  TForm *form = nullptr;
  TQuery *dados = nullptr;
  TDataSource *fonte = nullptr;
};

// Going by the 211 checked below (1 + 200 + 10), the columns of the first grid start at 1, 211 and
// 421 and end at 621, which still fits portrait. A fourth of 200 would end at 831, and that is
// what turns the page in the second listing.
TEST_F(Listagem, ColumnsFillThePortraitPageThenTurnItOnceAndWhatNeverFitsIsLeftOut) {
  auto *grade = NovaGrade<TDBGrid>({{"CODIGO_ENTIDADE", 200}, {"RAZAO_SOCIAL", 200}, {"FANTASIA", 200}});
  TF_Listagem5 listagem(nullptr);
  // Read before CriaRelatorio, to show that a listing that stays in portrait leaves the footer
  // where it was designed.
  const double emissao = Esquerda(listagem.QRLabel5);
  listagem.CriaRelatorio(grade);
  EXPECT_EQ(listagem.Orientation(), poPortrait);
  EXPECT_NEAR(Esquerda(listagem.QRLabel5), emissao, 0.01);
  const auto rotulos = listagem.ColumnHeaderBand1->Items();
  // An ASSERT, because the next check indexes the list.
  ASSERT_EQ(rotulos.size(), 3u);
  EXPECT_NEAR(Esquerda(rotulos[1]), 211, 0.01);  // 10 pixels right of the first

  TF_Listagem5 larga(nullptr);
  larga.CriaRelatorio(NovaGrade<TDBGrid>({{"CODIGO_ENTIDADE", 200},
                                          {"RAZAO_SOCIAL", 200},
                                          {"FANTASIA", 200},
                                          {"CPF_CNPJ", 200},  // does not fit: landscape
                                          {"UF", 100},
                                          {"E_MAIL", 300},  // not even in landscape: left out
                                          {"ATIVA", 90}}));  // narrower: fits after the last one kept
  EXPECT_EQ(larga.Orientation(), poLandscape);
  // The right-hand footer items moved once, by 328 pixels.
  EXPECT_NEAR(Esquerda(larga.QRLabel5), Esquerda(listagem.QRLabel5) + 328, 0.01);
  // These columns exceed the portrait width more than once, at CPF_CNPJ and again at UF, E_MAIL
  // and ATIVA. Moving the footer at each of them would give 656 or more instead of 328.
  EXPECT_NEAR(Esquerda(larga.QRSysData1), Esquerda(listagem.QRSysData1) + 328, 0.01);
  EXPECT_NEAR(Esquerda(larga.QRLabel6), Esquerda(listagem.QRLabel6) + 328, 0.01);
  // A column that is too wide is skipped and doesn't end the loop: ATIVA comes after E_MAIL in the
  // grid and is still printed.
  EXPECT_EQ(Titulos(larga.ColumnHeaderBand1), QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL", "FANTASIA", "CPF_CNPJ",
                                                            "UF", "ATIVA"}));
  // The detail band gets a field only for the columns that got a title, so the two bands stay in
  // step.
  EXPECT_EQ(larga.DetailBand1->Items().size(), 6u);
}

// The same hidden column and the same field types give different listings, depending on the
// listing form and on the class of the grid.
TEST_F(Listagem, WhichColumnsAndHowTheyAreAlignedDependsOnTheGridKind) {
  auto *grade = NovaGrade<TDBGrid>({{"CODIGO_ENTIDADE", 60}, {"RAZAO_SOCIAL", 200}, {"UF", 30}});
  // The hidden UF column separates the two forms: TF_Listagem leaves it out, TF_Listagem5 prints
  // it for the same TDBGrid.
  grade->Columns(2)->SetVisible(false);
  grade->Columns(0)->Title()->SetAlignment(taCenter);
  TF_Listagem antiga(nullptr);
  antiga.CriaRelatorio(grade);
  EXPECT_EQ(Titulos(antiga.ColumnHeaderBand1), QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL"}));
  EXPECT_EQ(antiga.ColumnHeaderBand1->Items()[0]->Alignment(), reportalign::Center);  // the title's own

  TF_Listagem5 nova(nullptr);
  nova.CriaRelatorio(grade);
  EXPECT_EQ(Titulos(nova.ColumnHeaderBand1), QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL", "UF"}));
  // In this form the detail of a TDBGrid column is aligned by the kind of field, numbers to the
  // right and text to the left. The centred title set above doesn't change it.
  EXPECT_EQ(nova.DetailBand1->Items()[0]->Alignment(), reportalign::Right);
  EXPECT_EQ(nova.DetailBand1->Items()[1]->Alignment(), reportalign::Left);

  auto *visao = NovaGrade<TcxGridDBTableView>({{"CODIGO_ENTIDADE", 60}, {"RAZAO_SOCIAL", 200}, {"UF", 30}});
  // Hiding a column of a plain table view doesn't remove it from the listing, so three titles are
  // still expected.
  visao->Columns(2)->SetVisible(false);
  TF_Listagem5 daVisao(nullptr);
  daVisao.CriaRelatorio(visao);
  EXPECT_EQ(daVisao.ColumnHeaderBand1->Items().size(), 3u);
  EXPECT_EQ(daVisao.DetailBand1->Items()[1]->Alignment(), reportalign::Right);  // text too, in a view

  auto *bandas = NovaGrade<TcxGridDBBandedTableView>({{"CODIGO_ENTIDADE", 60}, {"UF", 30}});
  // A banded view is the opposite case: its hidden column is left out.
  bandas->Columns(1)->SetVisible(false);
  TF_Listagem5 daBanda(nullptr);
  daBanda.CriaRelatorio(bandas);
  EXPECT_EQ(Titulos(daBanda.ColumnHeaderBand1), QStringList{"CODIGO_ENTIDADE"});

  // A grid with neither data source nor columns must give an empty listing, not an exception.
  auto *semDados = new TDBGrid(form);
  TF_Listagem5 vazia(nullptr);
  vazia.CriaRelatorio(semDados);
  EXPECT_TRUE(vazia.ColumnHeaderBand1->Items().empty());
}

TEST_F(Listagem, AGridListingPrintsToPdf) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("listagem.pdf");
  TF_Listagem5 listagem(nullptr);
  listagem.CriaRelatorio(NovaGrade<TDBGrid>({{"CODIGO_ENTIDADE", 60}, {"RAZAO_SOCIAL", 280}, {"UF", 30}}));
  listagem.QRLabel1->SetCaption("Listagem Entidades");
  listagem.ExportToPdf(arquivo);
  const QString texto = TextoDoPdf(arquivo);
  EXPECT_TRUE(texto.contains("Listagem Entidades")) << texto.toStdString();
  // One expression over the three values shows that they stand in one row in column order; \s+
  // takes up the padding pdftotext puts between columns.
  EXPECT_TRUE(texto.contains(QRegularExpression("1001\\s+SUPERMERCADO BOA COMPRA LTDA\\s+SP")));
  EXPECT_TRUE(texto.contains("KOVRA - Sistemas Corporativos"));
  EXPECT_TRUE(texto.contains(QRegularExpression("Página:\\s+1")));
}

// ---- the report preview -------------------------------------------------------------

TEST_F(TelaFixture, PreviewNavigatesByPageBoxKeysAndZoom) {
  TMemoryTable linhas({"N"});
  // Enough rows for more than four pages, which the steps below rely on. The last value, 200, is
  // later looked for in the saved file.
  for (int i = 1; i <= 200; ++i) linhas.AppendRow({i});
  TppReport relatorio(nullptr);
  relatorio.SetDataPipeline(&linhas);
  auto *detalhe = new TppDetailBand(&relatorio);
  detalhe->SetHeight(10);
  auto *n = new TppDBText(detalhe);
  n->SetDataField("N");

  QTemporaryDir pasta;
  TF_Print_Form5 impressao(nullptr);
  // Registered before Preview is called, because the window is modal: these steps run while it is
  // open, and the last one has to close it so that Preview returns.
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    auto &p = static_cast<TF_Preview &>(form);
    QScrollBar *vertical = p.ppViewer1->Widget()->verticalScrollBar();
    // Every key is sent to the page box, so the shortcuts are tested with the focus where the user
    // types a page number.
    const auto tecla = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QTest::keyClick(p.NumEdit1->Widget(), key, mods);
    };
    EXPECT_EQ(p.ZoruzoComboBox1->Text(), "Largura da Página");
    p.SetActiveControl(p.NumEdit1);
    EXPECT_TRUE(p.Executed);  // every page can be reached by its number
    // Read after Executed is checked, so that it is the count of the finished report and can stand
    // for the last page below.
    const int paginas = p.ppViewer1->PageCount();
    ASSERT_GT(paginas, 4);

    p.NumEdit1->SetText("3");
    tecla(Qt::Key_Return);
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 3);
    tecla(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), paginas);
    EXPECT_EQ(p.NumEdit1->Value(), paginas);
    tecla(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 1);

    // With nothing to scroll, value() and maximum() would both be 0 and the checks for the bottom
    // of the page would prove nothing.
    ASSERT_GT(vertical->maximum(), 0) << "the page is taller than the window at page width";
    tecla(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);  // plain End: the bottom of this page
    // Still page 1: Ctrl+End alone goes to the last page, but with Shift added it only scrolls.
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 1);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    tecla(Qt::Key_PageDown);  // at the bottom: the next page, from its top
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 2);
    EXPECT_EQ(vertical->value(), 0);
    tecla(Qt::Key_PageUp);  // at the top: the page before, at its bottom
    EXPECT_EQ(p.ppViewer1->AbsolutePageNo(), 1);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    tecla(Qt::Key_Home);
    EXPECT_EQ(vertical->value(), 0);

    // The entry is found by its text, so the order of the list doesn't matter. The change handler
    // is then called directly, standing in for a choice made by the user.
    p.ZoruzoComboBox1->SetItemIndex(p.ZoruzoComboBox1->Items()->IndexOf("Página Inteira"));
    p.ZoruzoComboBox1Change(p.ZoruzoComboBox1);
    // The handler gives the focus back to the page box, so the navigation keys go on working after
    // a change of zoom.
    EXPECT_EQ(p.ActiveControl(), p.NumEdit1);
    // Lets the pending layout events run before the scroll bar's range is read.
    QApplication::processEvents();
    EXPECT_EQ(vertical->maximum(), 0);
    Grab(&p, "preview");

    // The pages shown are a PDF: saved as it is, and printed as it is (here into the
    // folder that stands for the printer).
    dialogs.AnswerFile(pasta.filePath("relatorio.pdf"));
    p.B_Salva->Click();
    EXPECT_EQ(p.L_Status->Caption(), "Salvo em " + pasta.filePath("relatorio.pdf"));
    // 200 is the value of the last row while the window shows page 1, so the saved file holds the
    // whole report and not just the page on view.
    EXPECT_TRUE(TextoDoPdf(pasta.filePath("relatorio.pdf")).contains(QRegularExpression("\\b200\\b")));
    // Set only around the click, so that no later print in this process goes to the folder.
    qputenv("KOVRA_PRINT_TO", pasta.filePath("impressora").toUtf8());
    p.B_Imprime->Click();
    qunsetenv("KOVRA_PRINT_TO");
    const QStringList impressos = QDir(pasta.filePath("impressora")).entryList({"*.pdf"});
    // An ASSERT, because the file's name is read from the list on the next line.
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(p.L_Status->Caption(), "Enviado para " + pasta.filePath("impressora/" + impressos[0]));
    tecla(Qt::Key_Escape);  // Sair1
  });
  impressao.Preview(&relatorio);
  EXPECT_EQ(F_Preview, nullptr);
}

// ---- print bases ----------------------------------------------------------------------

class TImpressaoTeste : public TF_Print_Form5 {
public:
  explicit TImpressaoTeste(TComponent *AOwner) : TF_Print_Form5(AOwner) {
    B_Visualiza->OnClick = [this](TComponent *) {
      // Counted before anything can throw, so a run that fails is counted too.
      ++execucoes;
      // A second click reaches the screen while the report runs.
      Application->Invoke(B_Visualiza, [this] { B_Visualiza->Click(); });
      if (falhar) throw Exception("Sem dados");
    };
  }
  int execucoes = 0;
  bool falhar = false;
};

// Each run makes a second click from inside the handler. The count goes up by one per outer click
// only if that inner click is dropped, and BotaoClicado must be false again after each run.
TEST_F(TelaFixture, ASecondClickWhileAReportRunsIsIgnored) {
  auto *tela = CreateForm<TImpressaoTeste>(nullptr);
  tela->B_Visualiza->Click();
  EXPECT_EQ(tela->execucoes, 1);
  EXPECT_FALSE(tela->BotaoClicado);
  tela->falhar = true;
  EXPECT_THROW(tela->B_Visualiza->Click(), Exception);
  EXPECT_FALSE(tela->BotaoClicado);  // a failure frees the button too
  tela->falhar = false;
  tela->B_Visualiza->Click();
  // One good run, one that threw and one good run again. The third would not have started if the
  // failure had left the button marked as clicked.
  EXPECT_EQ(tela->execucoes, 3);
  tela->ExecutaVisualiza(tela->B_Visualiza);  // the guarded click, by its own name
  EXPECT_EQ(tela->execucoes, 4);
  tela->ExecutaImprime(tela->B_Imprime);      // no handler of the descendant's: nothing runs
  EXPECT_EQ(tela->execucoes, 4);
  EXPECT_FALSE(tela->BotaoClicado);
  tela->Free();
}

// The rights are found by the form's name: the row inserted below takes printing away from
// F_Relatorio_Vendas, while F_Relatorio_Compras gets no row here and keeps both buttons.
TEST_F(TelaFixture, OlderPrintFormEnablesItsButtonsByThePrintRight) {
  db.Exec("insert into kovra.permissao_usuario (username, form, no_print) values ('FATURISTA', 'F_Relatorio_Vendas', 1)");
  for (const QString nome : {"F_Relatorio_Vendas", "F_Relatorio_Compras"}) {
    auto *tela = CreateForm<TF_Print_Form>(nullptr);
    // The name has to be set before Show, since it is what ties the form to its row of rights.
    tela->SetName(nome);
    tela->Show();
    const bool pode = nome == "F_Relatorio_Compras";
    EXPECT_EQ(tela->B_Visualiza->Enabled(), pode) << nome.toStdString();
    EXPECT_EQ(tela->B_Imprime->Enabled(), pode) << nome.toStdString();
    tela->Free();
  }
}

// ---- exports ----------------------------------------------------------------------------

class Exportacao : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    impressao = CreateForm<TF_Print_Form5>(nullptr);
    // '00123' is a text with leading zeros, which shows whether an export turned it into a number.
    // CODIGO_ENTIDADE is a true number to compare it with.
    dados = Consulta(impressao, "SELECT '00123' CODIGO, RAZAO_SOCIAL, CODIGO_ENTIDADE FROM KOVRA_VEN.ENTIDADE "
                                "WHERE ID_ENTIDADE = 1");
    dados->Open();
  }
  void TearDown() override {
    impressao->Free();
    TelaFixture::TearDown();
  }
  // The first sheet's XML of a written workbook.
  static QString Planilha(const QString &arquivo) {
    // An .xlsx file is a zip archive with one XML file per sheet.
    TZipFile zip;
    zip.Open(arquivo, zmRead);
    return QString::fromUtf8(zip.Read("xl/worksheets/sheet1.xml"));
  }
  TF_Print_Form5 *impressao = nullptr;
  TQuery *dados = nullptr;
  QTemporaryDir pasta;
};

// exportar_excel judges a value by its text, so '00123' becomes the number 123. exportar_excel2
// goes by the type of the field, so the same value stays a text.
TEST_F(Exportacao, SpreadsheetsWriteCodesByTheirRule) {
  const QString porTexto = pasta.filePath("texto.xlsx"), porCampo = pasta.filePath("campo.xlsx");
  dialogs.Answer(mrOk, "Relatório exportado com sucesso");
  impressao->exportar_excel(dados, porTexto, 2);
  const QString primeira = Planilha(porTexto);
  EXPECT_TRUE(primeira.contains("<c r=\"A2\"><v>123</v></c>")) << primeira.toStdString();  // a number
  EXPECT_FALSE(primeira.contains("r=\"C1\""));  // two columns only

  dialogs.Answer(IDNO, "Exportação concluída!");
  impressao->exportar_excel2(dados, porCampo);
  const QString segunda = Planilha(porCampo);
  // t="s" marks a cell that holds an index into the workbook's shared strings, so the code itself
  // is not in this XML.
  EXPECT_TRUE(segunda.contains("<c r=\"A2\" t=\"s\">")) << segunda.toStdString();  // a text field stays text
  EXPECT_TRUE(segunda.contains("<c r=\"C2\"><v>1001</v></c>"));

  // An existing file is kept when the user says No, and nothing else is said.
  dialogs.Answer(mrNo, "O Arquivo informado já existe.");
  impressao->exportar_excel(dados, porCampo, 0);
  // The whole sheet is compared with what the earlier export wrote, which shows that the file
  // wasn't touched.
  EXPECT_EQ(Planilha(porCampo), segunda);

  // A file that cannot be written: the export's own message.
  dialogs.Answer(mrOk, "Erro ao Gerar Arquivo!");
  impressao->exportar_excel2(dados, pasta.filePath("nao/existe/campo.xlsx"));
}

// The three answers queued below belong, in order, to the three clicks on B_Localiza: one without
// a path, and two that export.
TEST_F(Exportacao, TheExportDialogWritesThePdfWhereTheUserSaid) {
  TppReport relatorio(nullptr);
  TppDBPipeline pipeline(nullptr);
  auto *fonte = new TDataSource(impressao);
  fonte->SetDataSet(dados);
  pipeline.SetDataSource(fonte);
  relatorio.SetDataPipeline(&pipeline);
  auto *texto = new TppDBText(new TppDetailBand(&relatorio));
  texto->SetDataField("RAZAO_SOCIAL");
  texto->SetWidth(120);

  // Given without an extension on purpose. The export adds ".pdf" to whatever was typed, so the
  // second path, which already ends in ".pdf", gives "relatorio.pdf.pdf".
  const QString caminho = pasta.filePath("relatorio");
  dialogs.Answer(mrOk, "Não foi informado o caminho");
  dialogs.Answer(mrOk, "Relatório exportado com sucesso");
  dialogs.Answer(mrOk, "Relatório exportado com sucesso");
  dialogs.OnModal("F_RelatorioExportar", [&](TForm &form) {
    auto &exportar = static_cast<TF_RelatorioExportar &>(form);
    EXPECT_EQ(exportar.cxComboFormaExportar->Text(), "Excel");
    exportar.B_Localiza->Click();  // no path yet
    // After the message the focus is on the path box, ready for what was missing.
    EXPECT_EQ(exportar.ActiveControl(), exportar.caminho);
    exportar.cxComboFormaExportar->SetItemIndex(1);
    exportar.caminho->SetText(caminho);
    exportar.B_Localiza->Click();
    exportar.caminho->SetText(caminho + ".pdf");
    exportar.B_Localiza->Click();
    exportar.B_Sair->Click();
  });
  impressao->exportar_relatorio(dados, &relatorio, 0);
  EXPECT_TRUE(TextoDoPdf(caminho + ".pdf").contains("SUPERMERCADO BOA COMPRA LTDA"));
  EXPECT_TRUE(QFile::exists(caminho + ".pdf.pdf"));
  EXPECT_EQ(F_RelatorioExportar, nullptr);
}

}  // namespace
