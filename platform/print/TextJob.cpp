#include "TextJob.h"

#include <algorithm>

namespace textprint {

int Page::GridLines() const {
  int lines = geometry.lines;
  for (const PlacedText &t : texts) lines = std::max(lines, t.line);
  return lines;
}

int Page::GridColumns() const {
  int columns = geometry.columns;
  for (const PlacedText &t : texts) columns = std::max(columns, t.column + int(t.text.size()) - 1);
  return columns;
}

double PitchWidth(int pitch) { return pitch == 17 ? 17.14 : pitch; }

double CharsPerInch(unsigned attributes, int defaultPitch) {
  int pitch = defaultPitch;
  if (attributes & Pitch12) pitch = 12;
  if (attributes & Pitch15) pitch = 15;
  if (attributes & Pitch17) pitch = 17;
  if (attributes & Pitch20) pitch = 20;
  return (attributes & Expanded) ? PitchWidth(pitch) / 2 : PitchWidth(pitch);
}

QString Job::Record() const { return calls.isEmpty() ? QStringLiteral("\n") : calls; }

namespace {

// "  7|": the numbered margin of a grid line, made once for every line a page can have.
const QString &LineMargin(int line) {
  static const std::vector<QString> margins = [] {
    std::vector<QString> all(1000);
    for (int i = 1; i < 1000; ++i) all[size_t(i)] = QString::number(i).rightJustified(3) + '|';
    return all;
  }();
  return margins.at(size_t(line));
}

// Appends one page's grid; later texts overwrite earlier ones cell by cell, as
// the print head would: a later text's blanks leave the ink already there. The
// cells and row ends are the caller's, reused from page to page; a row is
// cleared only when a text first lands on it.
void AppendPageGrid(QString &grid, const Job &job, int pageIndex, std::vector<QChar> &cells, std::vector<int> &rowEnd) {
  const Page &page = job.pages.at(size_t(pageIndex));
  const int lines = page.GridLines();
  const size_t columns = size_t(page.GridColumns());
  const QString blank(qsizetype(columns), QChar(' '));
  cells.resize(size_t(lines) * columns);
  rowEnd.assign(size_t(lines), -1);
  for (const PlacedText &t : page.texts) {
    const auto row = cells.begin() + ptrdiff_t(size_t(t.line - 1) * columns);
    int &end = rowEnd[size_t(t.line - 1)];
    if (end < 0) std::copy(blank.begin(), blank.end(), row);
    auto cell = row + (t.column - 1);
    for (const QChar c : t.text) {
      if (c != QChar(' ')) *cell = c;
      ++cell;
    }
    end = std::max(end, t.column - 1 + int(t.text.size()));
  }
  grid += QStringLiteral("--- page %1 of %2 (%3 x %4) ---\n")
              .arg(pageIndex + 1)
              .arg(job.pages.size())
              .arg(page.geometry.lines)
              .arg(page.geometry.columns);
  for (int i = 0; i < lines; ++i) {
    const QChar *row = cells.data() + size_t(i) * columns;
    int length = std::max(rowEnd[size_t(i)], 0);
    while (length > 0 && row[length - 1] == QChar(' ')) --length;
    grid += LineMargin(i + 1);
    grid.append(row, length);
    grid += '\n';
  }
}

}  // namespace

QString Job::PageGrid(int pageIndex) const {
  QString grid;
  std::vector<QChar> cells;
  std::vector<int> rowEnd;
  AppendPageGrid(grid, *this, pageIndex, cells, rowEnd);
  return grid;
}

QString Job::Grid() const {
  qsizetype size = 0;
  for (const Page &page : pages) size += 64 + qsizetype(page.GridLines()) * (page.GridColumns() + 5);
  QString grid;
  grid.reserve(size);
  std::vector<QChar> cells;
  std::vector<int> rowEnd;
  for (int i = 0; i < int(pages.size()); ++i) AppendPageGrid(grid, *this, i, cells, rowEnd);
  return grid;
}

}  // namespace textprint
