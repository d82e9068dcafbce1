// Vendix's transit guides on the host's certificate form, from the demo's load lists
// 241010-241070: the sheets each guide prints, the observation, the asterisk lines and the
// page break of the frame, Vantero's observation at the foot, and the batches stamped "G".
#include "CertificadoFixture.h"

#include <QRegularExpression>

#include "U_Utils.h"

namespace {

class GuiaTransito : public CertificadoSanitario {
protected:
  void SetUp() override {
    CertificadoSanitario::SetUp();
    f->ZoruzoRadioGroup1->SetItemIndex(0);
    f->edNumeroDocumento->SetValue(7001);
  }
  void ConfiguraGuia(const QString &layout) {
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_guia_transito = '%1'").arg(layout));
  }
};

// Each guide's sheets on the page its export is set up with: Tesmoro's eleven rows over two
// sheets, Vantero's five edible items and its seventeen inedible ones, Tovessa's twelve,
// Carvela Pará's, Lumaris' and Osmira's eleven, the Lumaris north plant's twenty, Roscalia's nineteen, Astura's five,
// Benvira's twenty-two.
TEST_F(GuiaTransito, EveryGuidePrintsItsSheetsOnItsPage) {
  const struct {
    const char *layout, *golden;
    double romaneio;
    bool escp;
    QString memo;
  } casos[] = {
      {"ex_ImpressaoGuiaTransitoTesmoro", "guia_tesmoro", 241030, true},
      {"ex_impressao_guia_transito_vantero", "guia_vantero", 241010, true},
      {"ex_impressao_guia_transito_vantero", "guia_vantero_nao_comestivel", 241060, false},
      {"ex_impressao_guia_transito_tovessa", "guia_tovessa", 241080, true},
      {"ex_impressao_guia_transito_carvela_para", "guia_carvela_para", 241030, true},
      {"ex_impressao_guia_transito_roscalia", "guia_roscalia", 241120, true},
      {"ex_impressao_guia_transito_lumaris", "guia_lumaris", 241030, false},
      {"ex_impressao_guia_transito_lumarisnorte", "guia_lumarisnorte", 241050, false},
      {"ex_impressao_guia_transito_astura", "guia_astura", 241010, true},
      {"ex_impressao_guia_transito_osmira", "guia_osmira", 241030, false},
      {"ex_impressao_guia_transito_benvira", "guia_benvira", 241130, true},
      // a memo longer than the 72 characters it wraps at, printed as it wraps
      {"ex_impressao_guia_transito_carvela_para", "guia_carvela_para_memo", 241010, false,
       "TRANSPORTE REFRIGERADO A -18 GRAUS, LACRES CONFERIDOS NA SAIDA DA PLANTA E CARGA PALETIZADA "
       "SOBRE ESTRADOS DE MADEIRA TRATADA\r\nSEM ESCALAS"},
  };
  f->edSerie->SetText("U");
  f->edVias->SetValue(2);
  f->edit_data_emissao->SetDate(QDate(2026, 3, 15));  // the notes' own date moves with the demo
  f->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    ConfiguraGuia(c.layout);
    f->Memo1->SetText(c.memo);  // the north plant's guide leaves its filled observation there
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    const TPaginaCertificado *pagina = PaginaCertificado(c.layout);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(job.pages.at(0).geometry.lines, pagina->linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, pagina->colunas);
    ExpectGolden(job.Record().toUtf8(), QString(c.golden) + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), QString(c.golden) + ".grid.txt");
    if (c.escp) ExpectGolden(EscP(job), QString(c.golden) + ".escp");
    SalvaPdfPng(job, c.golden);
    if (!c.memo.isEmpty()) {
      // the same lines from a memo as wide as the screen
      const QString grade = job.Grid();
      const int largura = f->Memo1->Width();
      f->Memo1->SetWidth(1600);
      f->Memo1->SetText(c.memo);
      ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
      EXPECT_EQ(Unico().Grid(), grade);
      f->Memo1->SetWidth(largura);
    }
  }
}

