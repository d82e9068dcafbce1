#pragma once
// The module's text, number, date, check-digit and digest utilities: pure
// functions, no database, no screen. "Blank" is the space character alone.
#include "System.h"

#include <QString>
#include <QVariant>
#include <array>

// ---- Alignment and padding --------------------------------------------------

QString SomenteNumeros(const QString &Texto);
QString RemoveEspacosEsquerda(const QString &Texto);
QString RemoveEspacosDireita(const QString &Texto);
QString RemoveEspacosExtremos(const QString &Texto);
// The padding is counted on the text as passed in, before its outer blanks
// are removed; a longer text is neither padded nor cut.
QString AlinhaDireita(const QString &Texto, int Tamanho);
QString AlinhaEsquerda(const QString &Texto, int Tamanho);
QString PreencheZerosEsquerda(const QString &Texto, int Tamanho);
QString ReplicaCaractere(QChar Caractere, int Quantidade);
QString ReplicaTexto(const QString &Texto, int Quantidade);
QString GeraEspacos(int Quantidade);
// Widened to Largura by one more blank after each blank, left to right, the rest in front of
// the last word (at the end when the text ends in a blank); a text without blanks stays as
// it is, one of Largura or more characters is cut to Largura.
QString JustificaTexto(const QString &Texto, int Largura);
// The text's digits as a number of at least 15 digits; fifteen zeros without digits.
QString FormataNumeroZeros15(const QString &Texto);

// ---- Character replacement and cleaning -------------------------------------

QString SubstituiCaractere(const QString &Texto, QChar Antigo, QChar Novo);
// Delete from a 1-based position; nothing past the end.
QString RemoveTrecho(const QString &Texto, int Posicao, int Quantidade);
// Accented Latin-1 letters to their base letter (Å, Ý, Ø … stay).
QString RemoveAcentos(const QString &Texto);
// Carriage returns and line feeds among the first n characters (n the length of the text
// trimmed of blanks and control characters) become blanks; the text keeps its length.
QString QuebrasEmBranco(const QString &Texto);
// One character for another, for text-mode printers; an empty text gives one blank.
QString RemoveCaracteresEspeciais(const QString &Texto);

// ---- Dates and numbers ------------------------------------------------------

struct TDataHora {
  quint16 Ano = 0;
  quint16 Mes = 0;
  quint16 Dia = 0;
  quint16 Hora = 0;
  quint16 Minuto = 0;
  quint16 Segundo = 0;
  quint16 Milissegundo = 0;
};

void DecodificaDataHora(TDataHora &Partes, TDateTime DataHora);
// The first day of the month, at midnight.
TDateTime PrimeiroDiaMes(TDateTime Data);
// The decimal value the caller means, halves to the even neighbour: 0.125 to 2
// decimals is 0.12, 1.015 is 1.02 (whatever the double's last binary digits say).
double ArredondaCasasDecimais(int Casas, double Valor);
// Thousands separators are dropped first; the default when the text is no number.
double TextoParaNumero(const QString &Texto, double Padrao);
QVariant RetornaNvl(const QVariant &Valor, const QVariant &Substituto);

// ---- Check digits -----------------------------------------------------------
// A non-digit where a digit is expected raises EConvertError.

// General check digit (position 5) of a 44-digit bank-slip barcode. Missing
// positions count as 0; fewer than 5 characters is not valid.
bool ValidaCodigoBarrasBoleto(const QString &Codigo);
// The three field check digits (positions 10, 21, 32) of a 47-digit typed line;
// fewer than 32 characters is not valid.
bool ConferemDacsLinhaDigitavel(const QString &Linha);
// The general check digit (position 33) of a typed line of exactly 47 digits, checked on the
// 44-digit barcode the line is rearranged into.
bool ConfereDigitoGeralLinhaDigitavel(const QString &Linha);
// A typed line whose three field digits and general digit all check.
bool ValidaLinhaDigitavel(const QString &Linha);
// Weights 2..PesoMaximo from the right; Resto gives the raw remainder instead of the digit.
QString CalculaModulo11(const QString &Digitos, int PesoMaximo, bool Resto);
// Agency and account digit of up to 7 digits (weights 2, 7, 6, 5, 4, 3, 2), padded
// with zeros on the left: an empty number is 0000000, digit 0.
QString CalculaDigitoModulo11Peso7(const QString &Numero);
// Modulus 10 or 11 (any other gives 0); non-digits are skipped.
int CalculaDigitoModulo(const QString &Digitos, int Modulo);

// ---- Digests and encodings --------------------------------------------------

using TSHA1Digest = std::array<quint8, 20>;

// One byte per character (the digested texts are plain ASCII).
void CalculaSHA1(const QString &Texto, TSHA1Digest &Digest);
QString ConverteDigestHex(const TSHA1Digest &Digest);
// 6-bit groups of the characters' 8-bit values, the last one zero-filled; no padding.
QString CodificaRadix64(const QString &Texto);
