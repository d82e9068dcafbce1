#pragma once
// The tax authority's NF-e web services, stood in on 127.0.0.1: SOAP 1.2 over
// HTTPS that demands a client certificate issued by the given authority.
//
// Services (the last path segment): NFeStatusServico4 (107), NFeAutorizacao4 (lot
// received, 103 with a receipt number), NFeRetAutorizacao4 (104 with one protNFe per
// note: 100 authorised, or the rejection; 105 while the lot is "in process"),
// NFeConsultaProtocolo4 (100, 101 after a cancellation, 217 unknown), NFeRecepcaoEvento4
// (cancellation, correction letter and recipient's manifest: 135; 573 for a repeated
// event; 218 when already cancelled; EPEC: 136, not yet linked to a note), NFeInutilizacao4 (102; 256 for a range already
// voided), CadConsultaCadastro4 (111 one row, 112 several, 259 none) and
// NFeDistribuicaoDFe (the NF-e it authorised go to their recipient and autXML parties, each
// with an NSU, with the issuer's later events: by last NSU, 50 at most a reply, by NSU or by
// key; 138 with the documents packed in docZip, 137 none; a resNFe or resEvento summary until
// the party sent "ciência" or "confirmação", then procNFe/procEventoNFe; by key 653 for a
// cancelled note, 654 a denied one, 640 for a party it is not for; 656 when asked again too
// soon, SetDistributionInterval). Recipient's events (210200, 210210, 210220, 210240) only
// from the note's recipient (999 otherwise, the manual giving no code), refused for a note it
// does not know (217), 573 repeated; for the MDF-e,
// MDFeStatusServico, MDFeRecepcaoSinc (the manifest's own status at the root: 100 with
// its protocol, or the rejection), MDFeConsulta (100, 101 cancelled, 132 closed) and
// MDFeRecepcaoEvento (cancellation and closing 135; 218 cancelled, 609 closed).
// CTeDistribuicaoDFe (distDFeInt 1.00 in the CT-e namespace, checked field by field as its
// package is not published: 225 naming the field, 239 another version, 252, 489 a CNPJ whose
// check digits fail) serves the parties of each CT-e it authorised (taker, sender, dispatcher,
// receiver, recipient, autXML; never its issuer) with its procCTe and then its cancellation's
// procEventoCTe, each valid against its own schema; by last NSU, 50 at most, or by NSU; 656 as
// the NF-e distribution.
// CTeRecepcaoEventoV4 takes the cancellation, the EPEC and the taker's disagreement
// (610110 from the CT-e's taker only, 999 otherwise: 631 while one is in force) and its cancellation (610111, naming the
// disagreement's protocol: 999 when no disagreement with it is in force); a justification
// outside 15–255 characters fails the event's schema (225).
// Every message is checked against the published schema (225 "Rejeição: Falha no Schema
// XML" naming the element; an event's detail against its event's schema), for the
// homologation environment (252), and each note for its signature (297), access key (502)
// and the rules the schemas cannot state (DocumentRules.h), refused with the manuals'
// codes (207/401/208/237 issuer's and recipient's CNPJ/CPF, 512/540, 514/541, 542/543,
// 325/326 the other parties, 564 vProd, 610 vNF, 865/866/869 payments, 853/851 invoice and
// duplicates, 547 referenced key, 897 numeric code, 557/556 contingency; 999 "Erro não
// catalogado" where a manual gives a place no code of its own). A path under "/epec/" is
// the EPEC service: it takes the EPEC events (NF-e 110140, CT-e 110113, answered 136) and
// nothing else (404). It keeps each note's state, its events and
// the voided ranges, and records every request.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct FakeAuthorityRequest {
  QString Path;         // "/ws/NFeAutorizacao4"
  QString Service;      // "NFeAutorizacao4"
  QByteArray Message;   // the element inside the SOAP body's message
  bool ClientCertificate = false;
};

// What a test scripts for a service (all requests) or for one access key.
struct FakeAuthorityScript {
  QString cStat, xMotivo;   // a chosen answer (for a key: its protocol in the receipt)
  int InProcessTimes = 0;   // receipts answer 105 this many times first
  int DelayMs = 0;          // the reply is held this long
  bool SoapFault = false;
  bool Malformed = false;   // a reply that is no XML
  int HttpStatus = 0;       // a reply with this HTTP status and no body
};

class FakeTaxAuthority {
public:
  // schemaDir: the published schema packages; clientAuthorityPem: the authority that
  // issues the taxpayers' certificates (client certificates and signatures are checked
  // against it); serverCertFile/serverKeyFile: the service's own certificate (empty: a
  // self-signed one for 127.0.0.1, then CertFile() is what clients trust).
  FakeTaxAuthority(const QString &schemaDir, const QString &clientAuthorityPem, int port = 0,
                   const QString &serverCertFile = {}, const QString &serverKeyFile = {});
  ~FakeTaxAuthority();
  FakeTaxAuthority(const FakeTaxAuthority &) = delete;
  FakeTaxAuthority &operator=(const FakeTaxAuthority &) = delete;

  int Port() const;
  QString BaseURL() const;   // "https://127.0.0.1:port"
  QString CertFile() const;  // the certificate the service shows

  void ScriptService(const QString &service, const FakeAuthorityScript &script);
  void ScriptKey(const QString &accessKey, const FakeAuthorityScript &script);
  // A registry row of a taxpayer, answered by CadConsultaCadastro4.
  void AddRegistry(const QString &cnpj, const QString &ie, const QString &name, const QString &uf);
  // A document the distribution service hands to this CNPJ when asked for its key.
  void AddDistribution(const QString &cnpj, const QString &accessKey, const QByteArray &xml);
  // A party that asks for the documents after its last NSU again within this time of a reply
  // that had nothing more is refused with 656 (0, the default: never).
  void SetDistributionInterval(int milliseconds);
  // Stops answering (connections are refused) until Up().
  void Down();
  void Up();

  // From now on the NF-e it knows (their state, protocol and events) are kept in this file
  // after every request, and those the file holds are known again now.
  void KeepState(const QString &file);

  // Notes the authority authorised before (a seed file: "notes", by key, each with its
  // "state", "protocol", "received" and "protXml"): each it does not know, or knows with
  // another protocol reply (the note was made anew), is known from now on without events.
  // One of another issuer may carry its signed NFe or CTe ("document"): it then goes to its
  // parties through the distribution, as one authorised here; and the events its recipient
  // (a CT-e's taker) had registered ("manifests": each its "type" and "protocol"); and the
  // issuer's correction letters ("letters": each its "sequence", "text", "protocol" and
  // "registered" time), which its consultation returns.
  void Seed(const QString &file);

  std::vector<FakeAuthorityRequest> Requests() const;
  // The state of a note: "" unknown, "100" authorised, "101" cancelled, "110" denied.
  QString NoteState(const QString &accessKey) const;

  struct Impl;

private:
  std::unique_ptr<Impl> impl;
};

// kovra-sandbox's start of the stand-in: its folder holds "taxauthority.ini" (written by
// scripts/fiscal-demo.sh) naming the schemas, the authority of the client certificates
// and the service's certificate and key. Throws std::runtime_error when it is missing. Its NF-e
// and their events are kept in the folder's "notas.json" across restarts; the demo's
// authorised notes come from the folder's "notas-demo.json" (kovra-demo-notas writes it).
std::shared_ptr<void> StartFakeTaxAuthority(int &port, const QString &dataDir);
