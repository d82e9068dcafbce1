// The stand-alone note's sanitary certificates and transit guides on the Vantero sheet, printed
// from the print dialog as the clerk prints them, on the demo's authorised notes of company 1:
// 221101 (5 edible products), 221102, 221103, 221104, 221105, 221106 and 221107 (17, 18, 19,
// 35, 40 and 12), 221108 (3, no brand), 221109 (5 not edible), 221110 (3 edible and 2 not),
// 221111 (14 not edible); dated 5 March 2026.
#include "Golden.h"
#include "HostImpressao.h"
#include "PrintPreview.h"
#include "ProcedimentoExportado.h"
#include "Printers.h"
#include "SalvaPdf.h"
#include "TelaFixture.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ComCtrls.h>
#include <DBTables.h>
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

// A text expected at a sheet's line and column; a null text: nothing there.
struct Celula {
  int folha, linha, coluna;
  QString texto;
};
void ConfereCelulas(const textprint::Job &Job, const std::vector<Celula> &Celulas);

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
  // A closing-block case: the note printed through the layout of that name (a certificate's
  // or a guide's, as the name says) from a dialog opened after the owner's SQL, with a memo of
  // that many "o" and the edits, and the cells it must show.
  struct TCasoBloco {
    const char *layout;
    double nota;
    int memo;
    const char *sql;
    std::function<void(TCertificado &)> edits;
    std::vector<Celula> celulas;
  };
  void ConfereBlocos(const std::vector<TCasoBloco> &Casos) {
    for (const TCasoBloco &c : Casos) {
      SCOPED_TRACE(QString("%1 %2 %3").arg(c.layout).arg(c.nota).arg(c.sql ? c.sql : "").toStdString());
      if (c.sql) db.Exec(c.sql);
      auto d = Dialogo(c.nota);
      d->Memo1->SetText(QString(c.memo, 'o'));
      if (c.edits) c.edits(*d);
      ConfereCelulas(Imprime(*d, QString(c.layout).contains("certificado") ? Certificado : Guia, c.layout), c.celulas);
      // the demo's company and settings back
      if (c.sql)
        db.Exec("UPDATE kovra_fis.empresa SET razao_social = 'FRIGORIFICO VALE DO RIO VERDE LTDA', cidade = 'RIO VERDE', "
                "estabelecimento_origem = 'FRIGOVALE ABATEDOURO' WHERE codigo_empresa = 1;"
                "UPDATE kovra.config_kovra SET calculo_faturamento = NULL;"
                "UPDATE kovra_ven.parametros SET imprime_dados_certificado = 0 WHERE codigo_empresa = 1");
    }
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
                     : t.text.startsWith("CORTE") || t.text.startsWith("SEBO") ||
                               QRegularExpression("^\\d+/").match(t.text).hasMatch() ? 'P'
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

void ConfereCelulas(const textprint::Job &Job, const std::vector<Celula> &Celulas) {
  for (const Celula &e : Celulas) {
    ASSERT_LT(size_t(e.folha), Job.pages.size());
    const QString texto = Em(Job.pages.at(size_t(e.folha)), e.linha, e.coluna);
    if (e.texto.isNull()) EXPECT_TRUE(texto.isNull()) << e.linha << "," << e.coluna << " " << texto.toStdString();
    else EXPECT_EQ(texto.toStdString(), e.texto.toStdString()) << e.folha << ":" << e.linha << "," << e.coluna;
  }
}

// A job's call record and grid against their goldens, its ESC/P when asked, and its PDF with the
// first page as PNG, to be looked at.
void ConfereTrabalho(const textprint::Job &Job, const QString &Golden, bool EscP) {
  ExpectGolden(Job.Record().toUtf8(), Golden + ".record.txt");
  ExpectGolden(Job.Grid().toUtf8(), Golden + ".grid.txt");
  if (EscP) {
    TRDprint p;
    const_cast<textprint::Job &>(p.Job()) = Job;
    ExpectGolden(p.EscP(), Golden + ".escp");
  }
  SalvaPdf(Job, Golden);
  const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pasta + "/" + Golden + ".pdf", pasta + "/" + Golden});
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
  ConfereBlocos({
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
  });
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
    ConfereTrabalho(job, c.golden, c.escp);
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
        "ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_benvira",
        "ex_impressao_guia_transito_astura", "ex_impressao_guia_transito_lumaris", "ex_impressao_guia_transito_tovessa",
        "ex_ImpressaoGuiaTransitoTesmoro", "ex_impressao_guia_transito_hestane", "ex_impressaoGuiaTransitoGanfiro",
        "ex_impressao_guia_transito_ganfiro_perendo", "ex_impressao_guia_transito_benvira",
        "ex_impressao_certificado_sanitario_ferunda", "ex_impressao_guia_transito_ferunda",
        "ex_impressao_certificado_sanitario_avulso_murtello", "ex_impressao_guia_transito_avulso_murtello",
        "ex_impressao_certificado_sanitario_dalvora", "ex_impressao_guia_transito_dalvora"})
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

