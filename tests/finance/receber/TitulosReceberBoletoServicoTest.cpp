// The slip dialog on the demo's titles 36260 and 36261 of load list 36260, whose accounts send
// their slips through the slip service: the slip included at the stand-in, its PDF stored with
// the title and shown; a refusal shown in Portuguese with nothing stored; the service's slips
// of several titles printed as one PDF.
#include "RegistroShell.h"
#include "ServicosCobrancaFake.h"
#include "TelaFixture.h"
#include "U_PlugBoleto.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class BoletoServicoTest : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    qputenv("KOVRA_TEMP_DIR", temp.path().toUtf8());
  }
  void TearDown() override {
    qunsetenv("KOVRA_TEMP_DIR");
    TelaFixture::TearDown();
  }
  // The dialog on a title, its justification typed, viewed or printed.
  void Gera(double titulo, bool visualiza) {
    auto *d = new TF_Titulo_Receber_Novo_Detalhe_Boleto(Application);
    d->setSequencialTitulo(titulo);
    d->FormShow(d);
    d->mmJustificativa->SetText("boleto pelo servico");
    Clica(visualiza ? d->B_Visualiza : d->B_Imprime);
    delete d;
  }
  static QString Boletos(int titulo) {
    return Visto(QString("select coalesce(string_agg(origem || '|' || justificativa || '|' || valor_boleto || '|' || "
                         "(substr(encode(boleto_impresso, 'escape'), 1, 5) = '%PDF-'), ','), '') "
                         "from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = %1")
                     .arg(titulo));
  }
  static QString Id(int titulo) {
    return Visto(QString("select coalesce(id_integracao_plugboleto, '') || '|' || coalesce(tipo_remessa, '') "
                         "from kovra_fin.titulo_receber where sequencial_titulo_receber = %1")
                     .arg(titulo));
  }

  QTemporaryDir temp;
  ServicosCobrancaFake servicos{db};
  RegistroShell shell;
};

// The certificate of the demo expires in 5 days: the warning, then the slip.
TEST_F(BoletoServicoTest, ServiceSlipIsIncludedStoredAndShownOrPrinted) {
  dialogs.Answer(mrOk, "Faltam 5 dias para o vencimento do Certificado!");
  Gera(36260, true);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // account 36260 is still in test: the homologation host holds the slip
  const auto slips = servicos.boletos.Slips(false);
  ASSERT_EQ(slips.size(), 1u);
  EXPECT_TRUE(servicos.boletos.Slips(true).empty());
  const QJsonObject &enviado = slips.begin()->second;
  EXPECT_EQ(enviado.value("TituloNossoNumero").toString(), "00000036260");
  EXPECT_EQ(enviado.value("CedenteContaCodigoBanco").toString(), "237");
  EXPECT_EQ(Id(36260), slips.begin()->first + "|PM");
  EXPECT_EQ(Boletos(36260), "M|boleto pelo servico|450.00|t");
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].first, svOpen);
  QFile mostrado(shell.chamadas[0].second);
  ASSERT_TRUE(mostrado.open(QIODevice::ReadOnly));
  // the slip shown is the PDF stored, as the service drew it
  EXPECT_EQ(QString::fromLatin1(mostrado.readAll().toHex()),
            Visto("select encode(boleto_impresso, 'hex') from kovra_fin.titulo_receber_boleto "
                  "where sequencial_titulo_receber = 36260"));
  EXPECT_EQ(Visto("select string_agg(resultado, ',' order by id_historico_plugboleto) from "
                  "kovra_fin.historico_plugboleto where sequencial_titulo_receber = 36260"),
            "Sucesso,Sucesso");

  // printing again: the slip the service holds is not sent again, its PDF stored once more
  dialogs.Answer(mrOk, "Faltam 5 dias");
  Gera(36260, false);
  EXPECT_EQ(servicos.boletos.Slips(false).size(), 1u);
  EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber = 36260"), "2");
  ASSERT_EQ(shell.chamadas.size(), 2);
  EXPECT_EQ(shell.chamadas[1].first, svPrint);
}

// The account's bank is one the service has no rules for: its refusal, nothing on the title.
TEST_F(BoletoServicoTest, RefusalOfTheServiceIsShownAndNothingIsStored) {
  db.Exec("update kovra_fin.conta_corrente set codigo_banco = 999 where sequencial_conta_corrente = 36261");
  db.Exec("insert into kovra_fin.banco (codigo_banco, nome) values (999, 'BANCO SEM REGRAS') on conflict do nothing");
  dialogs.Answer(mrOk, "Faltam 5 dias")
      .Answer(mrOk, QString::fromUtf8(" Boleto 00000036261 não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
                                      "Inválidos. "));
  Gera(36261, true);
  EXPECT_TRUE(servicos.boletos.Slips(true).empty());
  EXPECT_EQ(Id(36261), "|");
  EXPECT_EQ(Boletos(36261), "");
  EXPECT_TRUE(shell.chamadas.isEmpty());
  EXPECT_EQ(Visto("select string_agg(resultado, ',') from kovra_fin.historico_plugboleto "
                  "where sequencial_titulo_receber = 36261"),
            "Erro");
}

// Both titles' slips at the service, then one PDF of both printed from the temporary folder;
// a print request the service refuses is warned and ends the action.
TEST_F(BoletoServicoTest, SlipsOfSeveralTitlesPrintAsOnePdf) {
  dialogs.Answer(mrOk, "Faltam 5 dias").Answer(mrOk, "Faltam 5 dias");
  Gera(36260, true);
  Gera(36261, true);
  shell.chamadas.clear();
  db.Exec("update kovra_fin.conta_corrente set conta_homologada = 0 where sequencial_conta_corrente = 36261");
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText("SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.ID_INTEGRACAO_PLUGBOLETO, '45997418000153' CNPJ,"
                    " 0 CONTA_HOMOLOGADA FROM KOVRA_FIN.TITULO_RECEBER TR WHERE TR.SEQUENCIAL_TITULO_RECEBER = 36260"
                    " ORDER BY 1");
  ImprimeBoletosPlugBoleto(nullptr, q.get(), "Print", QString(), nullptr);
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].first, svPrint);
  EXPECT_TRUE(shell.chamadas[0].second.endsWith(temp.path() + "/ALBIRONPlugBoleto.pdf"))
      << shell.chamadas[0].second.toStdString();
  QFile pdf(shell.chamadas[0].second);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

  // a slip the service does not know: the print request has no slips and is refused
  q->SQL()->SetText("SELECT 36260 SEQUENCIAL_TITULO_RECEBER, 'desconhecido' ID_INTEGRACAO_PLUGBOLETO,"
                    " '45997418000153' CNPJ, 0 CONTA_HOMOLOGADA");
  dialogs.Answer(mrOk, "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
  EXPECT_THROW(ImprimeBoletosPlugBoleto(nullptr, q.get(), "Open", temp.path(), nullptr), EAbort);
  EXPECT_EQ(shell.chamadas.size(), 1);
}

}  // namespace
