/*
 * Exercises the report engine from data to output. Reports built over memory tables, or laid out
 * by hand, are prepared into pages of draw operations, which are then checked directly, shown in
 * the preview or written as PDF. The PDFs are read back with command line tools, so their text,
 * fonts and bar codes are judged as another program sees them. The text helpers and the PDF writer
 * are also called on their own. Memory tables are passed by pointer and must outlive the reports
 * that read them.
 */
#include "Printers.h"
#include "PrintPreview.h"
#include "NotesReport.h"
#include "PdfWriter.h"
#include "ReportComponents.h"

#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QImage>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// Returns the tool's standard output, waiting for Qt's default time of 30 seconds. Where a tool
// writes a file instead, the callers ignore the result.
QString RunTool(const QString &program, const QStringList &arguments) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Notes of six customers in two regions, ordered as the report groups them.
std::unique_ptr<TMemoryTable> Notes(int notesPerCustomer) {
  // Rows come out sorted by region and then by customer, so each group is one unbroken run. The
  // values are predictable: customer 2's third note is 100.5 * 2 + 3 * 10.25 = 231.75. The first
  // note has number 1001, because the counter is raised before use.
  auto table = std::make_unique<TMemoryTable>(QStringList{"REGIAO", "CLIENTE", "NOTA", "VALOR"});
  int nota = 1000;
  for (int c = 1; c <= 6; ++c)
    for (int i = 1; i <= notesPerCustomer; ++i)
      table->AppendRow({c <= 3 ? "Norte" : "Sul", QStringLiteral("Cliente %1").arg(c), ++nota, 100.5 * c + i * 10.25});
  return table;
}


}  // namespace

using namespace notesreport;

TEST(Report, TwoGroupsAndSummaryGiveTheExpectedPagesAndTotalsInThePdf) {
  // 15 notes for each of 6 customers give 90 rows, 45 per region. The table is owned here while
  // the report works on the plain pointer.
  auto notes = Notes(15);
  NotesReport r(notes.get());
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("two-groups.pdf"));
  r.report.SetDeviceType(QStringLiteral("PDFFile"));
  r.report.SetTextFileName(pdf);
  r.report.Print();

  // 15 rows of 6 mm per customer on pages of 252 mm between header and footer:
  // page 1 ends inside the third customer, page 2 inside the fifth.
  ASSERT_EQ(r.report.PageCount(), 3);
  // The line break in the pattern keeps a count such as 30 from matching.
  EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages: +3\\n")));

  // The expected totals are added up from the table rather than written down. By hand they come to
  // 12735.00 for Norte, 26302.50 for Sul and 39037.50 overall.
  std::map<QString, double> byCustomer, byRegion;
  double total = 0;
  // Printing has already moved through this table, so the loop starts with First.
  for (notes->First(); !notes->Eof(); notes->Next()) {
    const double v = notes->FieldValue("VALOR").toDouble();
    byCustomer[notes->FieldValue("CLIENTE").toString()] += v;
    byRegion[notes->FieldValue("REGIAO").toString()] += v;
    total += v;
  }
  QString text;
  for (int page = 1; page <= 3; ++page) {
    // Reading one page at a time ties each page number to its own sheet; text taken from the whole
    // file would not show where it stood.
    const QString pageText = RunTool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    EXPECT_TRUE(pageText.contains(QStringLiteral("Página %1 de 3").arg(page))) << pageText.toStdString();
    EXPECT_TRUE(pageText.contains(QStringLiteral("05/03/2026 14:30")));
    text += pageText;
  }
  // Builds a pattern that finds the parts on one line with any number of blanks between them, as
  // pdftotext spaces columns freely. Characters with a meaning in patterns are escaped first: the
  // dot in 1.234,50 becomes \. and matches only a dot.
  auto line = [](QStringList parts) { return QRegularExpression(parts.replaceInStrings(QRegularExpression("([.()$])"), "\\\\1").join(" +")); };
  for (const auto &[customer, sum] : byCustomer)
    EXPECT_TRUE(text.contains(line({"Total do cliente", customer, Money(sum)}))) << customer.toStdString();
  // The 45 is the number of notes in the region, 3 customers with 15 each.
  EXPECT_TRUE(text.contains(line({"Total da região", "Norte", "45", Money(byRegion["Norte"])})));
  EXPECT_TRUE(text.contains(line({"Total da região", "Sul", "45", Money(byRegion["Sul"])})));
  EXPECT_TRUE(text.contains(line({"Total geral", "90", Money(total)}))) << text.toStdString();
  // The last page holds the end of the sixth customer and the summary only.
  const QString last = RunTool("pdftotext", {"-layout", "-f", "3", "-l", "3", pdf, "-"});
  EXPECT_FALSE(last.contains("Cliente 4"));
  EXPECT_TRUE(last.contains("Total geral"));
}