// The guides of Astura, Tovessa and Lumaris and the short and loose-sheet layouts, from the
// demo's notes (also 222101-222110: 11, 14, 18 not edible, 1 of 1234.5 kg, 30, 22, 9 and 10 not
// edible, 16, and 3 for a consignee of 35 characters): each grid's items, observation and
// cross-outs as its form has room for them.
TEST_F(CertificadoAvulso, TheGuidesAndLooseSheetsFillTheirGridsAsTheirFormsAsk) {
  const char *Astura = "ex_impressao_guia_transito_astura", *Tovessa = "ex_impressao_guia_transito_tovessa",
             *Lumaris = "ex_impressao_guia_transito_lumaris", *Hestane = "ex_impressao_guia_transito_hestane",
             *Ganfiro = "ex_impressaoGuiaTransitoGanfiro", *Tesmoro = "ex_ImpressaoGuiaTransitoTesmoro",
             *FerundaC = "ex_impressao_certificado_sanitario_ferunda", *FerundaG = "ex_impressao_guia_transito_ferunda",
             *MurtelloG = "ex_impressao_guia_transito_avulso_murtello",
             *DalvoraC = "ex_impressao_certificado_sanitario_dalvora", *DalvoraG = "ex_impressao_guia_transito_dalvora";
  const QString o100(100, 'o'), o200(200, 'o');
  const struct {
    const char *layout;
    double nota;
    QString memo;
    QList<int> colunas;
    const char *folhas;
    const char *sql = nullptr;
  } casos[] = {
      // Astura, edible: the observation right after the items, then one cross-out row
      {Astura, 221101, "", {7, 8}, "P15-19 X20"},
      {Astura, 221107, "", {7, 8}, "P15-26"},
      {Astura, 221113, "", {7, 8}, "P15-27"},
      {Astura, 222102, "", {7, 8}, "P15-27 | P15 X16"},
      {Astura, 221101, o100, {7, 8}, "P15-19 O20 X21"},
      {Astura, 221107, o100, {7, 8}, "P15-26 O27"},
      {Astura, 222101, o200, {7, 8}, "P15-25 O26-27"},
      {Astura, 221107, o200, {7, 8}, "P15-25 O26-27 | P15 O16-17 X18"},
      {Astura, 221101, "o", {7, 8}, "P15-19 O20"},
      // more than 960 characters on a full sheet: a sheet of its own, crossed out above it
      {Astura, 221113, QString(1000, 'o'), {7, 8}, "P15-27 | X15-18 O19-27"},
      // not edible: seventeen lines, crossed out down to the observation's lines
      {Astura, 221109, "", {7, 8}, "P15-19 X20-31"},
      {Astura, 222103, "", {7, 8}, "P15-31 | P15 X16-31"},
      {Astura, 221109, o100, {7, 8}, "P15-19 X20-30 O31"},
      {Astura, 222103, o100, {7, 8}, "P15-30 O31 | P15-16 X17-30 O31"},
      // Tovessa: rows of 131 from column 1
      {Tovessa, 221101, "", {1}, "P17-21 X22-30"},
      {Tovessa, 221107, o200, {1}, "P17-28 O29-30"},
      {Tovessa, 221113, o200, {1}, "P17-28 O29-30 | P17 X18-28 O29-30"},
      {Tovessa, 222105, o200, {1}, "P17-28 O29-30 | P17-30 | P17-20 X21-28 O29-30"},
      {Tovessa, 221101, "o", {1}, "P17-21 O22"},
      {Tovessa, 221101, QString(131, 'o'), {1}, "P17-21 X22-29 O30"},
      {Tovessa, 221101, QString(132, 'o'), {1}, "P17-21 X22-28 O29-30"},
      {Tovessa, 221101, QString(1048, 'o'), {1}, "P17-21 X22 O23-30"},
      // Lumaris: the block of 126 asterisks, "Obs:" and the memo padded with "X"
      {Lumaris, 221101, "", {5}, "P12-16 *17"},
      {Lumaris, 221115, "", {5}, "P12-26"},
      {Lumaris, 221112, "", {5}, "P12-26 | P12 *13"},
      {Lumaris, 221116, QString(10, 'o'), {5}, "P12 *13 O14 #15-26"},
      {Lumaris, 221113, QString(10, 'o'), {5}, "P12-24 *25 O26"},
      {Lumaris, 221111, QString(10, 'o'), {5}, "P12-24 *25 O26 | P12 *13 O14 #15-26"},
      // a block whose last line holds one character (4 + 121 + 1 after the asterisks) prints it
      {Lumaris, 221107, QString(123, 'o'), {5}, "P12-23 *24 O25-26"},
      // over 1,634 characters: never at a sheet's foot; after the last items, cut at line 26
      {Lumaris, 221112, QString(1700, 'o'), {5}, "P12-26 | P12 *13 O14-26"},
      // the three-line finish: one asterisk line, then up to three pieces
      {Hestane, 221114, QString(400, 'o'), {5, 12}, "P14-23 | O14-16"},
      {Hestane, 221114, "", {5, 12}, "P14-23"},
      {Hestane, 221101, "o", {5, 12}, "P14-18 *19 O20"},
      {Ganfiro, 221108, o200, {10}, "P11-13 *14 O15-16", "UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'"},
      {Ganfiro, 221107, "", {15}, "P12-23"},
      {Ganfiro, 221113, "", {15}, "P12-23 | P12 *13"},
      {"ex_impressao_guia_transito_ganfiro_perendo", 221101, "", {2, 3}, "P11-15 *16"},
      // the joined finish: "OBS: " and the memo's lines in rows padded with asterisks
      {Tesmoro, 221108, "primeira linha\r\nsegunda linha", {4}, "P15-17 O18 *19-24"},
      {Tesmoro, 222101, "", {4}, "P15-24 | P15 *16-24"},
      {"ex_impressao_guia_transito_benvira", 222106, o200, {7}, "P15-36 | O15-16 *17-36"},
      // loose sheets: rows equal to the grid, one more, a full grid and an observation
      {FerundaC, 222109, "", {5}, "P14-29"},
      {FerundaC, 221102, "", {5}, "P14-29 | P14 *15-29"},
      {FerundaC, 222109, "oo", {5}, "P14-29 | O14 *15-29"},
      {FerundaG, 222109, "oo", {5}, "P14-29 | O14 *15-29"},
      // a memo of blank lines breaks a guide's full grid, not a certificate's
      {FerundaG, 222109, "\r\n\r\n", {5}, "P14-29 | *14-29"},
      {FerundaC, 222109, "\r\n\r\n", {5}, "P14-29"},
      {"ex_impressao_certificado_sanitario_avulso_murtello", 221114, "", {5}, "P14-23"},
      {MurtelloG, 222107, "", {8}, "P15-23"},
      {MurtelloG, 222108, "", {8}, "P15-23 | P15 *16-23"},
      {MurtelloG, 221107, "", {8}, "P16-27"},
      {MurtelloG, 221113, "", {8}, "P16-27 | P16 *17-27"},
      {DalvoraC, 222101, "", {7}, "P12-22"},
      {DalvoraC, 221107, "", {7}, "P12-22 | P12 *13-22"},
      {DalvoraG, 221107, "", {13}, "P12-23"},
      {DalvoraG, 221113, "", {13}, "P12-23 | P12 *13-23"},
      {DalvoraG, 222108, "", {13}, "P12-21 *22-23"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.layout).arg(c.nota).arg(c.memo.length()).toStdString());
    if (c.sql) db.Exec(c.sql);
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(c.memo);
    const int tipo = QString(c.layout).contains("certificado") ? Certificado : Guia;
    EXPECT_EQ(Regioes(Imprime(*d, tipo, c.layout), c.colunas).toStdString(), c.folhas);
    if (c.sql) db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = NULL");
  }
}

