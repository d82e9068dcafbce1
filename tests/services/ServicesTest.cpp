/*
 * Checks the client of four SOAP services for loads, invoices, CT-e and MDF-e: the names
 * registered, the proxies made, the XML sent and the replies read. The tests of registrations,
 * factories and accepted codes need no server. The others set a reply for an operation on
 * FakeTransportServices, call through a proxy from CallerProxy, and then read the request the fake
 * recorded. Parsed and Call open that request, and CheckAgainstTable compares a contract in it
 * with its class table. The default host is shared between tests, so the one that changes it sets
 * it back.
 */
#include "CTe.h"
#include "Cargas.h"
#include "FakeTransportServices.h"
#include "MDFe.h"
#include "NFe.h"
#include "XMLDoc.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

namespace WSCarga = ::Dominio::ObjetosDeValor::WebService::Carga;
namespace Pedido = ::Dominio::ObjetosDeValor::Embarcador::Pedido;
namespace ECarga = ::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace Enum = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace NFe = ::Dominio::ObjetosDeValor::Embarcador::NFe;
using namespace ::SGT::WebService;

// The names of the services' tables, one row each.
struct ExpectedName {
  // The kind decides how the texts that follow are read, so a row should be written through the
  // macros below and not by hand.
  enum Kind { Operation, Parameter, Contract, Enumeration } kind;
  const char *iface, *a, *b, *c;  // operation: name, result; parameter: operation, name; types: namespace, name
  // This and the flags are compared for Parameter rows; the macros for the other kinds put fixed
  // values here to fill the row.
  bool registered;
  int flags;
};
// Each macro ends in its own comma, so the included list is a plain run of macro calls. They have
// to be defined before the include inside the array.
#define OPERATION(iface, name, result) {ExpectedName::Operation, iface, name, result, nullptr, true, 5},
#define PARAMETER(iface, operation, name, registered, flags) {ExpectedName::Parameter, iface, operation, name, nullptr, registered, flags},
#define CONTRACT(iface, ns, name) {ExpectedName::Contract, iface, ns, name, nullptr, true, 0},
#define ENUMERATION(iface, ns, name) {ExpectedName::Enumeration, iface, ns, name, nullptr, true, 0},
const ExpectedName kExpectedNames[] = {
#include "ExpectedRegistrations.inc"
};

// Goes from the expected rows to the registries, stopping at a missing interface, operation or
// parameter because its pointer is used next. Types are checked with EXPECT, so one run reports
// each of them that is missing.
TEST(ServiceRegistrations, EveryOperationParameterContractAndEnumerationIsRegisteredUnderItsName) {
  const auto ns = [](const char *shortName) { return QString("http://schemas.datacontract.org/2004/07/") + shortName; };
  int operations = 0;
  for (const ExpectedName &e : kExpectedNames) {
    const TInterfaceDef *iface = InvRegistry().InterfaceByName(e.iface);
    ASSERT_TRUE(iface) << e.iface;
    switch (e.kind) {
    case ExpectedName::Operation: {
      ++operations;
      const TOperationDef *op = iface->Operation(e.a);
      ASSERT_TRUE(op) << e.iface << "." << e.a;
      // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(op->ResultType, e.b) << e.a;
      EXPECT_STREQ(op->ResultNamespace, NS_SGT_WebService) << e.a;
      // The element holding the return value is named after the operation: AdicionarCarga gives
      // AdicionarCargaResult.
      EXPECT_EQ(iface->ReturnName(*op), QString(e.a) + "Result");
      break;
    }
    case ExpectedName::Parameter: {
      const TOperationDef *op = iface->Operation(e.a);
      ASSERT_TRUE(op) << e.a;
      // The parameters are a plain array with a count, so a name not found gives the pointer one
      // past the end. The assertion below must come before p is read.
      const TParamDef *p = std::find_if(op->Params, op->Params + op->ParamCount,
                                        [&](const TParamDef &d) { return QLatin1String(d.Element.Name) == QLatin1String(e.b); });
      ASSERT_NE(p, op->Params + op->ParamCount) << e.a << "." << e.b;
      EXPECT_EQ(p->Registered, e.registered) << e.a << "." << e.b;
      EXPECT_EQ(p->Element.Flags, e.flags) << e.a << "." << e.b;
      break;
    }
    case ExpectedName::Contract:
      // A contract has to be known under the same name twice, as a type and as an element.
      EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::Contract, ns(e.a), e.b)) << e.a << " " << e.b;
      EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::Element, ns(e.a), e.b)) << e.a << " " << e.b;
      break;
    case ExpectedName::Enumeration:
      EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::Enumeration, ns(e.a), e.b)) << e.a << " " << e.b;
      break;
    }
  }
  // The sum is 188. The loop shows that the listed operations exist; the counts per interface
  // below work the other way round, so an operation added to a service but not to the list is
  // noticed too.
  EXPECT_EQ(operations, 101 + 34 + 42 + 11);
  // The first element spells out std::pair and so fixes the list's type, which lets the others be
  // plain braces.
  for (const auto &[iface, count] : {std::pair{"ICargas", 101}, {"INFe", 34}, {"ICTe", 42}, {"IMDFe", 11}})
    EXPECT_EQ(InvRegistry().InterfaceByName(iface)->OperationCount, count) << iface;
  // List types and item names as a contract registers them.
  EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::List, ns("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ArrayOfDiaSemana"));
  // An item's name belongs to the field that holds the list: here Produtos has items named
  // Produto.
  EXPECT_EQ(RemClassRegistry().ItemName(ns("Dominio.ObjetosDeValor.WebService.Carga"), "CargaIntegracao", "Produtos"), "Produto");
  // List types and the byte type that only parameters carry.
  for (const auto &[space, list] : {std::pair{"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPostagemCorreios"},
                                    {"Dominio.ObjetosDeValor.WebService.GestaoPatio", "ArrayOfAtualizacaoStatusEtapa"},
                                    {"Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfNotaFiscalChave"},
                                    {"Dominio.ObjetosDeValor.Embarcador.NFe", "ArrayOfTokenNF"},
                                    {"Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfTokenCte"}})
    EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::List, ns(space), list)) << list;
  EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::Scalar, "http://schemas.microsoft.com/Message", "StreamBody"));
}

