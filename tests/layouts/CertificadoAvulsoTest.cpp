// The stand-alone note's sanitary certificates and transit guides on the Vantero sheet, printed
// from the print dialog as the clerk prints them, on the demo's authorised notes of company 1:
// 221101 (5 edible products), 221102, 221103, 221104, 221105, 221106 and 221107 (17, 18, 19,
// 35, 40 and 12), 221108 (3, no brand), 221109 (5 not edible), 221110 (3 edible and 2 not),
// 221111 (14 not edible); dated 5 March 2026.
#include "Golden.h"
#include "HostImpressao.h"
#include "PrintPreview.h"
#include "Printers.h"
#include "SalvaPdf.h"
#include "TelaFixture.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ComCtrls.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using TCertificado = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace {

constexpr int Guia = 0, Certificado = 1;

class CertificadoAvulso : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    SetLocalClock([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 30)); });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    SetPreviewHook([this](TPrintPreviewDialog &) { ++visualizados; });
  }
  void TearDown() override {
    TRDprint::SetSpoolHook(nullptr);
    SetPreviewHook(nullptr);
    SetLocalClock(nullptr);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    TelaFixture::TearDown();
  }
  // The dialog on the note as a manager opens it, its edits as the company's defaults leave
  // them (series "A", degrees "-18", 2 copies, SIF 1234) unless a case changes them.
  std::unique_ptr<TCertificado> Dialogo(double Nota) {
    auto d = std::unique_ptr<TCertificado>(CreateForm<TCertificado>(Application));
    d->DefineDocumento(Nota, "GOIANIA - GO", "FRIGORIFICO VALE DO RIO VERDE LTDA");
    d->OnShow(d.get());
    return d;
  }
  // The note printed through the layout of that name: the one job it printed.
  textprint::Job Imprime(TCertificado &d, int Tipo, const char *Layout) {
    db.Exec(QString("UPDATE kovra.config_kovra SET %1 = '%2'")
                .arg(Tipo == Guia ? "imprime_guia_transito" : "imprime_certificado_inspecao", Layout));
    impressos.clear();
    visualizados = 0;
    d.rgTipoDocumento->SetItemIndex(Tipo);
    Clica(d.B_Imprime);
    // a job the layout previews stays on the printer
    if (visualizados == 1 && impressos.empty()) impressos.push_back(d.RDprint1->Job());
    EXPECT_EQ(impressos.size(), 1u) << Layout;
    return impressos.empty() ? textprint::Job{} : impressos.front();
  }
  textprint::Job Imprime(double Nota, int Tipo, const char *Layout, int Memo = 0) {
    auto d = Dialogo(Nota);
    d->Memo1->SetText(QString(Memo, 'o'));
    return Imprime(*d, Tipo, Layout);
  }
  std::vector<textprint::Job> impressos;
  int visualizados = 0;
};

// What the region's columns hold, line by line, as runs: "P16-20" products, "X21-31" rows of
// "x", "*16" rows of asterisks, "#18-22" rows of "X", "O32-33" observation, "C22" "CONTINUA...".
QString Regiao(const textprint::Page &Pagina, QList<int> Colunas = {8}) {
  QMap<int, QChar> tipo;
  const auto so = [](const QString &t, QChar c) { return !t.isEmpty() && t.count(c) == t.length(); };
  for (const textprint::PlacedText &t : Pagina.texts)
    if (Colunas.contains(t.column))
      tipo[t.line] = so(t.text, 'x')                                            ? 'X'
                     : so(t.text, '*')                                          ? '*'
                     : so(t.text, 'X')                                          ? '#'
                     : t.text.startsWith("CONTINUA")                            ? 'C'
                     : t.text.startsWith("CORTE") || t.text.startsWith("SEBO") ? 'P'
                                                                                : 'O';
  QStringList runs;
  for (auto i = tipo.begin(); i != tipo.end();) {
    const int de = i.key();
    const QChar c = i.value();
    int ate = de;
    for (++i; i != tipo.end() && i.value() == c && i.key() == ate + 1; ++i) ate = i.key();
    runs << QString("%1%2").arg(c).arg(de) + (ate > de ? QString("-%1").arg(ate) : QString());
  }
  return runs.join(' ');
}
QString Regioes(const textprint::Job &Job, QList<int> Colunas = {8}) {
  QStringList r;
  for (const textprint::Page &p : Job.pages) r << Regiao(p, Colunas);
  return r.join(" | ");
}

// A number as the sheet right-aligns it in its width.
QString R(int Largura, const char *Texto) { return QString(Texto).rightJustified(Largura); }

// The text at a sheet's line and column, null when none.
QString Em(const textprint::Page &Pagina, int Linha, int Coluna) {
  for (const textprint::PlacedText &t : Pagina.texts)
    if (t.line == Linha && t.column == Coluna) return t.text;
  return {};
}

