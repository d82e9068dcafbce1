#include "U_KOVRA.h"

#include "SysUtils.h"
#include "U_Utils.h"
#include "Variants.h"
#include "DBTables.h"

#include <QRegularExpression>

namespace {

const char *const NomesMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The digits as a number written with at least `width` digits, cut into the
// given pieces with a separator before each piece but the first.
QString MascaraDocumento(QString &texto, int width, std::initializer_list<std::pair<int, QChar>> pieces) {
  QString digits = SomenteNumeros(texto);
  if (digits.isEmpty()) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
  while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
  digits = digits.rightJustified(width, u'0');
  QString out;
  int at = 0;
  for (const auto &[length, separator] : pieces) {
    if (!separator.isNull()) out += separator;
    out += digits.mid(at, length);
    at += length;
  }
  texto = out;
  return out;
}

}  // namespace

QString RemoveCaracteresInvalidos(const QString &Texto) {
  static const QRegularExpression invalid(QStringLiteral("[!:<>?Çç]"));
  return QString(Texto).remove(invalid);
}

QString JuntaLinhas(const QString &Texto) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QString out;
  for (const QString &line : Texto.split(lineBreak)) out += Trim(line) + u' ';
  return Trim(out);
}

QString RetornaMesExtenso(int Mes) { return QString::fromUtf8(NomesMeses[Mes - 1]); }

QString RetornaNomeMes(int Mes) { return RetornaMesExtenso(Mes); }

qint64 ArredondaValor(double Valor) {
  const qint64 tenThousandths = qint64(Round(Valor * 10000));  // the value as currency
  const qint64 whole = tenThousandths / 10000;
  return tenThousandths % 10000 >= 5000 ? whole + 1 : whole;
}

QVariant RetornaCondicional(const QVariant &Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso) {
  bool condition = false;
  if (VarIsNull(Condicao)) {
    condition = false;
  } else if (Condicao.typeId() == QMetaType::QString) {
    const QString text = Trim(Condicao.toString());
    double number = 0;
    condition = text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
                (TryStrToFloat(text, number) && number != 0);
  } else {
    condition = Condicao.toBool();
  }
  return condition ? ValorVerdadeiro : ValorFalso;
}

QString FormataCNPJ(QString &Texto) {
  return MascaraDocumento(Texto, 14, {{2, QChar()}, {3, u'.'}, {3, u'.'}, {4, u'/'}, {2, u'-'}});
}

QString FormataCPF(QString &Texto) {
  return MascaraDocumento(Texto, 11, {{3, QChar()}, {3, u'.'}, {3, u'.'}, {2, u'-'}});
}

QString RetornaUsuario() {
  TQuery q;
  q.SetDatabaseName(QStringLiteral("Data_Base"));
  q.SQL()->Add(QStringLiteral("SELECT USER \"USER\" FROM DUAL"));
  q.Open();
  return q.FieldByName("USER")->AsString();
}

double RetornaProximoSequencial(const QString &Sequencia) {
  const QString nome = Trim(Sequencia);
  try {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL()->Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
    q.Open();
    return q.FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const std::exception &) {
    throw Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
  }
}
