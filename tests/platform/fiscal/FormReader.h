#pragma once
// The printed fiscal forms read back as a clerk and a scanner read them: the PDF's text
// (pdftotext), its words with their boxes (pdftotext -bbox), the bar and QR codes of a
// page (pdftoppm, zbarimg), and the golden comparison of the words by page and position.
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

class TCustomReport;

struct TPdfWord {
  int pagina = 0;  // from 0
  QRectF caixa;    // mm from the page's top left
  QString texto;
};

// The text of the PDF by pages, in reading order (a box's lines one after another), or
// as laid out on the page (a row of a table on one line).
QStringList PdfPaginas(const QString &pdf, bool comoNaPagina = false);
QString PdfTexto(const QString &pdf);
std::vector<TPdfWord> PdfPalavras(const QString &pdf);
// The codes zbarimg reads on a page rendered at 300 dpi, each "CODE-128:value" or "QR-Code:value".
QStringList Codigos(const QString &pdf, int pagina = 0);
// Pairs of words drawn over each other, as "page: a / b".
QStringList Sobrepostas(const std::vector<TPdfWord> &palavras);
// The words that lie outside every text the form placed on their sheet (each text's
// rectangle is the inside of its box): "page: word".
QStringList ForaDasCaixas(const std::vector<TPdfWord> &palavras, const TCustomReport &form);
// The captions that the text does not hold (blanks between words are free).
QStringList Faltando(const QString &texto, const QStringList &legendas);

// Compares the PDF's words (page, position to half a millimetre, text with the masks
// replaced by "#") with those of the golden PDF of that name in the folder; an empty
// text when they agree, else the line diff of the words (as a golden file's). With
// KOVRA_UPDATE_GOLDEN set the PDF becomes the golden one (and its PNG rendering beside it,
// for looking at).
QString ComparaGolden(const QString &pdf, const QString &pastaGolden, const QString &nome,
                      const std::vector<QRegularExpression> &mascaras);
// The masks of what changes from run to run: dates, times, protocols.
std::vector<QRegularExpression> MascarasDeData();
// Copies the PDF and its pages as PNG (60 dpi) into build/screens/forms, to look at.
void GuardaParaVer(const QString &pdf, const QString &nome);

// What every printed form owes, checked on its PDF: the captions, the codes a scanner reads
// on its first page, no word over another nor outside the texts of the form (the report
// that drew it, or one drawn again from the same XML), and its golden PDF. Returns the
// PDF's text.
QString ConfereFormulario(const QString &pdf, TCustomReport &form, const QString &pastaGolden, const QString &nome,
                          const QStringList &legendas, const QStringList &codigos,
                          const std::vector<QRegularExpression> &mascaras);

// The captions the manuals require on every DANFE, DACTE, DAMDFE and DANFE NFC-e.
QStringList LegendasDanfe();
QStringList LegendasDacte();
QStringList LegendasDamdfe();
QStringList LegendasDanfce();
