// The certificate and guide print dialog of the stand-alone notes, on the demo's authorised
// notes of company 1 (93001 edible meat in two products, 93002 tallow, 93003 meat), with layouts of test
// exported by this program under the configured names: each records what it found and
// prints the note's rows and the closing block it is told to.
#include "FolhaCertificadoTeste.h"
#include "Golden.h"
#include "TelaFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Nota_Avulsa.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "ModuleExport.h"
#include "PrintPreview.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>

using TCertificado = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace {

// Replaces the real print layouts with test ones that report the state the dialog hands them. The
// dialog finds a layout by the exported name held in config_kovra and passes it only the form, so
// the tests steer the layouts through the variables here, which SetUp resets before each test.
// LayoutTeste appends one line per call to the list and prints the sheet; the spool and preview
// hooks of the fixture then catch the output. Tests compare these records, the captured pages and
// the messages shown to the clerk.
QStringList encontrados;                            // what each call of a test layout found
// A pointer to member lets the same exported layout print whichever closing block a test chooses.
void (TCertificado::*blocoTeste)() = nullptr;       // the closing block the layout prints
bool diversosTeste = false;                         // the layout decides "DIVERSOS" itself

// Folds the printer's state into one string, such as "aberto 44x136 6lpi 17cpi imprime", so that a
// test checks it in one comparison. A line pitch other than Oito reads as 6, and a font other than
// the two named reads as "outro".
QString Geometria(TRDprint *p) {
  return QString("%1 %2x%3 %4lpi %5 %6")
      .arg(p->Aberto() ? "aberto" : "fechado")
      .arg(p->TamanhoQteLinhas())
      .arg(p->TamanhoQteColunas())
      .arg(p->TamanhoQteLPP() == Oito ? 8 : 6)
      .arg(p->FonteTamanhoPadrao() == S20cpp ? "20cpi" : p->FonteTamanhoPadrao() == S17cpp ? "17cpi" : "outro")
      .arg(p->OpcoesPreview()->Preview() ? "visualiza" : "imprime");
}

void LayoutTeste(TCertificado **Form, const char *nome) {
  TCertificado &f = **Form;
  TQuery *r = f.Q_Relatorio;
  // The state is recorded before anything is printed, so it is what the dialog prepared. A closed
  // query gives -1 rows or "fechada", and a dash means that no list form exists. The two row
  // queries are told apart by the CODIGO_PRODUTO_SIF column, present only in the one labelled
  // ganfiro.
  encontrados << QString("%1: %2; linhas %3 %4; dados %5; comestivel %6; lista %7/%8; sif %9")
                     .arg(nome, Geometria(f.RDprint1))
                     .arg(r->Active() ? r->RecordCount() : -1)
                     .arg(r->FindField("CODIGO_PRODUTO_SIF") ? "ganfiro" : "padrao")
                     .arg(f.Q_Verifica_Imprime_Dados->Active() ? f.Q_Verifica_Imprime_Dados->FieldByName("CODIGO_EMPRESA")->AsString()
                                                                : "fechada")
                     .arg(f.layout_comestivel)
                     .arg(F_Nota_Avulsa ? F_Nota_Avulsa->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString() : "-")
                     .arg(F_Nota_Avulsa ? F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsString() : "-")
                     .arg(f.EdtSif->Text());
  // Both flags are needed: the first is the decision, the second marks it as taken, so that a
  // later check does not work it out again.
  if (diversosTeste) f.ImprimeDiversos = f.ChecouDiversos = true;
  ImprimeFolhaCertificado(f, blocoTeste);
}

}  // namespace

