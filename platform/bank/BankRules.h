#pragma once
// Each bank's own part of a slip: the bank code's digit, the slip number
// ("nosso número") with its check digit and how it is shown, and the 25-digit
// free field of the bar code. One row per bank, read by one mechanism; code
// only where a bank's published rule has logic.
#include <QDate>
#include <QString>
#include <QStringList>

// What a bank's rule reads, as the slip holds it (texts of digits).
struct TDadosCobranca {
  QString Banco;  // slip bank code, three digits
  QString Agencia, DigitoAgencia, Conta, DigitoConta, Carteira;
  QString CodigoCedente, DigitoCedente, CodigoConvenio;
  QString NossoNumero;  // as given: with or without its digit
  QString Parcela;
  int CobrancaRegistrada = 1;
  int TipoIdentificadorBoleto = 4;  // HSBC CNR: 4 the number is tied to the due date, 5 not
  QDate Vencimento;                 // the due date the factor uses (and HSBC's Julian date)
  bool Cedente7posicoes = false;
};

struct TNossoNumeroBanco {
  QString Numero;    // the full number the bank counts, without its digit
  QString Digito;    // empty where the bank's number has none
  QString Exibicao;  // as the slip prints it
};

struct TResultadoBanco {
  QString DigitoBanco;  // "237-2" has "2"
  QString NomeBanco;
  QString AgenciaCodigo;  // the "Agência/Código do Beneficiário" box
  TNossoNumeroBanco NossoNumero;
  QString CampoLivre;  // 25 digits
};

namespace bankrules {

// The bank codes with rules.
QStringList Bancos();

// Works out one slip's bank part. Throws EBoletoError naming bank, field and
// value for a bank without rules (or a variant of its collection that is not
// supported), a missing or non-numeric or too-long field the free field needs,
// and an empty, all-zero, non-numeric or too-long slip number, or one given
// with a wrong digit. A number given without its digit gets one.
TResultadoBanco Calcula(const TDadosCobranca &dados);

}  // namespace bankrules