TEST(ServiceFactories, DefaultAndGivenAddressesAndTheRegisteredStyle) {
  // Sets the host of the default addresses for the whole process; the last line of the test puts
  // localhost back for the tests that run after it.
  SetTransportServiceHost("tms.example");
  // The four factories return different interface types. The std::function converts each result to
  // the common base, so one loop can check them all.
  struct Case { std::function<std::shared_ptr<TServiceInterface>(bool, QString, std::shared_ptr<THTTPRIO>)> get; const char *service, *iface; };
  const Case cases[] = {
      {[](bool w, QString a, auto p) { return GetICargas(w, a, p); }, "Cargas", "ICargas"},
      {[](bool w, QString a, auto p) { return GetINFe(w, a, p); }, "NFe", "INFe"},
      {[](bool w, QString a, auto p) { return GetICTe(w, a, p); }, "CTe", "ICTe"},
      {[](bool w, QString a, auto p) { return GetIMDFe(w, a, p); }, "MDFe", "IMDFe"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.iface);
    const QString path = QString("/SGT.WebService/%1.svc").arg(c.service);
    // Without a given address the first argument chooses between two ways of reaching the service:
    // false fills the URL, true fills the WSDL's location together with the service and port
    // names.
    EXPECT_EQ(c.get(false, "", nullptr)->RIO().URL, "https://tms.example" + path);
    const auto described = c.get(true, "", nullptr);
    EXPECT_EQ(described->RIO().WSDLLocation, "https://tms.example" + path + "?wsdl");
    EXPECT_EQ(described->RIO().Service, c.service);
    EXPECT_EQ(described->RIO().Port, QString("BasicHttpBinding_") + c.iface);

    auto own = THTTPRIO::Create();
    // SOAP 1.2 is switched on in both places beforehand, so that the checks below see the factory
    // switch it off on a proxy handed to it.
    own->ConverterOptions.soSOAP12 = true;
    own->HTTPWebNode.UseSOAP12 = true;
    const auto bound = c.get(false, "http://host:8080/x/" + QString(c.service) + ".svc", own);
    // Compares addresses: the interface must work on the caller's own proxy, since headers and
    // time-outs set on another object would be lost.
    EXPECT_EQ(&bound->RIO(), own.get());
    EXPECT_EQ(own->URL, "http://host:8080/x/" + QString(c.service) + ".svc");
    EXPECT_FALSE(own->ConverterOptions.soSOAP12);
    EXPECT_FALSE(own->HTTPWebNode.UseSOAP12);
    EXPECT_TRUE(own->ConverterOptions.soDocument);
    // %operationName% stays in the text as a placeholder, because arg() replaces only %1. The call
    // to AdicionarCarga further down goes out with its own name in that place.
    EXPECT_EQ(own->HTTPWebNode.SoapAction, QString("http://tempuri.org/%1/%operationName%").arg(c.iface));
  }
  // The interface keeps a proxy it was made from alive.
  auto own = THTTPRIO::Create();
  const std::weak_ptr<THTTPRIO> proxy = own;
  // Moving the pointer in gives up the test's own reference. If the weak pointer is still alive
  // afterwards, the interface is what holds the proxy; once the interface is reset, the proxy must
  // go with it.
  auto cargas = GetICargas(false, "http://h/Cargas.svc", std::move(own));
  EXPECT_FALSE(proxy.expired());
  cargas.reset();
  EXPECT_TRUE(proxy.expired());
  SetTransportServiceHost("localhost");
}

