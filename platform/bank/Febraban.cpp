/*
 * Turns a slip's bank, due date, value and free field into the 44 digits of its bar code, and
 * those into the typed line and back. No function keeps state: FatorVencimento and ValorEmCentavos
 * check their input and throw EBoletoError, and febraban::CodigoBarras then joins their results
 * without checking again. LinhaDigitavel reads a finished bar code by position, so it needs all 44
 * digits. The arrecadacao functions use the same two checksum routines for the collection layout,
 * where CodigoBarras does the checking itself.
 */
#include "Febraban.h"

#include <cmath>

namespace {

// With no default case, a compiler that warns about incomplete switches can point out a rule added
// without its text.
QString Falta(TRecusaBoleto rule, const QString &limit) {
  switch (rule) {
    case TRecusaBoleto::BancoSemRegras: return QStringLiteral("no rules for this bank");
    case TRecusaBoleto::CobrancaSemRegras: return QStringLiteral("this collection of the bank has no rules");
    case TRecusaBoleto::NaoEBanco: return QStringLiteral("not a bank code");
    case TRecusaBoleto::Vazio: return QStringLiteral("missing");
    case TRecusaBoleto::NaoNumerico: return QStringLiteral("not a number");
    case TRecusaBoleto::DigitosDemais: return QStringLiteral("more than %1 digits").arg(limit);
    case TRecusaBoleto::TamanhoErrado: return QStringLiteral("not %1 digits (or fewer, without the check digit)").arg(limit);
    case TRecusaBoleto::PrefixoErrado: return QStringLiteral("does not start with %1").arg(limit);
    case TRecusaBoleto::DigitoErrado: return QStringLiteral("wrong check digit (%1 expected)").arg(limit);
    case TRecusaBoleto::Zero: return QStringLiteral("zero is not a slip number");
    case TRecusaBoleto::ValorZero: return QStringLiteral("rounds to 0,00");
    case TRecusaBoleto::ValorForaDaFaixa: return QStringLiteral("outside 0,00 to 99.999.999,99");
    case TRecusaBoleto::AntesDaDataBase: return QStringLiteral("not after the base date 07/10/1997");
    case TRecusaBoleto::ForaDaJanela: return QStringLiteral("outside the window %1 around the processing date").arg(limit);
  }
  return {};
}

}  // namespace

// One arg() call with four values fills the markers in a single pass, so a "%1" inside the value
// given stays as it is.
EBoletoError::EBoletoError(const QString &bank, const QString &field, const QString &value, TRecusaBoleto rule,
                           const QString &limit)
    : std::invalid_argument(
          QStringLiteral("Bank %1, field %2, value \"%3\": %4").arg(bank, field, value, Falta(rule, limit)).toStdString()),
      banco(bank), campo(field), valor(value), regra(rule), limite(limit) {}

