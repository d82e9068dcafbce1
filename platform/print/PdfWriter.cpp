/*
 * Writes a PDF to disk while its pages are drawn. Open reserves the first four objects and starts
 * a page, the drawing methods append operators to `content`, and EndPage packs that buffer into a
 * stream. Objects may be written in any order, since `offsets` records where each begins. Fonts
 * are only noted as sets of used glyphs until Finish writes them as subsets, fills the reserved
 * objects and adds the cross-reference table. TPdfGlyphRun prepares text beforehand, with font
 * numbers from a registry shared by the whole process.
 */
#include "PdfWriter.h"

#include <QDateTime>
#include <QGlyphRun>
#include <QMutex>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <libdeflate.h>
#include <cerrno>
#include <unistd.h>

namespace {

// ---- numbers and strings as the file writes them

constexpr long long kScale[] = {1, 10, 100, 1000, 10000};

// A number already scaled by 10^decimals, written with at most that many decimals,
// trailing zeros dropped, and a blank after it.
template <int Decimals, class Buffer>
void Scaled(Buffer &out, long long scaled) {
  // Filled from the right end backwards. With two decimals, -1250 splits into 12 and 50, loses one
  // zero and becomes "-12.5 "; 1200 becomes "12 ".
  char buffer[32];
  char *end = buffer + sizeof buffer;
  char *p = end;
  *--p = ' ';
  const bool negative = scaled < 0;
  if (negative) scaled = -scaled;
  unsigned long long whole = (unsigned long long)scaled / kScale[Decimals];
  unsigned long long fraction = (unsigned long long)scaled % kScale[Decimals];
  int digits = Decimals;
  while (digits > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  if (digits > 0) {
    for (int i = 0; i < digits; ++i) {
      *--p = char('0' + fraction % 10);
      fraction /= 10;
    }
    *--p = '.';
  }
  // Runs at least once, so a value below one keeps its leading zero, as in "0.5".
  do {
    *--p = char('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (negative && scaled != 0) *--p = '-';
  out.append(p, size_t(end - p));
}

// A number with at most `decimals` decimals, trailing zeros dropped. Positions keep one:
// a tenth of a pixel of the writer's resolution is far below what a printer resolves.
template <class Buffer>
void Num(Buffer &out, double value, int decimals = 1) {
  // `decimals` must be 0 to 4, the range of kScale. Rounding to an integer first also means that
  // -0.04 at one decimal becomes plain 0, without a minus sign.
  const long long scaled = std::llround(value * double(kScale[decimals]));
  switch (decimals) {
    case 0: return Scaled<0>(out, scaled);
    case 1: return Scaled<1>(out, scaled);
    case 2: return Scaled<2>(out, scaled);
    case 3: return Scaled<3>(out, scaled);
    default: return Scaled<4>(out, scaled);
  }
}

template <class Buffer>
void Hex4(Buffer &out, unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  const char h[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15], digits[value & 15]};
  out.append(h, 4);
}

// A glyph's two-byte code inside a literal string: binary, half the size of hex.
void GlyphCode(std::string &out, unsigned glyph) {
  // Parentheses and backslashes have a meaning inside a literal string, and a reader takes a bare
  // carriage return for a line feed. Glyph 0x0D28 is therefore written as \r followed by \(
  // instead of its two raw bytes.
  for (const char byte : {char(glyph >> 8), char(glyph & 0xff)}) {
    if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
    if (byte == '\r') out += "\\r";
    else out += byte;
  }
}

// A text string of the document's information: UTF-16 with its byte-order mark.
QByteArray TextString(const QString &text) {
  // In hexadecimal no character needs escaping: "Aé" becomes FEFF004100E9 between the brackets.
  QByteArray out("<FEFF");
  for (const QChar c : text) Hex4(out, c.unicode());
  return out + '>';
}

}  // namespace

// A compressor of whole streams in the zlib format PDF's FlateDecode reads, kept for all
// the pages of a file: setting one up costs more than compressing a blank page.
struct TPdfWriter::Deflater {
  libdeflate_compressor *compressor;
  explicit Deflater(int level) : compressor(libdeflate_alloc_compressor(level)) {
    if (!compressor) throw std::bad_alloc();
  }
  ~Deflater() { libdeflate_free_compressor(compressor); }
  QByteArray Pack(const QByteArray &data) {
    // The bound is the largest size the packed data can have, so the call below has room enough
    // for any input.
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor, size_t(data.size()))), Qt::Uninitialized);
    out.resize(qsizetype(libdeflate_zlib_compress(compressor, data.constData(), size_t(data.size()), out.data(), size_t(out.size()))));
    return out;
  }
};