// The closing blocks of these layouts, as (sheet, line, column, text), dated 5 March 2026:
// each member's places, its own rules (brand or plant SIF, "CORBESTA", "CARIMBO OFICIAL",
// "SORVANHA", the METODO_C arrangement, the company's own data, the transport rule), "CONTINUA..."
// where each form has it, and the sums of each sheet.
TEST_F(CertificadoAvulso, TheGuidesAndLooseSheetsClosingBlocksAndTheirOwnRules) {
  const QString cliente = "ATACADAO CENTRO OESTE LTDA", empresa = "FRIGORIFICO VALE DO RIO VERDE LTDA";
  const auto preenche = [](TCertificado &d) {
    d.edGrau1->SetText("5");
    d.edSerie->SetText("1");
    d.edVias->SetValue(3);
    d.edMeioTransporte->SetText("CAMINHAO BAU");
    d.edPlaca->SetText("ABC1D23");
    d.edNumeroLacre->SetText("L-778");
    d.ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
    d.EdtSif->SetText("4321");
  };
  const auto placa = [](TCertificado &d) { d.edPlaca->SetText("ABC1D23"); };
  const char *dados = "UPDATE kovra_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1";
  ConfereBlocos({
      // Astura: the product's code, the brand, the row's SIF whatever was typed; at a break
      // among the items the "3" at 60 and a condensed date line
      {"ex_impressao_guia_transito_astura", 221101, 0, nullptr, preenche,
       {{0, 15, 7, "221001/1234"}, {0, 15, 20, "CORTE BOVINO CONGELADO 01"}, {0, 15, 80, R(15, "10,500")},
        {0, 15, 101, R(10, "1,00")}, {0, 15, 122, "CAIXAS"}, {0, 20, 7, QString(120, 'x')}, {0, 27, 26, "221101"},
        {0, 27, 53, "3"}, {0, 27, 80, R(15, "152,500")}, {0, 27, 101, R(10, "15,00")}, {0, 27, 116, "5 GRAUS"},
        {0, 29, 40, "RIO VERDE - GO"}, {0, 29, 104, empresa}, {0, 30, 40, "FRIGOVALE"}, {0, 30, 104, cliente},
        {0, 31, 40, "SIF - 1234"}, {0, 31, 104, empresa}, {0, 32, 40, "CAMINHAO BAU"}, {0, 32, 104, "GOIANIA - GO"},
        {0, 33, 40, "09:30:00"}, {0, 33, 104, "L-778"}, {0, 34, 89, "03"}, {0, 40, 49, R(30, "RIO VERDE - GO")},
        {0, 40, 99, "05"}, {0, 40, 113, "Marco"}, {0, 40, 143, "26"}}},
      {"ex_impressao_guia_transito_astura", 222102, 0, nullptr, preenche,
       {{0, 27, 60, "3"}, {0, 27, 53, {}}, {1, 27, 53, "3"}, {1, 27, 60, {}}, {1, 27, 80, R(15, "140,500")},
        {1, 27, 101, R(10, "14,00")}, {1, 16, 7, QString(120, 'x')}}},
      {"ex_impressao_guia_transito_astura", 222104, 0, nullptr, placa,
       {{0, 15, 80, R(15, "1.234,500")}, {0, 15, 101, R(10, "10,00")}, {0, 27, 53, "A"}, {0, 27, 116, "-18 GRAUS"},
        {0, 32, 40, "ROD: ABC1D23"}, {0, 33, 40, {}}, {0, 34, 89, "02"}}},
      {"ex_impressao_guia_transito_astura", 222103, 0, nullptr, preenche,
       {{0, 27, 53, "3"}, {0, 34, 89, "03"}, {1, 34, 104, "03"}, {1, 16, 8, QString(120, 'x')}}},
      // Tovessa: seven columns to the left, "CORBESTA", the date on line 49
      {"ex_impressao_guia_transito_tovessa", 221101, 0, nullptr, preenche,
       {{0, 17, 1, "CORTE BOVINO CONGELADO 01"}, {0, 17, 68, R(15, "10,500")}, {0, 17, 86, R(10, "1,00")},
        {0, 17, 108, "CAIXAS"}, {0, 33, 18, "221101"}, {0, 33, 41, "1"}, {0, 33, 68, R(15, "152,500")},
        {0, 33, 86, R(10, "15,00")}, {0, 33, 115, "5 GRAUS"}, {0, 36, 22, "RIO VERDE - GO"}, {0, 36, 83, empresa},
        {0, 38, 22, "CORBESTA"}, {0, 38, 83, cliente}, {0, 40, 32, "SIF - 4321"}, {0, 40, 83, empresa},
        {0, 42, 25, "CAMINHAO BAU"}, {0, 42, 83, "GOIANIA - GO"}, {0, 44, 42, "09:30:00"}, {0, 44, 83, "L-778"},
        {0, 46, 81, "03"}, {0, 49, 33, R(30, "RIO VERDE - GO")}, {0, 49, 73, "05"}, {0, 49, 83, "Marco"},
        {0, 49, 123, "2026"}, {0, 22, 1, QString(131, 'x')}}},
      {"ex_impressao_guia_transito_tovessa", 221101, 0, nullptr,
       [](TCertificado &d) {
         d.edGrau1->SetText("0");
         d.edPlaca->SetText("ABC1D23");
         d.EdtSif->SetText("  ");
       },
       {{0, 33, 115, {}}, {0, 40, 32, "SIF - 1234"}, {0, 42, 25, "ROD: ABC1D23"}, {0, 44, 42, {}}}},
      // Lumaris: by product, "CARIMBO OFICIAL", the SIF beside the seal, the seal time also at 0
      {"ex_impressao_guia_transito_lumaris", 221101, 0, nullptr, {},
       {{0, 12, 5, "CORTE BOVINO CONGELADO 01"}, {0, 12, 76, R(15, "10,500")}, {0, 12, 96, R(9, "1,00")},
        {0, 12, 115, "CAIXAS"}, {0, 27, 18, "221101"}, {0, 27, 58, "A"}, {0, 27, 76, R(15, "152,500")},
        {0, 27, 96, R(9, "15,00")}, {0, 27, 122, "-18 GRAUS"}, {0, 29, 28, "RIO VERDE - GO"}, {0, 29, 84, empresa},
        {0, 31, 28, "CARIMBO OFICIAL"}, {0, 31, 84, cliente}, {0, 32, 35, "FRIGOVALE ABATEDOURO"},
        {0, 32, 86, empresa}, {0, 34, 84, "GOIANIA - GO"}, {0, 35, 35, "00:00:00"}, {0, 35, 84, " / S.I.F 1234"},
        {0, 37, 74, "02"}, {0, 39, 72, "RIO VERDE"}, {0, 39, 98, "05"}, {0, 39, 110, "Marco"}, {0, 39, 128, "2026"}}},
      {"ex_impressao_guia_transito_lumaris", 221116, 10, nullptr, {},
       {{0, 13, 5, QString(126, '*')}, {0, 14, 5, "Obs:" + QString(10, 'o') + QString(112, 'X')}}},
      {"ex_impressao_guia_transito_lumaris", 221101, 0,
       "UPDATE kovra_fis.empresa SET razao_social = 'SORVANHA', estabelecimento_origem = NULL WHERE codigo_empresa = 1", {},
       {{0, 29, 84, "AGROCENTER INSUMOS AGRICOLAS LTDA"}, {0, 32, 86, "FRIGORIFICO LUMARIS LTDA"},
        {0, 32, 35, "S.I.F 1234"}}},
      // the dialog's blocks: Hestane's with the sheet's sums, "CONTINUA..." before the asterisks
      {"ex_impressao_guia_transito_hestane", 221114, 400, nullptr, {},
       {{0, 23, 60, "CONTINUA..."}, {0, 24, 71, R(15, "555,000")}, {1, 24, 71, R(15, "555,000")},
        {1, 14, 12, QString(119, 'o')}, {1, 16, 12, QString(119, 'o')}}},
      // the establishment typed prints alone; the origin takes the SIF only when none is typed
      {"ex_impressao_guia_transito_hestane", 221101, 0, nullptr,
       [](TCertificado &d) { d.edtEstabelecimentoOrigem->SetText("ENTREPOSTO NORTE"); },
       {{0, 29, 36, "ENTREPOSTO NORTE"}, {0, 28, 26, "HESTANE - S.I.F.: 4826"}}},
      {"ex_impressao_guia_transito_hestane", 222101, 0, nullptr, {},
       {{0, 23, 122, "CONTINUA..."}, {1, 14, 5, "CORTE BOVINO CONGELADO 11"}, {1, 15, 5, QString(74, '*')}}},
      // Ganfiro: twelve items share line 23 with the totals; METODO_C five columns left
      {"ex_impressaoGuiaTransitoGanfiro", 221107, 0, nullptr, {},
       {{0, 23, 15, "CORTE BOVINO CONGELADO 12"}, {0, 23, 32, "221107"}}},
      {"ex_impressaoGuiaTransitoGanfiro", 221113, 0, nullptr, {},
       {{0, 23, 125, "CONTINUA..."}, {1, 12, 15, "CORTE BOVINO CONGELADO 13"}, {1, 23, 76, R(15, "130,500")}}},
      {"ex_impressaoGuiaTransitoGanfiro", 221108, 200, "UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'",
       {},
       {{0, 11, 10, "CORTE BOVINO CONGELADO 01"}, {0, 11, 71, R(15, "10,500")}, {0, 14, 10, QString(70, '*')},
        {0, 15, 10, QString(126, 'o')}, {0, 16, 10, QString(74, 'o')}, {0, 23, 25, "221108"}}},
      // Ganfiro Perendo: its own block; the company's own city and name when it prints its data
      {"ex_impressao_guia_transito_ganfiro_perendo", 221101, 0, nullptr, preenche,
       {{0, 11, 2, "CORTE BOVINO CONGELADO 01"}, {0, 11, 68, R(15, "10,500")}, {0, 16, 3, QString(70, '*')},
        {0, 24, 20, "221101"}, {0, 24, 50, "1"}, {0, 24, 68, R(15, "152,500")}, {0, 24, 91, R(10, "15,00")},
        {0, 24, 107, "5 GRAUS"}, {0, 26, 21, "RIO VERDE - GO"}, {0, 26, 84, empresa}, {0, 27, 20, "GANFIRO"},
        {0, 27, 85, cliente}, {0, 28, 22, "FRIGOVALE ABATEDOURO- S.I.F 4321"}, {0, 28, 84, empresa},
        {0, 29, 21, "CAMINHAO BAU"}, {0, 29, 82, "GOIANIA - GO"}, {0, 30, 31, "09:30:00"}, {0, 30, 82, "L-778"},
        {0, 31, 55, "03"}, {0, 34, 20, R(24, "RIO VERDE") + ","}, {0, 34, 70, "05"}, {0, 34, 90, "Marco"},
        {0, 34, 115, "26"}}},
      // company 89 of the demo prints its own data: its city (and name) over the plant's
      {"ex_impressao_guia_transito_ganfiro_perendo", 222111, 0, nullptr, preenche,
       {{0, 28, 32, "PIRENOPOLIS - GO"}, {0, 29, 21, "Rodoviario - ABC1D23"}}},
      // a dialog that decided "DIVERSOS" on an earlier print keeps it
      {"ex_impressao_guia_transito_ganfiro_perendo", 221101, 0, nullptr,
       [](TCertificado &d) { d.ImprimeDiversos = d.ChecouDiversos = true; },
       {{0, 27, 85, "DIVERSOS"}, {0, 29, 82, "DIVERSOS"}}},
      // Tesmoro: the brand, or "SIF" and the plant's; "CONTINUA..." on a full grid before the memo
      {"ex_ImpressaoGuiaTransitoTesmoro", 221114, 2, nullptr, placa,
       {{0, 24, 124, "CONTINUA..."}, {0, 26, 19, "221114"}, {0, 26, 52, "A"}, {0, 26, 76, R(15, "555,000")},
        {0, 26, 96, R(10, "55,00")}, {0, 26, 113, "-18 GRAUS"}, {0, 28, 33, "RIO VERDE - GO"}, {0, 28, 89, empresa},
        {0, 29, 33, "FRIGOVALE"}, {0, 29, 89, cliente}, {0, 30, 33, "FRIGOVALE ABATEDOURO- S.I.F 1234"},
        {0, 30, 89, empresa}, {0, 31, 33, "RODOVIARIO - ABC1D23"}, {0, 31, 89, "GOIANIA - GO"}, {0, 34, 69, "02"},
        {0, 36, 94, "05"}, {0, 36, 107, "Marco"}, {0, 36, 130, "26"}, {1, 26, 76, R(15, "555,000")},
        {1, 15, 4, "OBS: oo" + QString(126, '*')}}},
      {"ex_ImpressaoGuiaTransitoTesmoro", 221108, 0, nullptr, {}, {{0, 29, 33, "SIF 3579"}, {0, 31, 33, {}}}},
      {"ex_ImpressaoGuiaTransitoTesmoro", 221108, 0, dados, {},
       {{0, 30, 33, "  - S.I.F 1234"}, {0, 31, 33, "RODOVIARIO"}}},
      {"ex_impressao_guia_transito_benvira", 222106, 1, nullptr, {},
       {{0, 36, 120, "CONTINUA..."}, {0, 38, 25, "222106"}, {1, 15, 7, "OBS: o" + QString(144, '*')}}},
      // loose sheets: a certificate's observation break ("CONTINUA..." on its line, zero sums),
      // a guide's break before the observation (the sums repeated)
      {"ex_impressao_certificado_sanitario_ferunda", 222109, 2, nullptr, placa,
       {{0, 29, 125, {}}, {0, 33, 125, "CONTINUA..."}, {0, 31, 22, "222109"}, {0, 31, 53, "A"},
        {0, 31, 76, R(15, "1.368,000")}, {0, 31, 97, R(9, "136,000")}, {0, 31, 110, "-18 GRAUS"},
        {0, 34, 34, "RIO VERDE - GO"}, {0, 34, 90, empresa}, {0, 35, 34, "FRIGOVALE"}, {0, 35, 90, cliente},
        {0, 36, 34, "FRIGOVALE ABATEDOURO- S.I.F 1234"}, {0, 36, 90, empresa}, {0, 38, 34, "RODOVIARIO - ABC1D23"},
        {0, 38, 90, "GOIANIA - GO"}, {0, 40, 61, "02"}, {0, 44, 76, "05"}, {0, 44, 100, "Marco"}, {0, 44, 120, "26"},
        {1, 31, 76, R(15, "0,000")}, {1, 31, 97, R(9, "0,000")}}},
      {"ex_impressao_guia_transito_ferunda", 222109, 2, nullptr, {},
       {{0, 29, 125, "CONTINUA..."}, {0, 33, 125, {}}, {0, 31, 97, R(10, "136,00")}, {1, 31, 76, R(15, "1.368,000")},
        {0, 44, 39, R(24, "RIO VERDE") + ","}, {0, 44, 84, "05"}, {0, 44, 105, "Marco"}, {0, 44, 130, "26"}}},
      {"ex_impressao_guia_transito_ferunda", 221108, 0, nullptr, {}, {{0, 35, 34, "SIF 4680"}}},
      {"ex_impressao_certificado_sanitario_ferunda", 221102, 0, nullptr, preenche,
       {{0, 29, 125, "CONTINUA..."}, {0, 39, 34, "09:30:00"}, {0, 39, 90, "L-778"},
        {0, 38, 34, "CAMINHAO BAU - ABC1D23"}, {1, 31, 76, R(15, "170,500")}}},
      {"ex_impressao_certificado_sanitario_avulso_murtello", 221114, 0, dados, {},
       {{0, 24, 20, "221114"}, {0, 24, 78, R(15, "555,000")}, {0, 24, 95, R(9, "55,000")}, {0, 27, 24, "FRIGOVALE"},
        {0, 28, 28, "FRIGOVALE - S.I.F 1234"}, {0, 29, 25, "RODOVIARIO"}, {0, 31, 61, "02"}, {0, 33, 95, "05"},
        {0, 33, 134, "26"}}},
      {"ex_impressao_guia_transito_avulso_murtello", 222107, 0, nullptr, {},
       {{0, 25, 25, "222107"}, {0, 25, 70, R(15, "454,500")}, {0, 28, 30, "FRIGOVALE"}, {0, 36, 50, R(24, "RIO VERDE") + ","},
        {0, 36, 134, "26"}}},
      {"ex_impressao_guia_transito_avulso_murtello", 221113, 0, nullptr, {},
       {{0, 27, 125, "CONTINUA..."}, {0, 29, 32, "221113"}, {0, 33, 103, cliente}, {0, 49, 92, "05"},
        {1, 29, 70, R(15, "130,500")}}},
      // Dalvora: the consignee's first 34 characters
      {"ex_impressao_certificado_sanitario_dalvora", 222110, 0, nullptr, {},
       {{0, 24, 25, "222110"}, {0, 27, 89, "DISTRIBUIDORA DE CARNES DO PLANALT"}, {0, 29, 84, "SANTO ANTONIO DO DESCOBERTO - GO"},
        {0, 34, 87, "05"}}},
      {"ex_impressao_guia_transito_dalvora", 222110, 0, nullptr, {},
       {{0, 26, 104, "DISTRIBUIDORA DE CARNES DO PLANALT"}, {0, 24, 95, R(10, "6,00")}, {0, 33, 38, R(24, "RIO VERDE") + ","}}},
      {"ex_impressao_guia_transito_ferunda", 222110, 0, nullptr, {}, {{0, 35, 90, "DISTRIBUIDORA DE CARNES DO PLANALTO"}}},
      // a shipping city past 24 characters prints whole, the comma after it
      {"ex_impressao_guia_transito_dalvora", 221101, 0,
       "UPDATE kovra_fis.empresa SET cidade = 'SAO MIGUEL DO ARAGUAIA NORTE' WHERE codigo_empresa = 1", {},
       {{0, 33, 38, "SAO MIGUEL DO ARAGUAIA NORTE,"}}},
  });
}

