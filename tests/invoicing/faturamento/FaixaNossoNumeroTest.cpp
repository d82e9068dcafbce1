// The slip-number range check on the demo's Bradesco account (bank 237, account
// 1, bank counter) and Banco do Brasil account (bank 1, account 2, account
// counter).
#include <gtest/gtest.h>

#include "TelaFixture.h"
#include "U_MensagemNossoNumero.h"

namespace {

// Checks when AcabouFaixaNN reports a slip-number range as used up and which warning it shows.
// Faixa writes the counter and limits to the database, Verifica calls the check and captures the
// warning's text, and the tests compare that pair. Answer and warning are separate results: a
// range can be warned about while the check still returns false. Verifica must be told beforehand
// whether a warning is due, because the handler is registered before the call.
class FaixaNossoNumeroTest : public TelaFixture {
 protected:
  // Sets the counter and range of the Bradesco account.
  void Faixa(const QString &numeroBoleto, const QString &fim, const QString &flag, const QString &resta) {
    // The arguments go into the SQL unquoted, so a case can pass null as well as a number.
    db.Exec("update kovra_fin.banco set numero_boleto = " + numeroBoleto + " where codigo_banco = 237");
    db.Exec("update kovra_fin.conta_corrente set nosso_numero_fim = " + fim + ", flag_mensagem = " + flag +
            ", quantidade_resta_msg = " + resta + " where sequencial_conta_corrente = 1");
  }
  // Runs the check, returning its answer and the warning shown (empty: none).
  std::pair<bool, QString> Verifica(double banco, double conta, bool mostra) {
    QString texto;
    // Without a handler texto stays empty, which is what the quiet cases compare with.
    if (mostra)
      dialogs.OnModal("F_MensagemNossoNumero", [&](TForm &form) {
        texto = static_cast<TF_MensagemNossoNumero &>(form).lblMensagem->Caption();
        static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click();
      });
    const bool acabou = AcabouFaixaNN(banco, conta, "4405");
    return {acabou, texto};
  }
};

const QString Contato = "\r\rEntre em contato com o Banco BANCO BRADESCO S.A., para obter uma nova faixa.";

// The number tested is the counter plus one: 99 gives 100, which equals the limit and warns but
// returns false, while 100 gives 101 and returns true. With the flag at 1 and a threshold of 10,
// number 91 warns because 100 - 91 = 9 is under 10, and 90 is quiet because 10 is not. A null
// counter counts as 0, and a null limit or threshold gives no warning.
TEST_F(FaixaNossoNumeroTest, BankCounterAgainstTheRangeEnd) {
  struct Caso {
    const char *numero, *fim, *flag, *resta;
    bool acabou;
    QString mensagem;
  } casos[] = {
      {"99", "100", "0", "null", false,
       QString::fromUtf8("A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 100\r Limite -> 100") + Contato},
      {"100", "100", "0", "null", true,
       QString::fromUtf8("A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 101\r Limite -> 100") + Contato},
      {"90", "100", "1", "10", false,
       QString::fromUtf8("A faixa de nosso-número atual está acabando!!\rNosso-Número: \r Atual  -> 91\r Limite -> 100") +
           Contato},
      {"90", "100", "0", "10", false, {}},
      {"89", "100", "1", "10", false, {}},
      {"98", "100", "1", "null", false, {}},
      {"null", "1", "1", "0", false,
       QString::fromUtf8("A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1\r Limite -> 1") + Contato},
      {"5", "null", "1", "10", false, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.numero) + "/" + c.fim + " flag " + c.flag + " resta " + c.resta);
    Faixa(c.numero, c.fim, c.flag, c.resta);
    const auto [acabou, mensagem] = Verifica(237, 1, !c.mensagem.isEmpty());
    EXPECT_EQ(acabou, c.acabou);
    EXPECT_EQ(mensagem, c.mensagem);
  }
}

TEST_F(FaixaNossoNumeroTest, AccountCounterNamesTheAccount) {
  const auto [acabou, mensagem] = Verifica(1, 2, true);
  EXPECT_TRUE(acabou);
  EXPECT_TRUE(mensagem.startsWith(
      QString::fromUtf8("A faixa de nosso-número da conta corrente 98765-0(BB COBRANCA) acabou!\r")))
      << mensagem.toStdString();
  EXPECT_TRUE(mensagem.contains(" Atual  -> 501\r Limite -> 500\r")) << mensagem.toStdString();

  // An unknown type counts nothing: the next number is 1.
  db.Exec("update kovra_fin.banco set tipo_numeracao_boleto = 'X' where codigo_banco = 1");
  db.Exec("update kovra_fin.conta_corrente set nosso_numero_fim = 50 where sequencial_conta_corrente = 2");
  EXPECT_EQ(Verifica(1, 2, false), std::make_pair(false, QString()));
}

TEST_F(FaixaNossoNumeroTest, UnknownPairIsQuietAndADatabaseErrorIsRaised) {
  Faixa("100", "100", "1", "10");
  EXPECT_EQ(Verifica(237, 2, false), std::make_pair(false, QString()));  // account of another bank
  EXPECT_EQ(Verifica(999, 1, false), std::make_pair(false, QString()));

  // Renaming the column makes the check's query fail; the error has to reach the caller instead of
  // passing for an answer of false.
  db.Exec("alter table kovra_fin.conta_corrente rename column nosso_numero_fim to fim_da_faixa");
  EXPECT_THROW(AcabouFaixaNN(237, 1, "4405"), Exception);
}

TEST_F(FaixaNossoNumeroTest, TheWarningAsShown) {
  dialogs.OnModal("F_MensagemNossoNumero", [](TForm &form) {
    Grab(&form, "mensagem-nosso-numero");
    static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click();
  });
  EXPECT_FALSE(AcabouFaixaNN(237, 1, "4493"));  // the demo's Bradesco account: 1996 of 2000
}

}  // namespace