namespace {

// ---- TrueType fonts

quint16 U16(const QByteArray &b, qsizetype at) {
  // A read outside the table gives 0. The font readers below rely on this and do not check each
  // offset themselves.
  if (at < 0 || at + 2 > b.size()) return 0;
  return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}
qint16 S16(const QByteArray &b, qsizetype at) { return qint16(U16(b, at)); }
quint32 U32(const QByteArray &b, qsizetype at) { return (quint32(U16(b, at)) << 16) | U16(b, at + 2); }

void Put16(QByteArray &b, quint16 v) {
  b.append(char(v >> 8));
  b.append(char(v & 0xff));
}
void Put32(QByteArray &b, quint32 v) {
  Put16(b, quint16(v >> 16));
  Put16(b, quint16(v & 0xffff));
}

// What the file needs of a font: its outlines and metrics, read once per process.
struct Face {
  QByteArray psName;
  int unitsPerEm = 1000;
  int numGlyphs = 0;
  QHash<QByteArray, QByteArray> tables;  // the ones a subset keeps
  // Offsets into glyf, one more than there are glyphs: glyph g runs from loca[g] to loca[g + 1]
  // and has no outline when the two are equal.
  std::vector<quint32> loca;
  std::vector<double> widths;    // per glyph, thousandths of the em, as the file states them
  std::vector<QString> unicode;  // per glyph: the characters it shows
  double ascent = 0, descent = 0, capHeight = 0, italicAngle = 0;
  double bbox[4] = {0, 0, 0, 0};
  bool fixedPitch = false;
};

QByteArray PostScriptName(const QByteArray &name, const QString &fallback) {
  const quint16 count = U16(name, 2), strings = U16(name, 4);
  for (int i = 0; i < count; ++i) {
    const qsizetype r = 6 + i * 12;
    const quint16 platform = U16(name, r), id = U16(name, r + 6), length = U16(name, r + 8), at = U16(name, r + 10);
    // Name 6 is the PostScript name.
    if (id != 6) continue;
    const QByteArray raw = name.mid(strings + at, length);
    QByteArray ps;
    // These platforms store big-endian UTF-16. A PostScript name is ASCII, so the second byte of
    // each pair is the character.
    if (platform == 3 || platform == 0) {
      for (qsizetype k = 0; k + 1 < raw.size(); k += 2) ps.append(raw[k + 1]);
    } else {
      ps = raw;
    }
    // A blank would end the name where it is written into the PDF.
    ps.replace(' ', "");
    if (!ps.isEmpty()) return ps;
  }
  return fallback.toLatin1().replace(' ', "");
}

// The characters of every glyph the font's Unicode map reaches (formats 4 and 12).
void ReadUnicode(const QByteArray &cmap, Face &face) {
  qsizetype best = -1;
  int bestFormat = 0;
  for (int i = 0; i < U16(cmap, 2); ++i) {
    const qsizetype r = 4 + i * 8;
    const quint16 platform = U16(cmap, r), encoding = U16(cmap, r + 2);
    const qsizetype at = U32(cmap, r + 4);
    const int format = U16(cmap, at);
    // Format 12 covers all of Unicode and wins over format 4, which stops at U+FFFF, whichever
    // comes first in the font. With neither, `best` stays -1 and no glyph gets a text.
    if (platform == 3 && encoding == 10 && format == 12) best = at, bestFormat = 12;
    else if (platform == 3 && encoding == 1 && format == 4 && bestFormat != 12) best = at, bestFormat = 4;
  }
  auto map = [&face](char32_t code, quint32 glyph) {
    // The first code to reach a glyph keeps it, so a glyph shared by blank and no-break space
    // reads back as the blank when the codes come in ascending order. Glyph 0 is the missing glyph
    // and stands for no character.
    if (glyph == 0 || glyph >= quint32(face.numGlyphs) || !face.unicode[glyph].isEmpty()) return;
    QString text = QString::fromUcs4(&code, 1);
    // Ligatures read back as their letters.
    if (code >= 0xFB00 && code <= 0xFB06) text = text.normalized(QString::NormalizationForm_KC);
    face.unicode[glyph] = text;
  };
  if (bestFormat == 12) {
    const quint32 groups = U32(cmap, best + 12);
    for (quint32 g = 0; g < groups; ++g) {
      const qsizetype r = best + 16 + qsizetype(g) * 12;
      const quint32 first = U32(cmap, r), last = U32(cmap, r + 4), glyph = U32(cmap, r + 8);
      // The cap of 0x10000 codes limits the work that one damaged group can cause.
      for (quint32 c = first; c <= last && c - first < 0x10000; ++c) map(c, glyph + (c - first));
    }
  } else if (bestFormat == 4) {
    const int segments = U16(cmap, best + 6) / 2;
    // Four arrays follow one another, with two bytes of padding after the first. For three
    // segments they begin at 14, 22, 28 and 34 from `best`.
    const qsizetype ends = best + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
      const quint16 end = U16(cmap, ends + 2 * s), start = U16(cmap, starts + 2 * s);
      const quint16 delta = U16(cmap, deltas + 2 * s), range = U16(cmap, ranges + 2 * s);
      // The closing segment holds 0xFFFF, which is no character.
      for (quint32 c = start; c <= end && c != 0xFFFF; ++c) {
        quint32 glyph;
        if (range == 0) {
          // The wrap at 16 bits makes large deltas act as negative ones: code 0x41 with delta
          // 0xFFE3 gives glyph 0x24.
          glyph = (c + delta) & 0xFFFF;
        } else {
          // The range counts in bytes from its own place in the table, which is why that address
          // is part of the sum. A 0 found there means no glyph and must not have the delta added.
          glyph = U16(cmap, ranges + 2 * s + range + 2 * (c - start));
          if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
        }
        map(char32_t(c), glyph);
      }
    }
  }
}

