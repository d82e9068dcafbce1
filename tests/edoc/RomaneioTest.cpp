// The load list's hand-offs of the document manager: the reclassification question, the
// carrier's e-mail, the billing-date control, the trip and load tabs, the CT-e ticks and the
// hand-off to trip monitoring and traceability.
#include "ApisulLogProd.h"
#include "EnviaNoEDoc.h"
#include "FakeCargoRisk.h"
#include "FakeManagerEdoc.h"
#include "FakeTraceability.h"
#include "FakeTripRegistry.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_eDoc.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The two addresses of the demo carrier's entity, put back after a case removes them.
const char *const Enderecos =
    "INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
    " (32300, 7, 'TR', 'expedicao@serraazul.example'), (32301, 7, 'TR', 'trafego@serraazul.example')";

class Romaneio : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1").arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // A load list like the demo's 32300 (company 2, carrier 32300 with its text and two addresses)
  // with `notas` notes numbered romaneio * 100 + 1 … in situation `situacao`.
  void NovoRomaneio(int romaneio, int notas, const QString &situacao = "A", int transportadora = 32300) const {
    db.Exec(QString("INSERT INTO kovra_ven.romaneio SELECT (jsonb_populate_record(NULL::kovra_ven.romaneio, to_jsonb(r)"
                    " || jsonb_build_object('sequencial_romaneio', %1, 'sequencial_transportadora', %2))).*"
                    " FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 32300")
                .arg(romaneio)
                .arg(transportadora));
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.nota_fiscal,"
                    " to_jsonb(n) || jsonb_build_object('id_nota_fiscal', %1 * 100 + g, 'numero', %1 * 100 + g,"
                    " 'situacao', '%3', 'chave_acesso', 'CHAVE' || (%1 * 100 + g)))).*"
                    " FROM kovra_nfe.nota_fiscal n, generate_series(1, %2) g WHERE n.id_nota_fiscal = 32300")
                .arg(romaneio)
                .arg(notas)
                .arg(situacao));
    db.Exec(QString("INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida,"
                    " to_jsonb(s) || jsonb_build_object('sequencial_nota_saida', %1 * 100 + g, 'nota_saida', %1 * 100 + g,"
                    " 'id_nota_fiscal', %1 * 100 + g, 'sequencial_romaneio', %1))).*"
                    " FROM kovra_mat.nota_saida s, generate_series(1, %2) g WHERE s.sequencial_nota_saida = 32300")
                .arg(romaneio)
                .arg(notas));
  }
  // The selection the send leaves: the notes of these load lists.
  TQuery *Selecao(const QString &romaneios) {
    selecao.reset(new TQuery);
    selecao->SetDatabaseName("Data_Base");
    selecao->SQL()->SetText("select nf.id_nota_fiscal, nf.situacao, nf.codigo_empresa, nf.chave_acesso from"
                            " kovra_nfe.nota_fiscal nf, kovra_mat.nota_saida ns where ns.id_nota_fiscal = nf.id_nota_fiscal"
                            " and ns.sequencial_romaneio in (" + romaneios + ") order by nf.id_nota_fiscal");
    selecao->Open();
    return selecao.get();
  }
  // The queued messages in their order: "address|subject" and their bodies.
  QStringList Notificacoes(const QString &coluna = "destinatario || '|' || assunto") const {
    const QString lista = Committed("select string_agg(" + coluna + ", '#' order by id_notificacao) from kovra.notificacao"
                                    " where tabela = 'KOVRA_NFE.NOTA_FISCAL' and enviado = 0 and tipo = 'E'");
    return lista.isEmpty() ? QStringList() : lista.split('#');
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  static void Desmarca(TQuery *q) {
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(0);
      q->Post();
    }
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  std::unique_ptr<TQuery> selecao;
};

}  // namespace

// Demo load list 1001 takes picanha from the rear quarters' entry account; 1003 has no such item.
TEST_F(Romaneio, ReclassificationItemsNeedAnEntryAccountOfAnEfdTypedMaterialAndABatch) {
  EXPECT_TRUE(tela->romaneioPossuiItemContaCorrente(1001));
  EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(1003));
  EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(9999));
  struct Case {
    const char *name, *sql;
  } cases[] = {
      {"material without EFD type", "UPDATE kovra_mat.material SET codigo_tipo_item_efd = NULL"},
      {"batches without product", "UPDATE kovra_ven.item_pedido_lote SET sequencial_produto = NULL"},
      {"no batches", "DELETE FROM kovra_ven.item_pedido_lote"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Database1()->StartTransaction();
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(c.sql);
    q.ExecSQL();
    EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(1001));
    Database1()->Rollback();
  }
  EXPECT_TRUE(tela->romaneioPossuiItemContaCorrente(1001));
}

