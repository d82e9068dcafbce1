// The traceability send of the demo's load list 172500 (company 87) against the service's
// stand-in: the documents built from the production and slaughter records, stored, sent and
// checked there; the service's refusals and failures leaving the load list pending and an
// e-mail queued on its own; the parameters' and data's gaps.
#include "DLLSafeTrace.h"
#include "FakeTraceability.h"
#include "ModuleDatabase.h"
#include "SysUtils.h"
#include "U_IntegracaoSafeTrace.h"

#include <ComCtrls.h>
#include <Dialogs.h>
#include <pugixml.hpp>

namespace {

constexpr int kRomaneioSafeTrace = 172500, kEmpresaSafeTrace = 87;

class SafeTrace : public ModuleDatabase {
protected:
  void SetUp() override {
    testDb.CloneMaster();
    ModuleDatabase::SetUp();
    fake.AddAccount("frigovale.rastreio", "safetrace-demo");
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET url_safe_trace = '%1' WHERE codigo_empresa = 87").arg(fake.URL()));
  }
  void TearDown() override {
    SafeTraceTimeouts(30000, 60000);
    ModuleDatabase::TearDown();
  }
  // The send as the managers call it; the raised message, empty when none.
  QString Envia(TRichEdit *log = nullptr) {
    QString documento;
    try {
      EnviaRomaneioSafeTrace(documento, true, kRomaneioSafeTrace, kEmpresaSafeTrace, log);
    } catch (const Exception &e) {
      return e.Message();
    }
    return {};
  }
  QString Um(const QString &sql) {
    const auto rows = Rows(sql);
    return rows.empty() ? QString("<none>") : rows[0][0];
  }
  QString Situacao() { return Um("SELECT situacao FROM kovra_ven.safetrace WHERE sequencial_romaneio = 172500"); }
  std::vector<QStringList> Notificacoes() {
    return Rows("SELECT destinatario, assunto, mensagem, remetente, tabela, chave = (SELECT id_safetrace::text FROM"
                " kovra_ven.safetrace WHERE sequencial_romaneio = 172500), codigo_empresa, usuario_criacao, enviado, tipo"
                " FROM kovra.notificacao WHERE tabela = 'KOVRA_VEN.SAFETRACE' ORDER BY id_notificacao");
  }
  // An element's children, name=text, in their order.
  static QStringList Filhos(const pugi::xml_node &no) {
    QStringList l;
    for (pugi::xml_node n : no.children()) l << QString::fromUtf8(n.name()) + "=" + QString::fromUtf8(n.text().get());
    return l;
  }
  FakeTraceability fake;
};

TEST_F(SafeTrace, DemoLoadListIsStoredSentPerOrderAndMarkedSent) {
  TRichEdit log(nullptr);
  ASSERT_EQ(Envia(&log), "");
  // The head office's two orders went, each alone and accepted; the branch's was stored only.
  const QMap<QString, QString> recebidos = fake.Documents();
  EXPECT_EQ(recebidos.keys(), QStringList({"172500", "172501"}));
  EXPECT_EQ(fake.Requests().size(), 2u);
  EXPECT_EQ(Situacao(), "E");
  EXPECT_EQ(Um("SELECT (data_envio IS NOT NULL) || '/' || usuario_envio || '/' || enviado_manual FROM kovra_ven.safetrace"
               " WHERE sequencial_romaneio = 172500"),
            "true/FATURISTA/0");
  EXPECT_EQ(Um("SELECT string_agg(sequencial_pedido || situacao, ',' ORDER BY sequencial_pedido) FROM"
               " kovra_ven.safetrace_pedido WHERE sequencial_pedido BETWEEN 172500 AND 172502"),
            "172500E,172501E,172502E");
  // The load list keeps the last order's document, the order rows their own.
  const QString doRomaneio = Um("SELECT xml_remessa FROM kovra_ven.safetrace WHERE sequencial_romaneio = 172500");
  EXPECT_TRUE(doRomaneio.contains("<pedidos><pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>172502</numeroPedido>"))
      << doRomaneio.left(300).toStdString();
  EXPECT_EQ(Um("SELECT xml_remessa FROM kovra_ven.safetrace_pedido WHERE sequencial_pedido = 172500") + "\r\n",
            QString(recebidos.value("172500")).replace("\r\n", "\n").replace("\n", "\r\n"));
  EXPECT_EQ(log.Lines()->Strings(log.Lines()->Count() - 1),
            "Pedido 172502 gravado e não enviado à Safe Trace: o cliente não está ativo na Safe Trace.");

  // Order 172500: its three boxes and the two quarters behind its production table, one of
  // them through the intermediate table 172502.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(recebidos.value("172500").toUtf8().constData()));
  const pugi::xml_node pedido = doc.child("pedido");
  EXPECT_EQ(Filhos(pedido).mid(0, 5), QStringList({"tipoProteina=BOVINO", "numeroPedido=172500",
                                                   "emailRetorno=rastreabilidade@rastrodoboi.example",
                                                   "sifFrigorifico=4572", "siglaWebService=SAFETRACE"}));
  std::vector<QStringList> caixas;
  for (pugi::xml_node c : pedido.child("caixas").children("caixa")) caixas.push_back(Filhos(c));
  ASSERT_EQ(caixas.size(), 3u);
  const QString ontem = Um("SELECT to_char(trunc(oracle.sysdate()) - 1, 'YYYY-MM-DD')");
  const QString abate = Um("SELECT to_char(trunc(oracle.sysdate()) - 3, 'YYYY-MM-DD')");
  EXPECT_EQ(caixas[0], QStringList({"codigoArquivo=2", "numeroPedido=172500", "codigoProduto=7891725000016",
                                    "nomeProduto=PICANHA BOVINA RESFRIADA ", "pesoLiquidoProduto=12.500",
                                    "idCaixa=172500000000000", "dataDesossa=" + ontem + " 08:00:00 UTC",
                                    "loteDesossa=", "sifFrigorifico=4572", "numeroNota=172500", "palete=172900",
                                    "cnpjDestino=17250146000198"}));
  EXPECT_EQ(QString::fromUtf8(pedido.child("caixas").first_child().child("loteDesossa").child_value("inter")),
            abate + " UTC");
  EXPECT_EQ(caixas[1][4], "pesoLiquidoProduto=1,234.500");
  // no EAN of the company: the product's bar code; no slaughter date: an empty "inter"
  EXPECT_EQ(caixas[2][2], "codigoProduto=7891725000023");
  EXPECT_EQ(QString::fromUtf8(pedido.child("caixas").last_child().child("loteDesossa").child_value("inter")), "");
  std::vector<QStringList> entradas;
  for (pugi::xml_node e : pedido.child("entradas").children("entrada")) entradas.push_back(Filhos(e));
  ASSERT_EQ(entradas.size(), 2u);
  const QString data3 = Um("SELECT to_char(trunc(oracle.sysdate()) - 3, 'YYYY-MM-DD')");
  EXPECT_EQ(entradas[0],
            QStringList({"codigoArquivo=1", "numeroPedido=172500", "dataAbate=" + data3 + " 06:00:00 UTC",
                         "loteAbate=12", "sequencialAbateLote=101", "sexo=M", "idBanda=1", "qtdeDentes=4",
                         "acabamento=MEDIANA", "pesoCarcacaQuente=130.500",
                         "dataDesossa=" + ontem + " 07:00:00 UTC", "loteDesossa=172500",
                         "nomeQuarto=TRASEIRO BOVINO", "sifFrigorifico=4572",
                         "razaosocialFrigorifico=FRIGORIFICO RASTRO DO BOI LTDA", "cnpjFrigorifico=17250087000158",
                         "ufFrigorifico=GO", "municipioFrigorifico=RIO VERDE", "nomePropriedade=FAZENDA BOA VISTA",
                         "razaoSocialPropriedade=" + Um("SELECT razao_social FROM kovra_ven.entidade WHERE id_entidade = 1"),
                         "cnpjPropriedade=61585865000151", "ufPropriedade=GO", "nirfPropriedade=1725001",
                         "municipioPropriedade=MONTIVIDIU", "latitudePropriedade=-17.4439",
                         "longitudePropriedade=-51.1728", "CAR=GO-5213806-172500", "codPropriedade=172500",
                         "nfPropriedade=17251", "GTA=172500", "sifDesossa=4572"}));
  // the second stage reports the intermediate table, its weighing and the second band's weight
  EXPECT_EQ(entradas[1].mid(0, 13),
            QStringList({"codigoArquivo=1", "numeroPedido=172502", "dataAbate=" + data3 + " 06:00:00 UTC",
                         "loteAbate=12", "sequencialAbateLote=102", "sexo=F", "idBanda=2", "qtdeDentes=2",
                         "acabamento=UNIFORME", "pesoCarcacaQuente=119.500",
                         "dataDesossa=" + Um("SELECT to_char(trunc(oracle.sysdate()) - 2, 'YYYY-MM-DD')") + " 07:00:00 UTC",
                         "loteDesossa=172502", "nomeQuarto=DIANTEIRO BOVINO"}));
}

// Order 172501's quarter came from the master plant: its slaughter record is the master's,
// read over the link, not the local row of the same id.
TEST_F(SafeTrace, RawMaterialOfTheMasterPlantIsReadOverTheLink) {
  PGconn *master = testDb.ConnectMaster();
  PQclear(PQexec(master, "UPDATE kovra_pec.registro_abate SET sexo = 'F', qtde_dentes = 8 WHERE id_registro_abate = 172502"));
  PQfinish(master);
  testDb.Exec("UPDATE kovra_pec.registro_abate SET sexo = 'X' WHERE id_registro_abate = 172502");
  std::unique_ptr<romaneio> r = CriaRomaneioSafeTrace(172501, kRomaneioSafeTrace);
  ASSERT_EQ(r->pedidos.size(), 1u);
  ASSERT_EQ(r->pedidos[0]->entradas.size(), 1u);
  const entrada &e = *r->pedidos[0]->entradas[0];
  EXPECT_EQ(e.numeroPedido + "/" + e.sexo + "/" + QString::number(e.qtdeDentes) + "/" + e.nomePropriedade + "/" +
                QString::number(e.cnpjPropriedade) + "/" + e.GTA + "/" + e.sifDesossa,
            "172501/F/8/FAZENDA SANTA LUZIA AGROPECUARIA/17250988000140/172501/1234");
  EXPECT_EQ(e.razaoSocialPropriedade, "FAZENDA SANTA LUZIA AGROPECUARIA");  // the farm's own tax number
  // A link this installation does not define is refused, naming the unit; nothing is spliced.
  for (const char *vinculo : {"OUTRO", "MASTER' OR '1'='1"}) {
    testDb.Exec(QString("UPDATE kovra.unidade SET dblink = $$%1$$ WHERE id_unidade = 172500").arg(vinculo));
    try {
      CriaRomaneioSafeTrace(172501, kRomaneioSafeTrace);
      ADD_FAILURE() << vinculo;
    } catch (const Exception &x) {
      EXPECT_TRUE(x.Message().startsWith("Erro na geração dos dados de Integração Safe Trace: O vínculo de banco de dados"))
          << x.Message().toStdString();
      EXPECT_TRUE(x.Message().contains("da unidade 172500")) << x.Message().toStdString();
    }
  }
}

// A plant that does not slaughter takes each box's raw material from its production order or
// from the item it was received in; no slaughter records, no entries.
TEST_F(SafeTrace, WithoutSlaughterRecordsTheRawMaterialGivesDateAndInspection) {
  testDb.Exec("DELETE FROM kovra_pec.registro_abate");
  testDb.Exec("UPDATE kovra_pcp.lote_entrada SET data_producao = TIMESTAMP '2025-04-15 08:05:09' WHERE id_lote_entrada = 172500");
  std::unique_ptr<romaneio> r = CriaRomaneioSafeTrace(0, kRomaneioSafeTrace);
  ASSERT_EQ(r->pedidos.size(), 3u);
  const QString abate3 = Um("SELECT to_char(trunc(oracle.sysdate()) - 3, 'YYYY-MM-DD')") + " UTC";
  const QString abate4 = Um("SELECT to_char(trunc(oracle.sysdate()) - 4, 'YYYY-MM-DD')") + " UTC";
  const caixa &local = *r->pedidos[0]->caixas[0];
  EXPECT_EQ(local.dataDesossa, "2025-04-15 08:05:09 UTC");
  EXPECT_EQ(local.loteDesossa->inter + "/" + local.sifFrigorifico, abate3 + "/4572");
  // no slaughter date of its own: the production order's
  testDb.Exec("UPDATE kovra_pcp.lote_entrada SET data_abate = NULL WHERE id_lote_entrada = 172500");
  r = CriaRomaneioSafeTrace(172500, kRomaneioSafeTrace);
  EXPECT_EQ(r->pedidos[0]->caixas[0]->loteDesossa->inter, abate3);
  const std::unique_ptr<romaneio> recebido = CriaRomaneioSafeTrace(172501, kRomaneioSafeTrace);
  const caixa &recebida = *recebido->pedidos[0]->caixas[0];
  EXPECT_EQ(recebida.loteDesossa->inter + "/" + recebida.sifFrigorifico, abate4 + "/1234");
  EXPECT_TRUE(r->pedidos[0]->entradas.empty());
  EXPECT_EQ(r->pedidos[0]->tipoProteina, "");
}

TEST_F(SafeTrace, DocumentTextOfAnOrderWithoutBoxesAndOfNoQualifyingOrder) {
  testDb.Exec("DELETE FROM kovra_ven.item_pedido_lote WHERE sequencial_pedido = 172502");
  QString texto;
  GeraXMLSafeTrace(*CriaRomaneioSafeTrace(172502, kRomaneioSafeTrace)->pedidos[0], texto);
  EXPECT_EQ(texto, "<?xml version=\"1.0\"?>\r\n<pedido><tipoProteina></tipoProteina><numeroPedido>172502</numeroPedido>"
                   "<emailRetorno>rastreabilidade@rastrodoboi.example</emailRetorno><sifFrigorifico>4572</sifFrigorifico>"
                   "<siglaWebService>SAFETRACE</siglaWebService><entradas></entradas><caixas></caixas></pedido>");
  testDb.Exec("UPDATE kovra_fin.cliente SET ativo_safe_trace = 0 WHERE codigo_cliente = 172500");
  GeraXMLSafeTrace(*CriaRomaneioSafeTrace(0, kRomaneioSafeTrace), texto);
  EXPECT_EQ(texto, "<?xml version=\"1.0\"?>\r\n<pedidos></pedidos>");
}

TEST_F(SafeTrace, AProductCodeThatIsNoWholeNumberFailsTheDocument) {
  for (const char *barra : {"NULL", "'78917-2500'"}) {
    testDb.Exec(QString("UPDATE kovra_ven.produto SET codigo_barra = %1 WHERE sequencial_produto = 172501").arg(barra));
    try {
      CriaRomaneioSafeTrace(172500, kRomaneioSafeTrace);
      ADD_FAILURE() << barra;
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().startsWith("Erro na geração dos dados de Integração Safe Trace: '"))
          << e.Message().toStdString();
    }
  }
}