std::unique_ptr<Face> ReadFace(const QRawFont &raw) {
  auto face = std::make_unique<Face>();
  const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), maxp = raw.fontTable("maxp");
  const QByteArray hmtx = raw.fontTable("hmtx"), loca = raw.fontTable("loca"), glyf = raw.fontTable("glyf");
  // Null tells Faces::Of that the font cannot be embedded. The least sizes cover the fixed offsets
  // read from these tables below.
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || hmtx.isEmpty() || loca.isEmpty() || glyf.isEmpty()) return nullptr;
  face->unitsPerEm = std::max<int>(16, U16(head, 18));
  face->numGlyphs = U16(maxp, 4);
  const double scale = 1000.0 / face->unitsPerEm;
  const bool longLoca = S16(head, 50) == 1;
  face->loca.resize(size_t(face->numGlyphs) + 1);
  // The short form stores half of each offset.
  for (int g = 0; g <= face->numGlyphs; ++g) face->loca[size_t(g)] = longLoca ? U32(loca, 4 * g) : 2u * U16(loca, 2 * g);
  const int metrics = std::max<int>(1, U16(hhea, 34));
  face->widths.resize(size_t(face->numGlyphs));
  // Glyphs past the last metrics entry share its width: with 3 entries, glyph 7 takes entry 2.
  // Three decimals are also what WriteFonts prints, so the widths used to place glyphs are those
  // the reader finds in the file.
  for (int g = 0; g < face->numGlyphs; ++g)
    face->widths[size_t(g)] = std::round(U16(hmtx, 4 * std::min(g, metrics - 1)) * scale * 1000) / 1000;
  face->unicode.resize(size_t(face->numGlyphs));
  ReadUnicode(raw.fontTable("cmap"), *face);
  face->ascent = S16(hhea, 4) * scale;
  face->descent = S16(hhea, 6) * scale;
  const QByteArray os2 = raw.fontTable("OS/2");
  // The height of capitals is in the table from version 2 on; for older ones the ascent stands in.
  face->capHeight = U16(os2, 0) >= 2 && os2.size() >= 90 ? S16(os2, 88) * scale : face->ascent;
  const QByteArray post = raw.fontTable("post");
  // A fixed-point number with 16 bits after the point.
  face->italicAngle = qint32(U32(post, 4)) / 65536.0;
  face->fixedPitch = U32(post, 12) != 0;
  for (int i = 0; i < 4; ++i) face->bbox[i] = S16(head, 36 + 2 * i) * scale;
  face->psName = PostScriptName(raw.fontTable("name"), raw.familyName() + raw.styleName());
  // Subset alters head and replaces glyf; the others pass through unchanged. It builds loca anew,
  // so that table is not kept here.
  for (const char *tag : {"head", "hhea", "hmtx", "maxp", "glyf", "cvt ", "fpgm", "prep"}) {
    const QByteArray table = raw.fontTable(tag);
    if (!table.isEmpty()) face->tables.insert(tag, table);
  }
  return face;
}

// Every font the process has drawn with, by family and style.
class Faces {
public:
  // Gives the font's number for the rest of the process, or -1 when it cannot be embedded. The -1
  // is remembered as well, so a font's tables are not read again for the same key.
  int Of(const QRawFont &raw) {
    // The size is not in the key: a Face holds no pixel measures, so one serves all sizes.
    const QString key = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|' +
                        QString::number(int(raw.style()));
    QMutexLocker lock(&mutex);
    if (auto found = index.constFind(key); found != index.constEnd()) return *found;
    std::unique_ptr<Face> face = ReadFace(raw);
    int id = -1;
    if (face) {
      id = int(faces.size());
      faces.push_back(std::move(face));
    }
    index.insert(key, id);
    return id;
  }
  // The id must not be -1. The reference stays good after the lock is released: each Face has its
  // own place on the heap, and none is removed when the vector grows.
  const Face &At(int id) {
    QMutexLocker lock(&mutex);
    return *faces[size_t(id)];
  }

private:
  QMutex mutex;
  QHash<QString, int> index;
  std::vector<std::unique_ptr<Face>> faces;
};

Faces &Registry() {
  static Faces faces;
  return faces;
}

// The glyphs a composite glyph is built of, added to the set (and theirs in turn).
void AddComponents(const Face &face, std::vector<bool> &keep, int glyph) {
  const QByteArray &glyf = face.tables["glyf"];
  const qsizetype at = face.loca[size_t(glyph)], end = face.loca[size_t(glyph) + 1];
  // A negative contour count marks a composite glyph; simple and empty ones have no components.
  if (end <= at || S16(glyf, at) >= 0) return;
  // Skips the contour count and the bounding box.
  qsizetype p = at + 10;
  // Flag 0x20 says that another component follows; the start value only lets the loop begin.
  for (quint16 flags = 0x20; flags & 0x20;) {
    flags = U16(glyf, p);
    const quint16 component = U16(glyf, p + 2);
    // The flags give each record its length. For 0x0029 it is 10 bytes: flags and glyph number 4,
    // two word arguments 4, one scale 2.
    p += 4 + ((flags & 0x0001) ? 4 : 2);
    if (flags & 0x0008) p += 2;
    else if (flags & 0x0040) p += 4;
    else if (flags & 0x0080) p += 8;
    // Marked before the descent, so that glyphs naming each other cannot recurse for ever.
    if (component < keep.size() && !keep[component]) {
      keep[component] = true;
      AddComponents(face, keep, component);
    }
    if (p >= end) break;
  }
}

