#pragma once
// A stand-in of the document-manager server (paths under "/ManagerAPIWeb/") on a
// FakeServer. Every request must carry the cookie
// "ManagerAPIWeb=cnpj=…&grupo=…&usuario=…&senha=…" of the configured group, user and
// password (a wrong one gets an EspdManAcessoNegadoException reply). Per kind (nfe,
// nfce, cte, mdfe, nfse) it keeps the documents sent, the emission mode, the
// configuration and the certificate expiry:
// - envia takes the form field "arquivo" (a TX2 batch: "NumLote=", documents between
//   "INCLUIR" and "SALVAR"); each document gets a handle and a key. With the fiscal
//   engine (UseFiscalEngine) an NF-e, CT-e or MDF-e becomes signed XML that the tax
//   authority named in the engine's settings answers (authorised with its protocol and
//   the document with it, rejected, denied …) and its printed form a PDF; without it,
//   or for NFS-e, a document gets
//   the outcome scripted for it (authorised when nothing is scripted) and its XML holds
//   the TX2 as received, marked as not signed. Through the engine, an NF-e whose state's
//   authority cannot be reached is REJEITADA with "Falha de comunicação com a SEFAZ: …"; in
//   the mode EPEC the engine registers each note's EPEC at the national environment
//   (RECEBIDA, 124 "EPEC RECEBIDO …"), and the note sent again alone ("ignorarmodo=true")
//   while the state is down waits RECEBIDA (124) until a resolve transmits it. An MDF-e batch ("Formato=tx2", one
//   "incluirenviMDFe" block per manifest, each with its key in "id_3=MDFe…") is answered
//   one line per manifest: "handle|key".
// - consulta answers "Campos=" in order, one line per document that matches
//   "Filtro=" (conditions joined by "+and+"), fields separated by "|"; XML fields come
//   wrapped as "<![CDATA[" … "\linedelimiter]]>"; no match: "Nenhum registro encontrado".
// - envia with DOCUMENTO=CCE registers a correction letter of an NF-e it holds (its fields
//   read from "arquivo"): through the engine and the tax authority when the engine is set
//   and the authority knows the note, else by itself (135; 573 for a repeated sequence; 218
//   cancelled; 225 a text outside 15 to 1000 characters). Answered
//   "AUTORIZADA|protocol|reason|date" or "REJEITADA|sequence|code|reason"; an unknown key
//   "Nenhum registro encontrado". email and imprime with DOCUMENTO=CCE serve the note's last
//   letter (url=1: the address of its PDF); consulta with Visao=TspdVWEventos lists the
//   note's events (handle, datahoraevento, tipo, protocolo, situacao, motivo,
//   xmldestinatario), one line each.
// - resolve, descarta, cancela, encerra, inccond, email, inutiliza, exportaxml, xml,
//   imprime (url=1: the address of a PDF it serves; a cancelled document's form is drawn
//   again with its registered cancellation, "NF-e CANCELADA" …), status, modo, printmanager. Documents
//   are found by their key ("ChaveNota"), NFS-e also by handle or integration id. A cancellation
//   whose justification is under 15 characters is refused as the authority refuses it
//   ("|225|Rejeição: Falha no Schema XML: …"). The status text gives each server's line
//   as its code, "|" and its reason ("SCAN=107|Serviço em Operação").
// - nfe/conscad (GET grupo, cnpj, CNPJConsCad, UF): the state's taxpayer registry for a
//   tax number, as the server relays it: 111 with one infCad, 112 with several, 259 none.
//   It takes Basic authentication of the configured user (the "M" channel) or none.
// A test scripts the next reply's fault: an EXCEPTION of a class, a held reply, an
// HTTP error, a malformed line, an unknown situation.
#include "FakeServer.h"

#include <QMap>
#include <map>
#include <mutex>
#include <optional>

