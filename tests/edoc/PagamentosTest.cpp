// The payment side of a load list on the manager screen: Supplier Pay's steps over demo load
// list 32100 of the branch (note 32100 of the service's customer 32100, note 32101 of an order
// paid by card), the slips at the slip API, the card capture, the commitment term and the
// reclassification webhook of an undone invoicing (demo load list 1001).
#include "RegistroShell.h"
#include "FakeManagerEdoc.h"
#include "FakeWebhooks.h"
#include "ModuleFixture.h"
#include "ServicosCobrancaFake.h"
#include "SysUtils.h"
#include "U_eDoc.h"

#include <QDir>

#include <atomic>

namespace {

class Pagamentos : public ModuleFixture {
protected:
  RegistroShell shell;  // the stored slip the manager opens
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // The screen on the tab of that load list (or of the note), nothing ticked.
  TF_eDoc *Tela(double romaneio, TTabSheet *TF_eDoc::*aba = &TF_eDoc::TabSheetRomaneio, double nota = 0) {
    delete tela;
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    for (int i = 0; i < tela->PageControl1->PageCount(); ++i)
      tela->PageControl1->Pages(i)->SetTabVisible(tela->PageControl1->Pages(i) == tela->*aba);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, romaneio);
    tela->Q_Romaneio->Open();
    Marca({});
    if (nota) {
      tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(nota);
      tela->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(0);
      tela->Q_NFe->Open();
    }
    return tela;
  }
  void Marca(const QList<int> &ids) {
    TQuery *q = tela->Q_Romaneio;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(ids.contains(q->FieldByName("ID_NOTA_FISCAL")->AsInteger()) ? 1 : 0);
      q->Post();
    }
  }
  static void Selecao(const QList<int> &ids) {
    LimpaClausulaIn(1);
    for (int id : ids) InsereClausulaIn(1, id);
  }
  // Notes of load list 32100 for this customer and order, situation and emission form each.
  void Notas(int cliente, int pedido, const QList<std::tuple<int, const char *, int>> &notas) {
    for (const auto &[id, situacao, forma] : notas) {
      db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
                      " forma_emissao, tipo_documento, origem, data_emissao, valor_total, destinatario, especie)"
                      " VALUES (%1, 2, '55', 1, %1, '%2', %3, 1, 'S', trunc(oracle.sysdate()), 100, 'CLIENTE', 'NFE')")
                  .arg(id)
                  .arg(situacao)
                  .arg(forma));
      db.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                      " codigo_cliente, id_nota_fiscal, sequencial_romaneio, sequencial_pedido)"
                      " VALUES (%1, 2, %1, '1', %2, %1, 32100, %3)")
                  .arg(id)
                  .arg(cliente)
                  .arg(pedido));
    }
  }
  QString Chamadas() const {
    return Committed("SELECT string_agg(operacao || ':' || id_nota_fiscal, ',' ORDER BY id_chamada)"
                     " FROM kovra_ven.supplier_pay_chamada");
  }
  QString Situacao(int id) const {
    return Committed(QString("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (!tela->RichProgresso->Lines()->Strings(i).isEmpty()) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  void Limpa() {
    db.Exec("DELETE FROM kovra_ven.supplier_pay_chamada");
    tela->RichProgresso->Clear();
  }

  FakeManagerEdoc fake;
  ServicosCobrancaFake servicos{db};
  TF_eDoc *tela = nullptr;
};

}  // namespace

// ---- Supplier Pay -------------------------------------------------------------------------

