/*
 * Joins, cuts and counts PDF pages through qpdf. Inputs are parsed by Open, their pages are
 * appended to an empty QPDF, and Write turns that result into bytes before it touches the target
 * file. The source QPDF objects must outlive Write, because copied pages still draw their data
 * from them. Failures inside qpdf are caught and rethrown as EPDFError with the name of the file
 * concerned, so callers handle one exception type.
 */
#include "PDFSplitMerge.h"

#include <QFile>
#include <QSaveFile>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace {

std::unique_ptr<QPDF> Open(const QString &fileName) {
  auto pdf = std::make_unique<QPDF>();
  pdf->setSuppressWarnings(true);
  try {
    pdf->processFile(QFile::encodeName(fileName).constData());
  } catch (const std::exception &e) {
    throw EPDFError(QString("Não foi possível ler o PDF %1: %2").arg(fileName, QString::fromLocal8Bit(e.what())));
  }
  return pdf;
}

// Written into memory first: the inputs are read while the output is written, and
// an output that is also an input must not be overwritten before that.
void Write(QPDF &pdf, const QString &fileName) {
  std::shared_ptr<Buffer> buffer;
  try {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    buffer = writer.getBufferSharedPointer();
  } catch (const std::exception &e) {
    throw EPDFError(QString("Não foi possível gravar o PDF %1: %2").arg(fileName, QString::fromLocal8Bit(e.what())));
  }
  // QSaveFile writes to a temporary file and renames it over the target in commit. If a step
  // before that fails, the temporary is dropped and an earlier output stays as it was.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char *>(buffer->getBuffer()), qint64(buffer->getSize())) !=
          qint64(buffer->getSize()) ||
      !file.commit())
    throw EPDFError(QString("Não foi possível gravar o PDF %1: %2").arg(fileName, file.errorString()));
}

}  // namespace

void TPDFSplitMerge::Merge(const QString &InputFiles, const QString &OutputFile) const {
  // Empty parts are skipped, so "a.pdf||b.pdf|" gives two inputs, and a text with no names reaches
  // the list overload as an empty list and is refused there.
  Merge(InputFiles.split('|', Qt::SkipEmptyParts), OutputFile);
}

void TPDFSplitMerge::Merge(const QStringList &InputFiles, const QString &OutputFile) const {
  if (InputFiles.isEmpty()) throw EPDFError("Nenhum arquivo PDF para juntar");
  std::vector<std::unique_ptr<QPDF>> inputs;  // the output copies their objects lazily: they live until it is written
  QPDF output;
  output.emptyPDF();
  QPDFPageDocumentHelper outputPages(output);
  for (const QString &name : InputFiles) {
    // A name listed twice is opened twice, and its pages appear twice in the output.
    inputs.push_back(Open(name));
    try {
      for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(*inputs.back()).getAllPages())
        outputPages.addPage(page, false);
    } catch (const std::exception &e) {
      throw EPDFError(QString("Não foi possível juntar o PDF %1: %2").arg(name, QString::fromLocal8Bit(e.what())));
    }
  }
  Write(output, OutputFile);
}

void TPDFSplitMerge::ExtractPages(const QString &InputFile, int FirstPage, int LastPage,
                                  const QString &OutputFile) const {
  // Declared before output and kept to the end of the method, since the added pages depend on it
  // until Write returns.
  std::unique_ptr<QPDF> input = Open(InputFile);
  const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*input).getAllPages();
  // Checked before anything is written. With 5 pages, 2 to 4 passes while 0 to 2, 4 to 3 and 4 to
  // 6 are refused; a document without pages refuses every range.
  if (FirstPage < 1 || LastPage < FirstPage || LastPage > int(pages.size()))
    throw EPDFError(QString("As páginas %1 a %2 não estão em %3, que tem %4")
                        .arg(FirstPage)
                        .arg(LastPage)
                        .arg(InputFile)
                        .arg(pages.size()));
  QPDF output;
  output.emptyPDF();
  QPDFPageDocumentHelper outputPages(output);
  try {
    // Page numbers start at 1 and the vector at 0, so pages 2 to 4 are taken from indexes 1 to 3.
    // The false argument appends at the end, which keeps their order.
    for (int i = FirstPage; i <= LastPage; ++i) outputPages.addPage(pages[size_t(i - 1)], false);
  } catch (const std::exception &e) {
    throw EPDFError(QString("Não foi possível dividir o PDF %1: %2").arg(InputFile, QString::fromLocal8Bit(e.what())));
  }
  Write(output, OutputFile);
}

int TPDFSplitMerge::PageCount(const QString &FileName) {
  std::unique_ptr<QPDF> pdf = Open(FileName);
  try {
    return int(QPDFPageDocumentHelper(*pdf).getAllPages().size());
  } catch (const std::exception &e) {
    throw EPDFError(QString("Não foi possível ler o PDF %1: %2").arg(FileName, QString::fromLocal8Bit(e.what())));
  }
}