// The company whose documents the server signs, and the engine's settings file of
// each kind ("nfeConfig.ini" …: the tax authority's address, the schemas, the XML
// folder); a kind without one keeps the TX2 as received.
class TspdFiscalComponent;

struct FakeEdocMotorFiscal {
  QString ConfigNFe, CNPJ, UF, Certificado, Senha;
  QString PastaPdf;  // where the DANFE, DACTE and DAMDFE PDFs are kept
  QString ConfigCTe, ConfigMDFe;
  QString ConfigNFCe;  // the NFC-e engine's settings (its [NFCe] section: QR code token and addresses)
};

// An event the server registered for a document (its correction letters): its own handle,
// what the authority answered, the letter's XML, and where its e-mails and prints went.
struct FakeEdocEvento {
  int handle = 0;
  QString tipo, sequencia, correcao, protocolo, cstat, motivo, dataHora, xml;
  QStringList emails, impressoes;  // impressoes: "printer:copies"
};

struct FakeEdocDocumento {
  int handle = 0;
  QString chave, lote, idintegracao, situacao, protocolo, cstat, motivo, dtAutorizacao, dtCancelamento,
      protocoloCancelamento, justificativa, dtEncerramento, protocoloEncerramento, numero, serie, xml, xmlCancelamento,
      tx2, pdf;
  QStringList emails;
  QStringList impressoes;  // printed by the server: "printer:copies"
  std::vector<FakeEdocEvento> eventos;
};

// ---- MDF-e driver inclusion ----
// An "inccond" event of a manifest the server did not send itself (authorised straight at
// the tax authority): the fields as received and the raw body.
struct FakeEdocInclusaoCondutor {
  QString chave, dhEvento, protocolo, sequencia, documento, nome, cpf;
  QByteArray corpo;
};

// A document the server fetched from the tax authority's DF-e distribution for a company
// (the documents addressed to it): the summary's or the note's fields.
struct FakeEdocDestinada {
  QString chave, situacao, serie, nnf, cnpjEmitente, nomeEmitente, dhEmi, dhRecbto, nsu;
  QString xml;  // the nfeProc once the distribution gave the whole note
};

class FakeManagerEdoc {
public:
  explicit FakeManagerEdoc(int port = 0, const QString &grupo = "FRIGOVALE", const QString &usuario = "demo",
                           const QString &senha = "demo");

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  QString BaseURL() const { return server.BaseURL(); }

  // The outcome of the next documents sent: a status code and reason. 100 and 124
  // (EPEC) authorise, 110/205/301/302/303 deny, 108/109 leave them sent (a resolve
  // answers the paused service), anything else (204 and 539 duplicity, 999, 468 …) rejects.
  void ScriptOutcome(const QString &cstat, const QString &motivo);
  enum TFalha { Nenhuma, Excecao, Retida, ErroHTTP, LinhaMalformada, SituacaoDesconhecida };
  // The next request (of any path) fails this way; Excecao raises the class given.
  void ScriptFault(TFalha falha, const QString &classe = "EspdManException", int holdMs = 3000);
  void SetMode(const QString &kind, const QString &modo);
  void UseFiscalEngine(const FakeEdocMotorFiscal &motor);
  void SetCertificateExpiry(const QString &kind, const QString &ddmmyyyyhhnnss);
  // The reason each server's status line gives after its code.
  void SetStatusText(const QString &kind, const QString &texto);
  // A registration of a taxpayer in a state: cSit "1" enabled, anything else not.
  struct Cadastro {
    QString CNPJ, UF, IE, Nome, Fantasia, CSit, Logradouro, Numero, Bairro, CodigoMunicipio, Municipio, CEP;
  };
  void AddRegistry(const Cadastro &c);
  // Registry queries answered (held and faulted ones included): their query text, and
  // " [autenticada]" after those that carried credentials.
  QStringList RegistryQueries() const;

