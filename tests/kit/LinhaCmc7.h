#pragma once
// What a CMC-7 reader reads off a Brazilian cheque: bank (3) and agency (4), clearing code
// (3), cheque number (6) and type (1), account (10), the three groups each with its check
// digit (Febraban's modulo 10, weights 2 and 1 from the right) and opened by its separator
// ("<", "<", ">"), the line closed by ":".
#include <QString>

inline QString DigitoCmc7(const QString &digitos) {
  int soma = 0, peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i, peso = 3 - peso) {
    const int p = digitos[i].digitValue() * peso;
    soma += p / 10 + p % 10;
  }
  return QString::number((10 - soma % 10) % 10);
}

inline QString LinhaCmc7(const QString &banco, const QString &agencia, const QString &numero, const QString &conta) {
  const QString g2 = "018" + numero + "5";
  return "<" + banco + agencia + DigitoCmc7(g2) + "<" + g2 + ">" + DigitoCmc7(banco + agencia) + conta +
         DigitoCmc7(conta) + ":";
}
