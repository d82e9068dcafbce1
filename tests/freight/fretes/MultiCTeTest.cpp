// The MultiCTe screen of the demo's load list 160001 (company 2: three authorised NF-e,
// carrier 1, driver 170002, a tractor and two registered trailers) against the
// transport-management stand-in: the cargo sent, its NF-e handed over and linked, its CT-e
// and MDF-e brought back, the cargo cancelled, as the clerk sees it on the screen and as the
// rows and the call log keep it.
#include "EnviaNoEDoc.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FakeTransportServices.h"
#include "FiscalFixtures.h"
#include "KitConfig.h"
#include "ModuleDatabase.h"
#include "SysUtils.h"
#include "U_MultiCTe.h"
#include "U_KOVRA.h"
#include "U_MultiCTeMotivoCancelamento.h"

#include "Cargas.h"
#include "CTe.h"
#include "MDFe.h"
#include "NFe.h"

#include <Dialogs.h>
#include <Forms.h>

#include <PDFSplitMerge.h>
#include <Shell.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>


namespace {

// The helpers Itens, Cargas and Log write this number into their SQL as a literal, so they read
// load list 160001 whatever number Tela was opened with. A test that opens another load list has
// to query its rows itself.
constexpr int kRomaneio = 160001;
const char *const NSPedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";

QString Local(pugi::xml_node n) { return SoapLocalName(n); }
QString NamespaceOf(pugi::xml_node n) { return SoapNamespaceOf(n); }
pugi::xml_node Filho(pugi::xml_node n, const QString &local) { return SoapChild(n, local); }
// Lists the local names of the element children in document order, repeats included, and passes
// over text and comment nodes. Comparing the result with a list therefore checks presence, absence
// and order at once, and its size serves as a count of the elements.
QStringList Filhos(pugi::xml_node n) {
  QStringList nomes;
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element) nomes << Local(c);
  return nomes;
}

class MultiCTe : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET url = %1 WHERE id_integracao_api = 160001")
                    .arg(QuotedStr(fake.BaseURL())));
    // each request's own client: the calls of a test never wait on a dead one for long
    RegisterBindings();
    // the carrier signs with a certificate of the tests' authority, which the company's NF-e
    // component trusts for its suppliers' documents
    fake.SetEmissor({SchemaDir(), certs.a1, certs.password});
    // The settings directory reaches the program through the process environment, so each test
    // gets its own nfeConfig.ini in its own temporary directory. The file is flushed when ini
    // leaves scope at the end of SetUp, before a test body opens a screen.
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    QFile ini(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nAutoridadesEmitentes=%2\n")
                  .arg(SchemaDir(), certs.caPem)
                  .toUtf8());
  }
  // The variable belongs to the process, not to the fixture. Left set, it would send a later test
  // in the same run to a directory that is deleted together with this fixture.
  void TearDown() override {
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleDatabase::TearDown();
  }
  // Called for its effect alone: the four interfaces returned are dropped at once. The address is
  // a local port where no service of these tests listens, so no real endpoint is named here.
  static void RegisterBindings() {
    GetICargas(false, "http://127.0.0.1:1/x");
    GetINFe(false, "http://127.0.0.1:1/x");
    GetICTe(false, "http://127.0.0.1:1/x");
    GetIMDFe(false, "http://127.0.0.1:1/x");
  }

  // Opens the screen without a modal loop. The load list number has to be set before FormShow is
  // called, since that is where the test has the screen load its data. The form has no owner, so
  // the returned pointer alone destroys it; the global F_MultiCTe is set as well and is replaced
  // by the next call.
  std::unique_ptr<TF_MultiCTe> Tela(int romaneio = kRomaneio) {
    std::unique_ptr<TF_MultiCTe> t(F_MultiCTe = new TF_MultiCTe(nullptr));
    t->FSequencialRomaneio = romaneio;
    t->FormShow(t.get());
    return t;
  }
  static QStringList Linhas(TF_MultiCTe &t) {
    QStringList l;
    for (int i = 0; i < t.reLog->Lines()->Count(); ++i) l << t.reLog->Lines()->Strings(i);
    return l;
  }
  // Joins the lines of the screen's log that are shown in red, which is how errors are told from
  // progress lines. An empty string means that no error was logged. The messages contain the same
  // bar character themselves, so test the result with contains or startsWith and do not split it
  // again.
  static QString Vermelhas(TF_MultiCTe &t) {
    QStringList l;
    for (int i = 0; i < t.reLog->Lines()->Count(); ++i)
      if (t.reLog->LineColor(i) == clRed) l << t.reLog->Lines()->Strings(i);
    return l.join('|');
  }
  // One row per note, in order of its order number. The tests address the columns by position: 0
  // order, 1 linked flag, 2 order protocol, 3 cargo protocol, 4 file token, 5 CT-e situation, 6
  // key present, 7 PDF present, 8 error note. The two presence columns come back as "t" or "f".
  // Add new columns at the end, or the indexes in the tests shift.
  std::vector<QStringList> Itens() {
    return Rows("SELECT sequencial_pedido, integrado, protocolo_integracao, protocolo_integracao_carga, token_nf, "
                "cte_situacao, cte_chave_acesso IS NOT NULL, cte_pdf IS NOT NULL, cte_log_erros "
                "FROM kovra_ven.item_multicte WHERE sequencial_romaneio = 160001 ORDER BY sequencial_pedido, id_item_multicte");
  }
  // One row per cargo record, oldest first: 0 protocol, 1 cargo situation, 2 cancellation
  // situation, 3 MDF-e situation, 4 MDF-e PDF present, 5 reason given, 6 reason of the refusal. A
  // load list can have more than one record, as it does after a confirmed cancellation.
  std::vector<QStringList> Cargas() {
    return Rows("SELECT protocolo_integracao, situacao_carga_multicte, situacao_cancelamento, mdfe_situacao, "
                "mdfe_pdf IS NOT NULL, motivo_cancelamento, motivo_rejeicao_cancelamento "
                "FROM kovra_ven.romaneio_multicte WHERE sequencial_romaneio = 160001 ORDER BY id_romaneio_multicte");
  }
  // The call log in order of creation, limited to the resources of the API under test: 0 resource,
  // 1 key, 2 situation, 3 still to resolve, 4 identifier, 5 returned message, 6 logged request.
  // The inner join leaves out a log row whose resource is gone.
  std::vector<QStringList> Log() {
    return Rows("SELECT r.nome_recurso, l.chave, l.situacao, l.resolve_integracao, l.identificador, l.mensagem_retorno, "
                "l.json_envio FROM kovra_mat.integracao_log l JOIN kovra_mat.integracao_recurso r "
                "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 160001 "
                "ORDER BY l.id_integracao_log");
  }
  // The first send and the resend are the same button with a different caption, so this helper
  // serves both.
  void Envia(TF_MultiCTe &t) { t.btnEnviarNFe->Click(); }
  // the automatic entry taxes on from a past date, the freight account set, the schemas found
  void ImpostosDeEntradaLigados() {
    testDb.Exec("UPDATE kovra.config_kovra SET inicio_imposto_entrada_auto = '01/2020'");
    testDb.Exec("UPDATE kovra_ven.parametros SET multicte_conta_contabil = 36002 WHERE codigo_empresa = 2");
    testDb.Exec(QString("UPDATE kovra_nfe.parametros SET diretorio_esquemas = %1 WHERE codigo_empresa = 2")
                    .arg(QuotedStr(SchemaDir())));
  }
  // "Cancela" with the reason typed in its dialog and confirmed.
  static void Cancela(TF_MultiCTe &t, const QString &motivo) {
    // The handler has to be registered before the click, because the reason dialog opens and
    // closes inside btnCancelaNFe->Click(). The cast relies on the form name given to OnModal. The
    // reason must be long enough for the dialog's own check, or the confirmation is refused and no
    // cancellation is requested.
    TScriptedDialogs dialogos;
    dialogos.OnModal("F_MultiCTeMotivoCancelamento", [motivo](TForm &f) {
      auto &d = static_cast<TF_MultiCTeMotivoCancelamento &>(f);
      d.edtMotivo->Lines()->Add(motivo);
      d.B_ConfirmarClick(&d);
    });
    t.btnCancelaNFe->Click();
  }

  // A reference to the shared certificates: the carrier's signature and the authority written to
  // nfeConfig.ini come from the same set, which is what makes the CT-e trusted by default.
  const TTestCertificates &certs = TTestCertificates::Shared();
  QTemporaryDir programa;
  FakeTransportServices fake;
};