// 23 authorised notes: three messages of 10, 10 and 3 notes to each of the carrier's two
// addresses, the first two ending "CONTINUE...", every marker of the text replaced.
TEST_F(Romaneio, CarrierMailSplitsALoadListIntoMessagesOfTenNotes) {
  NovoRomaneio(32310, 23);
  tela->EnviarEmailTransportadora(Selecao("32310"));
  const QStringList enviados = Notificacoes();
  ASSERT_EQ(enviados.size(), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(enviados[i], QString(i % 2 ? "trafego" : "expedicao") + "@serraazul.example|Romaneio 32310 - placa QBX3E21");
  const QStringList corpos = Notificacoes("mensagem");
  const QList<int> notas{10, 10, 10, 10, 3, 3};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(corpos[i].count("     Pedido: 32300\r\n     Nota: 3231"), notas[i]);
    EXPECT_EQ(corpos[i].contains("Valor Total: R$ 800\r\n\r\nCONTINUE...\r\n"), i < 4);
    EXPECT_TRUE(corpos[i].startsWith("Prezados, TRANSPORTES RIO VERDE LTDA,\r\n\r\nseguem as notas do romaneio 32310"
                                     " carregado no veículo QBX3E21 por FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA:"));
    EXPECT_FALSE(corpos[i].contains('<'));
  }
  EXPECT_TRUE(corpos[0].contains("     Nota: 3231001\r\n     Data: ") && corpos[4].contains("     Nota: 3231023\r\n"));
  EXPECT_TRUE(corpos[0].contains("     Chave de Acesso: CHAVE3231001\r\n     Peso Bruto: 412,5 Kg \r\n"));
  // The key and company of the notification are those of the selection's current row.
  EXPECT_EQ(Committed("select string_agg(distinct chave || '/' || codigo_empresa || '/' || id_processo_notificacao || '/'"
                      " || usuario_criacao || '/' || (data_criacao = trunc(oracle.sysdate())), ',') from kovra.notificacao"
                      " where id_processo_notificacao = 32300"),
            "3231023/2/32300/FATURISTA/true");
  EXPECT_EQ(Log(), QStringList({"Enviando e-mail para Transportadora ...",
                                "E-mail do Romaneio (32310) enviado para Transportadora (32300).",
                                "E-mail do Romaneio (32310) enviado para Transportadora (32300).",
                                "E-mail do Romaneio (32310) enviado para Transportadora (32300).",
                                "Envio de email para Transportadora finalizado."}));
}

// Two load lists of the carrier: the higher first, each in its own message; a note not
// authorised in the selection does not bring its load list in.
TEST_F(Romaneio, CarrierMailGoesPerLoadListHigherFirst) {
  NovoRomaneio(32311, 2);
  NovoRomaneio(32312, 1);
  NovoRomaneio(32313, 1, "D");
  tela->EnviarEmailTransportadora(Selecao("32311, 32312, 32313"));
  EXPECT_EQ(Notificacoes(), QStringList({"expedicao@serraazul.example|Romaneio 32312 - placa QBX3E21",
                                         "trafego@serraazul.example|Romaneio 32312 - placa QBX3E21",
                                         "expedicao@serraazul.example|Romaneio 32311 - placa QBX3E21",
                                         "trafego@serraazul.example|Romaneio 32311 - placa QBX3E21"}));
  EXPECT_EQ(Notificacoes("mensagem")[2].count("     Pedido: "), 2);
}