  // ---- Point-of-sale coupons (NFC-e) ----
  // "NumeroAutomatico" of the kind's configuration reply.
  void SetAutomaticNumbering(const QString &kind, bool automatica);
  // The next request (of the operation op, when given) is answered with this text as it
  // stands (the server's contingency text, an address of its choosing …).
  void ScriptReply(const QString &texto, const QString &op = {});
  // The fault of ScriptFault kept for the next request of this operation ("envia", "resolve" …).
  void ScriptFaultOn(const QString &op, TFalha falha, const QString &classe = "EspdManException");

  std::vector<FakeEdocDocumento> Documents(const QString &kind) const;
  // The events the server registered for an NF-e, in order.
  std::vector<FakeEdocEvento> Events(const QString &chave) const;
  // A document the server already holds (the demo's authorised notes, with the correction
  // letters it registered); it and its events get the next handles.
  void AddDocument(const QString &kind, FakeEdocDocumento d);
  // The ranges voided, "series:first-last".
  QStringList Voidings(const QString &kind) const;
  QString Mode(const QString &kind) const;
  // The driver inclusions of manifests unknown to the server, in order.
  std::vector<FakeEdocInclusaoCondutor> DriverInclusions() const;

  // ---- The DF-e synchronisation ----
  // nfe/envia whose "arquivo" is "Documento=dfe" asks the tax authority's NF-e distribution,
  // through an engine of these settings (ConfigNFe, UF, Certificado, Senha; the CNPJ is the
  // cookie's), for what it distributes to the cookie's CNPJ after the last NSU the server
  // reached, keeps each document (a summary's situation from cSitNFe, a whole note
  // AUTORIZADA, a cancellation event CANCELADA) and answers the distribution's "cStat|xMotivo"
  // (138 documents came, 137 none, 656 asked too soon); a failure of the authority is an
  // EspdManDFeException. Without the settings: EspdManConfiguracaoException. Settings given
  // with a CNPJ serve that company alone (its own certificate); those without one, the others.
  // nfe/xml?ChaveNota=… with Basic authentication of the configured user and the headers
  // "cnpj" and "grupo" (of the configured group) answers the whole note of a document received
  // for that CNPJ; anything else, or a note it holds only as a summary, is its not-found
  // exception (EspdManNFeHandleNotFoundException).
  void UseDistribution(const FakeEdocMotorFiscal &settings);
  std::vector<FakeEdocDestinada> Destinadas(const QString &cnpj) const;
  QString Grupo() const { return grupo; }

  // ---- NFS-e kept in the server's own database (FakeManagerEdocNFSe.cpp) ----
  // From now on the NFS-e live in the table "TspdNFSe" of the database of this libpq
  // connection text (made when missing): each request reads them from it first and
  // writes them back after, so that a row changed there (the manual key) is what the
  // next consult answers. Raises when the database cannot be reached.
  void UseNFSeDatabase(const QString &conninfo);

private:
  // The NFS-e's own answers (print by RPS, the XML export by number range); none for the rest.
  std::optional<FakeReply> RespondeNFSe(const QString &op, const QMap<QString, QString> &query,
                                        const QMap<QString, QString> &form);
  void CarregaNFSe();
  void GravaNFSe();
  std::shared_ptr<void> bancoNFSe;  // the PGconn, finished with the server