// A text expected at a sheet's line and column; a null text: nothing there.
struct Celula {
  int folha, linha, coluna;
  QString texto;
};
void ConfereCelulas(const textprint::Job &Job, const std::vector<Celula> &Celulas) {
  for (const Celula &e : Celulas) {
    ASSERT_LT(size_t(e.folha), Job.pages.size());
    const QString texto = Em(Job.pages.at(size_t(e.folha)), e.linha, e.coluna);
    if (e.texto.isNull()) EXPECT_TRUE(texto.isNull()) << e.linha << "," << e.coluna << " " << texto.toStdString();
    else EXPECT_EQ(texto.toStdString(), e.texto.toStdString()) << e.folha << ":" << e.linha << "," << e.coluna;
  }
}

// Products, observation and cross-out rows as each member's region has room for them: the
// observation on the lines its length keeps at the foot of the first sheet and again on the
// last, on a sheet of its own when the last holds no room.
TEST_F(CertificadoAvulso, TheRegionHoldsProductsObservationAndCrossOutsAsTheSheetHasRoom) {
  const char *Vantero = "ex_impressao_certificado_sanitario_vantero", *GuiaVantero = "ex_impressao_guia_transito_vantero";
  const struct {
    const char *layout;
    int tipo;
    double nota;
    int memo;
    QStringList folhas;
  } casos[] = {
      {Vantero, Certificado, 221101, 0, {"P16-20 X21-33"}},
      {Vantero, Certificado, 221101, 130, {"P16-20 X21-31 O32-33"}},
      {Vantero, Certificado, 221101, 1, {"P16-20 X21-32 O33"}},
      {Vantero, Certificado, 221102, 120, {"P16-32 O33"}},
      {Vantero, Certificado, 221103, 120, {"P16-32 O33", "P16 X17-32 O33"}},
      {Vantero, Certificado, 221105, 120, {"P16-32 O33", "P16-33", "X16-32 O33"}},
      {Vantero, Certificado, 221103, 0, {"P16-33"}},
      {Vantero, Certificado, 221104, 0, {"P16-33", "P16 X17-33"}},
      // more than 960 characters: the first 960, on eight lines
      {Vantero, Certificado, 221101, 1000, {"P16-20 X21-25 O26-33"}},
      {Vantero, Certificado, 221109, 0, {"P19-23 X24-32"}},
      // a note mixing products prints as one that is not edible
      {Vantero, Certificado, 221110, 0, {"P19-23 X24-32"}},
      {"ex_impressao_certificado_sanitario_vantero_felgana", Certificado, 221107, 120, {"P17-27 O28", "P17 X18-27 O28"}},
      {"ex_impressao_certificado_sanitario_vantero_corimba", Certificado, 221109, 0, {"P20-24 X25-35"}},
      {"ex_ImpressaoCertificadoSanitarioVanteroAstura", Certificado, 221109, 0, {"P16-20 X21-33"}},
      {"ex_impressao_certificado_sanitario_quiroz", Certificado, 221111, 0, {"P18-31"}},
      {"ex_impressao_certificado_sanitario_quiroz", Certificado, 221103, 0, {"P18-33", "P18-19 X20-33"}},
      {GuiaVantero, Guia, 221101, 0, {"P17-21 X22-34"}},
      {GuiaVantero, Guia, 221108, 121, {"P17-19 X20-32 O33-34"}},
      {GuiaVantero, Guia, 221101, 2, {"P17-21 X22-33 O34"}},
      {GuiaVantero, Guia, 221101, 841, {"P17-21 X22-26 O27-34"}},
      {GuiaVantero, Guia, 221101, 960, {"P17-21 X22-26 O27-34"}},
      // one character, or more than 960, keeps no lines: the pieces follow the items
      {GuiaVantero, Guia, 221101, 1, {"P17-21 O22"}},
      {GuiaVantero, Guia, 221101, 1000, {"P17-21 O22-30"}},
      {GuiaVantero, Guia, 221102, 100, {"P17-33 O34"}},
      {GuiaVantero, Guia, 221103, 100, {"P17-33 O34", "P17 X18-33 O34"}},
      {GuiaVantero, Guia, 221106, 0, {"P17-34", "P17-34", "P17-20 X21-34"}},
      // no room left on the last sheet: the observation at the foot of a sheet of its own
      {GuiaVantero, Guia, 221105, 120, {"P17-33 O34", "P17-34", "X17-33 O34"}},
      {GuiaVantero, Guia, 221103, 1, {"P17-34", "X17-33 O34"}},
      {GuiaVantero, Guia, 221103, 1000, {"P17-34", "X17-25 O26-34"}},
      {GuiaVantero, Guia, 221112, 100, {"P17-32 O33"}},
      {GuiaVantero, Guia, 221109, 0, {"P17-21 X22-33"}},
      {"ex_impressao_guia_transito_vantero_felgana", Guia, 221107, 0, {"P17-28"}},
      {"ex_ImpressaoGuiaTransitoVanteroAstura", Guia, 221104, 100, {"P16-32 O33", "P16-17 X18-32 O33"}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.layout).arg(c.nota).arg(c.memo).toStdString());
    EXPECT_EQ(Regioes(Imprime(c.nota, c.tipo, c.layout, c.memo)).toStdString(), c.folhas.join(" | ").toStdString());
  }
}

