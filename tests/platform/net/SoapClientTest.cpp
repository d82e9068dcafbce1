/*
 * Drives a SOAP client proxy against an in-process fake HTTP server, from the bytes sent to the
 * objects read back. The service exists as constant tables: type definitions name their members,
 * the operation names its parameters, and one static object puts the tables into the global
 * registries before main, so a proxy can be bound by GUID. Members are then addressed by their
 * position in those tables, which makes the row order part of every test. The tests cover a full
 * round trip, SOAP faults, transport errors, redirects, misfit replies, unwritable arguments and
 * an rpc-style list reply.
 */
#include "FakeServer.h"
#include "SOAPHTTPClient.h"
#include "XMLDoc.h"

#include <gtest/gtest.h>

// A small service described as data, as the bindings describe theirs.
namespace {

constexpr const char *kNsItem = "http://example.test/Item";
constexpr const char *kNsPedido = "http://example.test/Pedido";
constexpr const char *kNsRetorno = "http://example.test/Retorno";
constexpr const char *kNsTempuri = "http://tempuri.org/";

// An enumeration member holds an index into this array: 1 goes out as "Verde". The accented third
// value, sent back in the first test's reply, takes non-ASCII text through writing and reading.
// The 3 in kCor has to follow the length of the array.
constexpr const char *kCorValues[] = {"Azul", "Verde", "Poupança"};
constexpr TEnumDef kCor{kNsPedido, "Cor", kCorValues, 3};

// Row order is the index used by the setters and getters: 0 is Codigo, 1 is Nome, 2 is Preco.
// Moving a row changes what SetInt(0, ...) addresses in all the tests below.
constexpr TElementDef kItemElements[] = {
    {"Codigo", TXSKind::Int, efOptional},
    {"Nome", TXSKind::String, efOptional | efNillable},
    {"Preco", TXSKind::Decimal, efOptional},
};
// Declared ahead because the definition and its factory refer to each other: kItem stores the
// address of NewItem, and NewItem builds an object from kItem. The other two classes follow the
// same pattern.
TRemotable *NewItem();
constexpr TRemotableClassDef kItem{kNsItem, "Item", kItemElements, 3, NewItem};
TRemotable *NewItem() { return new TRemotable(kItem); }

// Numero has no flags, so a reply that leaves it out is an error, while the other six may be
// absent. In the two list rows the last columns describe the items: Itens holds Item contracts
// from the other namespace, Tags holds plain strings in elements called "string". As above, the
// position of a row is its member index, 0 to 6.
constexpr TElementDef kPedidoElements[] = {
    {"Numero", TXSKind::Int, 0},
    {"Cliente", TXSKind::String, efOptional | efNillable},
    {"Itens", TXSKind::List, efOptional | efNillable, kNsItem, "Item", TXSKind::Contract, "Item"},
    {"Tags", TXSKind::List, efOptional, nullptr, nullptr, TXSKind::String, "string"},
    {"Cor", TXSKind::Enumeration, efOptional, kNsPedido, "Cor"},
    {"Emissao", TXSKind::DateTime, efOptional | efNillable},
    {"Principal", TXSKind::Contract, efOptional | efNillable, kNsItem, "Item"},
};
TRemotable *NewPedido();
constexpr TRemotableClassDef kPedido{kNsPedido, "Pedido", kPedidoElements, 7, NewPedido};
TRemotable *NewPedido() { return new TRemotable(kPedido); }

constexpr TElementDef kRetornoElements[] = {
    {"CodigoMensagem", TXSKind::Int, efOptional},
    {"Mensagem", TXSKind::String, efOptional | efNillable},
    {"Objeto", TXSKind::Contract, efOptional | efNillable, kNsPedido, "Pedido"},
};
TRemotable *NewRetorno();
constexpr TRemotableClassDef kRetorno{kNsRetorno, "RetornoOfPedido", kRetornoElements, 3, NewRetorno};
TRemotable *NewRetorno() { return new TRemotable(kRetorno); }

// Arguments given to Invoke match these rows by position: pedido, protocolo, codigos. The count in
// kOperations has to change with them.
constexpr TParamDef kEnviarParams[] = {
    {{"pedido", TXSKind::Contract, efNillable, kNsPedido, "Pedido"}, true},
    {{"protocolo", TXSKind::Int, 0}, false},
    {{"codigos", TXSKind::List, efNillable, nullptr, nullptr, TXSKind::Int, "int"}, true},
};
constexpr TOperationDef kOperations[] = {{"Enviar", kEnviarParams, 3, kNsRetorno, "RetornoOfPedido", 5}};
constexpr TInterfaceDef kITeste{"ITeste", "{11111111-2222-3333-4444-555555555555}", kNsTempuri, "utf-8",
                                "http://tempuri.org/ITeste/%operationName%", true, kOperations, 1};

struct Registration {
  // Runs during static initialization. The tables it passes are constexpr and so already complete,
  // whatever the order in which other dynamic initializers run.
  Registration() {
    InvRegistry().RegisterInterface(kITeste);
    RemClassRegistry().RegisterXSInfo(kCor);
    for (const TRemotableClassDef *c : {&kItem, &kPedido, &kRetorno}) RemClassRegistry().RegisterXSClass(*c);
  }
} registration;

// What a caller holds: the proxy, bound to the interface, kept alive by it.
std::shared_ptr<THTTPRIO> Proxy(const QString &url) {
  auto rio = THTTPRIO::Create();
  rio->ConverterOptions.soSOAP12 = true;  // the registered style wins
  rio->HTTPWebNode.UseSOAP12 = true;
  // Both SOAP 1.2 switches are on before the interface is bound, yet the first test expects the
  // 1.1 envelope namespace and a text/xml content type. That contrast is what shows the
  // registration deciding the protocol; without the two lines above the check would prove nothing.
  rio->QueryInterface(kITeste.Guid);
  rio->URL = url;
  return rio;
}

std::unique_ptr<TRemotable> Item(int codigo, const QString &nome, const QString &preco) {
  auto item = std::make_unique<TRemotable>(kItem);
  item->SetInt(0, codigo);
  item->SetString(1, nome);
  // The price is given as text, so no binary floating point comes between the literal and the
  // decimal that is written.
  item->SetDecimal(2, TXSDecimal::FromString(preco));
  return item;
}

pugi::xml_node Child(pugi::xml_node node, const char *name) {
  pugi::xml_node child = node.child(name);
  // A non-fatal check, since gtest's ASSERT macros need a function returning void. Going on is
  // harmless: pugixml calls on a null node give further null nodes and empty strings.
  EXPECT_TRUE(child) << "missing " << name;
  return child;
}

TEST(SOAPClient, CallsWithANestedContractAndArraysAndReadsTheReplyBack) {
  FakeServer server;
  std::unique_ptr<pugi::xml_document> sent;
  // The handler runs while Invoke waits for its answer. It keeps the parsed request for the checks
  // made afterwards and builds the reply from the same tables, so writer and reader are both
  // exercised.
  server.Handle("POST", "/Teste.svc", [&](const FakeRequest &r) {
    sent = LoadXMLDocument(r.Body, "request");
    TRemotable reply(kRetorno);
    reply.SetInt(0, 200);
    reply.SetString(1, "Poupança ok");
    auto pedido = std::make_unique<TRemotable>(kPedido);
    pedido->SetInt(0, 42);
    std::vector<std::unique_ptr<TRemotable>> itens;
    itens.push_back(Item(1, "Picanha", "10.50"));
    // The empty name tells an empty string from an absent one: it has to come back as specified,
    // unlike the outer Cliente, which is never set.
    itens.push_back(Item(2, "", "0.333"));
    pedido->SetItems(2, std::move(itens));
    pedido->SetScalarItems(3, {"a", "b"});
    pedido->SetEnum(4, 2);
    pedido->SetContract(6, nullptr);
    reply.SetContract(2, std::move(pedido));
    return FakeReply{200, WriteSOAPResponse(kITeste, kOperations[0], &reply), "text/xml; charset=utf-8"};
  });

  auto rio = Proxy(server.BaseURL() + "/Teste.svc");
  QByteArray seenRequest;
  // The hook gets the request by reference just before it leaves; comparing its copy with the body
  // the server received shows that nothing alters the bytes after this point.
  rio->OnBeforeExecute = [&](const QString &method, QByteArray &request) {
    EXPECT_EQ(method, "Enviar");
    seenRequest = request;
  };
  TRemotable pedido(kPedido);
  // Three states of an optional member meet here: Cliente is set but empty and is written as an
  // empty element, Emissao is set to null and is written with xsi:nil, and Tags and Principal are
  // never set, so they do not appear at all.
  pedido.SetInt(0, 7);
  pedido.SetString(1, "");
  std::vector<std::unique_ptr<TRemotable>> itens;
  itens.push_back(Item(5, "Alcatra", "1234.5600"));
  pedido.SetItems(2, std::move(itens));
  pedido.SetEnum(4, 1);
  pedido.SetDateTime(5, nullptr);
  // A protocolo of 0 must still be written as "0"; a default value is not the same as no value.
  const auto result = rio->Invoke("Enviar", {TSOAPArg::Of(&pedido), TSOAPArg::Of(0), TSOAPArg::OfScalarItems({3, 4})});

  const FakeRequest r = server.LastRequest();
  EXPECT_EQ(r.Header("SOAPAction"), "\"http://tempuri.org/ITeste/Enviar\"");
  EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(r.Body, seenRequest);
  ASSERT_TRUE(sent);
  // Element by element; prefixes are ours, namespaces the registrations'.
  const pugi::xml_node envelope = sent->document_element();
  EXPECT_STREQ(envelope.name(), "SOAP-ENV:Envelope");
  EXPECT_STREQ(envelope.attribute("xmlns:SOAP-ENV").value(), "http://schemas.xmlsoap.org/soap/envelope/");
  // Resolves a prefix by looking for its xmlns declaration on the envelope alone, so it relies on
  // the writer declaring its namespaces there. For an unprefixed name the lookup finds nothing and
  // gives an empty string, which makes the comparison fail.
  auto ns = [&](pugi::xml_node n) {
    const QString name = n.name();
    return QString(envelope.attribute(("xmlns:" + name.section(':', 0, 0)).toUtf8().constData()).value());
  };
  auto local = [](pugi::xml_node n) { return QString(n.name()).section(':', -1); };
  const pugi::xml_node call = Child(envelope, "SOAP-ENV:Body").first_child();
  EXPECT_EQ(local(call), "Enviar");
  EXPECT_EQ(ns(call), kNsTempuri);
  QStringList params;
  // Both pedido and codigos show an empty text here because their content is child elements, not
  // character data; what is inside them is checked further down.
  for (pugi::xml_node p : call.children()) params << local(p) + "@" + ns(p) + "=" + p.text().get();
  EXPECT_EQ(params, (QStringList{"pedido@" + QString(kNsTempuri) + "=", "protocolo@" + QString(kNsTempuri) + "=0",
                                 "codigos@" + QString(kNsTempuri) + "="}));
  QStringList elements;
  for (pugi::xml_node e : call.first_child().children())
    elements << local(e) + "@" + ns(e) + (e.attribute("xsi:nil") ? "=nil" : "=" + QString(e.text().get()));
  EXPECT_EQ(elements, (QStringList{"Numero@" + QString(kNsPedido) + "=7", "Cliente@" + QString(kNsPedido) + "=",
                                   "Itens@" + QString(kNsPedido) + "=", "Cor@" + QString(kNsPedido) + "=Verde",
                                   "Emissao@" + QString(kNsPedido) + "=nil"}));
  // Reaches Itens by position, as the third element after Numero and Cliente, because its prefix
  // is the writer's choice and cannot be spelled out here. An element written before Itens would
  // shift this lookup.
  const pugi::xml_node item = call.first_child().child(QString(call.first_child().first_child().next_sibling().next_sibling().name()).toUtf8().constData()).first_child();
  EXPECT_EQ(local(item) + "@" + ns(item), "Item@" + QString(kNsItem));
  // 1234.5600 went in: trailing zeros of the fraction are dropped on the wire, the value is not
  // rounded.
  EXPECT_EQ(QString(item.last_child().text().get()), "1234.56");
  QStringList codigos;
  // The parameter names no namespace for its items, so they are written in the serialization
  // arrays namespace, in elements named after the type, "int".
  for (pugi::xml_node c : call.last_child().children()) codigos << local(c) + "@" + ns(c) + "=" + c.text().get();
  EXPECT_EQ(codigos, (QStringList{"int@" + QString(kSerializationArraysNS) + "=3", "int@" + QString(kSerializationArraysNS) + "=4"}));

  ASSERT_TRUE(result);
  EXPECT_EQ(result->GetInt(0), 200);
  EXPECT_EQ(result->GetString(1), "Poupança ok");
  const TRemotable *objeto = result->GetContract(2);
  ASSERT_TRUE(objeto);
  EXPECT_EQ(objeto->GetInt(0), 42);
  const auto readItems = objeto->GetItems<TRemotable>(2);
  ASSERT_EQ(readItems.size(), 2u);
  EXPECT_EQ(readItems[0]->GetString(1), "Picanha");
  EXPECT_EQ(readItems[1]->GetDecimal(2)->DecimalString(), "0.333");
  EXPECT_TRUE(readItems[1]->IsSpecified(1));
  EXPECT_EQ(objeto->GetStringItems(3), (QStringList{"a", "b"}));
  EXPECT_EQ(objeto->GetEnum(4), 2);
  EXPECT_FALSE(objeto->IsSpecified(1));  // absent
  EXPECT_FALSE(objeto->IsSpecified(6));  // nil contract reads as absent
  EXPECT_FALSE(objeto->GetContract(6));
}

// The fault arrives with HTTP status 500, and its body must still be read: the caller gets an
// ERemotableException with code and text, not the HTTP error that a 404 with an HTML body gives in
// the next test.
TEST(SOAPClient, AFaultRaisesWithItsCodeAndText) {
  FakeServer server;
  server.Reply("POST", "/Teste.svc", {500, WriteSOAPFault("s:Client", "Token inválido"), "text/xml"});
  // Nothing is set, not even the mandatory Numero, and the call still goes out: a missing
  // mandatory element is an error when reading a reply, not when writing a request. The later
  // tests use such a bare pedido too.
  TRemotable pedido(kPedido);
  try {
    // The empty braces are a default argument for codigos, which is declared nillable.
    Proxy(server.BaseURL() + "/Teste.svc")->Invoke("Enviar", {TSOAPArg::Of(&pedido), TSOAPArg::Of(0), {}});
    FAIL() << "no exception";
  } catch (const ERemotableException &e) {
    EXPECT_EQ(e.FaultCode(), "s:Client");
    EXPECT_EQ(e.FaultString(), "Token inválido");
    EXPECT_EQ(e.Message(), "ITeste.Enviar: falha SOAP s:Client: Token inválido");
  }
}

TEST(SOAPClient, TransportFailuresNameTheOperation) {
  FakeServer server;
  server.Reply("POST", "/missing.svc", {404, "not here", "text/html"});
  // This reply is held back far longer than the 300 ms set below, so the client's own timeout ends
  // the call.
  server.Reply("POST", "/slow.svc", {200, "", "text/xml", {}, 10000});
  TRemotable pedido(kPedido);
  const std::vector<TSOAPArg> args{TSOAPArg::Of(&pedido), TSOAPArg::Of(0), {}};
  auto missing = Proxy(server.BaseURL() + "/missing.svc");
  try {
    missing->Invoke("Enviar", args);
    FAIL() << "no exception";
  } catch (const ESOAPHTTPException &e) {
    EXPECT_EQ(e.StatusCode(), 404);
    EXPECT_TRUE(e.Message().startsWith("ITeste.Enviar: HTTP/1.1 404")) << e.what();
  }
  // The padding alone fills the 4096 bytes allowed, and the fault behind it takes the reply over
  // the limit. Were the limit ignored, the fault would be read and would surface as an
  // ERemotableException, as in the test above.
  server.Reply("POST", "/big.svc", {200, QByteArray(4096, ' ') + WriteSOAPFault("s:Client", "grande"), "text/xml"});
  auto big = Proxy(server.BaseURL() + "/big.svc");
  big->HTTPWebNode.MaxReplySize = 4096;
  try {
    big->Invoke("Enviar", args);
    FAIL() << "no exception";
  } catch (const ESOAPHTTPException &e) {
    EXPECT_TRUE(e.Message().startsWith("ITeste.Enviar: Resposta maior que 4096 bytes recusada")) << e.what();
  }
  auto slow = Proxy(server.BaseURL() + "/slow.svc");
  slow->HTTPWebNode.ReceiveTimeout = 300;
  try {
    slow->Invoke("Enviar", args);
    FAIL() << "no exception";
  } catch (const ESOAPHTTPException &e) {
    EXPECT_TRUE(e.Message().startsWith("ITeste.Enviar: O servidor 127.0.0.1:")) << e.what();
    EXPECT_TRUE(e.Message().endsWith(" não respondeu em 300 ms")) << e.what();
  }
}

// The caller's token travels in the envelope itself.
class TTokenHeader : public TSOAPHeader {
public:
  void ObjectToSOAP(pugi::xml_node header) const override {
    pugi::xml_node token = header.append_child("Token");
    // To pugixml a namespace declaration is a plain attribute, so the header has to write its own.
    token.append_attribute("xmlns") = "Token";
    token.text().set("segredo-token");
  }
};

// HTTP lets a client repeat the POST with its body after a 307, which would hand the header's
// token to a different server. The second server has an answer ready, so a client that followed
// would be noticed by its recorded request as well as by the wrong exception.
TEST(SOAPClient, ARedirectToAnotherServerNeverReceivesTheEnvelope) {
  FakeServer server, other;
  server.Reply("POST", "/Teste.svc", {307, "", "text/plain", {{"Location", other.BaseURL() + "/Teste.svc"}}});
  other.Reply("POST", "/Teste.svc", {200, WriteSOAPFault("s:Client", "não devia chegar"), "text/xml"});
  auto rio = Proxy(server.BaseURL() + "/Teste.svc");
  rio->SOAPHeaders.push_back(std::make_shared<TTokenHeader>());
  TRemotable pedido(kPedido);
  try {
    rio->Invoke("Enviar", {TSOAPArg::Of(&pedido), TSOAPArg::Of(0), {}});
    FAIL() << "no exception";
  } catch (const ESOAPHTTPException &e) {
    EXPECT_TRUE(e.Message().contains("ITeste.Enviar: POST " + server.BaseURL() + "/Teste.svc foi redirecionado (HTTP 307)"))
        << e.what();
  }
  // Proves that the token really was in the envelope; without this check the empty list of the
  // other server would say little.
  EXPECT_TRUE(server.LastRequest().Body.contains("segredo-token"));
  EXPECT_TRUE(other.Requests().empty());
}

TEST(SOAPClient, RepliesThatDoNotFitTheContractsAreClearErrors) {
  // Written with no result object, which yields a nil EnviarResult; this is a different error from
  // the element missing altogether, and both have a case below.
  const QByteArray ok = WriteSOAPResponse(kITeste, kOperations[0], nullptr);
  const QString nsP = kNsPedido, nsR = kNsRetorno;
  auto response = [&](const QString &content) {
    return QString("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                   "<EnviarResponse xmlns=\"http://tempuri.org/\">%1</EnviarResponse></s:Body></s:Envelope>")
        .arg(content).toUtf8();
  };
  // Declares a prefix for each contract namespace so that a case can put an element in the wrong
  // one on purpose: p:Item inside Itens is unknown, where i:Item is accepted.
  auto reply = [&](const QString &result) {
    return response(QString("<EnviarResult xmlns:a=\"%1\" xmlns:p=\"%2\" xmlns:i=\"%3\" xmlns:xsi=\"%4\">%5</EnviarResult>")
                        .arg(nsR, nsP, kNsItem, kXMLSchemaInstanceNS, result));
  };
  // Opening and closing tags balance, so the document is well formed and nothing but its depth can
  // be refused: 10000 levels against a limit of 256.
  QString deep;
  for (int i = 0; i < 10000; ++i) deep += "<p:Principal>";
  for (int i = 0; i < 10000; ++i) deep += "</p:Principal>";
  // Each body breaks one rule and keeps the others, hence the Numero in most Objeto cases: without
  // it the missing mandatory element could be reported instead. The second column is a fragment of
  // the expected message, which also carries the operation's name in front.
  const struct { QByteArray body; const char *error; } cases[] = {
      {reply("<a:Desconhecido>1</a:Desconhecido>"), "elemento desconhecido Desconhecido"},
      {reply("<a:CodigoMensagem>abc</a:CodigoMensagem>"), "valor int inválido \"abc\" no elemento CodigoMensagem"},
      {reply("<a:Objeto><p:Numero>1</p:Numero><p:Cor>Roxo</p:Cor></a:Objeto>"), "\"Roxo\" não é um valor de Cor"},
      {reply("<a:Objeto><p:Cliente>x</p:Cliente></a:Objeto>"), "falta o elemento obrigatório Numero em Pedido"},
      {reply("<a:Objeto><p:Numero>1</p:Numero><p:Itens><p:Item/></p:Itens></a:Objeto>"), "item desconhecido Item"},
      {reply("<a:Objeto><p:Numero>1</p:Numero><p:Itens><i:Item xsi:nil=\"true\"/></p:Itens></a:Objeto>"),
       "item nulo Item na lista Itens"},
      {reply("<a:CodigoMensagem>200</a:CodigoMensagem><a:CodigoMensagem>500</a:CodigoMensagem>"),
       "elemento CodigoMensagem repetido em RetornoOfPedido"},
      {reply("<a:Objeto><p:Numero>1</p:Numero>" + deep + "</a:Objeto>"), "nested deeper than 256 levels"},
      {response(""), "a resposta não traz EnviarResult"},
      {ok, "o EnviarResult da resposta é nulo"},
      {"<html>erro</html>", "a resposta não é um envelope SOAP"},
      {"<s:Envelope", "Malformed XML in SOAP reply"},
  };
  FakeServer server;
  TRemotable pedido(kPedido);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.error);
    // Setting the reply again replaces the one of the previous case, as the path stays the same.
    server.Reply("POST", "/Teste.svc", {200, c.body, "text/xml"});
    try {
      Proxy(server.BaseURL() + "/Teste.svc")->Invoke("Enviar", {TSOAPArg::Of(&pedido), TSOAPArg::Of(0), {}});
      FAIL() << "no exception";
    } catch (const ESOAPDomConvertError &e) {
      EXPECT_TRUE(e.Message().startsWith("ITeste.Enviar: ")) << e.what();
      EXPECT_TRUE(e.Message().contains(c.error)) << e.what();
    }
  }
  // A result without CodigoMensagem is still a result: code 0, flag unset; a list
  // element may come twice and gathers the items of both.
  server.Reply("POST", "/Teste.svc", {200, reply("<a:Objeto><p:Numero>1</p:Numero><p:Itens><i:Item/></p:Itens>"
                                                 "<p:Itens><i:Item/></p:Itens></a:Objeto>"), "text/xml"});
  // CodigoMensagem is absent here, so IsSpecified is the way to tell this 0 from a 0 that was
  // sent.
  const auto empty = Proxy(server.BaseURL() + "/Teste.svc")->Invoke("Enviar", {TSOAPArg::Of(&pedido), TSOAPArg::Of(0), {}});
  EXPECT_FALSE(empty->IsSpecified(0));
  EXPECT_EQ(empty->GetInt(0), 0);
  EXPECT_EQ(empty->GetContract(2)->GetItems<TRemotable>(2).size(), 2u);
}