TEST(Report, SubDetailsPrintBandSwitchAndChildBands) {
  // Two titles; the second refers to no earlier title.
  TMemoryTable titles({"TITULO"});
  titles.AppendRow({"T-1"});
  titles.AppendRow({"T-2"});
  // This table starts without rows; the detail's BeforePrint fills it for each title.
  TMemoryTable referred({"NUMERO", "VALOR"});
  TQuickRep report;
  report.SetDataSet(&titles);
  auto *detail = new TQRBand(&report, rbDetail);
  detail->SetHeight(8);
  auto *title = new TQRDBText(detail);
  title->SetDataField("TITULO");
  // The child band follows the detail it is made with and can be switched off by itself.
  auto *child = new TQRChildBand(&report, detail);
  child->SetHeight(5);
  (new TQRLabel(child))->SetCaption(QStringLiteral("child"));
  auto *sub = new TQRSubDetail(&report);
  // The sub-detail runs through its own data set once for each record of its master band.
  sub->SetMaster(detail);
  sub->SetDataSet(&referred);
  // Without this the second title, which has no referred rows, would get neither the sub-detail
  // nor its header.
  sub->SetPrintIfEmpty(true);
  sub->SetHeight(5);
  auto *first = new TQRLabel(sub);
  first->SetCaption(QStringLiteral("Referente a:"));
  auto *numero = new TQRDBText(sub);
  numero->SetDataField("NUMERO");
  numero->SetLeft(60);
  auto *subHeader = new TQRBand(&report, rbGroupHeader);
  subHeader->SetHeight(5);
  (new TQRLabel(subHeader))->SetCaption(QStringLiteral("Número"));
  sub->SetHeaderBand(subHeader);
  // The label shows on the first referred title only; the first detail's
  // child band is switched off.
  subHeader->BeforePrint = [&](TReportBand *, bool &) { first->SetEnabled(true); };
  // The label goes off once a row has printed, and the header band turns it on again for the next
  // title. This is why "Referente a:" stands before A, is missing before B and returns under T-2.
  sub->AfterPrint = [&](TReportBand *, bool) { first->SetEnabled(false); };
  // The flag is passed by reference, and setting it to false leaves the band out. T-1 therefore
  // prints without "child" and T-2 with it.
  child->BeforePrint = [&](TReportBand *, bool &print) { print = titles.FieldValue("TITULO") != "T-1"; };
  // The rows are exchanged before the sub-detail reads them. Assigning into the same object keeps
  // the pointer given to SetDataSet valid; a new table object would not be seen by the sub-detail.
  detail->BeforePrint = [&](TReportBand *, bool &) {
    referred = TMemoryTable({"NUMERO", "VALOR"});
    // T-1 gets two rows while T-2 keeps the empty table, which covers both the filled and the
    // empty sub-detail.
    if (titles.FieldValue("TITULO") == "T-1")
      for (const char *n : {"A", "B"}) referred.AppendRow({n, 1.0});
  };

  report.Prepare();
  ASSERT_EQ(report.PageCount(), 1);
  // Without rows the sub-detail prints once, empty, under its header.
  EXPECT_EQ(report.PageTexts(0), (QStringList{"T-1", "Número", "Referente a:", "A", "B", "T-2", "child", "Número", "Referente a:"}));
}

// The same report is prepared twice with one setting changed between, so the page comes from that
// setting and not from the data.
TEST(Report, EmptyDataGivesNoPageUnlessAskedForOne) {
  TMemoryTable empty({"X"});
  TQuickRep report;
  report.SetDataSet(&empty);
  (new TQRLabel(new TQRBand(&report, rbTitle)))->SetCaption(QStringLiteral("Título"));
  report.Prepare();
  EXPECT_EQ(report.PageCount(), 0);
  report.SetPrintIfEmpty(true);
  report.Prepare();
  ASSERT_EQ(report.PageCount(), 1);
  EXPECT_EQ(report.PageTexts(0), QStringList{"Título"});
}