// Tesmoro's frame: ten body lines, the observation in asterisk-filled pieces of 132, asterisk
// lines to the end of the body, the closing block on line 26 with its own sheet's totals,
// "CONTINUA..." at a page break.
TEST_F(GuiaTransito, TesmorosSheetsHoldTenBodyLinesAndCloseWithTheirOwnTotals) {
  ConfiguraGuia("ex_ImpressaoGuiaTransitoTesmoro");
  const QString estrelas(132, '*');
  const struct {
    const char *caso;
    double romaneio;
    QString geral, memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
    QList<int> asteriscos;  // of the last sheet
  } casos[] = {
      {"10 rows", 241020, {}, {}, 1,
       {{0, 24, 5, "CORTE SUINO CONGELADO 10"}, {0, 26, 77, "        200,000"}, {0, 26, 97, "   20,000"},
        {0, 26, 125, {}}},
       {}},
      {"11 rows", 241030, {}, {}, 2,
       {{0, 26, 125, "CONTINUA..."}, {0, 26, 77, "        200,000"}, {1, 15, 5, "CORTE SUINO CONGELADO 11"},
        {1, 26, 77, "         20,000"}, {1, 26, 97, "    2,000"}, {1, 26, 125, {}}},
       Intervalo(16, 24)},
      {"10 rows and a one-line observation", 241020, {}, "X", 2,
       {{0, 26, 125, "CONTINUA..."}, {1, 15, 5, "OBS: X" + QString(126, '*')}, {1, 26, 77, "          0,000"}},
       Intervalo(16, 24)},
      {"145 characters", 241010, {}, QString(140, 'o'), 1,
       {{0, 20, 5, "OBS: " + QString(127, 'o')}, {0, 21, 5, QString(13, 'o') + QString(119, '*')}},
       Intervalo(22, 24)},
      {"A and the lines B and C", 241010, "A", "B\r\nC", 1, {{0, 20, 5, "OBS: AB C" + QString(123, '*')}},
       Intervalo(21, 24)},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    f->edObsGeral->SetText(c.geral);
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(Linhas(job.pages.back(), 5, estrelas), c.asteriscos);
  }
}

// Tesmoro's closing block from the form's fields: copies always, a seal time only when
// typed, the transfer split's edits even when empty, the row's origin, and "DIVERSOS" for two
// customers under METODO_C.
TEST_F(GuiaTransito, TesmorosClosingBlockTakesTheFormsFields) {
  ConfiguraGuia("ex_ImpressaoGuiaTransitoTesmoro");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  {
    const textprint::Page &p = Unico().pages[0];
    EXPECT_EQ(Em(p, 34, 70), "00");
    EXPECT_TRUE(Em(p, 32, 34).isNull());
    EXPECT_EQ(Em(p, 32, 90), "L-241010");
    EXPECT_EQ(Em(p, 29, 34), "FRIGOVALE");
    EXPECT_EQ(Em(p, 31, 34), "RODOVIARIO - GTR4B52");
    EXPECT_EQ(Em(p, 26, 20), "241011");
    EXPECT_EQ(Em(p, 36, 95), "04");
    EXPECT_EQ(Em(p, 36, 108), "Novembro");
    EXPECT_EQ(Em(p, 36, 131), "25");
    EXPECT_FALSE(Em(p, 30, 34).isEmpty());
  }
  f->edVias->SetValue(3);
  f->ZoruzoDateTimeEdit3->SetTime(QTime(8, 15));
  f->CheckBox2->SetChecked(true);
  f->edtPontoEmbarque->SetText("PORTO");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  {
    const textprint::Page &p = Unico().pages[0];
    EXPECT_EQ(Em(p, 34, 70), "03");
    EXPECT_EQ(Em(p, 32, 34), "08:15:00");
    EXPECT_EQ(Em(p, 28, 34), "PORTO");
    EXPECT_TRUE(Em(p, 29, 34).isNull()) << "the brand's edit is empty";
  }
  f->CheckBox2->SetChecked(false);
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  ASSERT_EQ(Imprime(241070), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 29, 90), "DIVERSOS");
  EXPECT_EQ(Em(Unico().pages[0], 31, 90), "DIVERSOS");
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = NULL");
  // a company without an origin: the brand and its SIF
  db.Exec("UPDATE kovra_fis.empresa SET estabelecimento_origem = NULL, sif = '123' WHERE codigo_empresa = 1");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 30, 34), "FRIGOVALE - S.I.F 123");
}

