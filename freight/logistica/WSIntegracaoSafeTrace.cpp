/*
 * Turns the load-list object tree into ordered lists of named properties, and describes the reader
 * service to the SOAP runtime while the module loads. Each Propriedades call covers one level
 * only: plain values become text, while nested objects are handed over as pointers whose own
 * Propriedades the consumer calls next, from romaneio down to loteDesossa. Those pointers are
 * borrowed, so the tree must outlive the lists and stay unchanged while they are in use.
 */
#include "WSIntegracaoSafeTrace.h"

#include "InvokeRegistry.h"

namespace {

TPropriedadeSafeTrace Texto(const char *nome, const QString &valor) { return {nome, valor, {}, false}; }
// Plain decimal without padding or omission: 42 gives "42" and an unset 0 gives "0". The qint64
// parameter holds a 14-digit CNPJ, which would overflow an int.
TPropriedadeSafeTrace Numero(const char *nome, qint64 valor) { return {nome, QString::number(valor), {}, false}; }

// Keeps the vector's order and leaves ownership with it. A null item would be passed on as a null
// pointer, since nothing is filtered here.
template <class T> TPropriedadeSafeTrace Lista(const char *nome, const std::vector<std::unique_ptr<T>> &itens) {
  TPropriedadeSafeTrace p{nome, {}, {}, false};
  for (const auto &item : itens) p.itens.push_back(item.get());
  return p;
}

// The reader service: one operation taking the document, the company's user and password.
const char *const NS = "http://ws.safetrace.com.br/";
const TParamDef kXml[] = {{{"xml", TXSKind::String, 0}, true},
                          {{"codigoEmpresa", TXSKind::String, 0}, true},
                          {{"senha", TXSKind::String, 0}, true}};
// The 3 is the length of kXml, kept by hand; change both together.
const TOperationDef kOperacoes[] = {{"xml", kXml, 3, NS, "string", 0, TXSKind::String}};
const TInterfaceDef kLeitorCarnesWS{LeitorCarnesWS, "{4C1B7E02-93A5-4F6D-8B1E-2D7A9C35E0F4}", NS, "utf-8", "",
                                    true, kOperacoes, 1};

// Its constructor runs during static initialization. Within one source file that follows
// definition order, so this object must stay below the tables it registers.
struct TRegistro {
  TRegistro() { InvRegistry().RegisterInterface(kLeitorCarnesWS); }
} registro;

}  // namespace

std::vector<TPropriedadeSafeTrace> loteDesossa::Propriedades() const { return {Texto("inter", inter)}; }

std::vector<TPropriedadeSafeTrace> caixa::Propriedades() const {
  // The true flag marks a single object rather than an array. Without a batch the property is
  // still listed, with no items.
  TPropriedadeSafeTrace lote{"loteDesossa", {}, {}, true};
  if (loteDesossa) lote.itens.push_back(loteDesossa.get());
  return {Numero("codigoArquivo", codigoArquivo), Texto("numeroPedido", numeroPedido),
          Numero("codigoProduto", codigoProduto), Texto("nomeProduto", nomeProduto),
          Texto("pesoLiquidoProduto", pesoLiquidoProduto), Texto("idCaixa", idCaixa),
          Texto("dataDesossa", dataDesossa), lote, Texto("sifFrigorifico", sifFrigorifico),
          Texto("numeroNota", numeroNota), Texto("palete", palete), Numero("cnpjDestino", cnpjDestino)};
}

std::vector<TPropriedadeSafeTrace> entrada::Propriedades() const {
  // Here loteDesossa is plain text, unlike the nested object of the same name in caixa.
  return {Numero("codigoArquivo", codigoArquivo), Texto("numeroPedido", numeroPedido), Texto("dataAbate", dataAbate),
          Texto("loteAbate", loteAbate), Texto("sequencialAbateLote", sequencialAbateLote), Texto("sexo", sexo),
          Texto("idBanda", idBanda), Numero("qtdeDentes", qtdeDentes), Texto("acabamento", acabamento),
          Texto("pesoCarcacaQuente", pesoCarcacaQuente), Texto("dataDesossa", dataDesossa),
          Texto("loteDesossa", loteDesossa), Texto("nomeQuarto", nomeQuarto), Texto("sifFrigorifico", sifFrigorifico),
          Texto("razaosocialFrigorifico", razaosocialFrigorifico), Numero("cnpjFrigorifico", cnpjFrigorifico),
          Texto("ufFrigorifico", ufFrigorifico), Texto("municipioFrigorifico", municipioFrigorifico),
          Texto("nomePropriedade", nomePropriedade), Texto("razaoSocialPropriedade", razaoSocialPropriedade),
          Numero("cnpjPropriedade", cnpjPropriedade), Texto("ufPropriedade", ufPropriedade),
          Texto("nirfPropriedade", nirfPropriedade), Texto("municipioPropriedade", municipioPropriedade),
          Texto("latitudePropriedade", latitudePropriedade), Texto("longitudePropriedade", longitudePropriedade),
          Texto("CAR", CAR), Texto("codPropriedade", codPropriedade), Texto("nfPropriedade", nfPropriedade),
          Texto("GTA", GTA), Texto("sifDesossa", sifDesossa)};
}

std::vector<TPropriedadeSafeTrace> pedido::Propriedades() const {
  return {Texto("tipoProteina", tipoProteina),     Texto("numeroPedido", numeroPedido),
          Texto("emailRetorno", emailRetorno),     Texto("sifFrigorifico", sifFrigorifico),
          Texto("siglaWebService", siglaWebService), Lista("entradas", entradas),
          Lista("caixas", caixas)};
}

std::vector<TPropriedadeSafeTrace> romaneio::Propriedades() const { return {Lista("pedidos", pedidos)}; }
