#pragma once
// The demo's authorised NF-e, NFC-e and CT-e as the tax authority left them: each note of the
// fiscal-note browser's demo (80000-80999, model 55 or 65, authorised or cancelled) that still
// carries a stand-in XML gets the note our engine makes from its row, signed with the given A1
// certificate, in its nfeProc with the protocol it stands with (valid against
// procNFe_v4.00.xsd); the NFC-e with its QR code. An authorised CT-e of those notes gets its
// cteProc likewise (procCTe_v4.00.xsd). The seed file lists those notes as the authority knows them (its
// state, protocol and protNFe), which the tax authority's stand-in takes at its start.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <libpq-fe.h>
#include <vector>

class TA1Certificate;

// A note as the authority knows it: its state ("100" authorised, "101" cancelled), protocol,
// time of receipt and protNFe (protCTe); the whole nfeProc (cteProc) stored with it; and, for
// a document of another issuer, its signed NFe (CTe), which the authority distributes.
struct TNotaDemo {
  QString Chave, Estado, Protocolo, Recebimento, ProtNFe, NfeProc, Documento;
  // the recipient's events the authority registered, in their order: type and protocol
  QList<QPair<QString, QString>> Manifestos;
  // the issuer's correction letters it registered, in their order: sequence, text, protocol
  // and time of registration (ISO 8601 with its offset)
  QList<QStringList> Cartas;
};

// A road CT-e as the carrier issues it: one note carried, the freight its one component,
// cents for values, the emission time in ISO 8601 with its offset. The sender, the taker,
// is the carrier itself unless named.
struct TConhecimentoDemo {
  QString Chave, Numero, Emissao, ChaveNFe;
  qint64 Frete = 0, ValorCarga = 0;
  QString EmitenteCnpj, EmitenteIE, EmitenteNome, EmitenteUF, Logradouro, NumeroEndereco, Bairro, Cep;
  QString RemetenteCnpj, RemetenteIE, RemetenteNome;
  QString DestinatarioNome, DestinatarioDoc, DestinatarioUF;
  bool Fatura = false;  // the carrier bills it by its invoice (cobr/fat) of the whole freight
};
// Its TX2, as the CT-e engine reads it.
QString Tx2Conhecimento(const TConhecimentoDemo &conhecimento);
// A signed NFe, CTe or MDFe (tipo) in its proc with the authority's protocol of its use.
QString ProcAutorizado(const QString &tipo, const QString &versao, const QString &chave, const QString &assinado,
                       const QString &recebimento, const QString &protocolo);

// Writes the XML through the connection (an administrator's), in one transaction, and keeps
// the documents on the list of authorised documents. configNfce is the NFC-e component's
// settings file, whose TokenQrCode, IdTokenQrCode, UrlQrCode and UrlChave make the QR code.
// Returns how many it made (none when every one carries its signed XML already); throws
// std::runtime_error (or the component's error) with a message.
int AssinaNotasDemo(PGconn *admin, const QString &certificado, const QString &senha, const QString &esquemas,
                    const QString &configNfce);
// The documents the demo supplier (its own carrier) and the carriers of the rows 111xxx sent
// to companies 1 and 2, the list rows 101000-101999 and 111000-111999 of the documents addressed
// to them: each NF-e 4.00 (the branch's 101022 and the rows 111xxx in the layout 3.10) and CT-e
// 4.00 (those of 111xxx billed by their invoice, 111014 in the layout 2.00) made from its row, its issuer the entity of the
// key's tax number, and signed with the supplier's certificate, in its proc with the
// authority's protocol (valid against its schema); those whose XML came down stored in
// mde_xmlnfe, and the Multi CTe rows of a CT-e given its XML (what is stored already stays).
// Returns them all, for the authority's seed.
std::vector<TNotaDemo> AssinaDocumentosRecebidos(PGconn *admin, const QString &certificado, const QString &senha,
                                                 const QString &esquemas);
// The carriers' CT-e among them still in the layout 2.00, as they reach the office by mail: key
// + "-cte.xml" in the folder of received CT-e, which "Dados XML" searches by the key.
void GravaConhecimentosAnteriores(const std::vector<TNotaDemo> &documentos, const QString &pasta);
// An NF-e 4.00 (its NFe, or its nfeProc) written in the layout 3.10, as older suppliers still
// send it: what 4.00 added taken out, the payment as 3.10 had it, signed again with the
// certificate.
QByteArray NotaNoLeiaute310(const QByteArray &nfe400, const TA1Certificate &certificado);
// The notes (NF-e and NFC-e) of the demo that carry their signed XML.
std::vector<TNotaDemo> NotasDemoAutorizadas(PGconn *admin);
// The seed file of the tax authority's stand-in (FakeTaxAuthority::Seed).
void GravaSementeAutoridade(const std::vector<TNotaDemo> &notas, const QString &arquivo);
// The seed file of the document manager's stand-in (StartFakeManagerEdocDemo): the branch's
// NF-e the manager authorised, with the key and protocol their rows carry: those of demo load
// list 27300, which the cancellation demo cancels, and of the fiscal-note browser, which take
// correction letters: each with the letters it registered (sequence, text, protocol, time).
void GravaSementeGerenciador(PGconn *admin, const QString &arquivo);
// Each note as the NF-e component keeps the notes it authorised: key + "-nfe.xml" in its
// recipients' folder (DiretorioXmlDestinatario), where its correction letters find the note.
void GravaXmlDestinatario(const std::vector<TNotaDemo> &notas, const QString &pasta);
// Each signed CT-e of the demo as the CT-e component keeps those it authorised: key +
// "-cte.xml" in its folder (DiretorioXmlTomadorServico).
void GravaConhecimentosDemo(PGconn *admin, const QString &pasta);
