/*
 * Converts and checks text, numbers and dates, with most of the weight on check digits for bank
 * slips and accounts. The character replacements share one map lookup, and the padding functions
 * share ReplicaCaractere. Validation of a typed line first checks its three fields, then
 * rearranges it into a barcode and checks that. Positions passed to DigitAt and DigitsOf are
 * 1-based, as in the slip layouts, while direct string indexing is 0-based.
 */
#include "U_Utils.h"
#include "SysConst.h"

#include "DecimalRound.h"
#include "SysUtils.h"
#include "Variants.h"

#include <QCryptographicHash>
#include <QHash>
#include <algorithm>

namespace {

struct Replacement {
  const char16_t *characters;
  char16_t replacement;
};

// Each character of a rule maps to that rule's single replacement; if a character appears twice,
// the later rule wins.
QHash<char16_t, char16_t> BuildMap(std::initializer_list<Replacement> rules) {
  QHash<char16_t, char16_t> map;
  for (const Replacement &rule : rules)
    for (const char16_t *c = rule.characters; *c; ++c) map.insert(*c, rule.replacement);
  return map;
}

// Replaces one for one, so the length never changes; a character absent from the map falls back to
// itself.
QString MapCharacters(const QString &text, const QHash<char16_t, char16_t> &map) {
  QString out = text;
  for (QChar &c : out) c = QChar(map.value(c.unicode(), c.unicode()));
  return out;
}

const QHash<char16_t, char16_t> &AccentMap() {
  // Built on the first call and reused afterwards.
  static const QHash<char16_t, char16_t> map = BuildMap({
      {u"ÀÁÂÃÄ", u'A'}, {u"Ç", u'C'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'}, {u"Ñ", u'N'},
      {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'}, {u"àáâãä", u'a'}, {u"ç", u'c'}, {u"èéêë", u'e'},
      {u"ìíîï", u'i'}, {u"ñ", u'n'}, {u"òóôõö", u'o'}, {u"ùúûü", u'u'},
  });
  return map;
}

// What a text-mode printer cannot print. Ü and ü are left alone on purpose.
const QHash<char16_t, char16_t> &PrinterMap() {
  static const QHash<char16_t, char16_t> map = BuildMap({
      {u"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", u' '},
      {u"¡", u'I'}, {u"¢", u'c'}, {u"¥ýÿ", u'y'}, {u"¦ª", u'a'}, {u"§°ºø", u'o'}, {u"²", u'2'},
      {u"³", u'3'}, {u"µ", u'u'}, {u"ÀÁÂÃÄÅÆ", u'A'}, {u"Ç", u'C'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'},
      {u"Ð", u'D'}, {u"Ñ", u'N'}, {u"ÒÓÔÕÖØ", u'O'}, {u"ÙÚÛ", u'U'}, {u"ÝŸ", u'Y'}, {u"ß", u'b'},
      {u"àáâãäåæ", u'a'}, {u"ç", u'c'}, {u"èéêë", u'e'}, {u"ìíîï", u'i'}, {u"ñ", u'n'}, {u"òóôõö", u'o'},
      {u"ùúû", u'u'}, {u"Œ", u'R'}, {u"œŠ", u'S'}, {u"Ž", u'Z'}, {u"ž", u'z'}, {u"ƒ", u'f'},
  });
  return map;
}

// The digit at a 1-based position; anything else is the run time's conversion error.
int DigitAt(const QString &text, int position) {
  // There is no range check here: callers must keep position between 1 and the text's length.
  const QChar c = text[position - 1];
  if (c < u'0' || c > u'9') throw EConvertError(SysConst::InvalidInteger(c));
  return c.unicode() - u'0';
}

// Weights 2, 1, 2, 1 … from the right; a two-digit product counts as the sum of its digits.
int Modulo10(const QList<int> &digits) {
  int sum = 0;
  bool two = true;
  for (qsizetype i = digits.size(); i-- > 0; two = !two) {
    const int product = digits[i] * (two ? 2 : 1);
    sum += product / 10 + product % 10;
  }
  // For 7, 8 the products are 16, counted as 1 + 6, and 7, so the sum is 14 and the digit 6. A
  // multiple of 10 needs its own case, or the result would be 10.
  return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

QList<int> DigitsOf(const QString &text, int first, int last) {
  QList<int> digits;
  for (int position = first; position <= last; ++position) digits << DigitAt(text, position);
  return digits;
}

}  // namespace

QString SomenteNumeros(const QString &Texto) {
  QString out;
  for (QChar c : Texto)
    if (c >= u'0' && c <= u'9') out += c;
  return out;
}

QString RemoveEspacosEsquerda(const QString &Texto) {
  qsizetype i = 0;
  while (i < Texto.size() && Texto[i] == u' ') ++i;
  return Texto.mid(i);
}

QString RemoveEspacosDireita(const QString &Texto) {
  qsizetype n = Texto.size();
  while (n > 0 && Texto[n - 1] == u' ') --n;
  return Texto.left(n);
}

QString RemoveEspacosExtremos(const QString &Texto) { return RemoveEspacosEsquerda(RemoveEspacosDireita(Texto)); }

// Put together in one piece: a layout aligns most of the numbers it prints.
QString AlinhaDireita(const QString &Texto, int Tamanho) {
  QStringView t(Texto);
  while (!t.isEmpty() && t.back() == u' ') t.chop(1);
  while (!t.isEmpty() && t.front() == u' ') t = t.mid(1);
  // Uses the untrimmed length: " 12 " aligned to 6 gets 2 blanks in front of "12", so the result
  // has 4 characters, not 6.
  const qsizetype espacos = std::max<qsizetype>(Tamanho - Texto.size(), 0);
  // Nothing to pad or trim, so the original string is returned without building a new one.
  if (!espacos && t.size() == Texto.size()) return Texto;
  QString alinhado(espacos + t.size(), u' ');
  std::copy(t.begin(), t.end(), alinhado.begin() + espacos);
  return alinhado;
}

QString AlinhaEsquerda(const QString &Texto, int Tamanho) {
  return RemoveEspacosExtremos(Texto) + GeraEspacos(Tamanho - int(Texto.size()));
}

QString PreencheZerosEsquerda(const QString &Texto, int Tamanho) {
  return ReplicaCaractere(u'0', Tamanho - int(Texto.size())) + RemoveEspacosExtremos(Texto);
}

QString ReplicaCaractere(QChar Caractere, int Quantidade) {
  // Callers pass differences such as Tamanho less the text's size, which go negative for long
  // texts; those give an empty string.
  return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString ReplicaTexto(const QString &Texto, int Quantidade) {
  return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString GeraEspacos(int Quantidade) { return ReplicaCaractere(u' ', Quantidade); }

QString JustificaTexto(const QString &Texto, int Largura) {
  if (Texto.size() >= Largura) return Texto.left(Largura);
  if (!Texto.contains(u' ')) return Texto;
  QString texto = Texto;
  qsizetype de = 0;  // the search goes on after the blank last put in
  // "a bc d" widened to 9 becomes "a  bc d", then "a  bc  d"; no blank is left to find, so the
  // last one goes before "d", giving "a  bc   d".
  while (texto.size() < Largura) {
    const qsizetype branco = texto.indexOf(u' ', de);
    if (branco < 0) {
      texto.insert(de, GeraEspacos(int(Largura - texto.size())));
      break;
    }
    texto.insert(branco + 1, u' ');
    // Skips both the blank found and the one inserted; otherwise the same gap would be found again
    // and take all the padding.
    de = branco + 2;
  }
  return texto;
}

QString FormataNumeroZeros15(const QString &Texto) {
  QString digits = SomenteNumeros(Texto);
  while (digits.startsWith(u'0')) digits.remove(0, 1);
  // Leading zeros are gone by now, so only significant digits count towards 15: "0012-3" gives
  // 000000000000123. Longer numbers are not cut.
  return digits.rightJustified(15, u'0');
}

QString SubstituiCaractere(const QString &Texto, QChar Antigo, QChar Novo) {
  QString out = Texto;
  return out.replace(Antigo, Novo);
}

QString RemoveTrecho(const QString &Texto, int Posicao, int Quantidade) {
  QString out = Texto;
  Delete(out, Posicao, Quantidade);
  return out;
}

QString RemoveAcentos(const QString &Texto) { return MapCharacters(Texto, AccentMap()); }

QString QuebrasEmBranco(const QString &Texto) {
  QString texto = Texto;
  const int n = std::min<int>(Trim(Texto).size(), texto.size());
  for (int i = 0; i < n; ++i)
    if (texto[i] == QChar(13) || texto[i] == QChar(10)) texto[i] = ' ';
  return texto;
}

QString RemoveCaracteresEspeciais(const QString &Texto) {
  if (Texto.isEmpty()) return QStringLiteral(" ");
  return MapCharacters(Texto, PrinterMap());
}

void DecodificaDataHora(TDataHora &Partes, TDateTime DataHora) {
  DecodeDate(DataHora, Partes.Ano, Partes.Mes, Partes.Dia);
  DecodeTime(DataHora, Partes.Hora, Partes.Minuto, Partes.Segundo, Partes.Milissegundo);
}

TDateTime PrimeiroDiaMes(TDateTime Data) {
  quint16 year, month, day;
  DecodeDate(Data, year, month, day);
  return EncodeDate(year, month, 1);
}

double ArredondaCasasDecimais(int Casas, double Valor) { return RoundHalfEven(Valor, Casas); }

double TextoParaNumero(const QString &Texto, double Padrao) {
  // Only the thousands mark that cannot be the decimal one is dropped.
  const QChar thousands = FormatSettings.DecimalSeparator == u',' ? u'.' : u',';
  // With a decimal comma, "1.234,56" is read as 1234.56. The mark is removed wherever it stands,
  // so "1.5" is then read as 15.
  return StrToFloatDef(QString(Texto).remove(thousands), Padrao);
}

QVariant RetornaNvl(const QVariant &Valor, const QVariant &Substituto) {
  return VarIsNull(Valor) ? Substituto : Valor;
}

bool ValidaCodigoBarrasBoleto(const QString &Codigo) {
  if (Codigo.size() < 5) return false;
  int sum = 0;
  int weight = 2;
  for (int position = 44; position >= 1; --position) {
    // The check digit is left out of its own sum, and the weight does not advance over it.
    if (position == 5) continue;
    // A missing position adds nothing but still uses up its weight, so the others keep theirs.
    sum += (position <= Codigo.size() ? DigitAt(Codigo, position) : 0) * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int r = sum % 11;
  // The remainder 4 gives 7. Remainders 0 and 1 would give 11 and 10, which are not single digits,
  // so they become 1; 10 gives 1 anyway.
  const int expected = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
  return DigitAt(Codigo, 5) == expected;
}

bool ConferemDacsLinhaDigitavel(const QString &Linha) {
  if (Linha.size() < 32) return false;
  struct Field {
    int first, last, digit;
  };
  bool valid = true;
  // The comparison stands before "&& valid", so all three fields are read even after one fails,
  // and a non-digit in a later field still raises.
  for (const Field &f : {Field{1, 9, 10}, Field{11, 20, 21}, Field{22, 31, 32}})
    valid = Modulo10(DigitsOf(Linha, f.first, f.last)) == DigitAt(Linha, f.digit) && valid;
  return valid;
}

// The field digits leave the value and the due-date factor unguarded: only the general digit
// of the barcode the line stands for covers them (a 150,00 slip typed as 101,50 passes the
// field digits).
bool ConfereDigitoGeralLinhaDigitavel(const QString &Linha) {
  if (Linha.size() != 47) return false;
  // Takes line positions 1-4, 33-47, 5-9, 11-20 and 22-31, which is 4 + 15 + 5 + 10 + 10 = 44
  // digits. Position 33 lands on 5, where the barcode check expects the general digit, and the
  // field digits at 10, 21 and 32 drop out.
  const QString codigo = Linha.left(4) + Linha.mid(32, 15) + Linha.mid(4, 5) + Linha.mid(10, 10) + Linha.mid(21, 10);
  return ValidaCodigoBarrasBoleto(codigo);
}

bool ValidaLinhaDigitavel(const QString &Linha) {
  // The second check runs only if the first passes, so a non-digit after position 32 raises only
  // when the three fields are right.
  return ConferemDacsLinhaDigitavel(Linha) && ConfereDigitoGeralLinhaDigitavel(Linha);
}

QString CalculaModulo11(const QString &Digitos, int PesoMaximo, bool Resto) {
  int sum = 0;
  int weight = 2;
  for (int position = int(Digitos.size()); position >= 1; --position) {
    sum += DigitAt(Digitos, position) * weight;
    // Goes back to 2 after PesoMaximo; a maximum of 2 or less keeps the weight at 2 throughout.
    weight = weight >= PesoMaximo ? 2 : weight + 1;
  }
  const int r = sum % 11;
  if (Resto) return QString::number(r);
  // "123" with a maximum of 9 sums 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. Remainders 0 and 1
  // both give 0, unlike the barcode rule.
  return QString::number(r < 2 ? 0 : 11 - r);
}

QString CalculaDigitoModulo11Peso7(const QString &Numero) {
  // Refused instead of cut, since the weights cover exactly seven positions.
  if (Numero.size() > 7)
    throw EConvertError(QStringLiteral("'%1' não é um número de até 7 dígitos").arg(Numero));
  const QString padded = Numero.rightJustified(7, u'0');
  static const int weights[7] = {2, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  // "12345" becomes 0012345 and sums 6 + 10 + 12 + 12 + 10 = 50, remainder 6, digit 5.
  for (int i = 0; i < 7; ++i) sum += DigitAt(padded, i + 1) * weights[i];
  const int r = sum % 11;
  return QString::number(r < 2 ? 0 : 11 - r);
}

int CalculaDigitoModulo(const QString &Digitos, int Modulo) {
  QList<int> digits;
  // Filtering comes first so that punctuation does not use up a weight: "12-3" gives the same
  // digit as "123".
  for (QChar c : Digitos)
    if (c >= u'0' && c <= u'9') digits << c.unicode() - u'0';
  if (Modulo == 10) return Modulo10(digits);
  if (Modulo != 11) return 0;
  int sum = 0;
  int weight = 2;
  for (qsizetype i = digits.size(); i-- > 0;) {
    sum += digits[i] * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int r = sum % 11;
  return r < 2 ? 0 : 11 - r;
}

void CalculaSHA1(const QString &Texto, TSHA1Digest &Digest) {
  // Characters outside Latin-1 have no byte of their own here, so different texts containing them
  // can share a digest.
  const QByteArray hash = QCryptographicHash::hash(Texto.toLatin1(), QCryptographicHash::Sha1);
  // The copy has no bounds check; it fits because a SHA-1 hash is exactly the 20 bytes of
  // TSHA1Digest.
  std::copy(hash.cbegin(), hash.cend(), Digest.begin());
}

QString ConverteDigestHex(const TSHA1Digest &Digest) {
  // Two lowercase hex digits per byte, 40 in all.
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(Digest.data()), qsizetype(Digest.size())).toHex());
}

// The alphabet is the standard base-64 one; its "=" padding is not added.
QString CodificaRadix64(const QString &Texto) {
  // "a" gives "YQ" and "abc" gives "YWJj"; a decoder that insists on padding needs the "=" signs
  // put back.
  return QString::fromLatin1(Texto.toLatin1().toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}