// These names must match the configured text exactly, and the export makes them findable at run
// time. The word each passes to LayoutTeste shows in the record which one was called.
KOVRA_EXPORT void ex_impressao_guia_transito_teste(TCertificado **F) { LayoutTeste(F, "guia"); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_teste(TCertificado **F) { LayoutTeste(F, "certificado"); }
KOVRA_EXPORT void ex_impressao_guia_transito_murtello(TCertificado **F) { LayoutTeste(F, "murtello"); }
KOVRA_EXPORT void ex_impressao_guia_transito_astura(TCertificado **F) { LayoutTeste(F, "astura"); }
// Prints part of a page before failing, so that a test can see whether the started sheet is thrown
// away.
KOVRA_EXPORT void ex_impressao_guia_transito_falha(TCertificado **F) {
  (*F)->RDprint1->Imp(1, 1, "meia folha");
  throw Exception("A fita da impressora acabou.");
}

namespace {

class CertificadoInspecao : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    encontrados.clear();
    blocoTeste = nullptr;
    diversosTeste = false;
    Configura("ex_impressao_guia_transito_teste", "ex_impressao_certificado_sanitario_teste");
    // Each job sent to the printer adds its page grid here; a preview is counted by the other hook
    // instead. Both hooks capture this fixture, so TearDown has to remove them before it goes
    // away.
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos << job.Grid(); });
    SetPreviewHook([this](TPrintPreviewDialog &) { ++visualizados; });
  }
  void TearDown() override {
    TRDprint::SetSpoolHook(nullptr);
    SetPreviewHook(nullptr);
    // A failure shown to the clerk that the test did not expect fails it here. A test that expects
    // one must check the list and clear it.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    TelaFixture::TearDown();
  }
  void Configura(const QString &guia, const QString &certificado) {
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_guia_transito = '%1', imprime_certificado_inspecao = '%2'")
                .arg(guia, certificado));
  }
  // The dialog as a manager makes it for the note, shown.
  std::unique_ptr<TCertificado> Dialogo(double nota) {
    // The form has Application as owner and is also held by the unique_ptr. That works because a
    // component deleted by hand first removes itself from its owner.
    auto d = std::unique_ptr<TCertificado>(CreateForm<TCertificado>(Application));
    // The note is set before OnShow, as a manager would have it, and OnShow is called by hand
    // because the form is not run modally here.
    d->DefineDocumento(nota, "GOIANIA - GO", "FRIGOVALE ALIMENTOS LTDA");
    d->OnShow(d.get());
    return d;
  }
  // Index 0 is the transit guide and 1 the sanitary certificate.
  void Tipo(TCertificado &d, int indice) { d.rgTipoDocumento->SetItemIndex(indice); }
  QStringList impressos;
  int visualizados = 0;
};

TEST_F(CertificadoInspecao, ShowsTheCompanysParametersAndItsSifWhenItAsksForIt) {
  auto d = Dialogo(93001);
  EXPECT_EQ(d->edSerie->Text() + " " + d->edGrau1->Text() + " " + d->edGrau2->Text() + " " + d->edVias->Text(),
            "A -18 GRAUS 2");
  EXPECT_TRUE(d->EdtSif->Visible());
  EXPECT_TRUE(d->LblSIF->Visible());
  EXPECT_EQ(d->EdtSif->Text(), "1234");
  Grab(d.get(), "certificado_inspecao_nota_avulsa");
  EXPECT_TRUE(TextosCortados(d->Widget()).isEmpty()) << TextosCortados(d->Widget()).join("\n").toStdString();

  // No parameters of its own: "1", "0", 3; no SIF asked: hidden and empty. A company that
  // asks without a SIF shows the edit empty.
  db.Exec("UPDATE kovra_ven.parametros SET serie_certificado = NULL, graus_certificado = NULL, vias_certificado = NULL,"
          " informar_numero_sif = 0 WHERE codigo_empresa = 1");
  // A new dialog is needed because the parameters are loaded when it is shown; the one already
  // open would keep the old values.
  d = Dialogo(93001);
  EXPECT_EQ(d->edSerie->Text() + " " + d->edGrau1->Text() + " " + d->edVias->Text(), "1 0 3");
  EXPECT_FALSE(d->EdtSif->Visible());
  EXPECT_FALSE(d->LblSIF->Visible());
  EXPECT_EQ(d->EdtSif->Text(), "");
  // Asking for the number and having one are separate settings: here the edit must appear although
  // the company has nothing to put in it.
  db.Exec("UPDATE kovra_ven.parametros SET informar_numero_sif = 1 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_fis.empresa SET sif = NULL WHERE codigo_empresa = 1");
  d = Dialogo(93001);
  EXPECT_TRUE(d->EdtSif->Visible());
  EXPECT_EQ(d->EdtSif->Text(), "");
}

TEST_F(CertificadoInspecao, RefusesWithoutAKindOrWithoutIssuedRows) {
  // No kind is chosen on this dialog, so printing stops at the first check.
  auto d = Dialogo(93001);
  dialogs.Answer(mrOk, "Informe o tipo de Documento para imprimir!");
  Clica(d->B_Imprime);
  // a note not issued (90001 is open) has no rows to print
  d = Dialogo(90001);
  // The kind is now chosen, which leaves the missing rows as the only ground for refusal.
  Tipo(*d, 0);
  dialogs.Answer(mrOk, "Não há produtos para imprimir!");
  Clica(d->B_Imprime);
  // Both refusals come before the layout is called, so there is neither a record nor a page.
  EXPECT_TRUE(encontrados.isEmpty());
  EXPECT_TRUE(impressos.isEmpty());
}