TEST(Report, UnavailablePrinterIsReported) {
  // Points the CUPS client at a port of this machine where no print service is expected. It is set
  // before printing so the client finds it, and it stays set for later tests in the same process.
  qputenv("CUPS_SERVER", "127.0.0.1:9");
  auto notes = Notes(1);
  NotesReport r(notes.get());
  try {
    r.report.PrintToPrinter(QStringLiteral("laser"));
    // FAIL leaves the test at once, so it is reached only when printing raised no error.
    FAIL() << "printing to a missing printer succeeded";
  } catch (const EPrinterError &e) {
    // The whole message is compared because the user reads it as it stands, with the requested
    // printer's name inside.
    EXPECT_EQ(e.Message(), QStringLiteral("A impressora \"laser\" não está disponível: ela não existe no CUPS ou o "
                                          "serviço de impressão (CUPS) não está em execução"));
  }
}

TEST(Report, PreviewShowsThePreparedPages) {
  auto notes = Notes(15);
  NotesReport r(notes.get());
  int shown = 0;
  // The hook receives the preview dialog while Print runs, which lets the test work the viewer. If
  // it is not called, shown stays 0 and the check after printing fails.
  SetPreviewHook([&](TPrintPreviewDialog &dialog) {
    shown = dialog.Viewer()->PageCount();
    dialog.Viewer()->LastPage();
    EXPECT_EQ(dialog.Viewer()->AbsolutePageNo(), 3);
  });
  r.report.SetDeviceType(QStringLiteral("Screen"));
  r.report.Print();
  // The hook refers to a local variable of this test, so it is removed before that variable goes
  // away.
  SetPreviewHook(nullptr);
  EXPECT_EQ(shown, 3);

  // The viewer of a preview window: pages by number, clamped, with its events.
  TppViewer viewer;
  QStringList statuses;
  // Each status is collected as it is announced, so the texts checked below come from the event
  // and not from a later query.
  viewer.OnStatusChange = [&](TComponent *) { statuses << viewer.Status(); };
  // The viewer shows pages already prepared by the Print call above, and the handler is set first
  // so that no change is missed.
  viewer.SetReport(&r.report);
  viewer.GotoPage(3);
  // Page 3 is the last, so going on stays there instead of running past the end.
  viewer.NextPage();
  EXPECT_EQ(viewer.AbsolutePageNo(), 3);
  viewer.FirstPage();
  EXPECT_EQ(statuses.last(), QStringLiteral("Página 1 de 3"));
  EXPECT_TRUE(statuses.contains(QStringLiteral("Página 3 de 3")));
}