// The observation's pieces: 120 characters each, cut without regard to words, its line breaks
// printed as blanks.
TEST_F(CertificadoAvulso, TheObservationIsCutInPiecesOf120WithItsLineBreaksAsBlanks) {
  auto d = Dialogo(221101);
  d->Memo1->SetText("  " + QString(60, 'a') + "\r\n" + QString(70, 'b') + "  \r\n");
  const textprint::Job job = Imprime(*d, Certificado, "ex_impressao_certificado_sanitario_vantero");
  EXPECT_EQ(Em(job.pages.at(0), 32, 8), QString(60, 'a') + "  " + QString(58, 'b'));
  EXPECT_EQ(Em(job.pages.at(0), 33, 8), QString(12, 'b'));
}

// Every place of the closing block, as (sheet, line, column, text): the sheet's own totals
// (zero on a sheet of the observation alone), the first row's consignee and shipper, the edits
// as typed, today's date.
TEST_F(CertificadoAvulso, TheClosingBlockStandsWhereEachMembersFormHasItsBoxes) {
  const QString cliente = "ATACADAO CENTRO OESTE LTDA", empresa = "FRIGORIFICO VALE DO RIO VERDE LTDA";
  const auto preenche = [](TCertificado &d) {
    d.edGrau1->SetText("5");
    d.edSerie->SetText("1");
    d.edVias->SetValue(3);
    d.edMeioTransporte->SetText("CAMINHAO BAU");
    d.edNumeroLacre->SetText("L-778");
    d.ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
    d.EdtSif->SetText("4321");
  };
  const auto padrao = [](TCertificado &d) {
    d.edPlaca->SetText("ABC1D23");
    d.EdtSif->SetText("   ");
  };
  const struct {
    const char *layout;
    int tipo;
    double nota;
    int memo;
    std::function<void(TCertificado &)> edits;
    std::vector<Celula> celulas;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_vantero", Certificado, 221103, 120, preenche,
       {{0, 35, 30, "221103"}, {0, 35, 60, "1"}, {0, 35, 80, R(15, "1.538,500")}, {0, 35, 103, R(10, "153,00")},
        {0, 35, 122, "5 GRAUS"}, {0, 37, 37, "RIO VERDE - GO"}, {0, 37, 106, empresa}, {0, 39, 37, "VANTERO"},
        {0, 39, 106, cliente}, {0, 41, 49, "SIF - 4321"}, {0, 41, 106, empresa}, {0, 43, 36, "CAMINHAO BAU"},
        {0, 43, 106, "GOIANIA - GO"}, {0, 45, 49, "09:30:00"}, {0, 45, 106, "L-778"}, {0, 47, 99, "03"},
        {0, 50, 64, R(30, "RIO VERDE - GO")}, {0, 50, 101, "05"}, {0, 50, 115, "Marco"}, {0, 50, 150, "2026"},
        {1, 35, 80, R(15, "180,500")}, {1, 35, 103, R(10, "18,00")}, {1, 39, 106, cliente}}},
      // the company's defaults: degrees "-18", series "A", 2 copies; no seal time, a blank SIF,
      // no means of transport
      {"ex_impressao_certificado_sanitario_vantero", Certificado, 221105, 120, padrao,
       {{0, 35, 60, "A"}, {0, 35, 122, "-18 GRAUS"}, {0, 41, 49, "SIF - 1234"}, {0, 43, 36, "ROD: ABC1D23"},
        {0, 45, 49, {}}, {0, 47, 99, "02"}, {2, 35, 80, R(15, "0,000")}, {2, 35, 103, R(10, "0,00")}}},
      {"ex_impressao_certificado_sanitario_vantero", Certificado, 221109, 0,
       [](TCertificado &d) { d.edGrau1->SetText("0"); },
       {{0, 34, 30, "221109"}, {0, 34, 78, R(15, "152,500")}, {0, 34, 100, R(10, "15,00")}, {0, 34, 120, {}},
        {0, 36, 106, empresa}, {0, 38, 106, cliente}, {0, 40, 49, "SIF - 1234"}, {0, 42, 36, "ROD: "},
        {0, 47, 95, "02"}, {0, 49, 62, R(30, "RIO VERDE - GO")}, {0, 49, 150, "2026"}}},
      {"ex_impressao_certificado_sanitario_vantero_felgana", Certificado, 221101, 0, preenche,
       {{0, 29, 85, R(15, "152,500")}, {0, 29, 132, "5 GRAUS"}, {0, 33, 106, empresa}, {0, 35, 106, cliente},
        {0, 37, 40, "SIF - 4321"}, {0, 39, 34, "CAMINHAO BAU"}, {0, 43, 85, "03"}, {0, 47, 117, "Marco"}}},
      {"ex_impressao_certificado_sanitario_vantero_corimba", Certificado, 221101, 0, {},
       {{0, 38, 77, R(15, "152,500")}, {0, 38, 130, "-18 GRAUS"}, {0, 40, 115, empresa}, {0, 42, 115, cliente},
        {0, 44, 40, "SIF - 1234"}, {0, 48, 49, "XXXXXX"}, {0, 50, 90, "02"}, {0, 53, 150, "26"}}},
      {"ex_impressao_certificado_sanitario_vantero_corimba", Certificado, 221101, 0, preenche, {{0, 48, 49, "09:30:00"}}},
      {"ex_impressao_certificado_sanitario_quiroz", Certificado, 221101, 0, {},
       {{0, 35, 80, R(15, "152,500")}, {0, 49, 53, R(30, "RIO VERDE - GO")}, {0, 49, 92, "05"},
        {0, 49, 108, "Marco"}, {0, 49, 142, "2026"}}},
      {"ex_impressao_certificado_sanitario_quiroz", Certificado, 221111, 0, {},
       {{0, 34, 78, R(15, "1.057,000")}, {0, 49, 62, R(30, "RIO VERDE - GO")}, {0, 49, 150, "2026"}}},
      // series "1" prints "3" on Vantero's guides, as typed on Astura's
      {"ex_impressao_guia_transito_vantero", Guia, 221101, 0, preenche,
       {{0, 36, 30, "221101"}, {0, 36, 60, "3"}, {0, 36, 80, R(15, "152,500")}, {0, 38, 107, empresa},
        {0, 40, 107, cliente}, {0, 42, 49, "SIF - 4321"}, {0, 44, 37, "CAMINHAO BAU"}, {0, 46, 49, "09:30:00"},
        {0, 46, 107, "L-778"}, {0, 49, 104, "03"}, {0, 51, 64, R(30, "RIO VERDE - GO")}, {0, 51, 115, "Marco"}}},
      {"ex_impressao_guia_transito_vantero", Guia, 221109, 0, preenche,
       {{0, 35, 60, "3"}, {0, 37, 107, empresa}, {0, 39, 107, cliente}, {0, 42, 49, "SIF - 4321"},
        {0, 44, 36, "CAMINHAO BAU"}, {0, 48, 104, "03"}, {0, 50, 150, "2026"}}},
      {"ex_impressao_guia_transito_vantero_felgana", Guia, 221101, 0, preenche,
       {{0, 29, 60, "3"}, {0, 29, 85, R(15, "152,500")}, {0, 33, 107, empresa}, {0, 37, 40, "SIF - 4321"},
        {0, 39, 34, "CAMINHAO BAU"}, {0, 43, 85, "03"}, {0, 47, 117, "Marco"}}},
      // Astura's guide: at a sheet break the consignee at 107, and the sender too when not edible
      {"ex_ImpressaoGuiaTransitoVanteroAstura", Guia, 221104, 0, preenche,
       {{0, 35, 60, "1"}, {0, 37, 106, empresa}, {0, 39, 107, cliente}, {1, 37, 106, empresa}, {1, 39, 106, cliente}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.layout).arg(c.nota).toStdString());
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(QString(c.memo, 'o'));
    if (c.edits) c.edits(*d);
    const textprint::Job job = Imprime(*d, c.tipo, c.layout);
    ConfereCelulas(job, c.celulas);
  }
}

