#include "DocumentForm.h"

#include "FiscalError.h"
#include "Report.h"

#include <QImage>
#include <cstring>
#include <map>
#include <pugixml.hpp>

namespace {

// One printable of a form: band, position and size in mm, font size, bold, alignment,
// and what it shows: "=text" a caption, "@path" the document's element (below its signed
// group; for a row, below the row's element, with ";format" a number's display format),
// "#key" the key's digits in groups of four, "|key" the key as Code 128, "[]" a box,
// "@protocolo" the authorisation protocol, "^path" an element from the form's root.
struct Cell {
  TBandType band;
  double x, y, w, h, size;
  bool bold;
  int align;
  const char *what;
};

const Cell danfe[] = {
    // Issuer, title, number and key.
    {rbTitle, 0, 0, 80, 32, 0, false, 0, "[]"},
    {rbTitle, 2, 12, 76, 5, 9, true, 2, "@emit/xNome"},
    {rbTitle, 2, 18, 76, 4, 7, false, 2, "@emit/enderEmit/xLgr"},
    {rbTitle, 2, 22, 76, 4, 7, false, 2, "@emit/enderEmit/xMun"},
    {rbTitle, 2, 26, 76, 4, 7, false, 2, "@emit/enderEmit/UF"},
    {rbTitle, 80, 0, 32, 32, 0, false, 0, "[]"},
    {rbTitle, 81, 2, 30, 6, 12, true, 2, "=DANFE"},
    {rbTitle, 81, 8, 30, 8, 6, false, 2, "=Documento Auxiliar da Nota Fiscal Eletrônica"},
    {rbTitle, 81, 17, 30, 4, 7, false, 2, "=0 - ENTRADA  1 - SAÍDA"},
    {rbTitle, 81, 21, 30, 5, 10, true, 2, "@ide/tpNF"},
    {rbTitle, 81, 26, 15, 5, 7, true, 0, "@ide/nNF"},
    {rbTitle, 97, 26, 14, 5, 7, true, 0, "@ide/serie"},
    {rbTitle, 112, 0, 78, 32, 0, false, 0, "[]"},
    {rbTitle, 114, 2, 74, 13, 0, false, 0, "|key"},
    {rbTitle, 114, 16, 74, 4, 6, false, 0, "=CHAVE DE ACESSO"},
    {rbTitle, 113, 20, 76, 5, 6.5, false, 2, "#key"},
    {rbTitle, 113, 25, 76, 7, 6, false, 2, "@protocolo"},
    {rbTitle, 0, 32, 120, 10, 0, false, 0, "[]"},
    {rbTitle, 1, 33, 118, 3, 6, false, 0, "=NATUREZA DA OPERAÇÃO"},
    {rbTitle, 1, 37, 118, 5, 8, false, 0, "@ide/natOp"},
    {rbTitle, 120, 32, 70, 10, 0, false, 0, "[]"},
    {rbTitle, 121, 33, 68, 3, 6, false, 0, "=INSCRIÇÃO ESTADUAL / CNPJ"},
    {rbTitle, 121, 37, 30, 5, 8, false, 0, "@emit/IE"},
    {rbTitle, 152, 37, 37, 5, 8, false, 0, "@emit/CNPJ"},
    // Recipient.
    {rbTitle, 0, 44, 190, 4, 7, true, 0, "=DESTINATÁRIO / REMETENTE"},
    {rbTitle, 0, 48, 130, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 49, 128, 3, 6, false, 0, "=NOME / RAZÃO SOCIAL"},
    {rbTitle, 1, 52, 128, 5, 8, false, 0, "@dest/xNome"},
    {rbTitle, 130, 48, 60, 9, 0, false, 0, "[]"},
    {rbTitle, 131, 49, 58, 3, 6, false, 0, "=CNPJ / CPF"},
    {rbTitle, 131, 52, 58, 5, 8, false, 0, "@dest/CNPJ"},
    {rbTitle, 131, 52, 58, 5, 8, false, 0, "@dest/CPF"},
    {rbTitle, 0, 57, 110, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 58, 108, 3, 6, false, 0, "=ENDEREÇO"},
    {rbTitle, 1, 61, 108, 5, 8, false, 0, "@dest/enderDest/xLgr"},
    {rbTitle, 110, 57, 60, 9, 0, false, 0, "[]"},
    {rbTitle, 111, 58, 58, 3, 6, false, 0, "=MUNICÍPIO"},
    {rbTitle, 111, 61, 58, 5, 8, false, 0, "@dest/enderDest/xMun"},
    {rbTitle, 170, 57, 20, 9, 0, false, 0, "[]"},
    {rbTitle, 171, 58, 18, 3, 6, false, 0, "=UF"},
    {rbTitle, 171, 61, 18, 5, 8, false, 0, "@dest/enderDest/UF"},
    // Taxes and totals.
    {rbTitle, 0, 68, 190, 4, 7, true, 0, "=CÁLCULO DO IMPOSTO"},
    {rbTitle, 0, 72, 38, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 73, 36, 3, 6, false, 0, "=BASE DE CÁLCULO DO ICMS"},
    {rbTitle, 1, 76, 36, 5, 8, false, 1, "@total/ICMSTot/vBC"},
    {rbTitle, 38, 72, 38, 9, 0, false, 0, "[]"},
    {rbTitle, 39, 73, 36, 3, 6, false, 0, "=VALOR DO ICMS"},
    {rbTitle, 39, 76, 36, 5, 8, false, 1, "@total/ICMSTot/vICMS"},
    {rbTitle, 76, 72, 38, 9, 0, false, 0, "[]"},
    {rbTitle, 77, 73, 36, 3, 6, false, 0, "=VALOR TOTAL DOS PRODUTOS"},
    {rbTitle, 77, 76, 36, 5, 8, false, 1, "@total/ICMSTot/vProd"},
    {rbTitle, 114, 72, 38, 9, 0, false, 0, "[]"},
    {rbTitle, 115, 73, 36, 3, 6, false, 0, "=VALOR DO FRETE"},
    {rbTitle, 115, 76, 36, 5, 8, false, 1, "@total/ICMSTot/vFrete"},
    {rbTitle, 152, 72, 38, 9, 0, false, 0, "[]"},
    {rbTitle, 153, 73, 36, 3, 6, false, 0, "=VALOR TOTAL DA NOTA"},
    {rbTitle, 153, 76, 36, 5, 9, true, 1, "@total/ICMSTot/vNF"},
    // Carrier.
    {rbTitle, 0, 83, 190, 4, 7, true, 0, "=TRANSPORTADOR / VOLUMES TRANSPORTADOS"},
    {rbTitle, 0, 87, 130, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 88, 128, 3, 6, false, 0, "=RAZÃO SOCIAL"},
    {rbTitle, 1, 91, 128, 5, 8, false, 0, "@transp/transporta/xNome"},
    {rbTitle, 130, 87, 60, 9, 0, false, 0, "[]"},
    {rbTitle, 131, 88, 58, 3, 6, false, 0, "=PESO BRUTO / PESO LÍQUIDO"},
    {rbTitle, 131, 91, 28, 5, 8, false, 1, "@transp/vol/pesoB"},
    {rbTitle, 160, 91, 28, 5, 8, false, 1, "@transp/vol/pesoL"},
    // Items.
    {rbColumnHeader, 0, 0, 190, 5, 0, false, 0, "[]"},
    {rbColumnHeader, 1, 1, 18, 4, 6, true, 0, "=CÓDIGO"},
    {rbColumnHeader, 20, 1, 78, 4, 6, true, 0, "=DESCRIÇÃO DO PRODUTO / SERVIÇO"},
    {rbColumnHeader, 99, 1, 14, 4, 6, true, 0, "=NCM"},
    {rbColumnHeader, 114, 1, 9, 4, 6, true, 0, "=CFOP"},
    {rbColumnHeader, 124, 1, 8, 4, 6, true, 0, "=UN"},
    {rbColumnHeader, 133, 1, 18, 4, 6, true, 1, "=QUANT."},
    {rbColumnHeader, 152, 1, 18, 4, 6, true, 1, "=V. UNIT."},
    {rbColumnHeader, 171, 1, 18, 4, 6, true, 1, "=V. TOTAL"},
    {rbDetail, 1, 0, 18, 4, 7, false, 0, "@prod/cProd"},
    {rbDetail, 20, 0, 78, 4, 7, false, 0, "@prod/xProd"},
    {rbDetail, 99, 0, 14, 4, 7, false, 0, "@prod/NCM"},
    {rbDetail, 114, 0, 9, 4, 7, false, 0, "@prod/CFOP"},
    {rbDetail, 124, 0, 8, 4, 7, false, 0, "@prod/uCom"},
    {rbDetail, 133, 0, 18, 4, 7, false, 1, "@prod/qCom;#,0.0000"},
    {rbDetail, 152, 0, 18, 4, 7, false, 1, "@prod/vUnCom;#,0.0000"},
    {rbDetail, 171, 0, 18, 4, 7, false, 1, "@prod/vProd;#,0.00"},
    // Additional information.
    {rbSummary, 0, 2, 190, 4, 7, true, 0, "=DADOS ADICIONAIS"},
    {rbSummary, 0, 6, 190, 24, 0, false, 0, "[]"},
    {rbSummary, 1, 7, 188, 22, 7, false, 0, "@infAdic/infCpl"},
};

// The header of the CT-e and MDF-e forms: issuer, title, key, protocol.
#define KOVRA_FORM_HEADER(TITLE, SUBTITLE)                                                \
  {rbTitle, 0, 0, 80, 32, 0, false, 0, "[]"}, {rbTitle, 2, 12, 76, 5, 9, true, 2, "@emit/xNome"}, \
      {rbTitle, 2, 18, 76, 4, 7, false, 2, "@emit/enderEmit/xLgr"},                              \
      {rbTitle, 2, 22, 76, 4, 7, false, 2, "@emit/enderEmit/xMun"},                              \
      {rbTitle, 2, 26, 76, 4, 7, false, 2, "@emit/CNPJ"}, {rbTitle, 80, 0, 32, 32, 0, false, 0, "[]"}, \
      {rbTitle, 81, 2, 30, 6, 12, true, 2, TITLE}, {rbTitle, 81, 9, 30, 8, 6, false, 2, SUBTITLE},   \
      {rbTitle, 112, 0, 78, 32, 0, false, 0, "[]"}, {rbTitle, 114, 2, 74, 13, 0, false, 0, "|key"}, \
      {rbTitle, 114, 16, 74, 4, 6, false, 0, "=CHAVE DE ACESSO"},                                 \
      {rbTitle, 113, 20, 76, 5, 6.5, false, 2, "#key"}, {rbTitle, 113, 25, 76, 7, 6, false, 2, "@protocolo"}

const Cell dacte[] = {
    KOVRA_FORM_HEADER("=DACTE", "=Documento Auxiliar do Conhecimento de Transporte Eletrônico"),
    {rbTitle, 81, 20, 15, 5, 7, true, 0, "@ide/nCT"},
    {rbTitle, 97, 20, 14, 5, 7, true, 0, "@ide/serie"},
    {rbTitle, 0, 32, 120, 10, 0, false, 0, "[]"},
    {rbTitle, 1, 33, 118, 3, 6, false, 0, "=CFOP - NATUREZA DA PRESTAÇÃO"},
    {rbTitle, 1, 37, 118, 5, 8, false, 0, "@ide/natOp"},
    {rbTitle, 120, 32, 70, 10, 0, false, 0, "[]"},
    {rbTitle, 121, 33, 68, 3, 6, false, 0, "=INÍCIO / TÉRMINO DA PRESTAÇÃO"},
    {rbTitle, 121, 37, 34, 5, 8, false, 0, "@ide/xMunIni"},
    {rbTitle, 155, 37, 34, 5, 8, false, 0, "@ide/xMunFim"},
    {rbTitle, 0, 44, 95, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 45, 93, 3, 6, false, 0, "=REMETENTE"},
    {rbTitle, 1, 48, 93, 5, 8, false, 0, "@rem/xNome"},
    {rbTitle, 95, 44, 95, 9, 0, false, 0, "[]"},
    {rbTitle, 96, 45, 93, 3, 6, false, 0, "=DESTINATÁRIO"},
    {rbTitle, 96, 48, 93, 5, 8, false, 0, "@dest/xNome"},
    {rbTitle, 0, 55, 63, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 56, 61, 3, 6, false, 0, "=PRODUTO PREDOMINANTE"},
    {rbTitle, 1, 59, 61, 5, 8, false, 0, "@infCTeNorm/infCarga/proPred"},
    {rbTitle, 63, 55, 63, 9, 0, false, 0, "[]"},
    {rbTitle, 64, 56, 61, 3, 6, false, 0, "=VALOR TOTAL DA CARGA"},
    {rbTitle, 64, 59, 61, 5, 8, false, 1, "@infCTeNorm/infCarga/vCarga"},
    {rbTitle, 126, 55, 64, 9, 0, false, 0, "[]"},
    {rbTitle, 127, 56, 62, 3, 6, false, 0, "=VALOR TOTAL DA PRESTAÇÃO"},
    {rbTitle, 127, 59, 62, 5, 9, true, 1, "@vPrest/vTPrest"},
    {rbColumnHeader, 0, 0, 190, 5, 0, false, 0, "[]"},
    {rbColumnHeader, 1, 1, 120, 4, 6, true, 0, "=DOCUMENTOS ORIGINÁRIOS - CHAVE DA NF-e"},
    {rbDetail, 1, 0, 120, 4, 7, false, 0, "@chave"},
    {rbSummary, 0, 2, 190, 4, 7, true, 0, "=OBSERVAÇÕES"},
    {rbSummary, 0, 6, 190, 24, 0, false, 0, "[]"},
    {rbSummary, 1, 7, 188, 22, 7, false, 0, "@compl/xObs"},
};

const Cell damdfe[] = {
    KOVRA_FORM_HEADER("=DAMDFE", "=Documento Auxiliar do Manifesto Eletrônico de Documentos Fiscais"),
    {rbTitle, 81, 20, 15, 5, 7, true, 0, "@ide/nMDF"},
    {rbTitle, 97, 20, 14, 5, 7, true, 0, "@ide/serie"},
    {rbTitle, 0, 32, 38, 10, 0, false, 0, "[]"},
    {rbTitle, 1, 33, 36, 3, 6, false, 0, "=UF CARREGAMENTO"},
    {rbTitle, 1, 37, 36, 5, 8, false, 0, "@ide/UFIni"},
    {rbTitle, 38, 32, 38, 10, 0, false, 0, "[]"},
    {rbTitle, 39, 33, 36, 3, 6, false, 0, "=UF DESCARREGAMENTO"},
    {rbTitle, 39, 37, 36, 5, 8, false, 0, "@ide/UFFim"},
    {rbTitle, 76, 32, 38, 10, 0, false, 0, "[]"},
    {rbTitle, 77, 33, 36, 3, 6, false, 0, "=QTD. NF-e"},
    {rbTitle, 77, 37, 36, 5, 8, false, 1, "@tot/qNFe"},
    {rbTitle, 114, 32, 38, 10, 0, false, 0, "[]"},
    {rbTitle, 115, 33, 36, 3, 6, false, 0, "=VALOR DA CARGA"},
    {rbTitle, 115, 37, 36, 5, 8, false, 1, "@tot/vCarga"},
    {rbTitle, 152, 32, 38, 10, 0, false, 0, "[]"},
    {rbTitle, 153, 33, 36, 3, 6, false, 0, "=PESO TOTAL (KG)"},
    {rbTitle, 153, 37, 36, 5, 8, false, 1, "@tot/qCarga"},
    {rbTitle, 0, 44, 63, 9, 0, false, 0, "[]"},
    {rbTitle, 1, 45, 61, 3, 6, false, 0, "=PLACA DO VEÍCULO"},
    {rbTitle, 1, 48, 61, 5, 8, false, 0, "@infModal/rodo/veicTracao/placa"},
    {rbTitle, 63, 44, 63, 9, 0, false, 0, "[]"},
    {rbTitle, 64, 45, 61, 3, 6, false, 0, "=RNTRC"},
    {rbTitle, 64, 48, 61, 5, 8, false, 0, "@infModal/rodo/infANTT/RNTRC"},
    {rbTitle, 126, 44, 64, 9, 0, false, 0, "[]"},
    {rbTitle, 127, 45, 62, 3, 6, false, 0, "=CONDUTOR"},
    {rbTitle, 127, 48, 62, 5, 8, false, 0, "@infModal/rodo/veicTracao/condutor/xNome"},
    {rbColumnHeader, 0, 0, 190, 5, 0, false, 0, "[]"},
    {rbColumnHeader, 1, 1, 120, 4, 6, true, 0, "=DOCUMENTOS VINCULADOS - CHAVE DA NF-e"},
    {rbDetail, 1, 0, 120, 4, 7, false, 0, "@chNFe"},
    {rbSummary, 0, 2, 190, 4, 7, true, 0, "=INFORMAÇÕES COMPLEMENTARES"},
    {rbSummary, 0, 6, 190, 24, 0, false, 0, "[]"},
    {rbSummary, 1, 7, 188, 22, 7, false, 0, "@infAdic/infCpl"},
};
#undef KOVRA_FORM_HEADER

const Cell danfce[] = {
    {rbTitle, 0, 0, 74, 5, 8, true, 2, "@emit/xNome"},
    {rbTitle, 0, 5, 74, 4, 6, false, 2, "@emit/CNPJ"},
    {rbTitle, 0, 9, 74, 4, 6, false, 2, "@emit/enderEmit/xLgr"},
    {rbTitle, 0, 14, 74, 8, 7, true, 2, "=DANFE NFC-e - Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"},
    {rbColumnHeader, 0, 0, 44, 4, 6, true, 0, "=DESCRIÇÃO"},
    {rbColumnHeader, 44, 0, 14, 4, 6, true, 1, "=QTDE"},
    {rbColumnHeader, 58, 0, 16, 4, 6, true, 1, "=VALOR"},
    {rbDetail, 0, 0, 44, 4, 6, false, 0, "@prod/xProd"},
    {rbDetail, 44, 0, 14, 4, 6, false, 1, "@prod/qCom;#,0.000"},
    {rbDetail, 58, 0, 16, 4, 6, false, 1, "@prod/vProd;#,0.00"},
    {rbSummary, 0, 1, 44, 5, 8, true, 0, "=VALOR TOTAL R$"},
    {rbSummary, 44, 1, 30, 5, 8, true, 1, "@total/ICMSTot/vNF"},
    {rbSummary, 0, 7, 74, 4, 6, false, 2, "=Consulte pela Chave de Acesso em"},
    {rbSummary, 0, 11, 74, 4, 6, false, 2, "@urlChave"},
    {rbSummary, 0, 15, 74, 4, 6, false, 2, "#key"},
    {rbSummary, 0, 19, 74, 7, 6, false, 2, "@protocolo"},
    {rbSummary, 17, 27, 40, 40, 0, false, 0, "|qr"},
};

// The correction letter: the note's NFe and the letter's procEventoNFe under one root.
const Cell cce[] = {
    {rbTitle, 0, 0, 190, 8, 12, true, 2, "=CARTA DE CORREÇÃO ELETRÔNICA"},
    {rbTitle, 0, 10, 190, 16, 0, false, 0, "[]"},
    {rbTitle, 2, 11, 120, 5, 9, true, 0, "@emit/xNome"},
    {rbTitle, 2, 16, 120, 4, 7, false, 0, "@emit/CNPJ"},
    {rbTitle, 112, 11, 76, 10, 0, false, 0, "|key"},
    {rbTitle, 0, 28, 190, 10, 0, false, 0, "[]"},
    {rbTitle, 1, 29, 188, 3, 6, false, 0, "=CHAVE DE ACESSO DA NF-e"},
    {rbTitle, 1, 32, 188, 5, 8, false, 0, "#key"},
    {rbTitle, 0, 40, 95, 10, 0, false, 0, "[]"},
    {rbTitle, 1, 41, 93, 3, 6, false, 0, "=PROTOCOLO DO EVENTO"},
    {rbTitle, 1, 44, 93, 5, 8, false, 0, "^procEventoNFe/retEvento/infEvento/nProt"},
    {rbTitle, 95, 40, 95, 10, 0, false, 0, "[]"},
    {rbTitle, 96, 41, 93, 3, 6, false, 0, "=SEQUÊNCIA / REGISTRO"},
    {rbTitle, 96, 44, 10, 5, 8, false, 0, "^procEventoNFe/evento/infEvento/nSeqEvento"},
    {rbTitle, 110, 44, 79, 5, 8, false, 0, "^procEventoNFe/retEvento/infEvento/dhRegEvento"},
    {rbTitle, 0, 52, 190, 4, 7, true, 0, "=CORREÇÃO"},
    {rbTitle, 0, 56, 190, 30, 0, false, 0, "[]"},
    {rbTitle, 1, 57, 188, 28, 8, false, 0, "^procEventoNFe/evento/infEvento/detEvento/xCorrecao"},
    {rbSummary, 0, 2, 190, 4, 7, true, 0, "=CONDIÇÕES DE USO"},
    {rbSummary, 0, 6, 190, 24, 0, false, 0, "[]"},
    {rbSummary, 1, 7, 188, 22, 6, false, 0, "^procEventoNFe/evento/infEvento/detEvento/xCondUso"},
};

// What tells the documents apart: their root, signed group, protocol, Id prefix, the
// repeated element of the rows and the row's columns, and the form.
struct Kind {
  const char *procRoot, *docRoot, *signedTag, *protTag, *idPrefix, *rowPath;
  QStringList columns;  // relative to the row; those after ";" are numbers
  const Cell *cells;
  size_t cellCount;
  double paperWidth;  // mm; 0: A4
  double titleHeight, summaryHeight, noticeTop;  // mm
};

const Kind kinds[] = {
    {"nfeProc", "NFe", "infNFe", "protNFe", "NFe", "det",
     {"prod/cProd", "prod/xProd", "prod/NCM", "prod/CFOP", "prod/uCom", ";prod/qCom", ";prod/vUnCom", ";prod/vProd"},
     danfe, std::size(danfe), 0, 110, 32, 98},
    {"cteProc", "CTe", "infCte", "protCTe", "CTe", "infCTeNorm/infDoc/infNFe", {"chave"}, dacte, std::size(dacte), 0, 110, 32, 98},
    {"mdfeProc", "MDFe", "infMDFe", "protMDFe", "MDFe", "infDoc/infMunDescarga/infNFe", {"chNFe"}, damdfe,
     std::size(damdfe), 0, 110, 32, 98},
    {"nfeProc", "NFe", "infNFe", "protNFe", "NFe", "det", {"prod/xProd", ";prod/qCom", ";prod/vProd"}, danfce,
     std::size(danfce), 80, 36, 70, 23},
    {"cartaCorrecao", "NFe", "infNFe", "", "NFe", "", {}, cce, std::size(cce), 0, 96, 32, 88},
};

QString at(const pugi::xml_node &n, const char *path) {
  return QString::fromUtf8(n.first_element_by_path(path).text().get());
}

}  // namespace

