/*
 * Drives the certificate form from a stored layout name to a job held in memory. A test calls
 * Configura to store the name and Imprime to select and print a load list. The spool hook set in
 * SetUp collects what comes out, Unico hands over the one job, and Em, Linhas and ConfereCelulas
 * look into its sheets by line and column. Lotes reads the database to show what the print
 * stamped. The clock and hooks are set outside the form, so TearDown has to put them back.
 */
#pragma once
// The host's certificate form with Vendix's layouts, on the demo's load lists: the jobs each
// print hands to the printer, and the batches it stamped.
#include "Golden.h"
#include "HostImpressao.h"
#include "LayoutsVendix.h"
#include "PaginasCertificado.h"
#include "PrintPreview.h"
#include "SalvaPdf.h"
#include "TelaFixture.h"
#include "U_CertificadoInspecao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <Printers.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

// Finds a layout by its exact, case-sensitive export name. The form calls this through
// ProcuraLayout, so a layout under test needs a row in this table; a name without one gives
// nullptr.
inline TLayoutCertificado Layout(const QString &nome) {
  static const struct {
    const char *nome;
    TLayoutCertificado layout;
  } layouts[] = {
      {"ex_impressao_certificado_sanitario_vantero", &LayoutsVendix::impressao_certificado_sanitario_vantero},
      {"ex_impressao_certificado_sanitario_vantero_felgana",
       &LayoutsVendix::impressao_certificado_sanitario_vantero_felgana},
      {"ex_impressao_certificado_sanitario_vantero_corimba",
       &LayoutsVendix::impressao_certificado_sanitario_vantero_corimba},
      {"ex_ImpressaoCertificadoSanitarioVanteroAstura", &LayoutsVendix::ImpressaoCertificadoSanitarioVanteroAstura},
      {"ex_impressao_certificado_sanitario_lumaris", &LayoutsVendix::impressao_certificado_sanitario_lumaris},
      {"ex_impressao_certificado_sanitario_lumarisnorte", &LayoutsVendix::impressao_certificado_sanitario_lumarisnorte},
      {"ex_impressao_certificado_sanitario_calvisa", &LayoutsVendix::impressao_certificado_sanitario_calvisa},
      {"ex_impressao_certificado_sanitario_carvela", &LayoutsVendix::impressao_certificado_sanitario_carvela},
      {"ex_impressao_certificado_sanitario_carvela_para", &LayoutsVendix::impressao_certificado_sanitario_carvela_para},
      {"ex_ImpressaoGuiaTransitoTesmoro", &LayoutsVendix::ImpressaoGuiaTransitoTesmoro},
      {"ex_impressao_guia_transito_vantero", &LayoutsVendix::impressao_guia_transito_vantero},
      {"ex_impressao_guia_transito_tovessa", &LayoutsVendix::impressao_guia_transito_tovessa},
      {"ex_impressao_guia_transito_carvela_para", &LayoutsVendix::impressao_guia_transito_carvela_para},
      {"ex_impressao_guia_transito_roscalia", &LayoutsVendix::impressao_guia_transito_roscalia},
      {"ex_impressao_guia_transito_lumaris", &LayoutsVendix::impressao_guia_transito_lumaris},
      {"ex_impressao_guia_transito_lumarisnorte", &LayoutsVendix::impressao_guia_transito_lumarisnorte},
      {"ex_impressao_guia_transito_astura", &LayoutsVendix::impressao_guia_transito_astura},
      {"ex_impressao_guia_transito_osmira", &LayoutsVendix::impressao_guia_transito_osmira},
      {"ex_impressao_guia_transito_benvira", &LayoutsVendix::impressao_guia_transito_benvira},
      {"ex_impressao_certificado_sanitario_pradela", &LayoutsVendix::impressao_certificado_sanitario_pradela},
      {"ex_impressao_certificado_sanitario_tesmoro", &LayoutsVendix::impressao_certificado_sanitario_tesmoro},
      {"ex_impressao_certificado_sanitario_quiroz", &LayoutsVendix::impressao_certificado_sanitario_quiroz},
      {"ex_impressao_certificado_sanitario_benvira", &LayoutsVendix::impressao_certificado_sanitario_benvira},
      {"ex_impressao_certificado_sanitario_osmira", &LayoutsVendix::impressao_certificado_sanitario_osmira},
      {"ex_impressao_certificado_sanitario_ulmora", &LayoutsVendix::impressao_certificado_sanitario_ulmora},
      {"ex_impressao_certificado_sanitario_dalvora", &LayoutsVendix::impressao_certificado_sanitario_dalvora},
      {"ex_impressao_guia_transito_dalvora", &LayoutsVendix::impressao_guia_transito_dalvora},
      {"ex_impressao_guia_transito_vantero_felgana", &LayoutsVendix::impressao_guia_transito_vantero_felgana},
      {"ex_impressao_certificado_sanitario_murtello", &LayoutsVendix::impressao_certificado_sanitario_murtello},
      {"ex_impressao_guia_transito_murtello", &LayoutsVendix::impressao_guia_transito_murtello},
      {"ex_ImpressaoGuiaTransitoVanteroAstura", &LayoutsVendix::ImpressaoGuiaTransitoVanteroAstura},
      {"ex_impressao_guia_transito_calvisavisa", &LayoutsVendix::impressao_guia_transito_calvisavisa},
      {"ex_impressao_guia_transito_hestane", &LayoutsVendix::impressao_guia_transito_hestane},
      {"ex_impressao_guia_transito_carvela", &LayoutsVendix::impressao_guia_transito_carvela},
      {"ex_ImpressaoGuiaTransitoGanfiro", &LayoutsVendix::ImpressaoGuiaTransitoGanfiro},
      {"ex_impressao_guia_transito_ganfiro_perendo", &LayoutsVendix::impressao_guia_transito_ganfiro_perendo},
  };
  for (const auto &l : layouts)
    if (nome == QLatin1String(l.nome)) return l.layout;
  return nullptr;
}