// The font with the outlines of the kept glyphs only, every glyph keeping its number.
QByteArray Subset(const Face &face, std::vector<bool> keep) {
  keep[0] = true;  // the missing glyph
  // One pass is enough, because AddComponents follows each new component down by itself.
  for (int g = 0; g < face.numGlyphs; ++g)
    if (keep[size_t(g)]) AddComponents(face, keep, g);
  const QByteArray &glyfIn = face.tables["glyf"];
  QByteArray glyf, loca;
  for (int g = 0; g < face.numGlyphs; ++g) {
    // A dropped glyph still gets its offset but adds no bytes, so it starts where the next one
    // does and counts as empty. Glyph numbers, and with them hmtx and the codes in the text, stay
    // as they were.
    Put32(loca, quint32(glyf.size()));
    if (!keep[size_t(g)]) continue;
    glyf.append(glyfIn.mid(face.loca[size_t(g)], face.loca[size_t(g) + 1] - face.loca[size_t(g)]));
    while (glyf.size() % 4) glyf.append('\0');
  }
  Put32(loca, quint32(glyf.size()));
  QByteArray head = face.tables["head"];
  std::memset(head.data() + 8, 0, 4);  // checksum adjustment
  // The offsets above were written in 32 bits, whichever form the source font used.
  head[50] = 0;
  head[51] = 1;  // long offsets
  QHash<QByteArray, QByteArray> tables = face.tables;
  tables["head"] = head;
  tables["glyf"] = glyf;
  tables["loca"] = loca;
  QList<QByteArray> tags = tables.keys();
  // The table directory has to be in ascending order of tags, as readers may search it by halves.
  std::sort(tags.begin(), tags.end());
  const int n = int(tags.size());
  // For nine tables power is 8 and log2 is 3, so the search fields below become 128, 3 and 16.
  int power = 1, log2 = 0;
  while (power * 2 <= n) power *= 2, ++log2;
  QByteArray out;
  Put32(out, 0x00010000);
  Put16(out, quint16(n));
  Put16(out, quint16(power * 16));
  Put16(out, quint16(log2));
  Put16(out, quint16(n * 16 - power * 16));
  // The first table follows the header and directory: 12 + 16 * 9 = 156 for nine tables.
  quint32 at = quint32(12 + 16 * n);
  QByteArray body;
  for (const QByteArray &tag : tags) {
    const QByteArray &table = tables[tag];
    QByteArray padded = table;
    while (padded.size() % 4) padded.append('\0');
    // The checksum adds the padded table as 32-bit words and may wrap, while the directory states
    // the length without padding.
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4) sum += U32(padded, i);
    out.append(tag);
    Put32(out, sum);
    Put32(out, at + quint32(body.size()));
    Put32(out, quint32(table.size()));
    body.append(padded);
  }
  return out + body;
}

}  // namespace

// ---- glyph runs

TPdfGlyphRun::TPdfGlyphRun(const QGlyphRun &run) {
  // Turns the run into operators once, apart from any page, so that DrawGlyphRun can show it at
  // different places.
  const QRawFont raw = run.rawFont();
  font = Registry().Of(raw);
  pixelSize = raw.pixelSize();
  const QList<quint32> indexes = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  // An empty run leaves both `glyphs` and `outline` empty, and DrawGlyphRun then draws nothing.
  if (indexes.isEmpty() || pixelSize <= 0) return;
  if (font < 0) {
    // A font the file cannot embed (a fallback without TrueType outlines) still shows:
    // its glyphs become filled outlines, drawn but not read back as text.
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const QPainterPath path = raw.pathForGlyph(indexes[i]).translated(positions.value(i));
      for (int e = 0, curve = 0; e < path.elementCount(); ++e) {
        const QPainterPath::Element el = path.elementAt(e);
        Num(outline, el.x);
        Num(outline, el.y);
        // A curve is its element and two of data: two control points and its end.
        curve = el.isCurveTo() ? 1 : el.type == QPainterPath::CurveToDataElement ? curve + 1 : 0;
        outline += el.isMoveTo() ? "m " : el.isLineTo() ? "l " : curve == 3 ? "c " : "";
      }
    }
    return;
  }
  const Face &face = Registry().At(font);
  origin = positions.value(0);
  const double perUnit = pixelSize / 1000;
  // x is where the pen is expected after the glyphs so far. lineX and lineY are the start of the
  // current line, because Td moves from there and not from the pen.
  double x = origin.x(), lineX = origin.x(), lineY = origin.y();
  bool inString = false;
  shown += '[';
  for (qsizetype i = 0; i < indexes.size(); ++i) {
    // A number the font does not have shows as glyph 0, which also keeps the lookup in `widths`
    // within range.
    const quint32 glyph = indexes[i] < quint32(face.numGlyphs) ? indexes[i] : 0;
    const QPointF at = positions.value(i);
    if (std::abs(at.y() - lineY) > 0.005) {
      if (inString) shown += ')';
      shown += "] TJ ";
      Num(shown, at.x() - lineX);
      // The sign is turned because the text matrix set in DrawGlyphRun has y pointing up, while
      // Qt's positions grow downwards.
      Num(shown, lineY - at.y());
      shown += "Td [";
      lineX = x = at.x();
      lineY = at.y();
      inString = false;
    }
    // Qt places glyphs to a 64th of a pixel; closer than that, the widths alone place them.
    const double gap = at.x() - x;
    if (std::abs(gap) > 0.05) {
      if (inString) shown += ')';
      inString = false;
      shown += ' ';
      // TJ subtracts its numbers, given in thousandths of the font size. At 20 pixels perUnit is
      // 0.02, so a gap of 0.5 pixels is written as -25.
      Num(shown, -gap / perUnit);
      // Drops the blank that Num adds.
      shown.pop_back();
    }
    if (!inString) shown += '(';
    inString = true;
    GlyphCode(shown, glyph);
    glyphs.push_back(quint16(glyph));
    x = at.x() + face.widths[glyph] * perUnit;
  }
  if (inString) shown += ')';
  shown += "] TJ ";
  if (run.underline()) {
    underlineY = origin.y() + raw.underlinePosition();
    // Without an underline the width keeps its initial value, and DrawGlyphRun draws a bar only
    // for a width above zero.
    underlineWidth = x - origin.x();
    underlineThickness = std::max(raw.lineThickness(), 0.5);
  }
}