// The caller's token header, as the freight screens add it to every call.
class TokenHeader : public TSOAPHeader {
public:
  // Writes the token into the header node it is given. The unprefixed name with its own xmlns puts
  // the element in the namespace "Token". The failure tests look for this text to make sure that
  // it never turns up in an error message.
  void ObjectToSOAP(pugi::xml_node header) const override {
    pugi::xml_node token = header.append_child("Token");
    token.append_attribute("xmlns") = "Token";
    token.text().set("tok-secret");
  }
};

// Makes a new proxy at each call, so a time-out or address set on one does not reach another.
std::shared_ptr<THTTPRIO> CallerProxy() {
  auto rio = THTTPRIO::Create();
  rio->SOAPHeaders.push_back(std::make_shared<TokenHeader>());
  return rio;
}

// pugixml keeps prefixes as plain text, so the namespace is looked up here: for "a:Codigo" the
// attribute sought is "xmlns:a", for "Codigo" it is "xmlns". The search starts at the node itself
// and goes outwards, so the nearest declaration wins; with none the result is empty.
QString NamespaceOf(pugi::xml_node node) {
  const QString name = node.name();
  const QByteArray attribute = name.contains(':') ? ("xmlns:" + name.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  for (pugi::xml_node n = node; n; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attribute.constData())) return a.value();
  return {};
}
// Drops the prefix: "c:Motorista" gives "Motorista", and a name without a colon is returned whole.
QString Local(pugi::xml_node node) { return QString(node.name()).section(':', -1); }

// Checks a written contract element by element against its table: names,
// namespace, table order, the specified elements present and no other.
void CheckAgainstTable(pugi::xml_node node, const TRemotable &value) {
  const TRemotableClassDef &cls = value.ClassDef();
  SCOPED_TRACE(cls.XmlName);
  // Starts below the first index so that element 0 counts as in order.
  int last = -1;
  std::vector<bool> seen(size_t(cls.ElementCount), false);
  for (pugi::xml_node child : node.children()) {
    const int index = value.IndexOf(Local(child));
    // Has to stop here on an unknown name, as the index is used for the table and for seen.
    ASSERT_GE(index, 0) << "element not in the table: " << child.name();
    // Strictly greater, so an element written twice is caught as well as one out of order.
    EXPECT_GT(index, last) << "out of table order: " << child.name();
    EXPECT_EQ(NamespaceOf(child), cls.Namespace) << child.name();
    last = index;
    seen[size_t(index)] = true;
    const TElementDef &e = cls.Elements[index];
    // Goes down only where the value holds an object. An element written as nil for a null object,
    // like Veiculo in the load below, has nothing further to compare.
    if (e.Kind == TXSKind::Contract && value.GetContract(index)) CheckAgainstTable(child, *value.GetContract(index));
    if (e.Kind == TXSKind::List) {
      const TListTypeInfo list = TRemotableClassRegistry::ListTypeOf(e);
      int i = 0;
      for (pugi::xml_node item : child.children()) {
        EXPECT_EQ(Local(item), e.ItemName);
        EXPECT_EQ(NamespaceOf(item), list.Namespace) << e.Name;
        // Items are paired by position, the first on the wire with Items[0]. A surplus item makes
        // at() throw, which fails the test.
        if (e.ItemKind == TXSKind::Contract) CheckAgainstTable(item, *value.Field(index).Items.at(size_t(i)));
        ++i;
      }
    }
  }
  // An element without efOptional must always be there; an optional one must be there exactly when
  // the value says it is specified. This catches both a field left out and one written without
  // having been set.
  for (int i = 0; i < cls.ElementCount; ++i)
    EXPECT_EQ(seen[size_t(i)], !(cls.Elements[i].Flags & efOptional) || value.IsSpecified(i)) << cls.Elements[i].Name;
}