// Prints a guide and previews a certificate with no list open, then prints again with a list
// standing on another note. The layout must see the list on the printed note in each case.
TEST_F(CertificadoInspecao, TheLayoutFindsThePrinterOpenTheRowsAndTheListOnTheNote) {
  auto d = Dialogo(93001);
  Tipo(*d, 0);
  Clica(d->B_Imprime);
  // no list was open: one was made for the print and released after
  EXPECT_EQ(F_Nota_Avulsa, nullptr);
  Tipo(*d, 1);
  Clica(d->B_Visualiza);
  ASSERT_EQ(encontrados.size(), 2);
  EXPECT_EQ(encontrados[0], "guia: aberto 44x136 6lpi 17cpi imprime; linhas 2 padrao; dados 1; comestivel 0; lista 93001/1; sif 1234");
  EXPECT_EQ(encontrados[1],
            "certificado: aberto 44x136 6lpi 17cpi visualiza; linhas 2 padrao; dados 1; comestivel 0; lista 93001/1; sif 1234");
  EXPECT_EQ(visualizados, 1);
  // Only the guide was spooled. Both test layouts print the same sheet, so the certificate's
  // previewed page can be compared with the guide's printed one.
  ASSERT_EQ(impressos.size(), 1);
  // the preview shows the pages the printer gets
  EXPECT_EQ(d->RDprint1->Job().Grid(), impressos[0]);
  EXPECT_TRUE(impressos[0].contains("CARNE BOVINA DESOSSADA CONGELADA CAIXAS")) << impressos[0].toStdString();
  EXPECT_TRUE(impressos[0].contains("MIUDOS BOVINOS CONG CAIXAS"));

  // with the list open on other notes, it is located on the printed one
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
  TF_Nota_Avulsa *lista = F_Nota_Avulsa;
  // The start date and the issued filter are widened so that the demo's authorised notes are in
  // the list at all.
  lista->ADTDataInicial->SetDate(CurrentDate().addDays(-70));
  lista->CkbEmitidas->SetChecked(true);
  lista->B_LocalizaClick(nullptr);
  // The list is deliberately left on a different note; otherwise the move to 93001 could not be
  // seen.
  ASSERT_TRUE(lista->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 93002));
  Clica(d->B_Imprime);
  // A list that was already open has to be the same object afterwards, neither replaced nor
  // released, unlike the temporary one above.
  EXPECT_EQ(F_Nota_Avulsa, lista);
  EXPECT_EQ(lista->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString(), "93001");
  EXPECT_TRUE(encontrados.last().contains("lista 93001/1")) << encontrados.last().toStdString();
  // The test made this list, so the test deletes it; the dialog releases only the list it creates.
  delete lista;
}

TEST_F(CertificadoInspecao, PageSizeFollowsTheConfiguredLayout) {
  // Murtello: edible meat on 63 x 140 at 8 lpi, tallow on 44 x 136 at 6
  Configura("ex_impressao_guia_transito_murtello", "ex_impressao_certificado_sanitario_teste");
  // One configured layout, two notes: the page size depends on the goods too, so 93001 gets the
  // large sheet and 93002 the normal one.
  for (double nota : {93001, 93002}) {
    auto d = Dialogo(nota);
    Tipo(*d, 0);
    Clica(d->B_Imprime);
  }
  ASSERT_EQ(encontrados.size(), 2);
  EXPECT_TRUE(encontrados[0].startsWith("murtello: aberto 63x140 8lpi 17cpi imprime; linhas 2 padrao; dados 1; comestivel 1"))
      << encontrados[0].toStdString();
  EXPECT_TRUE(encontrados[1].startsWith("murtello: aberto 44x136 6lpi 17cpi imprime; linhas 1 padrao; dados 1; comestivel 0"))
      << encontrados[1].toStdString();

  // Astura's guide: its query with the product's SIF code, for a certificate too, and kept
  Configura("ex_impressao_guia_transito_astura", "ex_impressao_certificado_sanitario_teste");
  encontrados.clear();
  // This dialog is used for two prints on purpose, to see what the second inherits from the first.
  auto d = Dialogo(93001);
  Tipo(*d, 1);
  Clica(d->B_Imprime);
  // The configuration goes back to the ordinary guide between the prints, yet the second one must
  // still find the query with the product's SIF code.
  Configura("ex_impressao_guia_transito_teste", "ex_impressao_certificado_sanitario_teste");
  Clica(d->B_Imprime);
  ASSERT_EQ(encontrados.size(), 2);
  EXPECT_TRUE(encontrados[0].startsWith("certificado: aberto 44x142 6lpi 17cpi imprime; linhas 2 ganfiro"))
      << encontrados[0].toStdString();
  EXPECT_TRUE(encontrados[1].contains("linhas 2 ganfiro")) << encontrados[1].toStdString();
  d->Q_Relatorio->First();
  EXPECT_EQ(d->Q_Relatorio->FieldByName("CODIGO_PRODUTO_SIF")->AsString(), "93001/1234");
}