TEST_F(SafeTrace, WeightsHaveThreeDecimalsAndThousandsCommas) {
  const std::pair<double, const char *> casos[] = {
      {12.5, "12.500"}, {1234.5, "1,234.500"}, {0, "0.000"}, {999.9995, "1,000.000"}, {1234567.25, "1,234,567.250"}};
  for (const auto &[peso, texto] : casos) EXPECT_EQ(FormataPesoSafeTrace(peso), texto) << peso;
}

// Off: nothing at all. On with a gap: the parameter's message before anything is written.
TEST_F(SafeTrace, ParametersOffOrMissingChangeNothing) {
  const std::pair<const char *, const char *> casos[] = {
      {"integra_safe_trace = 0", ""},
      {"integra_safe_trace = NULL", ""},
      {"url_safe_trace = NULL", "URL do webservice não está parametrizado!"},
      {"usuario_safe_trace = NULL", "O Usuário do webservice não está parametrizado!"},
      {"senha_safe_trace = NULL", "A Senha do webservice não está parametrizado!"},
      {"destinatario_safe_trace = NULL",
       "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"}};
  for (const auto &[mudanca, mensagem] : casos) {
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET %1 WHERE codigo_empresa = 87").arg(mudanca));
    EXPECT_EQ(Envia(), mensagem) << mudanca;
    testDb.Exec(QString("UPDATE kovra_ven.parametros SET integra_safe_trace = 1, url_safe_trace = '%1',"
                        " usuario_safe_trace = 'frigovale.rastreio', senha_safe_trace = 'safetrace-demo',"
                        " destinatario_safe_trace = 'rastreabilidade@rastrodoboi.example' WHERE codigo_empresa = 87")
                    .arg(fake.URL()));
  }
  EXPECT_EQ(Situacao(), "<none>");
  EXPECT_EQ(Um("SELECT count(*) FROM kovra_ven.safetrace_pedido"), "0");
  EXPECT_TRUE(Notificacoes().empty());
  EXPECT_TRUE(fake.Requests().empty());
}