// ---- the writer

TPdfWriter::TPdfWriter(double pageWidthPt, double pageHeightPt, double dotsPerInch)
    : pageWidth(pageWidthPt), pageHeight(pageHeightPt), dpi(dotsPerInch) {}

// Does not complete the file: without a call to Finish it has no fonts and no cross-reference
// table.
TPdfWriter::~TPdfWriter() = default;

bool TPdfWriter::Open(const QString &path) {
  file.setFileName(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = errno;
    return false;
  }
  // The light level packs the contents of each page; the stronger one packs fonts, images and
  // forms, which are stored once however often they are shown.
  fast = std::make_unique<Deflater>(1);
  tight = std::make_unique<Deflater>(6);
  // The four bytes above 127 tell other programs that the file is binary.
  Write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  // These must be the first objects made, since the numbers 1 to 4 stand as fixed text in the
  // references written below.
  for (int i = 0; i < 4; ++i) NewObject();  // catalog, pages, resources, information
  PageStarted();
  return true;
}

int TPdfWriter::NewObject() {
  // -1 marks a number given out but not yet written. Object numbers start at 1, so the new size is
  // the number and object n has its offset at n - 1.
  offsets.push_back(-1);
  return int(offsets.size());
}

void TPdfWriter::Write(const QByteArray &bytes) {
  // Only the first failure is recorded. Drawing goes on after it, and Finish reports it.
  if (file.write(bytes) != bytes.size() && ok) {
    ok = false;
    error = errno;
  }
  offset += bytes.size();
}

void TPdfWriter::BeginObject(int id) {
  // The offset is that of the object's first byte. One object must be complete before the next
  // begins, as all go to the same file in sequence.
  offsets[size_t(id) - 1] = offset;
  Write(QByteArray::number(id) + " 0 obj\n");
}

void TPdfWriter::WriteStream(int id, const QByteArray &dict, const QByteArray &data, Deflater &packer) {
  BeginObject(id);
  // Packed before the dictionary is written, because /Length states the packed size.
  const QByteArray body = packer.Pack(data);
  Write("<<" + dict + " /Filter /FlateDecode /Length " + QByteArray::number(body.size()) + " >>\nstream\n");
  Write(body);
  Write("\nendstream\nendobj\n");
}

void TPdfWriter::PageStarted() {
  if (inPage) return;
  inPage = true;
  inText = false;
  // Each page's stream starts with the viewer's default settings, so nothing remembered from the
  // page before may suppress an operator.
  state = State();
  saved.clear();
  content.clear();  // keeps the buffer of the page before
  // The first matrix lets everything else be written in pixels with y downwards. At 300 dpi the
  // scale is 0.24: on a page 842 points high, pixel row 0 lies at 842 and row 100 at 818. The last
  // two operators choose square line ends and bevelled joins.
  const double scale = 72.0 / dpi;
  Num(content, scale, 4);
  content += "0 0 ";
  Num(content, -scale, 4);
  content += "0 ";
  Num(content, pageHeight, 3);
  content += "cm 2 J 2 j\n";
}

void TPdfWriter::NewPage() {
  EndPage();
  PageStarted();
}

void TPdfWriter::EndPage() {
  if (!inPage) return;
  EndText();
  const int contents = NewObject(), page = NewObject();
  // Borrows the buffer without a copy; it is packed and written before PageStarted clears it.
  WriteStream(contents, QByteArray(), QByteArray::fromRawData(content.data(), qsizetype(content.size())), *fast);
  BeginObject(page);
  // No page size here: the pages inherit the one that Finish writes into object 2.
  Write("<< /Type /Page /Parent 2 0 R /Resources 3 0 R /Contents " + QByteArray::number(contents) + " 0 R >>\nendobj\n");
  pages.push_back(page);
  inPage = false;
}

void TPdfWriter::EndText() {
  // Path, matrix and save operators are not allowed inside a text object, so the methods that
  // write them call this first. Colours are allowed, which is why SetFill does not.
  if (!inText) return;
  content += "ET\n";
  inText = false;
}

void TPdfWriter::Save() {
  EndText();
  // The copy goes with the q operator. After Q the viewer is back at its older colours and font,
  // and `state` must say the same or a needed operator would be left out.
  saved.push_back(state);
  content += "q\n";
}