// The notes each step takes: every note of the service's customers for the pre-authorisation;
// for invoicing and slips the authorised ones, FS-DA ones by the credit type's switch.
TEST_F(Pagamentos, SupplierPayStepsTakeTheirNotes) {
  Notas(32100, 32100, {{32110, "A", 1}, {32111, "A", 5}, {32112, "P", 5}, {32113, "D", 1}});
  Notas(1002, 32101, {{32114, "A", 1}});
  Tela(32100);
  Selecao({32110, 32111, 32112, 32113, 32114});
  struct Caso {
    const char *nome;
    int fsda;
    void (TF_eDoc::*passo)();
    QString chamadas;
  } casos[] = {
      {"pré-autorização", 0, &TF_eDoc::revalidarPreAutorizacoesSupplierPay,
       "revalidarpreautorizacao:32110,revalidarpreautorizacao:32111,revalidarpreautorizacao:32112,"
       "revalidarpreautorizacao:32113"},
      {"faturamento, FS-DA 0", 0, &TF_eDoc::enviarFaturamentoSupplierPay,
       "enviarfaturamento:32110,enviarfaturamento:32111"},
      {"faturamento, FS-DA 1", 1, &TF_eDoc::enviarFaturamentoSupplierPay,
       "enviarfaturamento:32110,enviarfaturamento:32111,enviarfaturamento:32112"},
      {"boletos, FS-DA 0", 0, &TF_eDoc::solicitarBoletosSupplierPay, "solicitarboletos:32110,solicitarboletos:32111"},
      {"boletos, FS-DA 1", 1, &TF_eDoc::solicitarBoletosSupplierPay,
       "solicitarboletos:32110,solicitarboletos:32111,solicitarboletos:32112"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Limpa();
    db.Exec(QString("UPDATE kovra_fin.tipo_analise_credito SET supplier_envio_nfe_fsda = %1"
                    " WHERE id_tipo_analise_credito = 32100").arg(c.fsda));
    (tela->*c.passo)();
    EXPECT_EQ(Chamadas(), c.chamadas);
    EXPECT_FALSE(Log().join('\n').contains("32114"));
  }
  EXPECT_EQ(Log().first(), "Supplier Pay - Solicitando Boletos ...NFE 32110");
  EXPECT_EQ(Log().at(1), "Supplier Pay - Boletos Ok");

  // A customer the service does not analyse: no step says anything.
  Selecao({32114});
  Limpa();
  tela->revalidarPreAutorizacoesSupplierPay();
  tela->enviarFaturamentoSupplierPay();
  tela->solicitarBoletosSupplierPay();
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_EQ(Chamadas(), "");
}

// A refused invoicing puts its note back to P and the next note follows; a refused slip request
// is only logged; a refused pre-authorisation stops the walk with the translated message.
TEST_F(Pagamentos, SupplierPayRefusals) {
  Notas(32100, 32100, {{32110, "A", 1}, {32111, "A", 1}, {32112, "D", 1}});
  Tela(32100);
  Selecao({32110, 32111, 32112});
  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('enviarfaturamento', 32110, 'Pré-autorização vencida'),"
          " ('solicitarboletos', 32111, 'Boletos indisponíveis'), ('revalidarpreautorizacao', 32111, 'Pré-autorização negada')");
  tela->enviarFaturamentoSupplierPay();
  EXPECT_EQ(Chamadas(), "enviarfaturamento:32111");
  EXPECT_EQ(Situacao(32110) + Situacao(32111), "PA");
  EXPECT_TRUE(Log().contains("Supplier Pay - Faturamento OK"));
  EXPECT_TRUE(Log().join('\n').contains("Pré-autorização vencida"));

  Limpa();
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 32110");
  tela->solicitarBoletosSupplierPay();
  EXPECT_EQ(Chamadas(), "solicitarboletos:32110");
  EXPECT_EQ(Situacao(32111), "A");
  EXPECT_TRUE(Log().join('\n').contains("Boletos indisponíveis"));

  Limpa();
  try {
    tela->revalidarPreAutorizacoesSupplierPay();
    ADD_FAILURE() << "a refused pre-authorisation raises";
  } catch (const Exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Pré-autorização negada")) << e.what();
  }
  EXPECT_EQ(Chamadas(), "revalidarpreautorizacao:32110");  // 32112 is never reached
}

