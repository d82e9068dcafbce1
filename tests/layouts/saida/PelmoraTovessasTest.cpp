// The Pelmora outbound note (demo note 33301) and Tovessas' service stand-alone notes (33351,
// 33352), called by name as their callers do, printed to a spool that keeps every job and
// compared with their golden call record and page grid.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "SalvaPdf.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Avulsa.h"
#include "U_Nota_Faturada.h"

#include <PrintPreview.h>
#include <Printers.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Line n of a page of the job, without the grid's margin.
QString LinhaPelmora(const textprint::Job &job, int pagina, int n) { return job.PageGrid(pagina).split('\n').value(n).mid(4); }

class PelmoraTovessasTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
    TRDprint::SetSetupHook([this](TRDprint &p) {
      p.OpcoesPreview()->SetPreview(preview);
      return true;
    });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
    F_Nota_Faturada = new TF_Nota_Faturada(Application);
  }
  void TearDown() override {
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  void Pelmora(std::initializer_list<int> notas) {
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    Application->Invoke(F_Nota_Faturada,
                        [&] { ChamaProcedimentoExportado("ex_ImpressaoNotaSaidaPelmora", &F_Nota_Faturada); });
  }
  // As the stand-alone note screen would call it: the notes under key 3, the form's printer.
  void Tovessas(std::initializer_list<int> notas) {
    TF_Nota_Avulsa avulsa(Application);
    LimpaClausulaIn(3);
    for (int n : notas) InsereClausulaIn(3, n);
    Application->Invoke(&avulsa, [&] {
      ChamaProcedimentoExportado("ex_impressao_nota_saida_avulsa_servico_Tovessas", &avulsa, avulsa.RDprint);
    });
  }
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  QString Documento(int sequencial) const {
    return db.Scalar(QString("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = %1").arg(sequencial));
  }
  // Products of note 33301 added until its body holds `linhas` lines before the freight test.
  void CorpoCom(int linhas) {
    db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                    "sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, "
                    "tipo_unidade_medida) select 33310 + g, 33301, 1 + g % 5, 1, 10, 10, 100, '000', 6101, 'P' "
                    "from generate_series(1, %1) g")
                .arg(linhas - CorpoDemo));
  }
  // Body lines of demo note 33301: three products, the seal row and the body observation (its
  // own observation is not among the tax rules' observations).
  static constexpr int CorpoDemo = 5;
  bool preview = false, falhaImpressora = false;
  std::vector<textprint::Job> jobs;
};

TEST_F(PelmoraTovessasTest, PelmoraPrintsItsTitlesFlowingAndMarksTheNote) {
  Pelmora({33301});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(jobs[0].Record().toUtf8(), "pelmora_33301.record.txt");
  ExpectGolden(jobs[0].Grid().toUtf8(), "pelmora_33301.grid.txt");
  EXPECT_EQ(Nota(33301), "I 5001");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 160);
  // four titles of 28 characters on line 18, 38 columns apart; the fifth starts line 19
  EXPECT_EQ(LinhaPelmora(jobs[0], 0, 18).indexOf("5001-1"), 0);
  EXPECT_EQ(LinhaPelmora(jobs[0], 0, 18).indexOf("5001-4"), 114);
  EXPECT_EQ(LinhaPelmora(jobs[0], 0, 19).indexOf("5001-5"), 0);
  EXPECT_EQ(LinhaPelmora(jobs[0], 0, 19).indexOf("5001-6"), 38);
  SalvaPdf(jobs[0], "pelmora_33301");
}

TEST_F(PelmoraTovessasTest, PelmoraHoldsThirteenBodyLinesAndNotFourteen) {
  CorpoCom(13);
  Pelmora({33301});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(33301), "I 5001");
  // a freight text makes it fourteen
  db.Exec("update kovra_mat.nota_saida set situacao = 'G', frete = 50 where sequencial_nota_saida = 33301");
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  Pelmora({33301});
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(33301), "G 5001");
}

