/*
 * Checks and normalizes what is typed into a register: tax numbers, state registrations, RNTRC,
 * NCM and plates. Most checks work on the text alone, while the official NCM check and the
 * classification lookup query the database. State registrations go through a table that gives a
 * state its length, prefixes and check-digit function; that function indexes digits directly, so
 * the length has to be settled before it is called.
 */
#include "Verificacoes.h"

#include "U_KOVRA.h"

#include <CheckDigits.h>
#include <DBTables.h>
#include <SysUtils.h>

#include <QRegularExpression>
#include <QVector>
#include <map>

QString SoDigitos(const QString &Texto) {
  QString digitos;
  for (const QChar c : Texto)
    if (c.isDigit()) digitos += c;
  return digitos;
}

QString VerificaCnpjCpf(const QString &Numero, const QString &Pessoa) {
  // The extracted digits serve only to tell a blank number from a wrong one; the checker receives
  // the number as typed.
  const QString digitos = SoDigitos(Numero);
  if (Pessoa == "F") {
    if (digitos.isEmpty()) return "Informe o CPF.";
    return TCheckCPF(nullptr).Check(Numero) ? QString() : QString("CPF inválido: %1 (os dígitos verificadores não conferem).").arg(Numero);
  }
  // Every Pessoa other than "F" ends up here and is checked as a CNPJ.
  if (digitos.isEmpty()) return "Informe o CNPJ.";
  return TCheckCGC(nullptr).Check(Numero) ? QString() : QString("CNPJ inválido: %1 (os dígitos verificadores não conferem).").arg(Numero);
}