void TPdfWriter::Transform(const QTransform &m) {
  EndText();
  // The factors get four decimals, as their error grows with the distance from the origin; the
  // offsets are pixels and do with one.
  for (double v : {m.m11(), m.m12(), m.m21(), m.m22()}) Num(content, v, 4);
  Num(content, m.dx());
  Num(content, m.dy());
  content += "cm\n";
}

void TPdfWriter::Restore() {
  // A Restore without its Save is ignored, since an unmatched Q is an error in the stream.
  if (saved.empty()) return;
  EndText();
  state = saved.back();
  saved.pop_back();
  content += "Q\n";
}

namespace {
void Colour(std::string &out, const QColor &c) {
  // Three decimals keep all 256 steps apart: 127 of 255 is written as 0.498, 128 as 0.502.
  Num(out, c.redF(), 3);
  Num(out, c.greenF(), 3);
  Num(out, c.blueF(), 3);
}
}  // namespace

void TPdfWriter::SetFill(const QColor &c) {
  // `state` holds what the viewer has set at this point, so an equal value needs no operator.
  // Stroke colour and line width work alike.
  if (state.fill == c) return;
  state.fill = c;
  Colour(content, c);
  content += "rg\n";
}

void TPdfWriter::SetStroke(const QColor &c) {
  if (state.stroke == c) return;
  state.stroke = c;
  Colour(content, c);
  content += "RG\n";
}

void TPdfWriter::SetLineWidth(double w) {
  if (state.lineWidth == w) return;
  state.lineWidth = w;
  Num(content, w, 2);
  content += "w\n";
}

void TPdfWriter::DrawGlyphRun(const TPdfGlyphRun &run, QPointF at, const QColor &color) {
  // A run of a font that is not embedded. Its own q and Q confine the shift, so `state` needs no
  // change for it.
  if (!run.outline.empty()) {
    EndText();
    SetFill(color);
    content += "q 1 0 0 1 ";
    Num(content, at.x());
    Num(content, at.y());
    content += "cm ";
    content += run.outline;
    content += "f Q\n";
    return;
  }
  if (run.glyphs.empty()) return;
  // Both lists are indexed by the process-wide font number. Fonts this file does not use leave
  // empty entries, which WriteFonts and Finish skip.
  if (used.size() <= size_t(run.font)) {
    used.resize(size_t(run.font) + 1);
    fontObjects.resize(size_t(run.font) + 1, 0);
  }
  std::vector<bool> &glyphs = used[size_t(run.font)];
  // First use in this file. The object number is reserved now, while the font is written at the
  // end, when all its glyphs are known.
  if (glyphs.empty()) {
    glyphs.resize(size_t(Registry().At(run.font).numGlyphs));
    fontObjects[size_t(run.font)] = NewObject();
  }
  for (quint16 g : run.glyphs) glyphs[g] = true;
  SetFill(color);
  if (!inText) {
    content += "BT ";
    inText = true;
  }
  if (state.font != run.font || state.fontSize != run.pixelSize) {
    state.font = run.font;
    state.fontSize = run.pixelSize;
    content += "/F";
    content += std::to_string(run.font);
    content += ' ';
    Num(content, run.pixelSize, 3);
    content += "Tf ";
  }
  // Each text placed on its own: a renderer adds no step of its own to where it lies.
  content += "1 0 0 -1 ";
  Num(content, at.x() + run.origin.x());
  Num(content, at.y() + run.origin.y());
  content += "Tm ";
  content += run.shown;
  content += '\n';
  if (run.underlineWidth > 0) EndText();
  // The bar is centred on underlineY and takes the fill colour just set for the text.
  if (run.underlineWidth > 0) {
    Num(content, at.x() + run.origin.x());
    Num(content, at.y() + run.underlineY - run.underlineThickness / 2);
    Num(content, run.underlineWidth);
    Num(content, run.underlineThickness);
    content += "re f\n";
  }
}

void TPdfWriter::DrawLine(QPointF a, QPointF b, double penWidth, const QColor &color) {
  EndText();
  SetStroke(color);
  SetLineWidth(penWidth);
  Num(content, a.x());
  Num(content, a.y());
  content += "m ";
  Num(content, b.x());
  Num(content, b.y());
  content += "l S\n";
}

void TPdfWriter::DrawRect(const QRectF &r, double penWidth, const QColor &fill) {
  const bool stroke = penWidth > 0;
  // A width of zero or less means no border and an invalid colour no fill.
  if (!stroke && !fill.isValid()) return;
  EndText();
  if (stroke) {
    SetStroke(Qt::black);
    SetLineWidth(penWidth);
  }
  if (fill.isValid()) SetFill(fill);
  Num(content, r.x());
  Num(content, r.y());
  Num(content, r.width());
  Num(content, r.height());
  content += stroke && fill.isValid() ? "re B\n" : stroke ? "re S\n" : "re f\n";
}

namespace {
void Place(std::string &out, double a, double d, double e, double f, int object) {
  // A point (x, y) of the object lands at (a * x + e, d * y + f) on the page.
  out += "q ";
  Num(out, a, 4);
  out += "0 0 ";
  Num(out, d, 4);
  Num(out, e);
  Num(out, f);
  out += "cm /X";
  out += std::to_string(object);
  out += " Do Q\n";
}
}  // namespace