// Three arguments fail while the envelope is being built: an object of another class, an enum
// index of 9 where 0 to 2 exist, and a control character that XML 1.0 cannot carry even escaped.
// The request count at the end shows that none of them reached the server.
TEST(SOAPClient, WhatCannotBeWrittenFailsBeforeAnythingIsSent) {
  FakeServer server;
  auto rio = Proxy(server.BaseURL() + "/Teste.svc");
  TRemotable wrongType(kItem);
  EXPECT_THROW(rio->Invoke("Enviar", {TSOAPArg::Of(&wrongType), TSOAPArg::Of(0), {}}), ESOAPDomConvertError);
  TRemotable badEnum(kPedido);
  badEnum.SetEnum(4, 9);
  EXPECT_THROW(rio->Invoke("Enviar", {TSOAPArg::Of(&badEnum), TSOAPArg::Of(0), {}}), ESOAPDomConvertError);
  TRemotable control(kPedido);
  control.SetString(1, QString("Jo") + QChar(1) + "ão");
  try {
    rio->Invoke("Enviar", {TSOAPArg::Of(&control), TSOAPArg::Of(0), {}});
    // ADD_FAILURE, unlike FAIL, does not leave the test, so the checks after the block still run.
    ADD_FAILURE() << "no exception";
  } catch (const ESOAPDomConvertError &e) {
    EXPECT_EQ(e.Message(), "ITeste.Enviar: o elemento Cliente traz o caractere U+0001, que o XML não aceita");
  }
  EXPECT_TRUE(server.Requests().empty());
  // An unknown GUID fails at binding, before there is any operation to call.
  EXPECT_THROW(THTTPRIO::Create()->QueryInterface("{00000000-0000-0000-0000-000000000000}"), EInterfaceNotRegistered);
}

}  // namespace

