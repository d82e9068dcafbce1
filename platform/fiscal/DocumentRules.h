#pragma once
// The tax authorities' rules on a document that its schema cannot state, checked on the
// document's signed group (infNFe, infCte, infMDFe) before it is signed:
//  - "CNPJ", "CPF": every CNPJ and CPF of every party has its check digits (a CT-e's CNPJ of
//    zeros stands for a party not established in Brazil, as its schema allows);
//  - "qCom", "qTrib": an NF-e item's goods value (vProd) is its commercial and its taxable
//    quantity at their unit prices, within a cent;
//  - "indFinal": a recipient in Brazil without state registration (indIEDest 9) buys as a
//    final consumer; "ICMSUFDest": an item of a taxed sale to a final consumer of another state has
//    the destination's share, "ICMSUFDestIndevido": no other item has it; "pICMSInter": its
//    interstate rate is 4, 7 or 12;
//  - "vBC", "vICMS", "vBCST", "vST", "vIPI", "vFrete", "vSeg", "vDesc", "vICMSUFDest",
//    "vFCPUFDest", "vICMSUFRemet": an NF-e's totals are the sums of its items';
//  - "vProd": an NF-e's product total is the sum of the items that count (indTot 1);
//  - "vNF": an NF-e's note total is the sum of what makes it (products less discount and
//    the relieved ICMS that its items deduct, indDeduzDeson 1, plus ST, FCP-ST, freight,
//    insurance, other, import tax, IPI, returned IPI and services);
//  - "vPag": the payments less the change are the note total (unless every payment is of
//    form 90, without payment);
//  - "vLiq", "vDup": an invoice's net value is its original value less its discount, and
//    its duplicates add up to it;
//  - "chave": every access key the document refers to has its check digit;
//  - "codigo": the key's numeric code (cNF, cCT, cMDF) is not the document's number and no
//    trivial sequence (one digit repeated, or digits counting up);
//  - "contingencia": an NF-e or CT-e of an emission type other than 1 carries dhCont and
//    xJust, one of type 1 neither.
#include <QString>
#include <vector>

namespace pugi {
class xml_node;
}

struct TDocumentRuleViolation {
  QString Rule;   // the rule's name above
  QString Path;   // the element below the signed group ("dest/CNPJ", "total/ICMSTot/vNF")
  QString Value;  // what the document holds there
  QString Text;   // what the rule wants, in words
};

// Every broken rule of the document, in the order of the list above; document is "NFe",
// "CTe" or "MDFe" (the layout's document).
std::vector<TDocumentRuleViolation> CheckDocumentRules(const pugi::xml_node &signedGroup, const QString &document);
