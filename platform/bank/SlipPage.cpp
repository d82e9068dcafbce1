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
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolButton>

namespace slippage {
namespace {

constexpr double kLeft = 10;     // mm
constexpr double kWidth = 190;   // mm
constexpr double kRight = 145;   // where the right-hand column starts
constexpr double kRow = 8.5;     // height of a field box
constexpr double kCaption = 5.5; // caption size, points
constexpr double kValue = 8.5;   // value size, points
// FEBRABAN print sizes: narrow bar 0.254 mm, wide 3 narrow, 13 mm high,
// quiet zones of 20 narrow bars (about 5 mm) on each side.
constexpr double kNarrowBar = 0.254;
constexpr double kBarHeight = 13;
constexpr int kQuietModules = 20;
constexpr double kLinha = 3.4;         // mm between the lines of a box of lines
constexpr double kPrimeiraLinha = 3;   // mm from a box's top to its first line
constexpr double kReciboTopo = 50;     // mm from the top of the page
constexpr double kReciboAltura = 45;   // mm
constexpr double kPdfDpi = 600;

enum TTipo {
  tCaixa,        // box with caption and a value
  tTexto,        // free text, no box
  tLinhas,       // box with caption and a list of lines
  tCodigoBanco,  // the bank code and its digit between two thick rules
  tBarras,       // the Interleaved 2 of 5 bars of the 44 digits
  tCorte,        // dashed cutting line
};

struct TPosicao {
  TTipo tipo;
  double x, y, w, h;  // mm, from the section's top left
  const char *titulo;
  QString TgbSlip::*campo = nullptr;
  QStringList TgbSlip::*linhas = nullptr;
  bool direita = false;
  double fonte = kValue;
  bool negrito = false;
};

using TTabela = std::vector<TPosicao>;

struct TLayout {
  const char *nome;
  TTabela entrega, recibo, ficha;
};

// Standard layout (FEBRABAN slip, "Ficha de Compensação" below, payer's receipt above).
const TLayout &Padrao() {
  static const TLayout layout{
      "",
      {
          {tTexto, 0, 0, 100, 4, nullptr, &TgbSlip::NomeBanco, nullptr, false, 10, true},
          {tTexto, 100, 0, 90, 4, "Comprovante de Entrega", nullptr, nullptr, true, 8, true},
          {tCaixa, 0, 5, 100, kRow, "Beneficiário", &TgbSlip::Beneficiario},
          {tCaixa, 100, 5, 45, kRow, "Agência/Código do Beneficiário", &TgbSlip::AgenciaCodigo},
          {tCaixa, kRight, 5, 45, kRow, "Vencimento", &TgbSlip::Vencimento, nullptr, true},
          {tLinhas, 0, 5 + kRow, 100, kRow, "Pagador", nullptr, &TgbSlip::Pagador},
          {tCaixa, 100, 5 + kRow, 45, kRow, "Nosso Número", &TgbSlip::NossoNumero},
          {tCaixa, kRight, 5 + kRow, 45, kRow, "(=) Valor do Documento", &TgbSlip::ValorDocumento, nullptr, true},
          {tCaixa, 0, 5 + 2 * kRow, 100, kRow, "Recebi(emos) o bloqueto/título com as características acima", nullptr},
          {tCaixa, 100, 5 + 2 * kRow, 45, kRow, "Data", nullptr},
          {tCaixa, kRight, 5 + 2 * kRow, 45, kRow, "Assinatura", nullptr},
          {tCorte, 0, 35, kWidth, 0, nullptr},
      },
      {
          {tTexto, 0, 0, 45, 6, nullptr, &TgbSlip::NomeBanco, nullptr, false, 10, true},
          {tCodigoBanco, 45, 0, 20, 6, nullptr},
          {tTexto, 65, 1, 125, 5, "Recibo do Pagador", nullptr, nullptr, true, 9, true},
          {tCaixa, 0, 7, 100, kRow, "Beneficiário", &TgbSlip::Beneficiario},
          {tCaixa, 100, 7, 45, kRow, "Agência/Código do Beneficiário", &TgbSlip::AgenciaCodigo},
          {tCaixa, kRight, 7, 45, kRow, "Vencimento", &TgbSlip::Vencimento, nullptr, true},
          {tLinhas, 0, 7 + kRow, 100, 2 * kRow, "Pagador", nullptr, &TgbSlip::Pagador},
          {tCaixa, 100, 7 + kRow, 45, kRow, "Nosso Número", &TgbSlip::NossoNumero},
          {tCaixa, kRight, 7 + kRow, 45, kRow, "(=) Valor do Documento", &TgbSlip::ValorDocumento, nullptr, true},
          {tCaixa, 100, 7 + 2 * kRow, 45, kRow, "Nº do Documento", &TgbSlip::NumeroDocumento},
          {tCaixa, kRight, 7 + 2 * kRow, 45, kRow, "(=) Valor Cobrado", nullptr, nullptr, true},
          {tTexto, 100, 7 + 3 * kRow + 1, 90, 4, "Autenticação Mecânica", nullptr, nullptr, true, kCaption},
          {tCorte, 0, 7 + 3 * kRow + 8, kWidth, 0, nullptr},
      },
      {
          {tTexto, 0, 0, 45, 6, nullptr, &TgbSlip::NomeBanco, nullptr, false, 10, true},
          {tCodigoBanco, 45, 0, 20, 6, nullptr},
          {tTexto, 65, 1, 125, 5, nullptr, &TgbSlip::LinhaDigitavel, nullptr, true, 9.5, true},
          {tCaixa, 0, 7, kRight, kRow, "Local de Pagamento", &TgbSlip::LocalPagamento},
          {tCaixa, kRight, 7, 45, kRow, "Vencimento", &TgbSlip::Vencimento, nullptr, true, kValue, true},
          {tCaixa, 0, 7 + kRow, kRight, kRow, "Beneficiário", &TgbSlip::Beneficiario},
          {tCaixa, kRight, 7 + kRow, 45, kRow, "Agência/Código do Beneficiário", &TgbSlip::AgenciaCodigo, nullptr, true},
          {tCaixa, 0, 7 + 2 * kRow, 30, kRow, "Data do Documento", &TgbSlip::DataDocumento},
          {tCaixa, 30, 7 + 2 * kRow, 40, kRow, "Nº do Documento", &TgbSlip::NumeroDocumento},
          {tCaixa, 70, 7 + 2 * kRow, 20, kRow, "Espécie Doc.", &TgbSlip::EspecieDocumento},
          {tCaixa, 90, 7 + 2 * kRow, 15, kRow, "Aceite", &TgbSlip::Aceite},
          {tCaixa, 105, 7 + 2 * kRow, 40, kRow, "Data do Processamento", &TgbSlip::DataProcessamento},
          {tCaixa, kRight, 7 + 2 * kRow, 45, kRow, "Nosso Número", &TgbSlip::NossoNumero, nullptr, true},
          {tCaixa, 0, 7 + 3 * kRow, 30, kRow, "Uso do Banco", &TgbSlip::UsoBanco},
          {tCaixa, 30, 7 + 3 * kRow, 20, kRow, "Carteira", &TgbSlip::Carteira},
          {tCaixa, 50, 7 + 3 * kRow, 20, kRow, "Espécie", nullptr},
          {tCaixa, 70, 7 + 3 * kRow, 35, kRow, "Quantidade", nullptr},
          {tCaixa, 105, 7 + 3 * kRow, 40, kRow, "Valor", nullptr},
          {tCaixa, kRight, 7 + 3 * kRow, 45, kRow, "(=) Valor do Documento", &TgbSlip::ValorDocumento, nullptr, true, kValue, true},
          {tLinhas, 0, 7 + 4 * kRow, kRight, 5 * kRow, "Instruções (texto de responsabilidade do beneficiário)", nullptr, &TgbSlip::Instrucoes},
          {tCaixa, kRight, 7 + 4 * kRow, 45, kRow, "(-) Desconto / Abatimento", nullptr},
          {tCaixa, kRight, 7 + 5 * kRow, 45, kRow, "(-) Outras Deduções", nullptr},
          {tCaixa, kRight, 7 + 6 * kRow, 45, kRow, "(+) Mora / Multa", nullptr},
          {tCaixa, kRight, 7 + 7 * kRow, 45, kRow, "(+) Outros Acréscimos", nullptr},
          {tCaixa, kRight, 7 + 8 * kRow, 45, kRow, "(=) Valor Cobrado", nullptr},
          {tLinhas, 0, 7 + 9 * kRow, kWidth, 2 * kRow, "Pagador", nullptr, &TgbSlip::Pagador},
          {tCaixa, 0, 7 + 11 * kRow, kRight, 6, "Sacador/Avalista", &TgbSlip::Avalista},
          {tCaixa, kRight, 7 + 11 * kRow, 45, 6, "Código de Baixa", nullptr},
          {tTexto, 100, 7 + 11 * kRow + 7, 90, 4, "Autenticação Mecânica - Ficha de Compensação", nullptr, nullptr, true, kCaption},
          {tBarras, 0, 7 + 11 * kRow + 12, 0, kBarHeight, nullptr},
      },
  };
  return layout;
}

// A layout that differs from the standard one in some boxes: its tables are
// the standard ones with those captions (and fields) replaced, and some
// positions added.
struct TMudanca {
  const char *de, *para;
  QString TgbSlip::*campo;  // null: the field stays
};

TTabela Altera(const TTabela &base, const std::vector<TMudanca> &mudancas, const TTabela &novas = {}) {
  TTabela out = base;
  for (const TMudanca &m : mudancas)
    for (TPosicao &p : out)
      if (p.titulo && qstrcmp(p.titulo, m.de) == 0) {
        p.titulo = m.para;
        if (m.campo) p.campo = m.campo;
      }
  out.insert(out.end(), novas.begin(), novas.end());
  return out;
}

// The beneficiary's address, at the right of the name in the form's beneficiary box.
const TPosicao kEnderecoNaFicha{tTexto, 60, 7 + kRow + 4.2, 84, 4, nullptr, &TgbSlip::EnderecoBeneficiario, nullptr, true, 6};

// CAIXA slip ("Leiaute do boleto CAIXA"): the beneficiary's tax number and
// address on the form.
const TLayout &Caixa() {
  static const std::vector<TMudanca> ficha{
      {"Agência/Código do Beneficiário", "Agência / Código do Beneficiário", nullptr},
      {"Beneficiário", "Beneficiário / CPF-CNPJ", nullptr},
  };
  static const TLayout layout{"104", Padrao().entrega, Padrao().recibo, Altera(Padrao().ficha, ficha, {kEnderecoNaFicha})};
  return layout;
}

// HSBC unregistered collection ("CNR"): the beneficiary code alone, the
// beneficiary's street and complement on the form, no acceptance.
const TLayout &HsbcCnr() {
  static const std::vector<TMudanca> codigo{{"Agência/Código do Beneficiário", "Código do Beneficiário", nullptr}};
  static const std::vector<TMudanca> ficha{
      {"Agência/Código do Beneficiário", "Código do Beneficiário", nullptr},
      {"Aceite", "", &TgbSlip::Vazio},
  };
  static const TLayout layout{"399", Altera(Padrao().entrega, codigo), Altera(Padrao().recibo, codigo),
                              Altera(Padrao().ficha, ficha, {kEnderecoNaFicha})};
  return layout;
}

const TLayout &LayoutDe(const QString &name) {
  if (name == u"104") return Caixa();
  if (name == u"399") return HsbcCnr();
  return Padrao();
}

QFont Fonte(double points, bool bold) {
  QFont font(printfonts::SansFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

TReportFont FonteInstrucoes() {
  TReportFont f;
  f.Name = printfonts::SansFamily();
  f.Size = kValue;
  return f;
}

const TPosicao &CaixaInstrucoes() {
  for (const TPosicao &p : Padrao().ficha)
    if (p.linhas == &TgbSlip::Instrucoes) return p;
  throw std::logic_error("the standard layout has no instruction box");
}

void PaintSection(QPainter &painter, const TTabela &tabela, const TgbSlip &slip, double top, double dpi) {
  const auto px = [dpi](double mm) { return mm * dpi / 25.4; };
  const auto rect = [&](const TPosicao &p) { return QRectF(px(kLeft + p.x), px(top + p.y), px(p.w), px(p.h)); };
  const double pad = px(1);
  for (const TPosicao &p : tabela) {
    const QRectF r = rect(p);
    const Qt::Alignment horizontal = p.direita ? Qt::AlignRight : Qt::AlignLeft;
    switch (p.tipo) {
      case tCaixa:
      case tLinhas: {
        painter.setPen(QPen(Qt::black, px(0.2)));
        painter.drawRect(r);
        painter.setFont(Fonte(kCaption, false));
        painter.drawText(r.adjusted(pad, px(0.3), -pad, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(p.titulo));
        painter.setFont(Fonte(p.fonte, p.negrito));
        if (p.campo) {
          painter.drawText(r.adjusted(pad, 0, -pad, -px(0.6)), horizontal | Qt::AlignBottom | Qt::TextSingleLine, slip.*p.campo);
        } else if (p.linhas) {
          const double line = px(kLinha);
          double y = r.top() + px(kPrimeiraLinha);
          for (const QString &text : slip.*p.linhas) {
            if (y + line > r.bottom()) break;
            painter.drawText(QRectF(r.left() + pad, y, r.width() - 2 * pad, line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            y += line;
          }
        }
        break;
      }
      case tTexto:
        painter.setFont(Fonte(p.fonte, p.negrito));
        painter.drawText(r, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         p.campo ? slip.*p.campo : QString::fromUtf8(p.titulo));
        break;
      case tCodigoBanco:
        painter.setPen(QPen(Qt::black, px(0.6)));
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setFont(Fonte(13, true));
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, slip.Banco + u'-' + slip.DigitoBanco);
        painter.setPen(QPen(Qt::black, px(0.2)));
        break;
      case tBarras: {
        TBarCode bars(bcInterleaved2of5, slip.CodigoBarras);
        bars.SetQuietZone(kQuietModules);
        bars.Paint(painter, QRectF(r.left(), r.top(), px(bars.TotalWidthMm(kNarrowBar)), r.height()));
        break;
      }
      case tCorte: {
        QPen pen(Qt::black, px(0.2), Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
        painter.setPen(QPen(Qt::black, px(0.2)));
        break;
      }
    }
  }
}

// HTML that loads nothing from outside its own text.
class ReciboDocument : public QTextDocument {
protected:
  QVariant loadResource(int, const QUrl &) override { return {}; }
};

void PaintHtml(QPainter &painter, const QString &html, double top, double dpi) {
  const auto px = [dpi](double mm) { return mm * dpi / 25.4; };
  ReciboDocument doc;
  doc.documentLayout()->setPaintDevice(painter.device());
  doc.setDefaultFont(Fonte(kValue, false));
  doc.setHtml(html);
  doc.setTextWidth(px(kWidth));
  const QRectF clip(0, 0, px(kWidth), px(kReciboAltura));
  painter.save();
  painter.translate(px(kLeft), px(top));
  doc.drawContents(&painter, clip);
  painter.restore();
}

QPageSize A4() { return QPageSize(PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch); }

class SlipPages : public TPageSource {
public:
  explicit SlipPages(const std::vector<TgbSlip> &slips) : slips(slips) {}
  int PageCount() const override { return int(slips.size()); }
  QSizeF PageSizePoints(int) const override { return PageSizeMm() / 25.4 * 72; }
  void PaintPage(QPainter &painter, int i, double dpi) const override { PaintSlip(painter, slips[size_t(i)], dpi); }

private:
  const std::vector<TgbSlip> &slips;
};

}  // namespace

QSizeF PageSizeMm() { return {210, 297}; }

QStringList QuebraInstrucoes(const QStringList &entries) {
  QStringList lines;
  const TReportFont font = FonteInstrucoes();
  for (const QString &entry : entries) lines << WrapText(entry, font, CaixaInstrucoes().w - 2);
  return lines.mid(0, int((CaixaInstrucoes().h - kPrimeiraLinha) / kLinha));
}

void PaintSlip(QPainter &painter, const TgbSlip &slip, double dpi) {
  const TLayout &layout = LayoutDe(slip.Layout);
  if (slip.ComprovanteEntrega) PaintSection(painter, layout.entrega, slip, 8, dpi);
  if (slip.ReciboHTML.isEmpty()) PaintSection(painter, layout.recibo, slip, kReciboTopo, dpi);
  else PaintHtml(painter, slip.ReciboHTML, kReciboTopo, dpi);
  PaintSection(painter, layout.ficha, slip, 100, dpi);
}

void Imprime(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title) {
  if (!printerName.isEmpty() && QFileInfo(printerName).isDir()) {
    // A folder takes every job as the next numbered PDF file, as a PDF printer would.
    const QDir folder(printerName);
    int n = int(folder.entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    QString file;
    do file = folder.filePath(QStringLiteral("%1-%2.pdf").arg(title).arg(++n, 4, 10, QChar(u'0')));
    while (QFileInfo::exists(file));
    GravaPDF(slips, file, title);
    return;
  }
  const QString target = printers::Resolve(printerName);
  const QString refused = QStringLiteral("A impressora \"%1\" não aceitou os boletos").arg(target);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(target);
  printer.setDocName(title);
  printer.setFullPage(true);
  printer.setPageSize(A4());
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer))
    throw EPrinterError(refused);
  for (size_t i = 0; i < slips.size(); ++i) {
    if (i > 0) printer.newPage();
    PaintSlip(painter, slips[i], printer.resolution());
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) throw EPrinterError(refused);
}

void GravaPDF(const std::vector<TgbSlip> &slips, const QString &fileName, const QString &title) {
  try {
    QPdfWriter writer(fileName);
    writer.setResolution(int(kPdfDpi));
    writer.setCreator(QStringLiteral("kovra"));
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(A4(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(fileName));
    for (size_t i = 0; i < slips.size(); ++i) {
      if (i > 0) writer.newPage();
      PaintSlip(painter, slips[i], kPdfDpi);
    }
    if (!painter.end()) throw EPrinterError(QStringLiteral("O arquivo PDF %1 não pôde ser gravado").arg(fileName));
  } catch (...) {
    QFile::remove(fileName);
    throw;
  }
}

void Visualiza(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title) {
  SlipPages pages(slips);
  TPrintPreviewDialog dialog(pages, title);
  dialog.SetupButton()->hide();
  dialog.OnPrint = [&] { Imprime(slips, printerName, title); };
  ShowPreview(dialog);
}

}  // namespace slippage