// Covers three failures: an empty layout name, a name that nothing here exports, and a layout that
// throws halfway. In each the printer must end up closed.
TEST_F(CertificadoInspecao, UnknownLayoutsAndFailingLayoutsPrintNothing) {
  struct Caso {
    const char *guia, *certificado;
    int tipo;
    const char *mensagem;
  } casos[] = {
      {"", "ex_impressao_certificado_sanitario_teste", 0, "Não foi possível executar a impressão da(s) guia(s) de transito!"},
      {"ex_impressao_guia_transito_teste", "ex_impressao_certificado_sanitario_vantero", 1,
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!"},
  };
  for (const Caso &c : casos) {
    Configura(c.guia, c.certificado);
    auto d = Dialogo(93001);
    Tipo(*d, c.tipo);
    dialogs.Answer(mrOk, c.mensagem);
    Clica(d->B_Imprime);
    EXPECT_FALSE(d->RDprint1->Aberto());
  }
  // the layout's own failure reaches the clerk; its half sheet is dropped
  Configura("ex_impressao_guia_transito_falha", "");
  auto d = Dialogo(93001);
  Tipo(*d, 0);
  Clica(d->B_Imprime);
  EXPECT_EQ(falhas, QStringList{"A fita da impressora acabou."});
  // The failure was expected, so it is removed before TearDown checks that the list is empty.
  falhas.clear();
  EXPECT_FALSE(d->RDprint1->Aberto());
  EXPECT_FALSE(d->RDprint1->Impresso());
  EXPECT_TRUE(impressos.isEmpty());
  EXPECT_EQ(visualizados, 0);
  // The list made for the print is released even though the layout threw.
  EXPECT_EQ(F_Nota_Avulsa, nullptr);
}

TEST_F(CertificadoInspecao, DiversosIsDecidedOnceAndRemoveCharKeepsTheLength) {
  auto d = Dialogo(93001);
  // The query is opened by hand because VerificaDiversos is called directly, without a print to
  // prepare it.
  d->Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(93001);
  d->Q_Relatorio->Open();
  // Consignee and destination both differ from the note's row, so the first call decides for
  // "DIVERSOS".
  d->Consignatario_Ini = "OUTRO CLIENTE";
  d->Destino_Ini = "CUIABA - MT";
  d->VerificaDiversos();
  EXPECT_TRUE(d->ImprimeDiversos);
  // a second print of the same dialog keeps the first decision
  d->Consignatario_Ini = d->Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  d->Destino_Ini = d->Q_Relatorio->FieldByName("DESTINO")->AsString();
  // The starting values now equal the row's, so a fresh decision would be false. The flag staying
  // true shows that the first one was kept.
  d->VerificaDiversos();
  EXPECT_TRUE(d->ImprimeDiversos);
  EXPECT_EQ(d->Consignatario_Fim, "ATACADAO CENTRO OESTE LTDA");

  // Carriage return and line feed become one space each, so six characters stay six. In the next
  // case the lone carriage return at the end and the leading spaces are left alone.
  EXPECT_EQ(d->RemoveChar("AB\r\nCD"), "AB  CD");
  EXPECT_EQ(d->RemoveChar("  AB\r"), "  AB\r");
}

// The closing blocks as printed on a sheet, dated 7 March 2025 (the Hestane guide by the
// note's issue date, 12 May 2025), seal time 14:30.
TEST_F(CertificadoInspecao, ClosingBlocksPrintAtTheirFormsPositions) {
  // The blocks print the current date, so a fixed clock keeps the pages equal to the stored ones
  // on whatever day the test runs.
  SetLocalClock([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 0)); });
  db.Exec("UPDATE kovra_mat.nota_saida SET data_emissao = DATE '2025-05-12' WHERE sequencial_nota_saida = 93001");
  db.Exec("UPDATE kovra.config_kovra SET sif_planta_ganfiro = '2345', sif_planta_benvira = '3456', sif_planta_hestane = '4567'");
  struct Caso {
    const char *nome;
    void (TCertificado::*bloco)();
  } blocos[] = {
      {"certificado", &TCertificado::ImprimeTotaisCertificadoSanitario},
      {"ganfiro", &TCertificado::ImprimeTotaisGuiaTransitoGanfiro},
      {"benvira", &TCertificado::ImprimeTotaisGuiaTransitoBenvira},
      {"hestane", &TCertificado::ImprimeTotaisGuiaTransitoHestane},
  };
  // Makes a new dialog for each print, so no decision or query is carried over from the block
  // before. The last entry of `impressos` is then that block's page.
  const auto imprime = [this](void (TCertificado::*bloco)()) {
    blocoTeste = bloco;
    auto d = Dialogo(93001);
    Tipo(*d, 0);
    d->ZoruzoDateTimeEdit3->SetTime(QTime(14, 30));
    d->edNumeroLacre->SetText("LACRE 778");
    d->edMeioTransporte->SetText("CAMINHAO FRIGORIFICO");
    Clica(d->B_Imprime);
  };
  // Gives eight pages: 0 to 3 under the other method and 4 to 7 under METODO_C, each in the order
  // of the table.
  for (bool metodoC : {false, true}) {
    // METODO_C with the company's own data and "DIVERSOS"; the other without either
    db.Exec(QString("UPDATE kovra.config_kovra SET calculo_faturamento = '%1'").arg(metodoC ? "METODO_C" : "N"));
    db.Exec(QString("UPDATE kovra_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1").arg(metodoC));
    diversosTeste = metodoC;
    for (const Caso &c : blocos) {
      imprime(c.bloco);
      // An ASSERT, because last() must not be called on an empty list.
      ASSERT_FALSE(impressos.isEmpty());
      ExpectGolden(impressos.last().toUtf8(),
                   QString("certificado_bloco_%1_%2.grid.txt").arg(c.nome, metodoC ? "metodo_c" : "outro"));
    }
  }
  // the Benvira certificate's block is the guide's
  imprime(&TCertificado::ImprimeTotaisCertificadoSanitarioBenvira);
  // Index 6 is four pages of the first round plus two of the second, the Benvira guide under
  // METODO_C. The settings of that round are still in force, so both pages are printed under the
  // same conditions.
  EXPECT_EQ(impressos.last(), impressos[6]);
  // The clock is shared, so the real one is put back for the tests that follow.
  SetLocalClock(nullptr);
}

