/*
 * Draws each bank slip on its own A4 page from tables of boxes in millimetres, and sends the pages
 * to a printer, a PDF file or the preview. All three reach the page through PaintSlip: Secoes
 * picks the layout, and a Secao walks each section's table, converts it to device pixels and fits
 * the texts to their boxes. TextosSlip takes the same path without a painter and returns the texts
 * with their places. QuebraInstrucoes wraps the instructions beforehand and must agree with the
 * font, width and line height used in drawing.
 */
#include "SlipPage.h"

#include <QDir>
#include <QFileInfo>

#include "BarCode.h"
#include "PrintPreview.h"
#include "Printers.h"
#include "Report.h"
#include "ReportFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolButton>

#include <map>

namespace slippage {
namespace {

// 10 + 190 + 10 mm make up the 210 mm of the page width.
constexpr double kLeft = 10;     // mm
constexpr double kWidth = 190;   // mm
// Counted from the section's left edge, like each x in the tables: 145 plus a 45 mm box ends at
// kWidth.
constexpr double kRight = 145;   // where the right-hand column starts
constexpr double kRow = 8.5;     // height of a field box
constexpr double kDuplo = 11;    // height of a box of two lines (a person and the address)
constexpr double kCaption = 5.5; // caption size, points
constexpr double kValue = 8.5;   // value size, points
constexpr double kMinimo = 6;    // the smallest size a text is drawn at before it is shortened
// FEBRABAN print sizes: narrow bar 0.254 mm, wide 3 narrow, 13 mm high,
// quiet zones of 20 narrow bars (about 5 mm) on each side.
constexpr double kNarrowBar = 0.254;
constexpr double kBarHeight = 13;
constexpr int kQuietModules = 20;
constexpr double kLinha = 3.5;         // mm between the lines of a box of lines (a line of 8.5 points)
constexpr double kPrimeiraLinha = 3;   // mm from a box's top to its first line
constexpr double kEntregaTopo = 8;     // mm from the top of the page
constexpr double kReciboTopo = 50;
// Height left to a custom HTML receipt: it ends at 95 mm, 5 mm above the compensation form.
constexpr double kReciboAltura = 45;
constexpr double kFichaTopo = 100;
constexpr double kPdfDpi = 600;

enum TTipo {
  tCaixa,        // box with caption and a value
  tTexto,        // free text, no box
  tLinhas,       // box with caption and a list of lines
  tPessoa,       // box with caption, the person's name and tax number, then the address lines
  tCodigoBanco,  // the bank code and its digit between two thick rules
  tBarras,       // the Interleaved 2 of 5 bars of the 44 digits
  tCorte,        // dashed cutting line
};

// One entry of a section's table. The pointers to members let one constant table serve all slips,
// with the value read from the slip at drawing time. In a box, campo is looked at first, then
// linhas, then pessoa; with none of them only the caption is printed. The tables fill these fields
// by position, so a new field belongs at the end.
struct TPosicao {
  TTipo tipo;
  double x, y, w, h;  // mm, from the section's top left
  const char *titulo;
  QString TgbSlip::*campo = nullptr;
  QStringList TgbSlip::*linhas = nullptr;
  TgbPessoa TgbSlip::*pessoa = nullptr;
  bool direita = false;
  double fonte = kValue;
  bool negrito = false;
  bool inteiro = false;  // a date, an amount, a number: drawn smaller, never shortened
};

using TTabela = std::vector<TPosicao>;

// The three sections of a page, from top to bottom, each with coordinates that start at its own
// top left.
struct TLayout {
  const char *nome;
  TTabela entrega, recibo, ficha;
};

// Standard layout (FEBRABAN slip, "Ficha de Compensação" below, payer's receipt above).
const TLayout &Padrao() {
  using S = TgbSlip;
  // Built once and kept for the life of the program, so references into it, such as the one
  // CaixaInstrucoes returns, stay valid. Rows are sums of the heights above them: the instruction
  // box starts at 7 + 3 x 8.5 + 11 = 43.5 mm and is five rows high, which lines it up with the
  // five boxes from discount to amount charged on its right. A text entry without a field prints
  // its title.
  static const TLayout layout{
      "",
      {
          {tTexto, 0, 0, 100, 4.5, nullptr, &S::NomeBanco, nullptr, nullptr, false, 10, true},
          {tTexto, 100, 0, 90, 4.5, "Comprovante de Entrega", nullptr, nullptr, nullptr, true, 8, true},
          {tPessoa, 0, 5, 100, kDuplo, "Beneficiário", nullptr, nullptr, &S::Beneficiario},
          {tCaixa, 100, 5, 45, kDuplo, "Agência/Código do Beneficiário", &S::AgenciaCodigo, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 5, 45, kDuplo, "Vencimento", &S::Vencimento, nullptr, nullptr, true, kValue, false, true},
          {tPessoa, 0, 5 + kDuplo, 100, kRow, "Pagador", nullptr, nullptr, &S::Pagador},
          {tCaixa, 100, 5 + kDuplo, 45, kRow, "Nosso Número", &S::NossoNumero, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 5 + kDuplo, 45, kRow, "(=) Valor do Documento", &S::ValorDocumento, nullptr, nullptr, true, kValue, false, true},
          {tCaixa, 0, 5 + kDuplo + kRow, 100, kRow, "Recebi(emos) o bloqueto/título com as características acima", nullptr},
          {tCaixa, 100, 5 + kDuplo + kRow, 45, kRow, "Data", nullptr},
          {tCaixa, kRight, 5 + kDuplo + kRow, 45, kRow, "Assinatura", nullptr},
          {tCorte, 0, 5 + kDuplo + 2 * kRow + 3, kWidth, 0, nullptr},
      },
      {
          {tTexto, 0, 0, 45, 6, nullptr, &S::NomeBanco, nullptr, nullptr, false, 10, true},
          {tCodigoBanco, 45, 0, 20, 6, nullptr},
          {tTexto, 65, 1, 125, 5, "Recibo do Pagador", nullptr, nullptr, nullptr, true, 9, true},
          {tPessoa, 0, 7, 100, kDuplo, "Beneficiário", nullptr, nullptr, &S::Beneficiario},
          {tCaixa, 100, 7, 45, kDuplo, "Agência/Código do Beneficiário", &S::AgenciaCodigo, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 7, 45, kDuplo, "Vencimento", &S::Vencimento, nullptr, nullptr, true, kValue, false, true},
          {tPessoa, 0, 7 + kDuplo, 100, 2 * kRow, "Pagador", nullptr, nullptr, &S::Pagador},
          {tCaixa, 100, 7 + kDuplo, 45, kRow, "Nosso Número", &S::NossoNumero, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 7 + kDuplo, 45, kRow, "(=) Valor do Documento", &S::ValorDocumento, nullptr, nullptr, true, kValue, false, true},
          {tCaixa, 100, 7 + kDuplo + kRow, 45, kRow, "Nº do Documento", &S::NumeroDocumento, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 7 + kDuplo + kRow, 45, kRow, "(=) Valor Cobrado", nullptr, nullptr, nullptr, true},
          {tTexto, 100, 7 + kDuplo + 2 * kRow + 1, 90, 4, "Autenticação Mecânica", nullptr, nullptr, nullptr, true, kCaption},
          {tCorte, 0, 7 + kDuplo + 2 * kRow + 8, kWidth, 0, nullptr},
      },
      {
          {tTexto, 0, 0, 45, 6, nullptr, &S::NomeBanco, nullptr, nullptr, false, 10, true},
          {tCodigoBanco, 45, 0, 20, 6, nullptr},
          {tTexto, 65, 1, 125, 5, nullptr, &S::LinhaDigitavel, nullptr, nullptr, true, 9.5, true, true},
          {tCaixa, 0, 7, kRight, kRow, "Local de Pagamento", &S::LocalPagamento},
          {tCaixa, kRight, 7, 45, kRow, "Vencimento", &S::Vencimento, nullptr, nullptr, true, kValue, true, true},
          {tPessoa, 0, 7 + kRow, kRight, kDuplo, "Beneficiário", nullptr, nullptr, &S::Beneficiario},
          {tCaixa, kRight, 7 + kRow, 45, kDuplo, "Agência/Código do Beneficiário", &S::AgenciaCodigo, nullptr, nullptr, true, kValue, false, true},
          {tCaixa, 0, 7 + kRow + kDuplo, 30, kRow, "Data do Documento", &S::DataDocumento, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, 30, 7 + kRow + kDuplo, 40, kRow, "Nº do Documento", &S::NumeroDocumento, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, 70, 7 + kRow + kDuplo, 20, kRow, "Espécie Doc.", &S::EspecieDocumento},
          {tCaixa, 90, 7 + kRow + kDuplo, 15, kRow, "Aceite", &S::Aceite},
          {tCaixa, 105, 7 + kRow + kDuplo, 40, kRow, "Data do Processamento", &S::DataProcessamento, nullptr, nullptr, false, kValue, false, true},
          {tCaixa, kRight, 7 + kRow + kDuplo, 45, kRow, "Nosso Número", &S::NossoNumero, nullptr, nullptr, true, kValue, false, true},
          {tCaixa, 0, 7 + 2 * kRow + kDuplo, 30, kRow, "Uso do Banco", &S::UsoBanco},
          {tCaixa, 30, 7 + 2 * kRow + kDuplo, 20, kRow, "Carteira", &S::Carteira},
          {tCaixa, 50, 7 + 2 * kRow + kDuplo, 20, kRow, "Espécie", &S::Moeda},
          {tCaixa, 70, 7 + 2 * kRow + kDuplo, 35, kRow, "Quantidade", nullptr},
          {tCaixa, 105, 7 + 2 * kRow + kDuplo, 40, kRow, "Valor", nullptr},
          {tCaixa, kRight, 7 + 2 * kRow + kDuplo, 45, kRow, "(=) Valor do Documento", &S::ValorDocumento, nullptr, nullptr, true, kValue, true, true},
          {tLinhas, 0, 7 + 3 * kRow + kDuplo, kRight, 5 * kRow, "Instruções (texto de responsabilidade do beneficiário)", nullptr, &S::Instrucoes},
          {tCaixa, kRight, 7 + 3 * kRow + kDuplo, 45, kRow, "(-) Desconto / Abatimento", nullptr},
          {tCaixa, kRight, 7 + 4 * kRow + kDuplo, 45, kRow, "(-) Outras Deduções", nullptr},
          {tCaixa, kRight, 7 + 5 * kRow + kDuplo, 45, kRow, "(+) Mora / Multa", nullptr},
          {tCaixa, kRight, 7 + 6 * kRow + kDuplo, 45, kRow, "(+) Outros Acréscimos", nullptr},
          {tCaixa, kRight, 7 + 7 * kRow + kDuplo, 45, kRow, "(=) Valor Cobrado", nullptr},
          {tPessoa, 0, 7 + 8 * kRow + kDuplo, kWidth, 2 * kRow, "Pagador", nullptr, nullptr, &S::Pagador},
          {tPessoa, 0, 7 + 10 * kRow + kDuplo, kRight, kRow, "Sacador/Avalista", nullptr, nullptr, &S::Avalista},
          {tCaixa, kRight, 7 + 10 * kRow + kDuplo, 45, kRow, "Código de Baixa", nullptr},
          {tTexto, 100, 7 + 11 * kRow + kDuplo + 1, 90, 4, "Autenticação Mecânica - Ficha de Compensação", nullptr, nullptr, nullptr, true, kCaption},
          {tBarras, 0, 7 + 11 * kRow + kDuplo + 6, 0, kBarHeight, nullptr},
      },
  };
  return layout;
}

// A layout that differs from the standard one in some boxes: its tables are
// the standard ones with those captions (and fields) replaced.
struct TMudanca {
  const char *de, *para;
  QString TgbSlip::*campo;  // null: the field stays
};

// Works on a copy, so the standard tables stay as they are. A caption must match as a whole:
// "Beneficiário" does not touch "Agência/Código do Beneficiário". Changes run in order on the same
// copy, so a later one also sees captions set by an earlier one. Positions and sizes are left
// alone, which QuebraInstrucoes relies on.
TTabela Altera(const TTabela &base, const std::vector<TMudanca> &mudancas) {
  TTabela out = base;
  for (const TMudanca &m : mudancas)
    for (TPosicao &p : out)
      if (p.titulo && qstrcmp(p.titulo, m.de) == 0) {
        p.titulo = m.para;
        if (m.campo) p.campo = m.campo;
      }
  return out;
}

// CAIXA slip ("Leiaute do boleto CAIXA"): the captions name the beneficiary's tax number.
const TLayout &Caixa() {
  static const std::vector<TMudanca> ficha{
      {"Agência/Código do Beneficiário", "Agência / Código do Beneficiário", nullptr},
      {"Beneficiário", "Beneficiário / CPF-CNPJ", nullptr},
  };
  // Only the compensation form gets the new captions; the delivery stub and the receipt are copies
  // of the standard ones.
  static const TLayout layout{"104", Padrao().entrega, Padrao().recibo, Altera(Padrao().ficha, ficha)};
  return layout;
}

// HSBC unregistered collection ("CNR"): the beneficiary code alone, no acceptance.
const TLayout &HsbcCnr() {
  static const std::vector<TMudanca> codigo{{"Agência/Código do Beneficiário", "Código do Beneficiário", nullptr}};
  // The acceptance box keeps its place and frame and loses its caption. Only the form has that
  // box, so the other two sections use the shorter list.
  static const std::vector<TMudanca> ficha{
      {"Agência/Código do Beneficiário", "Código do Beneficiário", nullptr},
      {"Aceite", "", &TgbSlip::Vazio},
  };
  static const TLayout layout{"399", Altera(Padrao().entrega, codigo), Altera(Padrao().recibo, codigo),
                              Altera(Padrao().ficha, ficha)};
  return layout;
}

// Any other name, the empty one included, gets the standard layout.
const TLayout &LayoutDe(const QString &name) {
  if (name == u"104") return Caixa();
  if (name == u"399") return HsbcCnr();
  return Padrao();
}

QFont Fonte(double points, bool bold) {
  QFont font(printfonts::SansFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  // Without hinting, glyph widths follow the point size instead of snapping to the pixel grid, so
  // texts take nearly the same room at each resolution.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Must stay the family and size the instruction box is drawn with (Fonte and the default kValue of
// its table entry); otherwise lines wrapped here would be shrunk or cut when drawn.
TReportFont FonteInstrucoes() {
  TReportFont f;
  f.Name = printfonts::SansFamily();
  f.Size = kValue;
  return f;
}

// Looks in the standard form only. That is enough for the other layouts, because Altera changes
// captions and fields, not boxes.
const TPosicao &CaixaInstrucoes() {
  for (const TPosicao &p : Padrao().ficha)
    if (p.linhas == &TgbSlip::Instrucoes) return p;
  throw std::logic_error("the standard layout has no instruction box");
}

// The metrics of the fonts of one page, on its device.
class Metricas {
public:
  explicit Metricas(QPaintDevice *device) : device(device) {}
  const QFontMetricsF &De(const QFont &font) {
    // Sizes move in steps of a quarter point, so four times the size is a whole number and the
    // last bit tells bold: 8.5 bold gives 34 x 2 + 1 = 69. The family is not in the key because
    // Fonte uses only one.
    const int key = int(std::lround(font.pointSizeF() * 4)) * 2 + (font.bold() ? 1 : 0);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetricsF(font, device)).first;
    // A std::map does not move its entries when others are added, so callers may keep this
    // reference while they measure other fonts.
    return it->second;
  }

private:
  QPaintDevice *device;
  std::map<int, QFontMetricsF> cache;
};

// Draws (painter set) and notes (textos set) one section's boxes and texts.
class Secao {
public:
  // The painter or textos may be null, and that half of the work is then skipped. The metrics are
  // shared by reference and must outlive the section.
  Secao(QPainter *painter, Metricas &metricas, double top, double dpi, std::vector<TgbTextoSlip> *textos)
      : painter(painter), metricas(metricas), top(top), dpi(dpi), textos(textos) {}

  // Goes through the table in order. Fitting and placing run the same with or without a painter;
  // only the strokes depend on it. The bars are not text, so they never reach textos.
  void Desenha(const TTabela &tabela, const TgbSlip &slip) {
    for (const TPosicao &p : tabela) {
      const QRectF r = Rect(p);
      const Qt::Alignment horizontal = p.direita ? Qt::AlignRight : Qt::AlignLeft;
      // Keeps captions and values 1 mm away from the side rules of the box.
      const QRectF dentro = r.adjusted(Px(1), 0, -Px(1), 0);
      switch (p.tipo) {
        case tCaixa:
        case tLinhas:
        case tPessoa: {
          Pen(0.2);
          if (painter) painter->drawRect(r);
          Texto(dentro.adjusted(0, Px(0.3), 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(p.titulo), kCaption, false, false);
          // The value sits on the bottom of the box, 0.6 mm up, so that it stays clear of the
          // caption at the top.
          if (p.campo)
            Texto(dentro.adjusted(0, 0, 0, -Px(0.6)), horizontal | Qt::AlignBottom, slip.*p.campo, p.fonte, p.negrito, p.inteiro);
          else if (p.linhas)
            Linhas(r, slip.*p.linhas, {}, p);
          else if (p.pessoa)
            Linhas(r, (slip.*p.pessoa).Endereco, slip.*p.pessoa, p);
          break;
        }
        case tTexto:
          Texto(r, horizontal | Qt::AlignVCenter, p.campo ? slip.*p.campo : QString::fromUtf8(p.titulo), p.fonte, p.negrito, p.inteiro);
          break;
        case tCodigoBanco:
          Pen(0.6);
          if (painter) {
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->drawLine(r.topRight(), r.bottomRight());
          }
          Texto(r, Qt::AlignCenter, slip.Banco + u'-' + slip.DigitoBanco, 13, true, true);
          // Puts the thin pen back so the thick one does not carry over into the next entries.
          Pen(0.2);
          break;
        case tBarras:
          if (painter) {
            TBarCode bars(bcInterleaved2of5, slip.CodigoBarras);
            bars.SetQuietZone(kQuietModules);
            // The width comes from the narrow bar and not from the table, whose w is 0 here: bars
            // stretched to a box would lose their print size.
            bars.Paint(*painter, QRectF(r.left(), r.top(), Px(bars.TotalWidthMm(kNarrowBar)), r.height()));
          }
          break;
        case tCorte:
          if (painter) {
            painter->setPen(QPen(Qt::black, Px(0.2), Qt::DashLine));
            painter->drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
          }
          // Ends the dashed pen, which would otherwise stay set for what is drawn next.
          Pen(0.2);
          break;
      }
    }
  }

private:
  // An inch is 25.4 mm, so at 600 dpi 1 mm is about 23.6 pixels.
  double Px(double mm) const { return mm * dpi / 25.4; }
  // Adds the page margin and the section's top: a box at x 145, y 7 of the compensation form
  // starts 155 mm from the left and 107 mm from the top of the page.
  QRectF Rect(const TPosicao &p) const { return QRectF(Px(kLeft + p.x), Px(top + p.y), Px(p.w), Px(p.h)); }
  void Pen(double mm) {
    if (painter) painter->setPen(QPen(Qt::black, Px(mm)));
  }
  double Largura(const QString &text, const QFont &font) { return metricas.De(font).horizontalAdvance(text); }

  // The box's lines, from its top: the person's name and tax number first
  // (when a person is given), then the lines, as many as the box holds.
  void Linhas(const QRectF &r, const QStringList &linhas, const TgbPessoa &pessoa, const TPosicao &p) {
    const double line = Px(kLinha);
    double y = r.top() + Px(kPrimeiraLinha);
    const auto next = [&]() {
      // Four lines fill a 17 mm box exactly (3 + 4 x 3.5), so the small allowance keeps a rounding
      // error from dropping the last one. A null rectangle tells the caller that the box is full.
      if (y + line > r.bottom() + Px(0.01)) return QRectF();
      const QRectF at(r.left() + Px(1), y, r.width() - Px(2), line);
      y += line;
      return at;
    };
    // Tests the table entry and not the person: a box of plain lines passes an empty person and
    // must not lose its first line to it.
    if (p.pessoa) {
      const QRectF at = next();
      if (at.isNull()) return;
      NomeEDocumento(at, pessoa, p.fonte);
    }
    for (const QString &text : linhas) {
      const QRectF at = next();
      if (at.isNull()) break;
      Texto(at, Qt::AlignLeft | Qt::AlignVCenter, text, p.fonte, p.negrito, false);
    }
  }

  // "NAME - CPF/CNPJ: 00000000000000": the name is shortened to leave the tax number whole.
  void NomeEDocumento(const QRectF &at, const TgbPessoa &pessoa, double points) {
    const QString nome = pessoa.Nome.trimmed(), documento = pessoa.Documento.trimmed();
    if (documento.isEmpty()) return Texto(at, Qt::AlignLeft | Qt::AlignVCenter, nome, points, false, false);
    const QString cauda = (nome.isEmpty() ? QString() : QStringLiteral(" - ")) + QStringLiteral("CPF/CNPJ: ") + documento;
    // Name and number are first tried together, so a smaller size is preferred to a shortened
    // name.
    const TAjuste a = Ajusta(nome + cauda, points, false, at.width());
    if (a.inteiro) return Desenha(at, Qt::AlignLeft | Qt::AlignVCenter, nome + cauda, a.font, a.largura);
    // Only the name gives way.
    const QFontMetricsF &fm = metricas.De(a.font);
    // The tail is measured first and the name gets what is left of the width. std::max() keeps
    // that from going negative when the tail alone is wider than the box.
    const QString text = fm.elidedText(nome, Qt::ElideRight, std::max(0.0, at.width() - fm.horizontalAdvance(cauda))) + cauda;
    Desenha(at, Qt::AlignLeft | Qt::AlignVCenter, text, a.font, fm.horizontalAdvance(text));
  }

  // When inteiro is false, font is the last size tried and largura is still wider than the box;
  // the caller decides how to go on.
  struct TAjuste {
    QFont font;
    bool inteiro;    // the text fits whole
    double largura;  // its width at that size
  };

  // The size the text fits its width at, from its own size down to the
  // smallest; whether it fits whole there.
  TAjuste Ajusta(const QString &text, double points, bool bold, double width) {
    QFont font = Fonte(points, bold);
    for (double largura = Largura(text, font); largura > width; largura = Largura(text, font)) {
      // A value of 8.5 points goes down in ten steps to 6 and stops there. A caption starts at
      // 5.5, already below the minimum, so it is not made smaller and one too wide is shortened at
      // once.
      if (font.pointSizeF() - 0.25 < kMinimo) return {font, false, largura};
      font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return {font, true, Largura(text, font)};
  }

  // Fits one text and draws it on one line: at its own size if it fits, else smaller, else
  // shortened with an ellipsis, or smaller still when inteiro is set. An empty text draws nothing
  // and leaves no entry in textos.
  void Texto(const QRectF &r, Qt::Alignment align, const QString &text, double points, bool bold, bool inteiro) {
    if (text.isEmpty()) return;
    TAjuste a = Ajusta(text, points, bold, r.width());
    if (a.inteiro) return Desenha(r, align, text, a.font, a.largura);
    if (inteiro) {
      // Smaller still: a number or a date cut short would be another one.
      while (a.largura > r.width() && a.font.pointSizeF() > 1) {
        a.font.setPointSizeF(a.font.pointSizeF() - 0.25);
        a.largura = Largura(text, a.font);
      }
      return Desenha(r, align, text, a.font, a.largura);
    }
    const QString shown = metricas.De(a.font).elidedText(text, Qt::ElideRight, r.width());
    // The shortened text is measured again, because a.largura is the width of the full text and
    // would misplace a right-aligned or centred one.
    Desenha(r, align, shown, a.font, Largura(shown, a.font));
  }

  // One line of text of that width, placed in the box by the alignment.
  void Desenha(const QRectF &r, Qt::Alignment align, const QString &text, const QFont &font, double largura) {
    const QFontMetricsF &fm = metricas.De(font);
    // With neither flag set the text goes to the left, and in the same way to the top in the line
    // for y. Qt::AlignCenter carries both centre flags, so it is handled by the two tests.
    const double x = align & Qt::AlignRight ? r.right() - largura : align & Qt::AlignHCenter ? r.center().x() - largura / 2 : r.left();
    const double altura = fm.ascent() + fm.descent();
    const double y = align & Qt::AlignBottom ? r.bottom() - altura : align & Qt::AlignVCenter ? r.center().y() - altura / 2 : r.top();
    if (painter) {
      painter->setFont(font);
      // drawText() with a point takes the baseline, so the ascent is added to the top edge.
      painter->drawText(QPointF(x, y + fm.ascent()), text);
    }
    // Notes the text as shown, after any shortening, with its own rectangle and that of its box.
    // Both are in millimetres from the corner of the page, since Rect has already added margin and
    // section top.
    if (textos) {
      const auto mm = [this](double px) { return px * 25.4 / dpi; };
      textos->push_back({text, QRectF(mm(x), mm(y), mm(largura), mm(altura)),
                         QRectF(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height())), font.pointSizeF()});
    }
  }

  QPainter *painter;
  Metricas &metricas;
  double top, dpi;
  std::vector<TgbTextoSlip> *textos;
};

// The device is used only for font metrics and must have the resolution given as dpi, or widths
// and boxes would be in different scales. The standard receipt is left out when the slip brings
// its own HTML, which PaintSlip draws in the same place. The metrics are made anew for each page
// because they belong to its device.
void Secoes(QPainter *painter, QPaintDevice *device, const TgbSlip &slip, double dpi, std::vector<TgbTextoSlip> *textos) {
  const TLayout &layout = LayoutDe(slip.Layout);
  Metricas metricas(device);
  if (slip.ComprovanteEntrega) Secao(painter, metricas, kEntregaTopo, dpi, textos).Desenha(layout.entrega, slip);
  if (slip.ReciboHTML.isEmpty()) Secao(painter, metricas, kReciboTopo, dpi, textos).Desenha(layout.recibo, slip);
  Secao(painter, metricas, kFichaTopo, dpi, textos).Desenha(layout.ficha, slip);
}

// HTML that loads nothing from outside its own text.
class ReciboDocument : public QTextDocument {
protected:
  // Images and style sheets the HTML refers to come back empty, so the receipt is laid out without
  // them.
  QVariant loadResource(int, const QUrl &) override { return {}; }
};

void PaintHtml(QPainter &painter, const QString &html, double top, double dpi) {
  const auto px = [dpi](double mm) { return mm * dpi / 25.4; };
  ReciboDocument doc;
  // Set before the text is laid out, so that point sizes are turned into pixels at the painter's
  // resolution and not at the screen's.
  doc.documentLayout()->setPaintDevice(painter.device());
  doc.setDefaultFont(Fonte(kValue, false));
  doc.setHtml(html);
  doc.setTextWidth(px(kWidth));
  // A receipt longer than 45 mm is cut here, so that it does not run into the compensation form.
  const QRectF clip(0, 0, px(kWidth), px(kReciboAltura));
  // The shift of origin made for the receipt must not reach what is painted afterwards.
  painter.save();
  painter.translate(px(kLeft), px(top));
  doc.drawContents(&painter, clip);
  painter.restore();
}

QPageSize A4() { return QPageSize(PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch); }

// Lets the preview ask for pages one at a time, one slip to a page. It holds a reference to the
// slips, so the vector must outlive it and keep its size while the preview is open.
class SlipPages : public TPageSource {
public:
  explicit SlipPages(const std::vector<TgbSlip> &slips) : slips(slips) {}
  int PageCount() const override { return int(slips.size()); }
  // Millimetres to points: 210 / 25.4 x 72 is about 595, and 297 gives about 842.
  QSizeF PageSizePoints(int) const override { return PageSizeMm() / 25.4 * 72; }
  void PaintPage(QPainter &painter, int i, double dpi) const override { PaintSlip(painter, slips[size_t(i)], dpi); }

private:
  const std::vector<TgbSlip> &slips;
};

}  // namespace

QSizeF PageSizeMm() { return {210, 297}; }

// Each entry starts on a new line and is wrapped to the 143 mm that Linhas leaves inside the 145
// mm box.
QStringList QuebraInstrucoes(const QStringList &entries) {
  QStringList lines;
  const TReportFont font = FonteInstrucoes();
  for (const QString &entry : entries) lines << WrapText(entry, font, CaixaInstrucoes().w - 2);
  // (42.5 - 3) / 3.5 is 11.28, so 11 lines are kept, as many as Linhas draws in that box; the rest
  // is dropped.
  return lines.mid(0, int((CaixaInstrucoes().h - kPrimeiraLinha) / kLinha));
}

void PaintSlip(QPainter &painter, const TgbSlip &slip, double dpi) {
  Secoes(&painter, painter.device(), slip, dpi, nullptr);
  if (!slip.ReciboHTML.isEmpty()) PaintHtml(painter, slip.ReciboHTML, kReciboTopo, dpi);
}

std::vector<TgbTextoSlip> TextosSlip(const TgbSlip &slip, double dpi) {
  // One pixel is enough: the image is never drawn on and only gives the font metrics their
  // resolution. Qt counts it in dots per metre, so 600 dpi becomes 23622.
  QImage device(1, 1, QImage::Format_Mono);
  device.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  device.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  std::vector<TgbTextoSlip> textos;
  Secoes(nullptr, &device, slip, dpi, &textos);
  return textos;
}

// Tries three destinations in order: a printer name that is a folder, the folder that replaces all
// printers, then a real printer. The first two write a PDF and return; a printer that fails throws
// EPrinterError.
void Imprime(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title) {
  if (!printerName.isEmpty() && QFileInfo(printerName).isDir()) {
    // A folder takes every job as the next numbered PDF file, as a PDF printer would.
    const QDir folder(printerName);
    // Counting the PDF files gives a starting point: with three in the folder the first name tried
    // ends in 0004. The loop goes on while that name is taken, as it can be when earlier files
    // were deleted.
    int n = int(folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    QString file;
    do file = folder.filePath(QStringLiteral("%1-%2.pdf").arg(title).arg(++n, 4, 10, QChar(u'0')));
    while (QFileInfo::exists(file));
    GravaPDF(slips, file, title);
    return;
  }
  if (const QString folder = printers::PrintFolder(); !folder.isEmpty()) {
    // The folder that stands for every printer takes the job as its next numbered PDF.
    const QString file = printers::NextFile(folder, title, QStringLiteral("pdf"));
    GravaPDF(slips, file, title);
    // Reached only when GravaPDF did not throw, so a failed job is not recorded as the last
    // destination.
    printers::SetLastDestination(file);
    return;
  }
  const QString target = printers::Resolve(printerName);
  const QString refused = QStringLiteral("A impressora \"%1\" não aceitou os boletos").arg(target);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(target);
  printer.setDocName(title);
  // Puts the origin at the corner of the paper instead of the printable area; the millimetres in
  // the tables count from there.
  printer.setFullPage(true);
  printer.setPageSize(A4());
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer))
    throw EPrinterError(refused);
  for (size_t i = 0; i < slips.size(); ++i) {
    // A page is started before each slip but the first, so no blank page follows the last one.
    if (i > 0) printer.newPage();
    PaintSlip(painter, slips[i], printer.resolution());
  }
  // Some failures show only when the job is closed, so the result is checked again here.
  if (!painter.end() || printer.printerState() == QPrinter::Error) throw EPrinterError(refused);
}

void GravaPDF(const std::vector<TgbSlip> &slips, const QString &fileName, const QString &title) {
  // drawn in memory, then written whole: a write that fails leaves no file
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(int(kPdfDpi));
    writer.setCreator(QStringLiteral("kovra"));
    writer.setTitle(title);
    // Without margins the origin is the corner of the paper, as setFullPage() does for a printer.
    writer.setPageLayout(QPageLayout(A4(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(fileName));
    for (size_t i = 0; i < slips.size(); ++i) {
      if (i > 0) writer.newPage();
      // Must be the resolution set on the writer above, as the boxes are converted to pixels with
      // it.
      PaintSlip(painter, slips[i], kPdfDpi);
    }
    if (!painter.end()) throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(fileName));
  }
  printers::WriteFile(fileName, pdf.data());
}

void Visualiza(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title) {
  SlipPages pages(slips);
  TPrintPreviewDialog dialog(pages, title);
  dialog.SetupButton()->hide();
  // Printing from the preview draws the slips anew through Imprime for the given printer. The
  // lambda refers to this function's parameters, so it must not be called after the function has
  // returned.
  dialog.OnPrint = [&] { Imprime(slips, printerName, title); };
  ShowPreview(dialog);
}

}  // namespace slippage