// The Lumaris and padded sheets: products in their fixed region, "CONTINUA..." on a sheet that
// goes on, one cross-out line of asterisks and up to three pieces of the memo (Calvisa: its
// block padded with "X"); the padded sheet's observation and asterisk rows to the region's end.
TEST_F(CertificadoAvulso, TheOtherSheetsFillTheirRegionsAsTheirFormsAsk) {
  const char *Lumaris = "ex_impressao_certificado_sanitario_lumaris", *Calvisa = "ex_impressao_certificado_sanitario_calvisa";
  const struct {
    const char *layout;
    double nota;
    QString memo;
    QList<int> colunas;
    const char *folhas;
  } casos[] = {
      {Lumaris, 221101, "", {9}, "P11-15 *16"},
      {Lumaris, 221107, "", {9}, "P11-22"},
      {Lumaris, 221107, QString(100, 'o'), {9}, "P11-22 | O11"},
      {Lumaris, 221113, "", {9}, "P11-22 | P11 *12"},
      {Lumaris, 221101, "o", {9}, "P11-15 *16"},
      {Lumaris, 221101, QString(300, 'o'), {9}, "P11-15 *16 O17-19"},
      {Lumaris, 221101, "\r\n  \r\n", {9}, "P11-15 *16"},
      {"ex_impressao_certificado_sanitario_lumarisnorte", 221113, "", {9}, "P11-22 | P11 *12"},
      {Calvisa, 221101, QString(10, 'o'), {9}, "P11-15 *16 O17 #18-22"},
      {Calvisa, 221114, QString(10, 'o'), {9}, "P11-20 *21 O22"},
      {Calvisa, 221115, QString(10, 'o'), {9}, "P11-20 *21 O22 | P11-15 *16 O17 #18-22"},
      {Calvisa, 221108, "", {9}, "P11-13 *14"},
      {"ex_impressao_certificado_sanitario_carvela", 221107, QString(130, 'o'), {6}, "P14-23 | P14-15 *16 O17-18"},
      {"ex_impressao_certificado_sanitario_pradela", 221107, QString(100, 'o'), {3, 4}, "P12-21 C22 | P12-13 *14 O15-16"},
      {"ex_impressao_certificado_sanitario_osmira", 221114, QString(50, 'o'), {15}, "P12-21 | O12"},
      {"ex_impressao_certificado_sanitario_tesmoro", 221109, "", {4}, "P12-16 *17-23"},
      {"ex_impressao_certificado_sanitario_tesmoro", 221114, "oo", {4}, "P15-24 | O15 *16-24"},
      {"ex_impressao_certificado_sanitario_benvira", 221105, "", {7}, "P15-36 | P15-27 *28-36"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.layout).arg(c.nota).arg(c.memo.length()).toStdString());
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(c.memo);
    EXPECT_EQ(Regioes(Imprime(*d, Certificado, c.layout), c.colunas).toStdString(), c.folhas);
  }
}