// A refusal of the first order stops the send: the second is not sent, the load list is
// pending and the e-mail carries the reply.
TEST_F(SafeTrace, ARefusalLeavesTheLoadListPendingAndQueuesTheMail) {
  fake.ScriptFailure(FakeTraceability::Recusa, "Falha de estrutura no pedido");
  EXPECT_EQ(Envia(), "Falha no envio do XML. Erro: FALHA: Falha de estrutura no pedido Pedido: 172500");
  const auto mails = Notificacoes();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0], QStringList({"rastreabilidade@rastrodoboi.example", "Safe Trace: romaneio <SEQUENCIAL_ROMANEIO> não aceito",
                                   "O XML de rastreabilidade do romaneio 172500 não foi aceito. Retorno do serviço: "
                                   "FALHA: Falha de estrutura no pedido",
                                   "sistema@rastrodoboi.example", "KOVRA_VEN.SAFETRACE", "t", "87", "FATURISTA", "0",
                                   "E"}));
  EXPECT_EQ(Situacao(), "P");
  EXPECT_EQ(fake.Requests().size(), 1u);
  EXPECT_TRUE(fake.Documents().isEmpty());
  // A later send that is accepted turns "P" back into "E".
  ASSERT_EQ(Envia(), "");
  EXPECT_EQ(Situacao(), "E");
}

