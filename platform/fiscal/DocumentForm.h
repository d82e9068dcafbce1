#pragma once
// The printed forms of the fiscal documents (DANFE, DACTE, DAMDFE) drawn by the banded
// report engine from the document's XML (with its protocol, or alone): each form is one
// table of boxes and fields (data), the access key as Code 128 and as digits in groups
// of four, the rows of the document's items or documents, "SEM VALOR FISCAL" in the
// homologation environment and the contingency phrase for a document not issued
// normally. Portrait A4; the DANFE NFC-e on 80 mm paper with the QR code.
#include <QString>
#include <memory>

class TCustomReport;
class TMemoryTable;

// dfCCe draws the correction letter of a text holding the note's NFe and the letter's
// procEventoNFe under one root element "cartaCorrecao".
enum TDocumentFormKind { dfDanfe, dfDacte, dfDamdfe, dfDanfce, dfCCe };

struct TDocumentFormOptions {
  QString LogotipoEmitente;      // image file; empty: no logo
  QString MensagemContingencia;  // printed for a document of an emission type other than 1
  QString MensagemHomologacao;   // printed for a document of the homologation environment
};

// The report of one document with its rows, ready to print or export to PDF.
class TDocumentForm {
public:
  // XML that is not a document of the kind raises EspdSchemaError.
  TDocumentForm(TDocumentFormKind kind, const QString &xml, const TDocumentFormOptions &options);
  ~TDocumentForm();
  TCustomReport &Report() { return *report; }

private:
  std::unique_ptr<TMemoryTable> rows;
  std::unique_ptr<TCustomReport> report;
};