TEST_F(PelmoraTovessasTest, TovessasPrintsItsServiceNotesAndSetsTheirDocumentOnlyWhenPrinted) {
  preview = true;
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  Tovessas({33351});
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Documento(33351), "E");
  preview = false;
  falhaImpressora = true;
  Tovessas({33351});
  EXPECT_EQ(Documento(33351), "E");
  falhaImpressora = false;
  jobs.clear();
  falhas.clear();
  Tovessas({33351, 33352});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(jobs[0].Record().toUtf8(), "tovessas_33351_33352.record.txt");
  ExpectGolden(jobs[0].Grid().toUtf8(), "tovessas_33351_33352.grid.txt");
  EXPECT_EQ(Documento(33351), "A");
  EXPECT_EQ(Documento(33352), "A");
  EXPECT_EQ(Nota(33351), "I 4101");  // its own number, untouched
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(jobs[0].pages[0].GridColumns(), 165);
  SalvaPdf(jobs[0], "tovessas_33351_33352");
}

// Descriptions of 100 and 169 characters: 84 on the item's line, the rest on the next ones,
// the values on the last; a service without quantity prints none.
TEST_F(PelmoraTovessasTest, TovessasSplitsLongDescriptionsAtEightyFour) {
  Tovessas({33351});
  ASSERT_EQ(jobs.size(), 1u);
  const auto linha = [&](int n) { return LinhaPelmora(jobs[0], 0, n); };
  EXPECT_TRUE(linha(22).startsWith(" 000901")) << linha(22).toStdString();
  EXPECT_FALSE(linha(22).contains("950,00"));
  EXPECT_TRUE(linha(23).mid(30).startsWith("E ROTULAGEM.....")) << linha(23).toStdString();
  EXPECT_EQ(linha(23).mid(149).trimmed(), "950,00");
  EXPECT_EQ(linha(24).mid(19, 7).trimmed(), "1000");  // a service by the kilo prints its weight
  EXPECT_EQ(linha(26).mid(30, 84).trimmed(), "X");     // character 169 on the third line
  EXPECT_EQ(linha(26).mid(149).trimmed(), "1.000,00");
  EXPECT_TRUE(linha(27).startsWith(" 000903")) << linha(27).toStdString();
  EXPECT_EQ(linha(27).mid(19, 7).trimmed(), "");  // quantity 0
  EXPECT_TRUE(linha(47).startsWith(" SERVICO PRESTADO")) << linha(47).toStdString();
  EXPECT_EQ(linha(54).mid(149).trimmed(), "2.350,00");
}

TEST_F(PelmoraTovessasTest, TovessasWithAnEmptyKeyListPrintsAndChangesNothing) {
  Tovessas({});
  for (const textprint::Job &job : jobs)
    for (const textprint::Page &page : job.pages) EXPECT_TRUE(page.texts.empty());
  EXPECT_EQ(Documento(33351), "E");
}

}  // namespace

namespace {

// kovra-host printing a service stand-alone note headless into a folder.
TEST(TovessasHost, PrintsAServiceNoteHeadlessAndSetsItsDocument) {
  TestDatabase db;
  QTemporaryDir pasta;
  const auto host = [&](const QString &nota, QString *saida) {
    return Host(db, {"--call", "ex_impressao_nota_saida_avulsa_servico_Tovessas", "--note", nota, "--print-to", pasta.path()},
                saida);
  };
  QString saida;
  EXPECT_EQ(host("33351", &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  EXPECT_TRUE(grade.readAll().contains("4101"));
  EXPECT_EQ(db.Scalar("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = 33351"), "A");
  // an outbound note of the invoicing run is not a stand-alone note
  EXPECT_EQ(host("33001", &saida), 3) << saida.toStdString();
  EXPECT_TRUE(saida.contains("não é uma nota avulsa")) << saida.toStdString();
}

}  // namespace