// Vantero's guide: 18 item lines on the edible sheet, 17 on the other, the observation at
// the foot of the item area (one character keeps a line), "x" lines above it, and each
// sheet's closing block with its own totals.
TEST_F(GuiaTransito, VanterosObservationTakesTheFootOfTheItemArea) {
  ConfiguraGuia("ex_impressao_guia_transito_vantero");
  const struct {
    double romaneio;
    int memo, folhas;
    QList<int> x, observacao;  // of the last sheet
    int linhaTotais;
  } casos[] = {
      {241010, 0, 1, Intervalo(22, 34), {}, 36},
      {241010, 1, 1, Intervalo(22, 33), {34}, 36},
      {241010, 200, 1, Intervalo(22, 32), {33, 34}, 36},
      {241060, 0, 1, {}, {}, 35},
      {241060, 200, 2, Intervalo(19, 31), {32, 33}, 35},
      {241040, 200, 1, {}, {33, 34}, 36},
      {241050, 200, 2, Intervalo(21, 32), {33, 34}, 36},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(Linhas(job.pages.back(), 8, QString(120, 'x')), c.x);
    EXPECT_EQ(Linhas(job.pages.back(), 8, "o"), c.observacao);
    EXPECT_EQ(Em(job.pages.back(), c.linhaTotais + 15, 150), "2025");
  }
  // 16 items and the observation on the first sheet, four on the second: each its own totals
  const textprint::Job &job = Unico();
  EXPECT_EQ(Linhas(job.pages[0], 8, "o"), QList<int>({33, 34}));
  EXPECT_EQ(Em(job.pages[0], 36, 80).trimmed(), "320,000");
  EXPECT_EQ(Em(job.pages[1], 36, 80).trimmed(), "80,000");
  EXPECT_EQ(Em(job.pages[1], 20, 8), "CORTE SUINO CONGELADO 20");
}

// Tovessa's guide: 14 item lines from line 17, observation lines of 131 characters at their
// foot (one character or 131 keep one line, 132 two), "x" lines above them; the observation
// that follows a first sheet's items goes again, after "x" lines, on the last sheet.
TEST_F(GuiaTransito, TovessasObservationTakesTheFootOfTheItemArea) {
  ConfiguraGuia("ex_impressao_guia_transito_tovessa");
  const struct {
    double romaneio;
    int memo, folhas;
    QList<int> x, observacao;  // of the last sheet
    const char *peso;          // the last sheet's total
  } casos[] = {
      {241010, 0, 1, Intervalo(22, 30), {}, "100,000"},
      {241100, 0, 1, {}, {}, "280,000"},
      {241010, 1, 1, Intervalo(22, 29), {30}, "100,000"},
      {241010, 131, 1, Intervalo(22, 29), {30}, "100,000"},
      {241010, 132, 1, Intervalo(22, 28), {29, 30}, "100,000"},
      {241010, 200, 1, Intervalo(22, 28), {29, 30}, "100,000"},
      {241080, 200, 2, Intervalo(17, 28), {29, 30}, "0,000"},
      {241090, 200, 2, Intervalo(18, 28), {}, "20,000"},
      {241050, 200, 2, Intervalo(25, 28), {29, 30}, "160,000"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(Linhas(job.pages.back(), 1, QString(131, 'x')), c.x);
    EXPECT_EQ(Linhas(job.pages.back(), 1, "o"), c.observacao);
    EXPECT_EQ(Em(job.pages.back(), 33, 68).trimmed(), c.peso);
    if (c.folhas > 1) EXPECT_EQ(Linhas(job.pages.front(), 1, "o"), QList<int>({29, 30}));
  }
  // a line break counts two characters and prints as two blanks; the date is the note's
  f->Memo1->SetText(QString(60, 'o') + "\r\n" + QString(60, 'o'));
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 30, 1), QString(60, 'o') + "  " + QString(60, 'o'));
  const QString emissao = "SELECT to_char(data_emissao, '%1') FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 241011";
  EXPECT_EQ(Em(Unico().pages[0], 49, 73), db.Scalar(emissao.arg("DD")));
  EXPECT_EQ(Em(Unico().pages[0], 49, 123), db.Scalar(emissao.arg("YYYY")));
}

