#pragma once
// The transport-management system's four SOAP services on a FakeServer: POSTs to
// "/SGT.WebService/<service>.svc" are answered by the operation their action names (the
// SOAPAction header of SOAP 1.1, the action parameter of a SOAP 1.2 Content-Type), from the
// interfaces registered in the SOAP runtime, in the SOAP version the request came in.
//
// As the service does:
//   - the header "Token" (namespace "Token") must carry the API's token, else CodigoMensagem
//     401 and no Objeto;
//   - AdicionarCarga keeps one cargo protocol per branch (Filial.CodigoIntegracao) and
//     NumeroCarga while the cargo is not cancelled, and gives each order request a new order
//     protocol; FecharCargaAutomaticamente closes the cargo; items read only in their
//     data-contract namespaces (Produto of Embarcador.Pedido, Motorista of Embarcador.Carga):
//     a cargo whose products lack it has none and is refused;
//   - EnviarArquivoXMLNFe takes the NF-e as UTF-16 (low byte first) and accepts only an
//     authorised nfeProc (cStat 100) whose recipient is one of the orders' recipients,
//     answering the file's token; else 400 and the reason;
//   - IntegrarNotasFiscais links a token to its order; once every order of a closed cargo is
//     linked, one CT-e per order (the carrier issuer, the company taker) and one MDF-e are
//     issued, each with its XML and PDF, and the searches by cargo answer them by page;
//   - SolicitarCancelamentoDaCarga leaves the cancellation AguardandoAprovacao; the next
//     query finds it Cancelada, or CancelamentoRejeitado with a reason when so scripted.
// Failures on demand: a per-operation script (an envelope, a fault, a raw reply, a delay)
// replaces the answer until cleared.
#include "FakeServer.h"
#include "SOAPHTTPClient.h"

#include <QDateTime>
#include <QMap>

#include <map>
#include <mutex>

// A SOAP message read as the service reads it: an element's local name, the namespace it is
// in (its prefix's, or the default one in scope), and its first child element of a local name.
QString SoapLocalName(pugi::xml_node node);
QString SoapNamespaceOf(pugi::xml_node node);
pugi::xml_node SoapChild(pugi::xml_node node, const QString &localName);

class FakeTransportServices {
public:
  explicit FakeTransportServices(int port = 0);  // port 0: an ephemeral one

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  // The base address the freight screens configure ("…/SGT.WebService").
  QString BaseURL() const { return server.BaseURL() + "/SGT.WebService"; }
  // service: "Cargas", "NFe", "CTe" or "MDFe".
  QString EndpointURL(const QString &service) const { return BaseURL() + "/" + service + ".svc"; }

  // The token the service expects (the demo's by default); empty: no check.
  void SetToken(const QString &token);

  using TEnvelopeFactory = std::function<std::unique_ptr<TRemotable>(const FakeRequest &)>;
  void Answer(const QString &operation, TEnvelopeFactory envelope);
  void Fault(const QString &operation, const QString &faultCode, const QString &faultString);
  void Raw(const QString &operation, const FakeReply &reply);
  // The operation answers its envelope with this code and message, with or without an Objeto.
  void Code(const QString &operation, int codigo, const QString &mensagem, bool comObjeto);
  void Clear(const QString &operation);
  // The next cancellation query of a cargo refuses it with this reason.
  void RejeitaCancelamento(const QString &motivo);
  // CT-e issued from now on carry this situation ("Autorizada" by default, or "Enviada").
  void SetSituacaoCTe(const QString &situacao);

  // The requests an operation received, in order.
  std::vector<FakeRequest> Requests(const QString &operation) const;

  // What the service holds of a cargo, for tests.
  struct TPedido {
    int Protocolo = 0;
    QString Numero, Destinatario, Token;
    int Produtos = 0, Motoristas = 0;
    bool Vinculado = false;
  };
  struct TCarga {
    int Protocolo = 0;
    QString Filial, Numero, Situacao = "Nova", Cancelamento, Motivo, Usuario, Rejeicao;
    QDateTime DataCancelamento;
    std::vector<TPedido> Pedidos;
    struct TDocumento {
      int Numero = 0;
      QString Chave, Situacao, Xml;
      QByteArray Pdf;
      QList<int> Pedidos;
    };
    std::vector<TDocumento> CTes, MDFes;
  };
  std::vector<TCarga> Cargas() const;

private:
  FakeReply Serve(const QString &interfaceName, const FakeRequest &request);
  std::unique_ptr<TRemotable> Opera(const TOperationDef &op, pugi::xml_node call, const FakeRequest &request);
  void Emite(TCarga &carga);

  FakeServer server;
  mutable std::recursive_mutex mutex;
  QString token = "multicte-demo-token";
  QString rejeicao, situacaoCTe = "Autorizada";
  int proximo = 160700001;
  std::vector<TCarga> cargas;
  QMap<QString, QString> arquivos;  // token -> recipient's tax number
  std::map<QString, std::function<FakeReply(const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool)>>
      scripts;
};
