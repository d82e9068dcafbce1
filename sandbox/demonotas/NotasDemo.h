#pragma once
// The demo's authorised NF-e as the tax authority left them: each note of the fiscal-note
// browser's demo (80000-80999, model 55, authorised or cancelled) that still carries a
// stand-in XML gets the note our NF-e engine makes from its row, signed with the given A1
// certificate, in its nfeProc with the protocol it stands with (valid against
// procNFe_v4.00.xsd). The seed file lists those notes as the authority knows them (its
// state, protocol and protNFe), which the tax authority's stand-in takes at its start.
#include <QString>
#include <libpq-fe.h>
#include <vector>

// A note as the authority knows it: its state ("100" authorised, "101" cancelled), protocol,
// time of receipt and protNFe; and the whole nfeProc stored with it.
struct TNotaDemo {
  QString Chave, Estado, Protocolo, Recebimento, ProtNFe, NfeProc;
};

// Writes the XML through the connection (an administrator's), in one transaction, and keeps
// the notes on the list of authorised documents. Returns how many it made (none when every
// one carries its signed XML already); throws std::runtime_error with a message.
int AssinaNotasDemo(PGconn *admin, const QString &certificado, const QString &senha, const QString &esquemas);
// The notes of the demo that carry their signed XML.
std::vector<TNotaDemo> NotasDemoAutorizadas(PGconn *admin);
// The seed file of the tax authority's stand-in (FakeTaxAuthority::Seed).
void GravaSementeAutoridade(const std::vector<TNotaDemo> &notas, const QString &arquivo);
// Each note as the NF-e component keeps the notes it authorised: key + "-nfe.xml" in its
// recipients' folder (DiretorioXmlDestinatario), where its correction letters find the note.
void GravaXmlDestinatario(const std::vector<TNotaDemo> &notas, const QString &pasta);
