#pragma once
// The FEBRABAN bank-slip rules every bank shares: the 44-digit bar code, the
// 47-digit typed line, their check digits, the due-date factor and the value.
// The 25-digit free field is each bank's own (BankRules.h).
#include <QDate>
#include <QString>
#include <stdexcept>

// Why a slip cannot be made; Limite() says what the rule allows, where it says something.
enum class TRecusaBoleto {
  BancoSemRegras,    // the bank has no slip rules
  CobrancaSemRegras, // the bank has rules, not for this collection (wallet, agreement, registration)
  NaoEBanco,         // the bank code is not one
  Vazio,             // missing
  NaoNumerico,       // not digits
  DigitosDemais,     // more digits than the field holds (Limite: how many it holds)
  TamanhoErrado,     // a slip number not of the bank's length (Limite: the length without its digit)
  PrefixoErrado,     // a slip number that does not start as the bank's must (Limite: the start)
  DigitoErrado,      // a slip number given with a wrong check digit (Limite: the right digit)
  Zero,              // a slip number of zeros
  ValorZero,         // a value that rounds to 0,00
  ValorForaDaFaixa,  // a value below 0,00 or above 99.999.999,99
  AntesDaDataBase,   // a due date not after the factor's base date, 07/10/1997
  ForaDaJanela,      // a due date outside the window banks read around the processing date (Limite: "dd/mm/yyyy a dd/mm/yyyy")
};

// A slip that cannot be made: the bank, the field (the member's path, as in
// "Cedente.ContaBancaria.CodigoAgencia"), the value as given and the rule it
// breaks. What() is an English text for logs, as in: Bank 237, field
// NossoNumero, value "0": zero is not a slip number. Whoever shows it to a
// user words it from the parts.
class EBoletoError : public std::invalid_argument {
public:
  EBoletoError(const QString &bank, const QString &field, const QString &value, TRecusaBoleto rule,
               const QString &limit = QString());
  QString Message() const { return QString::fromStdString(what()); }
  const QString &Banco() const { return banco; }
  const QString &Campo() const { return campo; }
  const QString &Valor() const { return valor; }
  TRecusaBoleto Regra() const { return regra; }
  const QString &Limite() const { return limite; }

private:
  QString banco, campo, valor;
  TRecusaBoleto regra;
  QString limite;
};

namespace febraban {

// Weights 2, 1, 2, 1 … from the right; a two-digit product counts as the sum
// of its digits; 10 minus the remainder of the sum by 10, 10 giving 0.
int Modulo10(const QString &digits);
// Weights 2 up to maxWeight, again from 2, from the right; the remainder of
// the sum by 11 (each bank maps it to its digit).
int Modulo11Resto(const QString &digits, int maxWeight = 9);
// The bar code's general digit over its other 43 digits: 11 minus the
// remainder of module 11 (weights 2-9); 0, 10 and 11 give 1.
int DigitoGeral(const QString &digits43);

// The window of due dates a bank reads a factor in: from 3,000 days before
// to 5,500 days after the processing date (FEBRABAN's rule for the restart of
// the factor). A factor names one day every 9,000 days; inside the window it
// names one day only.
constexpr int kJanelaAntes = 3000;
constexpr int kJanelaDepois = 5500;

// Days since the base date 07/10/1997 (1000 on 03/07/2000, 9999 on
// 21/02/2025), then again from 1000 on 22/02/2025, every 9,000 days. A due
// date on or before the base date throws EBoletoError (DataVencimento,
// AntesDaDataBase), one outside the window around the processing date
// (DataVencimento, ForaDaJanela): a bank would read its factor as another day.
// A null due date is the processing date plus 15 days.
int FatorVencimento(const QDate &vencimento, const QDate &processamento, const QString &bank);
QDate VencimentoEfetivo(const QDate &vencimento, const QDate &processamento);
// The due date a factor names: the one day of its 9,000-day cycles inside the window around
// the reference date (the day the slip is read), after the restart of 22/02/2025 as before
// it. Factor 0000 (a slip without a due date) gives an invalid date.
QDate VencimentoDoFator(int fator, const QDate &referencia);

// The value in cents: the currency value (four decimals) rounded once to
// cents, halves to the even cent. Throws EBoletoError for field
// ValorDocumento when it rounds to 0,00 (ValorZero) or lies below 0 or above
// 99.999.999,99 (ValorForaDaFaixa).
qint64 ValorEmCentavos(double valor, const QString &bank);

// bank (3) + currency 9 + general digit + factor (4) + cents (10) + free field (25).
QString CodigoBarras(const QString &bank, int fator, qint64 centavos, const QString &campoLivre);
// The 47 digits without separators: three fields with their module 10 digit,
// the general digit, factor and value.
QString LinhaDigitavel(const QString &codigoBarras);
// "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV".
QString LinhaDigitavelFormatada(const QString &linha47);
// Back from the 47 digits (separators allowed) to the 44: the field digits dropped.
QString CodigoBarrasDaLinha(const QString &linha);

}  // namespace febraban

// The FEBRABAN collection layout of utility bills and tributes ("arrecadação"): a 44-digit bar
// code of product "8", segment, value identifier, general digit (position 4), value (11 digits),
// company (segment 6: 8 digits, the CNPJ's root; any other: 4) and free field; its typed line is
// four blocks of 11 digits, each followed by its digit.
namespace arrecadacao {

// 10 for the value identifiers 6 and 7, 11 for any other character.
int Modulo(QChar identificadorValor);
// A block's or the general digit: modulo 10 as the bank slip's fields; modulo 11 with weights
// 2-9 from the right, 11 minus the remainder, 0 for a remainder of 0 or 1. Non-digits are
// skipped; any other modulus gives 0.
int Digito(const QString &digits, int modulo);
// The general digit over positions 1-3 and 5-44, in the modulus of position 3.
int DigitoGeral(const QString &codigo44);
// How many digits identify the company: 8 for segment 6, otherwise 4.
int TamanhoEmpresa(QChar segmento);
// The bar code of product 8: value in cents (or the reference quantity), company and free field
// of the segment's lengths (the free field padded with zeros on the right). Throws EBoletoError
// for a segment or identifier that is not a digit, a value of more than 11 digits, a company or
// free field with non-digits or too long.
QString CodigoBarras(QChar segmento, QChar identificadorValor, qint64 valor, const QString &empresa,
                     const QString &campoLivre);
// The 48 digits: the four blocks with their digit.
QString LinhaDigitavel(const QString &codigo44);
// Back from the 48 digits (separators allowed) to the 44: the block digits dropped.
QString CodigoBarrasDaLinha(const QString &linha48);

}  // namespace arrecadacao