// Every guide and loose sheet on its page: the call record and the grid, the ESC/P of one job
// per page set-up, the PDFs as PNG.
TEST_F(CertificadoAvulso, EveryGuideAndLooseSheetPrintsOnItsPage) {
  const struct {
    const char *layout, *golden;
    double nota;
    int memo, linhas, colunas;
    bool escp = false;
  } casos[] = {
      {"ex_impressao_guia_transito_astura", "guia_avulsa_astura", 222102, 100, 44, 136, true},
      {"ex_impressao_guia_transito_astura", "guia_avulsa_astura_nao_comestivel", 222103, 100, 44, 136},
      {"ex_impressao_guia_transito_tovessa", "guia_avulsa_tovessa", 221113, 200, 48, 136, true},
      {"ex_impressao_guia_transito_lumaris", "guia_avulsa_lumaris", 221111, 10, 44, 136, true},
      {"ex_ImpressaoGuiaTransitoTesmoro", "guia_avulsa_tesmoro", 222101, 50, 48, 133, true},
      {"ex_impressao_guia_transito_hestane", "guia_avulsa_hestane", 221114, 400, 51, 136, true},
      {"ex_impressaoGuiaTransitoGanfiro", "guia_avulsa_ganfiro", 221113, 200, 44, 136},
      {"ex_impressao_guia_transito_ganfiro_perendo", "guia_avulsa_ganfiro_perendo", 221101, 300, 48, 136, true},
      {"ex_impressao_guia_transito_benvira", "guia_avulsa_benvira", 222106, 200, 64, 160},
      {"ex_impressao_certificado_sanitario_ferunda", "certificado_avulso_ferunda", 222109, 100, 64, 133, true},
      {"ex_impressao_guia_transito_ferunda", "guia_avulsa_ferunda", 222109, 100, 64, 133},
      {"ex_impressao_certificado_sanitario_avulso_murtello", "certificado_avulso_murtello", 221114, 100, 44, 136},
      {"ex_impressao_guia_transito_avulso_murtello", "guia_avulsa_murtello", 221113, 100, 63, 140, true},
      {"ex_impressao_guia_transito_avulso_murtello", "guia_avulsa_murtello_nao_comestivel", 222108, 100, 44, 136},
      {"ex_impressao_certificado_sanitario_dalvora", "certificado_avulso_dalvora", 222110, 100, 48, 136},
      {"ex_impressao_guia_transito_dalvora", "guia_avulsa_dalvora", 221113, 100, 44, 136},
  };
  // Hestane's guide prints the note's own date, which the demo keeps weeks before today
  db.Exec("UPDATE kovra_mat.nota_saida SET data_emissao = DATE '2026-01-12' WHERE sequencial_nota_saida = 221114");
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    auto d = Dialogo(c.nota);
    d->Memo1->SetText(QString(c.memo, 'o'));
    d->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
    d->edMeioTransporte->SetText("CAMINHAO BAU");
    const textprint::Job job = Imprime(*d, QString(c.layout).contains("certificado") ? Certificado : Guia, c.layout);
    ASSERT_FALSE(job.pages.empty());
    EXPECT_EQ(job.pages.at(0).geometry.lines, c.linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, c.colunas);
    ConfereTrabalho(job, c.golden, c.escp);
  }
}

