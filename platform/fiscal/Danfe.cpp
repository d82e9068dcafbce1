/*
 * Does all its work in the constructor: the XML is parsed once, the items are copied into a memory
 * table, and the table of cells is turned into bands and printable objects. Captions and the
 * note's single fields are resolved to plain text on the spot, while the detail band stays bound
 * to the memory table by field name. The parsed XML is gone when the constructor returns, so
 * nothing that stays may point into it. Notices about environment and emission type are added to
 * the title band last.
 */
#include "Danfe.h"

#include "FiscalError.h"
#include "Report.h"

#include <QImage>
#include <map>
#include <pugixml.hpp>

namespace {

// One printable of the form: band, position and size in mm, font size, bold, alignment,
// and what it shows: "=text" a caption, "@path" the note's element (below infNFe; for an
// item, below det, with ";format" the number's display format),
// "#key" the key's digits in groups of four, "|key" the key as Code 128, "[]" a box.
struct Cell {
  TBandType band;
  double x, y, w, h, size;
  bool bold;
  int align;
  const char *what;
};

// Positions count from the top left of the cell's own band, so the column header, detail and
// summary cells start again near 0. The recipient's CNPJ and CPF share one place: a note carries
// one of the two, and the absent one becomes an empty label.
const Cell form[] = {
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

// pugixml answers a missing element with an empty node, whose text is "", so an optional field
// such as the carrier's name comes back as an empty string instead of an error. If several
// elements match, the first one counts.
QString at(const pugi::xml_node &n, const char *path) {
  return QString::fromUtf8(n.first_element_by_path(path).text().get());
}

}  // namespace

// Defined here because the header only forward-declares the two types that the unique_ptr members
// must delete. Members die in reverse order of declaration: the report goes first, while the table
// it reads still exists.
TDanfeReport::~TDanfeReport() = default;

TDanfeReport::TDanfeReport(const QString &xml, const TDanfeOptions &options) {
  pugi::xml_document doc;
  const QByteArray utf8 = xml.toUtf8();
  doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default & ~pugi::parse_doctype);
  pugi::xml_node root = doc.document_element();
  // Both accepted roots lead to the same node: nfeProc is stepped into, an NFe is taken as it
  // stands. In the second case the search for protNFe below finds nothing and the protocol line
  // stays blank.
  const pugi::xml_node nfe = QByteArray(root.name()) == "nfeProc" ? root.child("NFe") : root;
  const pugi::xml_node inf = nfe.child("infNFe");
  // Child lookups on an empty node give empty nodes again, so this one test also catches empty
  // text and a foreign root element.
  if (!inf) throw EspdSchemaError("DANFE: the XML holds no NF-e");
  // Drops the three letters "NFe" that stand before the digits in the Id. The bare key feeds the
  // bar code and the report title, the grouped one just the printed line.
  const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(3);
  const pugi::xml_node prot = root.child("protNFe").child("infProt");
  const QString protocol = prot ? "PROTOCOLO DE AUTORIZAÇÃO: " + at(prot, "nProt") + " - " + at(prot, "dhRecbto") : QString();
  QString grouped;
  // A key of 44 digits gives 11 groups with 10 spaces: at i = 40 the test 44 < 44 fails, so no
  // space trails the last group.
  for (int i = 0; i < key.size(); i += 4) grouped += key.mid(i, 4) + (i + 4 < key.size() ? " " : "");