TEST_F(Romaneio, CarrierMailWithoutTextAddressesOrWishIsLoggedOrSkipped) {
  struct Case {
    const char *name, *setUp, *undo, *situacao;
    QStringList log;
  } cases[] = {
      {"no text", "UPDATE kovra_ven.transportadora SET id_auto_texto = 999 WHERE sequencial_transportadora = 32300",
       "UPDATE kovra_ven.transportadora SET id_auto_texto = 32300 WHERE sequencial_transportadora = 32300", "A",
       {"Enviando e-mail para Transportadora ...", "Texto de E-mail da Transportadora (32300) não configurado!",
        "Envio de email para Transportadora finalizado."}},
      {"no addresses", "DELETE FROM kovra_ven.entidade_email WHERE id_entidade = 7", Enderecos, "A",
       {"Enviando e-mail para Transportadora ...", "Nenhum e-mail da Transportadora (32300) configurado!",
        "Envio de email para Transportadora finalizado."}},
      {"insert refused",
       // the company's name, 15 times, makes a subject longer than the queue takes
       "UPDATE kovra.auto_texto SET assunto = repeat('<razao_social_empresa>', 15) WHERE id_auto_texto = 32300",
       "UPDATE kovra.auto_texto SET assunto = 'Romaneio <sequencial_romaneio> - placa <PLACA_VEICULO>'"
       " WHERE id_auto_texto = 32300", "A",
       {"Enviando e-mail para Transportadora ...",
        "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
        "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
        "Envio de email para Transportadora finalizado."}},
      {"carrier without the wish",
       "UPDATE kovra_ven.transportadora SET enviar_email_transportadora = 0 WHERE sequencial_transportadora = 32300",
       "UPDATE kovra_ven.transportadora SET enviar_email_transportadora = 1 WHERE sequencial_transportadora = 32300", "A",
       {}},
      {"notes in typing", "", "", "D", {}},
  };
  int romaneio = 32320;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    NovoRomaneio(++romaneio, 2, c.situacao);
    tela->RichProgresso->Clear();
    if (*c.setUp) db.Exec(c.setUp);
    tela->EnviarEmailTransportadora(Selecao(QString::number(romaneio)));
    EXPECT_EQ(Log(), c.log);
    EXPECT_TRUE(Notificacoes().isEmpty());
    if (*c.undo) db.Exec(c.undo);
  }
}

TEST_F(Romaneio, BillingDateControlChecksNormalFormNotesOnlyWhenAsked) {
  NovoRomaneio(32330, 1, "D");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET forma_emissao = 5 WHERE id_nota_fiscal = 3233001");
  NovoRomaneio(32331, 1, "D");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 32330);
  tela->Q_Romaneio->Open();
  tela->parametroControleDataFaturamento(0, "01/01/2020", 2);
  tela->validarDataFaturamentoRomaneio();  // off: nothing asked
  tela->parametroControleDataFaturamento(1, "01/01/2020", 2);
  tela->validarDataFaturamentoRomaneio();  // the one note is in FS-DA
  InsereClausulaIn(14, 32331);
  tela->Q_Romaneio->Close();
  tela->Q_Romaneio->Open();
  dialogs.Answer(mrOk, "A Data de Faturamento escolhida não foi aberta");
  EXPECT_THROW(tela->validarDataFaturamentoRomaneio(), EAbort);
}

// The load lists that go to the monitoring are picked, the others left out; company 1 is on no
// SOAP trip layout, so each picked one gets the service's empty answer as a red "Erro: " line and
// nothing changes; the traceability hand-off takes the load lists of participating customers.
TEST_F(Romaneio, MonitoringHandOffsPickTheirLoadListsAndStopNamingTheService) {
  // 32340 ready; 32341 with a note still in G; 32342 sent (A) with a note in I; 32343 sent (M),
  // nothing in I; 32344 a transshipment of 32340; 32345 of a carrier without monitoring.
  const std::pair<int, const char *> romaneios[] = {{32340, "I"}, {32341, "G"}, {32342, "I"},
                                                    {32343, "X"}, {32344, "I"}, {32345, "I"}};
  for (const auto &[r, situacao] : romaneios) {
    NovoRomaneio(r, 1);
    db.Exec(QString("UPDATE kovra_mat.nota_saida SET situacao = '%1' WHERE sequencial_romaneio = %2").arg(situacao).arg(r));
  }
  db.Exec("UPDATE kovra_ven.transportadora SET utiliza_sistema_monitoramento = 1 WHERE sequencial_transportadora = 32300");
  db.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = 'A' WHERE sequencial_romaneio = 32342");
  db.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = 'M' WHERE sequencial_romaneio = 32343");
  db.Exec("UPDATE kovra_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 32340"
          " WHERE sequencial_romaneio = 32344");
  db.Exec("UPDATE kovra_ven.romaneio SET sequencial_transportadora = 1 WHERE sequencial_romaneio = 32345");
  db.Exec("UPDATE kovra_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 1002");
  LimpaClausulaIn(1);
  for (const auto &[r, situacao] : romaneios) InsereClausulaIn(1, r * 100 + 1);
  tela->enviarViagemMonitoramento();
  // (an empty line at the top of the log does not count as one)
  EXPECT_EQ(Log(), QStringList({"Iniciando o envio do XML da Viagem... Romaneio: 32340", "Erro: "}));
  tela->RichProgresso->Clear();
  tela->cancelarViagemMonitoramento();
  EXPECT_EQ(Log(), QStringList({"Iniciando o cancelamento da Integração da Viagem...", "Erro: "}));
  tela->RichProgresso->Clear();
  // The company does not take part in the traceability service: each load list is framed and
  // done at once.
  tela->enviarRomaneioSafeTrace();
  QStringList safe;
  for (int r : {32340, 32342, 32344, 32345})
    safe << " " << QString("Iniciando o envio do XML da Safe Trace... Romaneio: %1").arg(r) << "Envio do XML Concluído!";
  EXPECT_EQ(Log(), safe);
  EXPECT_EQ(tela->RichProgresso->LineColor(2), clGreen);
  EXPECT_EQ(Committed("select count(*) from kovra_ven.romaneio where status_monitoramento is not null"
                      " and sequencial_romaneio between 32340 and 32349"),
            "2");
}