void TPdfWriter::DrawImage(const QRectF &target, const QImage &image) {
  if (image.isNull()) return;
  EndText();
  // Copies of an image that share their pixels have the same key, so a logo on every page is
  // stored once. The reference stays valid because nothing below adds to `images`.
  int &object = images[image.cacheKey()];
  if (object == 0) {
    object = NewObject();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Copied row by row, as QImage pads its rows to four bytes and the PDF wants none: five RGB
    // pixels are 15 bytes here but 16 in the image.
    for (int y = 0; y < rgb.height(); ++y) pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    const QByteArray size = " /Width " + QByteArray::number(image.width()) + " /Height " + QByteArray::number(image.height());
    QByteArray mask;
    if (image.hasAlphaChannel()) {
      // The mask is written whole before the image's own object begins, although the image already
      // has its number.
      const int maskObject = NewObject();
      const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
      QByteArray values;
      for (int y = 0; y < alpha.height(); ++y) values.append(reinterpret_cast<const char *>(alpha.constScanLine(y)), alpha.width());
      WriteStream(maskObject, "/Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceGray /BitsPerComponent 8", values, *tight);
      mask = " /SMask " + QByteArray::number(maskObject) + " 0 R";
    }
    WriteStream(object, "/Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8" + mask, pixels, *tight);
    xobjectNames += "/X" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
  }
  // An image fills the unit square with its top row at y = 1. The negative height, counted from
  // the target's lower edge, brings that row to the target's top, as y grows downwards here.
  Place(content, target.width(), -target.height(), target.x(), target.y() + target.height(), object);
}

void TPdfWriter::DrawBarCode(const QRectF &target, const TBarCode &symbol) {
  EndText();
  const QString key = QString::number(int(symbol.Type())) + u'|' + QString::number(symbol.QuietZone()) + u'|' + symbol.Value();
  int &object = barCodes[key];
  const int wide = symbol.ModulesWide(), high = symbol.ModulesHigh();
  if (object == 0) {
    object = NewObject();
    // Drawn in module units with row 0 at y = 0: white ground first, then the dark runs as a
    // single fill.
    QByteArray form = "1 1 1 rg 0 0 " + QByteArray::number(wide) + ' ' + QByteArray::number(high) + " re f 0 0 0 rg\n";
    for (const QRect &run : symbol.DarkRuns())
      form += QByteArray::number(run.x()) + ' ' + QByteArray::number(run.y()) + ' ' + QByteArray::number(run.width()) + " 1 re\n";
    form += "f\n";
    WriteStream(object, "/Type /XObject /Subtype /Form /BBox [0 0 " + QByteArray::number(wide) + ' ' + QByteArray::number(high) + "]", form, *tight);
    xobjectNames += "/X" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
  }
  const QRectF area = symbol.SymbolArea(target);
  const double module = area.width() / wide;
  // A linear code is one unit high, so its factor is the bar height itself. Unlike an image it
  // needs no flip, as its rows already run downwards.
  Place(content, module, symbol.Linear() ? area.height() : module, area.x(), area.y(), object);
}

void TPdfWriter::BeginForm(const void *key) {
  // Closes the page's text in the page's own buffer, before the swap. There is one set of page
  // fields to keep it in, so forms cannot be nested.
  EndText();
  formKey = key;
  std::swap(content, pageContent);
  // The form gets no base matrix: it is shown under the page's and uses the same pixel
  // coordinates.
  content.clear();
  pageState = state;
  pageSaved.swap(saved);
  saved.clear();
  // A form starts from the state of the page that shows it: nothing of it is assumed.
  state = State();
}

void TPdfWriter::EndForm() {
  EndText();
  const int object = NewObject();
  // Shares the pages' resources, so fonts and images used inside the form are found by the same
  // names.
  QByteArray box = "/Type /XObject /Subtype /Form /Resources 3 0 R /BBox [0 0 ";
  // The box is in pixels too: 595 points at 300 dpi give 2479.2.
  Num(box, pageWidth / 72 * dpi);
  Num(box, pageHeight / 72 * dpi);
  box += ']';
  WriteStream(object, box, QByteArray::fromRawData(content.data(), qsizetype(content.size())), *tight);
  xobjectNames += "/X" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
  forms.insert(formKey, object);
  formKey = nullptr;
  // Drawing returns to the page, with the state and the saved stack it had at BeginForm.
  std::swap(content, pageContent);
  state = pageState;
  saved.swap(pageSaved);
}

void TPdfWriter::DrawForm(const void *key) {
  const auto found = forms.constFind(key);
  // A key for which no form was finished draws nothing.
  if (found == forms.constEnd()) return;
  EndText();
  // The viewer restores its settings after a form, so `state` still describes the page.
  content += "/X";
  content += std::to_string(*found);
  content += " Do\n";
}

