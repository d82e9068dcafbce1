#pragma once
// The traceability document's object model: a load list (romaneio) of orders (pedido), each
// with the boxes shipped (caixa, with the deboning batch of its raw material, loteDesossa)
// and the carcass quarters behind its production batches (entrada). Each class lists its
// properties in declaration order as data, which the XML writer reads (U_IntegracaoSafeTrace).
// Also the provider's reader service LeitorCarnesWS, registered with the SOAP runtime at
// load: the traceability library posts each document through its operation "xml".
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One property as the writer sees it: its element name and, for a plain value, its text.
struct TPropriedadeSafeTrace {
  const char *nome;
  QString texto;
  // Nested objects: one item for the single "loteDesossa", the items of an array otherwise;
  // an empty array writes an empty element.
  std::vector<const struct TObjetoSafeTrace *> itens;
  bool objeto = false;  // the element is the nested object's own
};

struct TObjetoSafeTrace {
  virtual ~TObjetoSafeTrace() = default;
  virtual const char *Classe() const = 0;
  virtual std::vector<TPropriedadeSafeTrace> Propriedades() const = 0;
};

class loteDesossa : public TObjetoSafeTrace {
public:
  QString inter;
  const char *Classe() const override { return "loteDesossa"; }
  std::vector<TPropriedadeSafeTrace> Propriedades() const override;
};

class caixa : public TObjetoSafeTrace {
public:
  int codigoArquivo = 0;
  QString numeroPedido;
  qint64 codigoProduto = 0;
  QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
  std::unique_ptr<class loteDesossa> loteDesossa;
  QString sifFrigorifico, numeroNota, palete;
  qint64 cnpjDestino = 0;
  const char *Classe() const override { return "caixa"; }
  std::vector<TPropriedadeSafeTrace> Propriedades() const override;
};

class entrada : public TObjetoSafeTrace {
public:
  int codigoArquivo = 0;
  QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int qtdeDentes = 0;
  QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
      razaosocialFrigorifico;
  qint64 cnpjFrigorifico = 0;
  QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  qint64 cnpjPropriedade = 0;
  QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
      codPropriedade, nfPropriedade, GTA, sifDesossa;
  const char *Classe() const override { return "entrada"; }
  std::vector<TPropriedadeSafeTrace> Propriedades() const override;
};

using ArrayOfEntrada = std::vector<std::unique_ptr<entrada>>;
using ArrayOfCaixa = std::vector<std::unique_ptr<caixa>>;

class pedido : public TObjetoSafeTrace {
public:
  QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  ArrayOfEntrada entradas;
  ArrayOfCaixa caixas;
  const char *Classe() const override { return "pedido"; }
  std::vector<TPropriedadeSafeTrace> Propriedades() const override;
};

using ArrayOfPedido = std::vector<std::unique_ptr<pedido>>;

class romaneio : public TObjetoSafeTrace {
public:
  ArrayOfPedido pedidos;
  const char *Classe() const override { return "romaneio"; }
  std::vector<TPropriedadeSafeTrace> Propriedades() const override;
};

// The reader service's interface name in the SOAP runtime's registry.
inline constexpr const char *LeitorCarnesWS = "LeitorCarnesWS";