// The closing blocks of the Lumaris and padded sheets, as (sheet, line, column, text), and what
// each member's own rules print: company 3 sending for "SORVANHA" (none without company 3),
// Carvela's brand at breaks, Pradela's cut description on its own page, Osmira under
// "METODO_C", Tesmoro's brand or plant SIF and its transport rules.
TEST_F(CertificadoAvulso, TheOtherSheetsClosingBlocksAndTheirMembersOwnRules) {
  const QString cliente = "ATACADAO CENTRO OESTE LTDA", empresa = "FRIGORIFICO VALE DO RIO VERDE LTDA";
  const auto placa = [](TCertificado &d) { d.edPlaca->SetText("ABC1D23"); };
  const struct {
    const char *layout;
    double nota;
    int memo;
    const char *sql;  // what the owner set before the dialog opened
    std::function<void(TCertificado &)> edits;
    std::vector<Celula> celulas;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_lumaris", 221101, 0, nullptr, placa,
       {{0, 24, 22, "221101"}, {0, 24, 52, "A"}, {0, 24, 76, R(15, "152,500")}, {0, 24, 97, R(10, "15,00")},
        {0, 24, 116, "-18 GRAUS"}, {0, 26, 86, empresa}, {0, 27, 86, cliente}, {0, 28, 86, empresa},
        {0, 29, 29, " - ABC1D23"}, {0, 29, 86, "GOIANIA - GO"}, {0, 30, 30, "00:00:00"}, {0, 31, 61, "02"},
        {0, 34, 76, "05"}, {0, 34, 86, "Marco"}, {0, 34, 126, "26"}}},
      {"ex_impressao_certificado_sanitario_lumaris", 221107, 100, nullptr, {},
       {{0, 22, 124, "CONTINUA..."}, {1, 11, 9, QString(100, 'o')}, {1, 24, 76, R(15, "0,000")}, {1, 24, 97, R(10, "0,00")}}},
      {"ex_impressao_certificado_sanitario_lumaris", 221101, 0,
       "UPDATE kovra_fis.empresa SET razao_social = 'SORVANHA' WHERE codigo_empresa = 1", {},
       {{0, 26, 86, "AGROCENTER INSUMOS AGRICOLAS LTDA"}, {0, 28, 86, "FRIGORIFICO LUMARIS LTDA"}}},
      // no company 3: an empty sender
      {"ex_impressao_certificado_sanitario_lumaris", 221101, 0,
       "UPDATE kovra_fis.empresa SET razao_social = 'SORVANHA' WHERE codigo_empresa = 1;"
       "DELETE FROM kovra_fis.empresa WHERE codigo_empresa = 3",
       {}, {{0, 26, 86, {}}, {0, 28, 86, "FRIGORIFICO LUMARIS LTDA"}}},
      {"ex_impressao_certificado_sanitario_lumarisnorte", 221101, 0, nullptr, {},
       {{0, 24, 22, "221101"}, {0, 24, 76, {}}, {0, 24, 97, {}}, {0, 26, 86, "VELASTRE DISTRIBUIDORA LTDA"},
        {0, 28, 86, empresa}}},
      {"ex_impressao_certificado_sanitario_calvisa", 221115, 10, nullptr, {},
       {{0, 23, 124, "CONTINUA..."}, {0, 22, 9, "Obs:" + QString(10, 'o') + QString(112, 'X')}, {1, 24, 22, "221115"}}},
      {"ex_impressao_certificado_sanitario_carvela", 221107, 0, nullptr, placa,
       {{0, 24, 110, "Temp.: -18 GRAUS"}, {0, 27, 35, "FRIGOVALE"}, {0, 29, 50, "ABC1D23"}, {0, 34, 55, "RIO VERDE,"},
        {0, 34, 129, "26"}, {1, 27, 35, {}}, {1, 27, 90, cliente}}},
      {"ex_impressao_certificado_sanitario_pradela", 221116, 0, nullptr, {},
       {{0, 12, 4, "CORTE BOVINO DIANTEIRO COM OSSO CONGELADO EMBALADO"}, {0, 24, 12, "221116"},
        {0, 26, 56, cliente}, {0, 27, 17, "PRADELA - SIF 1234"}, {0, 29, 53, "GOIANIA - GO"}, {0, 30, 24, {}},
        {0, 32, 55, "2"}, {0, 34, 47, "RIO VERDE - GO"}, {0, 34, 89, "26"}}},
      {"ex_impressao_certificado_sanitario_osmira", 221101, 0, nullptr, {},
       {{0, 12, 15, "CORTE BOVINO CONGELADO 01"}, {0, 23, 32, "221101"}, {0, 23, 76, R(15, "152,500")}}},
      {"ex_impressao_certificado_sanitario_osmira", 221101, 0,
       "UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'", {},
       {{0, 13, 5, "CORTE BOVINO CONGELADO 01"}, {0, 23, 24, "221101"}, {0, 23, 66, R(15, "152,500")}}},
      {"ex_impressao_certificado_sanitario_tesmoro", 221114, 2, nullptr, placa,
       {{0, 25, 22, "221114"}, {0, 25, 72, R(15, "555,000")}, {0, 25, 92, R(9, "55,000")}, {0, 25, 124, "CONTINUA..."},
        {0, 28, 33, "FRIGOVALE"}, {0, 29, 33, "FRIGOVALE ABATEDOURO- S.I.F 1234"}, {0, 30, 33, "RODOVIARIO - ABC1D23"},
        {0, 33, 71, "02"}, {0, 35, 62, R(30, "RIO VERDE,")}, {0, 35, 130, "26"}, {1, 25, 72, R(15, "555,000")}}},
      {"ex_impressao_certificado_sanitario_tesmoro", 221108, 0, nullptr, {}, {{0, 28, 33, "3579"}, {0, 30, 33, {}}}},
      {"ex_impressao_certificado_sanitario_tesmoro", 221108, 0,
       "UPDATE kovra_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1", {},
       {{0, 29, 33, "  - S.I.F 1234"}, {0, 30, 33, "RODOVIARIO"}}},
      {"ex_impressao_certificado_sanitario_tesmoro", 221109, 0, nullptr, {},
       {{0, 25, 76, R(15, "152,500")}, {0, 27, 33, {}}, {0, 27, 89, empresa}, {0, 28, 89, cliente}, {0, 35, 75, "05"}}},
      {"ex_impressao_certificado_sanitario_benvira", 221105, 0, nullptr, {},
       {{0, 36, 120, "CONTINUA..."}, {0, 38, 25, "221105"}, {1, 38, 25, "221105"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.layout).arg(c.nota).arg(c.sql ? c.sql : "").toStdString());
    if (c.sql) db.Exec(c.sql);
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(QString(c.memo, 'o'));
    if (c.edits) c.edits(*d);
    const textprint::Job job = Imprime(*d, Certificado, c.layout);
    ConfereCelulas(job, c.celulas);
    if (c.sql) db.Exec("UPDATE kovra_fis.empresa SET razao_social = 'FRIGORIFICO VALE DO RIO VERDE LTDA' WHERE codigo_empresa = 1;"
                       "UPDATE kovra.config_kovra SET calculo_faturamento = NULL;"
                       "UPDATE kovra_ven.parametros SET imprime_dados_certificado = 0 WHERE codigo_empresa = 1");
  }
}