// The demo's traceability company: its load list sent after authorisation, then refused by
// the service, the failure shown in red and left to the load list's situation and the e-mail.
TEST_F(Romaneio, TraceabilityHandOffSendsTheLoadListAndShowsItsFailureInRed) {
  FakeTraceability rastreio;
  rastreio.AddAccount("frigovale.rastreio", "safetrace-demo");
  db.Exec(QString("UPDATE kovra_ven.parametros SET url_safe_trace = '%1' WHERE codigo_empresa = 87").arg(rastreio.URL()));
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 172500");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 172500);
  tela->Q_Romaneio->Open();
  LimpaClausulaIn(1);
  for (int nota : {172500, 172501, 172502}) InsereClausulaIn(1, nota);
  tela->enviarRomaneioSafeTrace();
  EXPECT_EQ(Log(), QStringList({" ", "Iniciando o envio do XML da Safe Trace... Romaneio: 172500",
                                "Pedido 172502 gravado e não enviado à Safe Trace: o cliente não está ativo na Safe Trace.",
                                "Envio do XML Concluído!"}));
  EXPECT_EQ(tela->RichProgresso->LineColor(3), clGreen);
  EXPECT_EQ(rastreio.Documents().keys(), QStringList({"172500", "172501"}));
  EXPECT_EQ(Committed("select situacao from kovra_ven.safetrace where sequencial_romaneio = 172500"), "E");
  rastreio.ScriptFailure(FakeTraceability::Recusa, "Falha de estrutura");
  tela->RichProgresso->Clear();
  tela->enviarRomaneioSafeTrace();
  EXPECT_EQ(Log(), QStringList({" ", "Iniciando o envio do XML da Safe Trace... Romaneio: 172500",
                                "Falha no envio do XML. Erro: FALHA: Falha de estrutura Pedido: 172500"}));
  EXPECT_EQ(tela->RichProgresso->LineColor(2), clRed);
  EXPECT_EQ(Committed("select situacao from kovra_ven.safetrace where sequencial_romaneio = 172500"), "P");
  EXPECT_EQ(Committed("select count(*) || '/' || max(destinatario) from kovra.notificacao where tabela = 'KOVRA_VEN.SAFETRACE'"),
            "1/rastreabilidade@rastrodoboi.example");
}

