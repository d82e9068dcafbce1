#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "RoutinesFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"
#include "U_KOVRA.h"

#include <QDir>

namespace {

class ManagerEdoc : public RoutinesFixture {
protected:
  void SetUp() override {
    RoutinesFixture::SetUp();
    Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    delete tela;
    RoutinesFixture::TearDown();
  }
  // The branch's screen configured on one of its load-list notes.
  TF_eDoc *Tela() {
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(20);
    tela->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(1058);
    tela->Q_NFe->Open();
    tela->configurarParametrosEdoc();
    return tela;
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

TEST_F(ManagerEdoc, FactoryOpensTheManagerScreenOnlyForAnExactM) {
  ConnectAs("faturista");
  IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, 2);
  EXPECT_EQ(dynamic_cast<TF_eDoc *>(edoc), F_eDoc);
  EXPECT_EQ(ParametrosEdocEmpresa().CNPJ, "11222333000262");
  delete F_eDoc;
  F_eDoc = nullptr;
  ConnectAs({});
  for (const char *mensageiro : {"'m'", "NULL", "'N'"}) {
    Exec(QString("UPDATE kovra_nfe.parametros SET mensageiro = %1 WHERE codigo_empresa = 2").arg(mensageiro));
    EXPECT_THROW(CriaGerenciadorEdoc(0, 2), Exception) << mensageiro;
  }
  try {
    CriaGerenciadorEdoc(0, 99);  // no parameters row
    FAIL();
  } catch (const Exception &E) {
    EXPECT_TRUE(QString::fromUtf8(E.what()).contains("TF_eDoc_Nativo"));
  }
  EXPECT_TRUE(ParametrosEdocEmpresa().MENSAGEIRO.isEmpty());
}

TEST_F(ManagerEdoc, CookieCarriesTheCallersTaxNumberAndRefusesSeparators) {
  Tela();
  EXPECT_EQ(tela->IdHTTP1->Request.CustomHeaders,
            QStringList{"Cookie: ManagerAPIWeb=cnpj=11222333000262&grupo=FRIGOVALE&usuario=demo&senha=demo;"});
  tela->configurarParametrosEdoc(QString("99888777000166"));
  EXPECT_TRUE(tela->IdHTTP1->Request.CustomHeaders.first().contains("cnpj=99888777000166&"));
  Exec("UPDATE kovra_nfe.parametros SET edoc_senha = 'a&b' WHERE codigo_empresa = 2");
  tela->configurarParametrosEdoc();
  const QStringList vistos = Shown();
  ASSERT_FALSE(vistos.isEmpty());
  EXPECT_TRUE(vistos.last().contains("caractere não permitido"));
  EXPECT_FALSE(vistos.last().contains("a&b"));
}

TEST_F(ManagerEdoc, MissingDelimiterShowsTheBoxAndSendsNothing) {
  Exec("UPDATE kovra_nfe.parametros SET edoc_delimitador = NULL WHERE codigo_empresa = 2");
  Tela();
  EXPECT_TRUE(Shown().last().contains("Atenção! Delimitador não configurado!"));
  EXPECT_TRUE(tela->ServerURL().isEmpty());
  EXPECT_THROW(tela->GetEdoc("/ManagerAPIWeb/nfe/status"), Exception);
  EXPECT_TRUE(fake.Server().Requests().empty());
}

TEST_F(ManagerEdoc, FormBodiesAreEncodedAsTheServerReadsThem) {
  Tela();
  const QString tx2 = "NumLote=7\r\nFormato=tx2\r\nINCLUIR\r\nnNF_B08=501\r\nserie_B07=1\r\n"
                      "xNome=AÇOUGUE & CIA = LTDA\r\nSALVAR\r\n";
  tela->validaException(tela->PostEdoc("/ManagerAPIWeb/nfe/envia", {TF_eDoc::CampoEdoc("arquivo", tx2)}));
  const FakeRequest envio = fake.Server().LastRequest();
  EXPECT_TRUE(envio.Body.startsWith("arquivo=NumLote%3D7%0D%0AFormato%3Dtx2"));
  EXPECT_TRUE(envio.Body.contains("A%C3%87OUGUE+%26+CIA+%3D+LTDA"));
  EXPECT_EQ(envio.Header("Accept"), "*/*");
  EXPECT_EQ(envio.Header("Content-Language"), "pt-br");
  ASSERT_EQ(fake.Documents("nfe").size(), 1u);
  const FakeEdocDocumento doc = fake.Documents("nfe")[0];
  EXPECT_EQ(doc.numero, "501");
  EXPECT_EQ(doc.chave.size(), 44);

  // A justification with "&" stays one field.
  tela->PostEdoc("/ManagerAPIWeb/nfe/cancela", {"ChaveNota=" + doc.chave + "&" + TF_eDoc::CampoEdoc("Justificativa", "erro & acerto de preço"), "CNPJ=1", "Grupo=G"});
  EXPECT_EQ(fake.Documents("nfe")[0].justificativa, "erro & acerto de preço");

  // The e-mail request is one encoded text: no raw "=" or "&" between its fields.
  const QString resposta = tela->PostEdocTexto("/ManagerAPIWeb/nfe/email",
                                               {"EmailDestinatario=a@b.com", "ChaveNota=" + doc.chave, "Assunto=NF-e & boleto"});
  EXPECT_TRUE(resposta.startsWith("OK,"));
  const QByteArray corpo = fake.Server().LastRequest().Body;
  EXPECT_FALSE(corpo.contains('=') || corpo.contains('&'));
  EXPECT_EQ(fake.Documents("nfe")[0].emails, QStringList{"a@b.com"});
}

TEST_F(ManagerEdoc, ConsultAnswersTheFieldsInOrderAndTheReaderTakesThemByPosition) {
  Tela();
  tela->PostEdoc("/ManagerAPIWeb/nfe/envia", {TF_eDoc::CampoEdoc("arquivo", "NumLote=9\nINCLUIR\nnNF_B08=77\nSALVAR\n")});
  const QString linha = tela->GetEdoc(
      "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,nnf,xmldestinatario&Visao=TspdNFe&Filtro=lote=9");
  EXPECT_EQ(tela->campoRetorno(linha, 3), "100");
  EXPECT_EQ(tela->campoRetorno(linha, 5), "AUTORIZADA");
  EXPECT_EQ(tela->campoRetorno(linha, 6), "77");
  const QString xml = TF_eDoc::xmlRetorno(tela->campoRetorno(linha, 7), "</nfeProc>");
  EXPECT_TRUE(xml.startsWith("<nfeProc>") && xml.endsWith("</nfeProc>")) << xml.toStdString();
  EXPECT_EQ(tela->campoRetorno("a|b", 5), "");  // short line: empty fields
  EXPECT_EQ(tela->GetEdoc("/ManagerAPIWeb/nfe/consulta?Campos=chave&Filtro=lote=10"), "Nenhum registro foi encontrado");
}

TEST_F(ManagerEdoc, ErrorRepliesRaiseClassAndMessage) {
  Tela();
  EXPECT_FALSE(tela->validaExceptionSemRetornarExcecao("OK|tudo certo"));
  fake.ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFeHandleNotFoundException");
  const QString retorno = tela->GetEdoc("/ManagerAPIWeb/nfe/status");
  try {
    tela->validaException(retorno);
    FAIL();
  } catch (const Exception &E) {
    EXPECT_EQ(QString::fromUtf8(E.what()), "EspdManNFeHandleNotFoundException Falha simulada em status");
  }
  EXPECT_TRUE(tela->validaExceptionSemRetornarExcecao("erro|exception|x"));
  fake.ScriptFault(FakeManagerEdoc::ErroHTTP);
  try {
    tela->GetEdoc("/ManagerAPIWeb/nfe/status");
    FAIL();
  } catch (const Exception &E) {
    EXPECT_EQ(QString::fromUtf8(E.what()), "Erro HTTP 500 do Manager eDoc em /ManagerAPIWeb/nfe/status");
  }
  // A wrong password is refused by the server.
  Exec("UPDATE kovra_nfe.parametros SET edoc_senha = 'outra' WHERE codigo_empresa = 2");
  tela->configurarParametrosEdoc();
  EXPECT_TRUE(tela->validaExceptionSemRetornarExcecao(tela->GetEdoc("/ManagerAPIWeb/nfe/status")));
}

TEST_F(ManagerEdoc, CertificateBanner) {
  Tela();
  tela->Q_Parametros->Close();
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
  tela->Q_Parametros->Open();
  const QDate hoje = QDate::currentDate();
  const std::pair<int, QString> casos[] = {{30, "Faltam 30 Dia(s) para vencer o Certificado Digital!"},
                                           {50, ""},
                                           {0, "O Certificado Digital Vence Hoje!"},
                                           {-3, "O Certificado Digital expirou!"}};
  for (const auto &[dias, banner] : casos) {
    fake.SetCertificateExpiry("nfe", hoje.addDays(dias).toString("dd/MM/yyyy") + " 10:00:00");
    tela->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(tela->lblInfoCertificado->Caption(), banner) << dias;
  }
  fake.SetCertificateExpiry("nfe", "não é data");
  tela->VerificaVencimentoCertificado("nfe");
  EXPECT_TRUE(Shown().last().startsWith("Não foi possível localizar o certificado digital."));
}

TEST_F(ManagerEdoc, ScreenRulesEpecSeriesAndBillingDate) {
  Tela();
  Exec("UPDATE kovra_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 2");
  tela->Q_Parametros->Close();
  tela->HabilitarControleContingenciaEPEC(true);
  EXPECT_TRUE(tela->TimerStandBy->Enabled());
  EXPECT_EQ(tela->TimerStandBy->Interval(), 300000);
  Exec("UPDATE kovra_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 2");
  tela->Q_Parametros->Close();
  EXPECT_THROW(tela->HabilitarControleContingenciaEPEC(true), EAbort);
  EXPECT_FALSE(tela->TimerStandBy->Enabled());

  for (int serie : {919, 970}) EXPECT_THROW(TF_eDoc::validaSeriePessoaFisica(serie, true), Exception);
  for (int serie : {920, 969}) EXPECT_NO_THROW(TF_eDoc::validaSeriePessoaFisica(serie, true));
  EXPECT_NO_THROW(TF_eDoc::validaSeriePessoaFisica(1, false));

  const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
  const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
  EXPECT_NO_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, hoje, hoje, 2));
  EXPECT_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, hoje, ontem, 2), EAbort);
  EXPECT_TRUE(Shown().last().contains("não pertence a mesma data de faturamento"));
  EXPECT_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, ontem, ontem, 2), EAbort);
  EXPECT_TRUE(Shown().last().contains("não foi aberta"));
}

