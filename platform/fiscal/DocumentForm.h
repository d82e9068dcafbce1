#pragma once
// The printed forms of the fiscal documents, drawn from the document's XML (never from
// a database) with the blocks and captions the tax authorities' manuals require:
//   dfDanfe   DANFE of an NF-e (model 55), A4 portrait or landscape: receipt stub,
//             issuer, key as Code 128C, protocol (or the contingency's box: the FS-DA
//             data's second bar code, the EPEC text), recipient, instalments, taxes,
//             carrier and volumes, items with their taxes and additional information,
//             ISSQN, additional data; continuation sheets repeat the header with
//             "FOLHA x/y", and additional data that do not fit continue after the items.
//   dfDanfce  DANFE NFC-e (model 65) on an 80 mm or 58 mm receipt or on A4: its ten
//             divisions, payments and change, the consumer, the QR code of qrCode.
//   dfDacte   DACTE of a CT-e (model 57), A4 portrait, with the QR code of qrCodCTe.
//   dfDamdfe  DAMDFE of an MDF-e (model 58), A4 portrait, with the QR code of qrCodMDFe.
//   dfCCe     the correction letter of a note: a text holding the note (NFe or nfeProc)
//             and the letter's procEventoNFe under one root element "cartaCorrecao".
// Numbers, dates, keys, CNPJ/CPF and CEP print the Brazilian way; long texts wrap inside
// their boxes and a text longer than its box is cut at a word, so nothing is drawn over
// its neighbour. Marks: "SEM VALOR FISCAL" (the homologation message) for a document of
// the homologation environment and for one that is not authorised (a preview), the
// contingency message for one issued in contingency, "NF-e CANCELADA" (CT-e, MDF-e
// alike) when the text carries the document's registered cancellation.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomReport;

enum TDocumentFormKind { dfDanfe, dfDacte, dfDamdfe, dfDanfce, dfCCe };

// The paper: the DANFE's portrait or landscape A4; the DANFE NFC-e's 80 mm or 58 mm
// receipt (as long as it needs) or A4. Every other form is portrait A4.
enum TDocumentFormModel { fmRetrato, fmPaisagem, fmBobina80, fmBobina58, fmA4 };

struct TDocumentFormOptions {
  QString LogotipoEmitente;      // image file; empty: no logo
  QString MensagemContingencia;  // printed for a document issued in contingency
  QString MensagemHomologacao;   // printed for a document of homologation, or not authorised
  TDocumentFormModel Modelo = fmRetrato;
  bool ListarDocumentos = true;  // the DAMDFE lists the keys of its documents
};

// What the XML says of a document: authorised (its protocol), issued in contingency
// and not authorised yet, not authorised (no protocol, or a refusal), or cancelled (its
// cancellation event registered, or a protocol of cancellation).
enum TDocumentStanding { dsAutorizado, dsContingencia, dsSemAutorizacao, dsCancelado };

struct TFormDocument {
  QString Chave;     // the access key
  QString Nome;      // "NF-e", "NFC-e", "CT-e", "MDF-e", "CC-e"
  TDocumentStanding Situacao = dsSemAutorizacao;
  QString Elemento;  // the document's own element: NFe, CTe, MDFe; for a letter its procEventoNFe
};

// The report of the documents of a text, ready to print, preview or export to PDF.
class TDocumentForm {
public:
  // The text holds one or more documents one after another (an NF-e lot), each alone
  // or with its protocol (nfeProc, cteProc, mdfeProc), and may carry the documents'
  // cancellation events (procEventoNFe, retEvento). A text that is no XML or holds no
  // document of the kind raises EspdSchemaError saying what it holds.
  TDocumentForm(TDocumentFormKind kind, const QString &xml, const TDocumentFormOptions &options);
  ~TDocumentForm();
  TCustomReport &Report() { return *report; }
  const std::vector<TFormDocument> &Documentos() const { return documentos; }
  // The document's own element alone, with its namespace, as its schema validates it; and
  // the element its issuer signed (the same, or the letter's evento).
  QString Xml(size_t documento) const;
  QString XmlAssinado(size_t documento) const;
  // What the clerk should know: the logo file that could not be read (the forms print
  // without it).
  const QStringList &Avisos() const { return avisos; }

private:
  struct TEstado;
  std::shared_ptr<TEstado> estado;
  std::unique_ptr<TCustomReport> report;
  std::vector<TFormDocument> documentos;
  QStringList avisos;
};
