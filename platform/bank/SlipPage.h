#pragma once
// The laser slip page: the payer's receipt, the compensation form with its
// bars and, when asked, the delivery receipt, drawn by one painter from the
// position table of the slip's layout.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// Every text of one slip, worked out and checked (TgbTitulo::Slip).
struct TgbSlip {
  QString Layout;  // "399" (unregistered), "104" or "" (standard)
  QString Banco, DigitoBanco, NomeBanco;
  QString CodigoBarras;  // 44 digits
  QString LinhaDigitavel;  // with separators
  QString LocalPagamento, Vencimento, Beneficiario, EnderecoBeneficiario, AgenciaCodigo;
  QString DataDocumento, NumeroDocumento, EspecieDocumento, Aceite, DataProcessamento, NossoNumero;
  QString UsoBanco, Carteira, ValorDocumento;
  QStringList Instrucoes;  // as the box holds them, one entry per printed line
  QStringList Pagador;     // name and tax number, street, postal code and city
  QString Avalista;
  QString Vazio;  // what a box of a layout that leaves it empty shows
  bool ComprovanteEntrega = false;
  // A receipt of the beneficiary's own, in HTML, drawn in the place of the
  // payer's receipt; nothing it names outside itself (images, style sheets) is loaded.
  QString ReciboHTML;
};

namespace slippage {

// A4 portrait.
QSizeF PageSizeMm();
// The instruction text wrapped to the instruction box, as many lines as it holds.
QStringList QuebraInstrucoes(const QStringList &entries);
// Paints the slip on an unscaled painter of a device of that resolution.
void PaintSlip(QPainter &painter, const TgbSlip &slip, double dotsPerInch);

// One page per slip, as one job: to the printer (the default one when the name
// is empty; EPrinterError when none takes the job; a name that is a folder
// takes the job as its next numbered PDF file "<title>-0001.pdf"), or to a PDF
// file (no file is left when it cannot be written).
void Imprime(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title);
void GravaPDF(const std::vector<TgbSlip> &slips, const QString &fileName, const QString &title);
// Shows the slips in the print preview; its print button prints them.
void Visualiza(const std::vector<TgbSlip> &slips, const QString &printerName, const QString &title);

}  // namespace slippage
