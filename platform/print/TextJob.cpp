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

QString Job::Record() const { return calls.join('\n') + '\n'; }

QString Job::PageGrid(int pageIndex) const {
  const Page &page = pages.at(size_t(pageIndex));
  std::vector<QString> rows(size_t(page.GridLines()));
  // Later texts overwrite earlier ones cell by cell, as the print head would.
  for (const PlacedText &t : page.texts) {
    QString &row = rows[size_t(t.line - 1)];
    const int end = t.column - 1 + int(t.text.size());
    if (row.size() < end) row = row.leftJustified(end, ' ');
    row.replace(t.column - 1, t.text.size(), t.text);
  }
  QString grid = QStringLiteral("--- page %1 of %2 (%3 x %4) ---\n")
                     .arg(pageIndex + 1)
                     .arg(pages.size())
                     .arg(page.geometry.lines)
                     .arg(page.geometry.columns);
  for (size_t i = 0; i < rows.size(); ++i) {
    QString row = rows[i];
    while (row.endsWith(' ')) row.chop(1);
    grid += QStringLiteral("%1|%2\n").arg(int(i + 1), 3).arg(row);
  }
  return grid;
}

QString Job::Grid() const {
  QString grid;
  for (int i = 0; i < int(pages.size()); ++i) grid += PageGrid(i);
  return grid;
}

}  // namespace textprint