  FakeReply Serve(const QString &kind, const QString &op, const FakeRequest &request);
  QString SincronizaDFe(const QString &cnpj);
  FakeReply Recebida(const FakeRequest &request);
  // The DANFE of a note addressed to the company (cookie's CNPJ) that the synchronisation
  // kept whole, printed as the company's own notes are ("imprime" and the "pdf" it points to);
  // nothing for any other request.
  std::optional<FakeReply> DanfeRecebida(const QString &kind, const QString &op, const QString &cnpj,
                                         const QMap<QString, QString> &query);
  std::map<QString, std::vector<FakeEdocDestinada>> destinadas;  // by CNPJ, in NSU order
  std::map<QString, QString> ultimoNSU;                           // by CNPJ
  std::map<QString, FakeEdocMotorFiscal> distribuicao;  // by CNPJ; "" for every other company
  FakeReply Answer(const QString &kind, const QString &op, const QMap<QString, QString> &query,
                   const QMap<QString, QString> &form, const QByteArray &body);
  QString Envia(const QString &kind, const QString &tx2);
  QString EnviaCCe(const QMap<QString, QString> &campos);
  QString ConsultaEventos(const QMap<QString, QString> &query);
  void Emite(const QString &kind, FakeEdocDocumento &d, const QString &tx2);
  // An NF-e the state's authority could not be reached for: refused, or, in EPEC, queued.
  void AutoridadeForaDoAr(FakeEdocDocumento &d, const QString &assinada, const QString &falha);
  // Whether the printed forms can be drawn here (a GUI application, a PDF folder), and the
  // form of the kind drawn from the XML into the PDF.
  bool Desenha() const;
  // A component of the engine from its settings file, signing for the company.
  void ConfiguraMotor(TspdFiscalComponent &c, const QString &arquivo) const;
  void DesenhaPdf(const QString &kind, const QString &xml, const QString &pdf) const;
  QString Consulta(const QString &kind, const QMap<QString, QString> &query);
  // A document by its key, as the server finds them; an NFS-e also by its handle or its
  // integration id.
  FakeEdocDocumento *Localiza(const QString &kind, const QString &chave);
  // By handle: the addresses the server hands out itself (its PDFs) name them so.
  FakeEdocDocumento *LocalizaHandle(const QString &kind, const QString &handle);
  // A coupon's TX2 (key in "ID_A03=NFCE…") signed with its QR code, authorised, its DANFC-e drawn.
  void EmiteNFCe(FakeEdocDocumento &d, const QString &tx2);
  std::map<QString, bool> numeracaoAutomatica;
  QString respostaRoteirizada, respostaOperacao, falhaOperacao;
  FakeReply ConsCad(const FakeRequest &request);

  FakeServer server;
  QString grupo, usuario, senha;
  mutable std::mutex mutex;
  std::map<QString, std::vector<FakeEdocDocumento>> documentos;
  std::map<QString, QString> modos, vencimentos, status;
  std::map<QString, QStringList> inutilizacoes;
  std::vector<Cadastro> cadastros;
  QStringList consultasCadastro;
  QString outcomeCStat = "100", outcomeMotivo = "Autorizado o uso da NF-e";
  TFalha falha = Nenhuma;
  QString falhaClasse;
  int falhaEspera = 0;
  int proximoHandle = 1;
  std::optional<FakeEdocMotorFiscal> motor;
  std::vector<FakeEdocInclusaoCondutor> inclusoesCondutor;
};

// As kovra-sandbox runs it: with the fiscal engine when dataDir holds "managerdoc.ini",
// section [Motor]: ConfigNFe (the engine's settings file), CNPJ, UF, Certificado (the
// company's A1 file) and ArquivoSenha (a file holding its password); PDFs go to
// dataDir/pdf; ConfigCTe and ConfigMDFe add those kinds. Without the file the TX2 is
// kept as received. Section [DFe] (ConfigNFe, UF, Certificado, ArquivoSenha): the settings of
// the DF-e synchronisation (UseDistribution); a section [DFe.<CNPJ>] of the same keys, those of
// that company.
std::shared_ptr<void> StartFakeManagerEdoc(int &port, const QString &dataDir);

// kovra-sandbox's: StartFakeManagerEdoc holding the branch's demo notes it authorised, listed by
// the demo's set-up in dataDir/notas-demo.json ({"nfe": [{"numero", "chave", "protocolo"}]},
// GravaSementeGerenciador): those the branch cancels (load list 27300) and corrects.
std::shared_ptr<void> StartFakeManagerEdocDemo(int &port, const QString &dataDir);
