// The slip service's client against its stand-in: inclusion, the ids kept on the titles, the
// PDFs stored as downloaded, the certificate check and the history of each call.
#include "ComCtrls.h"
#include "FakePlugBoleto.h"
#include "ModuleDatabase.h"
#include "ServicosCobrancaFake.h"
#include "SysUtils.h"
#include "U_PlugBoleto.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs the slip client against a fake service and a real test database. SetUp stores one account
// and two titles; a test opens the slip query over them, passes it to the inclusion or PDF call,
// then reads what reached the fake, the ids kept on the titles and the history rows. Failure cases
// alter one literal in the query's text rather than the stored rows. The last tests check the
// choice of hosts and the reply readers without making a call.
class PlugBoleto : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    // The titles below are inserted without a tipo_remessa; the PM of this account is what the
    // inclusion test later finds on title 36271.
    testDb.Exec("INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, "
                "tipo_remessa) VALUES (36270, 237, '1234567', '5', 'PM')");
    // The bank number is the title's key padded to eleven digits: 36271 gives 00000036271, the
    // number quoted in the history message.
    for (int t : {36271, 36272})
      testDb.Exec(QString("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                          "codigo_cliente, data_emissao, data_vencimento, valor, numero_titulo_banco) VALUES "
                          "(%1, 2, '%1/1', 32100, trunc(localtimestamp), trunc(localtimestamp) + 30, 450.5, '%2')")
                      .arg(t)
                      .arg(QString::number(t).rightJustified(11, '0')));
  }
  // The slip query of the titles, as a slip dialog gives it.
  std::unique_ptr<TQuery> Titulos(const QString &extra = {}, const QString &banco = "237") {
    // Account, payer and certificate are literals so that tests can swap them with replace() on
    // this text. A replace() that matches nothing changes nothing, so a literal respaced or
    // renamed here must be changed in those tests too. Text in extra lands just before FROM and
    // has to start with a comma.
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO,"
        " T.VALOR, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,"
        " TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO, '1234567' CONTA_CORRENTE_DEFAULT,"
        " '5' DIGITO_CONTA_CORRENTE_DEFAULT, '7654321' ID_ESPECIE_COBRANCA, '" + banco + "' CODIGO_BANCO,"
        " '45997418000153' CNPJ_CLIENTE, 'DISTRIBUIDORA PANTANAL' NOME_CLIENTE, 36270 SEQ_CONTA_CORRENTE_DEFAULT,"
        " '45997418000153' CNPJ, 5 certificado_boleto_dias_aviso,"
        " TRUNC(SYSDATE) + 60 certificado_boleto_vencimento " + extra +
        " FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER IN (36271, 36272)"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    q->Open();
    return q;
  }
  // In order of writing, so back() is the entry of the latest call.
  std::vector<QStringList> Historico() {
    return Rows("SELECT sequencial_titulo_receber, resultado, mensagem FROM kovra_fin.historico_plugboleto "
                "ORDER BY id_historico_plugboleto");
  }
  // Sorted by the id itself, not by title, so the position does not tell which title holds an id.
  // Titles without one give empty strings.
  QStringList Ids() {
    QStringList ids;
    for (const QStringList &r : Rows("SELECT id_integracao_plugboleto FROM kovra_fin.titulo_receber "
                                     "WHERE sequencial_titulo_receber IN (36271, 36272) ORDER BY 1"))
      ids << r[0];
    return ids;
  }

  // Must stay declared before fake, which is bound to a member of it; members are initialized in
  // order of declaration.
  ServicosCobrancaFake servicos{testDb};
  FakePlugBoleto &fake = servicos.boletos;
};