// "Certificados" of either manager opens the dialog once per selected stand-alone note,
// each on its own note.
TEST_F(CertificadoInspecao, ManagersOpenOneDialogPerSelectedStandAloneNote) {
  // The managers reach the dialog through this registered function; calling an empty one would
  // throw, so its presence is checked first.
  ASSERT_TRUE(ImpressaoCertificadosNotasAvulsas());
  auto selecao = std::make_unique<TQuery>(nullptr);
  selecao->SetDatabaseName("Data_Base");
  // The selection has four rows: the three stand-alone notes and one of another origin, which must
  // be passed over without a dialog.
  selecao->SQL()->SetText("SELECT ID_NOTA_FISCAL FROM KOVRA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA IN (93001, 93002, 93003)"
                          " OR ID_NOTA_FISCAL = (SELECT MIN(ID_NOTA_FISCAL) FROM KOVRA_NFE.NOTA_FISCAL WHERE ORIGEM <> 'A')"
                          " ORDER BY ID_NOTA_FISCAL");
  selecao->Open();
  QStringList notas;
  // Exactly three openings are queued, one per stand-alone note.
  for (int i = 0; i < 3; ++i)
    dialogs.OnModal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](TForm &f) {
      auto &d = static_cast<TCertificado &>(f);
      EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, &d);
      Tipo(d, 0);
      Clica(d.B_Imprime);
      // Takes the note out of the record: from "lista 93001/1; sif 1234" the first cut leaves
      // "93001/1; sif 1234" and the second "93001".
      notas << encontrados.last().section("lista ", 1).section('/', 0, 0);
      // Printing does not close the dialog, so the result is set to end it and let the next note's
      // open.
      d.SetModalResult(mrCancel);
    });
  ImpressaoCertificadosNotasAvulsas()(selecao.get());
  EXPECT_EQ(notas, (QStringList{"93001", "93002", "93003"}));
  EXPECT_EQ(impressos.size(), 3);
  EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr);
}

}  // namespace