// The caller has to keep the returned document: the nodes that Call and the loops take from it are
// handles into it and end with it.
std::unique_ptr<pugi::xml_document> Parsed(const FakeRequest &r) { return LoadXMLDocument(r.Body, "request"); }
// Finds the operation's element by the literal prefix that the client writes. If the Body is
// missing, pugixml gives an empty node and not an error, and the checks on names then fail.
pugi::xml_node Call(const pugi::xml_document &doc) {
  return doc.document_element().child("SOAP-ENV:Body").first_child();
}

TEST(CargasService, AdicionarCargaSendsTheContractAsItsTableSaysAndReadsTheProtocols) {
  FakeTransportServices fake;
  fake.Answer("AdicionarCarga", [](const FakeRequest &) {
    // Answers with code 500 and an object together, to show that the protocols are still read when
    // the code is not a success in the 200s.
    auto envelope = std::make_unique<RetornoOfProtocolosVQbIXuKl>();
    envelope->SetCodigoMensagem(500);
    envelope->SetMensagem("Carga já existe");
    auto protocolos = std::make_unique<WSCarga::Protocolos>();
    protocolos->SetprotocoloIntegracaoCarga(1234);
    protocolos->SetprotocoloIntegracaoPedido(5678);
    envelope->SetObjeto(std::move(protocolos));
    return envelope;
  });

  WSCarga::CargaIntegracao carga;
  carga.SetNumeroCarga("R-77");
  carga.SetNumeroPedidoEmbarcador("P-1");
  // The trailing zero is there on purpose: 1520.750 has to reach the wire as 1520.75.
  carga.SetPesoBruto(TXSDecimal::FromString("1520.750"));
  carga.SetTipoPagamento(::Dominio::Enumeradores::TipoPagamento::Pago);
  carga.SetDiasRestricaoEntrega({Enum::DiaSemana::Sabado, Enum::DiaSemana::Domingo});
  // The empty second text must stay an item of its own and not be dropped; it is the "[string:]"
  // expected below.
  carga.SetCNPJsDestinatariosNaoAutorizados({"1", ""});
  std::vector<std::unique_ptr<Pedido::Produto>> produtos;
  produtos.push_back(std::make_unique<Pedido::Produto>());
  produtos.back()->SetCodigoProduto("PIC01");
  produtos.back()->SetDescricaoProduto("Picanha");
  carga.SetProdutos(std::move(produtos));
  std::vector<std::unique_ptr<ECarga::Motorista>> motoristas;
  motoristas.push_back(std::make_unique<ECarga::Motorista>());
  motoristas.back()->SetCPF("00000000191");
  carga.SetMotoristas(std::move(motoristas));
  carga.SetVeiculo(nullptr);  // specified without an object: nil

  const auto reply = GetICargas(false, fake.EndpointURL("Cargas"), CallerProxy())->AdicionarCarga(&carga);

  const FakeRequest r = fake.Server().LastRequest();
  EXPECT_EQ(r.Header("SOAPAction"), "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  const auto doc = Parsed(r);
  EXPECT_EQ(Local(doc->document_element().child("SOAP-ENV:Header").first_child()), "Token");
  const pugi::xml_node call = Call(*doc);
  EXPECT_EQ(Local(call), "AdicionarCarga");
  EXPECT_EQ(NamespaceOf(call), "http://tempuri.org/");
  const pugi::xml_node param = call.first_child();
  EXPECT_EQ(Local(param), "cargaIntegracao");
  EXPECT_EQ(NamespaceOf(param), "http://tempuri.org/");
  CheckAgainstTable(param, carga);
  // The wire texts the screens rely on.
  QStringList texts;
  // Flattens each element into one line for the checks that follow: its name, its own text, its
  // child elements in brackets and a mark for nil. A list of two days becomes
  // "DiasRestricaoEntrega=[DiaSemana:Sabado][DiaSemana:Domingo]".
  for (pugi::xml_node e : param.children()) {
    QString text = Local(e) + "=" + e.text().get();
    // A simple element's text is itself a child node in pugixml; without this condition it would
    // be listed a second time as an item.
    for (pugi::xml_node item : e.children())
      if (item.type() == pugi::node_element) text += "[" + Local(item) + ":" + item.text().get() + "]";
    if (e.attribute("xsi:nil")) text += "(nil)";
    texts << text;
  }
  EXPECT_TRUE(texts.contains("PesoBruto=1520.75"));
  EXPECT_TRUE(texts.contains("TipoPagamento=Pago"));
  EXPECT_TRUE(texts.contains("DiasRestricaoEntrega=[DiaSemana:Sabado][DiaSemana:Domingo]"));
  EXPECT_TRUE(texts.contains("CNPJsDestinatariosNaoAutorizados=[string:1][string:]"));
  EXPECT_TRUE(texts.contains("Veiculo=(nil)"));

  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->CodigoMensagem(), 500);
  // For this operation 500 counts as accepted: the load already exists, and the reply brings its
  // protocols.
  EXPECT_TRUE(CodigoMensagemAceito("AdicionarCarga", reply->CodigoMensagem()));
  EXPECT_EQ(reply->Mensagem(), "Carga já existe");
  ASSERT_TRUE(reply->Objeto());
  EXPECT_EQ(reply->Objeto()->protocoloIntegracaoCarga(), 1234);
  EXPECT_EQ(reply->Objeto()->protocoloIntegracaoPedido(), 5678);
  // The reply above never set Status, and the client must be able to tell that from a value that
  // was sent.
  EXPECT_FALSE(reply->Status_Specified());
}