// The cancellation goes to the service for a cancelled note of a transaction not cancelled
// there yet. A refusal is rolled back and logged; the note stays cancelled and is taken again.
TEST_F(Pagamentos, SupplierPayCancellation) {
  Notas(32100, 32100, {{32110, "C", 1}, {32111, "C", 1}});
  Notas(1002, 32101, {{32112, "C", 1}});
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET data_cancelamento = oracle.sysdate() WHERE id_nota_fiscal IN (32110, 32111, 32112)");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET supplier_pay_data_cancelada = oracle.sysdate() WHERE id_nota_fiscal = 32111");
  Tela(32100);
  for (int id : {32111, 32112}) tela->cancelarFaturamentoSupplierPay(id);  // already cancelled there; no transaction
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_EQ(Chamadas(), "");

  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('cancelarfaturamento', 32110, 'Transação já liquidada')");
  tela->cancelarFaturamentoSupplierPay(32110);
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(Situacao(32110), "C");
  EXPECT_EQ(Log().last(), "Supplier Pay - Cancelamento não realizado: Transação já liquidada");

  db.Exec("DELETE FROM kovra_ven.supplier_pay_recusa");
  Limpa();
  tela->cancelarFaturamentoSupplierPay(32110);
  EXPECT_EQ(Chamadas(), "cancelarfaturamento:32110");
  EXPECT_EQ(Log(), QStringList({"Supplier Pay - Solicitando Cancelamento ...", "Supplier Pay - Cancelamento Ok"}));
}

// Envia on the load list: the pre-authorisation before the batch, the invoicing, the slip
// request and the card capture after it. A refused pre-authorisation sends nothing.
TEST_F(Pagamentos, SendOfTheLoadListRunsThePaymentSteps) {
  Tela(32100);
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
  tela->Q_Parametros->Open();
  tela->configurarParametrosEdoc();
  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('revalidarpreautorizacao', 32100, 'Limite de crédito excedido')");
  Marca({32100, 32101});
  tela->enviarNFeFacade(tela->selecionarNFe());
  EXPECT_EQ(Log().last(), "Limite de crédito excedido");
  EXPECT_EQ(Situacao(32100) + Situacao(32101), "DD");
  for (const FakeRequest &r : fake.Server().Requests()) EXPECT_FALSE(r.Path.endsWith("/nfe/envia"));

  db.Exec("DELETE FROM kovra_ven.supplier_pay_recusa");
  db.Exec("DELETE FROM kovra_ven.supplier_pay_chamada");
  Marca({32100, 32101});
  tela->enviarNFeFacade(tela->selecionarNFe());
  ASSERT_EQ(Situacao(32100) + Situacao(32101), "AA") << Log().join('\n').toStdString();
  EXPECT_EQ(Chamadas(), "revalidarpreautorizacao:32100,enviarfaturamento:32100,solicitarboletos:32100");
  const QStringList log = Log();
  const auto onde = [&log](const QString &linha) { return log.indexOf(linha); };
  EXPECT_LT(onde("Supplier Pay - Pré-Autorizações - Ok"), onde("Enviando Lote...aguardando retorno da SEFAZ"));
  EXPECT_LT(onde("Enviando Lote...aguardando retorno da SEFAZ"), onde("Supplier Pay - Faturamento OK"));
  EXPECT_LT(onde("Supplier Pay - Faturamento OK"), onde("Supplier Pay - Boletos Ok"));
  EXPECT_LT(onde("Supplier Pay - Boletos Ok"), onde("Integração Vendas Cartão - Atualizando valor da transação ...NFE 32101"));
  EXPECT_GE(onde("Supplier Pay - Pré-Autorizações - Ok"), 0) << log.join('\n').toStdString();
  const QString pasta = QDir::temp().filePath("edoc-grabs");
  QDir().mkpath(pasta);
  tela->SetBounds(0, 0, 1000, 605);
  EXPECT_TRUE(tela->Grab().save(QDir(pasta).filePath("pagamentos-envio.png")));
}

// ---- Card capture -------------------------------------------------------------------------

