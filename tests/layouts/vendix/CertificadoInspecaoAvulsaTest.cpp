// Calvisa's loose sheets on the host's loose-sheet form: the products typed (the demo's lamb
// cuts 232001-232030, 20 kg in 2 boxes each), the texts as typed, the observation voided with
// "X", the closing block with its own sheet's sums.
#include "CertificadoFixture.h"

namespace {

using RA = TF_CertificadoInspecaoAvulsa::TResultado;
const QString Guia = "ex_impressao_guia_transito_avulso_calvisa", Certificado = "ex_impressao_certificado_sanitario_avulso_calvisa";

class CertificadoInspecaoAvulsa : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    SetLocalClock([] { return QDateTime(QDate(2025, 11, 4), QTime(10, 30)); });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    f = CreateForm<TF_CertificadoInspecaoAvulsa>(Application);
    f->ProcuraLayout = [](const QString &nome) -> TLayoutCertificadoAvulsa {
      if (nome == Guia) return &LayoutsVendix::impressao_guia_transito_avulso_calvisa;
      if (nome == Certificado) return &LayoutsVendix::impressao_certificado_sanitario_avulso_calvisa;
      return nullptr;
    };
    f->Show();
    f->Edit8->SetText("232011");
    f->Edit12->SetText("RIO VERDE - GO");
    f->Edit13->SetText("FRIGORIFICO VALE DO RIO VERDE LTDA");
    f->Edit2->SetText("ATACADAO CENTRO OESTE LTDA");
    f->Edit15->SetText("FRIGOVALE");
    f->Edit3->SetText("PLACA: QRZ3C41");
    f->Edit4->SetText("GOIANIA - GO");
    f->Edit6->SetText("L-7");
  }
  void TearDown() override {
    f->Free();
    TRDprint::SetSpoolHook(nullptr);
    SetLocalClock(nullptr);
    TelaFixture::TearDown();
  }
  // Rows cuts 1 to n typed, the sheet printed through the layout.
  RA Imprime(const QString &Layout, int Produtos, const QString &Memo = {}) {
    impressos.clear();
    while (f->Q_Certificado_Avulsa->RecordCount() > 0) f->RemoveProduto();
    for (int i = 1; i <= Produtos; ++i) EXPECT_TRUE(f->AdicionaProduto(232000 + i, 20, 2, "CAIXAS", erro)) << erro.toStdString();
    f->Memo1->SetText(Memo);
    erro.clear();
    return f->Imprime(Layout, false, erro);
  }
  const textprint::Job &Unico() {
    EXPECT_EQ(impressos.size(), 1u) << erro.toStdString();
    static const textprint::Job vazio;
    return impressos.empty() ? vazio : impressos.front();
  }

  struct TCaso {
    const char *caso;
    int produtos;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
    QList<int> xis;  // of the last sheet, whole lines of "X" at the observation's column
  };
  // Each case printed: its sheets and cells, then what Tambem checks of every sheet.
  void Confere(const QString &Layout, int Coluna, const std::vector<TCaso> &Casos,
               const std::function<void(const textprint::Page &)> &Tambem) {
    for (const TCaso &c : Casos) {
      SCOPED_TRACE(c.caso);
      ASSERT_EQ(Imprime(Layout, c.produtos, c.memo), RA::Impresso) << erro.toStdString();
      const textprint::Job &job = Unico();
      ASSERT_EQ(int(job.pages.size()), c.folhas);
      ConfereCelulas(job, c.celulas);
      EXPECT_EQ(Linhas(job.pages.back(), Coluna, QString(126, 'X')), c.xis);
      for (const textprint::Page &p : job.pages) Tambem(p);
    }
  }

  TF_CertificadoInspecaoAvulsa *f = nullptr;
  std::vector<textprint::Job> impressos;
  QString erro;
};

const QString X(126, 'X');

// The guide: fifteen product lines from line 12, the asterisks under them, "OBS:" and the
// observation in pieces of 126 to the fourteenth line; a sheet its rows fill closes without the
// city when the observation goes on; thirteen or fourteen rows leave it no line.
TEST_F(CertificadoInspecaoAvulsa, TheGuidesObservationFillsItsFourteenLines) {
  f->Q_Empresa->Locate("CODIGO_EMPRESA", 1);
  Confere(Guia, 5, {
      {"no products", 0, "abc", 1,
       {{0, 12, 5, "OBS:abc" + QString(119, 'X')}, {0, 27, 76, "          0,000"}, {0, 39, 72, "RIO VERDE - GO"}},
       Intervalo(13, 25)},
      {"no products nor memo", 0, {}, 1, {{0, 12, 5, X}}, Intervalo(12, 25)},
      {"15 rows and a memo", 15, "abc", 2,
       {{0, 26, 5, "CORTE OVINO CONGELADO 15"}, {0, 26, 76, "         20,000"}, {0, 26, 96, "     2,00"},
        {0, 26, 115, "CAIXAS"}, {0, 27, 76, "        300,000"}, {0, 27, 96, "    30,00"}, {0, 39, 72, {}},
        {0, 39, 98, "04"}, {1, 12, 5, "OBS:abc" + QString(119, 'X')}, {1, 27, 76, "          0,000"},
        {1, 39, 72, "RIO VERDE - GO"}},
       Intervalo(13, 25)},
      {"15 rows", 15, {}, 1, {{0, 39, 72, "RIO VERDE - GO"}, {0, 27, 5, {}}}, {}},
      {"13 rows and a memo", 13, "abc", 1, {{0, 25, 5, QString(74, '*')}, {0, 26, 5, {}}}, {}},
      {"14 rows and a memo", 14, "abc", 1, {{0, 26, 5, QString(74, '*')}}, {}},
      {"16 rows", 16, {}, 2,
       {{0, 27, 76, "        300,000"}, {1, 12, 5, "CORTE OVINO CONGELADO 16"}, {1, 13, 5, QString(74, '*')},
        {1, 27, 76, "         20,000"}, {1, 27, 96, "     2,00"}},
       Intervalo(14, 25)},
  }, [](const textprint::Page &p) {
    EXPECT_EQ(Em(p, 31, 28), "CARIMBO OFICIAL");
    EXPECT_EQ(Em(p, 32, 35), "S.I.F. 3579");
    EXPECT_EQ(Em(p, 35, 84), "L-7 / S.I.F. 3579");
    EXPECT_EQ(Em(p, 37, 74), "03");
    EXPECT_EQ(Em(p, 27, 122), "0 GRAUS");
  });
}