TEST(CargasService, SituationAndCancellationRoundTrips) {
  FakeTransportServices fake;
  fake.Answer("BuscarSituacaoCarga", [](const FakeRequest &) {
    auto envelope = std::make_unique<RetornoOfArrayOfCargaSituacaoVQbIXuKl>();
    // Zero is sent on purpose. The check of CodigoMensagem_Specified below shows that it is told
    // apart from a code that was left out.
    envelope->SetCodigoMensagem(0);
    std::vector<std::unique_ptr<WSCarga::CargaSituacao>> items;
    items.push_back(std::make_unique<WSCarga::CargaSituacao>());
    items.back()->SetSituacaoCarga(Enum::SituacaoCarga::PendeciaDocumentos);
    items.back()->SetProtocoloCarga(1234);
    envelope->SetObjeto(std::move(items));
    return envelope;
  });
  fake.Answer("SolicitarCancelamentoDaCarga", [](const FakeRequest &) {
    auto envelope = std::make_unique<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>();
    envelope->SetCodigoMensagem(200);
    envelope->SetObjeto(Enum::RetornoSolicitacaoCancelamento::EmCancelamento);
    return envelope;
  });
  fake.Answer("ConsultarDetalhesCancelamentoDaCarga", [](const FakeRequest &) {
    auto envelope = std::make_unique<RetornoOfCargaCancelamentoVQbIXuKl>();
    envelope->SetCodigoMensagem(200);
    auto detalhe = std::make_unique<WSCarga::CargaCancelamento>();
    detalhe->SetDataCancelamento("05/03/2024 10:00:00");
    detalhe->SetUsuarioERP("faturista");
    detalhe->SetSituacaoCancelamento(Enum::RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
    detalhe->SetMotivoRejeicaoCancelamento("CT-e autorizado");
    envelope->SetObjeto(std::move(detalhe));
    return envelope;
  });
  // One proxy makes all three calls, so what one leaves behind must not disturb the next; each
  // request is then fetched by its operation's name.
  auto cargas = GetICargas(false, fake.EndpointURL("Cargas"), CallerProxy());

  WSCarga::Protocolos protocolo;
  protocolo.SetprotocoloIntegracaoCarga(1234);
  const auto situacao = cargas->BuscarSituacaoCarga(&protocolo);
  auto doc = Parsed(fake.Requests("BuscarSituacaoCarga").at(0));
  CheckAgainstTable(Call(*doc).first_child(), protocolo);
  ASSERT_EQ(situacao->Objeto().size(), 1u);
  // Fixes the enumeration's text exactly as it is spelled; a corrected spelling would no longer
  // match.
  EXPECT_EQ(EnumToString(situacao->Objeto()[0]->SituacaoCarga()), "PendeciaDocumentos");
  EXPECT_TRUE(situacao->CodigoMensagem_Specified());
  EXPECT_TRUE(CodigoMensagemAceito("BuscarSituacaoCarga", situacao->CodigoMensagem()));

  const auto pedido = cargas->SolicitarCancelamentoDaCarga(1234, "Pedido cancelado", "");
  // Replacing the document frees the one before it, so nodes taken from the earlier request must
  // not be used after this.
  doc = Parsed(fake.Requests("SolicitarCancelamentoDaCarga").at(0));
  QStringList params;
  for (pugi::xml_node p : Call(*doc).children()) params << Local(p) + "=" + p.text().get();
  // The user was given as an empty text and still goes out, as an empty element in its place in
  // the order.
  EXPECT_EQ(params, (QStringList{"protocoloIntegracaoCarga=1234", "motivoDoCancelamento=Pedido cancelado",
                                 "usuarioERPSolicitouCancelamento="}));
  EXPECT_EQ(pedido->Objeto(), Enum::RetornoSolicitacaoCancelamento::EmCancelamento);
  EXPECT_FALSE(CodigoMensagemAceito("SolicitarCancelamentoDaCarga", 500));

  const auto detalhes = cargas->ConsultarDetalhesCancelamentoDaCarga(1234);
  ASSERT_TRUE(detalhes->Objeto());
  EXPECT_EQ(detalhes->Objeto()->UsuarioERP(), "faturista");
  EXPECT_EQ(detalhes->Objeto()->SituacaoCancelamento(), Enum::RetornoSolicitacaoCancelamento::CancelamentoRejeitado);
  EXPECT_EQ(detalhes->Objeto()->MotivoRejeicaoCancelamento(), "CT-e autorizado");
  // A rejected cancellation brings the reason for its rejection; the other reason was not set and
  // must read as absent, not as an empty text.
  EXPECT_FALSE(detalhes->Objeto()->MotivoCancelamento_Specified());
}

TEST(FiscalServices, InvoicesCTesAndMDFesOfALoadRoundTrip) {
  namespace WSCTe = ::Dominio::ObjetosDeValor::WebService::CTe;
  namespace WSMDFe = ::Dominio::ObjetosDeValor::WebService::MDFe;
  FakeTransportServices fake;
  fake.Answer("EnviarArquivoXMLNFe", [](const FakeRequest &) {
    auto envelope = std::make_unique<RetornoOfstring>();
    envelope->SetCodigoMensagem(200);
    envelope->SetObjeto("token-nf-1");
    return envelope;
  });
  fake.Answer("BuscarCTesPorCarga", [](const FakeRequest &) {
    auto page = std::make_unique<PaginacaoOfCTepIzbOyUQ>();
    std::vector<std::unique_ptr<WSCTe::CTe>> ctes;
    // The last digit fills the key: 101 gives forty-four times "1" and 102 forty-four times "2",
    // so the two documents differ.
    for (int n : {101, 102}) {
      ctes.push_back(std::make_unique<WSCTe::CTe>());
      ctes.back()->SetNumero(n);
      ctes.back()->SetChave(QString(44, QChar('0' + n % 10)));
      ctes.back()->SetPDF(QByteArray("%PDF-1.4").toBase64());
    }
    page->SetItens(std::move(ctes));
    // The total is deliberately not the number of items: 5 with 2 on this page shows that the
    // client reads the field and does not count the list.
    page->SetNumeroTotalDeRegistro(5);
    auto envelope = std::make_unique<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>();
    envelope->SetCodigoMensagem(200);
    envelope->SetObjeto(std::move(page));
    return envelope;
  });
  fake.Answer("BuscarMDFesPorCarga", [](const FakeRequest &) {
    auto page = std::make_unique<PaginacaoOfMDFeUBGeyIFJ>();
    std::vector<std::unique_ptr<WSMDFe::MDFe>> mdfes;
    mdfes.push_back(std::make_unique<WSMDFe::MDFe>());
    mdfes.back()->SetNumero(9);
    mdfes.back()->SetStatusMDFe(::Dominio::Enumeradores::StatusMDFe::Autorizado);
    mdfes.back()->SetProtocolosDeCTe({101, 102});
    mdfes.back()->SetDataAutorizacao(std::make_unique<TXSDateTime>(QDateTime(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc())));
    page->SetItens(std::move(mdfes));
    auto envelope = std::make_unique<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>();
    envelope->SetCodigoMensagem(200);
    envelope->SetObjeto(std::move(page));
    return envelope;
  });

  // The ç takes more than one byte in UTF-8, so a conversion of the text on its way would show
  // when the decoded bytes are compared.
  const QByteArray xml = "<nfeProc>ç</nfeProc>";
  const auto token = GetINFe(false, fake.EndpointURL("NFe"), CallerProxy())->EnviarArquivoXMLNFe(xml);
  auto doc = Parsed(fake.Requests("EnviarArquivoXMLNFe").at(0));
  EXPECT_EQ(QByteArray::fromBase64(Call(*doc).child(Call(*doc).first_child().name()).text().get()), xml);
  EXPECT_EQ(token->Objeto(), "token-nf-1");

  WSCarga::Protocolos protocolo;
  protocolo.SetprotocoloIntegracaoCarga(1234);
  protocolo.SetprotocoloIntegracaoPedido(5678);
  std::vector<std::unique_ptr<NFe::TokenNF>> tokens;
  tokens.push_back(std::make_unique<NFe::TokenNF>());
  tokens.back()->SetToken(token->Objeto());
  tokens.back()->SetTipoNotaFiscalIntegrada(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada(0));
  fake.Code("IntegrarNotasFiscais", 200, "OK", true);
  // The call gets a bare pointer while the vector keeps the token, which is compared with the
  // request afterwards.
  const auto integrada = GetINFe(false, fake.EndpointURL("NFe"), CallerProxy())->IntegrarNotasFiscais(&protocolo, {tokens[0].get()});
  doc = Parsed(fake.Requests("IntegrarNotasFiscais").at(0));
  // The protocols are written first and the tokens after them, so the list is the last child.
  const pugi::xml_node list = Call(*doc).last_child();
  EXPECT_EQ(Local(list), "TokensXMLNotasFiscais");
  EXPECT_EQ(Local(list.first_child()), "TokenNF");
  // The item belongs to the namespace of its own type, not to that of the service's parameters.
  EXPECT_EQ(NamespaceOf(list.first_child()), NS_Dominio_ObjetosDeValor_Embarcador_NFe);
  CheckAgainstTable(list.first_child(), *tokens[0]);
  EXPECT_EQ(integrada->CodigoMensagem(), 200);

  const auto ctes = GetICTe(false, fake.EndpointURL("CTe"), CallerProxy())->BuscarCTesPorCarga(1234, Enum::TipoDocumentoRetorno(0), 0, 50);
  ASSERT_TRUE(ctes->Objeto());
  EXPECT_EQ(ctes->Objeto()->NumeroTotalDeRegistro(), 5);
  ASSERT_EQ(ctes->Objeto()->Itens().size(), 2u);
  EXPECT_EQ(ctes->Objeto()->Itens()[1]->Numero(), 102);
  EXPECT_EQ(QByteArray::fromBase64(ctes->Objeto()->Itens()[0]->PDF().toLatin1()), "%PDF-1.4");

  const auto mdfes = GetIMDFe(false, fake.EndpointURL("MDFe"), CallerProxy())->BuscarMDFesPorCarga(1234, Enum::TipoDocumentoRetorno(0), 0, 50);
  ASSERT_EQ(mdfes->Objeto()->Itens().size(), 1u);
  // Points into the reply, so mdfes has to stay alive as long as it is used.
  const WSMDFe::MDFe *mdfe = mdfes->Objeto()->Itens()[0];
  EXPECT_EQ(mdfe->StatusMDFe(), ::Dominio::Enumeradores::StatusMDFe::Autorizado);
  EXPECT_EQ(mdfe->ProtocolosDeCTe(), (QList<int>{101, 102}));
  EXPECT_EQ(mdfe->DataAutorizacao()->AsDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc()));
  // This page left its total unset, unlike the page of CT-e above, and that difference must
  // survive the reading.
  EXPECT_FALSE(mdfes->Objeto()->NumeroTotalDeRegistro_Specified());
}