// One capture per authorised note of a card order of the checkout, each logged with its own
// document; other charge species, integrations and situations are never captured. Each
// capture reaches the checkout and is recorded in the order's card history.
TEST_F(Pagamentos, CardCaptureOncePerNote) {
  db.Exec("INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||"
          " jsonb_build_object('sequencial_pedido', 32102, 'id_especie_cobranca', 29101))).*"
          " FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 32101");
  db.Exec("UPDATE kovra_fin.especie_cobranca SET tipo_integracao_api = 2 WHERE id_especie_cobranca = 29101");
  Notas(1002, 32101, {{32110, "A", 1}, {32111, "A", 1}, {32112, "P", 1}});
  Notas(1002, 32102, {{32113, "A", 1}});
  Tela(32100);
  Selecao({32113});
  tela->capturarVendasCartao();
  EXPECT_TRUE(Log().isEmpty());

  Selecao({32110, 32111, 32112, 32113});
  tela->capturarVendasCartao();
  EXPECT_EQ(Log(), QStringList({"Integração Vendas Cartão - Atualizando valor da transação ...NFE 32110",
                                "Integração Vendas Cartão - Transação OK",
                                "Integração Vendas Cartão - Atualizando valor da transação ...NFE 32111",
                                "Integração Vendas Cartão - Transação OK"}));
  EXPECT_EQ(Situacao(32110) + Situacao(32111), "AA");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.historico_transacao_cartao WHERE sequencial_pedido = 32101"
                      " AND operacao = 'V'"),
            "2");
  int capturas = 0;
  for (const FakeRequest &r : servicos.checkout.Server().Requests())
    capturas += r.Path == "/checkout/orders/000000032101/capture";
  EXPECT_EQ(capturas, 2);

  // A checkout that refuses leaves the note in processing, named in red.
  servicos.checkout.Server().Reply("PUT", "/checkout/orders/000000032101/capture", FakeReply(503, "fora do ar"));
  Selecao({32110});
  tela->RichProgresso->Clear();
  tela->capturarVendasCartao();
  EXPECT_EQ(Situacao(32110), "P");
  EXPECT_TRUE(Log().last().contains("Erro ao executar fora do ar")) << Log().join('\n').toStdString();
}

// Demo load list 36260: its note's two titles registered at the slip service (the first
// title's account is in test: the homologation host) after the certificate's notice, their
// PDFs stored with them as the service drew them, and each call in the slip history.
TEST_F(Pagamentos, DemoLoadListSlipsAreRegisteredAndStored) {
  Tela(36260);
  dialogs.Answer(mrOk, "Faltam 5 dias para o vencimento do Certificado!");
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(servicos.boletos.Slips(false).size(), 2u);
  EXPECT_TRUE(servicos.boletos.Slips(true).empty());
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber IN (36260, 36261)"
                      " AND id_integracao_plugboleto IS NOT NULL AND tipo_remessa = 'PM'"),
            "2");
  EXPECT_EQ(Committed("SELECT string_agg(sequencial_titulo_receber || origem || substr(encode(boleto_impresso, 'escape'), 1, 5),"
                      " ',' ORDER BY sequencial_titulo_receber) FROM kovra_fin.titulo_receber_boleto"),
            "36260A%PDF-,36261A%PDF-");
  EXPECT_EQ(Committed("SELECT string_agg(resultado, ',' ORDER BY id_historico_plugboleto) FROM kovra_fin.historico_plugboleto"),
            "Sucesso,Sucesso,Sucesso,Sucesso");
  EXPECT_TRUE(Log().contains("Boleto com título nosso número 00000036260 foi incluído.")) << Log().join('\n').toStdString();
}

// ---- Slips at the slip API ----------------------------------------------------------------