TDocumentForm::~TDocumentForm() = default;

TDocumentForm::TDocumentForm(TDocumentFormKind formKind, const QString &xml, const TDocumentFormOptions &options) {
  const Kind &k = kinds[formKind];
  pugi::xml_document doc;
  const QByteArray utf8 = xml.toUtf8();
  doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default & ~pugi::parse_doctype);
  pugi::xml_node root = doc.document_element();
  const pugi::xml_node doc0 = QByteArray(root.name()) == k.procRoot ? root.child(k.docRoot) : root;
  const pugi::xml_node inf = doc0.child(k.signedTag);
  if (!inf) throw EspdSchemaError(QString("Printed form: the XML holds no %1").arg(k.docRoot));
  const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(int(strlen(k.idPrefix)));
  const pugi::xml_node prot = root.child(k.protTag).child("infProt");
  const QString protocol = prot ? "PROTOCOLO DE AUTORIZAÇÃO: " + at(prot, "nProt") + " - " + at(prot, "dhRecbto") : QString();
  QString grouped;
  for (int i = 0; i < key.size(); i += 4) grouped += key.mid(i, 4) + (i + 4 < key.size() ? " " : "");

  report = std::make_unique<TCustomReport>();
  report->SetReportTitle(QString(k.docRoot) + " " + key);
  if (k.paperWidth > 0) {
    report->SetPaperSize(k.paperWidth, 297);
    report->SetMargins(3, 3, 3, 3);
  }
  QStringList names;
  for (const QString &c : k.columns) names << QString(c).remove(';');
  rows = std::make_unique<TMemoryTable>(names);
  const QByteArray rowPath = k.rowPath;
  const QByteArray rowTag = rowPath.mid(rowPath.lastIndexOf('/') + 1);
  const pugi::xml_node first = rowPath.isEmpty() ? pugi::xml_node() : inf.first_element_by_path(rowPath.constData());
  // Rows under several parents (the MDF-e's unloading cities) follow each other.
  for (pugi::xml_node parent = first.parent(); first && parent; parent = parent.next_sibling(first.parent().name()))
    for (pugi::xml_node r = parent.child(rowTag.constData()); r; r = r.next_sibling(rowTag.constData())) {
      QVariantList row;
      // The amounts travel with a decimal point; the report formats them as numbers.
      for (const QString &c : k.columns)
        row << (c.startsWith(';') ? QVariant(at(r, c.mid(1).toUtf8().constData()).toDouble())
                                  : QVariant(at(r, c.toUtf8().constData())));
      rows->AppendRow(row);
    }
  report->SetDataSource(rows.get());
  report->SetPrintIfEmpty(true);  // a form without rows (the correction letter) still has its page

  std::map<TBandType, TReportBand *> bands;
  auto band = [&](TBandType type) {
    if (!bands.count(type)) bands[type] = new TReportBand(report.get(), type);
    return bands[type];
  };
  const double heights[] = {k.titleHeight, 0, 6, 5, 0, k.summaryHeight};
  for (size_t n = 0; n < k.cellCount; ++n) {
    const Cell &c = k.cells[n];
    TReportBand *b = band(c.band);
    b->SetHeight(heights[c.band] ? heights[c.band] : b->Height());
    const QString what = QString::fromUtf8(c.what);
    TReportItem *item = nullptr;
    if (what == "[]") {
      auto *box = new TReportShape(b);
      box->SetShape(qrsRectangle);
      box->SetPenWidth(0.2);
      item = box;
    } else if (what == "|key" || what == "|qr") {
      auto *bar = new TReportBarCode(b);
      bar->SetBarCodeType(what == "|key" ? bcCode128 : bcQRCode);
      bar->SetData(what == "|key" ? key : QString::fromUtf8(doc0.child("infNFeSupl").child("qrCode").text().get()));
      bar->SetModuleWidth(what == "|key" ? 0.25 : 0.5);
      item = bar;
    } else if (c.band == rbDetail) {
      auto *field = new TReportDBText(b);
      field->SetDataField(what.mid(1).section(';', 0, 0));
      field->SetDisplayFormat(what.section(';', 1));
      item = field;
    } else {
      auto *label = new TReportLabel(b);
      label->SetCaption(what == "#key"        ? grouped
                        : what == "@protocolo" ? protocol
                        : what == "@urlChave"  ? QString::fromUtf8(doc0.child("infNFeSupl").child("urlChave").text().get())
                        : what.startsWith('=') ? what.mid(1)
                        : what.startsWith('^') ? at(root, what.mid(1).toUtf8().constData())
                                               : at(inf, what.mid(1).toUtf8().constData()));
      label->SetWordWrap(c.h > 6);
      item = label;
    }
    item->SetBounds(c.x, c.y, c.w, c.h);
    item->SetAutoSize(false);
    item->Font().Size = c.size > 0 ? c.size : 7;
    item->Font().Bold = c.bold;
    item->SetAlignment(c.align);
  }
  TReportBand *title = band(rbTitle);
  if (!options.LogotipoEmitente.isEmpty()) {
    auto *logo = new TReportImage(title);
    logo->SetPicture(QImage(options.LogotipoEmitente));
    logo->SetKeepAspectRatio(true);
    logo->SetBounds(2, 1, 76, 10);
  }
  QStringList notices;
  if (at(inf, "ide/tpAmb") == "2") notices << options.MensagemHomologacao;
  if (at(inf, "ide/tpEmis") != "1") notices << options.MensagemContingencia;
  for (int i = 0; i < notices.size(); ++i) {
    auto *notice = new TReportLabel(title);
    notice->SetCaption(notices[i]);
    notice->SetBounds(0, k.noticeTop + 6 * i, report->ContentWidth(), 6);
    notice->SetAutoSize(false);
    notice->SetAlignment(reportalign::Center);
    notice->Font().Size = 12;
    notice->Font().Bold = true;
    notice->Font().Color = Qt::red;
  }
}