// Calvisa previews whichever button printed; Pradela prints on its own page and gives the
// dialog's printer back as it found it, so a later print on a page that leaves the pitch unset
// is not at 10 cpi.
TEST_F(CertificadoAvulso, CalvisaPreviewsAndPradelaLeavesThePrinterAsItFoundIt) {
  auto d = Dialogo(221101);
  Imprime(*d, Certificado, "ex_impressao_certificado_sanitario_calvisa");
  EXPECT_EQ(visualizados, 1);
  EXPECT_TRUE(d->RDprint1->OpcoesPreview()->Preview());
  d = Dialogo(221101);
  const textprint::Job job = Imprime(*d, Certificado, "ex_impressao_certificado_sanitario_pradela");
  ASSERT_FALSE(job.pages.empty());
  EXPECT_EQ(job.pages.at(0).geometry.lines, 44);
  EXPECT_EQ(job.pages.at(0).geometry.columns, 94);
  EXPECT_EQ(d->RDprint1->TamanhoQteColunas(), 142);
  EXPECT_EQ(d->RDprint1->FonteTamanhoPadrao(), S17cpp);
  // the next print from the dialog, whose page sets the lines alone, opens at 142 columns and 17 cpi
  const textprint::Job lumaris = Imprime(*d, Certificado, "ex_impressao_certificado_sanitario_lumaris");
  EXPECT_TRUE(lumaris.Record().contains("Abrir [44 x 142, Seis, S17cpp]")) << lumaris.Record().toStdString();
}

