#pragma once
// Worked examples of every bank with rules, and how a test fills the slip.
//
// Each was worked out by hand from the bank's published collection layout:
// the slip number's digit, the free field, the general digit (module 11) and
// the field digits of the typed line (module 10). All fall due on 15/03/2025
// (factor 10210) with processing on 01/03/2025.
#include "gbBoleto.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

struct TExemplo {
  QString nome, banco, agencia, conta, carteira, cedente, convenio, nossoNumero, parcela;
  int cobrancaRegistrada;
  double valor;
  QString nossoNumeroExibido, codigo, linha;
};

inline const std::vector<TExemplo> &Exemplos() {
  static const std::vector<TExemplo> exemplos{
      // Banco do Brasil, agreement of 6: 123456 + 00001, digit by weights 9..2 (remainder 7).
      {"001 agreement 6", "1", "1234", "12345", "18", "", "123456", "1", "", 1, 150.00, "12345600001-7",
       "00196102100000150001234560000112340001234518", "00191234546000011234600012345187610210000015000"},
      // Agreement of 4: 1234 + 0000001.
      {"001 agreement 4", "1", "1234", "12345", "18", "", "1234", "1", "", 1, 150.00, "12340000001-1",
       "00191102100000150001234000000112340001234518", "00191234050000011234200012345187110210000015000"},
      // Agreement of 7: 1234567 + 0000000001, six zeros in front, no digit.
      {"001 agreement 7", "1", "1234", "12345", "18", "", "1234567", "1", "", 1, 150.00, "12345670000000001",
       "00198102100000150000000001234567000000000118", "00190000090123456700400000001180810210000015000"},
      // Santander: 9, beneficiary 1234567, number 000000000123 and digit 6, IOF 0, wallet 101.
      {"033", "33", "1234", "12345", "101", "1234567", "", "123", "", 1, 1234.56, "000000000123-6",
       "03398102100001234569123456700000000012360101", "03399123475670000000500123601015810210000123456"},
      // CAIXA SIGCB: beneficiary 123456 and digit 0, number 14 + 000000000000019, free-field digit 6.
      {"104", "104", "1234", "12345", "RG", "123456", "", "19", "", 1, 150.00, "14000000000000019-7",
       "10499102100000150001234560000100040000000196", "10491234566000010004400000001966910210000015000"},
      // Bradesco: wallet 09 and number 00000000002 give remainder 1: "P".
      {"237 P", "237", "1234", "12345", "09", "", "", "2", "", 1, 150.00, "09/00000000002-P",
       "23793102100000150001234090000000000200123450", "23791234059000000000102001234505310210000015000"},
      {"237", "237", "1234", "12345", "09", "", "", "6", "", 1, 150.00, "09/00000000006-2",
       "23796102100000150001234090000000000600123450", "23791234059000000000106001234506610210000015000"},
      // Itaú: wallet 109, number 12345678, DAC over agency, account, wallet and number 0; agency/account DAC 7.
      {"341", "341", "0057", "12345", "109", "", "", "12345678", "", 1, 150.00, "109/12345678-0",
       "34192102100000150001091234567800057123457000", "34191091233456780005671234570001210210000015000"},
      // HSBC CNR: beneficiary 1234567, document 0000000012345, Julian 0745, product 2; digits 5, type 4, 5.
      {"399 CNR", "399", "", "", "CNR", "1234567", "", "12345", "", 0, 150.00, "0000000012345545",
       "39998102100000150001234567000000001234507452", "39991234526700000000912345074525810210000015000"},
      // Sicoob: wallet 1, agency 4321, modality 01, client 1234567, number 0000123 with digit 3 (3197), installment 001.
      {"756", "756", "4321", "12345", "1", "1234567", "", "123", "001", 1, 150.00, "0000123-3",
       "75694102100000150001432101123456700001233001", "75691432120112345670700012330015410210000015000"},
  };
  return exemplos;
}