namespace {

// One check digit: the weighted sum of the digits before it, modulo 11.
int Soma(const QString &digitos, const QVector<int> &pesos) {
  int soma = 0;
  // The number of weights decides how many leading digits count, so digitos must be at least as
  // long as pesos.
  for (int i = 0; i < pesos.size(); ++i) soma += digitos[i].digitValue() * pesos[i];
  return soma;
}
int Dv11(int soma) {  // 11 - rest, 10 and 11 giving 0
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// A state's rule: its length, the prefixes its numbers start with, and whether the check
// digits hold.
struct TRegraIE {
  // Tamanho is the exact count of digits, and an empty Prefixos accepts any start. Digitos may
  // rely on that length and does not test it again.
  int Tamanho;
  QStringList Prefixos;
  bool (*Digitos)(const QString &);
};

bool DigitosSP(const QString &d) {
  // A rest of 10 becomes 0 through the second modulo: 10000002 sums to 1 + 20 = 21, rest 10, so
  // the ninth digit must be 0.
  const int d9 = Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
  // The eleven weights run over the ninth digit as well, so the first check digit takes part in
  // the second.
  const int d12 = Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
  return d[8].digitValue() == d9 && d[11].digitValue() == d12;
}
bool DigitosGO(const QString &d) {
  const int resto = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  const int numero = d.left(8).toInt();
  // A rest of 1 normally gives 0, but gives 1 inside one range of numbers. For example, 10103105
  // sums to 45, rest 1, and lies in the range, so its check digit is 1.
  const int dv = resto == 0 ? 0 : resto == 1 ? (numero >= 10103105 && numero <= 10119997 ? 1 : 0) : 11 - resto;
  return d[8].digitValue() == dv;
}
bool DigitosMT(const QString &d) { return d[10].digitValue() == Dv11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})); }
// Shared by the nine-digit states without an exception range: 28000000 sums to 18 + 64 = 82, rest
// 5, so the check digit is 6.
bool DigitosNove(const QString &d) { return d[8].digitValue() == Dv11(Soma(d, {9, 8, 7, 6, 5, 4, 3, 2})); }
bool DigitosRJ(const QString &d) { return d[7].digitValue() == Dv11(Soma(d, {2, 7, 6, 5, 4, 3, 2})); }
bool DigitosDF(const QString &d) {
  // The second sum has twelve weights and so includes the first check digit, the twelfth digit of
  // the number.
  return d[11].digitValue() == Dv11(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) &&
         d[12].digitValue() == Dv11(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

// Adding a state here moves it from the general 2 to 14 digit test to its own rule.
const std::map<QString, TRegraIE> &Regras() {
  static const std::map<QString, TRegraIE> regras = {
      {"SP", {12, {}, DigitosSP}},
      {"GO", {9, {"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}, DigitosGO}},
      {"MT", {11, {}, DigitosMT}},
      {"MS", {9, {"28", "50"}, DigitosNove}},
      {"PA", {9, {"15"}, DigitosNove}},
      {"RJ", {8, {}, DigitosRJ}},
      {"DF", {13, {"07"}, DigitosDF}},
  };
  return regras;
}

}  // namespace

QString VerificaInscricaoEstadual(const QString &Inscricao, const QString &UF) {
  const QString texto = Inscricao.trimmed();
  if (texto.isEmpty() || texto.compare("ISENTO", Qt::CaseInsensitive) == 0) return {};
  QString digitos = SoDigitos(texto);
  const QString invalida = QString("Inscrição Estadual inválida para %1: %2").arg(UF, texto);
  // Once the separators are removed, only digits may remain; a letter makes the two counts differ.
  if (digitos.size() != QString(texto).remove(QRegularExpression("[.\\-/ ]")).size())
    return invalida + " (só dígitos, pontos, traços e barras).";
  const auto regra = Regras().find(UF.toUpper());
  if (regra == Regras().end())
    return digitos.size() >= 2 && digitos.size() <= 14 ? QString() : invalida + " (de 2 a 14 dígitos).";
  const TRegraIE &r = regra->second;
  // The weights are tied to positions from the left, so a short MT number needs its leading zeros
  // first: 130000000 becomes 00130000000, which sums to 9 + 24 = 33, rest 0, digit 0.
  if (UF.toUpper() == "MT" && digitos.size() < r.Tamanho) digitos = digitos.rightJustified(r.Tamanho, '0');
  if (digitos.size() != r.Tamanho) return invalida + QString(" (%1 dígitos).").arg(r.Tamanho);
  if (!r.Prefixos.isEmpty() && std::none_of(r.Prefixos.begin(), r.Prefixos.end(), [&](const QString &p) { return digitos.startsWith(p); }))
    return invalida + QString(" (começa por %1).").arg(r.Prefixos.join(", "));
  return r.Digitos(digitos) ? QString() : invalida + " (o dígito verificador não confere).";
}

QString VerificaRntrc(const QString &Rntrc) {
  const QString texto = Rntrc.trimmed();
  // No separators are accepted inside the number: the trimmed text must itself be the eight
  // digits.
  if ((texto.size() == 8 && SoDigitos(texto) == texto) || texto.compare("ISENTO", Qt::CaseInsensitive) == 0) return {};
  return QString("RNTRC inválido: %1 (8 dígitos, ou ISENTO).").arg(texto.isEmpty() ? "em branco" : texto);
}

QString VerificaNcm(const QString &Ncm) {
  const QString texto = Ncm.trimmed();
  // The second count refuses other characters: "0201.30.00" leaves eight, but "0201-3000" leaves
  // nine.
  if (SoDigitos(texto).size() == 8 && QString(texto).remove('.').size() == 8) return {};
  return QString("NCM inválido: %1 (o NCM tem 8 dígitos).").arg(texto.isEmpty() ? "em branco" : texto);
}

QString VerificaNcmOficial(const QString &Ncm) {
  if (QString erro = VerificaNcm(Ncm); !erro.isEmpty()) return erro;
  const QString texto = Ncm.trimmed(), ncm = SoDigitos(texto);
  // Aggregates without GROUP BY return one row even from an empty table, so the source and date
  // can be read for the message whether or not the code was found.
  auto tabela = AbreConsulta("SELECT MAX(VIGENCIA) VIGENCIA, MAX(FONTE) FONTE,\n"
                             "  MAX(CASE WHEN CODIGO_NCM = :NCM THEN 1 ELSE 0 END) EXISTE FROM KOVRA_FIS.NCM_OFICIAL",
                             {{"NCM", ncm}});
  if (tabela->FieldByName("EXISTE")->AsInteger() == 1) return {};
  return QString("NCM %1 não consta da tabela NCM oficial (%2, de %3).")
      .arg(texto, tabela->FieldByName("FONTE")->AsString(),
           tabela->FieldByName("VIGENCIA")->IsNull() ? QString("data desconhecida")
                                                     : tabela->FieldByName("VIGENCIA")->AsDateTime().date().toString("dd/MM/yyyy"));
}

QVariant ClassificacaoDoNcm(const QString &Ncm) {
  // MIN settles on the lowest key when several classifications share the NCM, and yields null when
  // there is none.
  return AbreConsulta("SELECT MIN(ID_CLASSIFICACAO_FISCAL) ID FROM KOVRA_FIS.CLASSIFICACAO_FISCAL\n"
                      " WHERE REPLACE(CODIGO_NCM, '.', '') = :NCM",
                      {{"NCM", SoDigitos(Ncm)}})
      ->FieldByName("ID")
      ->Value();
}

QString CodigoIbgeUF(const QString &UF) {
  static const std::map<QString, QString> codigos = {
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
      {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
      {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
      {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
  const auto c = codigos.find(UF.trimmed().toUpper());
  return c == codigos.end() ? QString() : c->second;
}

QString PlacaGravada(const QString &Placa) { return Placa.toUpper().remove('-').remove(' '); }

QString VerificaPlaca(const QString &Placa) {
  static const QRegularExpression antiga("^[A-Z]{3}[0-9]{4}$"), mercosul("^[A-Z]{3}[0-9][A-Z][0-9]{2}$");
  // The check works on a normalized copy, so "abc-1234" passes while the caller's text stays as
  // typed; storing the kept form is a separate step through PlacaGravada.
  const QString placa = PlacaGravada(Placa);
  if (antiga.match(placa).hasMatch() || mercosul.match(placa).hasMatch()) return {};
  return QString("Placa inválida: %1 (use ABC1234 ou, no padrão Mercosul, ABC1D23).")
      .arg(Placa.trimmed().isEmpty() ? "em branco" : Placa.trimmed());
}