// The e-mail is committed on its own: what the caller has pending stays the caller's.
TEST_F(SafeTrace, TheMailCommitsNothingElse) {
  Database1->StartTransaction();
  TQuery pendente;
  pendente.SetDatabaseName("Data_Base");
  pendente.SQL()->SetText("UPDATE kovra_ven.romaneio SET placa_veiculo = 'PEN0D00' WHERE sequencial_romaneio = 172500");
  pendente.ExecSQL();
  NotificaFalhaSafeTrace("x@y.example", "FALHA", kEmpresaSafeTrace, 172500, kRomaneioSafeTrace);
  EXPECT_EQ(Notificacoes().size(), 1u);
  EXPECT_NE(Um("SELECT placa_veiculo FROM kovra_ven.romaneio WHERE sequencial_romaneio = 172500"), "PEN0D00");
  Database1->Rollback();
  EXPECT_EQ(Notificacoes().size(), 1u);
}

// The service down, slow, failing or answering nonsense: the call's failure, pending, e-mail.
TEST_F(SafeTrace, ServiceFailuresAreCommunicationFailures) {
  SafeTraceTimeouts(500, 800);
  const std::pair<FakeTraceability::Falha, const char *> casos[] = {{FakeTraceability::TempoEsgotado, "tempo"},
                                                                    {FakeTraceability::Erro500, "500"},
                                                                    {FakeTraceability::FalhaSOAP, "fault"},
                                                                    {FakeTraceability::SemResultado, "no result"}};
  int n = 0;
  for (const auto &[falha, nome] : casos) {
    fake.ScriptFailure(falha, {}, 2000);
    const QString mensagem = Envia();
    EXPECT_TRUE(mensagem.startsWith("Falha no envio do XML. Erro: Falha na comunicação com o WebService Safe Trace "))
        << nome << ": " << mensagem.toStdString();
    EXPECT_FALSE(mensagem.contains("safetrace-demo")) << nome;
    EXPECT_EQ(Situacao(), "P") << nome;
    EXPECT_EQ(int(Notificacoes().size()), ++n) << nome;
  }
  // A wrong password is the service's refusal.
  testDb.Exec("UPDATE kovra_ven.parametros SET senha_safe_trace = 'outra' WHERE codigo_empresa = 87");
  EXPECT_EQ(Envia(), "Falha no envio do XML. Erro: FALHA: usuário ou senha inválidos Pedido: 172500");
  EXPECT_TRUE(fake.Documents().isEmpty());
}

// Without an automatic text the e-mail has the built-in subject and message; the placeholder
// is replaced in any case.
TEST_F(SafeTrace, NotificationWithoutAutomaticText) {
  testDb.Exec("UPDATE kovra_ven.parametros SET id_auto_texto_safe_trace = NULL WHERE codigo_empresa = 87");
  NotificaFalhaSafeTrace("x@y.example", " FALHA: motivo", kEmpresaSafeTrace, 0, kRomaneioSafeTrace);
  const auto mails = Notificacoes();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0][1], "Falha envio/estrutura Integração Safe Trace");
  EXPECT_EQ(mails[0][2], "Falha ao enviar o XML de Integração Safe Trace para o romanenio 172500. FALHA: motivo");
}

}  // namespace