TEST(ServiceFailures, EachBadReplyIsAClearErrorNamingTheOperation) {
  const QString start = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
  // Binds the prefixes a and c on the result element, so that each case below can supply just the
  // part that is wrong.
  const QString resultStart = "<BuscarSituacaoCargaResponse xmlns=\"http://tempuri.org/\"><BuscarSituacaoCargaResult "
                              "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
                              "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">";
  const QString end = "</BuscarSituacaoCargaResult></BuscarSituacaoCargaResponse></s:Body></s:Envelope>";
  // Pairs a reply with a piece of the message it must cause. Faults, HTTP errors, silence and XML
  // that does not fit the contract all have to arrive as the same exception type.
  struct Case { const char *name; FakeReply reply; const char *message; };
  const Case cases[] = {
      {"fault", {500, WriteSOAPFault("s:Server", "Token inválido"), "text/xml"}, "falha SOAP s:Server: Token inválido"},
      {"http error", {503, "unavailable", "text/html"}, "HTTP/1.1 503"},
      {"time-out", {200, "", "text/xml", {}, 10000}, "não respondeu em 300 ms"},
      {"unknown element", {200, (start + resultStart + "<a:Codigo>1</a:Codigo>" + end).toUtf8(), "text/xml"}, "elemento desconhecido Codigo"},
      {"wrong enumeration", {200, (start + resultStart + "<a:Objeto><c:CargaSituacao><c:SituacaoCarga>Perdida</c:SituacaoCarga>"
                                   "</c:CargaSituacao></a:Objeto>" + end).toUtf8(), "text/xml"},
       "\"Perdida\" não é um valor de SituacaoCarga"},
      {"missing response", {200, (start + "</s:Body></s:Envelope>").toUtf8(), "text/xml"}, "a resposta não traz BuscarSituacaoCargaResponse"},
  };
  FakeTransportServices fake;
  WSCarga::Protocolos protocolo;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the reply for the same operation anew in each round, so the cases can share one server.
    fake.Raw("BuscarSituacaoCarga", c.reply);
    auto cargas = GetICargas(false, fake.EndpointURL("Cargas"), CallerProxy());
    // Must be much shorter than the delay of the time-out case, and must agree with the "300 ms"
    // in its expected message.
    cargas->RIO().HTTPWebNode.ReceiveTimeout = 300;
    try {
      cargas->BuscarSituacaoCarga(&protocolo);
      // Without this line a call that returned normally would pass unnoticed, as the checks stand
      // in the catch block. An exception of another type is not caught and fails the test too.
      ADD_FAILURE() << "no exception";
    } catch (const ESOAPError &e) {
      EXPECT_TRUE(e.Message().startsWith("ICargas.BuscarSituacaoCarga: ")) << e.what();
      EXPECT_TRUE(e.Message().contains(c.message)) << e.what();
      EXPECT_FALSE(e.Message().contains("tok-secret"));
    }
  }
}