// The layouts that check the note themselves refuse one without products (221117), nothing
// printed; Astura's guide on a report without the product's code and SIF fails before it
// prints anything.
TEST_F(CertificadoAvulso, TheGuidesRefuseANoteWithoutProductsOrWithoutTheProductCode) {
  for (const char *layout :
       {"ex_impressao_guia_transito_astura", "ex_impressao_guia_transito_tovessa", "ex_ImpressaoGuiaTransitoTesmoro",
        "ex_impressao_guia_transito_ferunda", "ex_impressao_certificado_sanitario_ferunda",
        "ex_impressao_certificado_sanitario_avulso_murtello", "ex_impressao_certificado_sanitario_dalvora",
        "ex_impressao_guia_transito_avulso_murtello"}) {
    SCOPED_TRACE(layout);
    const bool certificado = QString(layout).contains("certificado");
    auto d = Dialogo(221117);
    db.Exec(QString("UPDATE kovra.config_kovra SET %1 = '%2'")
                .arg(certificado ? "imprime_certificado_inspecao" : "imprime_guia_transito", layout));
    impressos.clear();
    d->rgTipoDocumento->SetItemIndex(certificado ? Certificado : Guia);
    dialogs.Answer(mrOk, "Não há produtos para imprimir!");
    Clica(d->B_Imprime);
    EXPECT_TRUE(impressos.empty());
    EXPECT_FALSE(d->RDprint1->Aberto());
  }
  auto d = Dialogo(221101);
  d->Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(221101);
  d->Q_Relatorio->Open();
  d->RDprint1->Abrir();
  TCertificado *f = d.get();
  EXPECT_ANY_THROW(ChamaProcedimentoExportado("ex_impressao_guia_transito_astura", &f));
  EXPECT_TRUE(d->RDprint1->Job().pages.front().texts.empty());
  d->RDprint1->Descartar();
}