// In a mask the comma asks for thousands groups and the point marks the decimals, while the output
// uses them the Brazilian way round: 1234567.891 gives 1.234.567,89. A second section after the
// semicolon serves negative values and brings its own minus. Zero under #.## gives nothing, since
// # prints no needless digit. A null value gives an empty text whatever the mask.
TEST(ReportText, ValuesFollowTheirDisplayFormats) {
  struct Case {
    QVariant value;
    QString format, expected;
  } cases[] = {
      {1234567.891, "#,0.00", "1.234.567,89"},
      {1234.5, "R$,0.00", "R$1.234,50"},
      {-1234.5, "#,0.00;-#,0.00", "-1.234,50"},
      {-5.0, "#,0.00", "-5,00"},
      {0.5, "###,###,##0.00", "0,50"},
      {42.0, "000000", "000042"},
      {0.0, "#.##", ""},
      {12.3456, "##0.000#", "12,3456"},
      {QDate(2026, 3, 5), "", "05/03/2026"},
      {QDateTime(QDate(2026, 3, 5), QTime(9, 7, 0)), "dd/mm/yyyy hh:nn", "05/03/2026 09:07"},
      {QVariant(), "#,0.00", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(FormatReportValue(c.value, c.format), c.expected) << c.format.toStdString();
}

TEST(ReportText, WrappingKeepsEveryWordAndTheWidth) {
  TReportFont font;
  const QString text = QStringLiteral("um real e cinquenta centavos * * * * * * * * * * * * * * * * * * * * * * * * * *");
  const QStringList lines = WrapText(text, font, 60);
  ASSERT_GT(lines.size(), 1);
  // Measured with the same function and font that wrapping works with, so the limit is exact on
  // whatever fonts the machine has.
  for (const QString &line : lines) EXPECT_LE(TextWidthMm(line, font), 60.0);
  // Joining with single blanks gives back the original, so each break replaces exactly one blank
  // and loses no word.
  EXPECT_EQ(lines.join(' '), text);
  // A carriage return with its line feed is one break; counted as two it would leave an empty line
  // between.
  EXPECT_EQ(WrapText(QStringLiteral("a\r\nb"), font, 60), (QStringList{"a", "b"}));
}

// A text wider than its fixed item is cut, or drawn smaller when the item shrinks it; no
// smaller than 60 % of its size, and cut beyond that.
TEST(ReportText, ShrinkToFitDrawsAWideTextSmallerBeforeCuttingIt) {
  TQuickRep report;
  auto *band = new TQRBand(&report, rbTitle);
  // Makes a label of a fixed width with or without shrinking. The labels lie on top of each other,
  // which does not matter because only their draw operations are read.
  auto label = [band](double width, bool shrink) {
    auto *l = new TQRLabel(band);
    // With automatic sizing off, the label keeps the width given to it, and so the text can be too
    // wide.
    l->SetAutoSize(false);
    l->SetCaption(QStringLiteral("Vencimento"));
    l->SetBounds(0, 0, width, 5);
    l->SetShrinkToFit(shrink);
    return l;
  };
  // The widths are fractions of the measured text, so the cases hold for any font metrics.
  const double inteira = TextWidthMm(QStringLiteral("Vencimento"), TReportFont());
  // The three labels stand for cut, shrunk, and shrunk then cut. At 85 % of the width a size of
  // about 8.5 is enough. At 30 % a size of 3 would be needed, but the limit is 60 % of 10, so the
  // text stops at 6 and is cut.
  label(inteira * 0.85, false);
  label(inteira * 0.85, true);
  label(inteira * 0.3, true);
  // The report has no data set, so it gives a page only when asked to print empty.
  report.SetPrintIfEmpty(true);
  report.Prepare();
  std::vector<TReportDrawOp> textos;
  for (const TReportDrawOp &op : report.Pages().at(0).ops)
    if (op.kind == TReportDrawOp::Text) textos.push_back(op);
  // The texts come in the order in which the labels were made, and the checks below rely on that
  // order.
  ASSERT_EQ(textos.size(), 3u);
  EXPECT_NE(textos[0].text, "Vencimento");
  EXPECT_EQ(textos[0].font.Size, 10);
  EXPECT_EQ(textos[1].text, "Vencimento");
  EXPECT_LT(textos[1].font.Size, 10);
  // Measured with the reduced font, the whole word has to fit the item.
  EXPECT_LE(TextWidthMm(textos[1].text, textos[1].font), inteira * 0.85);
  EXPECT_EQ(textos[2].font.Size, 6);
  EXPECT_NE(textos[2].text, "Vencimento");
}

// A print run's PDF: three sheets with the same texts, frames, picture and bar code.
TEST(ReportPdf, TextsStayReadableWherePlacedAndPicturesAndCodesAreWrittenOnce) {
  const QString key = QStringLiteral("52240311222333000181550010000071011000071019");
  // One bar code object is shared by the three sheets, so the writer can recognise it as the same
  // one.
  const auto code = std::make_shared<const TBarCode>(bcCode128, key);
  QImage logo(40, 20, QImage::Format_ARGB32);
  // The half transparent colour (alpha 128 of 255) makes the PDF carry a separate transparency
  // mask, which counts as an image of its own below.
  logo.fill(QColor(200, 0, 0, 128));
  TCustomReport report;
  // The pages are filled directly with draw operations, with no bands or data. This tests the PDF
  // output apart from the layout of bands.
  report.OnLayout = [&](TCustomReport *, std::vector<TReportPage> &pages) {
    for (int p = 0; p < 3; ++p) {
      TReportPage page;
      TReportDrawOp frame;
      frame.kind = TReportDrawOp::Rect;
      frame.rect = QRectF(15, 15, 180, 100);
      frame.color = QColor(230, 230, 230);
      page.ops.push_back(frame);
      // Adds a text to the page of the current pass. The operation's kind is left at its default,
      // which is text.
      auto text = [&page](QRectF r, const QString &t, int alignment, int rotation = 0) {
        TReportDrawOp op;
        op.rect = r;
        op.text = t;
        op.font.Size = 9;
        op.alignment = alignment;
        op.rotation = rotation;
        page.ops.push_back(op);
      };
      text({20, 20, 100, 6}, QStringLiteral("Certificação fiscal nº %1").arg(p + 1), reportalign::Left);
      text({20, 30, 170, 6}, QStringLiteral("R$ 1.234,56"), reportalign::Right);
      // The text is turned by 90 degrees, so its rectangle is narrow and high: 6 mm wide with 60
      // mm for the run of the text.
      text({5, 100, 6, 60}, QStringLiteral("VIA DO CLIENTE"), reportalign::Left, 90);
      TReportDrawOp picture;
      picture.kind = TReportDrawOp::Image;
      picture.rect = QRectF(150, 40, 40, 20);
      // QImage shares its data when copied, so the sheets refer to one picture.
      picture.image = logo;
      page.ops.push_back(picture);
      TReportDrawOp bars;
      bars.kind = TReportDrawOp::BarCode;
      bars.rect = QRectF(20, 60, 120, 15);
      bars.barCode = code;
      page.ops.push_back(bars);
      pages.push_back(page);
    }
  };
  report.Prepare();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
  report.WritePdf(pdf);

  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
  check.waitForFinished();
  // qpdf ends with 0 only when it finds neither errors nor warnings, so a warning fails the test
  // as well.
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
  // The three yes columns of pdffonts say that the font is embedded, reduced to the glyphs used
  // and mapped to Unicode. Without the map the text could be drawn but not read back.
  EXPECT_TRUE(RunTool("pdffonts", {pdf}).contains(QRegularExpression("CID TrueType +Identity-H +yes +yes +yes")));

  for (int page = 1; page <= 3; ++page) {
    const QString text = RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Certificação fiscal nº %1").arg(page))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("R$ 1.234,56"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VIA DO CLIENTE"))) << text.toStdString();
  }
  // The left-aligned text starts at its rectangle's left, the right-aligned one ends at its right.
  const QString boxes = RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  // Finds a word's box in pdftotext's output and turns one of its sides from points into
  // millimetres: 72 points are 25.4 mm. A missing word gives -1, far from the positions expected.
  const auto edge = [&boxes](const QString &word, const char *side) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("%1=\"([0-9.]+)\"[^>]*>%2<").arg(side, QRegularExpression::escape(word))).match(boxes);
    return m.hasMatch() ? m.captured(1).toDouble() * 25.4 / 72 : -1;
  };
  EXPECT_NEAR(edge(QStringLiteral("Certificação"), "xMin"), 20, 0.3);
  // The rectangle starts at 20 mm and is 170 mm wide, so right-aligned text ends at 190 mm.
  EXPECT_NEAR(edge(QStringLiteral("1.234,56"), "xMax"), 190, 0.1);

  // The last sheet is rendered because it only refers to the stored bar code; decoding it shows
  // that sharing works beyond the first sheet.
  RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", "-f", "3", "-l", "3", pdf, dir.filePath("page")});
  EXPECT_EQ(RunTool("zbarimg", {"--quiet", dir.filePath("page.png")}).trimmed(), "CODE-128:" + key);

  // Drawn on every sheet, stored once: the picture (and its transparency) and the bar code.
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Counting in the raw bytes works because these dictionaries are written uncompressed. The two
  // images are the picture and its transparency, and the one form is the bar code. The blank after
  // /Page below keeps the /Pages node out of the count.
  EXPECT_EQ(bytes.count("/Subtype /Image"), 2);
  EXPECT_EQ(bytes.count("/Subtype /Form"), 1);
  EXPECT_EQ(bytes.count("/Type /Page "), 3);
}

