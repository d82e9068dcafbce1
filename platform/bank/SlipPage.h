#pragma once
// The laser slip page: the payer's receipt, the compensation form with its
// bars and, when asked, the delivery receipt, drawn by one painter from the
// position table of the slip's layout.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// A person as a slip shows them: the name with the tax number on one line (a
// name too long for its box is shortened, the tax number never), then the
// address lines.
struct TgbPessoa {
  QString Nome, Documento;
  QStringList Endereco;
};

// Every text of one slip, worked out and checked (TgbTitulo::Slip).
struct TgbSlip {
  QString Layout;  // "399" (unregistered), "104" or "" (standard)
  QString Banco, DigitoBanco, NomeBanco;
  QString CodigoBarras;  // 44 digits
  QString LinhaDigitavel;  // with separators
  QString LocalPagamento, Vencimento, AgenciaCodigo;
  TgbPessoa Beneficiario, Pagador, Avalista;
  QString DataDocumento, NumeroDocumento, EspecieDocumento, Aceite, DataProcessamento, NossoNumero;
  QString UsoBanco, Carteira, Moeda, ValorDocumento;
  QStringList Instrucoes;  // as the box holds them, one entry per printed line
  QString Vazio;  // what a box of a layout that leaves it empty shows
  bool ComprovanteEntrega = false;
  // A receipt of the beneficiary's own, in HTML, drawn in the place of the
  // payer's receipt; nothing it names outside itself (images, style sheets) is loaded.
  QString ReciboHTML;
};

// One text as the page draws it: its bounding box and the box (field) it
// belongs to, in millimetres from the page's top left, and its size in points.
struct TgbTextoSlip {
  QString Texto;
  QRectF Caixa, Limite;
  double Pontos;
};

namespace slippage {

// A4 portrait.
QSizeF PageSizeMm();
// The instruction text wrapped to the instruction box, as many lines as it holds.
QStringList QuebraInstrucoes(const QStringList &entries);
// Paints the slip on an unscaled painter of a device of that resolution.
// Every text is drawn inside its field, none over another: a text too wide
// for its field is drawn smaller, down to 6 points, and then shortened with
// an ellipsis (a tax number, a date, an amount or the typed line never is).
void PaintSlip(QPainter &painter, const TgbSlip &slip, double dotsPerInch);
// The texts PaintSlip draws at that resolution, where it draws them.
std::vector<TgbTextoSlip> TextosSlip(const TgbSlip &slip, double dotsPerInch);

// One page per slip, as one job: to the printer (the default one when the name
// is empty; EPrinterError when none takes the job; a name that is a folder
// takes the job as its next numbered PDF file "<title>-0001.pdf"; with the print
// folder set, printers::PrintFolder, the job lands there as any print), or to a PDF
// file (no file is left when it cannot be written).
void Imprime(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title);
void GravaPDF(const std::vector<TgbSlip> &slips, const QString &fileName, const QString &title);
// Shows the slips in the print preview; its print button prints them.
void Visualiza(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title);

}  // namespace slippage
