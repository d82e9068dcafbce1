/*
 * Drives the PDF preview dialog without a user and checks paging, zoom, printing, saving and the
 * error texts. Each test writes a small PDF into a temporary folder, sets a preview hook and calls
 * PreviewPdf; the hook receives the dialog and does its clicking and checking before that call
 * returns. The hook, the current printer and KOVRA_PRINT_TO belong to the whole process, so the
 * fixture resets them around the tests.
 */
#include "KitConfig.h"
#include "PdfPages.h"
#include "Printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A PDF of `pages` A4 pages, each with its number in large type.
QString WritePdf(const QString &path, int pages) {
  // At 72 dots per inch one unit is one point, which makes an A4 page about 595 by 842; the
  // coordinates below and the 842 in the zoom check rely on it.
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(72);
  QPainter painter(&writer);
  for (int i = 1; i <= pages; ++i) {
    // The writer starts with a page already open, so a break before page 1 would leave a blank
    // sheet and a count one too high.
    if (i > 1) writer.newPage();
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    painter.drawText(QRect(0, 0, 595, 400), Qt::AlignCenter, QStringLiteral("Página %1").arg(i));
    painter.drawRect(20, 20, 555, 802);
  }
  painter.end();
  return path;
}

class PdfPreview : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    printers::SetCurrent({});
  }
  // The hooks capture locals of the test by reference, so none may stay installed once the test
  // body has returned.
  void TearDown() override {
    SetPreviewHook(nullptr);
    qunsetenv("KOVRA_PRINT_TO");
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(PdfPreview, ShowsThePagesZoomsPrintsAndSaves) {
  const QString pdf = WritePdf(dir.filePath("danfe.pdf"), 3);
  // Proves that the hook ran at all; without this flag the checks inside it could be skipped and
  // the test would still pass.
  bool shown = false;
  SetPreviewHook([&](TPrintPreviewDialog &dialog) {
    shown = true;
    dialog.show();
    TPreviewWidget *view = dialog.Viewer();
    EXPECT_EQ(dialog.objectName(), "PrintPreview");
    EXPECT_EQ(dialog.windowTitle(), "Danfe 24001");
    EXPECT_EQ(view->PageCount(), 3);
    EXPECT_EQ(dialog.findChild<QLabel *>("Status")->text(), "Página 1 de 3");
    EXPECT_TRUE(dialog.SaveButton()->isVisible());
    EXPECT_FALSE(dialog.SetupButton()->isVisible());

    // page width fills the view's width; the whole page also fits its height; 50% is half of 100%
    const double largura = view->Scale();
    dialog.ZoomBox()->setCurrentIndex(dialog.ZoomBox()->findText("Página inteira"));
    EXPECT_LT(view->Scale(), largura);
    // The page is 842 points high, so at a scale of 0.5, for example, the view needs at least 421
    // pixels.
    EXPECT_LE(view->PageCount() ? 842 * view->Scale() : 0, view->viewport()->height());
    dialog.ZoomBox()->setCurrentIndex(dialog.ZoomBox()->findText("100%"));
    const double cem = view->Scale();
    dialog.ZoomBox()->setCurrentIndex(dialog.ZoomBox()->findText("50%"));
    EXPECT_DOUBLE_EQ(view->Scale(), cem / 2);
    dialog.ZoomBox()->setCurrentIndex(dialog.ZoomBox()->findText("Largura da página"));

    dialog.findChild<QToolButton *>("Last")->click();
    EXPECT_EQ(dialog.StatusText(), "Página 3 de 3");
    dialog.PageBox()->setValue(2);
    EXPECT_EQ(view->AbsolutePageNo(), 2);
    QApplication::processEvents();
    const QImage page = dialog.grab().toImage();
    page.save(QDir(KOVRA_BUILD_BIN_DIR "/../screens").filePath("pdf-preview.png"));
    // drawn, not blank: the page's frame and number are dark pixels on the white page
    int dark = 0;
    // Samples every second pixel in both directions, a quarter of the image, and counts those with
    // a grey level below 64 out of 255.
    for (int y = 0; y < page.height(); y += 2)
      for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 64;
    EXPECT_GT(dark, 100);

    // "Imprimir": the file goes to the printer (here the folder that stands for it),
    // and the window says where
    qputenv("KOVRA_PRINT_TO", dir.filePath("impressora").toUtf8());
    dialog.PrintButton()->click();
    // The copy is named by a three-digit number and the title with its space turned into an
    // underscore: "Danfe 24001" gives 001-Danfe_24001.pdf.
    const QStringList impressos = QDir(dir.filePath("impressora")).entryList(QDir::Files);
    ASSERT_EQ(impressos, QStringList{"001-Danfe_24001.pdf"});
    EXPECT_EQ(dialog.StatusText(), "Enviado para " + dir.filePath("impressora/001-Danfe_24001.pdf"));

    // "Salvar": a copy where the user says
    QTimer::singleShot(0, [&] {
      // Runs in the event loop of the modal file dialog. The timer has to be queued before the
      // click on the save button, because that click does not return until the dialog closes.
      auto *escolha = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(escolha, nullptr);
      escolha->selectFile(dir.filePath("copia.pdf"));
      // QFileDialog::accept is protected, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(escolha, "accept");
    });
    dialog.SaveButton()->click();
    EXPECT_EQ(TPdfPages(dir.filePath("copia.pdf")).PageCount(), 3);
    EXPECT_EQ(dialog.StatusText(), "Salvo em " + dir.filePath("copia.pdf"));
  });
  PreviewPdf(pdf, "Danfe 24001");
  EXPECT_TRUE(shown);
}

TEST_F(PdfPreview, NoPrinterAndNoPdfAreToldInPortuguese) {
  const QString pdf = WritePdf(dir.filePath("nota.pdf"), 1);
  SetPreviewHook([&](TPrintPreviewDialog &dialog) {
    try {
      // Called directly rather than through the button, so the exception reaches this try block
      // without crossing Qt's signal delivery.
      dialog.OnPrint();
      ADD_FAILURE() << "printed without a printer";
    } catch (const EPrinterError &e) {
      EXPECT_EQ(e.Message(), printers::NoPrinterMessage());
    }
  });
  PreviewPdf(pdf, {});
  EXPECT_TRUE(printers::NoPrinterMessage().contains("Nenhuma impressora"));
  EXPECT_TRUE(printers::NoPrinterMessage().contains("CUPS"));

  QFile texto(dir.filePath("nao-pdf.pdf"));
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write("isto não é um PDF");
  texto.close();
  for (const auto &[arquivo, causa] : {std::pair{dir.filePath("nao-pdf.pdf"), "o arquivo não é um PDF válido"},
                                       std::pair{dir.filePath("sumiu.pdf"), "o arquivo não existe"}}) {
    try {
      TPdfPages pages(arquivo);
      ADD_FAILURE() << arquivo.toStdString();
    } catch (const EPrinterError &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("O PDF %1 não pôde ser aberto: %2").arg(arquivo, causa));
    }
  }
}