// An rpc/encoded operation answering an array of records: items inline, members unqualified
// (or in the record's namespace), an empty array none; a nil item or a foreign member fails.
TEST(SOAPClient, AnRpcArrayReplyReadsItsRecords) {
  // Static because the tables point at one another: a constexpr object may hold only addresses of
  // objects with static storage.
  static constexpr TParamDef kListarParams[] = {{{"filtro", TXSKind::String, 0}, true}};
  static constexpr TOperationDef kListar[] = {{"Listar", kListarParams, 1, kNsItem, "Item", 0, TXSKind::List}};
  static constexpr TInterfaceDef kIRpc{"IRpc", "{66666666-7777-8888-9999-000000000000}", "urn:Rpc", "utf-8",
                                       "urn:Rpc#%operationName%", false, kListar, 1};
  // A local static registers the interface once per process, even when gtest repeats the test; the
  // comma expression gives it a value to hold.
  static const bool registrada = (InvRegistry().RegisterInterface(kIRpc), true);
  ASSERT_TRUE(registrada);
  FakeServer server;
  auto rio = THTTPRIO::Create();
  rio->QueryInterface(kIRpc.Guid);
  rio->URL = server.BaseURL() + "/rpc";
  // Puts the given items into a fixed rpc response. The envelope declares xsi and NS2 but no xsd
  // prefix, so reading Codigo as 7 below cannot depend on resolving its xsd:int type.
  const auto responde = [&](const QString &itens) {
    server.Reply("POST", "/rpc",
                 {200,
                  ("<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS2=\"" + QString(kNsItem) +
                   "\"><SOAP-ENV:Body><NS1:ListarResponse xmlns:NS1=\"urn:Rpc\"><return>" + itens +
                   "</return></NS1:ListarResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                      .toUtf8(),
                  "text/xml"});
  };
  // The first record has unqualified members and a type attribute, the second a member in the
  // record's namespace and no type; both have to fill the same fields.
  responde("<item xsi:type=\"NS2:Item\"><Codigo xsi:type=\"xsd:int\">7</Codigo><Nome>Carne</Nome></item>"
           "<item><NS2:Codigo>8</NS2:Codigo></item>");
  const auto itens = rio->InvokeList("Listar", {TSOAPArg::Of(QString("x"))});
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0]->GetInt(0), 7);
  EXPECT_EQ(itens[0]->GetString(1), "Carne");
  EXPECT_EQ(itens[1]->GetInt(0), 8);
  // In this style the parameter goes out unqualified and with its type, unlike the namespaced
  // parameters of Enviar.
  EXPECT_TRUE(server.LastRequest().Body.contains("<filtro xsi:type=\"xsd:string\">x</filtro>"))
      << server.LastRequest().Body.toStdString();
  responde("");
  EXPECT_TRUE(rio->InvokeList("Listar", {TSOAPArg::Of(QString("x"))}).empty());
  responde("<item xsi:nil=\"true\"/>");
  EXPECT_THROW(rio->InvokeList("Listar", {TSOAPArg::Of(QString("x"))}), ESOAPDomConvertError);
  responde("<item><Outro>1</Outro></item>");
  EXPECT_THROW(rio->InvokeList("Listar", {TSOAPArg::Of(QString("x"))}), ESOAPDomConvertError);
}
