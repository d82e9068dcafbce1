// Report templates as text, kept in the layouts table and loaded by name, and
// the designer that makes them.
#include "DBTables.h"
#include "KitConfig.h"
#include "ReportComponents.h"
#include "ReportDesigner.h"
#include "ReportTemplate.h"
#include "TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The note's access key, 44 digits. The same constant fills the data row and the text expected
// from the decoded bar code, so a change here keeps both sides in step.
const QString kChaveModelo = QStringLiteral("35240112345678000190550010000012341000012345");

// Pictures go to a folder beside the build's bin directory and stay after the run, unlike files in
// a QTemporaryDir. mkpath also succeeds when the folder is already there.
QString ScreensDir() {
  const QString dir = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QDir().mkpath(dir);
  return dir;
}

// Runs a command line tool without a shell and returns what it wrote to standard output, waiting
// up to 60 seconds. A program that cannot start gives an empty string, so it is the caller's
// expectation on the text that fails.
QString RunToolModelo(const QString &program, const QStringList &arguments) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A form's worth of data: the note and its items, under the pipeline names
// the layouts bind to.
struct NoteData {
  // Members are initialised in the order of declaration, so form has to stay above the pipelines,
  // which are constructed with it. Reports made with the address of the same form find the
  // pipelines there by name.
  TComponent form;
  TMemoryTable nota{{"NUMERO_DOCUMENTO", "SERIE", "RAZAO_SOCIAL_DEST", "CHAVE_ACESSO", "VALOR_TOTAL"}};
  TMemoryTable itens{{"DESCRICAO", "PESO", "VALOR_TOTAL_ITEM"}};
  TppDBPipeline *notaPipeline = new TppDBPipeline(&form);
  TppDBPipeline *itemPipeline = new TppDBPipeline(&form);
  // The names set here are the ones the layout text gives in its pipeline attributes. Renaming one
  // without the other makes loading fail with "no data pipeline named".
  NoteData() {
    form.SetName("F_eDoc");
    // The note's total equals the sum of its items, 3000.5 + 1321.0 = 4321.5. The layout's summary
    // computes its figure from the items with SUM and does not read this field.
    nota.AppendRow({123, "1", "Açougue Boa Carne Ltda", kChaveModelo, 4321.5});
    itens.AppendRow({"Carcaça bovina resfriada", 1500.25, 3000.5});
    itens.AppendRow({"Miúdos congelados", 610.0, 1321.0});
    notaPipeline->SetName("RBpp_NotaFiscal");
    // The memory table is handed over as a TReportDataSource. The layout table test gives its
    // pipeline a TDataSource over a query through the same call.
    notaPipeline->SetDataSource(static_cast<TReportDataSource *>(&nota));
    itemPipeline->SetName("RBpp_ItemNota");
    itemPipeline->SetDataSource(static_cast<TReportDataSource *>(&itens));
  }
};

// One statement per line, each item belonging to the band above it. The page is 180 wide with
// margins of 5, which leaves 170, and the rightmost items end there (130 + 40). A field without a
// pipeline attribute reads its band's or report's data: DESCRICAO exists only in the items and
// prints from the sub-detail.
const char *const kNoteLayout = R"T(# report template 1
report width=180 height=180 orientation=portrait left=5 top=5 right=5 bottom=5 title="NOTA PADRAO" pipeline=RBpp_NotaFiscal
band type=detail height=40
text left=0 top=0 width=100 height=7 font=Arial size=14 bold=1 text="NOTA FISCAL"
field left=120 top=0 width=50 height=7 font=Arial size=12 align=right pipeline=RBpp_NotaFiscal field=NUMERO_DOCUMENTO format=000000
field left=0 top=9 width=170 height=5 font=Arial size=10 field=RAZAO_SOCIAL_DEST
line left=0 top=16 width=170 height=1 shape=horizontal pen=0.3
barcode left=0 top=19 width=170 height=12 symbology=code128 pipeline=RBpp_NotaFiscal field=CHAVE_ACESSO module=0.3
band type=subdetail height=6 pipeline=RBpp_ItemNota
field left=0 top=0 width=100 height=5 font=Arial size=10 field=DESCRICAO
expression left=100 top=0 width=30 height=5 font=Arial size=10 align=right pipeline=RBpp_ItemNota expression=PESO format=#,0.00
field left=130 top=0 width=40 height=5 font=Arial size=10 align=right field=VALOR_TOTAL_ITEM format=#,0.00
band type=summary height=10
text left=0 top=2 width=60 height=5 font=Arial size=10 bold=1 text="TOTAL"
expression left=130 top=2 width=40 height=5 font=Arial size=10 bold=1 align=right pipeline=RBpp_ItemNota expression="SUM(VALOR_TOTAL_ITEM)" format=#,0.00
)T";

}  // namespace

