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
//     linked, the carrier (TransportadoraEmitente) issues one CT-e 4.00 per order (the company,
//     its sender, the taker; the NF-e's recipient) and the cargo's MDF-e 3.00 with its vehicle,
//     trailers and driver, each signed with the carrier's certificate (SetEmissor), in its
//     cteProc/mdfeProc with the authority's protocol and valid against the published schema,
//     with the DACTE/DAMDFE the fiscal components draw; the searches by cargo answer them by
//     page. Without an issuer's certificate no document is issued: the cargo waits;
//   - SolicitarCancelamentoDaCarga leaves the cancellation AguardandoAprovacao, and the
//     queries find it so until the service's operator decides it (DecideCancelamentos, or
//     by itself after SetPrazoAprovacao): Cancelada, or CancelamentoRejeitado with the
//     scripted reason. Only then does the cargo's situation read Cancelada.
// Failures on demand: a per-operation script (an envelope, a fault, a raw reply, a delay)
// replaces the answer until cleared.
#include "FakeServer.h"
#include "SOAPHTTPClient.h"

#include <QDateTime>
#include <QMap>

#include <map>
#include <mutex>

typedef struct pg_conn PGconn;

// A SOAP message read as the service reads it: an element's local name, the namespace it is
// in (its prefix's, or the default one in scope), and its first child element of a local name.
QString SoapLocalName(pugi::xml_node node);
QString SoapNamespaceOf(pugi::xml_node node);
pugi::xml_node SoapChild(pugi::xml_node node, const QString &localName);

class FakeTransportServices {
public:
  // A party as the cargo names it: tax number, name, state registration, address.
  struct TParte {
    QString Documento, Nome, IE, Logradouro, Numero, Bairro, Cep, Uf;
  };
  struct TVeiculo {
    QString Placa, Uf;
    int Capacidade = 0;
  };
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
  // The next cancellation decided is refused with this reason.
  void RejeitaCancelamento(const QString &motivo);
  // The operator decides every cancellation awaiting approval now; or, with a period, each
  // one as soon as it has waited that long (negative: never by itself, the default).
  void DecideCancelamentos();
  void SetPrazoAprovacao(int segundos);
  // The carrier's A1 certificate that signs what it issues, and the published schemas the
  // documents are made against.
  struct TEmissor {
    QString Esquemas, Certificado, Senha;
    QDateTime Emissao;  // the carrier's issue moment (Brasília time); empty: the present
  };
  void SetEmissor(const TEmissor &emissor);
  // A carrier as the service has it registered: what the cargo leaves empty of its record
  // is taken from here. The demo's carrier 1 is registered from the start.
  void RegistraTransportadora(const TParte &transportadora);
  // CT-e issued from now on carry this situation ("Autorizada" by default, or "Enviada").
  void SetSituacaoCTe(const QString &situacao);

  // The requests an operation received, in order.
  std::vector<FakeRequest> Requests(const QString &operation) const;

  // What the service holds of a cargo, for tests.
  struct TPedido {
    int Protocolo = 0;
    QString Numero, Destinatario, Token, ChaveNFe;
    int Produtos = 0, Motoristas = 0;
    bool Vinculado = false;
    TParte Transportadora, Remetente, Recebedor;
    QString Rntrc, Motorista;  // the driver's CPF
    TVeiculo Tracao;
    std::vector<TVeiculo> Reboques;
    qint64 Valor = 0;  // the products' value in cents
    double Peso = 0;
  };
  struct TCarga {
    int Protocolo = 0;
    QString Filial, Numero, Situacao = "Nova", Cancelamento, Motivo, Usuario, Rejeicao;
    QDateTime DataCancelamento, Solicitado;
    std::vector<TPedido> Pedidos;
    struct TDocumento {
      int Numero = 0;
      QString Chave, Situacao, Xml;
      QDateTime Emissao;
      QByteArray Pdf;
      QList<int> Pedidos;
    };
    std::vector<TDocumento> CTes, MDFes;
  };
  std::vector<TCarga> Cargas() const;
  // The service as it started: no cargo, no file, its protocols counted from the start again.
  void Reinicia();
  // A cargo the service holds already (the demo's).
  void Semeia(const TCarga &carga);

  // The carriers the service has registered from the start (the demo's carrier 1), by CNPJ.
  static QMap<QString, TParte> TransportadorasRegistradas();
  // The carrier's documents of a cargo whose orders are all linked: one CT-e per order in the
  // situation given, the MDF-e, numbered and protocolled from proximo on; the cargo then
  // awaits their printing. Throws std::runtime_error when one is not valid against its schema.
  static void EmiteDocumentos(TCarga &carga, const TEmissor &emissor, int &proximo, const QString &situacaoCTe);
  // The cargoes as a seed file keeps them (JSON, the PDFs in base64), and back.
  static void GravaSemente(const std::vector<TCarga> &cargas, const QString &arquivo);
  static std::vector<TCarga> LeSemente(const QString &arquivo);

private:
  FakeReply Serve(const QString &interfaceName, const FakeRequest &request);
  std::unique_ptr<TRemotable> Opera(const TOperationDef &op, pugi::xml_node call, const FakeRequest &request);
  void Emite(TCarga &carga);
  void Decide(TCarga &carga);
  void DecideVencidos();

  mutable std::recursive_mutex mutex;
  QString token = "multicte-demo-token";
  QString rejeicao, situacaoCTe = "Autorizada";
  int prazoAprovacao = -1;
  TEmissor emissor;
  static constexpr int kPrimeiroProtocolo = 160700001;
  int proximo = kPrimeiroProtocolo;
  std::vector<TCarga> cargas;
  struct TArquivo {
    QString Destinatario, Chave;
  };
  QMap<QString, TArquivo> arquivos;  // token -> the NF-e's recipient and key
  QMap<QString, TParte> transportadoras;  // by CNPJ
  std::map<QString, std::function<FakeReply(const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool)>>
      scripts;
  // Last, so it goes first: its destructor waits for the requests still being served (a
  // carrier issuing a cargo's documents after its client gave up), which read the state above.
  FakeServer server;
};

// kovra-sandbox's service: "transport.ini" in its folder ([Transport] Schemas, Certificate,
// PasswordFile: the carrier's A1 and the file holding its password; PrazoAprovacao: the
// seconds the operator takes to decide a cancellation), as scripts/fiscal-demo.sh writes it.
// Without the file the cargoes are taken but no document is issued. It holds the demo's
// cargo 160600041 (load list 160004) with its cancellation awaiting approval, and the cargoes
// of "cargas-demo.json" in its folder (EmiteCargasDemo's, with their documents).
std::shared_ptr<void> StartFakeTransportServices(int &port, const QString &dataDir);

// The demo's resolved load lists as the service left them: each cargo row of
// kovra_ven.romaneio_multicte in "AgImpressaoDocumentos" without its MDF-e, whose orders are
// all linked, gets the documents the carrier issues (FakeTransportServices::EmiteDocumentos,
// signed with the emissor's certificate) stored on its rows as "Resolve" stores them, in one
// transaction, through the connection (an administrator's). Returns those cargoes, for the
// stand-in's seed (none when every one has its documents already); throws std::runtime_error.
std::vector<FakeTransportServices::TCarga> EmiteCargasDemo(PGconn *admin,
                                                           const FakeTransportServices::TEmissor &emissor);