// A font the file cannot embed (outlines other than TrueType's) is drawn all the same.
TEST(ReportPdf, GlyphsOfAFontWithoutTrueTypeOutlinesAreDrawnAsShapes) {
  const QRawFont font(QStringLiteral("/usr/share/fonts/opentype/urw-base35/P052-Roman.otf"), 400);
  // The test needs this font file installed; without it nothing below has a meaning, so it stops.
  ASSERT_TRUE(font.isValid());
  QGlyphRun run;
  run.setRawFont(font);
  const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("OS"));
  run.setGlyphIndexes(glyphs);
  // The positions are relative to the origin given to DrawGlyphRun. With an origin of 200 and 1200
  // units per inch, the baseline lies at 600 units, which is 36 points, and the second letter
  // starts at 500 units, 30 points.
  run.setPositions({QPointF(0, 400), QPointF(300, 400)});
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("outlines.pdf"));
  TPdfWriter writer(200, 200, 1200);
  ASSERT_TRUE(writer.Open(pdf));
  writer.DrawGlyphRun(TPdfGlyphRun(run), QPointF(200, 200), Qt::black);
  ASSERT_TRUE(writer.Finish());
  QProcess check;
  check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
  check.waitForFinished();
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
  // The font must not appear as an embedded TrueType font, since its glyphs go into the page as
  // shapes.
  EXPECT_FALSE(RunTool("pdffonts", {pdf}).contains(QStringLiteral("TrueType")));
  RunTool("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("page")});
  const QImage page(dir.filePath("page.png"));
  // At 72 dpi the two capitals of 24 pt stand on the baseline at 36 pt from x = 12 pt.
  int inside = 0, outside = 0;
  // At 72 dpi a pixel is one point. Dark pixels are counted inside and outside a box drawn
  // slightly larger than the two letters. A page that cannot be loaded has no pixels and fails on
  // the inside count.
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ++(x >= 10 && x <= 50 && y >= 15 && y <= 37 ? inside : outside);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}
