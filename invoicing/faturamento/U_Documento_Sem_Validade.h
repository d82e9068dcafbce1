#pragma once
// The document without fiscal validity ("ppReport_Doc") of the notes of key list 0 whose
// order category makes one: a page per note with its company, recipient, titles, products
// and transport, built once on the form that previews it.
class TComponent;
class TQuery;
class TppImage;
class TppReport;

struct TDocumentoSemValidade {
  TQuery *Q_Doc = nullptr, *Q_Item = nullptr, *Q_Tit = nullptr;
  TppReport *ppReport_Doc = nullptr;
  TppImage *ppImage_Doc = nullptr;
};

// The report and its queries; once laid out, its notes are set to 'I' (committed).
TDocumentoSemValidade CriaDocumentoSemValidade(TComponent *Owner);
