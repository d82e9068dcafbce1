// The SMP binding and the registered-only bindings as the SOAP runtime knows them: their
// registrations against the services' tables, the members written and read.
#include "ApisulLogProd.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WS_PamCard.h"

#include <gtest/gtest.h>

using namespace ApisulLogProd;

namespace {

const QString kDC = "http://schemas.datacontract.org/2004/07/ApisulLog.";

TEST(ApisulLogProd, TheInterfaceAndItsTwelveOperationsAreRegisteredInTheirNamespaces) {
  const TInterfaceDef *i = InvRegistry().InterfaceByName("ISMP");
  // Fatal on null, because i is dereferenced from the next line on.
  ASSERT_TRUE(i);
  // Looking the interface up again by its own Guid must give the same pointer. A second interface
  // registered under that Guid could not go unnoticed here.
  EXPECT_EQ(InvRegistry().InterfaceByGuid(i->Guid), i);
  EXPECT_STREQ(i->Namespace, "http://tempuri.org/");
  // The placeholder is compared literally: the registration keeps the pattern, not an action
  // already filled in for one operation.
  EXPECT_STREQ(i->SoapAction, "http://tempuri.org/ISMP/%operationName%");
  EXPECT_STREQ(i->Encoding, "utf-8");
  EXPECT_TRUE(i->DocumentStyle);
  // Rows stand in registration order, since the loop pairs them with Operations by index. An
  // operation inserted in the middle of the service's table needs its row at the same place here.
  // A null parametro marks an operation that takes the token alone, as BuscaListaSMP does.
  const struct {
    const char *operacao, *parametro, *resultado, *ns;
  } esperado[] = {
      {"InsereSMP", "smp", "RetornoInsereSMP", "Integracao.Modelo.Retorno"},
      {"BuscaSMP", "buscaSMPModeloIntegracao", "RetornoBuscaSMP", "Integracao.Modelo.Retorno"},
      {"BuscaListaSMP", nullptr, "RetornoBuscaListaSMP", "Integracao.Modelo.Retorno"},
      {"CancelaSMP", "cancelaSMPModeloIntegracao", "RetornoCancelaSMP", "Integracao.Modelo.Retorno"},
      {"InserePontoSMP", "listPontoSMP", "RetornoInserePontoSMP", "Integracao.Modelo.Retorno"},
      {"FinalizaSMP", "finalizaSMPModeloIntegracao", "RetornoFinalizaSMP", "Integracao.Modelo.Retorno"},
      {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", "RetornoBuscaTiposCarga", "Integracao.Modelo.Retorno"},
      {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", "RetornoBuscaTipoCarga", "Integracao.Modelo.Retorno"},
      {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", "RetornoBuscaSMPPlanoViagem", "Integracao.Modelo.Retorno"},
      {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", "RetornoAtualizaPreSMPCarregamento",
       "Integracao.Modelo.Retorno"},
      {"ReprogramaSMP", "reprogramacaoModeloIntegracao", "RetornoReprogramaSMP", "Integracao.Modelo.Retorno"},
      {"InserePreSMP", "preSMP", "RetornoInserePreSMP", "Negocio.Integracao.Modelo.Retorno"},
  };
  // Fatal, because the loop indexes both tables up to 11 and a shorter Operations table would be
  // read past its end.
  ASSERT_EQ(i->OperationCount, 12);
  for (int o = 0; o < 12; ++o) {
    const TOperationDef &op = i->Operations[o];
    SCOPED_TRACE(op.Name);
    EXPECT_STREQ(op.Name, esperado[o].operacao);
    // The result element's name is derived from the operation's: InsereSMP answers in
    // InsereSMPResult, the element that RespostaInsere builds further down.
    EXPECT_EQ(i->ReturnName(op), QString(op.Name) + "Result");
    EXPECT_EQ(op.ResultFlags, efOptional | efNillable);
    EXPECT_EQ(QString(op.ResultNamespace), kDC + esperado[o].ns);
    EXPECT_STREQ(op.ResultType, esperado[o].resultado);
    // The operation refers to its result type only by namespace and name. The lookup proves that
    // this pair also exists in the class registry, so a misspelling on either side fails here.
    EXPECT_TRUE(RemClassRegistry().FindClass(op.ResultNamespace, op.ResultType));
    EXPECT_STREQ(op.Params[0].Element.Name, "token");
    EXPECT_FALSE(op.Params[0].Registered);
    // The token counts as a parameter: BuscaListaSMP has 1, InserePontoSMP has 3 because idSMP
    // follows its list, and the other ten have 2.
    EXPECT_EQ(op.ParamCount, esperado[o].parametro ? (QString(op.Name) == "InserePontoSMP" ? 3 : 2) : 1);
    if (esperado[o].parametro) {
      EXPECT_STREQ(op.Params[1].Element.Name, esperado[o].parametro);
      EXPECT_TRUE(op.Params[1].Registered);
      // Equality, not a bit test: the request object is nillable but not optional, unlike the
      // result, which is both.
      EXPECT_EQ(op.Params[1].Element.Flags, efNillable);
    }
  }
  // Index 4 is InserePontoSMP in the table above. Its third parameter is a plain Long, so it is
  // checked apart from the registered types in the loop.
  EXPECT_STREQ(i->Operations[4].Params[2].Element.Name, "idSMP");
  EXPECT_EQ(i->Operations[4].Params[2].Element.Kind, TXSKind::Long);
}

// Each table row is looked up by full namespace and name, so a type registered under a
// neighbouring namespace counts as absent. Several contracts differ only in that tail, such as
// Integracao.Modelo and Negocio.Integracao.Modelo.REST.PreSMP.
TEST(ApisulLogProd, TheFortyFourContractsAndNineteenListsAreRegisteredWhereTheServiceHasThem) {
  const struct {
    const char *nome, *ns;
    int membros;  // with the bases'
  } contratos[] = {
      {"BaseModeloIntegracao", "Integracao.Modelo", 0},
      {"SMPModeloIntegracao", "Integracao.Modelo", 20},
      {"VeiculoModeloIntegracao", "Integracao.Modelo", 26},
      {"RastreadorModeloIntegracao", "Integracao.Modelo", 6},
      {"MotoristaModeloIntegracao", "Integracao.Modelo", 9},
      {"SMPPontoModeloIntegracao", "Integracao.Modelo", 23},
      {"SMPPontoCargaModeloIntegracao", "Integracao.Modelo", 8},
      {"BuscaSMPModeloIntegracao", "Integracao.Modelo.Chamada", 3},
      {"CancelaSMPModeloIntegracao", "Integracao.Modelo.Chamada", 2},
      {"RetornoModelo", "Modelo.Retorno", 2},
      {"RetornoMensagemModelo", "Modelo.Retorno", 4},
      {"RetornoMensagem", "Modelo.Retorno", 2},
      {"RetornoInsereSMP", "Integracao.Modelo.Retorno", 7},
      {"RetornoBuscaSMP", "Integracao.Modelo.Retorno", 3},
      {"RetornoCancelaSMP", "Integracao.Modelo.Retorno", 3},
      {"BuscaSMPPlanoViagemModeloIntegracao", "Integracao.Modelo.Chamada", 1},
      {"BuscaTipoCargaModeloIntegracao", "Integracao.Modelo.Chamada", 1},
      {"BuscaTiposCargaModeloIntegracao", "Integracao.Modelo.Chamada", 1},
      {"Coordenada", "Integracao.Modelo", 2},
      {"FiltroBuscaSMPPlanoViagem", "Modelo.Filtro.SMPPlanoViagem", 2},
      {"FinalizaSMPModeloIntegracao", "Integracao.Modelo.Chamada", 2},
      {"PreSMPCarregamentoModeloIntegracao", "Integracao.Modelo", 9},
      {"PreSMPModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 11},
      {"PreSMPMotoristaModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 5},
      {"PreSMPPontoCargaModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 4},
      {"PreSMPPontoModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 20},
      {"PreSMPRastreadorModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 5},
      {"PreSMPVeiculoModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", 23},
      {"ReprogramaSMPModeloIntegracao", "Integracao.Modelo", 4},
      {"RetornoAtualizaPreSMPCarregamento", "Integracao.Modelo.Retorno", 6},
      {"RetornoBuscaListaSMP", "Integracao.Modelo.Retorno", 3},
      {"RetornoBuscaSMPPlanoViagem", "Integracao.Modelo.Retorno", 3},
      {"RetornoBuscaTipoCarga", "Integracao.Modelo.Retorno", 3},
      {"RetornoBuscaTiposCarga", "Integracao.Modelo.Retorno", 3},
      {"RetornoFinalizaSMP", "Integracao.Modelo.Retorno", 3},
      {"RetornoInserePontoSMP", "Integracao.Modelo.Retorno", 4},
      {"RetornoInserePreSMP", "Negocio.Integracao.Modelo.Retorno", 6},
      {"RetornoReprogramaSMP", "Integracao.Modelo.Retorno", 7},
      {"SMPPlanoViagemModeloIntegracao", "Integracao.Modelo", 17},
      {"SMPPlanoViagemPontoInteresseModeloIntegracao", "Integracao.Modelo", 5},
      {"SMPPontoDocumentoSMPModeloIntegracao", "Integracao.Modelo", 4},
      {"SMPPontoReprogramacaoModeloIntegracao", "Integracao.Modelo", 24},
      {"SMPResumidaModeloIntegracao", "Integracao.Modelo", 7},
      {"TipoCargaModeloIntegracao", "Integracao.Modelo", 2},
  };
  // Ties the table to the count in the test's name at compile time, so a row dropped or added by
  // accident does not build.
  static_assert(std::size(contratos) == 44);
  for (const auto &c : contratos) {
    SCOPED_TRACE(c.nome);
    const QString ns = kDC + c.ns;
    const TRemotableClassDef *def = RemClassRegistry().FindClass(ns, c.nome);
    ASSERT_TRUE(def);
    // Inherited members count too. RetornoInsereSMP has 7: the 4 of RetornoMensagemModelo plus
    // AnoSMP, IdSMP and NumeroSMP. A member added to a base therefore changes the figure of the
    // contracts derived from it.
    EXPECT_EQ(def->ElementCount, c.membros);
    // The same name must also be registered as an element, which is a separate entry from the
    // class found above.
    EXPECT_TRUE(RemClassRegistry().IsRegistered(TRemotableTypeKind::Element, ns, c.nome));
    // A bit test, so members may carry further flags beside efOptional. Being optional is what
    // lets an unwritten member stay out of a request. BaseModeloIntegracao has no members and
    // passes without entering the loop.
    for (int m = 0; m < def->ElementCount; ++m) EXPECT_TRUE(def->Elements[m].Flags & efOptional);
  }
  // The namespace is that of the list type itself; the item is compared by its short type name
  // alone.
  const struct {
    const char *lista, *ns, *item;
  } listas[] = {
      {"ArrayOfCoordenada", "Integracao.Modelo", "Coordenada"},
      {"ArrayOfFiltroBuscaSMPPlanoViagem", "Modelo.Filtro.SMPPlanoViagem", "FiltroBuscaSMPPlanoViagem"},
      {"ArrayOfMotoristaModeloIntegracao", "Integracao.Modelo", "MotoristaModeloIntegracao"},
      {"ArrayOfPreSMPMotoristaModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPMotoristaModeloIntegracao"},
      {"ArrayOfPreSMPPontoCargaModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP",
       "PreSMPPontoCargaModeloIntegracao"},
      {"ArrayOfPreSMPPontoModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPPontoModeloIntegracao"},
      {"ArrayOfPreSMPRastreadorModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP",
       "PreSMPRastreadorModeloIntegracao"},
      {"ArrayOfPreSMPVeiculoModeloIntegracao", "Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPVeiculoModeloIntegracao"},
      {"ArrayOfRastreadorModeloIntegracao", "Integracao.Modelo", "RastreadorModeloIntegracao"},
      {"ArrayOfRetornoMensagem", "Modelo.Retorno", "RetornoMensagem"},
      {"ArrayOfSMPPlanoViagemModeloIntegracao", "Integracao.Modelo", "SMPPlanoViagemModeloIntegracao"},
      {"ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", "Integracao.Modelo",
       "SMPPlanoViagemPontoInteresseModeloIntegracao"},
      {"ArrayOfSMPPontoCargaModeloIntegracao", "Integracao.Modelo", "SMPPontoCargaModeloIntegracao"},
      {"ArrayOfSMPPontoDocumentoSMPModeloIntegracao", "Integracao.Modelo", "SMPPontoDocumentoSMPModeloIntegracao"},
      {"ArrayOfSMPPontoModeloIntegracao", "Integracao.Modelo", "SMPPontoModeloIntegracao"},
      {"ArrayOfSMPPontoReprogramacaoModeloIntegracao", "Integracao.Modelo", "SMPPontoReprogramacaoModeloIntegracao"},
      {"ArrayOfSMPResumidaModeloIntegracao", "Integracao.Modelo", "SMPResumidaModeloIntegracao"},
      {"ArrayOfTipoCargaModeloIntegracao", "Integracao.Modelo", "TipoCargaModeloIntegracao"},
      {"ArrayOfVeiculoModeloIntegracao", "Integracao.Modelo", "VeiculoModeloIntegracao"},
  };
  for (const auto &l : listas) {
    SCOPED_TRACE(l.lista);
    const TListTypeInfo *info = RemClassRegistry().FindList(kDC + l.ns, l.lista);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ItemTypeName, l.item);
  }
  // The item names of list members and the inherited members' namespaces.
  EXPECT_EQ(RemClassRegistry().ItemName(kDC + "Integracao.Modelo", "SMPModeloIntegracao", "Veiculos"),
            "VeiculoModeloIntegracao");
  // Dereferenced without its own check, because the contract loop above has already stopped the
  // test if this class is not found.
  const TRemotableClassDef *retorno =
      RemClassRegistry().FindClass(kDC + "Integracao.Modelo.Retorno", "RetornoInsereSMP");
  // Members of the bases come first, at indexes 0 to 3, and carry the namespace of the contract
  // that declares them. Index 4 is the first member of RetornoInsereSMP itself, where null stands
  // for the class's own namespace.
  EXPECT_EQ(QString(retorno->Elements[1].Namespace), kDC + "Modelo.Retorno");
  EXPECT_FALSE(retorno->Elements[4].Namespace);
}

// Only members written are on the wire, whatever their value.
TEST(ApisulLogProd, MembersUnwrittenStayOutAndMembersWrittenWithZeroOrEmptyGoIn) {
  // Only NumeroSMP is set, and to zero, so the request shows whether the setter call or the value
  // decides what is written.
  BuscaSMPModeloIntegracao busca;
  busca.SetNumeroSMP(0);
  SMPModeloIntegracao smp;
  smp.SetObservacao("");
  smp.SetIdTipoOperacao(0);
  // Handing over an empty vector still counts as writing the member: Motoristas must appear as an
  // empty element, while Veiculos, never set, must not appear.
  std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> nenhum;
  smp.SetMotoristas(std::move(nenhum));
  const TInterfaceDef &i = ISMP::Interface;
  // Arguments follow the order of the operation's Params: the token first, then the request object
  // by pointer. The text is built straight from the interface table, without a proxy or a
  // connection.
  const QString b = QString::fromUtf8(WriteSOAPRequest(i, *i.Operation("BuscaSMP"), {TSOAPArg::Of(7), TSOAPArg::Of(&busca)}, {}));
  // The match starts at the colon, so it does not depend on which namespace prefix the writer
  // picks.
  EXPECT_TRUE(b.contains(":NumeroSMP>0</")) << b.toStdString();
  EXPECT_FALSE(b.contains("AnoSMP"));
  EXPECT_FALSE(b.contains("IdSMP"));
  const QString s = QString::fromUtf8(WriteSOAPRequest(i, *i.Operation("InsereSMP"), {TSOAPArg::Of(7), TSOAPArg::Of(&smp)}, {}));
  // Both spellings of an empty element mean the same in XML, so either one is accepted.
  EXPECT_TRUE(s.contains(":Observacao/>") || s.contains(":Observacao></")) << s.toStdString();
  EXPECT_TRUE(s.contains(":IdTipoOperacao>0</"));
  EXPECT_TRUE(s.contains(":Motoristas/>") || s.contains(":Motoristas></"));
  // The leading colon anchors the search at the start of the local name, so an element whose name
  // merely ends in one of these does not count.
  for (const char *ausente : {"AnoSMP", "NumeroSMP", "IdSMP", "DataInicioViagem", "Veiculos", "Pontos", "Status"})
    EXPECT_FALSE(s.contains(QString(":") + ausente)) << ausente;
}

// Wraps ready-made member XML in a complete InsereSMP reply. The text goes in unescaped, so
// callers must pass well-formed elements using the two prefixes declared here: a for the reply's
// own namespace and b for that of its inherited members.
QByteArray RespostaInsere(const QString &membros) {
  return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
          "<InsereSMPResponse xmlns=\"http://tempuri.org/\"><InsereSMPResult xmlns:a=\"" +
          kDC + "Integracao.Modelo.Retorno\" xmlns:b=\"" + kDC + "Modelo.Retorno\">" + membros +
          "</InsereSMPResult></InsereSMPResponse></s:Body></s:Envelope>")
      .toUtf8();
}

TEST(ApisulLogProd, AReplyIsReadByNameInAnyOrderAndInItsMembersNamespaces) {
  const QString erro = "<b:MensagensErro/>", ok = "<b:TransacaoOk>true</b:TransacaoOk>", aviso = "<b:MensagensAviso/>",
                sucesso = "<b:MensagensSucesso><b:RetornoMensagem><b:Codigo>1</b:Codigo><b:Mensagem>ok</b:Mensagem>"
                          "</b:RetornoMensagem></b:MensagensSucesso>",
                ano = "<a:AnoSMP>2026</a:AnoSMP>", id = "<a:IdSMP>9000000001</a:IdSMP>",
                numero = "<a:NumeroSMP>5001</a:NumeroSMP>";
  const TInterfaceDef &i = ISMP::Interface;
  // The second string is the first in exact reverse, inherited and own members included, so a
  // reader that relied on declaration order would fail on at least one of them.
  for (const QString &membros : {erro + ok + aviso + sucesso + ano + id + numero, numero + id + ano + sucesso + aviso + ok + erro}) {
    auto r = ReadSOAPResponse(i, *i.Operation("InsereSMP"), RespostaInsere(membros));
    // r keeps ownership and the cast pointer is only a view of it. The cast relies on the
    // registered result type of InsereSMP, so it must change together with the operation passed to
    // ReadSOAPResponse.
    auto *retorno = static_cast<RetornoInsereSMP2 *>(r.get());
    EXPECT_TRUE(retorno->TransacaoOk());
    EXPECT_EQ(retorno->NumeroSMP(), 5001);
    EXPECT_EQ(retorno->AnoSMP(), qint16(2026));
    // The value does not fit in 32 bits: cut to its low 32 bits, 9000000001 would become
    // 410065409. The check therefore proves that the id is read at full width.
    EXPECT_EQ(retorno->IdSMP(), Q_INT64_C(9000000001));
    // Fatal, because the next line reads entry 0.
    ASSERT_EQ(retorno->MensagensSucesso().size(), 1u);
    EXPECT_EQ(retorno->MensagensSucesso()[0]->Mensagem(), "ok");
    EXPECT_TRUE(retorno->MensagensErro().empty());
  }
  // Without TransacaoOk and lists: false, flags cleared, empty lists.
  auto vazio = ReadSOAPResponse(i, *i.Operation("InsereSMP"), RespostaInsere(numero));
  auto *r = static_cast<RetornoInsereSMP2 *>(vazio.get());
  EXPECT_FALSE(r->TransacaoOk());
  // The flag is what separates a reply that said false from one that said nothing, since
  // TransacaoOk() returns false in both cases.
  EXPECT_FALSE(r->TransacaoOk_Specified());
  EXPECT_FALSE(r->AnoSMP_Specified());
  // A list missing from the reply reads the same as the empty element in the loop above, so
  // callers can iterate over it without a check.
  EXPECT_TRUE(r->MensagensErro().empty());
  // An inherited member in the reply's own namespace is not the service's.
  EXPECT_THROW(ReadSOAPResponse(i, *i.Operation("InsereSMP"), RespostaInsere("<a:TransacaoOk>true</a:TransacaoOk>")),
               ESOAPDomConvertError);
}

TEST(ApisulLogProd, TheFactoryPostsToTheEndpointSettingOrLoadsItsDescription) {
  // The setting is shared and outlives this block, so it governs the GetISMP calls that name no
  // address, until the reset at the end.
  DefineEnderecoSMP("http://127.0.0.1:1/ApisulLog.Integracao.SMP.svc");
  EXPECT_EQ(GetISMP()->RIO().URL, "http://127.0.0.1:1/ApisulLog.Integracao.SMP.svc");
  auto descricao = GetISMP(true);
  // In description mode the address is the endpoint with ?singleWsdl appended, and the service and
  // port names are filled in to choose the binding within that description.
  EXPECT_EQ(descricao->RIO().WSDLLocation, "http://127.0.0.1:1/ApisulLog.Integracao.SMP.svc?singleWsdl");
  EXPECT_EQ(descricao->RIO().Service, "SMP");
  EXPECT_EQ(descricao->RIO().Port, "BasicHttpBinding_ISMP");
  auto proprio = THTTPRIO::Create();
  // An arbitrary value, set before the factory sees the object, to show afterwards that the
  // caller's configuration survives.
  proprio->HTTPWebNode.ReceiveTimeout = 1234;
  auto dado = GetISMP(false, "http://outro/x.svc", proprio);
  // Identity, not equality: the proxy works on the caller's own object. The factory gives it a URL
  // and the interface but leaves its timeout alone.
  EXPECT_EQ(&dado->RIO(), proprio.get());
  EXPECT_EQ(proprio->URL, "http://outro/x.svc");
  EXPECT_EQ(proprio->HTTPWebNode.ReceiveTimeout, 1234);
  EXPECT_EQ(proprio->Interface(), &ISMP::Interface);
  // An empty address brings back the default endpoint. It also clears the shared setting, so tests
  // that run later in the same process do not inherit the local one.
  DefineEnderecoSMP({});
  EXPECT_TRUE(EnderecoSMP().endsWith("/ApisulLog.Integracao.SMP.svc"));
}

TEST(BindingsRegistradas, FreightPaymentAndRoutePlanningAreRegisteredAsTheirServicesDescribeThem) {
  const TInterfaceDef *pam = InvRegistry().InterfaceByName("WSTransacional");
  // The registry must hold the address of the binding's own static table, not a copy. Being fatal,
  // the check also rules out null before pam is used.
  ASSERT_EQ(pam, &WS_PamCard::WSTransacional::Interface);
  EXPECT_TRUE(pam->DocumentStyle);
  // The action must be an empty string, not a missing one: EXPECT_STREQ treats null and "" as
  // different.
  EXPECT_STREQ(pam->SoapAction, "");
  ASSERT_EQ(pam->OperationCount, 1);
  EXPECT_STREQ(pam->Operations[0].Name, "execute");
  // Here the result element is "return", not the operation name plus "Result" as in ISMP, so
  // ReturnName has to honour what the interface registers.
  EXPECT_EQ(pam->ReturnName(pam->Operations[0]), "return");
  EXPECT_STREQ(pam->Operations[0].Params[0].Element.Name, "arg0");
  // The response is registered as a list of fieldTO, so it is found through FindList, while the
  // request below is a class with members.
  const TListTypeInfo *resposta = RemClassRegistry().FindList(WS_PamCard::NS_PamCard, "responseTO");
  ASSERT_TRUE(resposta);
  EXPECT_EQ(resposta->ItemTypeName, "fieldTO");
  const TRemotableClassDef *pedido = RemClassRegistry().FindClass(WS_PamCard::NS_PamCard, "requestTO");
  ASSERT_TRUE(pedido);
  ASSERT_EQ(pedido->ElementCount, 2);
  EXPECT_STREQ(pedido->Elements[1].Name, "fields");
  // The entries repeat the member's own name instead of the item type's, so on the wire they are
  // called fields and not fieldTO.
  EXPECT_STREQ(pedido->Elements[1].ItemName, "fields");
  EXPECT_EQ(pedido->Elements[1].Flags, efOptional | efNillable);
  const TRemotableClassDef *campo = RemClassRegistry().FindClass(WS_PamCard::NS_PamCard, "fieldTO");
  ASSERT_TRUE(campo);
  // Position matters in this check: key is expected at index 0 and value at index 1.
  EXPECT_STREQ(campo->Elements[0].Name, "key");
  EXPECT_STREQ(campo->Elements[1].Name, "value");

  const TInterfaceDef *rotas = InvRegistry().InterfaceByName("VisiLog_Rotas_PRO_WSSoap");
  ASSERT_EQ(rotas, &U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap::Interface);
  EXPECT_STREQ(rotas->Namespace, "http://tempuri.org/");
  EXPECT_STREQ(rotas->SoapAction, "http://tempuri.org/%operationName%");
  EXPECT_STREQ(rotas->Encoding, "utf-8");
  EXPECT_TRUE(rotas->DocumentStyle);
  // Parameter names are listed in signature order and keep the service's exact spelling and case,
  // as the comparison below is case-sensitive.
  const struct {
    const char *nome;
    QStringList parametros;
  } operacoes[] = {{"getRotas", {"SeacAut", "Lote", "status", "codRota", "date"}},
                   {"deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}},
                   {"getRotasPer", {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}}};
  ASSERT_EQ(rotas->OperationCount, 3);
  for (int o = 0; o < 3; ++o) {
    const TOperationDef &op = rotas->Operations[o];
    EXPECT_STREQ(op.Name, operacoes[o].nome);
    EXPECT_EQ(op.ResultKind, TXSKind::String);
    // Names are gathered first and compared as one list, so a missing, extra or swapped parameter
    // fails in a single check that prints both lists.
    QStringList nomes;
    for (int p = 0; p < op.ParamCount; ++p) {
      nomes << op.Params[p].Element.Name;
      // Dates and status travel as strings too, so the binding itself imposes no date type on
      // date, dateI or dateF.
      EXPECT_EQ(op.Params[p].Element.Kind, TXSKind::String);
    }
    EXPECT_EQ(nomes, operacoes[o].parametros);
  }
}

}  // namespace