// The first written text is compared with the text written by a second report that was loaded from
// it, not with kNoteLayout. Attribute order and spelling may therefore differ from the
// hand-written layout, but writing must be stable after one round.
TEST(ReportTemplate, TextReadsBackAsItWasWritten) {
  NoteData data;
  TppReport report(&data.form);
  LoadReportFromText(report, kNoteLayout);
  const QString written = SaveReportToText(report);
  TppReport again(&data.form);
  LoadReportFromText(again, written);
  EXPECT_EQ(SaveReportToText(again), written);
  // This stops the test on another count, because Bands()[1] is read next.
  ASSERT_EQ(report.Bands().size(), 3u);
  EXPECT_EQ(report.DataSource(), data.notaPipeline);
  // The cast relies on the bands keeping the order of the text: index 0 is the detail, 1 the
  // sub-detail, 2 the summary.
  EXPECT_EQ(static_cast<TReportSubDetail *>(report.Bands()[1])->DataSource(), data.itemPipeline);
  EXPECT_DOUBLE_EQ(report.PageWidth(), 180);

  // The expected texts follow print order: the detail once, the sub-detail once per item, then the
  // summary. The bar code adds no text. Format 000000 turns 123 into 000123, and #,0.00 turns
  // 1500.25 into 1.500,25.
  report.Prepare();
  EXPECT_EQ(report.PageTexts(0), (QStringList{"NOTA FISCAL", "000123", "Açougue Boa Carne Ltda", "Carcaça bovina resfriada", "1.500,25",
                                              "3.000,50", "Miúdos congelados", "610,00", "1.321,00", "TOTAL", "4.321,50"}));
}

TEST(ReportTemplate, ATemplateThatDoesNotParseNamesTheLine) {
  NoteData data;
  struct Case {
    const char *text;
    int line;
    // Only the start of the message is compared, so a case can stop before a part that varies,
    // such as the list of accepted values after "is not one of".
    const char *message;
  } cases[] = {
      {"report width=100\nband type=detail\nlabel text=x", 3, "unknown statement \"label\""},
      {"text left=1 text=x", 1, "\"text\" before any band"},
      {"band type=detail\ntext left=abc", 2, "\"left\" is not a number: abc"},
      {"band type=detail\n\ntext text=\"open", 3, "the value of \"text\" has no closing quote"},
      {"band type=detail\nfield field=X pipeline=RBpp_Faltante", 2, "no data pipeline named \"RBpp_Faltante\""},
      {"band type=detail colour=red", 1, "\"band\" takes no attribute \"colour\""},
      {"band type=middle", 1, "\"type\" is not one of"},
      {"band type=detail\nbarcode symbology=i2of5 value=123", 2, "Interleaved 2 of 5: 3 digits given"},
      {"band type=groupfooter field=CLIENTE", 1, "a group footer on \"CLIENTE\" without its header"},
      {"band type=subdetail pipeline=RBpp_ItemNota", 1, "a sub-detail needs a band above it"},
      {"band type=detail\nbold=1", 2, "unknown statement \"bold=1\""},
  };
  for (const Case &c : cases) {
    // Adds the template's text to a failure's output, since the cases share the same expectations.
    SCOPED_TRACE(c.text);
    TppReport report(&data.form);
    try {
      LoadReportFromText(report, QString::fromUtf8(c.text));
      // ADD_FAILURE records the failure without leaving the function, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const EReportTemplateError &e) {
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("line %1: %2").arg(c.line).arg(QString::fromUtf8(c.message)))) << e.what();
    }
    EXPECT_TRUE(report.Bands().empty());
  }
}

