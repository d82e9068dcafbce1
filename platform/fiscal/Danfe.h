#pragma once
// The DANFE (the printed form of an NF-e) drawn by the banded report engine from
// the note's XML (nfeProc with its protocol, or the NFe alone): the boxes and their
// fields are one table of data; the access key as Code 128 and as digits in groups
// of four; "SEM VALOR FISCAL" in the homologation environment and the contingency
// phrase for a note not issued normally. Portrait A4.
#include <QString>
#include <memory>

class TCustomReport;
class TMemoryTable;

struct TDanfeOptions {
  QString LogotipoEmitente;      // image file; empty: no logo
  QString MensagemContingencia;  // printed for a note of an emission type other than 1
  QString MensagemHomologacao;   // printed for a note of the homologation environment
};

// The report of one note with the rows of its items, ready to print or export to PDF.
class TDanfeReport {
public:
  // XML that is no NF-e raises EspdSchemaError.
  TDanfeReport(const QString &xml, const TDanfeOptions &options);
  ~TDanfeReport();
  TCustomReport &Report() { return *report; }

private:
  std::unique_ptr<TMemoryTable> items;
  std::unique_ptr<TCustomReport> report;
};
