#pragma once
#include "TextJob.h"

#include <QImage>
#include <QSizeF>

class QPainter;

// Draws text jobs the way the forms printer puts them on paper: every text at
// its line and column of the default pitch, in its own pitch and attributes,
// in a monospaced font loaded by path so that the drawing is the same everywhere.
namespace textprint {

QSizeF PageSizePoints(const Page &page);
// Paints one page on a painter whose unit is the point (1/72 inch).
void PaintPage(QPainter &painter, const Page &page);
QImage RenderPage(const Page &page, double dotsPerInch);
// Writes the job as a PDF; throws EPrinterError when the file cannot be written.
void WritePdf(const Job &job, const QString &path);

}  // namespace textprint