// The layout row is written first with its key (as the layout register does),
// the template then saved into it, loaded by name by a second report, and
// printed to PDF with the note's pipelines.
TEST(ReportTemplate, SavedInTheLayoutTableLoadedByNameAndPrintedToPdf) {
  TestDatabase testDb;
  // The row has to exist before the template is saved, because the update object below is given an
  // update statement and no insert. The key comes from the sequence and the description serves as
  // the template's name.
  testDb.Exec("insert into kovra_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) values (nextval('kovra_fis.sq_layout_nota_fiscal'), 'NOTA PADRAO')");
  // The test owns this libpq connection and ends it itself with PQfinish; the TDatabase only works
  // on it.
  PGconn *handle = testDb.ConnectAdmin();
  ASSERT_EQ(PQstatus(handle), CONNECTION_OK);
  TDatabase db;
  db.SetDatabaseName("Data_Base");
  db.SetHandle(handle);
  NoteData data;
  auto *layouts = new TQuery(&data.form);
  layouts->SetDatabaseName("Data_Base");
  // The key is selected along with the layout because the update statement needs it to find its
  // row.
  layouts->SQL()->Add("select id_layout_nota_fiscal, descricao, layout from kovra_fis.layout_nota_fiscal");
  auto *writer = new TUpdateSQL(&data.form);
  // By the VCL's convention, a parameter with the old_ prefix takes the field's value from before
  // the edit, so the row is found by its original key.
  writer->ModifySQL()->Add("update kovra_fis.layout_nota_fiscal set layout = :layout where id_layout_nota_fiscal = :old_id_layout_nota_fiscal");
  layouts->SetUpdateObject(writer);
  // The template reaches the table through a chain: pipeline, data source, query and, for writing,
  // the query's update object.
  auto *layoutsSource = new TDataSource(&data.form);
  layoutsSource->SetDataSet(layouts);
  auto *pp_Reports = new TppDBPipeline(&data.form);
  pp_Reports->SetName("pp_Reports");
  pp_Reports->SetDataSource(layoutsSource);

  {
    // The inner block ends the designing report and its template before the load, so the second
    // report can get the layout only from the table.
    TppReport designed(&data.form);
    LoadReportFromText(designed, kNoteLayout);
    TReportTemplate layout(designed);
    // The settings are the pipeline, the field holding the name, the field holding the template
    // text, and the name to look for. The upper case field names match the query's lower case
    // columns.
    layout.DatabaseSettings() = {pp_Reports, "DESCRICAO", "LAYOUT", "NOTA PADRAO"};
    layout.SaveToDatabase();
  }
  // One row after saving shows that the existing row was filled in rather than a second one added.
  EXPECT_EQ(testDb.Scalar("select count(*) from kovra_fis.layout_nota_fiscal where descricao = 'NOTA PADRAO'"), "1");
  EXPECT_TRUE(testDb.Scalar("select layout from kovra_fis.layout_nota_fiscal where descricao = 'NOTA PADRAO'").contains("band type=subdetail"));

  // With the query closed, the load has to read the table again instead of rows kept from the
  // save. The test itself opens the query neither for saving nor for loading.
  layouts->Close();
  TppReport report(&data.form);
  TReportTemplate layout(report);
  layout.DatabaseSettings() = {pp_Reports, "DESCRICAO", "LAYOUT", "NOTA FALTANTE"};
  // A name without a row is an error, not an empty report.
  EXPECT_THROW(layout.LoadFromDatabase(), EReportTemplateError);
  // The demo's layout loads as well.
  layout.DatabaseSettings().Name = "NOTA PADRAO FORMULARIO";
  layout.LoadFromDatabase();
  EXPECT_EQ(report.Bands().size(), 3u);
  layout.DatabaseSettings().Name = "NOTA PADRAO";
  layout.LoadFromDatabase();

  QTemporaryDir dir;
  const QString pdf = dir.filePath("nota.pdf");
  // Choosing the PDF device and a file name makes Print write the file. Print also prepares the
  // pages, so no Prepare call is needed first.
  report.SetDeviceType("PDFFile");
  report.SetTextFileName(pdf);
  report.Print();
  // The final "-" sends pdftotext's result to standard output, where RunToolModelo picks it up.
  const QString text = RunToolModelo("pdftotext", {"-layout", pdf, "-"});
  for (const char *expected : {"NOTA FISCAL", "000123", "Açougue Boa Carne Ltda", "Miúdos congelados", "1.321,00", "4.321,50"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  const QString png = ScreensDir() + "/template-nota-padrao";
  // With -singlefile the output name gets no page number, just the .png ending that the next line
  // adds. At 200 dpi a module of 0.3 mm is about 2.4 pixels wide (0.3 / 25.4 * 200), enough for
  // the decoder.
  QProcess::execute("pdftoppm", {"-r", "200", "-png", "-singlefile", pdf, png});
  // zbarimg puts the symbology before the value and ends with a line break, hence the prefix and
  // the trim.
  EXPECT_EQ(RunToolModelo("zbarimg", {"--quiet", png + ".png"}).trimmed(), "CODE-128:" + kChaveModelo);
  // the database lets its statements on the handle go before the handle goes
  db.Close();
  PQfinish(handle);
}

// A clerk builds a layout from nothing in the designer: a detail band with a
// title, the note's number and its access key as a bar code, the items in a
// sub-detail; moves the number with the mouse, saves, and closes.
TEST(ReportDesigner, AClerkBuildsMovesSavesAndCloses) {
  NoteData data;
  TppReport report(&data.form);
  report.SetPaperSize(180, 180);
  QString saved;
  int closeQueries = 0;
  TReportDesigner designer(report, "Gerador de Relatórios");
  // Saving keeps the layout as text in a local string, which stays empty until the designer really
  // saves; the checks around closing depend on that.
  designer.OnSave = [&](TReportDesigner &d) { saved = SaveReportToText(d.Report()); };
  // The first question about closing is answered with cancel, and later ones with save.
  designer.OnCloseQuery = [&](TReportDesigner &) { return ++closeQueries == 1 ? dcaCancel : dcaSave; };
  designer.resize(1280, 800);
  designer.show();

  // Report: its pipeline.
  designer.PipelineBox()->setCurrentText("RBpp_NotaFiscal");
  // With nothing selected yet, the pipeline box acts on the report itself. Further down, with a
  // sub-detail selected, the same box sets that band's pipeline.
  EXPECT_EQ(report.DataSource(), data.notaPipeline);

  // The enumeration values double as positions in the combo box, so their order and the order of
  // the entries must match.
  designer.BandKindBox()->setCurrentIndex(dbDetail);
  designer.AddBandButton()->click();
  TReportBand *detail = designer.SelectedBand();
  ASSERT_TRUE(detail && detail->BandType() == rbDetail);
  // The position and size boxes act on whatever is selected: the new band here, the items after
  // they are added.
  designer.HeightBox()->setValue(30);

  // A new item goes into the selected band and becomes the selection, so the boxes set next apply
  // to it.
  designer.ItemButton(dkText)->click();
  designer.TextBox()->setText("NOTA FISCAL");
  // QLineEdit does not emit editingFinished on setText, only when a user ends the edit, so the
  // test emits it to make the designer take the text. The spin boxes need no such step, since
  // setValue emits their change signal.
  emit designer.TextBox()->editingFinished();
  designer.FontSizeBox()->setValue(14);
  designer.BoldBox()->setChecked(true);
  designer.WidthBox()->setValue(80);

  designer.ItemButton(dkField)->click();
  // The pointer is kept because adding further items moves the selection on, while the number is
  // checked again after the drag.
  TReportItem *number = designer.SelectedItem();
  designer.FieldBox()->setText("NUMERO_DOCUMENTO");
  emit designer.FieldBox()->editingFinished();
  designer.FormatBox()->setText("000000");
  emit designer.FormatBox()->editingFinished();
  // Dragged 100 mm to the right with the mouse.
  QWidget *page = designer.Canvas();
  const QPoint from = designer.ItemRect(number).center();
  QTest::mousePress(page, Qt::LeftButton, {}, from);
  // The move event is built by hand so that it reports the left button as held down during the
  // move. The canvas shows 4 pixels per millimetre: 400 pixels bring the item from 0 to 100 mm.
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(400, 0)), page->mapToGlobal(QPointF(from + QPoint(400, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(page, &move);
  QTest::mouseRelease(page, Qt::LeftButton, {}, from + QPoint(400, 0));
  EXPECT_DOUBLE_EQ(number->Left(), 100);
  // The box has to follow the mouse, not only the item itself.
  EXPECT_DOUBLE_EQ(designer.LeftBox()->value(), 100);
  QTest::keyClick(page, Qt::Key_Down);
  // The drag was purely horizontal, so the top changes only through the arrow key's single step.
  EXPECT_DOUBLE_EQ(number->Top(), 5.5);

  designer.ItemButton(dkBarCode)->click();
  designer.FieldBox()->setText("CHAVE_ACESSO");
  emit designer.FieldBox()->editingFinished();
  designer.ModuleBox()->setValue(0.3);
  designer.TopBox()->setValue(14);
  designer.HeightBox()->setValue(12);

  // A company stamp from a picture file, at the right of the bar code.
  QTemporaryDir dir;
  const QString stamp = dir.filePath("carimbo.png");
  // The QR code serves merely as a ready picture. It must be on disk before its path is entered,
  // because finishing that edit loads the file.
  TBarCode(bcQRCode, "carimbo").ToImage(4).save(stamp);
  designer.ItemButton(dkImage)->click();
  designer.ImageFileBox()->setText(stamp);
  emit designer.ImageFileBox()->editingFinished();
  designer.LeftBox()->setValue(140);
  designer.TopBox()->setValue(14);
  designer.WidthBox()->setValue(14);
  designer.HeightBox()->setValue(14);
  EXPECT_FALSE(static_cast<TReportImage *>(designer.SelectedItem())->Picture().isNull());

  // A second bar code with a value it cannot carry is flagged, then deleted.
  designer.ItemButton(dkBarCode)->click();
  designer.SymbologyBox()->setCurrentIndex(bcInterleaved2of5);
  // Four characters make an even count, which Interleaved 2 of 5 requires, so the letter is what
  // remains to complain about.
  designer.TextBox()->setText("12A4");
  emit designer.TextBox()->editingFinished();
  EXPECT_TRUE(designer.Status()->text().contains("not a digit")) << designer.Status()->text().toStdString();
  // Deleting acts on the selected item, still the faulty bar code. The count of one bar code at
  // the end of the test depends on this.
  designer.DeleteButton()->click();

  // The last item was just deleted, so the detail is selected again before the sub-detail is
  // added; a sub-detail needs a band above it.
  designer.Select(detail);
  designer.BandKindBox()->setCurrentIndex(dbSubDetail);
  designer.AddBandButton()->click();
  designer.PipelineBox()->setCurrentText("RBpp_ItemNota");
  designer.HeightBox()->setValue(6);
  designer.ItemButton(dkField)->click();
  designer.FieldBox()->setText("DESCRICAO");
  emit designer.FieldBox()->editingFinished();
  designer.ItemButton(dkExpression)->click();
  // For an expression item the field box takes the expression, here a plain field name.
  designer.FieldBox()->setText("VALOR_TOTAL_ITEM");
  emit designer.FieldBox()->editingFinished();
  designer.LeftBox()->setValue(120);
  designer.AlignBox()->setCurrentIndex(reportalign::Right);
  designer.FormatBox()->setText("#,0.00");
  emit designer.FormatBox()->editingFinished();

  designer.grab().save(ScreensDir() + "/report-designer.png");

  EXPECT_TRUE(designer.Modified());
  designer.CloseButton()->click();  // the clerk cancels the first close
  EXPECT_TRUE(designer.isVisible());
  // No save has happened up to here, so the text checked at the end can come only from the second
  // close.
  EXPECT_TRUE(saved.isEmpty());
  designer.CloseButton()->click();  // and saves on the second
  EXPECT_FALSE(designer.isVisible());
  EXPECT_EQ(closeQueries, 2);

  // The layout is judged by loading the saved text into a fresh report on the same form, not by
  // looking at the designer's own report.
  TppReport printed(&data.form);
  LoadReportFromText(printed, saved);
  printed.Prepare();
  EXPECT_EQ(printed.PageTexts(0), (QStringList{"NOTA FISCAL", "000123", "Carcaça bovina resfriada", "3.000,50", "Miúdos congelados", "1.321,00"}));
  const auto &ops = printed.Pages()[0].ops;
  const auto numberOp = std::find_if(ops.begin(), ops.end(), [](const TReportDrawOp &op) { return op.text == "000123"; });
  // The iterator is dereferenced next, so a missing text has to stop the test here.
  ASSERT_NE(numberOp, ops.end());
  EXPECT_DOUBLE_EQ(numberOp->rect.left(), 10 + 100);  // margin + where it was dragged
  // The detail prints once for the single note, so one bar code and one picture mean that the
  // deleted bar code did not come back.
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const TReportDrawOp &op) { return op.kind == TReportDrawOp::BarCode; }), 1);
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const TReportDrawOp &op) { return op.kind == TReportDrawOp::Image; }), 1);
}