namespace febraban {
namespace {

const QDate kBase(1997, 10, 7);
constexpr int kCycle = 9000;
constexpr int kFirstCycleEnd = 9999;  // 21/02/2025
// Ten digits, the width of the value in the bar code.
constexpr qint64 kMaxCents = 9999999999;

}  // namespace

// The last digit weighs 2 whatever the length. For 237: 14 counts as 5, then 3, then 4; the sum 12
// gives 8.
int Modulo10(const QString &digits) {
  int sum = 0;
  bool two = true;
  for (qsizetype i = digits.size(); i-- > 0; two = !two) {
    const int product = digits[i].digitValue() * (two ? 2 : 1);
    sum += product / 10 + product % 10;
  }
  return (10 - sum % 10) % 10;
}

// For 237 the sum is 7 x 2 + 3 x 3 + 2 x 4 = 31, remainder 9.
int Modulo11Resto(const QString &digits, int maxWeight) {
  int sum = 0;
  int weight = 2;
  for (qsizetype i = digits.size(); i-- > 0;) {
    sum += digits[i].digitValue() * weight;
    weight = weight >= maxWeight ? 2 : weight + 1;
  }
  return sum % 11;
}

int DigitoGeral(const QString &digits43) {
  // d runs from 1 (remainder 10) to 11 (remainder 0), so after the next line the digit is 1 to 9,
  // never 0.
  const int d = 11 - Modulo11Resto(digits43);
  return d >= 10 ? 1 : d;
}

QDate VencimentoEfetivo(const QDate &vencimento, const QDate &processamento) {
  return vencimento.isValid() ? vencimento : processamento.addDays(15);
}

int FatorVencimento(const QDate &vencimento, const QDate &processamento, const QString &bank) {
  const QDate due = VencimentoEfetivo(vencimento, processamento);
  const qint64 days = kBase.daysTo(due);
  const QString field = QStringLiteral("DataVencimento");
  const auto text = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  // daysTo() gives 0 for an invalid date, so a due date still invalid here, because the processing
  // date is invalid too, is refused as well.
  if (days < 1) throw EBoletoError(bank, field, text(due), TRecusaBoleto::AntesDaDataBase);
  const qint64 ahead = processamento.daysTo(due);
  if (ahead < -kJanelaAntes || ahead > kJanelaDepois)
    throw EBoletoError(bank, field, text(due), TRecusaBoleto::ForaDaJanela,
                       text(processamento.addDays(-kJanelaAntes)) + QStringLiteral(" a ") + text(processamento.addDays(kJanelaDepois)));
  // Day 9999 stays 9999; day 10000 gives 1000, day 18999 gives 9999 and day 19000 gives 1000
  // again.
  return int(days <= kFirstCycleEnd ? days : (days - kFirstCycleEnd - 1) % kCycle + 1000);
}

// Tries the days the factor can stand for, earliest first. The window holds 8501 days, fewer than
// a cycle, so no second day can match. Factor 1000 read on 01/03/2025 (day 10007) has the window
// 7007 to 15507: day 1000 is too early, day 10000 fits and is 22/02/2025.
QDate VencimentoDoFator(int fator, const QDate &referencia) {
  if (fator <= 0 || fator > 9999 || !referencia.isValid()) return {};
  const qint64 de = kBase.daysTo(referencia) - kJanelaAntes, ate = kBase.daysTo(referencia) + kJanelaDepois;
  // the first cycle counts from the base date; each later one starts again at 1000
  for (qint64 dias = fator; dias <= ate;) {
    if (dias >= de) return kBase.addDays(dias);
    if (fator < 1000) break;  // the later cycles run from 1000 to 9999
    dias = dias <= kFirstCycleEnd ? kFirstCycleEnd + 1 + (fator - 1000) : dias + kCycle;
  }
  return {};
}

qint64 ValorEmCentavos(double valor, const QString &bank) {
  // The currency value holds four decimals; it is rounded to cents once.
  const qint64 tenThousandths = std::llround(valor * 10000.0);
  // Halves go to the even cent: 10,125 gives 1012 and rest 50 and stays 1012; 10,135 gives 1013
  // and rest 50 and becomes 1014. Because llround() came first, a half that a double cannot hold
  // exactly still counts as one.
  qint64 cents = tenThousandths / 100;
  const qint64 rest = tenThousandths % 100;
  if (rest > 50 || (rest == 50 && cents % 2 != 0)) ++cents;
  if (rest < -50 || (rest == -50 && cents % 2 != 0)) --cents;
  const QString text = QString::number(valor, 'f', 4);
  // The upper limit is tested after rounding, so 99.999.999,995 is refused. The sign is tested on
  // tenThousandths because -0,001 already has 0 cents.
  if (tenThousandths < 0 || cents > kMaxCents)
    throw EBoletoError(bank, QStringLiteral("ValorDocumento"), text, TRecusaBoleto::ValorForaDaFaixa);
  // A slip of 0,00 would be paid as one whose value the payer types in.
  if (cents == 0) throw EBoletoError(bank, QStringLiteral("ValorDocumento"), text, TRecusaBoleto::ValorZero);
  return cents;
}

// rightJustified() pads but does not cut, so the factor must fit 4 digits, the cents 10, and the
// free field must be 25 long, or the positions LinhaDigitavel reads would shift.
QString CodigoBarras(const QString &bank, int fator, qint64 centavos, const QString &campoLivre) {
  const QString rest = QString::number(fator).rightJustified(4, u'0') + QString::number(centavos).rightJustified(10, u'0') + campoLivre;
  const QString head = bank + u'9';
  return head + QString::number(DigitoGeral(head + rest)) + rest;
}

// The free field starts at index 19 and is split 5, 10 and 10. The parts add up to 10 + 11 + 11 +
// 1 + 14 = 47 digits.
QString LinhaDigitavel(const QString &codigo) {
  const QString field1 = codigo.left(4) + codigo.mid(19, 5);
  const QString field2 = codigo.mid(24, 10);
  const QString field3 = codigo.mid(34, 10);
  return field1 + QString::number(Modulo10(field1)) + field2 + QString::number(Modulo10(field2)) + field3 +
         QString::number(Modulo10(field3)) + codigo.mid(4, 1) + codigo.mid(5, 14);
}

QString LinhaDigitavelFormatada(const QString &l) {
  return QStringLiteral("%1.%2 %3.%4 %5.%6 %7 %8")
      .arg(l.left(5), l.mid(5, 5), l.mid(10, 5), l.mid(15, 6), l.mid(21, 5), l.mid(26, 6), l.mid(32, 1), l.mid(33, 14));
}

QString CodigoBarrasDaLinha(const QString &linha) {
  QString l;
  for (QChar c : linha)
    if (c.isDigit()) l += c;
  // Indexes 9, 20 and 31 hold the field digits and are passed over; the general digit returns from
  // index 32 to the fifth place.
  return l.left(4) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
}

}  // namespace febraban