void TPdfWriter::WriteFonts() {
  for (size_t id = 0; id < used.size(); ++id) {
    if (used[id].empty()) continue;
    const Face &face = Registry().At(int(id));
    const std::vector<bool> &glyphs = used[id];
    // A tag of six capitals marks a subset; the font's number keeps two subsets of one file apart.
    QByteArray name = "KVRA" + QByteArray(1, char('A' + id / 26 % 26)) + QByteArray(1, char('A' + id % 26)) + '+' + face.psName;
    // The objects refer to each other in a chain: type0 to cid and toUnicode, cid to descriptor,
    // descriptor to fontFile. The number of type0 was given out at first use.
    const int type0 = fontObjects[id], cid = NewObject(), descriptor = NewObject(), fontFile = NewObject(), toUnicode = NewObject();
    const QByteArray subset = Subset(face, glyphs);
    // /Length1 is the size of the font before packing.
    WriteStream(fontFile, "/Length1 " + QByteArray::number(subset.size()), subset, *tight);

    // Flag 4 means a symbolic font, and 1 is added for fixed pitch.
    QByteArray d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + QByteArray::number(face.fixedPitch ? 5 : 4) + " /FontBBox [";
    for (double v : face.bbox) Num(d, v, 3);
    d += "] /ItalicAngle ";
    Num(d, face.italicAngle, 3);
    d += "/Ascent ";
    Num(d, face.ascent, 3);
    d += "/Descent ";
    Num(d, face.descent, 3);
    d += "/CapHeight ";
    Num(d, face.capHeight, 3);
    d += "/StemV 80 /FontFile2 " + QByteArray::number(fontFile) + " 0 R >>\nendobj\n";
    BeginObject(descriptor);
    Write(d);

    // Widths of the glyphs shown, in runs of consecutive numbers.
    QByteArray w = "[";
    // Glyphs 3, 4 and 7 make two runs, one starting at 3 with two widths and one at 7 with a
    // single width.
    for (int g = 0; g < face.numGlyphs;) {
      if (!glyphs[size_t(g)]) {
        ++g;
        continue;
      }
      w += QByteArray::number(g) + " [";
      for (; g < face.numGlyphs && glyphs[size_t(g)]; ++g) Num(w, face.widths[size_t(g)], 3);
      w += "] ";
    }
    w += ']';
    BeginObject(cid);
    // The identity map makes the codes in the text glyph numbers, which is why Subset must not
    // renumber. Glyphs outside the runs get the width of glyph 0.
    Write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
          QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /DW " +
          QByteArray::number(qRound(face.widths.empty() ? 1000 : face.widths[0])) + " /W " + w + " >>\nendobj\n");

    // Leads from glyph numbers back to characters, for searching and copying text. It has no
    // effect on how the pages look.
    QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<int> mapped;
    for (int g = 0; g < face.numGlyphs; ++g)
      if (glyphs[size_t(g)] && !face.unicode[size_t(g)].isEmpty()) mapped.push_back(g);
    // A block may hold at most 100 entries: 250 glyphs are written as 100, 100 and 50.
    for (size_t i = 0; i < mapped.size(); i += 100) {
      const size_t n = std::min<size_t>(100, mapped.size() - i);
      cmap += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
      for (size_t k = i; k < i + n; ++k) {
        cmap += '<';
        Hex4(cmap, unsigned(mapped[k]));
        cmap += "> <";
        // UTF-16 units, four digits each: a ligature or a character beyond U+FFFF takes several.
        for (const QChar c : face.unicode[size_t(mapped[k])]) Hex4(cmap, c.unicode());
        cmap += ">\n";
      }
      cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    WriteStream(toUnicode, QByteArray(), cmap, *tight);

    BeginObject(type0);
    Write("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
          QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>\nendobj\n");
  }
}

bool TPdfWriter::Finish() {
  // A second call ends here as well, because the first one closes the file.
  if (!file.isOpen()) return false;
  EndPage();
  // Has to follow the last page, as only then are the sets of used glyphs complete.
  WriteFonts();

  QByteArray fonts;
  for (size_t id = 0; id < fontObjects.size(); ++id)
    if (fontObjects[id]) fonts += "/F" + QByteArray::number(qulonglong(id)) + ' ' + QByteArray::number(fontObjects[id]) + " 0 R ";
  // Written only now that all fonts, images and forms have their numbers, although the pages have
  // referred to object 3 from the start.
  BeginObject(3);
  Write("<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fonts + ">> /XObject << " + xobjectNames + ">> >>\nendobj\n");

  QByteArray kids;
  for (int page : pages) kids += QByteArray::number(page) + " 0 R ";
  QByteArray box = "[0 0 ";
  Num(box, pageWidth, 3);
  Num(box, pageHeight, 3);
  box += ']';
  BeginObject(2);
  Write("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qulonglong(pages.size())) + " /MediaBox " + box + " >>\nendobj\n");
  BeginObject(1);
  Write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  BeginObject(4);
  Write("<< /Title " + TextString(title) + " /Creator " + TextString(creator) + " /Producer " + TextString(creator) +
        " /CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>\nendobj\n");

  // Taken before the table is written, because startxref must give the table's own position.
  const qint64 xref = offset;
  QByteArray table = "xref\n0 " + QByteArray::number(qulonglong(offsets.size() + 1)) + "\n0000000000 65535 f \n";
  // Each entry must be exactly 20 bytes, blank and line feed included, since readers reach entry n
  // by multiplying. Entry 0 heads the list of free objects, hence the + 1 in the counts.
  for (qint64 at : offsets) table += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
  table += "trailer\n<< /Size " + QByteArray::number(qulonglong(offsets.size() + 1)) + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
  Write(table);
  // what the disk did not take shows at the flush (a full disk) or at the sync
  if (ok && (!file.flush() || ::fsync(file.handle()) != 0)) {
    ok = false;
    error = errno;
  }
  file.close();
  // Asked after closing, which can still report an error. On failure the incomplete file stays on
  // disk.
  return ok && file.error() == QFileDevice::NoError;
}