TEST(ServiceFailures, AcceptedCodesFollowEachOperation) {
  // Codes in the 200s pass, as 299 does, while 300 is already refused. Whether 0 and 500 pass
  // depends on the operation: AdicionarCarga takes 500 but not 0, BuscarSituacaoCarga 0 but not
  // 500, EnviarArquivoXMLNFe both and SolicitarCancelamentoDaCarga neither.
  const struct { const char *operation; int code; bool accepted; } cases[] = {
      {"AdicionarCarga", 200, true}, {"AdicionarCarga", 500, true}, {"AdicionarCarga", 0, false}, {"AdicionarCarga", 300, false},
      {"BuscarSituacaoCarga", 0, true}, {"BuscarSituacaoCarga", 500, false},
      {"SolicitarCancelamentoDaCarga", 0, false}, {"SolicitarCancelamentoDaCarga", 500, false},
      {"ConsultarDetalhesCancelamentoDaCarga", 299, true},
      {"EnviarArquivoXMLNFe", 0, true}, {"EnviarArquivoXMLNFe", 500, true},
      {"IntegrarNotasFiscais", 500, true}, {"IntegrarNotasFiscais", 0, false},
      {"BuscarCTesPorCarga", 0, true}, {"BuscarMDFesPorCarga", 500, false},
  };
  for (const auto &c : cases) EXPECT_EQ(CodigoMensagemAceito(c.operation, c.code), c.accepted) << c.operation << " " << c.code;
}

}  // namespace