namespace {

// Open titles of collection species 22001 (account 1, bank 237) of notes of load list 32100,
// of its child load list 32101 and of another load list; one title already settled.
void Titulos(const TestDatabase &db) {
  // the branch's certificate at the slip service without an expiry: no notice
  db.Exec("UPDATE kovra_fin.parametros_cobranca SET certificado_boleto_vencimento = NULL WHERE codigo_empresa = 2");
  db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, sequencial_romaneio_mestre)"
          " VALUES (32101, 2, trunc(oracle.sysdate()), 32100), (32102, 2, trunc(oracle.sysdate()), NULL)");
  db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, codigo_cliente,"
          " sequencial_romaneio) VALUES (32110, 2, 32110, '1', 1002, 32101), (32111, 2, 32111, '1', 1002, 32102)");
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente,"
          " id_especie_cobranca, sequencial_nota_saida, data_baixa) VALUES"
          " (32100, 2, '32100', 1, 32100, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 300, 237, 1, 22001, 32100, NULL),"
          " (32101, 2, '32100', 2, 32100, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60, 300, 237, 1, 22001, 32100, NULL),"
          " (32102, 2, '32101', 1, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 450, 237, 1, 22001, 32101, NULL),"
          " (32103, 2, '32110', 1, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 100, 237, 1, 22001, 32110, NULL),"
          " (32104, 2, '32111', 1, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 100, 237, 1, 22001, 32111, NULL),"
          " (32105, 2, '32101', 2, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60, 450, 237, 1, 22001, 32101,"
          "  trunc(oracle.sysdate()))");
}

}  // namespace

// The load-list tab takes the notes of the load list and of its child load lists; the NF-e
// tab only the current note's. Titles without a bank number get one and are registered at the
// slip service, their PDFs stored with them; the key lists are emptied afterwards.
TEST_F(Pagamentos, SlipsOfTheLoadListAndOfTheNote) {
  Titulos(db);
  const auto numerados = [this] {
    return Committed("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY sequencial_titulo_receber) FROM kovra_fin.titulo_receber"
                     " WHERE sequencial_titulo_receber BETWEEN 32100 AND 32105 AND numero_titulo_banco IS NOT NULL");
  };
  Tela(32100, &TF_eDoc::TabSheetNFe, 32101);
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(numerados(), "32102");
  EXPECT_EQ(Log(), QStringList({"Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...",
                                "Boleto com título nosso número 1996 foi incluído."}));
  // the first title's stored slip is opened for viewing
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].first, svOpen);
  EXPECT_TRUE(shell.chamadas[0].second.endsWith(".pdf")) << shell.chamadas[0].second.toStdString();
  // (the demo's earlier slips of titles 36004 and 36510-36518 aside)
  EXPECT_EQ(Committed("SELECT sequencial_titulo_receber || ':' || substr(encode(boleto_impresso, 'escape'), 1, 5)"
                      " FROM kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber <> 36004"
                      " AND sequencial_titulo_receber < 36500"),
            "32102:%PDF-");

  Tela(32100);
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(numerados(), "32100,32101,32102,32103");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in"), "0");
  EXPECT_FALSE(tela->Q_ParametrosPlugBoleto->Active());

  // A first title that has its number: no title gets one.
  db.Exec("UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber <> 32100");
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(numerados(), "32100");

  // A number that cannot be given is rolled back and named with its title; the others go on.
  db.Exec("UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = NULL");
  db.Exec("UPDATE kovra_fin.banco SET numero_boleto = 2000 WHERE codigo_banco = 237");
  tela->RichProgresso->Clear();
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(numerados(), "");
  EXPECT_EQ(Log().first(),
            "Não foi possível gerar o Nosso Número do título 32100: Faixa de nosso número esgotada (banco 237, limite 2000).");
  EXPECT_EQ(Log().filter("Não foi possível gerar o Nosso Número").size(), 4);
  EXPECT_FALSE(Database1()->InTransaction());

  // Another tab has no notes of its own: no title is touched.
  db.Exec("UPDATE kovra_fin.banco SET numero_boleto = 1990 WHERE codigo_banco = 237");
  Tela(32100, &TF_eDoc::TabSheetCTe);
  tela->gerarBoletosPlugBoleto();
  EXPECT_EQ(numerados(), "");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_fin.titulo_receber WHERE numero_titulo_banco = '1991'"), "0");
}