// The call record and the grid of each member from the demo notes, the ESC/P of one job per
// page set-up (57 x 155 at eight lines per inch and 20 cpi; 44 x 142 at six and 17 cpi;
// Pradela's 44 x 94 at 10 cpi; Benvira's 64 x 160 at eight and 17 cpi), and the PDFs as PNG.
TEST_F(CertificadoAvulso, EveryMemberPrintsItsSheetsOnItsPage) {
  const struct {
    const char *layout, *golden;
    int tipo;
    double nota;
    int memo, linhas, colunas;
    bool escp = false;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_vantero", "certificado_avulso_vantero", Certificado, 221103, 130, 57, 155, true},
      {"ex_impressao_certificado_sanitario_vantero", "certificado_avulso_vantero_nao_comestivel", Certificado, 221109, 0, 57, 155},
      {"ex_impressao_certificado_sanitario_vantero_felgana", "certificado_avulso_vantero_felgana", Certificado, 221101, 0, 57, 155},
      {"ex_impressao_certificado_sanitario_vantero_corimba", "certificado_avulso_vantero_corimba", Certificado, 221101, 10, 57, 155},
      {"ex_ImpressaoCertificadoSanitarioVanteroAstura", "certificado_avulso_vantero_astura", Certificado, 221109, 0, 57, 155},
      {"ex_impressao_certificado_sanitario_quiroz", "certificado_avulso_quiroz", Certificado, 221111, 0, 57, 155},
      {"ex_impressao_guia_transito_vantero", "guia_avulsa_vantero", Guia, 221108, 121, 57, 155},
      {"ex_impressao_guia_transito_vantero_felgana", "guia_avulsa_vantero_felgana", Guia, 221107, 0, 57, 155},
      {"ex_ImpressaoGuiaTransitoVanteroAstura", "guia_avulsa_vantero_astura", Guia, 221104, 0, 57, 155},
      {"ex_impressao_certificado_sanitario_lumaris", "certificado_avulso_lumaris", Certificado, 221107, 100, 44, 142, true},
      {"ex_impressao_certificado_sanitario_lumarisnorte", "certificado_avulso_lumarisnorte", Certificado, 221101, 0, 44, 142},
      {"ex_impressao_certificado_sanitario_calvisa", "certificado_avulso_calvisa", Certificado, 221115, 10, 44, 142},
      {"ex_impressao_certificado_sanitario_carvela", "certificado_avulso_carvela", Certificado, 221107, 0, 44, 142},
      {"ex_impressao_certificado_sanitario_pradela", "certificado_avulso_pradela", Certificado, 221116, 300, 44, 94, true},
      {"ex_impressao_certificado_sanitario_osmira", "certificado_avulso_osmira", Certificado, 221114, 50, 44, 142},
      {"ex_impressao_certificado_sanitario_tesmoro", "certificado_avulso_tesmoro", Certificado, 221114, 2, 44, 142},
      {"ex_impressao_certificado_sanitario_tesmoro", "certificado_avulso_tesmoro_nao_comestivel", Certificado, 221109, 0, 44, 142},
      {"ex_impressao_certificado_sanitario_benvira", "certificado_avulso_benvira", Certificado, 221105, 0, 64, 160, true},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(QString(c.memo, 'o'));
    d->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
    const textprint::Job job = Imprime(*d, c.tipo, c.layout);
    ASSERT_FALSE(job.pages.empty());
    EXPECT_EQ(job.pages.at(0).geometry.lines, c.linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, c.colunas);
    ExpectGolden(job.Record().toUtf8(), QString(c.golden) + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), QString(c.golden) + ".grid.txt");
    if (c.escp) {
      TRDprint p;
      const_cast<textprint::Job &>(p.Job()) = job;
      ExpectGolden(p.EscP(), QString(c.golden) + ".escp");
    }
    SalvaPdf(job, c.golden);
    const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pasta + "/" + c.golden + ".pdf",
                                   pasta + "/" + c.golden});
  }
}