// The integration of the load lists the screen was opened with, for a company on layout "T" or "A".
TEST_F(Romaneio, MonitoringIntegrationTakesReadyLoadListsOfItsLayouts) {
  for (int r : {32350, 32351, 32352, 32353}) NovoRomaneio(r, 1);
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio IN (32350, 32352, 32353)");
  db.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = '0' WHERE sequencial_romaneio = 32352");
  db.Exec("UPDATE kovra_ven.romaneio SET status_monitoramento = '1' WHERE sequencial_romaneio = 32353");
  LimpaClausulaIn(14);
  for (int r : {32350, 32351, 32352, 32353}) InsereClausulaIn(14, r);
  tela->Q_Romaneio->Open();
  for (const char *layout : {"R", "T"}) {
    SCOPED_TRACE(layout);
    db.Exec(QString("UPDATE kovra_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = '%1'"
                    " WHERE codigo_empresa = 2").arg(layout));
    tela->RichProgresso->Clear();
    const bool integra = tela->utilizaIntegracaoMonitoramentoViagem();
    EXPECT_EQ(integra, QString(layout) == "T");
    tela->enviarIntegracaoMonitoramentoViagem();
    QStringList log;
    if (integra)
      for (int r : {32350, 32352})
        log << (log.isEmpty() ? QStringList{"Iniciando Integração"} : QStringList{}) << " "
            << QString("Erro: Atenção, o romaneio %1 não tem veículo ou pedidos: informe-os antes de integrar o "
                       "monitoramento.").arg(r);
    EXPECT_EQ(Log(), log);
  }
}

// Demo company 71 monitors its trips with the trip registry: a load list the service fails on
// is logged as an error and the next one is sent, its screen's lines in the manager's log.
TEST_F(Romaneio, MonitoringIntegrationLogsTheSentTripAndGoesOnAfterAFailedOne) {
  FakeTripRegistry registro;
  registro.AddAccount("kovra.demo", "trafegus-demo");
  registro.SetApplicationCode("170");
  registro.AddRecord("veiculo", "FRG1A70", 1701);
  db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 170002").arg(registro.URL()));
  LimpaClausulaIn(14);
  for (int r : {170201, 170202}) InsereClausulaIn(14, r);
  tela->Q_Romaneio->Open();
  registro.ScriptFailure(FakeTripRegistry::NaoEncontrado);  // 170201's vehicle search
  tela->enviarIntegracaoMonitoramentoViagem();
  const QStringList log = Log();
  const int erro = int(log.indexOf(QRegularExpression("^Erro: .*")));
  const int concluida = int(log.indexOf(QString("Envio da Integração Concluída!")));
  ASSERT_GE(erro, 0) << log.join('\n').toStdString();
  EXPECT_GT(concluida, erro) << log.join('\n').toStdString();
  EXPECT_TRUE(log.mid(erro).join('\n').contains("Falha de Comunicação, verifique a URL no Cadastro de API"));
  EXPECT_TRUE(log.mid(concluida).join('\n').contains("Viagem Efetivada com sucesso!")) << log.join('\n').toStdString();
  EXPECT_EQ(Committed("select string_agg(sequencial_romaneio || ':' || nvl(status_monitoramento, '0'), ',' order by sequencial_romaneio || ':' || nvl(status_monitoramento, '0'))"
                      " from kovra_ven.romaneio where sequencial_romaneio in (170201, 170202)"),
            "170201:0,170202:2");
}

// Demo company 82 registers its trips as SMPs: a registered SMP counts as a trip sent.
TEST_F(Romaneio, MonitoringIntegrationCountsARegisteredSMPAsSent) {
  FakeCargoRisk servico;
  ApisulLogProd::DefineEnderecoSMP(servico.URL());
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 172001);
  tela->Q_Romaneio->Open();
  tela->enviarIntegracaoMonitoramentoViagem();
  ApisulLogProd::DefineEnderecoSMP({});
  const QStringList log = Log();
  const int concluida = int(log.indexOf(QString("Envio da Integração Concluída!")));
  ASSERT_GE(concluida, 0) << log.join('\n').toStdString();
  EXPECT_TRUE(log.mid(concluida).join('\n').contains("SMP Inserido")) << log.join('\n').toStdString();
  EXPECT_TRUE(log.filter(QRegularExpression("^Erro: ")).isEmpty()) << log.join('\n').toStdString();
  EXPECT_EQ(Committed("select status_monitoramento || ' ' || id_integracao_apisul from kovra_ven.romaneio"
                      " where sequencial_romaneio = 172001"),
            QString("7 %1/%2").arg(servico.Last().first).arg(servico.Last().second));
}