// Lumaris's guide sorts the rows by product and leaves its sort on the dialog: printed twice,
// the same pages. Tovessa's own page (48 lines at eight per inch) is given back to the dialog,
// so its next guide prints at six lines per inch.
TEST_F(CertificadoAvulso, LumarisPrintsTheSameTwiceAndTovessaLeavesThePageAsItFoundIt) {
  // the fifth product first by its description
  db.Exec("UPDATE kovra_ven.produto SET descricao_certificado = 'ACEM BOVINO CONGELADO' WHERE sequencial_produto = 221005");
  auto d = Dialogo(221101);
  const textprint::Job primeira = Imprime(*d, Guia, "ex_impressao_guia_transito_lumaris");
  const textprint::Job segunda = Imprime(*d, Guia, "ex_impressao_guia_transito_lumaris");
  EXPECT_EQ(primeira.Grid().toStdString(), segunda.Grid().toStdString());
  ASSERT_FALSE(primeira.pages.empty());
  EXPECT_EQ(Em(primeira.pages.at(0), 12, 5).toStdString(), "CORTE BOVINO CONGELADO 01");
  EXPECT_EQ(Em(primeira.pages.at(0), 16, 5).toStdString(), "ACEM BOVINO CONGELADO");
  db.Exec("UPDATE kovra_ven.produto SET descricao_certificado = 'CORTE BOVINO CONGELADO 05' WHERE sequencial_produto = 221005");
  d = Dialogo(221101);
  const textprint::Job tovessa = Imprime(*d, Guia, "ex_impressao_guia_transito_tovessa");
  ASSERT_FALSE(tovessa.pages.empty());
  EXPECT_EQ(tovessa.pages.at(0).geometry.lines, 48);
  EXPECT_EQ(tovessa.pages.at(0).geometry.linesPerInch, 8);
  EXPECT_EQ(d->RDprint1->TamanhoQteLPP(), Seis);
  const textprint::Job lumaris = Imprime(*d, Guia, "ex_impressao_guia_transito_lumaris");
  EXPECT_TRUE(lumaris.Record().contains("Abrir [44 x 136, Seis, S17cpp]")) << lumaris.Record().toStdString();
}

