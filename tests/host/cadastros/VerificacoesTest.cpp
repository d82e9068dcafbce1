// What the registers refuse of what a clerk types: tax numbers by their check digits, state
// registrations by their state's rule, NCMs and plates by their form. Each refusal names
// the field.
#include "Verificacoes.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
  const char *valor, *outro;  // the state, or the kind of person
  bool aceito;
};

void Confere(const char *campo, QString (*verifica)(const QString &, const QString &), std::initializer_list<Caso> casos) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(campo) + " " + c.valor + " " + c.outro);
    const QString erro = verifica(c.valor, c.outro);
    if (c.aceito) {
      EXPECT_EQ(erro, QString());
    } else {
      EXPECT_TRUE(erro.startsWith(campo)) << erro.toStdString();
      EXPECT_TRUE(erro.contains(QString(c.valor).trimmed())) << erro.toStdString();
    }
  }
}

}  // namespace

TEST(Verificacoes, CnpjECpfPorDigitosVerificadores) {
  Confere("CNPJ", VerificaCnpjCpf,
          {{"45.321.987/0001-84", "J", true},
           {"45321987000184", "J", true},
           {"45.321.987/0001-85", "J", false},
           {"11.111.111/1111-11", "J", false},
           {"4532198700018", "J", false}});
  Confere("CPF", VerificaCnpjCpf,
          {{"123.456.789-09", "F", true}, {"123.456.789-00", "F", false}, {"111.111.111-11", "F", false}});
  // a company's number is not a person's
  EXPECT_TRUE(VerificaCnpjCpf("45.321.987/0001-84", "F").startsWith("CPF"));
  EXPECT_EQ(VerificaCnpjCpf("", "J"), "Informe o CNPJ.");
}

TEST(Verificacoes, InscricaoEstadualPelaRegraDoEstado) {
  Confere("Inscrição Estadual", VerificaInscricaoEstadual,
          {{"110.042.490.114", "SP", true},
           {"110.042.490.115", "SP", false},   // second digit
           {"110.042.491.114", "SP", false},   // first digit
           {"11004249011", "SP", false},       // one digit short
           {"10.987.654-7", "GO", true},
           {"10.987.654-3", "GO", false},
           {"30.987.654-7", "GO", false},      // no Goiás prefix
           {"13.160.001-1", "MT", false},
           {"0013.000.001-8", "MT", false},
           {"00130000019", "MT", true},
           {"130000019", "MT", true},          // padded to 11
           {"28.346.876-9", "MS", true},
           {"28.346.876-0", "MS", false},
           {"15.200.342-0", "PA", false},
           {"15.200.342-8", "PA", true},
           {"25.200.342-8", "PA", false},     // no Pará prefix
           {"81.265.36-4", "RJ", true},
           {"81.265.36-0", "RJ", false},
           {"07.300.001.001-09", "DF", true},
           {"07.300.001.001-08", "DF", false},
           {"123.456.789", "BA", true},        // no rule of its own: 2 to 14 digits
           {"1", "BA", false},
           {"12A45", "SP", false}});
  EXPECT_EQ(VerificaInscricaoEstadual("ISENTO", "SP"), QString());
  EXPECT_EQ(VerificaInscricaoEstadual("isento", "GO"), QString());
  EXPECT_EQ(VerificaInscricaoEstadual("", "GO"), QString()) << "a customer who pays no ICMS has none";
}

TEST(Verificacoes, NcmRntrcEPlaca) {
  for (const char *ncm : {"02013000", "0201.30.00"}) EXPECT_EQ(VerificaNcm(ncm), QString()) << ncm;
  for (const char *ncm : {"0201300", "020130001", "0201-30-00", ""})
    EXPECT_TRUE(VerificaNcm(ncm).startsWith("NCM inválido")) << ncm;
  for (const char *rntrc : {"16000160", "ISENTO", "isento"}) EXPECT_EQ(VerificaRntrc(rntrc), QString()) << rntrc;
  // the CT-e and MDF-e schemas take eight digits
  for (const char *rntrc : {"", "1234", "123456789", "1600016A"}) EXPECT_TRUE(VerificaRntrc(rntrc).startsWith("RNTRC inválido")) << rntrc;
  for (const char *placa : {"ABC1234", "abc-1234", "ABC1D23", "abc 1d23"}) EXPECT_EQ(VerificaPlaca(placa), QString()) << placa;
  for (const char *placa : {"AB12345", "ABC12D3", "ABCD123", "ABC123", ""})
    EXPECT_TRUE(VerificaPlaca(placa).startsWith("Placa inválida")) << placa;
  EXPECT_EQ(PlacaGravada("abc-1d23"), "ABC1D23");
}