TEST_F(ManagerEdoc, ScreensAsTheClerkSeesThem) {
  const QString pasta = QDir::temp().filePath("edoc-grabs");
  QDir().mkpath(pasta);
  const auto grava = [&](const QString &nome) {
    dialogs.OnModal("F_eDoc", [&, nome](TForm &f) {
      f.Grab().save(QDir(pasta).filePath(nome + ".png"));
      f.SetModalResult(mrCancel);
    });
  };
  grava("gerenciarNFe");
  tela = new TF_eDoc(nullptr);
  tela->AfterConstruction();
  const TNFe nfe = tela->gerenciarNFe(20);
  EXPECT_EQ(nfe.id_nota, 20);
  EXPECT_EQ(nfe.situacao, "D");
  EXPECT_FALSE(tela->FSemControle);

  // The server stopped: no control, the failure panel, and Cancela refuses.
  delete tela;
  Exec("UPDATE kovra_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 2");
  grava("servidorParado");
  tela = new TF_eDoc(nullptr);
  tela->AfterConstruction();
  tela->gerenciarNFe(20);
  EXPECT_TRUE(tela->FSemControle);
  EXPECT_TRUE(tela->lblStatusComunicacao->Caption().startsWith("Atenção! Falha de comunicação com o Manager eDoc!"));
  tela->btnCancelaClick(tela->btnCancela);
  EXPECT_TRUE(Shown().last().contains("Processo sem Controle"));
}