// The text placed at a line and column of a sheet, null when none.
inline QString Em(const textprint::Page &Pagina, int Linha, int Coluna) {
  // Position must match exactly, and the first text placed there wins if two share it.
  for (const textprint::PlacedText &t : Pagina.texts)
    if (t.line == Linha && t.column == Coluna) return t.text;
  return {};
}

// A text expected at a sheet's line and column; a null text: nothing there.
struct TCelulaFolha {
  // Sheets count from 0, as indexes into the job's pages. Writing {} for the text makes a null
  // QString, which asks for an empty position.
  int folha, linha, coluna;
  QString texto;
};
inline void ConfereCelulas(const textprint::Job &Job, const std::vector<TCelulaFolha> &Celulas) {
  // The at() throws when the sheet doesn't exist, so check the number of sheets before calling
  // this. Mismatches are reported as sheet:line,column and the remaining cells are still checked.
  for (const TCelulaFolha &c : Celulas) {
    const QString texto = Em(Job.pages.at(size_t(c.folha)), c.linha, c.coluna);
    if (c.texto.isNull()) EXPECT_TRUE(texto.isNull()) << c.folha << ":" << c.linha << "," << c.coluna << " " << texto.toStdString();
    else EXPECT_EQ(texto.toStdString(), c.texto.toStdString()) << c.folha << ":" << c.linha << "," << c.coluna;
  }
}