TEST_F(MultiCTe, TheFirstSendHandsEachNoteOverAsAnOrderAndOnlyTheLastClosesTheCargo) {
  auto t = Tela();
  EXPECT_EQ(t->btnEnviarNFe->Caption(), "Envia");
  EXPECT_FALSE(t->btnResolveNFe->Enabled());
  Envia(*t);
  EXPECT_EQ(Vermelhas(*t), "") << Linhas(*t).join('\n').toStdString();

  // One request per note of the load list. The size is asserted fatally because the code below
  // indexes the results by note.
  const auto pedidos = fake.Requests("AdicionarCarga");
  ASSERT_EQ(pedidos.size(), 3u);
  QStringList fecha, produtos, motoristas, reboques, modelos;
  for (const FakeRequest &r : pedidos) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(r.Body.constData(), size_t(r.Body.size())));
    // Accepts a body with no line feed at all, or one that holds at least one CRLF pair; a body
    // whose only line breaks are bare line feeds fails.
    EXPECT_TRUE(r.Body.contains("\r\n") || !r.Body.contains('\n'));
    const pugi::xml_node header = Filho(doc.document_element(), "Header");
    // the token first in the header, in its own namespace
    EXPECT_EQ(Local(header.first_child()), "Token");
    // The element's local name and its namespace are both the word Token, so the two checks look
    // alike but test different things.
    EXPECT_EQ(NamespaceOf(header.first_child()), "Token");
    EXPECT_EQ(QString(header.first_child().text().get()), "multicte-demo-token");
    const pugi::xml_node carga = Filho(Filho(Filho(doc.document_element(), "Body"), "AdicionarCarga"), "cargaIntegracao");
    ASSERT_TRUE(carga);
    // only the members the send sets, in the contract's order
    EXPECT_EQ(Filhos(carga), (QStringList{"Destinatario", "Distancia", "FecharCargaAutomaticamente", "Filial",
                                          "ModeloVeicular", "Motoristas", "NumeroCarga", "NumeroPedidoEmbarcador",
                                          "OrdemEntrega", "PesoBruto", "PesoLiquido", "Produtos", "Remetente",
                                          "TipoCargaEmbarcador", "TipoOperacao", "TipoPagamento", "TipoTomador",
                                          "TransportadoraEmitente", "Veiculo"}))
        << Filhos(carga).join(',').toStdString();
    fecha << Filho(carga, "FecharCargaAutomaticamente").text().get();
    int n = 0;
    // Only children in the order namespace are counted. A product serialised under another
    // namespace would lower the figure and fail the comparison with 1, 2 and 1 below.
    for (pugi::xml_node p : Filho(carga, "Produtos").children()) n += NamespaceOf(p) == NSPedido ? 1 : 0;
    produtos << QString::number(n);
    motoristas << QString::number(Filhos(Filho(carga, "Motoristas")).size());
    reboques << QString::number(Filhos(Filho(Filho(carga, "Veiculo"), "Reboques")).size());
    modelos << Filho(Filho(carga, "ModeloVeicular"), "CodigoIntegracao").text().get();
  }
  // The flag follows the position in the run: with three notes the first two say false and the
  // third true. A true sent earlier would close the cargo before its remaining notes were added.
  EXPECT_EQ(fecha, (QStringList{"false", "false", "true"}));
  EXPECT_EQ(produtos, (QStringList{"1", "2", "1"}));  // each NF-e its own items
  EXPECT_EQ(motoristas, (QStringList{"1", "1", "1"}));
  EXPECT_EQ(reboques, (QStringList{"2", "2", "2"}));
  EXPECT_EQ(modelos, (QStringList{"BTFRIG", "BTFRIG", "BTFRIG"}));  // the second trailer's

  const auto servico = fake.Cargas();
  // Three requests but a single cargo: the later notes join the one that the first opened, so
  // every stored row must carry the same cargo protocol.
  ASSERT_EQ(servico.size(), 1u);
  const QString carga = QString::number(servico[0].Protocolo);
  const auto itens = Itens();
  ASSERT_EQ(itens.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(itens[i][0], QString::number(160001 + int(i)));
    // Sending adds the order to the cargo but does not link its NF-e. The flag turns to 1 only
    // when the notes are resolved.
    EXPECT_EQ(itens[i][1], "0");
    // Pairs the service's orders by arrival with the rows sorted by order number, so this also
    // proves that the notes were sent in that order and that each kept its own protocol.
    EXPECT_EQ(itens[i][2], QString::number(servico[0].Pedidos[i].Protocolo));
    EXPECT_EQ(itens[i][3], carga);
  }
  const auto cargas = Cargas();
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0][0], carga);
  // The table keeps the service's code, while the screen's query below translates the same
  // situation into words for the clerk.
  EXPECT_EQ(cargas[0][1], "AgNFe");
  EXPECT_EQ(t->btnEnviarNFe->Caption(), "Reenvia");
  EXPECT_TRUE(t->btnResolveNFe->Enabled());
  EXPECT_EQ(t->Q_Romaneio->FieldByName("DESCR_SIT_CARGA_MULTICTE")->AsString(), "Aguardando NFe");

  const auto log = Log();
  ASSERT_EQ(log.size(), 3u);
  for (const QStringList &l : log) {
    EXPECT_EQ(l[0], "AdicionarCarga");
    EXPECT_EQ(l[2], "Integração Concluída");
    EXPECT_EQ(l[3], "0");
    EXPECT_TRUE(l[4].startsWith("Adicionar Cargar: Romaneio(160001) Nota Fiscal (")) << l[4].toStdString();
    // Two checks are needed: the absence of the token alone would also hold if the header had not
    // been logged at all, so the masked element is looked for too.
    EXPECT_FALSE(l[6].contains("multicte-demo-token"));  // masked in the logged request
    EXPECT_TRUE(l[6].contains("<Token xmlns=\"Token\">********</Token>"));
  }
  // Writes a picture of the screen to the temporary directory for a person to look at; nothing is
  // asserted on it.
  t->GrabToFile(QDir::temp().filePath("multicte-enviado.png"));
}

// A re-delivery order whose note sits on the load list but was not re-delivered by it is no
// row of the grid, nor one of the orders the delivery order counts: the three notes go out
// as the last, second and first to deliver, as without it.
TEST_F(MultiCTe, AnOrderNotListedDoesNotShiftTheDeliveryOrder) {
  // Builds the extra order from 160003 and gives it delivery position 4, beyond the three real
  // ones, with the re-delivery flag set. The note and the outgoing invoice that follow complete
  // it, so that it really hangs on the same load list.
  testDb.Exec("INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, reentrega, ordem_carregamento) "
              "SELECT 160009, 160009, 1, 4 FROM kovra_ven.pedido WHERE sequencial_pedido = 160003");
  // jsonb_populate_record takes the copied row as its base and replaces just the keys listed, so
  // every other column keeps the value of note 160003. The access key is emptied so that the copy
  // does not claim the original's.
  testDb.Exec("INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(n, jsonb_build_object("
              "'id_nota_fiscal', 160009, 'numero', 160009, 'chave_acesso', NULL))).* "
              "FROM kovra_nfe.nota_fiscal n WHERE id_nota_fiscal = 160003");
  testDb.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
              "sequencial_pedido, id_nota_fiscal, codigo_cliente, situacao) "
              "SELECT 160009, codigo_empresa, sequencial_romaneio, 160009, 160009, codigo_cliente, situacao "
              "FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 160003");
  auto t = Tela();
  // Confirms that the extra order stayed out of the grid before the numbering is looked at.
  // Without this, a wrong delivery order could not be told from a wrong row count.
  EXPECT_EQ(t->Q_NotasFiscais->RecordCount(), 3);
  Envia(*t);
  EXPECT_EQ(Vermelhas(*t), "") << Linhas(*t).join('\n').toStdString();
  QStringList ordens;
  for (const FakeRequest &r : fake.Requests("AdicionarCarga")) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(r.Body.constData(), size_t(r.Body.size())));
    const pugi::xml_node carga = Filho(Filho(Filho(doc.document_element(), "Body"), "AdicionarCarga"), "cargaIntegracao");
    // Reads as order=position. The position counts down as the notes go out: of three, the first
    // sent gets 3 and the last gets 1. Had the unlisted order been counted, these numbers would
    // move.
    ordens << Filho(carga, "NumeroPedidoEmbarcador").text().get() + QString("=") + Filho(carga, "OrdemEntrega").text().get();
  }
  EXPECT_EQ(ordens, (QStringList{"160001=3", "160002=2", "160003=1"}));
}

// "Mod." shows the note's model, else the model of its order's category.
TEST_F(MultiCTe, ANoteWithoutItsModelShowsItsOrderCategorysModel) {
  // Gives the order category a model different from that of the notes, then empties the model of
  // the middle note alone. The expected 55, 01, 55 then shows that the category is used only where
  // the note has no model of its own.
  testDb.Exec("UPDATE kovra_ven.categoria_pedido SET id_modelo_documento_efd = 100001 WHERE sequencial_categoria_pedido = 1");
  testDb.Exec("UPDATE kovra_nfe.nota_fiscal SET modelo = NULL WHERE id_nota_fiscal = 160002");
  auto t = Tela();
  QStringList modelos;
  // Reads the values through the grid's view and not through the dataset, so what is compared is
  // what the clerk sees in each row.
  for (int row = 0; row < t->viewNotas->RowCount(); ++row)
    modelos << t->viewNotas->RowValue(row, t->viewNotas->ColumnByFieldName("MODELO")).toString();
  EXPECT_EQ(modelos, (QStringList{"55", "01", "55"}));
}