  report = std::make_unique<TCustomReport>();
  report->SetReportTitle("DANFE " + key);
  // The column names must equal the paths of the detail cells, since those paths become the data
  // fields. A renamed path has to change here, in the row loops below and in the cell table
  // together.
  items = std::make_unique<TMemoryTable>(QStringList{"prod/cProd", "prod/xProd", "prod/NCM", "prod/CFOP", "prod/uCom",
                                                     "prod/qCom", "prod/vUnCom", "prod/vProd"});
  for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
    QVariantList row;
    for (const char *f : {"prod/cProd", "prod/xProd", "prod/NCM", "prod/CFOP", "prod/uCom"}) row << at(det, f);
    // The amounts travel with a decimal point; the report formats them as numbers.
    for (const char *f : {"prod/qCom", "prod/vUnCom", "prod/vProd"}) row << at(det, f).toDouble();
    items->AppendRow(row);
  }
  report->SetDataSource(items.get());

  std::map<TBandType, TReportBand *> bands;
  // Creates a band at its first use and returns the same one afterwards, so the cells of one band
  // need not stand together in the table.
  auto band = [&](TBandType type) {
    if (!bands.count(type)) bands[type] = new TReportBand(report.get(), type);
    return bands[type];
  };
  // Millimetres, indexed by the numeric value of TBandType, so the entries must follow that
  // enumeration's order. A 0 leaves the band the height it already has.
  const double heights[] = {110, 0, 6, 5, 0, 32};
  for (const Cell &c : form) {
    TReportBand *b = band(c.band);
    b->SetHeight(heights[c.band] ? heights[c.band] : b->Height());
    const QString what = QString::fromUtf8(c.what);
    TReportItem *item = nullptr;
    // The order of the tests matters: box and bar code are recognised in any band, and what is
    // left in the detail band is taken as a data field, whatever its first character. A fixed
    // caption there would need a branch before that one.
    if (what == "[]") {
      auto *box = new TReportShape(b);
      box->SetShape(qrsRectangle);
      box->SetPenWidth(0.2);
      item = box;
    } else if (what == "|key") {
      auto *bar = new TReportBarCode(b);
      bar->SetBarCodeType(bcCode128);
      bar->SetData(key);
      bar->SetModuleWidth(0.25);
      item = bar;
    } else if (c.band == rbDetail) {
      auto *field = new TReportDBText(b);
      // For "@prod/qCom;#,0.0000" the field is "prod/qCom" and the format "#,0.0000". Without a
      // semicolon, as in "@prod/NCM", the format is empty.
      field->SetDataField(what.mid(1).section(';', 0, 0));
      field->SetDisplayFormat(what.section(';', 1));
      item = field;
    } else {
      auto *label = new TReportLabel(b);
      // The two computed texts are tested before the general case, which would otherwise look for
      // them as elements below infNFe.
      label->SetCaption(what == "#key"        ? grouped
                        : what == "@protocolo" ? protocol
                        : what.startsWith('=') ? what.mid(1)
                                               : at(inf, what.mid(1).toUtf8().constData()));
      // Cells up to 6 mm high hold one line; the taller ones, such as the 7 mm protocol and the 22
      // mm additional information, wrap.
      label->SetWordWrap(c.h > 6);
      item = label;
    }
    item->SetBounds(c.x, c.y, c.w, c.h);
    item->SetAutoSize(false);
    // Boxes and the bar code carry size 0 in the table and get 7 here, so the font never receives
    // a zero size.
    item->Font().Size = c.size > 0 ? c.size : 7;
    item->Font().Bold = c.bold;
    item->SetAlignment(c.align);
  }
  TReportBand *title = band(rbTitle);
  if (!options.LogotipoEmitente.isEmpty()) {
    auto *logo = new TReportImage(title);
    logo->SetPicture(QImage(options.LogotipoEmitente));
    logo->SetKeepAspectRatio(true);
    // Fits above the issuer's name: the picture ends at 11 mm and the name begins at 12.
    logo->SetBounds(2, 1, 76, 10);
  }
  QStringList notices;
  if (at(inf, "ide/tpAmb") == "2") notices << options.MensagemHomologacao;
  // Anything but "1" counts, a missing tpEmis included. A homologation note issued in contingency
  // gets both notices, homologation first.
  if (at(inf, "ide/tpEmis") != "1") notices << options.MensagemContingencia;
  for (int i = 0; i < notices.size(); ++i) {
    auto *notice = new TReportLabel(title);
    notice->SetCaption(notices[i]);
    // The carrier's cells end at 96 mm, so the notices lie at 98 and 104 and the second ends at
    // 110. A third would need a taller title band.
    notice->SetBounds(0, 98 + 6 * i, 190, 6);
    notice->SetAutoSize(false);
    notice->SetAlignment(reportalign::Center);
    notice->Font().Size = 12;
    notice->Font().Bold = true;
    notice->Font().Color = Qt::red;
  }
}
