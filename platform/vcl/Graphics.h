#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

// Colours as the VCL writes them: $00BBGGRR, system colours with the high byte set.
using TColor = int;
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
constexpr TColor clSystemColor = int(0xFF000000);
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                 clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                 clMenu = clSystemColor | 4, clWindow = clSystemColor | 5, clWindowFrame = clSystemColor | 6,
                 clMenuText = clSystemColor | 7, clWindowText = clSystemColor | 8,
                 clCaptionText = clSystemColor | 9, clActiveBorder = clSystemColor | 10,
                 clInactiveBorder = clSystemColor | 11, clAppWorkSpace = clSystemColor | 12,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                 clBtnFace = clSystemColor | 15, clBtnShadow = clSystemColor | 16,
                 clGrayText = clSystemColor | 17, clBtnText = clSystemColor | 18,
                 clInactiveCaptionText = clSystemColor | 19, clBtnHighlight = clSystemColor | 20,
                 cl3DDkShadow = clSystemColor | 21, cl3DLight = clSystemColor | 22,
                 clInfoText = clSystemColor | 23, clInfoBk = clSystemColor | 24;

QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor &color);
// A colour written as its constant's name ("clRed", "clWindowText"; any case) or as a
// number (decimal, or hexadecimal after "$" or "0x"); raises EConvertError otherwise.
TColor StringToColor(const QString &S);

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

// A control's font; every change is reported to the control that owns it.
class TFont {
public:
  TFont();
  const QString &Name() const { return name; }
  void SetName(const QString &value);
  int Size() const { return size; }
  void SetSize(int points);
  TColor Color() const { return color; }
  void SetColor(TColor value);
  TFontStyles Style() const { return style; }
  void SetStyle(TFontStyles value);
  void Assign(const TFont &other);
  QFont ToQFont() const;

  std::function<void()> OnChange;

private:
  void Changed();
  QString name;
  int size;
  TColor color = clWindowText;
  TFontStyles style = 0;
  // Qt's font of the name, size and style, made when first asked for after they change:
  // grids and canvases ask at every title they measure and every text they draw.
  mutable std::optional<QFont> made;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
  TColor Color() const { return color; }
  void SetColor(TColor value) { color = value; }
  TBrushStyle Style() const { return style; }
  void SetStyle(TBrushStyle value) { style = value; }

private:
  TColor color = clWhite;
  TBrushStyle style = bsSolid;
};

class TPen {
public:
  TColor Color() const { return color; }
  void SetColor(TColor value) { color = value; }
  int Width() const { return width; }
  void SetWidth(int value) { width = value; }

private:
  TColor color = clBlack;
  int width = 1;
};

// The drawing surface handed to owner-draw events; valid only during the event.
class TCanvas {
public:
  explicit TCanvas(QPainter *painter);
  TBrush *Brush() { return &brush; }
  TFont *Font() { return &font; }
  TPen *Pen() { return &pen; }
  void FillRect(const TRect &rect);
  void Rectangle(const TRect &rect);
  void TextOut(int x, int y, const QString &text);
  void TextRect(const TRect &rect, int x, int y, const QString &text);
  int TextWidth(const QString &text) const;
  int TextHeight(const QString &text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  QPainter *Painter() const { return painter; }

private:
  void ApplyFont();
  QPainter *painter;
  TBrush brush;
  TFont font;
  TPen pen;
  int penX = 0, penY = 0;
};

// An image held by a picture control or handed between routines.
class TPicture {
public:
  void LoadFromFile(const QString &fileName);
  void LoadFromData(const QByteArray &data);
  void SaveToFile(const QString &fileName) const;
  void Assign(const TPicture *other);
  void Clear();
  bool Empty() const { return image.isNull(); }
  int Width() const { return image.width(); }
  int Height() const { return image.height(); }
  const QImage &Image() const { return image; }
  void SetImage(const QImage &value);

  std::function<void()> OnChange;

private:
  QImage image;
};
