#pragma once
// PDF documents shown inside the program: the pages of a PDF file for the page view
// (drawn by Qt's PDF module), and the preview window of a PDF with print and save.
#include "PrintPreview.h"

#include <QString>
#include <memory>

class QPdfDocument;

// The pages of a PDF file. Throws EPrinterError (in Portuguese, naming the file and
// the cause) when the file cannot be read as a PDF.
class TPdfPages : public TPageSource {
public:
  explicit TPdfPages(const QString &fileName);
  ~TPdfPages() override;
  const QString &FileName() const { return fileName; }
  int PageCount() const override;
  QSizeF PageSizePoints(int pageIndex) const override;
  void PaintPage(QPainter &painter, int pageIndex, double dotsPerInch) const override;

private:
  QString fileName;
  std::unique_ptr<QPdfDocument> document;
};

// Shows a PDF file in the preview window (ShowPreview): pages, zoom, "Imprimir" sends
// the file to the current printer (printers::SendFile) and says where it went,
// "Salvar" copies it to a file the user names.
void PreviewPdf(const QString &fileName, const QString &title);
