/*
 * Builds the note's layout in code and fills its worded lines while printing. The constructor
 * creates the two queries, the two number-to-words components and the bands, then hooks the print
 * events. DetailBand1BeforePrint runs for each note: it reopens Q_Titulos with the note's key, so
 * the sub-detail that follows lists that note's titles, and writes the four worded labels. The
 * enabled state of QRLabelReferente passes between the group header's event and the sub-detail's.
 * Visualiza opens Q_Relatorio, so the chosen keys must already be in kovra.clausula_in under chave
 * 0.
 */
#include "U_RRelatorioNotaPromissoria.h"

#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_Utils.h"

TF_RRelatorioNotaPromissoria *F_RRelatorioNotaPromissoria = nullptr;

namespace {

// A text in words over two lines of their widths (broken at the first's), each continued
// with " *" to its end.
QPair<QString, QString> TextoEmDuasLinhas(const QString &Texto, const TReportFont &Fonte, double Largura1,
                                          double Largura2) {
  // Both lines are wrapped at the first width; preenche then fits the second to its own, cutting
  // what is too wide and topping up what is short. The long run of " *" gives a short text a
  // second line to start from.
  const QStringList linhas = WrapText(Texto + ReplicaTexto(" *", 300), Fonte, Largura1);
  // The labels do not grow: each line takes " *" pairs while they fit.
  auto preenche = [&](QString linha, double largura) {
    while (!linha.isEmpty() && (TextWidthMm(linha, Fonte) > largura || linha.endsWith(' '))) linha.chop(1);
    while (TextWidthMm(linha + " *", Fonte) <= largura) linha += " *";
    return linha;
  };
  // value() gives an empty string where the wrap yielded fewer lines, so a missing line comes out
  // as " *" pairs and not as an index error.
  return {preenche(linhas.value(0), Largura1), preenche(linhas.value(1), Largura2)};
}

}  // namespace

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(TComponent *AOwner) : TF_Relatorio_Default(AOwner) {
  SetName("F_RRelatorioNotaPromissoria");
  F_RRelatorioNotaPromissoria = this;
  SetReportTitle("NOTA PROMISSÓRIA");
  // Sizes and positions are in millimetres. With margins of 10 the usable width is 190.1, and the
  // inner box drawn by the bands runs from 1.1 to 1.1 + 187.6 = 188.7.
  SetPaperSize(210.1, 137.6);
  SetMargins(10, 10, 10, 10);
  SetPrintIfEmpty(true);
  QRBand2->SetEnabled(false);
  QRBand4->SetEnabled(false);

  // The joins to customer and company are inner, so a title lacking either gives no note. The
  // month is asked for in Portuguese whatever the session's language, and trimmed because 'Month'
  // comes padded with blanks. Day and year come as text, such as '05', and are turned back into
  // numbers when they are put in words.
  Q_Relatorio = ConsultaNomeada(
      this, "Q_Relatorio",
      "SELECT T.SEQUENCIAL_TITULO_RECEBER,\n"
      "       TO_CHAR(T.DATA_VENCIMENTO, 'DD') DIA_VENCIMENTO,\n"
      "       RTRIM(TO_CHAR(t.data_vencimento,'Month','NLS_DATE_LANGUAGE=PORTUGUESE')) MES_VENCIMENTO,\n"
      "       TO_CHAR(T.DATA_VENCIMENTO, 'YYYY') ANO_VENCIMENTO,\n"
      "       T.NUMERO_TITULO, T.VALOR,\n"
      "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CGC_EMPRESA, E.CIDADE || '/' || E.UF CIDADE_UF,\n"
      "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, 'RG: ' || C.INSCRICAO_ESTADUAL RG_CLIENTE,\n"
      "       C.ENDERECO || ' ' || C.NUMERO || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || '/' || C.UF ENDERECO_CLIENTE,\n"
      "       E.CIDADE || '/' || E.UF || ', ' || TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.CLIENTE C, KOVRA_FIS.EMPRESA E\n"
      " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "   AND t.sequencial_titulo_receber IN (SELECT numero FROM kovra.clausula_in WHERE chave = 0)\n"
      " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  // The settled titles a note replaces: the origins of the conversions that made it.
  Q_Titulos = ConsultaNomeada(this, "Q_Titulos",
                              "select t.numero_titulo,\n"
                              "t.valor,\n"
                              "r.valor_liquido\n"
                              "  from kovra_fin.item_conversao_receber d, kovra_fin.item_conversao_receber o,\n"
                              "       kovra_fin.titulo_receber t, kovra_fin.recebimento_fatura r, kovra_fin.tipo_baixa tb\n"
                              " where d.sequencial_titulo_destino = :sequencial_titulo_receber and d.tipo = 'D'\n"
                              "   and o.sequencial_conversao = d.sequencial_conversao and o.tipo = 'O'\n"
                              "   and t.sequencial_titulo_receber = o.sequencial_titulo_origem\n"
                              "   and r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
                              "   and tb.codigo_tipo_baixa = r.codigo_tipo_baixa and tb.tipo = 'V'\n"
                              " order by t.numero_titulo");
  SetDataSet(Q_Relatorio);
  // QRSubDetail1 is given a bare pointer to this source, so the form holds it for as long as the
  // report is in use.
  fonteTitulos = std::make_unique<TDataSetReportSource>(Q_Titulos);

  Extenso1 = new TExtenso(this);
  Extenso1->SetName("Extenso1");
  Extenso1->SetMoedaSingular("real");
  Extenso1->SetMoedaPlural("reais");
  Extenso1->SetCentavoSingular("centavo");
  Extenso1->SetCentavoPlural("centavos");
  Extenso2 = new TExtenso(this);
  Extenso2->SetName("Extenso2");
  // Extenso2 words the day and the year, which are not money: its unit names are emptied, and the
  // words around the numbers come from DetailBand1BeforePrint.
  for (auto setter : {&TExtenso::SetMoedaSingular, &TExtenso::SetMoedaPlural, &TExtenso::SetCentavoSingular,
                      &TExtenso::SetCentavoPlural})
    (Extenso2->*setter)(QString());

  enum { L = reportalign::Left, R = reportalign::Right, C = reportalign::Center };
  auto fonte = [](TReportItem *i, int tamanho, bool negrito) {
    // Shrinking is the default for the items made by these helpers. It is turned off further down
    // for the four worded lines, since their text is measured against the label's width at the
    // full font size.
    i->SetShrinkToFit(true);
    i->Font().Name = "Arial";
    i->Font().Size = tamanho;
    i->Font().Bold = negrito;
  };
  auto rotulo = [&](TReportBand *b, const QString &texto, double x, double y, double w, int alinha = L, int tamanho = 10,
                    bool negrito = false) {
    auto *l = new TQRLabel(b);
    l->SetAutoSize(false);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 4.6);
    l->SetAlignment(alinha);
    fonte(l, tamanho, negrito);
    return l;
  };
  auto campo = [&](TReportBand *b, const QString &c, double x, double y, double w, int alinha = L, int tamanho = 10,
                   bool negrito = false, const QString &mascara = {}) {
    auto *d = new TQRDBText(b);
    d->SetAutoSize(false);
    d->SetDataField(c);
    d->SetBounds(x, y, w, 4.6);
    d->SetAlignment(alinha);
    d->SetMask(mascara);
    fonte(d, tamanho, negrito);
    return d;
  };
  auto forma = [](TReportBand *b, TReportShapeType tipo, double x, double y, double w, double h) {
    auto *s = new TQRShape(b);
    s->SetShape(tipo);
    s->SetBounds(x, y, w, h);
    return s;
  };

  DetailBand1 = new TQRBand(this, rbDetail);
  DetailBand1->SetName("DetailBand1");
  DetailBand1->SetHeight(79.1);
  // The frame has no bottom side: the box goes on through the group header and the sub-detail
  // rows, and the line in GroupFooterBand1 closes it.
  DetailBand1->Frame().DrawTop = DetailBand1->Frame().DrawLeft = DetailBand1->Frame().DrawRight = true;
  TReportBand *d = DetailBand1;
  forma(d, qrsRectangle, 1.1, 1.1, 187.6, 76.7);
  rotulo(d, "Vencimento", 106.9, 3.2, 18.5);
  campo(d, "DIA_VENCIMENTO", 126.2, 3.2, 5.8, C);
  rotulo(d, "de", 132.8, 3.2, 4.0);
  campo(d, "MES_VENCIMENTO", 138.4, 3.2, 33.3, C);
  rotulo(d, "de", 172.0, 3.2, 4.0);
  campo(d, "ANO_VENCIMENTO", 176.7, 3.2, 9.8, R);
  rotulo(d, "Nº", 3.7, 11.9, 4.5, L, 11, true);
  campo(d, "NUMERO_TITULO", 9.3, 11.9, 35.2, L, 11, true);
  campo(d, "VALOR", 150.3, 11.9, 36.2, R, 11, true, "R$,0.00");
  rotulo(d, "Ao (s)", 3.7, 19.8, 9.5);
  // Created empty and filled for each note. The widths given here, 171.7 and 100.5, are read back
  // to break the text, so resizing a label is enough to move the break.
  QRLabelData1 = rotulo(d, {}, 14.3, 19.8, 171.7);
  // The rule lies just under its label: 21.2 + 3.8 = 25.0, while the label ends at 19.8 + 4.6 =
  // 24.4.
  forma(d, qrsHorLine, 14.8, 21.2 + 3.8, 171.2, 0.2);
  QRLabelData2 = rotulo(d, {}, 3.7, 25.4, 100.5);
  forma(d, qrsHorLine, 3.4, 26.7 + 3.8, 100.8, 0.2);
  rotulo(d, "pagarei por esta única via de NOTA PROMISSÓRIA", 105.8, 25.7, 80.7, R);
  rotulo(d, "ao", 3.7, 31.0, 4.0);
  campo(d, "RAZAO_SOCIAL_EMPRESA", 9.0, 31.0, 97.6);
  rotulo(d, "CPF/CNPJ", 109.5, 31.0, 16.9);
  campo(d, "CGC_EMPRESA", 129.1, 31.0, 53.2);
  rotulo(d, "ou à sua ordem, a quantia de", 3.7, 38.1, 45.0);
  // the value in words on grey (14145495), the grey drawn first
  for (const auto &[x, y, w] : {std::tuple{50.8, 38.1, 135.7}, std::tuple{3.7, 43.7, 182.8}}) {
    auto *fundo = forma(d, qrsRectangle, x, y, w, 4.6);
    fundo->SetBrushColor(QColor(0xD7, 0xD7, 0xD7));
    fundo->SetPenWidth(0);
  }
  QRLabelValor1 = rotulo(d, {}, 50.8, 38.1, 135.7);
  QRLabelValor2 = rotulo(d, {}, 3.7, 43.7, 182.8);
  // the lines in words are cut and filled to their own widths
  for (TQRLabel *l : {QRLabelData1, QRLabelData2, QRLabelValor1, QRLabelValor2}) l->SetShrinkToFit(false);
  rotulo(d, "em moeda corrente deste país, pagável em ", 3.7, 50.0, 67.2);
  campo(d, "CIDADE_UF", 72.8, 50.0, 113.0);
  rotulo(d, "Emitente:", 3.7, 59.5, 15.1);
  campo(d, "RAZAO_SOCIAL_CLIENTE", 19.6, 59.5, 90.2);
  campo(d, "DATA_EMISSAO", 115.1, 59.0, 70.4, C);
  rotulo(d, "CPF/CNPJ:", 3.7, 64.6, 18.0);
  campo(d, "CGC_CLIENTE", 23.3, 64.6, 41.0);
  campo(d, "RG_CLIENTE", 65.6, 64.6, 44.5);
  forma(d, qrsHorLine, 115.4, 69.6, 70.1, 0.2);
  rotulo(d, "Endereço:", 3.7, 70.1, 15.9);
  campo(d, "ENDERECO_CLIENTE", 20.4, 70.1, 89.7);

  QRSubDetail1 = new TQRSubDetail(this);
  QRSubDetail1->SetName("QRSubDetail1");
  QRSubDetail1->SetMaster(DetailBand1);
  QRSubDetail1->SetDataSet(fonteTitulos.get());
  QRSubDetail1->SetHeight(4.8);
  // A note that replaced no title still gets its sub-detail, so the lower part of the box is
  // printed for it too.
  QRSubDetail1->SetPrintIfEmpty(true);
  forma(QRSubDetail1, qrsRightAndLeft, 1.1, 0, 187.6, 4.8);
  QRLabelReferente = rotulo(QRSubDetail1, "Nota Promissória referente ao(s) Título(s) :", 5.3, 0.3, 65.1);
  campo(QRSubDetail1, "NUMERO_TITULO", 76.2, 0.3, 29.9);
  campo(QRSubDetail1, "VALOR", 116.4, 0.3, 30.7, R, 10, false, ",0.00");
  campo(QRSubDetail1, "VALOR_LIQUIDO", 154.5, 0.3, 30.7, R, 10, false, ",0.00");

  GroupHeaderBand1 = new TQRBand(this, rbGroupHeader);
  GroupHeaderBand1->SetName("GroupHeaderBand1");
  GroupHeaderBand1->SetHeight(5.6);
  GroupHeaderBand1->Frame().DrawLeft = GroupHeaderBand1->Frame().DrawRight = true;
  forma(GroupHeaderBand1, qrsRightAndLeft, 1.1, 0.0, 187.6, 5.6);
  rotulo(GroupHeaderBand1, "Número Título", 76.2, 0.5, 30.7);
  rotulo(GroupHeaderBand1, "Valor Título", 116.4, 0.5, 30.7, R);
  rotulo(GroupHeaderBand1, "Valor Liquidado", 154.5, 0.5, 30.7, R);
  GroupFooterBand1 = new TQRBand(this, rbGroupFooter);
  GroupFooterBand1->SetName("GroupFooterBand1");
  GroupFooterBand1->SetHeight(1.6);
  forma(GroupFooterBand1, qrsHorLine, 1.1, 0.0, 187.6, 0.2);
  // The column headings and the closing line belong to the sub-detail, so they come once around
  // each note's list of titles.
  QRSubDetail1->SetHeaderBand(GroupHeaderBand1);
  QRSubDetail1->SetFooterBand(GroupFooterBand1);

  DetailBand1->BeforePrint = [this](TReportBand *s, bool &p) { DetailBand1BeforePrint(s, p); };
  GroupHeaderBand1->BeforePrint = [this](TReportBand *s, bool &p) { GroupHeaderBand1BeforePrint(s, p); };
  QRSubDetail1->AfterPrint = [this](TReportBand *s, bool p) { QRSubDetail1AfterPrint(s, p); };
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() {
  // A later instance may have taken the global pointer; it is cleared just when it still points to
  // the one being destroyed.
  if (F_RRelatorioNotaPromissoria == this) F_RRelatorioNotaPromissoria = nullptr;
}

// Must run before the sub-detail of the same note, which reads Q_Titulos as it is left here. The
// query goes from the note's 'D' item to its conversion, from there to the 'O' items, and joins
// each origin title to its receipts of type 'V'; a title with two such receipts takes two rows.
void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(TReportBand *, bool &) {
  Q_Titulos->Close();
  Q_Titulos->ParamByName("sequencial_titulo_receber")
      ->SetAsFloat(Q_Relatorio->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  Q_Titulos->Open();
  QRLabelData1->SetCaption({});
  QRLabelData2->SetCaption({});
  auto numero = [this](const char *c) {
    // The field is text, so '05' becomes 5 and '2031' becomes 2031 before being put in words.
    Extenso2->SetValue(Q_Relatorio->FieldByName(c)->AsString().toDouble());
    return Extenso2->Text();
  };
  const QString data = numero("DIA_VENCIMENTO") + " dia(s) do mês de " + Q_Relatorio->FieldByName("MES_VENCIMENTO")->AsString() +
                       " do ano de " + numero("ANO_VENCIMENTO");
  const auto [data1, data2] = TextoEmDuasLinhas(data, QRLabelData1->Font(), QRLabelData1->Width(), QRLabelData2->Width());
  QRLabelData1->SetCaption(data1);
  QRLabelData2->SetCaption(data2);
  Extenso1->SetValue(Q_Relatorio->FieldByName("VALOR")->AsFloat());
  const auto [valor1, valor2] = TextoEmDuasLinhas(Extenso1->Text(), QRLabelValor1->Font(), QRLabelValor1->Width(),
                                                       QRLabelValor2->Width());
  QRLabelValor1->SetCaption(valor1);
  QRLabelValor2->SetCaption(valor2);
}

// Printed at the head of each note's list, the header switches the caption back on after the
// previous note's rows switched it off.
void TF_RRelatorioNotaPromissoria::GroupHeaderBand1BeforePrint(TReportBand *, bool &) { QRLabelReferente->SetEnabled(true); }

// Leaves the caption on the first row alone: with three replaced titles, row one carries it, and
// rows two and three show just their numbers and values.
void TF_RRelatorioNotaPromissoria::QRSubDetail1AfterPrint(TReportBand *, bool) { QRLabelReferente->SetEnabled(false); }

void TF_RRelatorioNotaPromissoria::Visualiza() {
  auto *relatorio = new TF_RRelatorioNotaPromissoria(Application);
  // Frees the report on leaving the scope, also when opening the query or showing the preview
  // raises.
  struct Libera {
    TF_RRelatorioNotaPromissoria *r;
    ~Libera() { r->Free(); }
  } libera{relatorio};
  relatorio->Q_Relatorio->Close();
  relatorio->Q_Relatorio->Open();
  VisualizaRelatorio(relatorio);
}
