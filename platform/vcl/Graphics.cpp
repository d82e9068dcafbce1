/*
 * Turns VCL-style colours, fonts, drawing calls and pictures into their Qt counterparts. A colour
 * stays a TColor until it is painted, when ColorToQColor resolves it. A canvas draws through the
 * QPainter it was given: its font pushes changes to the painter through OnChange, while brush and
 * pen are read when a drawing call runs. TFont and FontKey keep finished results so that repeated
 * requests stay cheap.
 */
#include "Graphics.h"
#include "FontKey.h"


#include <SysUtils.h>

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace {

// The Windows system palette the screens were designed against.
QColor SystemColor(int index) {
  // Indexed by the low byte of the system colour constants and written 0xRRGGBB, the reverse of
  // TColor's byte order. clInfoBk, index 24, is the last entry, so a further constant needs its
  // entry at the matching position.
  static const QRgb palette[] = {
      0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
      0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
      0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};
  if (index < 0 || index >= int(std::size(palette))) return QColor(Qt::black);
  return QColor::fromRgb(palette[index]);
}

}  // namespace

TColor StringToColor(const QString &S) {
  static const QHash<QString, TColor> nomes = {
      {"clblack", clBlack}, {"clmaroon", clMaroon}, {"clgreen", clGreen}, {"clolive", clOlive},
      {"clnavy", clNavy}, {"clpurple", clPurple}, {"clteal", clTeal}, {"clgray", clGray},
      {"clsilver", clSilver}, {"clred", clRed}, {"cllime", clLime}, {"clyellow", clYellow},
      {"clblue", clBlue}, {"clfuchsia", clFuchsia}, {"claqua", clAqua}, {"clwhite", clWhite},
      {"clmoneygreen", clMoneyGreen}, {"clskyblue", clSkyBlue}, {"clcream", clCream}, {"clmedgray", clMedGray},
      {"clnone", clNone}, {"cldefault", clDefault}, {"clscrollbar", clScrollBar},
      {"clbackground", clBackground}, {"clactivecaption", clActiveCaption},
      {"clinactivecaption", clInactiveCaption}, {"clmenu", clMenu}, {"clwindow", clWindow},
      {"clwindowframe", clWindowFrame}, {"clmenutext", clMenuText}, {"clwindowtext", clWindowText},
      {"clcaptiontext", clCaptionText}, {"clactiveborder", clActiveBorder},
      {"clinactiveborder", clInactiveBorder}, {"clappworkspace", clAppWorkSpace},
      {"clhighlight", clHighlight}, {"clhighlighttext", clHighlightText}, {"clbtnface", clBtnFace},
      {"clbtnshadow", clBtnShadow}, {"clgraytext", clGrayText}, {"clbtntext", clBtnText},
      {"clinactivecaptiontext", clInactiveCaptionText}, {"clbtnhighlight", clBtnHighlight},
      {"cl3ddkshadow", cl3DDkShadow}, {"cl3dlight", cl3DLight}, {"clinfotext", clInfoText},
      {"clinfobk", clInfoBk}};
  const QString texto = S.trimmed();
  if (auto it = nomes.find(texto.toLower()); it != nomes.end()) return *it;
  bool ok = false;
  qint64 valor = 0;
  if (texto.startsWith('$')) valor = texto.mid(1).toLongLong(&ok, 16);
  else if (texto.startsWith("0x", Qt::CaseInsensitive)) valor = texto.mid(2).toLongLong(&ok, 16);
  else valor = texto.toLongLong(&ok, 10);
  // The range covers signed and unsigned 32-bit forms, as a system colour can be written either
  // way: "-16777211" and "$FF000005" both end as clWindow. Empty text fails the conversion and
  // raises too.
  if (!ok || valor < qint64(INT32_MIN) || valor > qint64(UINT32_MAX)) throw EConvertError("'" + S + "' is not a valid color value");
  return TColor(quint32(valor));
}

QColor ColorToQColor(TColor color) {
  // These two are tested first because the RGB split below would turn clNone into white and
  // clDefault into black. clDefault gives an invalid QColor, not a real colour.
  if (color == clNone) return QColor(Qt::transparent);
  if (color == clDefault) return QColor();
  if ((color & clSystemColor) == clSystemColor) return SystemColor(color & 0xFF);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor &color) { return RGB(color.red(), color.green(), color.blue()); }

TFont::TFont() : name(QStringLiteral("DejaVu Sans")), size(8) {}

void TFont::SetName(const QString &value) {
  if (name == value) return;
  name = value;
  made.reset();
  Changed();
}

void TFont::SetSize(int points) {
  if (size == points) return;
  size = points;
  made.reset();
  Changed();
}

// Keeps the made QFont, since a QFont holds no colour.
void TFont::SetColor(TColor value) {
  if (color == value) return;
  color = value;
  Changed();
}

void TFont::SetStyle(TFontStyles value) {
  if (style == value) return;
  style = value;
  made.reset();
  Changed();
}