namespace arrecadacao {

int Modulo(QChar identificadorValor) {
  return identificadorValor == QLatin1Char('6') || identificadorValor == QLatin1Char('7') ? 10 : 11;
}

int Digito(const QString &digits, int modulo) {
  QString d;
  for (QChar c : digits)
    if (c.isDigit()) d += c;
  if (d.isEmpty()) return 0;
  if (modulo == 10) return febraban::Modulo10(d);
  if (modulo != 11) return 0;
  const int resto = febraban::Modulo11Resto(d);
  // Remainders 0 and 1 would give 11 and 10, which are not single digits. They become 0 here, but
  // 1 in febraban::DigitoGeral.
  return resto <= 1 ? 0 : 11 - resto;
}

int DigitoGeral(const QString &codigo44) {
  return Digito(codigo44.left(3) + codigo44.mid(4), Modulo(codigo44.size() > 2 ? codigo44[2] : QChar()));
}

int TamanhoEmpresa(QChar segmento) { return segmento == QLatin1Char('6') ? 8 : 4; }

QString CodigoBarras(QChar segmento, QChar identificadorValor, qint64 valor, const QString &empresa,
                     const QString &campoLivre) {
  const QString banco = QStringLiteral("arrecadacao");
  const auto digitos = [](const QString &t) {
    for (QChar c : t)
      if (!c.isDigit()) return false;
    return true;
  };
  if (!segmento.isDigit())
    throw EBoletoError(banco, QStringLiteral("Segmento"), QString(segmento), TRecusaBoleto::NaoNumerico);
  if (!identificadorValor.isDigit())
    throw EBoletoError(banco, QStringLiteral("IdentificadorValor"), QString(identificadorValor),
                       TRecusaBoleto::NaoNumerico);
  const QString v = QString::number(valor);
  if (valor < 0 || v.size() > 11)
    throw EBoletoError(banco, QStringLiteral("Valor"), v, TRecusaBoleto::DigitosDemais, QStringLiteral("11"));
  // The 15 are product, segment, identifier, general digit and 11 digits of value. That leaves the
  // free field 25 digits, or 21 for segment 6.
  const int te = TamanhoEmpresa(segmento), tl = 44 - 15 - te;
  if (!digitos(empresa) || empresa.isEmpty())
    throw EBoletoError(banco, QStringLiteral("Empresa"), empresa, TRecusaBoleto::NaoNumerico);
  if (empresa.size() > te)
    throw EBoletoError(banco, QStringLiteral("Empresa"), empresa, TRecusaBoleto::DigitosDemais, QString::number(te));
  // An empty free field passes and is filled with zeros, while an empty company is refused above.
  if (!digitos(campoLivre))
    throw EBoletoError(banco, QStringLiteral("CampoLivre"), campoLivre, TRecusaBoleto::NaoNumerico);
  if (campoLivre.size() > tl)
    throw EBoletoError(banco, QStringLiteral("CampoLivre"), campoLivre, TRecusaBoleto::DigitosDemais,
                       QString::number(tl));
  const QString semDigito = QStringLiteral("8") + segmento + identificadorValor + v.rightJustified(11, QLatin1Char('0')) +
                            empresa.rightJustified(te, QLatin1Char('0')) + campoLivre.leftJustified(tl, QLatin1Char('0'));
  // The 0 only holds the fourth place, which DigitoGeral skips; the next line puts the real digit
  // there.
  const QString codigo = semDigito.left(3) + QLatin1Char('0') + semDigito.mid(3);
  return codigo.left(3) + QString::number(DigitoGeral(codigo)) + codigo.mid(4);
}

QString LinhaDigitavel(const QString &codigo44) {
  const int modulo = Modulo(codigo44.size() > 2 ? codigo44[2] : QChar());
  QString linha;
  for (int n = 0; n < 4; ++n) {
    const QString bloco = codigo44.mid(11 * n, 11);
    linha += bloco + QString::number(Digito(bloco, modulo));
  }
  return linha;
}

QString CodigoBarrasDaLinha(const QString &linha48) {
  QString l;
  for (QChar c : linha48)
    if (c.isDigit()) l += c;
  return l.mid(0, 11) + l.mid(12, 11) + l.mid(24, 11) + l.mid(36, 11);
}

}  // namespace arrecadacao