// A re-sort that fails (a report without the product's column) reaches the clerk; the dialog
// drops the job, nothing printed.
TEST_F(CertificadoAvulso, AFailingLumarisResortReachesTheClerkAndPrintsNothing) {
  auto d = Dialogo(221101);
  d->Q_Relatorio->SQL()->SetText("SELECT 'CORTE' DESCRICAO FROM DUAL WHERE :NOTA_SAIDA > 0");
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_impressao_guia_transito_lumaris'");
  impressos.clear();
  d->rgTipoDocumento->SetItemIndex(Guia);
  Clica(d->B_Imprime);
  EXPECT_EQ(falhas.size(), 1) << falhas.join("\n").toStdString();
  EXPECT_TRUE(falhas.join("").contains("produto", Qt::CaseInsensitive)) << falhas.join("\n").toStdString();
  falhas.clear();
  EXPECT_TRUE(impressos.empty());
  EXPECT_FALSE(d->RDprint1->Aberto());
}

// kovra-host prints the Astura guide and the edible Murtello guide of a note headless through
// the dialog: record, grid and PDF.
TEST(CertificadoAvulsoHost, PrintsTheAsturaAndMurtelloGuidesHeadless) {
  TestDatabase db;
  const struct {
    const char *layout, *nota, *texto;
  } casos[] = {{"ex_impressao_guia_transito_astura", "221101", "221001/1234"},
               {"ex_impressao_guia_transito_avulso_murtello", "221113", "CORTE BOVINO CONGELADO 13"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    QTemporaryDir pasta;
    QString saida;
    EXPECT_EQ(Host(db, {"--call", c.layout, "--note", c.nota, "--print-to", pasta.path()}, &saida), 0) << saida.toStdString();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"001-GuiaTransito.calls.txt", "001-GuiaTransito.escp", "001-GuiaTransito.grid.txt",
                           "001-GuiaTransito.pdf"}));
    QFile grade(pasta.path() + "/001-GuiaTransito.grid.txt");
    ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(grade.readAll()).contains(c.texto));
  }
}

}  // namespace
