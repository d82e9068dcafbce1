#include "BankRules.h"

#include "Febraban.h"

#include <vector>

namespace bankrules {
namespace {

// Where a piece of the free field comes from.
enum TFonte { fAgencia, fConta, fCarteira, fCedente, fNossoNumero, fDigitoNN, fParcela, fDataJuliana, fLiteral, fCalculo };

struct TDados;
using TCalculo = QString (*)(const TDados &d, const QString &campoAteAqui);

struct TSegmento {
  TFonte fonte;
  int largura;
  int inicio = 1;  // slip number: the first digit taken (1-based)
  const char *literal = nullptr;
  TCalculo calculo = nullptr;
};

// The slip fields after their checks: digits, zero-filled to the widths the
// bank's row asks for.
struct TDados {
  const TDadosCobranca &in;
  QString agencia, conta, carteira, cedente, convenio, parcela;
  QString numero, digito;
};

enum TRegraDigito {
  dvNenhum,
  dvBase9RestoX,       // weights 9..2 from the right, the remainder; 10 is "X"
  dvBase7RestoP,       // weights 2..7; 11 minus the remainder; remainder 0 is 0, 1 is "P"
  dvModulo10,          // module 10 of the digits the row names
  dvBase9Santander,    // weights 2..9; remainders 0 and 1 give 0, 10 gives 1, else 11 minus it
  dvBase9Caixa,        // weights 2..9; 11 minus the remainder, above 9 gives 0
  dvConstante3197,     // weights 3, 1, 9, 7 from the left; remainders 0 and 1 give 0, else 11 minus it
  dvHsbcCnr,           // two digits around the identifier type (below)
};

struct TRegra {
  const char *codigo;
  const char *digitoBanco;
  bool (*aplica)(const TDadosCobranca &);
  const char *campoVariante;  // named when no row of the bank applies
  int tamanhoNossoNumero;     // digits, without the check digit
  QString (*prefixo)(const TDados &);  // fixed start of the slip number, or null
  TRegraDigito regraDigito;
  QString (*baseDigito)(const TDados &);  // the digits the check digit covers; the number when null
  const char *exibicao;        // %c wallet, %n number, %d digit
  const char *nome;
  const char *agenciaCodigo;  // %a agency-digit, %t account-digit, %k beneficiary code-digit
  std::vector<TSegmento> campoLivre;
};

QString Digits(const QString &s, int n) { return s.right(n).rightJustified(n, u'0'); }

// ---- logic of single banks ---------------------------------------------------

QString AgenciaContaItau(const TDados &d, const QString &) { return QString::number(febraban::Modulo10(d.agencia + d.conta)); }
QString BaseItau(const TDados &d) {
  static const QStringList soCarteira{"126", "131", "146", "150", "168"};
  return soCarteira.contains(d.carteira) ? d.carteira + d.numero : d.agencia + d.conta + d.carteira + d.numero;
}
bool ItauCarteiraComum(const TDadosCobranca &in) {
  // These wallets carry the client's code and document number in the free field instead.
  static const QStringList especiais{"106", "107", "122", "142", "143", "195", "196", "198"};
  return !especiais.contains(in.Carteira.trimmed().rightJustified(3, u'0'));
}
QString BaseBradesco(const TDados &d) { return d.carteira + d.numero; }

int DigitoCaixa(const QString &digits) {
  const int d = 11 - febraban::Modulo11Resto(digits, 9);
  return d > 9 ? 0 : d;
}
QString DigitoCedenteCaixa(const TDados &d, const QString &) { return QString::number(DigitoCaixa(d.cedente)); }
QString DigitoCampoLivreCaixa(const TDados &, const QString &campo) { return QString::number(DigitoCaixa(campo)); }
// The two leading digits: 1 registered, 2 unregistered; 4 the beneficiary issues the slip.
QString PrefixoCaixa(const TDados &d) { return d.in.CobrancaRegistrada == 1 ? QStringLiteral("14") : QStringLiteral("24"); }
bool CaixaSeisPosicoes(const TDadosCobranca &in) { return !in.Cedente7posicoes; }

QString PrefixoBB(const TDados &d) { return d.convenio; }
int TamanhoConvenioBB(const TDadosCobranca &in) {
  QString c = in.CodigoConvenio.trimmed();
  while (c.startsWith(u'0')) c.remove(0, 1);
  return c.size() <= 4 ? 4 : c.size() <= 6 ? 6 : int(c.size());
}
bool ConvenioBB4ou6(const TDadosCobranca &in) { return TamanhoConvenioBB(in) <= 6; }
bool ConvenioBB7(const TDadosCobranca &in) { return TamanhoConvenioBB(in) == 7; }

QString BaseSicoob(const TDados &d) { return d.agencia + d.cedente.rightJustified(10, u'0') + d.numero; }
// Modality 01 simple registered collection, 02 simple unregistered.
QString ModalidadeSicoob(const TDados &d, const QString &) { return d.in.CobrancaRegistrada == 1 ? QStringLiteral("01") : QStringLiteral("02"); }

bool HsbcNaoRegistrada(const TDadosCobranca &in) { return in.CobrancaRegistrada == 0; }

// ---- the rows ------------------------------------------------------------------

const std::vector<TRegra> &Regras() {
  static const std::vector<TRegra> regras{
      // Banco do Brasil, "Especificações do Bloqueto de Cobrança do Banco do Brasil":
      // agreements of 4 or 6 digits, number of 11 (agreement + sequence) with its digit.
      {"001", "9", ConvenioBB4ou6, "Cedente.CodigoConvenio", 11, PrefixoBB,
       dvBase9RestoX, nullptr, "%n-%d", "Banco do Brasil", "%a / %t",
       {{fNossoNumero, 11}, {fAgencia, 4}, {fConta, 8}, {fCarteira, 2}}},
      // The same, agreements of 7 digits: number of 17 (agreement + sequence), no digit.
      {"001", "9", ConvenioBB7, "Cedente.CodigoConvenio", 17, PrefixoBB, dvNenhum,
       nullptr, "%n", "Banco do Brasil", "%a / %t",
       {{fLiteral, 6, 1, "000000"}, {fNossoNumero, 17}, {fCarteira, 2}}},
      // Santander, "Layout de boleto Santander" (bar code with beneficiary code of 7 digits).
      {"033", "7", nullptr, nullptr, 12, nullptr, dvBase9Santander,
       nullptr, "%n-%d", "Santander", "%a / %k",
       {{fLiteral, 1, 1, "9"}, {fCedente, 7}, {fNossoNumero, 12}, {fDigitoNN, 1}, {fLiteral, 1, 1, "0"}, {fCarteira, 3}}},
      // Caixa, "Leiaute do código de barras SIGCB" (beneficiary code of 6 digits and its digit).
      {"104", "0", CaixaSeisPosicoes, "Cedente.Cedente7posicoes", 17,
       PrefixoCaixa, dvBase9Caixa, nullptr, "%n-%d", "CAIXA", "%a / %k",
       {{fCedente, 6},
        {fCalculo, 1, 1, nullptr, DigitoCedenteCaixa},
        {fNossoNumero, 3, 3},
        {fNossoNumero, 1, 1},
        {fNossoNumero, 3, 6},
        {fNossoNumero, 1, 2},
        {fNossoNumero, 9, 9},
        {fCalculo, 1, 1, nullptr, DigitoCampoLivreCaixa}}},
      // Bradesco, "Boleto de Cobrança Bradesco — layout do código de barras" (banks 107 and 741 arrive as 237).
      {"237", "2", nullptr, nullptr, 11, nullptr, dvBase7RestoP, BaseBradesco, "%c/%n-%d", "Bradesco", "%a / %t",
       {{fAgencia, 4}, {fCarteira, 2}, {fNossoNumero, 11}, {fConta, 7}, {fLiteral, 1, 1, "0"}}},
      // Itaú, "Cobrança Itaú — boleto de cobrança, layout do código de barras", wallets of the common layout.
      {"341", "7", ItauCarteiraComum, "Carteira", 8, nullptr, dvModulo10, BaseItau,
       "%c/%n-%d", "Itaú", "%a / %t",
       {{fCarteira, 3}, {fNossoNumero, 8}, {fDigitoNN, 1}, {fAgencia, 4}, {fConta, 5},
        {fCalculo, 1, 1, nullptr, AgenciaContaItau}, {fLiteral, 3, 1, "000"}}},
      // HSBC, "Cobrança Não Registrada — CNR": beneficiary code, document number, Julian due date, product 2.
      {"399", "9", HsbcNaoRegistrada, "CobrancaRegistrada", 13, nullptr, dvHsbcCnr, nullptr,
       "%n%d", "HSBC", "%k",
       {{fCedente, 7}, {fNossoNumero, 13}, {fDataJuliana, 4}, {fLiteral, 1, 1, "2"}}},
      // Sicoob, "Leiaute do boleto Sicoob — código de barras": wallet 1, modality, client, number and installment.
      {"756", "0", nullptr, nullptr, 7, nullptr, dvConstante3197, BaseSicoob, "%n-%d", "Sicoob", "%a / %k",
       {{fCarteira, 1}, {fAgencia, 4}, {fCalculo, 2, 1, nullptr, ModalidadeSicoob}, {fCedente, 7}, {fNossoNumero, 7},
        {fDigitoNN, 1}, {fParcela, 3}}},
  };
  return regras;
}

// ---- the mechanism ----------------------------------------------------------------

// Digits only, leading zeros dropped, at most width significant digits, zero-filled.
QString Campo(const QString &bank, const QString &field, const QString &value, int width) {
  const QString v = value.trimmed();
  if (v.isEmpty()) throw EBoletoError(bank, field, value, TRecusaBoleto::Vazio);
  for (QChar c : v)
    if (!c.isDigit() || c.unicode() > 127) throw EBoletoError(bank, field, value, TRecusaBoleto::NaoNumerico);
  QString s = v;
  while (s.size() > 1 && s.startsWith(u'0')) s.remove(0, 1);
  if (s.size() > width) throw EBoletoError(bank, field, value, TRecusaBoleto::DigitosDemais, QString::number(width));
  return s.rightJustified(width, u'0');
}

int Largura(const TRegra &r, TFonte fonte) {
  int width = 0;
  for (const TSegmento &s : r.campoLivre)
    if (s.fonte == fonte) width = std::max(width, s.largura);
  return width;
}

// Weights 9 down to 2 from the right (the mirror of weights 2..9); the remainder by 11.
int RestoPesos9a2(const QString &digits) {
  int sum = 0, weight = 9;
  for (qsizetype i = digits.size(); i-- > 0;) {
    sum += digits[i].digitValue() * weight;
    weight = weight == 2 ? 9 : weight - 1;
  }
  return sum % 11;
}

QString CalculaDigito(const TRegra &r, const TDados &d) {
  const QString base = r.baseDigito ? r.baseDigito(d) : d.numero;
  const int resto = febraban::Modulo11Resto(base, r.regraDigito == dvBase7RestoP ? 7 : 9);
  switch (r.regraDigito) {
    case dvNenhum: return {};
    case dvBase9RestoX: return RestoPesos9a2(base) == 10 ? QStringLiteral("X") : QString::number(RestoPesos9a2(base));
    case dvBase7RestoP: return resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("P") : QString::number(11 - resto);
    case dvModulo10: return QString::number(febraban::Modulo10(base));
    case dvBase9Santander: return QString::number(resto <= 1 ? 0 : resto == 10 ? 1 : 11 - resto);
    case dvBase9Caixa: return QString::number(DigitoCaixa(base));
    case dvConstante3197: {
      static const int pesos[4] = {3, 1, 9, 7};
      int sum = 0;
      for (qsizetype i = 0; i < base.size(); ++i) sum += base[i].digitValue() * pesos[i % 4];
      return QString::number(sum % 11 <= 1 ? 0 : 11 - sum % 11);
    }
    case dvHsbcCnr: {
      // The remainder, 10 giving 0.
      const auto mod = [](const QString &digits) { return RestoPesos9a2(digits) % 10; };
      // First digit over the number; then the identifier type (4: tied to the
      // due date, 5: not); the second over the sum of that, the beneficiary
      // code and, for type 4, the due date as DDMMYY.
      const bool vinculado = d.in.TipoIdentificadorBoleto == 4;
      const QString tipo = vinculado ? QStringLiteral("4") : QStringLiteral("5");
      const QString primeiro = d.numero + QString::number(mod(d.numero)) + tipo;
      qint64 soma = primeiro.toLongLong() + d.cedente.toLongLong();
      if (vinculado) soma += d.in.Vencimento.toString(QStringLiteral("ddMMyy")).toLongLong();
      return primeiro.mid(d.numero.size()) + QString::number(mod(QString::number(soma)));
    }
  }
  return {};
}

const TRegra &Regra(const TDadosCobranca &in) {
  const TRegra *semVariante = nullptr;
  for (const TRegra &r : Regras()) {
    if (in.Banco != QLatin1String(r.codigo)) continue;
    if (!r.aplica || r.aplica(in)) return r;
    semVariante = &r;
  }
  if (!semVariante) throw EBoletoError(in.Banco, QStringLiteral("Cedente.ContaBancaria.Banco.Codigo"), in.Banco, TRecusaBoleto::BancoSemRegras);
  const QString field = QLatin1String(semVariante->campoVariante);
  const QString value = field == u"Carteira"                   ? in.Carteira
                        : field == u"Cedente.CodigoConvenio"   ? in.CodigoConvenio
                        : field == u"CobrancaRegistrada"       ? QString::number(in.CobrancaRegistrada)
                                                               : QStringLiteral("True");
  throw EBoletoError(in.Banco, field, value, TRecusaBoleto::CobrancaSemRegras);
}

void NossoNumero(const TRegra &r, TDados &d) {
  const QString bank = d.in.Banco;
  const QString field = QStringLiteral("NossoNumero");
  const QString given = d.in.NossoNumero.trimmed();
  if (given.isEmpty()) throw EBoletoError(bank, field, d.in.NossoNumero, TRecusaBoleto::Vazio);
  const int digitWidth = r.regraDigito == dvNenhum ? 0 : r.regraDigito == dvHsbcCnr ? 3 : 1;
  const int full = r.tamanhoNossoNumero;
  const QString prefix = r.prefixo ? r.prefixo(d) : QString();
  // Only the last character of a number given with its digit may be a letter ("P", "X").
  for (qsizetype i = 0; i < given.size(); ++i) {
    const QChar c = given[i];
    const bool lastLetter = i == given.size() - 1 && digitWidth > 0 && given.size() == full + digitWidth && (c == u'P' || c == u'X');
    if (!(c.isDigit() && c.unicode() < 128) && !lastLetter) throw EBoletoError(bank, field, given, TRecusaBoleto::NaoNumerico);
  }
  bool allZero = true;
  for (QChar c : given) allZero = allZero && c == u'0';
  if (allZero) throw EBoletoError(bank, field, given, TRecusaBoleto::Zero);

  QString number, digit;
  if (given.size() == full + digitWidth && digitWidth > 0) {
    number = given.left(full);
    digit = given.mid(full);
  } else if (given.size() == full) {
    number = given;
  } else if (given.size() <= full - prefix.size()) {
    number = prefix + given.rightJustified(full - int(prefix.size()), u'0');
  } else {
    throw EBoletoError(bank, field, given, TRecusaBoleto::TamanhoErrado, QString::number(full));
  }
  if (!prefix.isEmpty() && !number.startsWith(prefix))
    throw EBoletoError(bank, field, given, TRecusaBoleto::PrefixoErrado, prefix);
  d.numero = number;
  const QString expected = CalculaDigito(r, d);
  if (!digit.isEmpty() && digit != expected)
    throw EBoletoError(bank, field, given, TRecusaBoleto::DigitoErrado, expected);
  d.digito = expected;
}

}  // namespace

QStringList Bancos() {
  QStringList codes;
  for (const TRegra &r : Regras())
    if (!codes.contains(QLatin1String(r.codigo))) codes << QLatin1String(r.codigo);
  return codes;
}

TResultadoBanco Calcula(const TDadosCobranca &in) {
  const TRegra &r = Regra(in);
  TDados d{in, {}, {}, {}, {}, {}, {}, {}, {}};
  const QString bank = in.Banco;
  const auto need = [&](TFonte fonte, const QString &field, const QString &value) {
    const int width = Largura(r, fonte);
    return width > 0 ? Campo(bank, field, value, width) : QString();
  };
  d.agencia = need(fAgencia, QStringLiteral("Cedente.ContaBancaria.CodigoAgencia"), in.Agencia);
  d.conta = need(fConta, QStringLiteral("Cedente.ContaBancaria.NumeroConta"), in.Conta);
  d.carteira = need(fCarteira, QStringLiteral("Carteira"), in.Carteira);
  d.cedente = need(fCedente, QStringLiteral("Cedente.CodigoCedente"), in.CodigoCedente);
  d.parcela = need(fParcela, QStringLiteral("Parcela"), in.Parcela);
  if (r.prefixo == PrefixoBB) {
    const int width = TamanhoConvenioBB(in);
    d.convenio = Campo(bank, QStringLiteral("Cedente.CodigoConvenio"), in.CodigoConvenio, width);
  }
  NossoNumero(r, d);

  TResultadoBanco out;
  out.DigitoBanco = QLatin1String(r.digitoBanco);
  out.NossoNumero.Numero = d.numero;
  out.NossoNumero.Digito = d.digito;
  out.NossoNumero.Exibicao = QString::fromLatin1(r.exibicao)
                                 .replace(QStringLiteral("%c"), in.Carteira.trimmed())
                                 .replace(QStringLiteral("%n"), d.numero)
                                 .replace(QStringLiteral("%d"), d.digito);
  out.NomeBanco = QString::fromUtf8(r.nome);
  const auto withDigit = [](const QString &code, const QString &digit) {
    return digit.trimmed().isEmpty() ? code.trimmed() : code.trimmed() + u'-' + digit.trimmed();
  };
  out.AgenciaCodigo = QString::fromLatin1(r.agenciaCodigo)
                          .replace(QStringLiteral("%a"), withDigit(in.Agencia, in.DigitoAgencia))
                          .replace(QStringLiteral("%t"), withDigit(in.Conta, in.DigitoConta))
                          .replace(QStringLiteral("%k"), withDigit(d.cedente.isEmpty() ? in.CodigoCedente : d.cedente, in.DigitoCedente));
  QString &campo = out.CampoLivre;
  for (const TSegmento &s : r.campoLivre) {
    switch (s.fonte) {
      case fAgencia: campo += Digits(d.agencia, s.largura); break;
      case fConta: campo += Digits(d.conta, s.largura); break;
      case fCarteira: campo += Digits(d.carteira, s.largura); break;
      case fCedente: campo += Digits(d.cedente, s.largura); break;
      case fNossoNumero: campo += d.numero.mid(s.inicio - 1, s.largura); break;
      case fDigitoNN: campo += d.digito; break;
      case fParcela: campo += d.parcela; break;
      // The due date's day of the year and the last digit of its year, so that
      // the bars and the slip's own due date cannot disagree.
      case fDataJuliana:
        campo += QStringLiteral("%1%2").arg(in.Vencimento.dayOfYear(), 3, 10, QChar(u'0')).arg(in.Vencimento.year() % 10);
        break;
      case fLiteral: campo += QLatin1String(s.literal); break;
      case fCalculo: campo += s.calculo(d, campo); break;
    }
  }
  return out;
}

}  // namespace bankrules