// The certificate: twelve product lines from line 11, "CONTINUA..." beside the last product of
// a sheet the observation goes on from (with the destination on the date's line), the trimmed
// memo in pieces of 126 voided with "X" to the twelfth line.
TEST_F(CertificadoInspecaoAvulsa, TheCertificatesObservationFillsItsTwelveLines) {
  Confere(Certificado, 9, {
      {"no products", 0, {}, 1, {{0, 11, 9, X}, {0, 24, 76, "          0,000"}}, Intervalo(11, 22)},
      {"300 characters and 2 rows", 2, QString(300, 'o'), 1,
       {{0, 12, 9, "CORTE OVINO CONGELADO 02"}, {0, 12, 97, "      2,00"}, {0, 13, 9, QString(73, '*')},
        {0, 14, 9, QString(126, 'o')}, {0, 15, 9, QString(126, 'o')}, {0, 16, 9, QString(48, 'o') + QString(78, 'X')},
        {0, 24, 97, "      4,00"}},
       Intervalo(17, 22)},
      {"12 rows and a memo", 12, "a\r\nb", 2,
       {{0, 22, 124, "CONTINUA..."}, {0, 34, 84, "GOIANIA - GO"}, {0, 24, 76, "        240,000"},
        {1, 11, 9, "a  b" + QString(122, 'X')}, {1, 34, 84, {}}, {1, 22, 124, {}}},
       Intervalo(12, 22)},
      {"15 rows", 15, {}, 2,
       {{0, 22, 124, {}}, {1, 13, 9, "CORTE OVINO CONGELADO 15"}, {1, 14, 9, QString(73, '*')},
        {1, 24, 76, "         60,000"}},
       Intervalo(15, 22)},
  }, [](const textprint::Page &p) {
    EXPECT_EQ(Em(p, 30, 86), "L-7 / S.I.F. 3579");
    EXPECT_EQ(Em(p, 34, 126), "25");
  });
}

// Both sheets of 15 typed rows and a memo: record, grid, ESC/P and PDF.
TEST_F(CertificadoInspecaoAvulsa, BothSheetsPrintOnTheFormsPage) {
  for (const QString &layout : {Guia, Certificado}) {
    SCOPED_TRACE(layout.toStdString());
    ASSERT_EQ(Imprime(layout, 15, "PRODUTO INSPECIONADO E LIBERADO PARA O CONSUMO"), RA::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    EXPECT_EQ(job.pages.at(0).geometry.lines, 44);
    EXPECT_EQ(job.pages.at(0).geometry.columns, 136);
    const QString golden = layout == Guia ? "avulso_guia_calvisa" : "avulso_certificado_calvisa";
    ExpectGolden(job.Record().toUtf8(), golden + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), golden + ".grid.txt");
    if (layout == Guia) {
      TRDprint p;
      const_cast<textprint::Job &>(p.Job()) = job;
      ExpectGolden(p.EscP(), golden + ".escp");
    }
    SalvaPdf(job, golden);
    const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pasta + "/" + golden + ".pdf",
                                   pasta + "/" + golden});
  }
}

// Without the loose sheets' plant's SIF the form says which setting is missing and prints
// nothing; kovra-host prints a loose sheet headless with its products and texts given.
TEST_F(CertificadoInspecaoAvulsa, TheSheetNeedsItsPlantsSif) {
  EXPECT_EQ(f->Edit14->Text(), "S.I.F. 3579");
  db.Exec("UPDATE kovra.config_kovra SET sif_planta_avulsa = NULL");
  EXPECT_EQ(Imprime(Guia, 2), RA::Falhou);
  EXPECT_TRUE(erro.contains("SIF_PLANTA_AVULSA")) << erro.toStdString();
  EXPECT_TRUE(impressos.empty());
  db.Exec("UPDATE kovra.config_kovra SET sif_planta_avulsa = '3579'");

  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db,
                 {"--certificado-avulso", Certificado, "--produtos", "232001:20:2:CAIXAS;232002:30:3:CAIXAS",
                  "--observacao", "CARGA CONFERIDA", "--campo", "Edit8=232011", "--campo", "Edit4=GOIANIA - GO",
                  "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  QFile grade(pasta.filePath("001-CertificadoInspecaoAvulsa.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(" ").toStdString();
  const QString pagina = QString::fromUtf8(grade.readAll());
  for (const char *esperado : {"CORTE OVINO CONGELADO 02", "CARGA CONFERIDAXXX", "232011", "GOIANIA - GO", "50,000"})
    EXPECT_TRUE(pagina.contains(esperado)) << esperado << "\n" << pagina.toStdString();
  EXPECT_EQ(Host(db, {"--certificado-avulso", Certificado, "--campo", "Edit99=x", "--print-to", pasta.path()}, &saida), 3);
  EXPECT_TRUE(saida.contains("O campo \"Edit99=x\" não existe ou não aceita esse valor.")) << saida.toStdString();
}

}  // namespace
