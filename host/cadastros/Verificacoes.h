#pragma once
// The checks a register makes of what the clerk typed. Each answers an empty text when the
// value passes, else the clerk's message, in Portuguese, naming the field.
#include <QString>
#include <QVariant>

// Only the digits of a text ("12.345.678/0001-95" gives "12345678000195").
QString SoDigitos(const QString &Texto);

// CNPJ (Pessoa "J") or CPF (Pessoa "F") by their check digits.
QString VerificaCnpjCpf(const QString &Numero, const QString &Pessoa);
// The state registration under its state's rule (length, prefix and check digits of the
// states the rule table knows; the others take 2 to 14 digits). "ISENTO" passes in every
// state; an empty one passes (a customer who pays no ICMS has none).
QString VerificaInscricaoEstadual(const QString &Inscricao, const QString &UF);
// The national road-freight registration as the CT-e and MDF-e take it: 8 digits, or ISENTO.
QString VerificaRntrc(const QString &Rntrc);
// An NCM's form: eight digits, dots allowed between them.
QString VerificaNcm(const QString &Ncm);
// An NCM of that form that the official table the project carries (KOVRA_FIS.NCM_OFICIAL)
// lists; a refusal names the table and its date.
QString VerificaNcmOficial(const QString &Ncm);
// The key of the fiscal classification (KOVRA_FIS.CLASSIFICACAO_FISCAL) of an NCM typed with or
// without dots; null when it has none.
QVariant ClassificacaoDoNcm(const QString &Ncm);
// The state's code that its municipalities' IBGE codes start with ("52" for GO); empty for EX.
QString CodigoIbgeUF(const QString &UF);
// A vehicle's plate in the old form (ABC1234, ABC-1234) or the Mercosul one (ABC1D23).
QString VerificaPlaca(const QString &Placa);
// The plate as the register keeps it: capitals, no hyphen or blank.
QString PlacaGravada(const QString &Placa);