// What each other operation carried, as the service reads it: the call's arguments in order,
// the members of the contracts set and nothing else, each in its namespace.
TEST_F(MultiCTe, EachOperationCarriesOnlyItsContractsMembersInOrder) {
  const QString carga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
  const QString nfe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe";
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  Cancela(*t, "Carga refeita em outro veículo");
  const QString protocolo = QString::number(fake.Cargas().front().Protocolo);
  // operation, argument path (child local names from the call), expected children as
  // "name=text@namespace" (text and namespace left out where they do not matter)
  struct Caso {
    // The path is walked from the operation's element by local names separated by slashes. An
    // empty path means the operation's own arguments.
    const char *operacao, *caminho;
    QStringList filhos;
  };
  const Caso casos[] = {
      {"BuscarSituacaoCarga", "", {"protocolo"}},
      {"BuscarSituacaoCarga", "protocolo", {"protocoloIntegracaoCarga=" + protocolo + "@" + carga}},
      {"EnviarArquivoXMLNFe", "", {"arquivo"}},
      {"IntegrarNotasFiscais", "", {"protocolo", "TokensXMLNotasFiscais"}},
      {"IntegrarNotasFiscais", "protocolo",
       {"protocoloIntegracaoCarga=" + protocolo + "@" + carga, "protocoloIntegracaoPedido@" + carga}},
      {"IntegrarNotasFiscais", "TokensXMLNotasFiscais", {"TokenNF@" + nfe}},
      {"IntegrarNotasFiscais", "TokensXMLNotasFiscais/TokenNF",
       {"TipoNotaFiscalIntegrada=Faturamento@" + nfe, "Token@" + nfe}},
      {"BuscarCTesPorCarga", "",
       {"protocoloIntegracaoCarga=" + protocolo, "tipoDocumentoRetorno=Todos", "inicio=0", "limite=3"}},
      {"BuscarMDFesPorCarga", "",
       {"protocoloIntegracaoCarga=" + protocolo, "tipoDocumentoRetorno=PDF", "inicio=0", "limite=3"}},
      {"SolicitarCancelamentoDaCarga", "",
       {"protocoloIntegracaoCarga=" + protocolo, "motivoDoCancelamento", "usuarioERPSolicitouCancelamento"}},
      {"ConsultarDetalhesCancelamentoDaCarga", "", {"protocoloIntegracaoCarga=" + protocolo}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.operacao) + " " + c.caminho);
    const auto pedidos = fake.Requests(c.operacao);
    ASSERT_FALSE(pedidos.empty());
    pugi::xml_document doc;
    // Only the first request of each operation is examined. Where a run makes several, the later
    // ones are not checked here.
    ASSERT_TRUE(doc.load_buffer(pedidos.front().Body.constData(), size_t(pedidos.front().Body.size())));
    pugi::xml_node no = Filho(Filho(doc.document_element(), "Body"), c.operacao);
    // Taken before the path is walked, while the node is still the operation's element, because
    // the direct arguments are compared with the namespace of the operation itself.
    const QString servico = NamespaceOf(no);
    // Skipping empty parts matters: an empty path would otherwise yield one empty step, look for a
    // child with no name and lose the node.
    for (const QString &passo : QString(c.caminho).split('/', Qt::SkipEmptyParts)) no = Filho(no, passo);
    ASSERT_TRUE(no);
    QStringList filhos;
    for (pugi::xml_node f : no.children()) {
      if (f.type() != pugi::node_element) continue;
      // the call's own arguments are in the service's namespace
      if (QString(c.caminho).isEmpty()) EXPECT_EQ(NamespaceOf(f), servico) << Local(f).toStdString();
      QString esperado;
      // Finds the expectation by name, cutting at the equals sign first and at the at sign second.
      // From "inicio=0" remains "inicio", and from "Token@" plus a namespace remains "Token".
      for (const QString &e : c.filhos)
        if (e.section('=', 0, 0).section('@', 0, 0) == Local(f)) esperado = e;
      QString visto = Local(f);
      // The text and the namespace are added only when the expectation states them, so unstated
      // ones are left unchecked. A child that was not expected adds its bare name and makes the
      // list comparison fail, as does one that is missing or out of order.
      if (esperado.contains('=')) visto += "=" + QString::fromUtf8(f.text().get());
      if (esperado.contains('@')) visto += "@" + NamespaceOf(f);
      filhos << visto;
    }
    EXPECT_EQ(filhos, c.filhos) << filhos.join(", ").toStdString();
  }
  // Searched in the raw bytes, so the accented letters must travel as UTF-8 and not as character
  // references.
  const QByteArray cancelamento = fake.Requests("SolicitarCancelamentoDaCarga").front().Body;
  EXPECT_TRUE(cancelamento.contains("Carga refeita em outro veículo"));
}