TEST_F(PlugBoleto, SlipsAreIncludedInHomologationAndTheirPdfsStoredAsDownloaded) {
  auto q = Titulos();
  IncluiBoletosPlugBoleto(nullptr, q.get(), nullptr, nullptr);
  const auto slips = fake.Slips(false);
  ASSERT_EQ(slips.size(), 2u);  // no "conta_homologada": the homologation host
  EXPECT_TRUE(fake.Slips(true).empty());
  const FakeRequest r = fake.Server().Requests().front();
  EXPECT_EQ(r.Header("cnpj-sh"), "11222333000181");
  EXPECT_EQ(r.Header("token-sh"), "f1e2d3c4b5a697887766554433221100");
  EXPECT_EQ(r.Header("cnpj-cedente"), "45997418000153");
  const QStringList ids = Ids();
  EXPECT_FALSE(ids[0].isEmpty());
  EXPECT_EQ(Rows("SELECT tipo_remessa FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = 36271")[0][0], "PM");
  const auto h = Historico();
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0], QStringList({"36271", "Sucesso", QString::fromUtf8("Boleto com título nosso número 00000036271 foi incluído.")}));

  // a slip the service still knows is neither sent again nor logged
  auto again = Titulos();
  // The first query was opened before the ids were stored; a new one reads them along with the
  // titles.
  IncluiBoletosPlugBoleto(nullptr, again.get(), nullptr, nullptr);
  EXPECT_EQ(fake.Slips(false).size(), 2u);
  EXPECT_EQ(Historico().size(), 2u);

  auto pdf = Titulos();
  ConsultaBoletosPlugBoleto(nullptr, pdf.get(), "GESTAO_VENDAS", "E-DOC", "envio", nullptr);
  // (the demo's earlier slips of titles 36004 and 36510-36512 aside)
  const auto guardados = Rows("SELECT sequencial_titulo_receber, nome_arquivo, origem, justificativa, valor_boleto, "
                              "encode(boleto_impresso, 'base64') FROM kovra_fin.titulo_receber_boleto "
                              "WHERE sequencial_titulo_receber <> 36004 AND sequencial_titulo_receber < 36500 ORDER BY 1");
  ASSERT_EQ(guardados.size(), 2u);
  // Compares the five text columns and leaves the PDF for the check below. The name joins the day,
  // as dd-MM-yyyy, and the slip's id; "envio" is the justification passed to the call, and 450.5
  // reads back as 450.50.
  EXPECT_EQ(guardados[0].mid(0, 5),
            QStringList({"36271", "pb_" + CurrentDate().toString("dd-MM-yyyy") + "_" + ids[0] + ".pdf", "A",
                         "envio", "450.50"}));
  // PostgreSQL's encode() breaks base64 into lines, hence the newlines taken out before decoding.
  const QByteArray bytes = QByteArray::fromBase64(QString(guardados[0][5]).remove('\n').toLatin1());
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  QTemporaryDir pasta;
  QFile f(pasta.filePath("boleto.pdf"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  // The temporary folder is deleted when the test ends; the copy in the system's temp directory
  // outlives it. The file is closed first so that all its bytes are on disk.
  QFile::copy(f.fileName(), QDir::temp().filePath("finance-plugboleto-slip.pdf"));
  EXPECT_EQ(Historico().back()[1], "Sucesso");
}

TEST_F(PlugBoleto, InvalidPayerIsAnErrorLineAndAKnownSlipKeepsItsId) {
  // Gives the second title the bank number of the first, so the service meets the same slip twice
  // in one inclusion.
  testDb.Exec("UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = '00000036271' WHERE sequencial_titulo_receber = 36272");
  auto q = Titulos();
  try {
    IncluiBoletosPlugBoleto(nullptr, q.get(), nullptr, nullptr);
  } catch (const Exception &E) {
    ADD_FAILURE() << E.Message().toStdString();
  }
  const QStringList ids = Ids();
  EXPECT_EQ(ids[0], ids[1]);  // the service already held the second: it is linked by its id
  // Without an id and with an unused number, title 36272 is once more a slip to be included.
  testDb.Exec("UPDATE kovra_fin.titulo_receber SET id_integracao_plugboleto = NULL, numero_titulo_banco = '00000036279'"
              " WHERE sequencial_titulo_receber = 36272");
  auto q2 = std::make_unique<TQuery>();
  q2->SetDatabaseName("Data_Base");
  // Only the payer's document changes, to one the service refuses; the literal is matched with its
  // column name because the CNPJ column holds the same digits.
  q2->SQL()->SetText(QString(Titulos()->SQL()->Text()).replace("'45997418000153' CNPJ_CLIENTE", "'11111111111' CNPJ_CLIENTE"));
  q2->Open();
  // Rows come in title order, so this moves past 36271, which still has its id, to 36272.
  q2->Next();
  try {
    IncluiBoletosPlugBoleto(nullptr, q2.get(), nullptr, nullptr);
    // Reached only when the call does not throw; without this line a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const Exception &E) {
    EXPECT_TRUE(E.Message().startsWith(QString::fromUtf8("Ocorreu um erro:\"SacadoCPFCNPJ\":\"CPF/CNPJ inválido\"")))
        << E.Message().toStdString();
  }
  EXPECT_EQ(Historico().back()[1], "Erro");
}

TEST_F(PlugBoleto, RefusedBankAndMissingAccountGiveTheirMessages) {
  TRichEdit log(nullptr);
  auto sem = Titulos();
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(QString(sem->SQL()->Text()).replace("'1234567' CONTA_CORRENTE_DEFAULT", "'' CONTA_CORRENTE_DEFAULT"));
  q->Open();
  // No try here: given a log, the call is expected to write the refusal there, whereas the tests
  // that pass nullptr expect an Exception.
  IncluiBoletosPlugBoleto(nullptr, q.get(), nullptr, &log);
  EXPECT_TRUE(log.Lines()->Text().contains(QString::fromUtf8("Verifique os campos Cedente Conta Número")));
  auto banco = Titulos({}, "999");
  IncluiBoletosPlugBoleto(nullptr, banco.get(), nullptr, &log);
  EXPECT_TRUE(log.Lines()->Text().contains(QString::fromUtf8("Número do Banco, Conta e/ou Dígito Verificador Inválidos.")));
  EXPECT_TRUE(fake.Slips(false).empty());
  EXPECT_TRUE(Ids().join("").isEmpty());
  // Two titles in each of two calls: every refused slip leaves its own history row, though none
  // reached the service's list or got an id.
  EXPECT_EQ(Historico().size(), 4u);
}

TEST_F(PlugBoleto, ExpiredCertificateStopsBeforeAnyRequest) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  // Moves the expiry from sixty days ahead to today, which already counts as expired.
  q->SQL()->SetText(QString(Titulos()->SQL()->Text()).replace("TRUNC(SYSDATE) + 60", "TRUNC(SYSDATE)"));
  q->Open();
  // Counts requests of any sort, so the comparison below would also notice a mere lookup sent
  // before the certificate check.
  const size_t antes = fake.Server().Requests().size();
  try {
    IncluiBoletosPlugBoleto(nullptr, q.get(), nullptr, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const Exception &E) {
    EXPECT_TRUE(E.Message().startsWith(QString::fromUtf8("O Certificado está Vencido desde "))) << E.Message().toStdString();
  }
  EXPECT_EQ(fake.Server().Requests().size(), antes);
  EXPECT_TRUE(Historico().empty());
}

// Production only where the account is homologated; the remittance and account endpoints
// always on the homologation hosts.
TEST_F(PlugBoleto, EnvironmentChoosesTheHosts) {
  TServicosPlugBoleto s;
  s.Producao = "1";
  EXPECT_EQ(s.IncluiServicoBoleto(), fake.BaseURL(true) + "/api/v1/boletos/lote");
  EXPECT_EQ(s.ProtocoloPDF(), fake.PrintURL(true) + "/api/v1/boletos/impressao/lote/");
  EXPECT_EQ(s.GeraArquivoRemessa(), fake.BaseURL(false) + "/api/v1/remessas/lote");
  EXPECT_EQ(s.AlteraConvenioConta(), fake.PrintURL(false) + "/api/v1/cedentes/contas/convenios/");
  // The same object answers differently after the change, so the host is chosen at each call.
  s.Producao = "0";
  EXPECT_EQ(s.ConsultaBoleto(), fake.BaseURL(false) + "/api/v1/boletos");
}

TEST(PlugBoletoRespostas, InclusionReplyReaders) {
  const QJsonObject vazio = ParseJSONObject(R"({"_dados":{"_sucesso":[],"_falha":[]}})", "t");
  EXPECT_EQ(RetornaSituacaoInclusao(vazio), "ERRO");
  EXPECT_EQ(RetornaIdIntegracaoSucesso(nullptr), "");
  // An empty failure list throws, while the success reader answers a null reply with an empty
  // string.
  EXPECT_THROW(RetornaIdIntegracaoFalha(&vazio), Exception);
  const QString falha = R"({"_dados":{"_sucesso":[],"_falha":[{"_dados":{"idintegracao":"x9"},)"
                        R"("_erro":{"erros":{"SacadoNome":"Campo obrigat\u00f3rio"}}}]}})";
  const QJsonObject f = ParseJSONObject(falha.toUtf8(), "t");
  EXPECT_EQ(RetornaIdIntegracaoFalha(&f), "x9");
  EXPECT_EQ(RetornaErrosInclusao(falha, nullptr), QString::fromUtf8("\"SacadoNome\":\"Campo obrigatório\""));
  // The protocol counts only inside "_dados"; at the top level it is treated as missing and
  // throws.
  EXPECT_THROW(RetornaProtocoloPlugBoleto(R"({"protocolo":"1"})"), Exception);
  EXPECT_EQ(RetornaProtocoloPlugBoleto(R"({"_dados":{"protocolo":"P7"}})"), "P7");
  EXPECT_TRUE(SituacaoPermiteImpressao("FALHA"));
}

}  // namespace