// "PG" for an account of the slip API whatever its remittance type; else the type; "SM" for none.
TEST_F(Pagamentos, RemittanceType) {
  Titulos(db);
  Tela(32100);
  struct Caso {
    const char *plugboleto, *remessa, *tipo;
  } casos[] = {{"7", "'PA'", "PG"}, {"NULL", "'PM'", "PM"}, {"NULL", "NULL", "SM"}};
  for (const Caso &c : casos) {
    db.Exec(QString("UPDATE kovra_fin.conta_corrente SET id_conta_plugboleto = %1, tipo_remessa = %2"
                    " WHERE sequencial_conta_corrente = 1").arg(c.plugboleto, c.remessa));
    QString tipo;
    tela->retornaTipoRemessa(tipo);
    EXPECT_EQ(tipo, c.tipo) << c.plugboleto << " " << c.remessa;
  }
  db.Exec("INSERT INTO kovra_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (2, 1), (1, NULL)");
  EXPECT_TRUE(tela->utilizaDevolucaoEntradaBoleto(2));
  EXPECT_FALSE(tela->utilizaDevolucaoEntradaBoleto(1));
  EXPECT_FALSE(tela->utilizaDevolucaoEntradaBoleto(3));
}

// ---- Commitment term ----------------------------------------------------------------------

TEST_F(Pagamentos, CommitmentTermNeedsItsDocument) {
  db.Exec("UPDATE kovra_ven.parametros SET id_documento_termo_compromisso = NULL WHERE codigo_empresa = 2");
  Tela(32100);
  dialogs.Answer(mrOk, "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais"
                       " aba Faturamento. Verifique!");
  tela->btnTermoCompromisso->Click();
  // With its document and nothing ticked, nothing prints (no dialog of the print form).
  db.Exec("UPDATE kovra_ven.parametros SET id_documento_termo_compromisso = 27290 WHERE codigo_empresa = 2");
  tela->Q_ParametrosVendas->Close();
  tela->btnTermoCompromisso->Click();
}

// ---- Reclassification webhook ---------------------------------------------------------------

// The undo of demo load list 1001's note 24001 tells the webhooks after its own work (the
// outbound note's row is then held by the undo) and before its commit: a refusal undoes nothing.
TEST_F(Pagamentos, ReclassificationPostedInsideTheUndo) {
  FakeWebhooks webhooks;
  db.Exec("UPDATE kovra_mat.integracao_api SET url = " + QuotedStr(webhooks.BaseURL()) + " WHERE id_integracao_api = 1");
  std::atomic<int> presa{0}, livre{0};
  QString status = "Erro";
  for (const char *metodo : {"POST", "PUT", "DELETE"})
    webhooks.Server().Handle(metodo, "/webhooks/Reclassificacao", [&](const FakeRequest &) {
      PGconn *c = db.ConnectAdmin();
      PGresult *r = PQexec(c, "SELECT 1 FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 24001 FOR UPDATE NOWAIT");
      (PQresultStatus(r) == PGRES_TUPLES_OK ? livre : presa)++;
      PQclear(r);
      PQfinish(c);
      return FakeReply(200, QString(R"({"status":"%1","message":"Estoque fechado"})").arg(status).toUtf8(),
                       "application/json");
    });
  Tela(1001);
  Marca({24001});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  try {
    tela->btnDesfazerClick(tela->btnDesfazer);
    ADD_FAILURE() << "a refused webhook stops the undo";
  } catch (const Exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erro ao comunicar com o WebHooks")) << e.what();
  }
  EXPECT_EQ(presa.load(), 1);
  EXPECT_EQ(livre.load(), 0);
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 24001"), "1");

  status = "OK";
  Marca({24001});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrOk, "Processamento Concluído!");
  tela->btnDesfazerClick(tela->btnDesfazer);
  EXPECT_EQ(presa.load(), 2);
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 24001"), "0");
}