// The lines of a sheet holding, at a column, a text that starts so.
inline QList<int> Linhas(const textprint::Page &Pagina, int Coluna, const QString &Inicio) {
  // Texts are listed in the order they were placed, hence the sort. A line holding two matching
  // texts appears twice, which makes a comparison with Intervalo fail.
  QList<int> linhas;
  for (const textprint::PlacedText &t : Pagina.texts)
    if (t.column == Coluna && t.text.startsWith(Inicio)) linhas << t.line;
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

// Both ends are included: Intervalo(13, 15) gives 13, 14, 15. When De is greater than Ate the list
// is empty.
inline QList<int> Intervalo(int De, int Ate) {
  QList<int> l;
  for (int i = De; i <= Ate; ++i) l << i;
  return l;
}

class CertificadoSanitario : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    // A fixed "today" keeps sheets dated by the clock the same on every run: 4 November 2025,
    // 10:30.
    SetLocalClock([] { return QDateTime(QDate(2025, 11, 4), QTime(10, 30)); });
    TRDprint::SetSpoolHook([this](const TRDprint &p, const textprint::Job &job) {
      // Throws before anything is recorded, so a failed print leaves no entry in impressos or
      // impressoras.
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      impressos.push_back(job);
      impressoras << p.Name();
    });
    // Stands in for the clerk at the preview. Each preview is counted, whether or not it goes on
    // to print.
    SetPreviewHook([this](TPrintPreviewDialog &dialogo) {
      ++visualizados;
      // the clerk presses the preview's "Imprimir" (only when it is enabled)
      if (imprimeDaVisualizacao && dialogo.PrintButton()->isEnabled()) dialogo.OnPrint();
    });
    f = CreateForm<TF_CertificadoInspecao>(Application);
    f->ProcuraLayout = Layout;
    f->Show();
    // Index 1 makes the stamp a certificate's: with the number below, a stamped batch reads
    // "C4567" in Lotes. Index 0 stamps "G".
    f->ZoruzoRadioGroup1->SetItemIndex(1);
    f->edNumeroDocumento->SetValue(4567);
  }
  void TearDown() override {
    f->Free();
    // Both hooks capture this fixture, so they must not outlive it.
    TRDprint::SetSpoolHook(nullptr);
    SetPreviewHook(nullptr);
    SetLocalClock(nullptr);
    TelaFixture::TearDown();
  }
  void Configura(const QString &layout) {
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_certificado_inspecao = '%1'").arg(layout));
  }
  // A load list's orders (all of them) printed or previewed through the configured layout.
  TF_CertificadoInspecao::TResultado Imprime(double Romaneio, bool Visualiza = false) {
    // Only the jobs start afresh here; impressoras and visualizados keep growing over the prints
    // of one test. The error text is cleared after the selection, so it holds only what the print
    // itself reports.
    impressos.clear();
    EXPECT_TRUE(f->MostraRomaneio(Romaneio));
    f->SelecionaTodos();
    erro.clear();
    return f->Imprime(Visualiza, erro);
  }
  // The reference points into impressos and is good only until the next Imprime clears it. With no
  // job the check fails and an empty static job is returned, so there is still something valid to
  // refer to.
  const textprint::Job &Unico() {
    EXPECT_EQ(impressos.size(), 1u) << erro.toStdString();
    static const textprint::Job vazio;
    return impressos.empty() ? vazio : impressos.front();
  }
  // The batches of the load list's orders as "id:kind number", in id order.
  QString Lotes(double Romaneio) const {
    // An unstamped batch shows "-" and no number, as in "232131011:C4567 232131012:-". The load
    // list number is cast to qint64 because a large double could be written with an exponent in
    // the SQL.
    return db.Scalar(QString("SELECT string_agg(le.id_lote_entrada || ':' || COALESCE(le.tipo_documento, '-') || "
                             "COALESCE(le.numero_documento::text, ''), ' ' ORDER BY le.id_lote_entrada) "
                             "FROM kovra_pcp.lote_entrada le JOIN kovra_ven.item_pedido_lote ipl "
                             "ON ipl.id_item_pedido_lote = le.id_item_pedido_lote JOIN kovra_ven.item_pedido ip "
                             "ON ip.sequencial_item_pedido = ipl.sequencial_item_pedido JOIN kovra_ven.pedido p "
                             "ON p.sequencial_pedido = ip.sequencial_pedido WHERE p.sequencial_romaneio = %1")
                         .arg(qint64(Romaneio)));
  }
  static QByteArray EscP(const textprint::Job &Job) {
    TRDprint p;
    // Puts a copy of the captured job into a fresh printer component to get its bytes. The cast is
    // valid because p itself is not const.
    const_cast<textprint::Job &>(p.Job()) = Job;
    return p.EscP();
  }
  // kovra-host without a display, with those arguments, printing into a folder of its own:
  // the grid of its guide (empty when it printed none).
  QString GuiaDoHost(const QStringList &Argumentos) {
    // The folder is deleted when this returns, so the grid is read into the result first.
    QTemporaryDir pasta;
    QString saida;
    EXPECT_EQ(Host(db, Argumentos + QStringList{"--print-to", pasta.path()}, &saida), 0) << saida.toStdString();
    // The name expects the guide to be the first job printed. If it isn't there, the test fails
    // with the folder's contents listed.
    QFile grade(pasta.filePath("001-GuiaTransito.grid.txt"));
    EXPECT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(" ").toStdString();
    return QString::fromUtf8(grade.readAll());
  }
  // The PDF and its first page as PNG, to be looked at.
  void SalvaPdfPng(const textprint::Job &Job, const QString &Nome) {
    SalvaPdf(Job, Nome);
    const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    // Converts page 1 at 60 dpi. The exit code is ignored, so a machine without pdftoppm still
    // passes.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pasta + "/" + Nome + ".pdf",
                                   pasta + "/" + Nome});
  }

  // Created in SetUp and freed in TearDown.
  TF_CertificadoInspecao *f = nullptr;
  std::vector<textprint::Job> impressos;
  QStringList impressoras;  // of the jobs printed
  int visualizados = 0;
  // Set by a test to have the preview print; otherwise it is only shown and counted.
  bool imprimeDaVisualizacao = false;
  // While true, each job reaching the spool hook fails with an error naming LPT1.
  bool falhaImpressora = false;
  QString erro;
};