TEST_F(MultiCTe, RefusalsStopTheSendBeforeAnyCall) {
  struct Caso {
    const char *nome, *preparo, *mensagem;
  };
  const Caso casos[] = {
      {"note in typing", "UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 160002",
       "Existe(m) Nota(s) com a situação \"Em Processamento\". Para o envio do Multi CTe todas as notas deverão estar com a "
       "situação \"Autorizada\"."},
      {"no API", "UPDATE kovra_ven.parametros SET id_integracao_api_multi_cte = NULL WHERE codigo_empresa = 2",
       "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
      {"no branch", "UPDATE kovra_ven.parametros SET codigo_filial_integ_multi_cte = 0 WHERE codigo_empresa = 2",
       "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
      {"no token", "UPDATE kovra_mat.integracao_api SET token = NULL WHERE id_integracao_api = 160001",
       "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
      {"no carrier", "UPDATE kovra_ven.romaneio SET sequencial_transportadora = 160999 WHERE sequencial_romaneio = 160001",
       "Erro na geração do Transportadora. (|Transportadora não informada ou não localizada.)"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // The change is committed, so no rollback undoes it. Each case relies on the updates at the
    // end of the loop to put the data back.
    testDb.Exec("BEGIN");
    testDb.Exec(c.preparo);
    testDb.Exec("COMMIT");
    auto t = Tela();
    Envia(*t);
    // The reason arrives wrapped by the send's own error heading. The start and the reason are
    // tested apart because other levels may add their text between them.
    EXPECT_TRUE(Vermelhas(*t).startsWith("Erro no envio da Carga. (|")) << Vermelhas(*t).toStdString();
    EXPECT_TRUE(Vermelhas(*t).contains(c.mensagem)) << Vermelhas(*t).toStdString();
    EXPECT_TRUE(Itens().empty());
    // All the changed columns are restored after every case, whichever one it touched. A new case
    // that changes another column needs its own restore here, or it spoils the cases after it.
    testDb.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 160002");
    testDb.Exec("UPDATE kovra_ven.parametros SET id_integracao_api_multi_cte = 160001, codigo_filial_integ_multi_cte = 160 "
                "WHERE codigo_empresa = 2");
    testDb.Exec("UPDATE kovra_mat.integracao_api SET token = 'multicte-demo-token' WHERE id_integracao_api = 160001");
    testDb.Exec("UPDATE kovra_ven.romaneio SET sequencial_transportadora = 1 WHERE sequencial_romaneio = 160001");
  }
  // the carrier's failure came after the configuration: no request reached the service
  EXPECT_TRUE(fake.Requests("AdicionarCarga").empty());
}

// Runs the first send against one scripted answer at a time and checks whether rows appear. What
// decides is the content of the answer: code 500 is stored when it brings the protocols and
// refused when it does not, while code 0 is refused even with them.
TEST_F(MultiCTe, OnlyWhatTheServiceConfirmedIsStored) {
  struct Caso {
    const char *nome;
    std::function<void(FakeTransportServices &)> script;
    // True when rows must be stored. The expected log line below is then not looked at, which is
    // why that case leaves it empty.
    bool guarda;
    const char *linha;
  };
  const Caso casos[] = {
      {"code 400", [](FakeTransportServices &f) { f.Code("AdicionarCarga", 400, "Filial inexistente", false); }, false,
       "Código Retorno: 400 Mensagem: Filial inexistente"},
      {"code 500 with its protocols", [](FakeTransportServices &f) { f.Code("AdicionarCarga", 500, "Já existe", true); },
       true, ""},
      {"code 500 without Objeto", [](FakeTransportServices &f) { f.Code("AdicionarCarga", 500, "Erro", false); }, false,
       "AdicionarCarga: a resposta não trouxe o retorno da operação"},
      {"code 0", [](FakeTransportServices &f) { f.Code("AdicionarCarga", 0, "", true); }, false, "Código Retorno: 0"},
      {"a SOAP fault", [](FakeTransportServices &f) { f.Fault("AdicionarCarga", "s:Receiver", "Falha interna"); }, false,
       "Falha interna"},
      {"HTTP 500 with garbage", [](FakeTransportServices &f) { f.Raw("AdicionarCarga", {500, "<html>oops", "text/html"}); },
       false, "ICargas.AdicionarCarga"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // Starts each case without items. Otherwise the rows stored by the code 500 case would still
    // be there and make the next refusal look as if it had been stored.
    testDb.Exec("DELETE FROM kovra_ven.item_multicte WHERE sequencial_romaneio = 160001");
    c.script(fake);
    auto t = Tela();
    Envia(*t);
    // Tests for any row at all and not for a number, since a refusal on the first note must leave
    // none.
    EXPECT_EQ(!Itens().empty(), c.guarda);
    if (!c.guarda) {
      EXPECT_TRUE(Vermelhas(*t).contains(c.linha)) << Vermelhas(*t).toStdString();
      // The errors can quote the failed call, so this makes sure that the token does not reach the
      // clerk's screen with them.
      EXPECT_FALSE(Vermelhas(*t).contains("multicte-demo-token"));
    }
    // Removes the scripted answer, so that the next case meets only its own.
    fake.Clear("AdicionarCarga");
  }
}

TEST_F(MultiCTe, AFailedCallLeavesOnePendingRowThatTheNextSuccessCloses) {
  fake.Code("AdicionarCarga", 400, "Serviço indisponível", false);
  auto t = Tela();
  Envia(*t);
  // The second failure must reuse the open row of the first. That there is one row and not three
  // also shows that a send stops at the first note refused.
  Envia(*t);
  auto log = Log();
  ASSERT_EQ(log.size(), 1u);  // one open failure of the first note
  EXPECT_EQ(log[0][2], "Integração Pendente");
  EXPECT_EQ(log[0][3], "1");
  EXPECT_EQ(log[0][5], "400 - Serviço indisponível");
  // From here the service answers normally again, so the following send can go through all three
  // notes.
  fake.Clear("AdicionarCarga");
  Envia(*t);
  log = Log();
  // Three rows after two failures and one full success: the pending row was turned into the first
  // note's success and the other two notes added one each. A version that added a row for every
  // attempt would give five.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0][2], "Integração Concluída");
  EXPECT_EQ(log[0][3], "0");
  EXPECT_EQ(log[0][5], "200 - Pedido adicionado à carga.");
}

TEST_F(MultiCTe, AMissingResourceDoesNotStopTheSend) {
  // Takes away the resource under which the call is logged. The log cannot be written, which must
  // show as an error on the screen but leave the send itself complete, with its three rows.
  testDb.Exec("DELETE FROM kovra_mat.integracao_recurso WHERE id_integracao_recurso = 160001");
  auto t = Tela();
  Envia(*t);
  EXPECT_EQ(Itens().size(), 3u);
  EXPECT_TRUE(Vermelhas(*t).contains("Erro na Geração do Log. (|Não foi possível gerar log do recurso:AdicionarCarga. "
                                     "Verifique se está cadastrado no Console de Integração.|)"));
}

// Follows the whole resolve with the entry taxes left off. The documents are fetched and stored
// for every note, and only their import as incoming invoices is refused, so the two results have
// to be checked separately.
TEST_F(MultiCTe, ResolveLinksTheNotesAndBringsBackTheCTeAndTheMDFe) {
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  const auto itens = Itens();
  ASSERT_EQ(itens.size(), 3u);
  for (const QStringList &i : itens) {
    EXPECT_EQ(i[1], "1") << Vermelhas(*t).toStdString();  // linked
    EXPECT_TRUE(i[4].startsWith("NF"));   // the file's token
    EXPECT_EQ(i[5], "A");                 // its CT-e authorised
    EXPECT_EQ(i[6], "t");
    EXPECT_EQ(i[7], "t");
    // automatic entry taxes are off in the demo: the import stops with the reason
    EXPECT_EQ(i[8].isEmpty(), i != itens.front());
  }
  // Just the first row carries the reason: a missing setting holds for the whole run, so the
  // import ends at the first CT-e and the other two notes keep an empty error. Their CT-e, keys
  // and PDFs are stored all the same.
  EXPECT_EQ(itens[0][8], "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  EXPECT_TRUE(Vermelhas(*t).contains("Houveram inconsistências na importação da Nota Fiscal de Entrada."));
  EXPECT_FALSE(Linhas(*t).contains("Nota Fiscal de Entrada importada com sucesso."));
  const auto cargas = Cargas();
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0][3], "A");
  EXPECT_EQ(cargas[0][4], "t");
  EXPECT_EQ(cargas[0][1], "AgImpressaoDocumentos");
  // refused for the settings: not on the manifest list, so a later "Resolve" takes it in
  EXPECT_EQ(Rows("SELECT count(*) FROM kovra_fis.mde_consultaretorno m JOIN kovra_ven.item_multicte i "
                 "ON i.cte_chave_acesso = m.chave WHERE i.sequencial_romaneio = 160001")[0][0],
            "0");
  // The view buttons become available once the documents are stored, even though the import was
  // refused.
  EXPECT_TRUE(t->btnVisualizaCTe->Enabled());
  EXPECT_TRUE(t->btnVisualizaMDFe->Enabled());
  t->GrabToFile(QDir::temp().filePath("multicte-resolvido.png"));
  // the header shows its values whole, and the MDF-e box its longest situation too
  const auto caixa = [](TDBEdit *campo) { return qobject_cast<QLineEdit *>(campo->Widget()); };
  // Measures the text in the box's own font against the width left inside it. With a frame of 2
  // pixels, a box 200 wide leaves 200 - 4 - 4 = 192 for the text; anything wider would be cut off.
  const auto cabe = [&](TDBEdit *campo, const QString &texto) {
    const QLineEdit *e = caixa(campo);
    return e->fontMetrics().horizontalAdvance(texto) <=
           e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;  // the text's margins
  };
  EXPECT_EQ(caixa(t->dbSituacaoCarga)->text(), "Aguardando Impressão dos Documentos");
  for (TDBEdit *c : {t->dbRomaneio, t->dbTransportador, t->dbPlaca, t->dbSituacaoCarga, t->dbMDFeNumero, t->dbMDFeSituacao})
    EXPECT_TRUE(cabe(c, caixa(c)->text())) << c->Name().toStdString() << ": " << caixa(c)->text().toStdString();
  EXPECT_TRUE(cabe(t->dbMDFeSituacao, "Processamento"));
  // the stored PDFs are the DACTE and the DAMDFE of the documents brought back
  const auto pdfs = Rows("SELECT encode(i.cte_pdf, 'base64'), i.cte_numero, encode(r.mdfe_pdf, 'base64'), r.mdfe_numero "
                         "FROM kovra_ven.item_multicte i JOIN kovra_ven.romaneio_multicte r ON r.protocolo_integracao = "
                         "i.protocolo_integracao_carga WHERE i.sequencial_romaneio = 160001 ORDER BY i.sequencial_pedido");
  ASSERT_EQ(pdfs.size(), 3u);
  // Columns 0 and 2 of the first row hold the CT-e's and the MDF-e's PDF; columns 1 and 3 are
  // their numbers. The column index also selects the title expected in the extracted text.
  for (const auto &[coluna, nome] : {std::pair{0, "multicte-dacte.pdf"}, std::pair{2, "multicte-damdfe.pdf"}}) {
    const QString arquivo = QDir::temp().filePath(nome);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // PostgreSQL breaks its base64 text into lines. Qt's decoder skips characters outside the
    // alphabet by default, so the breaks do no harm.
    f.write(QByteArray::fromBase64(pdfs[0][coluna].toLatin1()));
    // Closed before pdftotext starts, because bytes still in the file object's buffer would be
    // missing for the other process.
    f.close();
    QProcess texto;
    texto.start("pdftotext", {arquivo, "-"});
    // Also false when the program could not be started, so pdftotext has to be installed where the
    // tests run.
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(pagina.contains(coluna == 0 ? "DACTE" : "DAMDFE")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("TRANSPORTES RIO VERDE LTDA")) << pagina.toStdString();
  }
}

// A CT-e the settings refused is taken in by the next "Resolve" once they are right, each CT-e
// on the manifest list once.
TEST_F(MultiCTe, ACTeRefusedForTheSettingsIsTakenInByTheNextResolveOnceTheyAreRight) {
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  ASSERT_EQ(Itens().size(), 3u);
  EXPECT_EQ(Itens()[0][8], "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  // The settings are put right only after a first resolve has failed, so the second one works on
  // rows that already hold their CT-e and an error note.
  ImpostosDeEntradaLigados();
  ASSERT_TRUE(t->btnResolveNFe->Enabled());
  t->btnResolveNFe->Click();
  // Success has to clear the old reason as well; a note left over from the first attempt would
  // mislead the clerk.
  for (const QStringList &i : Itens()) EXPECT_EQ(i[8], "") << i[8].toStdString();
  EXPECT_EQ(Rows("SELECT count(*) FROM kovra_mat.nota_entrada n JOIN kovra_ven.item_multicte i "
                 "ON i.cte_chave_acesso = n.chave_acesso_nfe WHERE i.sequencial_romaneio = 160001")[0][0],
            "3");
  // Compares the number of rows with the number of different keys. Two resolves that each listed
  // the CT-e would give 6 and 3 in place of 3 and 3.
  EXPECT_EQ(Rows("SELECT count(*), count(DISTINCT m.chave) FROM kovra_fis.mde_consultaretorno m JOIN kovra_ven.item_multicte i "
                 "ON i.cte_chave_acesso = m.chave WHERE i.sequencial_romaneio = 160001")[0],
            QStringList({"3", "3"}));
  // Application outlives the test and its screen, so the handler is cleared here and does not
  // carry over into the next test.
  Application->OnException = nullptr;
}

TEST_F(MultiCTe, TheMarkedNotesCTeAreMergedIntoOnePdf) {
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  // two orders whose CT-e is one: the merge carries it twice
  testDb.Exec("UPDATE kovra_ven.item_multicte SET cte_pdf = (SELECT cte_pdf FROM kovra_ven.item_multicte "
              "WHERE sequencial_pedido = 160001) WHERE sequencial_pedido = 160002");
  // Stores plain text where a PDF belongs, so that the merge meets one file that it cannot read.
  testDb.Exec("UPDATE kovra_ven.item_multicte SET cte_pdf = 'não é um pdf' WHERE sequencial_pedido = 160003");
  QStringList abertos;
  // Replaces the opening and printing of files by a record of the verb and the file name, so no
  // viewer or printer is started. The previous handler is returned and kept for the restore.
  const TShellHandler anterior = SetShellHandler([&](TShellVerb v, const QString &f) {
    abertos << QString(v == svOpen ? "open " : "print ") + QFileInfo(f).fileName();
  });
  // Restores the handler from a destructor, so that it also happens when a fatal assertion leaves
  // the test early. It is declared after abertos and is therefore destroyed first, before the list
  // that the lambda refers to goes away.
  struct Volta {
    TShellHandler h;
    ~Volta() { SetShellHandler(h); }
  } volta{anterior};

  t->btnVisualizaCTe->Click();  // nothing marked
  EXPECT_TRUE(Vermelhas(*t).contains("Erro ao Visualizar CTe. (|Não foi selecionado nenhum CTe para está operação. "
                                     "Por favor selecione ao menos um CTe|)"))
      << Vermelhas(*t).toStdString();
  EXPECT_TRUE(abertos.isEmpty());

  // Marks all three notes. Only now does the same button have something to merge.
  t->b_SelecionarTodos->Click();
  t->btnVisualizaCTe->Click();
  ASSERT_EQ(abertos, QStringList{"open Merge.pdf"});
  const QString merged = RetornaDiretorioTemporario() + "Merge.pdf";
  // One page each for orders 160001 and 160002, which hold the same PDF. The third file is
  // skipped, so repeats are kept and only unreadable files are dropped.
  EXPECT_EQ(TPDFSplitMerge::PageCount(merged), 2);
  // the stored file that is not a PDF is named and left out
  EXPECT_TRUE(Vermelhas(*t).contains(".PDF não é um PDF e foi ignorado.")) << Vermelhas(*t).toStdString();

  // Printing the MDF-e writes to the same Merge.pdf. The page count falling from 2 to 1 shows that
  // the file is replaced and not appended to.
  t->btnImprimeMDFe->Click();
  EXPECT_EQ(abertos.last(), "print Merge.pdf");
  EXPECT_EQ(TPDFSplitMerge::PageCount(merged), 1);
}

// Uses a cargo that is only partly linked: two notes have been handed over and the third cannot
// be, which is the state in which a resend has something to undo.
TEST_F(MultiCTe, AResendSendsTheLinkedNotesAgainAndUnlinksThem) {
  auto t = Tela();
  Envia(*t);
  testDb.Exec("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 160003");
  t->btnResolveNFe->Click();  // the third note has no file: the cargo waits for it
  auto itens = Itens();
  ASSERT_EQ(itens.size(), 3u);
  // The notes are handled in order, so the two with a file are linked before the third fails.
  EXPECT_EQ(QStringList({itens[0][1], itens[1][1], itens[2][1]}), (QStringList{"1", "1", "0"}));
  // Kept from before the resend, to be compared with the protocol stored after it.
  const QString antes = itens[0][2];
  EXPECT_EQ(t->btnEnviarNFe->Caption(), "Reenvia");
  Envia(*t);
  // Three requests from the first send and three from the second: the resend covers every note,
  // the linked ones included.
  EXPECT_EQ(fake.Requests("AdicionarCarga").size(), 6u);
  EXPECT_TRUE(Linhas(*t).contains("Preparando o reenvio da NFe: 160001"));
  itens = Itens();
  ASSERT_EQ(itens.size(), 3u);
  // All the flags are back to 0, so the next resolve has to hand every note over again under its
  // new protocol.
  for (const QStringList &i : itens) EXPECT_EQ(i[1], "0");
  EXPECT_NE(itens[0][2], antes);  // protocolled anew
  // The orders are protocolled anew but stay in the cargo already open; a resend must not create a
  // second one.
  EXPECT_EQ(fake.Cargas().size(), 1u);
}

// The carrier's CT-e as the service hands them: signed, schema-valid, each taken in through the
// third-generation mapping screen as an incoming invoice of the carrier's supplier; or, when
// the company does not trust the certificate's authority, refused by the checked reader with
// its reason in the error note and left in the manifest list.
class MultiCTeImportacao : public MultiCTe, public ::testing::WithParamInterface<bool> {};

TEST_P(MultiCTeImportacao, ResolveTakesEachAuthorisedCTeInAsAnIncomingInvoice) {
  const bool confiado = GetParam();
  ImpostosDeEntradaLigados();
  // Opening for writing truncates the file, so this replaces the settings from SetUp with the same
  // ones minus the trusted authorities. The inner block closes and flushes the file before the
  // screen is opened.
  if (!confiado) {
    QFile ini(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\n").arg(SchemaDir()).toUtf8());
  }
  bool tratado = false;
  // A marker handler installed before the import. If the import swaps the application's handler
  // for its own, the end of the test can tell whether this very one was put back.
  Application->OnException = [&](TComponent *, const Exception &) { tratado = true; };
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  const auto itens = Itens();
  ASSERT_EQ(itens.size(), 3u);
  const auto xml = Rows("SELECT cte_xml FROM kovra_ven.item_multicte WHERE sequencial_romaneio = 160001 "
                        "ORDER BY sequencial_pedido");
  for (const QStringList &x : xml) {
    // Both external checks report success by an empty or zero result: no schema message from the
    // first, exit code 0 from the second. They apply in both variants, since the document itself
    // is valid and only the trust in its signer differs.
    EXPECT_EQ(XmllintSchema(x[0].toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    EXPECT_EQ(XmlsecVerify(x[0].toUtf8(), "infCte"), 0);
  }
  const auto notas = Rows("SELECT n.codigo_fornecedor, n.especie FROM kovra_mat.nota_entrada n "
                          "JOIN kovra_ven.item_multicte i ON i.cte_chave_acesso = n.chave_acesso_nfe "
                          "WHERE i.sequencial_romaneio = 160001 ORDER BY i.sequencial_pedido");
  // filter matches parts of lines, so the counts also include lines that carry the message
  // together with other text.
  const QStringList sucessos = Linhas(*t).filter("Nota Fiscal de Entrada importada com sucesso.");
  const QStringList falhas = Linhas(*t).filter("Houveram inconsistências na importação da Nota Fiscal de Entrada.");
  if (confiado) {
    for (const QStringList &i : itens) EXPECT_EQ(i[8], "") << i[8].toStdString();
    EXPECT_EQ(sucessos.size(), 3);
    EXPECT_TRUE(falhas.isEmpty()) << Vermelhas(*t).toStdString();
    ASSERT_EQ(notas.size(), 3u);
    for (const QStringList &n : notas) EXPECT_EQ(n[0], "100002");  // the carrier's supplier
  } else {
    // Unlike a missing setting, a distrusted document concerns that CT-e alone, so the run goes on
    // and every row gets its own reason. That gives three failures and not one.
    for (const QStringList &i : itens) EXPECT_TRUE(i[8].startsWith("Erro ao importar XML: ")) << i[8].toStdString();
    EXPECT_TRUE(sucessos.isEmpty());
    EXPECT_EQ(falhas.size(), 3);
    EXPECT_TRUE(notas.empty());
  }
  // each CT-e on the manifest list either way, and the module's own exception handler back
  EXPECT_EQ(Rows("SELECT count(*) FROM kovra_fis.mde_consultaretorno m JOIN kovra_ven.item_multicte i "
                 "ON i.cte_chave_acesso = m.chave WHERE i.sequencial_romaneio = 160001")[0][0],
            "3");
  // Fatal, because an empty handler must not be called on the next line. Calling the handler that
  // is found there sets tratado only if it is the one from the start of the test.
  ASSERT_TRUE(Application->OnException);
  Application->OnException(nullptr, Exception("x"));
  EXPECT_TRUE(tratado);
  // The lambda refers to the local tratado, so it must not stay installed after the test returns.
  Application->OnException = nullptr;
  if (confiado) t->GrabToFile(QDir::temp().filePath("multicte-importado.png"));
}

// Names the two runs after the issuer's standing: Confiado when the authority is trusted,
// Desconhecido when it is not.
INSTANTIATE_TEST_SUITE_P(Emissor, MultiCTeImportacao, ::testing::Values(true, false),
                         [](const auto &i) { return i.param ? "Confiado" : "Desconhecido"; });

// The branch's load list 160003, its notes authorised through the document manager ("&eDoc")
// and then sent and resolved with the entry taxes on: each CT-e comes in as the carrier's
// incoming invoice, or its error note names why it did not.
TEST_F(MultiCTe, TheCTeOfNotesAuthorisedByTheDocumentManagerIsImportedOrRefusedWithItsReason) {
  FakeTaxAuthority autoridade(SchemaDir(), certs.caPem);
  FakeManagerEdoc gerenciador;
  QFile motor(programa.filePath("motorNFe.ini"));
  ASSERT_TRUE(motor.open(QIODevice::WriteOnly));
  motor.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                      "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                  .arg(SchemaDir(), programa.path(), autoridade.CertFile(), autoridade.BaseURL())
                  .toUtf8());
  // Here the file is closed by hand because it is used again within the same scope: the manager
  // receives its name on the next line and has to find it complete.
  motor.close();
  gerenciador.UseFiscalEngine({motor.fileName(), "11222333000262", "MT", certs.a1, certs.password});
  // The port is a number and the directory a string, so each goes in by its own arg call; the form
  // with several arguments takes strings only.
  testDb.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1, diretorio_esquemas = %2 WHERE codigo_empresa = 2")
                  .arg(gerenciador.Port())
                  .arg(QuotedStr(SchemaDir())));
  testDb.Exec("UPDATE kovra.config_kovra SET inicio_imposto_entrada_auto = '01/2020'");
  testDb.Exec("UPDATE kovra_ven.parametros SET multicte_conta_contabil = 36002 WHERE codigo_empresa = 2");

  // Kept for the whole test, so dialogs that open during the send and the resolve are caught too
  // and not only those of the authorisation. The ones nobody scripted are collected and must be
  // none at the end.
  TScriptedDialogs dialogos;
  QStringList inesperados;
  dialogos.OnUnexpected = [&](const QString &o) { inesperados << o; };
  EnviaNoEDoc(dialogos, 2, 160003);
  // A fatal precondition: the send refuses a load list with a note that is not authorised, so
  // going on without three A's would only hide the real cause.
  ASSERT_EQ(Rows("SELECT string_agg(situacao, ',' ORDER BY id_nota_fiscal) FROM kovra_nfe.nota_fiscal "
                 "WHERE id_nota_fiscal BETWEEN 160031 AND 160033")[0][0],
            "A,A,A");

  auto t = Tela(160003);
  Envia(*t);
  // the invoicing cancels the last note meanwhile
  testDb.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 160033");
  t->btnResolveNFe->Click();
  // The left join keeps a CT-e that was not imported, with its invoice columns null, so all three
  // notes give a row. The last column lists the documents linked to the invoice as type and
  // outgoing note, such as S:160031.
  const auto itens = Rows("SELECT i.cte_situacao, i.cte_log_erros, n.codigo_fornecedor, "
                          "(SELECT string_agg(d.tipo || ':' || d.nota_saida_relacionada, ',') FROM "
                          "kovra_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = n.sequencial_nota_entrada) "
                          "FROM kovra_ven.item_multicte i LEFT JOIN kovra_mat.nota_entrada n "
                          "ON n.chave_acesso_nfe = i.cte_chave_acesso WHERE i.sequencial_romaneio = 160003 "
                          "ORDER BY i.sequencial_pedido");
  const QString chave = Rows("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 160033")[0][0];
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(itens[0], (QStringList{"A", "", "100002", "S:160031"}));
  EXPECT_EQ(itens[1], (QStringList{"A", "", "100002", "S:160032"}));
  // The note was cancelled after the send and before the resolve. Its CT-e is still authorised and
  // stored, but no invoice is created, and the error note has to name the access key of the note
  // in question. The parts of the message are separated by carriage returns.
  EXPECT_EQ(itens[2], (QStringList{"A",
                                   "Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" "
                                   "não está \"AUTORIZADA\"!\rChave de acesso: " + chave +
                                       "\rÉ necessário verificar a situação da nota primeiro.",
                                   QString(), QString()}));
  // Two successes beside one refusal show that a refused CT-e does not hold back the others.
  EXPECT_EQ(Linhas(*t).filter("Nota Fiscal de Entrada importada com sucesso.").size(), 2);
  EXPECT_TRUE(inesperados.isEmpty()) << inesperados.join("\n").toStdString();
}

// The carrier issued the CT-e of load list 160001 two days before the branch resolves the
// cargo: "Resolve" enters each one on the server's day, keeps the CT-e's own issue date, and
// closes it through the header's "&Fechar Nota", its bill issued on the entry day and its
// invoice the carrier's payable.
TEST_F(MultiCTe, ResolveEntersEachCTeOnTheServersDayAndClosesIt) {
  ImpostosDeEntradaLigados();
  // Reads the date from the server, as the expected entry date is the server's and the clock of
  // the test machine may differ.
  const auto servidor = [] { return DateTimeToQDateTime(RetornaDataHoraServidor()).date(); };
  const QDate antes = servidor();
  const QDate emissao = antes.addDays(-2);
  // Replaces the issuer from SetUp before anything is sent, so each CT-e of this test is dated two
  // days back. With the issue and entry dates apart, one being used for the other shows up.
  fake.SetEmissor({SchemaDir(), certs.a1, certs.password, QDateTime(emissao, QTime(10, 30))});
  TScriptedDialogs dialogos;
  QStringList inesperados;
  dialogos.OnUnexpected = [&](const QString &o) { inesperados << o; };
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  const QDate depois = servidor();
  // Columns 0 to 2 are the issue, entry and book dates, 3 the situation, 4 the service and total
  // values, 5 the value read from the CT-e's own XML, 6 the error note and 7 the bills. Several
  // bills on one invoice would be joined by commas and fail the comparison, so column 7 also
  // proves that there is exactly one.
  const auto notas =
      Rows("SELECT to_char(n.data_emissao, 'YYYY-MM-DD'), to_char(n.data_entrada, 'YYYY-MM-DD HH24:MI'), "
           "to_char(n.data_livro, 'YYYY-MM-DD'), n.situacao, n.valor_servico || '|' || n.valor_total, "
           "substring(i.cte_xml from '<vTPrest>([^<]+)</vTPrest>'), i.cte_log_erros, "
           "(SELECT string_agg(concat_ws('|', t.codigo_fornecedor, t.numero_titulo = n.nota_entrada || '-1', t.valor, "
           "to_char(t.data_vencimento, 'YYYY-MM-DD')), ',') FROM kovra_fin.titulo_pagar t "
           "WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) "
           "FROM kovra_ven.item_multicte i JOIN kovra_mat.nota_entrada n ON n.chave_acesso_nfe = i.cte_chave_acesso "
           "WHERE i.sequencial_romaneio = 160001 ORDER BY i.sequencial_pedido");
  EXPECT_TRUE(inesperados.isEmpty()) << inesperados.join("\n").toStdString();
  ASSERT_EQ(notas.size(), 3u) << Vermelhas(*t).toStdString();
  for (const QStringList &n : notas) {
    EXPECT_EQ(n[0], emissao.toString(Qt::ISODate));
    // the day the server gave while the import ran (two readings: the run may cross midnight)
    const QDate entrada = QDate::fromString(n[1].left(10), Qt::ISODate);
    EXPECT_TRUE(entrada == antes || entrada == depois) << n[1].toStdString();
    // The text after the ten characters of the date and one space is the time: the entry is stored
    // as a day, at midnight.
    EXPECT_EQ(n[1].mid(11), "00:00");
    EXPECT_EQ(n[2], n[1].left(10));
    // closed without an inconsistency, the CT-e's value kept through the closing's totals
    EXPECT_EQ(n[3], "F") << n[6].toStdString();
    // Service value and total must both equal the value in the XML. For a freight of 150.00 the
    // expected text is 150.00|150.00.
    EXPECT_EQ(n[4], n[5] + "|" + n[5]);
    // the carrier's invoice of the CT-e is its freight payable: the whole freight, due on the
    // CT-e's issue day
    EXPECT_EQ(n[7], "100002|t|" + n[5] + "|" + emissao.toString(Qt::ISODate));
  }
}

// A check of the closing that refuses during "Resolve" (here the carrier's supplier rows all
// inactive: "Fornecedor inexistente ou inativo!") is the CT-e's logged inconsistency: no box
// waits for a clerk, each invoice stays open, and the run goes on to the next CT-e.
TEST_F(MultiCTe, AClosingRefusedDuringResolveIsLoggedNotAsked) {
  ImpostosDeEntradaLigados();
  // Works through the entity and not the single supplier code, so that no other active supplier
  // row of the same carrier can be used in its place.
  testDb.Exec("UPDATE kovra_mat.fornecedor SET situacao = 'I' WHERE id_entidade = "
              "(SELECT id_entidade FROM kovra_mat.fornecedor WHERE codigo_fornecedor = 100002)");
  TScriptedDialogs dialogos;
  QStringList inesperados;
  dialogos.OnUnexpected = [&](const QString &o) { inesperados << o; };
  auto t = Tela();
  Envia(*t);
  t->btnResolveNFe->Click();
  EXPECT_TRUE(inesperados.isEmpty()) << inesperados.join("\n").toStdString();
  const auto notas = Rows("SELECT n.situacao, i.cte_log_erros FROM kovra_ven.item_multicte i "
                          "JOIN kovra_mat.nota_entrada n ON n.chave_acesso_nfe = i.cte_chave_acesso "
                          "WHERE i.sequencial_romaneio = 160001 ORDER BY i.sequencial_pedido");
  // The invoices exist although the closing was refused: the import and the closing are separate
  // steps, and a failure of the second does not undo the first.
  ASSERT_EQ(notas.size(), 3u) << Vermelhas(*t).toStdString();
  for (const QStringList &n : notas) {
    // A is an invoice still open, against the F of a closed one.
    EXPECT_EQ(n[0], "A");
    EXPECT_TRUE(n[1].contains("Multi CTe importado com inconsistências")) << n[1].toStdString();
  }
  // A refusal in the middle of the closing must not leave its transaction open, or the next CT-e
  // would run into this message.
  EXPECT_FALSE(Vermelhas(*t).contains("transação em aberto")) << Vermelhas(*t).toStdString();
}

TEST_F(MultiCTe, AnNFeWithoutItsFileEndsTheDocumentStep) {
  auto t = Tela();
  Envia(*t);
  // Emptied after the send, so the cargo exists and just the file to hand over is missing. Being
  // the first note, it ends the step before any upload.
  testDb.Exec("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = 160001");
  t->btnResolveNFe->Click();
  EXPECT_TRUE(Vermelhas(*t).contains("Erro ao resolver a Carga. (|Não encontrado o Arquivo XML para a NFe: 160001|)"))
      << Vermelhas(*t).toStdString();
  EXPECT_TRUE(fake.Requests("EnviarArquivoXMLNFe").empty());
}

// The demo's resolved load list 160005: the carrier's documents issued at the demo's load and
// stored on its rows, the stand-in started from their seed; the clerk prints them, and
// "Resolve" again finds the same documents at the service.
TEST_F(MultiCTe, TheDemosResolvedLoadListCarriesTheCarriersDocuments) {
  PGconn *admin = testDb.ConnectAdmin();
  std::vector<FakeTransportServices::TCarga> cargas;
  // The assignment stands inside the macro so that an exception is reported as a failure and the
  // connection is still closed further down.
  EXPECT_NO_THROW(cargas = EmiteCargasDemo(admin, {SchemaDir(), certs.a1, certs.password}));
  EXPECT_TRUE(EmiteCargasDemo(admin, {SchemaDir(), certs.a1, certs.password}).empty());  // issued once
  // The test owns this connection. It is closed before the fatal assertion, which could otherwise
  // return without releasing it.
  PQfinish(admin);
  ASSERT_EQ(cargas.size(), 1u);
  const auto ctes = Rows("SELECT i.cte_xml, n.chave_acesso, i.cte_situacao, i.cte_numero, i.cte_chave_acesso "
                         "FROM kovra_ven.item_multicte i JOIN kovra_mat.nota_saida s ON s.sequencial_pedido = "
                         "i.sequencial_pedido JOIN kovra_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal "
                         "WHERE i.sequencial_romaneio = 160005 ORDER BY i.sequencial_pedido");
  ASSERT_EQ(ctes.size(), 3u);
  for (const QStringList &c : ctes) {
    EXPECT_EQ(XmllintSchema(c[0].toUtf8(), "cte/procCTe_v4.00.xsd"), "");
    EXPECT_EQ(XmlsecVerify(c[0].toUtf8(), "infCte"), 0);
    EXPECT_TRUE(c[0].contains("<chave>" + c[1] + "</chave>")) << c[1].toStdString();  // the note carried
    EXPECT_EQ(c[2], "A");
  }
  // The escape encoding leaves printable bytes as they are, so the first four characters show the
  // PDF signature. The access key is checked by its length of 44 digits.
  EXPECT_EQ(Rows("SELECT mdfe_situacao, substr(encode(mdfe_pdf, 'escape'), 1, 4), length(mdfe_chave_acesso) "
                 "FROM kovra_ven.romaneio_multicte WHERE sequencial_romaneio = 160005"),
            (std::vector<QStringList>{{"A", "%PDF", "44"}}));

  QTemporaryDir dados;
  FakeTransportServices::GravaSemente(cargas, dados.filePath("cargas-demo.json"));
  int porta = 0;
  // The start function returns a general pointer; the cast gives back the type with BaseURL and
  // Requests. The pointer is held to the end of the test.
  const auto servico = std::static_pointer_cast<FakeTransportServices>(StartFakeTransportServices(porta, dados.path()));
  // Takes the place of the address set in SetUp and must come before the screen is opened.
  testDb.Exec(QString("UPDATE kovra_mat.integracao_api SET url = %1 WHERE id_integracao_api = 160001")
                  .arg(QuotedStr(servico->BaseURL())));
  auto t = Tela(160005);
  EXPECT_EQ(t->btnEnviarNFe->Caption(), "Reenvia");
  QStringList impressos;
  const TShellHandler anterior = SetShellHandler([&](TShellVerb v, const QString &f) {
    if (v == svPrint) impressos << f;
  });
  struct Volta {
    TShellHandler h;
    ~Volta() { SetShellHandler(h); }
  } volta{anterior};
  t->b_SelecionarTodos->Click();
  t->btnImprimeCTe->Click();
  // One print job for the three marked notes, with one page for each CT-e.
  ASSERT_EQ(impressos.size(), 1) << Vermelhas(*t).toStdString();
  EXPECT_EQ(TPDFSplitMerge::PageCount(impressos[0]), 3);
  t->btnResolveNFe->Click();
  EXPECT_FALSE(Vermelhas(*t).contains("Erro ao resolver a Carga.")) << Vermelhas(*t).toStdString();
  EXPECT_TRUE(Linhas(*t).contains("Busca de MDFes por Carga realizada com sucesso!"));
  EXPECT_TRUE(servico->Requests("EnviarArquivoXMLNFe").empty());  // every note linked already
  const auto depois = Rows("SELECT i.cte_xml, n.chave_acesso, i.cte_situacao, i.cte_numero, i.cte_chave_acesso "
                           "FROM kovra_ven.item_multicte i JOIN kovra_mat.nota_saida s ON s.sequencial_pedido = "
                           "i.sequencial_pedido JOIN kovra_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal "
                           "WHERE i.sequencial_romaneio = 160005 ORDER BY i.sequencial_pedido");
  // Resolving again must change nothing: XML, numbers, keys and situations are compared whole with
  // those read before.
  EXPECT_EQ(depois, ctes);
  EXPECT_EQ(Rows("SELECT situacao_carga_multicte FROM kovra_ven.romaneio_multicte WHERE sequencial_romaneio = 160005"),
            (std::vector<QStringList>{{"AgImpressaoDocumentos"}}));
}

// Each opening shows its own load list, read afresh: the one sent with its carrier changed
// meanwhile, then the first again with its carrier renamed since it was shown.
TEST_F(MultiCTe, EachOpeningShowsItsOwnLoadListAsItNowStands) {
  // Changed before the first opening, so that the two load lists have different carriers and data
  // left over from one cannot pass for the other's.
  testDb.Exec("UPDATE kovra_ven.romaneio SET sequencial_transportadora = 21002 WHERE sequencial_romaneio = 160005");
  // The order of the cases matters. The second would show a value kept from the first load list,
  // and the third returns to that first list after its carrier was renamed, so a carrier
  // remembered by its number would still show the old name.
  const struct {
    int romaneio;
    const char *antes;  // run before the opening
    const char *botao, *transportador, *cnpj;
    int notas;
  } aberturas[] = {
      {kRomaneio, "", "Envia", "1 - TRANSPORTES RIO VERDE LTDA", "52.147.896/0001-30", 3},
      {160005, "", "Reenvia", "21002 - RODOVIARIO CERRADO TRANSPORTES LTDA", "07.526.557/0001-00", 3},
      {kRomaneio, "UPDATE kovra_ven.transportadora SET razao_social = 'RIO VERDE CARGAS', cgc = '52.147.896/0002-11' "
                  "WHERE sequencial_transportadora = 1",
       "Envia", "1 - RIO VERDE CARGAS", "52.147.896/0002-11", 3},
  };
  for (const auto &a : aberturas) {
    SCOPED_TRACE(a.transportador);
    if (*a.antes) testDb.Exec(a.antes);
    // The screen lives for one pass of the loop, so each case opens a new form after the previous
    // one has been destroyed.
    auto t = Tela(a.romaneio);
    EXPECT_EQ(t->dbRomaneio->Text(), QString::number(a.romaneio));
    EXPECT_EQ(t->dbTransportador->Text(), a.transportador);
    EXPECT_EQ(t->btnEnviarNFe->Caption(), a.botao);
    EXPECT_EQ(t->Q_Transportadora->FieldByName("CNPJ_CPF")->AsString(), a.cnpj);
    EXPECT_EQ(t->Q_Remetente->FieldByName("CNPJ_CPF")->AsString(),
              Rows("SELECT cgc FROM kovra_fis.empresa WHERE codigo_empresa = 2")[0][0]);
    EXPECT_EQ(t->Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->AsInteger(), 160001);
    ASSERT_EQ(t->viewNotas->RowCount(), a.notas);
    // Walks the dataset itself, because the right number of rows could also come from the wrong
    // load list: all three cases expect 3.
    for (t->Q_NotasFiscais->First(); !t->Q_NotasFiscais->Eof(); t->Q_NotasFiscais->Next())
      EXPECT_EQ(t->Q_NotasFiscais->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), a.romaneio);
  }
}

// 57 more orders and notes on the load list, copies of the first one's: 60 in the grid.
TEST_F(MultiCTe, SelectAllOnSixtyNotesOffersTheFirstFifty) {
  // Copies order, outgoing note and NF-e with the same running number n in each table, so that
  // copy n of one belongs to copy n of the others. The numbers 160101 to 160157 give 57 copies,
  // and with the 3 originals that makes 60.
  for (const char *tabela : {"kovra_ven.pedido", "kovra_mat.nota_saida", "kovra_nfe.nota_fiscal"}) {
    const QString chaves = QString(tabela) == "kovra_ven.pedido"
                               ? "'sequencial_pedido', n, 'numero_pedido', n"
                           : QString(tabela) == "kovra_mat.nota_saida"
                               ? "'sequencial_nota_saida', n, 'nota_saida', n, 'sequencial_pedido', n, 'id_nota_fiscal', n"
                               : "'id_nota_fiscal', n, 'numero', n, 'sequencial_nota_saida', n, 'chave_acesso', NULL";
    const QString id = QString(tabela) == "kovra_ven.pedido"       ? "sequencial_pedido"
                       : QString(tabela) == "kovra_mat.nota_saida" ? "sequencial_nota_saida"
                                                                   : "id_nota_fiscal";
    // The row is turned into JSON, the keys listed above are replaced and the result is read back
    // as a row of the same table. Columns added to a table later are copied without a change here.
    testDb.Exec(QString("INSERT INTO %1 SELECT (jsonb_populate_record(NULL::%1, to_jsonb(x) || jsonb_build_object(%2))).* "
                        "FROM %1 x, generate_series(160101, 160157) n WHERE x.%3 = 160001")
                    .arg(tabela, chaves, id));
  }
  for (const bool primeiras : {true, false}) {
    SCOPED_TRACE(primeiras ? "yes" : "no");
    auto t = Tela();
    ASSERT_EQ(t->viewNotas->RowCount(), 60);
    TScriptedDialogs dialogos;
    // Scripted before the click, which raises the question. Yes takes the first fifty and No takes
    // all sixty.
    dialogos.Answer(primeiras ? IDYES : IDNO, "Deseja selecionar apenas as 50 primeiras NFe´s ?");
    t->b_SelecionarTodos->Click();
    EXPECT_TRUE(dialogos.Unexpected().isEmpty());
    QList<int> marcadas;
    for (int linha = 0; linha < t->viewNotas->RowCount(); ++linha) {
      // Grid rows and dataset records need not be in the same order, so each row is mapped to its
      // record before the mark is read.
      t->Q_NotasFiscais->SetRecNo(t->viewNotas->RowRecNo(linha));
      if (t->Q_NotasFiscais->FieldByName("SEL")->AsInteger() == 1) marcadas << linha;
    }
    // The rows are collected in ascending order, so 50 marks with the last at row 49 can only be
    // rows 0 to 49.
    EXPECT_EQ(marcadas.size(), primeiras ? 50 : 60);
    EXPECT_EQ(marcadas.last(), primeiras ? 49 : 59);  // the first rows of the grid
  }
}

// The dialog counts the line break that the memo adds after the text. Eighteen characters and the
// two of the break make 20 and pass; seventeen make 19 and are refused.
TEST_F(MultiCTe, TheReasonDialogWantsTwentyCharactersWithTheLineBreak) {
  const struct {
    const char *motivo;
    bool aceito;
  } casos[] = {{"123456789012345678", true}, {"12345678901234567", false}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.motivo);
    TScriptedDialogs dialogos;
    // Only the refused case may show a message. In the accepted one no answer is scripted, so any
    // box would count as unexpected.
    if (!c.aceito) dialogos.Answer(mrOk, "deverá possir ao menos 20 caracteres");
    TF_MultiCTeMotivoCancelamento d(nullptr);
    d.FormShow(&d);
    d.edtMotivo->Lines()->Add(c.motivo);
    if (c.aceito) d.GrabToFile(QDir::temp().filePath("multicte-motivo.png"));
    // Reset first, so that the result read afterwards can only have come from the confirmation.
    d.SetModalResult(mrNone);
    d.B_ConfirmarClick(&d);
    EXPECT_EQ(d.ModalResult() == mrOk, c.aceito);
    EXPECT_TRUE(dialogos.Unexpected().isEmpty());
  }
}

TEST_F(MultiCTe, ACancellationUnderWayWaitsForTheServiceAndThenMakesTheLoadListNotSent) {
  auto t = Tela();
  Envia(*t);
  Cancela(*t, "Carga refeita em outro veículo");
  const auto requisicao = fake.Requests("SolicitarCancelamentoDaCarga");
  ASSERT_EQ(requisicao.size(), 1u);
  EXPECT_TRUE(requisicao[0].Body.contains("Carga refeita em outro veículo"));
  // under way: the row and the cargo's situation on the screen agree, twice in a row
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const auto cargas = Cargas();
    ASSERT_EQ(cargas.size(), 1u);
    // E marks a cancellation that has been requested and not yet decided. The cargo's own
    // situation stays at AgNFe meanwhile, since the service may still refuse.
    EXPECT_EQ(cargas[0][2], "E");
    EXPECT_EQ(cargas[0][5], "Carga refeita em outro veículo");
    EXPECT_EQ(cargas[0][6], "");
    EXPECT_EQ(cargas[0][1], "AgNFe");
    EXPECT_EQ(t->Q_Romaneio->FieldByName("DESCR_SIT_CARGA_MULTICTE")->AsString(), "Aguardando NFe");
    EXPECT_EQ(t->btnEnviarNFe->Caption(), "Reenvia");
    if (vez == 0) t->GrabToFile(QDir::temp().filePath("multicte-cancelando.png"));
    // While a cancellation is pending this asks for its state and does nothing else; the check
    // after the loop confirms that no NF-e was uploaded.
    t->btnResolveNFe->Click();  // only the query runs
  }
  EXPECT_TRUE(fake.Requests("EnviarArquivoXMLNFe").empty());
  // Three queries: one made by the cancellation itself and one for each of the two resolves in the
  // loop.
  EXPECT_EQ(fake.Requests("ConsultarDetalhesCancelamentoDaCarga").size(), 3u);

  fake.DecideCancelamentos();
  t->btnResolveNFe->Click();
  const auto cargas = Cargas();
  // The old record is closed as C and a second one appears. Its cancellation column is empty, so
  // the newest record no longer describes a cancellation under way.
  ASSERT_EQ(cargas.size(), 2u);
  EXPECT_EQ(cargas[0][2], "C");
  // the closing situation query's new row: the load list reads as not sent to a new cargo
  EXPECT_EQ(cargas[1][1], "Cancelada");
  EXPECT_EQ(cargas[1][2], "");
}

TEST_F(MultiCTe, ARefusedCancellationKeepsTheCargo) {
  auto t = Tela();
  Envia(*t);
  // Set before the request is made, but without effect until the decision below, so the refusal
  // reaches the screen through the resolve's query.
  fake.RejeitaCancelamento("Carga já em transporte");
  Cancela(*t, "Cliente desistiu do pedido todo");
  fake.DecideCancelamentos();
  t->btnResolveNFe->Click();
  const auto cargas = Cargas();
  // Still a single record, unlike a confirmed cancellation, which adds a second. It is marked R
  // with the service's reason, and the cargo stays in the situation it had before.
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0][2], "R");
  EXPECT_EQ(cargas[0][6], "Carga já em transporte");
  EXPECT_EQ(cargas[0][1], "AgNFe");
}

}  // namespace

