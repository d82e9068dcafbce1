#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// A text print job as the forms printer receives it: pages of texts placed at a
// line and a column of a character grid, each with its print attributes.
namespace textprint {

enum Attribute : unsigned {
  Bold = 1u << 0,
  Italic = 1u << 1,
  Underline = 1u << 2,
  Expanded = 1u << 3,  // double width of the text's pitch
  Pitch12 = 1u << 4,
  Pitch15 = 1u << 5,
  Pitch17 = 1u << 6,
  Pitch20 = 1u << 7,
};

struct Geometry {
  int lines = 66;
  int columns = 80;
  int linesPerInch = 6;
  int pitch = 10;  // the default pitch (5, 10, 12, 15, 17 or 20): columns are counted in it
};

// Characters per inch of a pitch (condensed pica, "17", is 17.14).
double PitchWidth(int pitch);

struct PlacedText {
  int line = 1;
  int column = 1;
  QString text;  // as it prints: no control characters, accents as the job says
  unsigned attributes = 0;
};

struct Page {
  Geometry geometry;
  std::vector<PlacedText> texts;  // in the order they were placed
  // The grid of a page holds at least the declared lines and columns and
  // grows to hold every text placed beyond them.
  int GridLines() const;
  int GridColumns() const;
};

// The pitch a text prints in, in characters per inch (expanded halves it).
double CharsPerInch(unsigned attributes, int defaultPitch);

struct Job {
  QString title;
  QString calls;  // the ordered record of the calls that built the job, each ending in a new line
  std::vector<Page> pages;

  QString Record() const;  // the calls, one per line
  QString Grid() const;    // every page as numbered lines of text
  QString PageGrid(int pageIndex) const;
};

}  // namespace textprint