// Demo load list 1001 travels on CT-e trip 25001: moving onto it shows its trip tab.
TEST_F(Romaneio, LoadListWithATripShowsTheTripTabAndTheTabsSwitchTheButtons) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1001);
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    EXPECT_TRUE(tela->TabSheetViagem->TabVisible());
    EXPECT_EQ(tela->v_sequencial_romaneio_viagem, 1001);
    EXPECT_EQ(tela->v_id_viagem_romaneio, 25001);
    EXPECT_FALSE(tela->Q_Viagem->IsEmpty());
    tela->PageControl1->SetActivePage(tela->TabSheetViagem);
    tela->PageControl1Change(tela->PageControl1);
    EXPECT_EQ(tela->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_FALSE(tela->btnComprovantes->Visible() || tela->btnTermoCompromisso->Visible());
    EXPECT_TRUE(tela->btnDocumentos->Visible() && tela->btnInutiliza->Visible());
    EXPECT_EQ(tela->comboModo->Items()->Strings(3), "SVC-SP");
    f.SetBounds(0, 0, 1200, 800);
    const QString pasta = QDir::temp().filePath("edoc-romaneio-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("aba-viagem-romaneio.png")));
    tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
    tela->PageControl1Change(tela->PageControl1);
    EXPECT_EQ(tela->LblDanfeDacte->Caption(), "DANFE");
    EXPECT_TRUE(tela->btnComprovantes->Visible() && tela->btnTermoCompromisso->Visible());
    EXPECT_FALSE(tela->btnEncerra->Visible());
    EXPECT_EQ(tela->comboModo->Items()->Strings(3), "EPEC");
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("aba-romaneio.png")));
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarRomaneio();
}

// The CT-e ticks switch the buttons by the species of the last ticked CT-e.
TEST_F(Romaneio, TickedCTeSpeciesSwitchesTheActionButtons) {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    TQuery *q = tela->Q_Viagem;
    TDBGrid *grade = tela->cxGridDBTViagem;
    const auto clica = [&](int idCte) {
      q->Locate("ID_CTE", idCte);
      int linha = 0;
      for (; linha < grade->RowCount(); ++linha)
        if (grade->RowValue(linha, grade->ColumnByFieldName("ID_CTE")).toInt() == idCte) break;
      grade->UserClicked(linha, 0);
    };
    Desmarca(q);
    clica(30200);
    EXPECT_TRUE(tela->btnEnvia->Enabled() && tela->btnCancela->Enabled() && tela->btnDocumentos->Enabled());
    db.Exec("UPDATE kovra_fis.cte SET especie = 'CT' WHERE id_cte = 30201");
    clica(30201);
    EXPECT_TRUE(tela->btnImprime->Enabled() && tela->btnPreview->Enabled());
    EXPECT_FALSE(tela->btnEnvia->Enabled() || tela->btnCancela->Enabled() || tela->btnDocumentos->Enabled() ||
                 tela->btnExportaXML->Enabled());
    db.Exec("UPDATE kovra_fis.categoria_cte SET documento_emitido_fora_sistema = 1"
            " WHERE id_categoria_cte = (SELECT id_categoria_cte FROM kovra_fis.cte WHERE id_cte = 30201)");
    clica(30201);
    clica(30201);
    EXPECT_TRUE(tela->btnCancela->Enabled());
    EXPECT_FALSE(tela->btnEnvia->Enabled());
    // Observations only of CT-e in typing.
    dialogs.Answer(mrOk, "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte = 30201");
    EXPECT_THROW(tela->btnObservacoesViagemClick(tela->btnObservacoesViagem), EAbort);
    Desmarca(q);
    dialogs.Answer(mrOk, "Selecione um conhecimento para prosseguir!");
    EXPECT_THROW(tela->btnObservacoesViagemClick(tela->btnObservacoesViagem), EAbort);
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
}

// The demo's load list 32300 sent through the manager: once its notes are authorised, its carrier
// gets the list of them at both addresses.
TEST_F(Romaneio, SentLoadListQueuesTheCarrierMail) {
  EnviaNoEDoc(dialogs, 2, 32300);
  EXPECT_EQ(Committed("select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal in (32300, 32301)"),
            "A,A");
  // The carrier's list, then the customer's expedition file of each note.
  EXPECT_EQ(Notificacoes(), QStringList({"expedicao@serraazul.example|Romaneio 32300 - placa QBX3E21",
                                         "trafego@serraazul.example|Romaneio 32300 - placa QBX3E21",
                                         "recebimento@atacadaoco.example|Expedição do pedido 27300",
                                         "recebimento@atacadaoco.example|Expedição do pedido 27300"}));
  EXPECT_EQ(Notificacoes("mensagem")[0].count("     Pedido: 32300\r\n"), 2);
}