// Carvela Pará's guide: 14 body lines from line 15, a row of asterisks under the items, the
// memo's lines justified to 72 under "OBS:" (again on a new sheet's first line), the
// notes two columns aside when the memo's lines break the sheet; the memo gets its text back.
TEST_F(GuiaTransito, CarvelaParasMemoLinesFollowTheItems) {
  ConfiguraGuia("ex_impressao_guia_transito_carvela_para");
  const QString estrelas(74, '*');
  const struct {
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {241010, "linha um\r\nlinha dois", 1,
       {{0, 20, 4, estrelas}, {0, 21, 4, "OBS:"}, {0, 21, 10, " linha" + QString(65, ' ') + "um"},
        {0, 22, 4, {}}, {0, 22, 10, " linha" + QString(63, ' ') + "dois"}, {0, 30, 66, "        100,000"}}},
      {241100, {}, 1, {{0, 28, 4, "CORTE SUINO CONGELADO 14"}, {0, 29, 4, {}}}},
      {241090, {}, 1, {{0, 28, 4, estrelas}}},
      {241100, "uma", 2,
       {{0, 30, 23, "241101"}, {1, 15, 4, "OBS:"}, {1, 15, 10, " uma"}, {1, 30, 66, "          0,000"}}},
      {241080, "um\r\ndois\r\ntres", 2,
       {{0, 27, 4, estrelas}, {0, 28, 10, " um"}, {0, 30, 27, "241081"}, {0, 30, 23, {}}, {1, 15, 4, "OBS:"},
        {1, 15, 10, " dois"}, {1, 16, 10, " tres"}, {1, 16, 4, {}}}},
      // a line longer than 72 goes on on the next line, as the memo wraps it
      {241010, QString(80, 'x'), 1,
       {{0, 21, 10, " " + QString(72, 'x')}, {0, 22, 4, {}}, {0, 22, 10, " " + QString(8, 'x')}, {0, 23, 10, {}}}},
      // the order's observation goes on from the memo's last line
      {241110, "ver", 1, {{0, 21, 10, " ver  LOTES  CONFERIDOS  NA" + QString(37, ' ') + "EXPEDICAO"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(impressoras.back(), "RDprint2");
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(f->Memo1->Text(), c.memo);
  }
}

// Roscalia's guide on RDprint2: 19 body lines from line 19 with volumes and packing, the memo's
// lines under a row of asterisks, the firm and its plant's SIF in the closing block; the
// date of the company's billing, today when the database fails to give it.
TEST_F(GuiaTransito, RoscaliasGuideClosesEverySheetWithItsPlant) {
  ConfiguraGuia("ex_impressao_guia_transito_roscalia");
  const struct {
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {241120, {}, 1,
       {{0, 37, 4, "CORTE SUINO CONGELADO 19"}, {0, 38, 2, {}}, {0, 39, 73, "        380,000"},
        {0, 39, 95, "     38,00"}, {0, 44, 23, "ROSCALIA"}, {0, 46, 33, "S.I.F.: 2468"}, {0, 51, 71, "00"}}},
      {241120, "uma", 2, {{1, 19, 4, "OBS:"}, {1, 19, 8, " uma"}, {1, 19, 2, {}}, {1, 39, 73, "          0,000"}}},
      {241010, {}, 1, {{0, 23, 117, "CAIXAS"}, {0, 24, 2, QString(78, '*')}, {0, 25, 4, {}}}},
      // the order's observation goes on from the memo
      {241110, "ver", 1, {{0, 25, 4, "OBS:"}, {0, 25, 8, " ver  LOTES  CONFERIDOS  NA" + QString(39, ' ') + "EXPEDICAO"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(impressoras.back(), "RDprint2");
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(job.pages[0].geometry.lines, 68);
    EXPECT_EQ(job.pages[0].geometry.linesPerInch, 8);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(f->Memo1->Text(), c.memo);
    EXPECT_FALSE(f->ChecouDiversos);
  }
  // the city at most 20 characters; the billing date the company's control gives
  db.Exec("UPDATE kovra_ven.parametros SET ativar_controle_dt_faturamento = 1 WHERE codigo_empresa = 1;"
          "INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, DATE '2030-03-10', 'A')");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  const QString cidade = db.Scalar("SELECT cidade FROM kovra_fis.empresa WHERE codigo_empresa = 1");
  EXPECT_EQ(Em(Unico().pages[0], 54, 66), cidade.left(20));
  EXPECT_EQ(Em(Unico().pages[0], 54, 97), "10");
  EXPECT_EQ(Em(Unico().pages[0], 54, 127), "2030");
  // a billing date the database fails to give is today's, and the print goes on in its transaction
  db.Exec("ALTER FUNCTION kovra_ven.\"pkg_nota_saida.data_faturamento\"(numeric) RENAME TO data_faturamento_fora");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 54, 97), "04");
  EXPECT_EQ(Em(Unico().pages[0], 54, 107), "Novembro");
  // without the plant's SIF the guide says what is missing and prints nothing
  db.Exec("UPDATE kovra.config_kovra SET sif_planta_roscalia = NULL");
  EXPECT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Falhou);
  EXPECT_TRUE(erro.contains("SIF_PLANTA_ROSCALIA")) << erro.toStdString();
  EXPECT_TRUE(impressos.empty());
}

// Lumaris' guide on its own report: 15 body lines from line 12, the observation (asterisks,
// "Obs:", the memo in lines of 126 filled with X) at the foot of a sheet that goes on and
// filling the last sheet's body; a row of asterisks under the items without a memo.
TEST_F(GuiaTransito, LumarisObservationFillsTheLastSheet) {
  ConfiguraGuia("ex_impressao_guia_transito_lumaris");
  const QString x(126, 'X');
  const struct {
    double romaneio;
    int memo, folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {241010, 0, 1,
       {{0, 16, 5, "CORTE SUINO CONGELADO 05"}, {0, 17, 5, QString(74, '*')}, {0, 18, 5, {}},
        {0, 27, 76, "        100,000"}, {0, 35, 35, "00:00:00"}, {0, 37, 74, {}}, {0, 31, 28, "CARIMBO OFICIAL"}}},
      {241050, 200, 2,
       {{0, 23, 5, "CORTE SUINO CONGELADO 12"}, {0, 24, 5, QString(126, '*')},
        {0, 25, 5, "Obs:" + QString(122, 'o')}, {0, 26, 5, QString(78, 'o') + QString(48, 'X')},
        {1, 19, 5, "CORTE SUINO CONGELADO 20"}, {1, 20, 5, QString(126, '*')}, {1, 22, 5, QString(78, 'o') + QString(48, 'X')},
        {1, 23, 5, x}, {1, 26, 5, x}, {0, 27, 76, "        240,000"}, {1, 27, 76, "        160,000"}}},
      // one character keeps two lines at a sheet's foot, but after the last row prints none
      {241010, 1, 1, {{0, 17, 5, {}}, {0, 25, 5, {}}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(impressoras.back(), "RDprint2");
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
  }
}

// The Lumaris north plant's guide: 12 body lines from line 11, a row of asterisks under the
// items unless the sheet is full, the memo filled with " X" to the end of its eighth line as
// it wraps, each line printed justified under "OBS:" (on the same column) and the memo kept
// so; the origin on column 24 on the sheets the item loop closes, on 30 on the others.
TEST_F(GuiaTransito, LumarisNorthPrintsTheFilledMemoUnderItsItems) {
  ConfiguraGuia("ex_impressao_guia_transito_lumarisnorte");
  const QString estrelas(74, '*'), xis = QString(" X").repeated(584);
  const struct {
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
    int linhaDaObs, linhaDoMemo;  // the memo's line under "OBS:" on the last sheet, and its index
  } casos[] = {
      {241010, {}, 2,
       {{0, 15, 9, "CORTE SUINO CONGELADO 05"}, {0, 16, 9, estrelas}, {0, 17, 9, "OBS:"}, {0, 24, 76, "        100,000"},
        {0, 24, 96, "     10,00"}, {0, 28, 30, "FRIGOVALE ABATEDOURO"}, {0, 28, 24, {}}, {0, 31, 61, "00"},
        {1, 13, 9, {}}, {1, 24, 76, "          0,000"}},
       11, 6},
      {241080, {}, 2,
       {{0, 22, 9, "CORTE SUINO CONGELADO 12"}, {0, 23, 9, {}}, {0, 28, 30, "FRIGOVALE ABATEDOURO"}, {0, 28, 24, {}},
        {1, 19, 9, {}}, {1, 28, 30, "FRIGOVALE ABATEDOURO"}, {1, 24, 76, "          0,000"}},
       11, 0},
      {241050, "  uma  obs  ", 3,
       {{0, 22, 9, "CORTE SUINO CONGELADO 12"}, {0, 28, 24, "FRIGOVALE ABATEDOURO"}, {1, 18, 9, "CORTE SUINO CONGELADO 20"},
        {1, 19, 9, estrelas}, {1, 20, 9, "OBS:"}, {1, 24, 76, "        160,000"}, {1, 28, 30, "FRIGOVALE ABATEDOURO"},
        {2, 16, 9, {}}, {2, 28, 30, "FRIGOVALE ABATEDOURO"}},
       11, 3},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(qint64(c.romaneio));
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(impressoras.back(), "RDprint2");
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    // the memo holds its text and " X" to the end of its eighth line
    EXPECT_EQ(f->Memo1->Lines()->Count(), 8);
    EXPECT_TRUE((c.memo.trimmed() + xis).startsWith(f->Memo1->Text())) << f->Memo1->Text().toStdString();
    EXPECT_GE(f->Memo1->Text().size(), 8 * 71);
    QStringList obs;
    for (const textprint::PlacedText &t : job.pages.back().texts)
      if (t.line == c.linhaDaObs && t.column == 9) obs << t.text;
    EXPECT_EQ(obs, QStringList({"OBS:", " " + JustificaTexto(f->Memo1->Lines()->Strings(c.linhaDoMemo), 74)}));
  }
}

// Astura's and Osmira's guides, closed by the form's own blocks with the selection's totals:
// the rows, the separator, the memo's lines under "OBS : " (printed over the line's first
// six blanks); Astura starts a new sheet before a row reaches its block at line 27 and
// gives the memo back as one line; Osmira's block follows the company's parameters.
TEST_F(GuiaTransito, AsturaAndOsmiraCloseWithTheFormsBlocks) {
  const struct {
    const char *layout;
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {"ex_impressao_guia_transito_astura", 241010, {}, 1,
       {{0, 19, 7, "CORTE SUINO CONGELADO 05"}, {0, 20, 6, QString(73, '*')}, {0, 27, 80, "        100,000"},
        {0, 27, 101, "    10,00"}}},
      {"ex_impressao_guia_transito_astura", 241100, "um\r\ndois", 2,
       {{0, 26, 7, "CORTE SUINO CONGELADO 12"}, {0, 27, 80, "        280,000"}, {1, 16, 7, "CORTE SUINO CONGELADO 14"},
        {1, 17, 6, QString(73, '*')}, {1, 19, 6, "      dois"}}},
      {"ex_impressao_guia_transito_osmira", 241020, "uma", 2,
       {{0, 21, 10, "CORTE SUINO CONGELADO 09"}, {0, 23, 71, "        200,000"}, {1, 13, 10, "CORTE SUINO CONGELADO 10"},
        {1, 14, 8, QString(73, '*')}, {1, 15, 6, "OBS : "}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.layout).arg(qint64(c.romaneio)).toStdString());
    ConfiguraGuia(c.layout);
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    // the label and the memo's first line, whose six blanks fall on the label
    if (!c.memo.isEmpty()) {
      const QRegularExpression rotulo(QString("ImpF\\((\\d+), 6, \"OBS : \", \\[normal\\]\\)\nImpF\\(\\1, 6, \"      %1\"")
                                          .arg(c.memo.section("\r\n", 0, 0)));
      EXPECT_TRUE(job.Record().contains(rotulo)) << job.Record().toStdString();
      // and the paper shows both: the blanks leave the label's ink
      EXPECT_TRUE(job.Grid().contains("OBS : " + c.memo.section("\r\n", 0, 0))) << job.Grid().toStdString();
    }
  }
  EXPECT_EQ(f->Memo1->Text(), "uma");
  ConfiguraGuia("ex_impressao_guia_transito_astura");
  f->Memo1->SetText("um\r\ndois");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(f->Memo1->Text(), "um dois");
  // Osmira's firm block with its data and no freight, the general one with freight
  ConfiguraGuia("ex_impressao_guia_transito_osmira");
  for (const int frete : {0, 5}) {
    db.Exec(QString("UPDATE kovra_ven.parametros SET imprime_dados_certificado = 1, soma_frete_nota = %1 "
                    "WHERE codigo_empresa = 1").arg(frete));
    ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(Unico().pages[0], 26, 31) == "OSMIRA", frete == 0) << frete;
  }
}

// Benvira's guide: 21 rows before "CONTINUA...", 22 body lines for the memo's pieces of 150
// and the asterisk lines, its own closing block with the sheet's weight; under METODO_C no
// origin.
TEST_F(GuiaTransito, BenvirasSheetsHoldTwentyTwoBodyLines) {
  ConfiguraGuia("ex_impressao_guia_transito_benvira");
  const QString estrelas(150, '*'), validade = "PRODUCAO 01/10 - VALIDADE 01/04";
  const struct {
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {241130, {}, 2,
       {{0, 35, 7, "CORTE SUINO CONGELADO 21"}, {0, 36, 135, "CONTINUA..."}, {0, 38, 93, "        420,000"},
        {1, 15, 7, "CORTE SUINO CONGELADO 22"}, {1, 16, 7, estrelas}, {1, 36, 7, estrelas}, {1, 36, 135, {}},
        {1, 38, 93, "         20,000"}, {1, 43, 35, "FRIGOVALE ABATEDOURO"}}},
      {241050, "uma", 1,
       {{0, 34, 7, "CORTE SUINO CONGELADO 20"}, {0, 35, 7, "OBS: uma" + QString(142, '*')}, {0, 36, 7, estrelas},
        {0, 51, 115, "04"}, {0, 51, 152, "2025"}}},
      // rows with their production and validity dates take two lines; the eleventh of them
      // starts on line 36, past the sheet's 21st line: the next sheet
      {232150, {}, 2,
       {{0, 15, 7, "CORTE OVINO CONGELADO 01"}, {0, 17, 7, validade + QString(150 - validade.size(), '*')},
        {0, 34, 7, "CORTE OVINO CONGELADO 11"}, {0, 36, 135, "CONTINUA..."}, {1, 15, 7, "CORTE OVINO CONGELADO 12"},
        {1, 16, 7, validade + QString(150 - validade.size(), '*')}}},
  };
  f->CheckBox1->SetChecked(true);
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(c.memo);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(job.pages[0].geometry.lines, 64);
    ConfereCelulas(job, c.celulas);
  }
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  ASSERT_EQ(Imprime(241010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_TRUE(Em(Unico().pages[0], 43, 35).isNull());
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = NULL");
}

// The guides stamp their orders' batches "G" with the guide's number, the other plant's box
// left alone; a preview stamps nothing.
TEST_F(GuiaTransito, TheGuidesStampTheirBatchesOnlyWhenPrinted) {
  const QString intactos = Lotes(241070);
  for (const char *layout : {"ex_ImpressaoGuiaTransitoTesmoro", "ex_impressao_guia_transito_vantero",
                             "ex_impressao_guia_transito_tovessa", "ex_impressao_guia_transito_astura",
                             "ex_impressao_guia_transito_osmira", "ex_impressao_guia_transito_benvira"}) {
    SCOPED_TRACE(layout);
    ConfiguraGuia(layout);
    db.Exec("UPDATE kovra_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL "
            "WHERE id_lote_entrada BETWEEN 241070000 AND 241079999");
    EXPECT_EQ(Imprime(241070, true), TF_CertificadoInspecao::TResultado::NadaImpresso);
    EXPECT_EQ(Lotes(241070), intactos);
    ASSERT_EQ(Imprime(241070), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(Lotes(241070), "241071011:G7001 241071012:- 241072011:G7001 241072012:- 241072021:G7001 "
                             "241072022:G7001");
  }
}

// kovra-host without a display prints a load list's guide through the named export, on the
// guide's page, and keeps its stamps.
TEST_F(GuiaTransito, TheHeadlessHostPrintsVanterosGuide) {
  const QString pagina = GuiaDoHost({"--call", "ex_impressao_guia_transito_vantero", "--certificado", "241010",
                                     "--tipo-documento", "0", "--numero-documento", "9200"});
  EXPECT_TRUE(pagina.startsWith("--- page 1 of 1 (57 x 155) ---")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("ROD: GTR4B52"));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'G' AND numero_documento = 9200"),
            "9");
}

// The Lumaris north plant's guide headless: its memo filled under the items, on RDprint2's page.
TEST_F(GuiaTransito, TheHeadlessHostPrintsTheLumarisNorthGuide) {
  const QString pagina =
      GuiaDoHost({"--call", "ex_impressao_guia_transito_lumarisnorte", "--certificado", "241050", "--tipo-documento",
                  "0", "--numero-documento", "9202", "--campo", "Memo1=TRANSPORTE REFRIGERADO"});
  EXPECT_TRUE(pagina.contains("(50 x 134)")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("REFRIGERADO X X")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("CORTE SUINO CONGELADO 20"));
}

}  // namespace
