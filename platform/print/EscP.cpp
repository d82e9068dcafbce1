/*
 * Turns pages of placed texts into the byte stream of an ESC/P printer. EncodeEscP resets the
 * printer and appends page after page, handing on one Mode that mirrors the printer's settings, so
 * that SwitchMode sends only what changes. AppendPage walks the lines from the top and puts each
 * text at its absolute position. A command that alters pitch or style must also be recorded in
 * that Mode, or later texts come out in the wrong style.
 */
#include "EscP.h"

#include <algorithm>

namespace {

using namespace textprint;

constexpr char ESC = 0x1B;

// Printer commands are appended in place: a job has hundreds of thousands.
struct Bytes {
  Bytes(std::initializer_list<char> bytes) : size(int(bytes.size())) { std::copy(bytes.begin(), bytes.end(), data); }
  // Room for the longest command used here, ESC $ with its two position bytes. The constructor
  // copies without checking, so a longer command needs a larger array.
  char data[4];
  int size;
};

QByteArray &operator+=(QByteArray &out, const Bytes &bytes) { return out.append(bytes.data, bytes.size); }

// What the printer is set to between two texts.
struct Mode {
  int pitch = 10;  // 10, 12, 15, 17 or 20 characters per inch before doubling
  bool doubleWidth = false;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Mode &) const = default;
};

Mode ModeOf(unsigned attributes, int defaultPitch) {
  Mode m;
  // S05cpp is the 10 cpi pitch printed double wide.
  m.pitch = defaultPitch == 5 ? 10 : defaultPitch;
  m.doubleWidth = defaultPitch == 5;
  // The last match wins: a text marked both Pitch12 and Pitch20 prints at 20. Expanded combines
  // with any pitch.
  if (attributes & Pitch12) m.pitch = 12;
  if (attributes & Pitch15) m.pitch = 15;
  if (attributes & Pitch17) m.pitch = 17;
  if (attributes & Pitch20) m.pitch = 20;
  if (attributes & Expanded) m.doubleWidth = true;
  m.bold = attributes & Bold;
  m.italic = attributes & Italic;
  m.underline = attributes & Underline;
  return m;
}

void AppendPitch(QByteArray &out, int pitch) {
  switch (pitch) {
    case 12: out += Bytes({ESC, 'M'}); break;
    case 15: out += Bytes({ESC, 'g'}); break;
    case 17: out += Bytes({ESC, 'P', 0x0F}); break;  // condensed pica
    case 20: out += Bytes({ESC, 'M', 0x0F}); break;  // condensed elite
    default: out += Bytes({ESC, 'P'}); break;
  }
  // ESC P, ESC M and ESC g do not end condensed printing, so after 17 or 20 cpi the other pitches
  // must switch it off themselves.
  if (pitch != 17 && pitch != 20) out += char(0x12);  // condensed off
}

void SwitchMode(QByteArray &out, Mode &current, const Mode &target) {
  if (target.pitch != current.pitch) AppendPitch(out, target.pitch);
  if (target.doubleWidth != current.doubleWidth) out += Bytes({ESC, 'W', char(target.doubleWidth ? 1 : 0)});
  if (target.bold != current.bold) out += Bytes({ESC, target.bold ? 'E' : 'F'});
  if (target.italic != current.italic) out += Bytes({ESC, target.italic ? '4' : '5'});
  if (target.underline != current.underline) out += Bytes({ESC, '-', char(target.underline ? 1 : 0)});
  current = target;
}

void AppendPage(QByteArray &out, const Page &page, Mode &current, TCodePage codePage) {
  const Geometry &g = page.geometry;
  // The spacing goes first because ESC C counts its lines in the spacing then in force.
  out += Bytes({ESC, g.linesPerInch == 8 ? '0' : '2'});
  // ESC C takes 1 to 127 lines. For other lengths the page ends by line feeds down to its last
  // grid line instead of a form feed.
  const bool formLength = g.lines >= 1 && g.lines <= 127;
  if (formLength) out += Bytes({ESC, 'C', char(g.lines)});
  Mode pageDefault = ModeOf(0, g.pitch);
  // Sent on every page, changed or not. Bold, italic and underline may still be on from the page
  // before; the first text without them switches them off.
  AppendPitch(out, pageDefault.pitch);
  if (pageDefault.doubleWidth != current.doubleWidth)
    out += Bytes({ESC, 'W', char(pageDefault.doubleWidth ? 1 : 0)});
  current.pitch = pageDefault.pitch;
  current.doubleWidth = pageDefault.doubleWidth;

  std::vector<const PlacedText *> byLine;
  byLine.reserve(page.texts.size());
  for (const PlacedText &t : page.texts) byLine.push_back(&t);
  // Texts at the same line and column count as equal, and the stable sort keeps them in the order
  // given.
  const auto before = [](const PlacedText *a, const PlacedText *b) {
    return a->line != b->line ? a->line < b->line : a->column < b->column;
  };
  // Layouts mostly place their texts top to bottom already.
  if (!std::is_sorted(byLine.begin(), byLine.end(), before)) std::stable_sort(byLine.begin(), byLine.end(), before);
  const int lastLine = byLine.empty() ? 0 : byLine.back()->line;
  const int lineCount = formLength ? lastLine : page.GridLines();
  const double pitchWidth = PitchWidth(g.pitch);

  auto next = byLine.begin();
  for (int line = 1; line <= lineCount; ++line) {
    for (; next != byLine.end() && (*next)->line == line; ++next) {
      const PlacedText &t = **next;
      // Absolute horizontal position, in sixtieths of an inch from the margin.
      // (rounds half up, as lround does for these positive positions)
      const int position = int((t.column - 1) * 60.0 / pitchWidth + 0.5);
      // Low byte first. With a pitchWidth of 10, column 51 lies at 50 * 60 / 10 = 300 sixtieths,
      // sent as 44 and 1.
      out += Bytes({ESC, '$', char(position % 256), char(position / 256)});
      SwitchMode(out, current, ModeOf(t.attributes, g.pitch));
      AppendForPrinter(out, t.text, codePage);
    }
    // Sent for lines without text too, since this is what moves the paper down.
    out += "\r\n";
  }
  if (formLength) out += char(0x0C);
}

}  // namespace

QByteArray EncodeEscP(const Job &job, TCodePage codePage) {
  QByteArray out;
  size_t texts = 0;
  for (const Page &page : job.pages) texts += page.texts.size();
  out.reserve(qsizetype(texts) * 48 + qsizetype(job.pages.size()) * 160);
  out += Bytes({ESC, '@'});
  // Stands for the printer just after the reset, with all styles off.
  Mode current;
  for (const Page &page : job.pages) AppendPage(out, page, current, codePage);
  return out;
}