void TFont::Assign(const TFont &other) {
  name = other.name;
  size = other.size;
  color = other.color;
  style = other.style;
  // The cached QFont fits the four values just copied; if other has none, the old cache goes as
  // well. OnChange is not copied, so this font still reports to its own owner.
  made = other.made;
  Changed();
}

QFont TFont::ToQFont() const {
  if (made) return *made;
  // The Windows faces of the designed forms are not on the machine; the family
  // falls back through fontconfig, the size and style stay.
  QFont font(name);
  // Qt needs a positive point size, so zero or less is drawn as 8 while Size() still returns what
  // was set.
  font.setPointSize(size > 0 ? size : 8);
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  made = font;
  return font;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

TCanvas::TCanvas(QPainter *painter) : painter(painter) {
  // Set before SetName so that a changed family reaches the painter at once. A null painter is
  // accepted here and in ApplyFont; the drawing and measuring methods need a real one.
  font.OnChange = [this] { ApplyFont(); };
  if (painter) font.SetName(painter->font().family());
}

void TCanvas::ApplyFont() {
  if (painter) painter->setFont(font.ToQFont());
}

void TCanvas::FillRect(const TRect &rect) {
  if (brush.Style() == bsClear) return;
  painter->fillRect(rect.Left, rect.Top, rect.Width(), rect.Height(), ColorToQColor(brush.Color()));
}

void TCanvas::Rectangle(const TRect &rect) {
  FillRect(rect);
  painter->setPen(QPen(ColorToQColor(pen.Color()), pen.Width()));
  // A one-pixel outline reaches one pixel past the size given to drawRect: a 10 by 10 rect at the
  // origin is passed as 9 by 9 and covers pixels 0 to 9.
  painter->drawRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
}

void TCanvas::TextOut(int x, int y, const QString &text) {
  QFontMetrics metrics(painter->font());
  QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
  if (brush.Style() == bsSolid) painter->fillRect(box, ColorToQColor(brush.Color()));
  painter->setPen(ColorToQColor(font.Color()));
  // drawText wants the baseline, while y is the top of the text.
  painter->drawText(x, y + metrics.ascent(), text);
}

void TCanvas::TextRect(const TRect &rect, int x, int y, const QString &text) {
  // The clip and pen set below end with restore, so later drawing is not confined to this rect.
  // Unlike TextOut, the background fills the whole rect, not just the text's box.
  painter->save();
  painter->setClipRect(rect.Left, rect.Top, rect.Width(), rect.Height());
  if (brush.Style() == bsSolid) FillRect(rect);
  QFontMetrics metrics(painter->font());
  painter->setPen(ColorToQColor(font.Color()));
  painter->drawText(x, y + metrics.ascent(), text);
  painter->restore();
}

int TCanvas::TextWidth(const QString &text) const { return QFontMetrics(painter->font()).horizontalAdvance(text); }

int TCanvas::TextHeight(const QString &) const { return QFontMetrics(painter->font()).height(); }

void TCanvas::MoveTo(int x, int y) {
  penX = x;
  penY = y;
}

void TCanvas::LineTo(int x, int y) {
  painter->setPen(QPen(ColorToQColor(pen.Color()), pen.Width()));
  painter->drawLine(penX, penY, x, y);
  MoveTo(x, y);
}

void TPicture::LoadFromFile(const QString &fileName) {
  // Loaded into a local first: on failure the old image stays and OnChange does not run.
  QImage loaded(fileName);
  if (loaded.isNull()) throw Exception(QStringLiteral("Não foi possível carregar a imagem \"%1\"").arg(fileName));
  SetImage(loaded);
}

void TPicture::LoadFromData(const QByteArray &data) {
  QImage loaded;
  if (!loaded.loadFromData(data)) throw Exception(QStringLiteral("Formato de imagem desconhecido"));
  SetImage(loaded);
}

void TPicture::SaveToFile(const QString &fileName) const {
  if (!image.save(fileName)) throw Exception(QStringLiteral("Não foi possível gravar a imagem \"%1\"").arg(fileName));
}

void TPicture::Assign(const TPicture *other) { SetImage(other ? other->image : QImage()); }

void TPicture::Clear() { SetImage(QImage()); }

void TPicture::SetImage(const QImage &value) {
  image = value;
  if (OnChange) OnChange();
}

QString FontKey(const QFont &font) {
  struct Known {
    QFont font;
    QString key;
  };
  // kept past the application's end: fonts are let go with it
  static Known *const known = new Known[8];
  static int next = 0;
  // Comparing fonts spares building the key string on a hit; an empty key marks an unused slot. On
  // a miss the eight slots are overwritten in turn, slot 0 following slot 7, and a hit does not
  // prolong an entry's stay.
  for (int i = 0; i < 8; ++i)
    if (!known[i].key.isEmpty() && known[i].font == font) return known[i].key;
  Known &k = known[next];
  next = (next + 1) % 8;
  k = {font, font.key()};
  return k.key;
}