inline TExemplo Exemplo(const QString &banco) {
  for (const TExemplo &e : Exemplos())
    if (e.nome.startsWith(banco)) return e;
  return {};
}

inline void Preenche(TgbTitulo &t, const TExemplo &e) {
  t.Cedente.ContaBancaria.Banco.SetCodigo(e.banco);
  t.Cedente.ContaBancaria.SetCodigoAgencia(e.agencia);
  t.Cedente.ContaBancaria.SetNumeroConta(e.conta);
  t.Cedente.SetCodigoCedente(e.cedente.isEmpty() ? QString() : e.cedente.rightJustified(9, u'0'));
  t.Cedente.SetCodigoConvenio(e.convenio);
  t.Cedente.SetNome(QStringLiteral("FRIGORIFICO MODELO LTDA"));
  t.Cedente.SetNumeroCPFCGC(QStringLiteral("011222333000181"));
  t.Cedente.SetEnderecoCedente(QStringLiteral("RODOVIA BR 060, KM 388 ZONA RURAL - 75900-000 RIO VERDE GO"));
  t.Cedente.Endereco.SetRua(QStringLiteral("RODOVIA BR 060, KM 388 ZONA RURAL"));
  t.Cedente.Endereco.SetComplemento(QStringLiteral("75900-000 RIO VERDE GO"));
  t.SetCarteira(e.carteira);
  t.SetNossoNumero(e.nossoNumero);
  t.SetParcela(e.parcela);
  t.SetCobrancaRegistrada(e.cobrancaRegistrada);
  t.SetValorDocumento(e.valor);
  t.SetDataVencimento(QDate(2025, 3, 15));
  t.SetDataDocumento(QDate(2025, 3, 1));
  t.SetDataProcessamento(QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
  t.SetNumeroDocumento(QStringLiteral("123456/1"));
  t.SetLocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
  t.Sacado.SetNome(QStringLiteral("AÇOUGUE BOA CARNE LTDA"));
  t.Sacado.SetNumeroCPFCGC(QStringLiteral("012345678000195"));
  t.Sacado.Endereco.SetRua(QStringLiteral("RUA DAS PALMEIRAS 100"));
  t.Sacado.Endereco.SetBairro(QStringLiteral("CENTRO"));
  t.Sacado.Endereco.SetCEP(QStringLiteral("79000000"));
  t.Sacado.Endereco.SetCidade(QStringLiteral("CAMPO GRANDE"));
  t.Sacado.Endereco.SetEstado(QStringLiteral("MS"));
}

// The texts of a slip as its page draws them: each inside its field, at 5.5
// points or more, none over another. Answers them.
inline std::vector<TgbTextoSlip> ConfereTextos(const TgbSlip &slip) {
  const std::vector<TgbTextoSlip> textos = slippage::TextosSlip(slip, 600);
  constexpr double folga = 0.02;  // mm
  for (size_t i = 0; i < textos.size(); ++i) {
    const TgbTextoSlip &a = textos[i];
    EXPECT_TRUE(a.Limite.adjusted(-folga, -folga, folga, folga).contains(a.Caixa)) << "\"" << a.Texto.toStdString() << "\" leaves its field";
    EXPECT_GE(a.Pontos, 5.5) << a.Texto.toStdString();
    for (size_t j = i + 1; j < textos.size(); ++j)
      EXPECT_FALSE(a.Caixa.adjusted(folga, folga, -folga, -folga).intersects(textos[j].Caixa.adjusted(folga, folga, -folga, -folga)))
          << "\"" << a.Texto.toStdString() << "\" over \"" << textos[j].Texto.toStdString() << "\"";
  }
  return textos;
}

// How many of the texts hold the text whole.
inline int Contem(const std::vector<TgbTextoSlip> &textos, const QString &text) {
  int n = 0;
  for (const TgbTextoSlip &t : textos) n += t.Texto.contains(text);
  return n;
}