// A note whose lines carry no product of the register (221117): the layouts with an edible
// check say so and print nothing, the dialog drops the job; a printer that fails reaches the
// clerk, and nothing printed.
TEST_F(CertificadoAvulso, ANoteWithoutProductsOrAFailingPrinterPrintsNothing) {
  for (const char *layout : {"ex_impressao_certificado_sanitario_vantero", "ex_impressao_certificado_sanitario_tesmoro"}) {
    SCOPED_TRACE(layout);
    auto d = Dialogo(221117);
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_certificado_inspecao = '%1'").arg(layout));
    impressos.clear();
    d->rgTipoDocumento->SetItemIndex(Certificado);
    dialogs.Answer(mrOk, "Não há produtos para imprimir!");
    Clica(d->B_Imprime);
    EXPECT_TRUE(impressos.empty());
    EXPECT_FALSE(d->RDprint1->Aberto());
    EXPECT_TRUE(d->RDprint1->Job().pages.empty() || d->RDprint1->Job().pages.front().texts.empty());
  }
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &) { throw EPrinterError("impressora LPT1 desligada"); });
  auto d = Dialogo(221101);
  d->rgTipoDocumento->SetItemIndex(Guia);
  Clica(d->B_Imprime);
  EXPECT_EQ(falhas, QStringList{"impressora LPT1 desligada"});
  falhas.clear();
}

// The layouts decide nothing for the dialog: a note of one customer leaves "DIVERSOS" off,
// so the dialog's later prints whose block reads it name the customer.
TEST_F(CertificadoAvulso, ANoteOfOneCustomerLeavesDiversosOff) {
  for (const char *layout : {"ex_impressao_certificado_sanitario_vantero", "ex_impressao_guia_transito_vantero"}) {
    SCOPED_TRACE(layout);
    auto d = Dialogo(221101);
    Imprime(*d, QString(layout).contains("guia") ? Guia : Certificado, layout);
    EXPECT_TRUE(d->ChecouDiversos);
    EXPECT_FALSE(d->ImprimeDiversos);
    EXPECT_EQ(d->Consignatario_Ini, "ATACADAO CENTRO OESTE LTDA");
  }
}

TEST(CertificadoAvulsoModulo, TheModuleExportsTheCertificatesAndGuides) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  for (const char *nome :
       {"ex_impressao_certificado_sanitario_vantero", "ex_impressao_certificado_sanitario_vantero_felgana",
        "ex_impressao_certificado_sanitario_vantero_corimba", "ex_ImpressaoCertificadoSanitarioVanteroAstura",
        "ex_impressao_certificado_sanitario_quiroz", "ex_impressao_guia_transito_vantero",
        "ex_impressao_guia_transito_vantero_felgana", "ex_ImpressaoGuiaTransitoVanteroAstura",
        "ex_impressao_certificado_sanitario_lumaris", "ex_impressao_certificado_sanitario_lumarisnorte",
        "ex_impressao_certificado_sanitario_calvisa", "ex_impressao_certificado_sanitario_carvela",
        "ex_impressao_certificado_sanitario_pradela", "ex_impressao_certificado_sanitario_osmira",
        "ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_benvira"})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome;
}

// kovra-host with both modules loaded prints a note's certificate and guide headless through
// Faturix's dialog and exports of those names (Vendix's take the host's certificate form).
TEST(CertificadoAvulsoHost, PrintsTheCertificateAndTheGuideOfANoteHeadless) {
  TestDatabase db;
  for (const char *layout : {"ex_impressao_certificado_sanitario_vantero", "ex_impressao_guia_transito_vantero"}) {
    SCOPED_TRACE(layout);
    QTemporaryDir pasta;
    QString saida;
    EXPECT_EQ(Host(db, {"--call", layout, "--note", "221108", "--print-to", pasta.path()}, &saida), 0) << saida.toStdString();
    const QString titulo = QString(layout).contains("guia") ? "GuiaTransito" : "CertificadoSanitario";
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"001-" + titulo + ".calls.txt", "001-" + titulo + ".escp", "001-" + titulo + ".grid.txt",
                           "001-" + titulo + ".pdf"}));
    QFile grade(pasta.path() + "/001-" + titulo + ".grid.txt");
    ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(grade.readAll());
    EXPECT_TRUE(texto.contains("CORTE BOVINO CONGELADO 03")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("VANTERO"));
  }
  // a note that is no stand-alone note, and one without products to print
  QTemporaryDir pasta;
  QString saida;
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_guia_transito_vantero", "--note", "181001", "--print-to", pasta.path()}, &saida),
            3);
  EXPECT_TRUE(saida.contains("não é uma nota avulsa")) << saida.toStdString();
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_guia_transito_vantero", "--note", "90001", "--print-to", pasta.path()}, &saida),
            4);
  EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

}  // namespace
