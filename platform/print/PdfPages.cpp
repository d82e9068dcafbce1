/*
 * Feeds the pages of a PDF to the preview window through Qt's PDF module. TPdfPages loads the
 * document in its constructor or throws, so its other methods work on a loaded one. In PreviewPdf
 * the pages serve the view alone: printing and saving use the file itself.
 */
#include "PdfPages.h"

#include "Printers.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QToolButton>

namespace {

// The cause that ends the sentence thrown by the constructor, hence the small first letter and no
// full stop.
QString LoadError(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("o arquivo não existe");
    case QPdfDocument::Error::InvalidFileFormat: return QStringLiteral("o arquivo não é um PDF válido");
    case QPdfDocument::Error::IncorrectPassword: return QStringLiteral("o arquivo é protegido por senha");
    case QPdfDocument::Error::UnsupportedSecurityScheme: return QStringLiteral("a proteção do arquivo não é suportada");
    case QPdfDocument::Error::DataNotYetAvailable: return QStringLiteral("o arquivo ainda não foi lido");
    default: return QStringLiteral("erro desconhecido ao ler o arquivo");
  }
}

}  // namespace

TPdfPages::TPdfPages(const QString &fileName) : fileName(fileName), document(std::make_unique<QPdfDocument>()) {
  const QPdfDocument::Error error = document->load(fileName);
  if (error != QPdfDocument::Error::None)
    throw EPrinterError(QStringLiteral("O PDF %1 não pôde ser aberto: %2").arg(fileName, LoadError(error)));
}

// Defined here because the header only declares QPdfDocument, and unique_ptr needs the complete
// type to delete it.
TPdfPages::~TPdfPages() = default;

int TPdfPages::PageCount() const { return document->pageCount(); }

QSizeF TPdfPages::PageSizePoints(int pageIndex) const { return document->pagePointSize(pageIndex); }

void TPdfPages::PaintPage(QPainter &painter, int pageIndex, double dotsPerInch) const {
  // A point is 1/72 inch: 595 points at 300 dpi make 2479 pixels. An empty size is raised to one
  // pixel each way.
  const QSize size = (PageSizePoints(pageIndex) * dotsPerInch / 72.0).toSize().expandedTo(QSize(1, 1));
  // Drawn whole at the device's resolution: the page view and a print look the same.
  painter.drawImage(QPointF(0, 0), document->render(pageIndex, size));
}

void PreviewPdf(const QString &fileName, const QString &title) {
  // Declared before the dialog, so that the pages outlive it.
  const TPdfPages pages(fileName);
  TPrintPreviewDialog dialog(pages, title.isEmpty() ? QFileInfo(fileName).fileName() : title);
  dialog.SetupButton()->hide();
  // Both callbacks refer to locals of this function and may run only until it returns.
  dialog.OnPrint = [&] {
    const QString destination = printers::SendFile(fileName, printers::Current(), dialog.windowTitle());
    dialog.ShowStatus(QStringLiteral("Enviado para %1").arg(destination));
  };
  dialog.OnSave = [&] {
    const QString target =
        QFileDialog::getSaveFileName(&dialog, QStringLiteral("Salvar PDF"), QFileInfo(fileName).fileName(),
                                     QStringLiteral("Documentos PDF (*.pdf)"));
    // An empty name means the user cancelled.
    if (target.isEmpty()) return;
    QFile::remove(target);
    if (!QFile::copy(fileName, target))
      throw EPrinterError(QStringLiteral("O PDF não pôde ser salvo em %1").arg(target));
    dialog.ShowStatus(QStringLiteral("Salvo em %1").arg(target));
  };
  ShowPreview(dialog);
}
