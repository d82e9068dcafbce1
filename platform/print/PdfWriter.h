#pragma once
// A PDF file written page by page, for documents drawn by the thousand (a print run of
// forms): each run of text is one text-showing operator of an embedded TrueType font,
// lines and rectangles are path operators, and every image and bar code is written once
// and shown again from there on every page that draws it.
//
// Coordinates are device pixels at the resolution given to the writer, from the page's
// top left, y downwards: what a QPainter on a QPdfWriter of that resolution takes.
//
// Texts. A TPdfGlyphRun is a run of glyphs as Qt's shaping laid it out (QTextLayout's
// glyph runs), encoded once and drawn on any page of any file at any place. Its font is
// embedded as a subset (the glyphs the file shows, the font's outlines unchanged) with a
// map from glyphs back to characters, so the file's text can be searched and extracted;
// ligatures come back as their letters. A run of a font without TrueType outlines (glyf),
// such as a fallback for characters the report's fonts lack, is drawn as filled outlines:
// seen on the page, but not extracted as text.
//
// Images are embedded losslessly (8-bit RGB, their alpha as a soft mask) once per image
// (QImage::cacheKey); bar codes once per symbology, value and quiet zone, as the filled
// runs of TBarCode::DarkRuns over a white quiet zone, scaled into the target as
// TBarCode::Paint draws them.
//
// Every stream is Flate-compressed: the pages' content at the fastest level, which keeps
// a form's sheet at a few kilobytes.
//
// Pens: lines and frames are black unless a colour is given, with square caps and bevel
// joins (QPen's defaults); a width of 0 is the thinnest line the device draws.
//
// Errors: Open returns false when the file cannot be created; Finish returns false when
// it cannot be written whole. Nothing is thrown; the caller words the message.
#include "BarCode.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <string>
#include <vector>

class QGlyphRun;

class TPdfGlyphRun {
public:
  explicit TPdfGlyphRun(const QGlyphRun &run);

private:
  friend class TPdfWriter;
  int font = -1;
  double pixelSize = 0;
  QPointF origin;     // of the first glyph, from the run's own origin
  std::string shown;  // the text-showing operators, from origin
  std::string outline;  // the glyphs' outlines as a path from the run's origin, when not embedded
  std::vector<quint16> glyphs;
  double underlineY = 0, underlineWidth = 0, underlineThickness = 0;  // width 0: none
};

class TPdfWriter {
public:
  // Pages of pageWidthPt by pageHeightPt points; drawing in pixels of dotsPerInch.
  TPdfWriter(double pageWidthPt, double pageHeightPt, double dotsPerInch);
  ~TPdfWriter();
  TPdfWriter(const TPdfWriter &) = delete;
  TPdfWriter &operator=(const TPdfWriter &) = delete;

  bool Open(const QString &path);
  // Why Open or Finish failed (errno: the disk full, the folder gone ...).
  int Error() const { return error; }
  void SetTitle(const QString &value) { title = value; }
  void SetCreator(const QString &value) { creator = value; }

  // Ends the page and starts the next one (Open starts the first: a file has at least one).
  void NewPage();

  // Transforms what follows until the matching Restore (q / cm / Q).
  void Save();
  void Transform(const QTransform &m);
  void Restore();

  void DrawGlyphRun(const TPdfGlyphRun &run, QPointF at, const QColor &color);
  void DrawLine(QPointF a, QPointF b, double penWidth, const QColor &color);
  // A frame of penWidth (0: none) around the rectangle, filled with fill when valid.
  void DrawRect(const QRectF &r, double penWidth, const QColor &fill);
  void DrawImage(const QRectF &target, const QImage &image);
  void DrawBarCode(const QRectF &target, const TBarCode &symbol);

  // Drawings shown on many pages, stored once (a form XObject) under the caller's key:
  // what is drawn between BeginForm and EndForm goes into the form, in the page's
  // coordinates, not onto the page; DrawForm shows it on the page. HasForm says whether
  // the file holds the key's form already.
  bool HasForm(const void *key) const { return forms.contains(key); }
  void BeginForm(const void *key);
  void EndForm();
  void DrawForm(const void *key);

  // Writes the rest of the file and closes it.
  bool Finish();

private:
  struct Deflater;
  // The graphics state as the content stream set it (q saves it, Q restores it), the font
  // and size included: text objects keep them.
  struct State {
    QColor fill, stroke;
    double lineWidth = -1;
    int font = -1;
    double fontSize = -1;
  };
  int NewObject();
  void BeginObject(int id);
  void Write(const QByteArray &bytes);
  void WriteStream(int id, const QByteArray &dict, const QByteArray &data, Deflater &packer);
  void EndPage();
  void PageStarted();
  void SetFill(const QColor &c);
  void SetStroke(const QColor &c);
  void SetLineWidth(double w);
  // Texts one after another share a text object (BT ... ET); anything else ends it first.
  void EndText();
  void WriteFonts();

  double pageWidth, pageHeight, dpi;
  QFile file;
  bool ok = true;
  int error = 0;  // errno of the first write that failed
  qint64 offset = 0;
  QString title, creator;
  // The pages' content at the fastest level (a form's sheet in about a quarter of its
  // size); fonts and images, written once, at a tighter one.
  std::unique_ptr<Deflater> fast, tight;
  std::vector<qint64> offsets;  // by object, from 1
  std::vector<int> pages;
  std::string content;
  bool inPage = false;
  bool inText = false;
  State state;
  std::vector<State> saved;
  // Per font of the registry: the glyphs shown, the font's object.
  std::vector<std::vector<bool>> used;
  std::vector<int> fontObjects;
  QHash<qint64, int> images;      // cacheKey -> XObject number
  QHash<QString, int> barCodes;   // symbology, quiet zone, value -> XObject number
  QByteArray xobjectNames;
  QHash<const void *, int> forms;  // key -> XObject number
  // While a form is drawn: its key, and the page's content and state set aside.
  const void *formKey = nullptr;
  std::string pageContent;
  State pageState;
  std::vector<State> pageSaved;
};
