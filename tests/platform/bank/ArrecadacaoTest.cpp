// The collection barcode of bills and tributes against examples worked out by hand from the
// public FEBRABAN collection layout, digit by digit, and its refusals.
#include "Febraban.h"

#include <gtest/gtest.h>

namespace {

QString PosicaoDoCodigo(int p) {
  if (p == 1) return QStringLiteral("product");
  if (p == 2) return QStringLiteral("segment");
  if (p == 3) return QStringLiteral("value identifier");
  if (p == 4) return QStringLiteral("general digit");
  if (p <= 15) return QStringLiteral("value");
  return QStringLiteral("company and free field");
}
QString PosicaoDaLinha(int p) {
  return p % 12 == 0 ? QStringLiteral("digit of block %1").arg(p / 12) : QStringLiteral("block %1").arg(p / 12 + 1);
}
void Compara(const QString &o, const QString &esperado, const QString &obtido, QString (*posicao)(int)) {
  ASSERT_EQ(obtido.size(), esperado.size()) << o.toStdString() << ": " << obtido.toStdString();
  for (int i = 0; i < esperado.size(); ++i)
    EXPECT_EQ(obtido[i], esperado[i]) << o.toStdString() << " position " << i + 1 << " (" << posicao(i + 1).toStdString()
                                      << "): expected " << esperado.toStdString() << ", got " << obtido.toStdString();
}

// Worked by hand: the general digit over the 43 other digits, each block's digit over its 11.
// Energy (segment 3, identifier 6, modulo 10): block 1 "83610000001" by 2, 1, 2, … from the
// right, products' digits added, sums 16: digit 4. Tribute (segment 5, identifier 8, modulo
// 11): block 4 "66554433221" by 2 to 9 from the right sums 206, remainder 8: digit 3; block 2
// "00000064000" sums 56, remainder 1: digit 0. Segment 6 identifies the company by the CNPJ's
// root 11222333 and keeps 21 digits of free field.
struct TExemploArrecadacao {
  const char *nome;
  QChar segmento, identificador;
  qint64 valor;
  const char *empresa, *livre, *codigo, *linha;
};
const TExemploArrecadacao Exemplos[] = {
    {"energy, identifier 6", '3', '6', 18750, "0048", "2027123112345678901234500",
     "83610000001875000482027123112345678901234500", "836100000014875000482021712311234561789012345003"},
    {"tribute, identifier 8", '5', '8', 250000, "0064", "0000000099887766554433221",
     "85830000025000000640000000099887766554433221", "858300000254000000640000000009988777665544332213"},
    {"segment 6, identifier 6", '6', '6', 9990, "11222333", "202711304455667788123",
     "86640000000999011222333202711304455667788123", "866400000000999011222331320271130447556677881238"},
};

TEST(Arrecadacao, EachExampleDigitByDigit) {
  for (const TExemploArrecadacao &e : Exemplos) {
    SCOPED_TRACE(e.nome);
    const QString codigo = arrecadacao::CodigoBarras(e.segmento, e.identificador, e.valor, e.empresa, e.livre);
    Compara(QString(e.nome) + " bar code", e.codigo, codigo, PosicaoDoCodigo);
    Compara(QString(e.nome) + " typed line", e.linha, arrecadacao::LinhaDigitavel(codigo), PosicaoDaLinha);
    EXPECT_EQ(arrecadacao::CodigoBarrasDaLinha(e.linha), e.codigo);
    EXPECT_EQ(arrecadacao::DigitoGeral(e.codigo), QChar(e.codigo[3]).digitValue());
  }
}

TEST(Arrecadacao, ModulusAndDigits) {
  EXPECT_EQ(arrecadacao::Modulo('6'), 10);
  EXPECT_EQ(arrecadacao::Modulo('7'), 10);
  EXPECT_EQ(arrecadacao::Modulo('8'), 11);
  EXPECT_EQ(arrecadacao::Modulo('9'), 11);
  EXPECT_EQ(arrecadacao::Modulo('x'), 11);
  const struct {
    const char *digitos;
    int modulo, digito;
  } casos[] = {
      {"00000000000", 10, 0},  // a sum that is a multiple of 10
      {"00000000019", 10, 0},  // 9*2=18 -> 9, +1 = 10
      {"00000000001", 11, 9},  // remainder 2
      {"00000000005", 11, 1},  // 10, remainder 10
      {"00000000000", 11, 0},  // remainder 0
      {"00000000006", 11, 0},  // 12, remainder 1
      {"000.000.000-01", 11, 9},  // separators skipped
  };
  for (const auto &c : casos) EXPECT_EQ(arrecadacao::Digito(c.digitos, c.modulo), c.digito) << c.digitos;
  EXPECT_EQ(arrecadacao::Digito("123", 7), 0);
  EXPECT_EQ(arrecadacao::Digito("", 10), 0);
}

TEST(Arrecadacao, RefusesWhatTheLayoutCannotHold) {
  const auto recusa = [](auto faz, const char *campo, TRecusaBoleto regra) {
    try {
      faz();
      ADD_FAILURE() << campo << " accepted";
    } catch (const EBoletoError &e) {
      EXPECT_EQ(e.Campo(), campo);
      EXPECT_EQ(e.Regra(), regra) << e.what();
    }
  };
  recusa([] { arrecadacao::CodigoBarras('x', '6', 1, "1", ""); }, "Segmento", TRecusaBoleto::NaoNumerico);
  recusa([] { arrecadacao::CodigoBarras('3', 'A', 1, "1", ""); }, "IdentificadorValor", TRecusaBoleto::NaoNumerico);
  recusa([] { arrecadacao::CodigoBarras('3', '6', 100000000000LL, "1", ""); }, "Valor", TRecusaBoleto::DigitosDemais);
  recusa([] { arrecadacao::CodigoBarras('3', '6', 1, "12345", ""); }, "Empresa", TRecusaBoleto::DigitosDemais);
  recusa([] { arrecadacao::CodigoBarras('6', '6', 1, "123456789", ""); }, "Empresa", TRecusaBoleto::DigitosDemais);
  recusa([] { arrecadacao::CodigoBarras('6', '6', 1, "1234567", "1234567890123456789012"); }, "CampoLivre",
         TRecusaBoleto::DigitosDemais);
  recusa([] { arrecadacao::CodigoBarras('3', '6', 1, "12a", ""); }, "Empresa", TRecusaBoleto::NaoNumerico);
  // segment 6's longer company still makes 44 digits
  EXPECT_EQ(arrecadacao::CodigoBarras('6', '8', 1, "1", "").size(), 44);
  EXPECT_EQ(arrecadacao::CodigoBarras('2', '8', 1, "1", "").size(), 44);
}

}  // namespace
