// Vendix's transit guides II on the host's certificate form, from the demo's load lists
// 242010-242170: Dalvora's and Murtello's sheets on the frame, the Vantero plants' guides with
// the observation at the foot of the item area, Calvisa's by note, Hestane's, Carvela's and
// Ganfiro's with the memo's lines, and their stamps.
#include "CertificadoFixture.h"

#include "U_Utils.h"

namespace {

class GuiaTransitoII : public CertificadoSanitario {
protected:
  void SetUp() override {
    CertificadoSanitario::SetUp();
    f->edNumeroDocumento->SetValue(7001);
  }
  // A guide (document kind 0) or a certificate (1) through that export.
  void Configura(const QString &Layout) {
    const bool certificado = Layout.contains("certificado");
    f->ZoruzoRadioGroup1->SetItemIndex(certificado ? 1 : 0);
    db.Exec(QString("UPDATE kovra.config_kovra SET %1 = '%2'")
                .arg(certificado ? "imprime_certificado_inspecao" : "imprime_guia_transito", Layout));
  }
  // A load list's one order (none: no row) picked in the grid, printed.
  TF_CertificadoInspecao::TResultado ImprimePedido(double Romaneio, double Pedido) {
    impressos.clear();
    EXPECT_TRUE(f->MostraRomaneio(Romaneio));
    if (Pedido) {
      EXPECT_TRUE(f->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", Pedido));
      f->DBGrid2->SelectedRows()->SetCurrentRowSelected(true);
    }
    erro.clear();
    return f->Imprime(false, erro);
  }
  // The job of a load list printed with that memo.
  const textprint::Job &ImprimeCom(double Romaneio, const QString &Memo) {
    f->Memo1->SetText(Memo);
    EXPECT_EQ(Imprime(Romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    return Unico();
  }
};

const QString Oh200(200, 'o');

// Each layout's sheets on the page its export is set up with.
TEST_F(GuiaTransitoII, EveryLayoutPrintsItsSheetsOnItsPage) {
  const struct {
    const char *layout, *golden;
    double romaneio;
    bool escp;
    QString memo;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_dalvora", "certificado_dalvora", 242050, true},
      {"ex_impressao_guia_transito_dalvora", "guia_dalvora", 242050, true, Oh200},
      {"ex_impressao_guia_transito_vantero_felgana", "guia_vantero_felgana", 242060, true, Oh200},
      {"ex_impressao_guia_transito_vantero_felgana", "guia_vantero_felgana_nao_comestivel", 242110, false},
      {"ex_impressao_certificado_sanitario_murtello", "certificado_murtello", 242040, false, "ver"},
      {"ex_impressao_guia_transito_murtello", "guia_murtello", 242050, true},
      {"ex_impressao_guia_transito_murtello", "guia_murtello_nao_comestivel", 242110, false, Oh200},
      {"ex_ImpressaoGuiaTransitoVanteroAstura", "guia_vantero_astura", 242100, false, Oh200},
      // an observation longer than the foot holds goes on over further sheets
      {"ex_impressao_guia_transito_vantero_felgana", "guia_vantero_felgana_longa", 242010, false, QString(1000, 'o')},
      {"ex_impressao_guia_transito_calvisavisa", "guia_calvisa", 242130, true, "TRANSPORTE REFRIGERADO"},
      {"ex_impressao_guia_transito_hestane", "guia_hestane", 242040, true, "TRANSPORTE REFRIGERADO"},
      {"ex_impressao_guia_transito_carvela", "guia_carvela", 242160, true, "TRANSPORTE REFRIGERADO A -18 GRAUS"},
      {"ex_ImpressaoGuiaTransitoGanfiro", "guia_ganfiro", 242050, false, "TRANSPORTE REFRIGERADO"},
      {"ex_impressao_guia_transito_ganfiro_perendo", "guia_ganfiro_perendo", 242050, true, "TRANSPORTE REFRIGERADO"},
  };
  f->edSerie->SetText("U");
  f->edVias->SetValue(2);
  f->edit_data_emissao->SetDate(QDate(2026, 3, 15));
  f->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
  // Hestane's guide is dated on the company's billing date: a fixed one
  db.Exec("UPDATE kovra_ven.parametros SET ativar_controle_dt_faturamento = 1 WHERE codigo_empresa = 1;"
          "INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, DATE '2030-03-10', 'A')");
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    Configura(c.layout);
    const textprint::Job &job = ImprimeCom(c.romaneio, c.memo);
    const TPaginaCertificado *pagina = PaginaCertificado(c.layout, f->layout_comestivel);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(job.pages.at(0).geometry.lines, pagina->linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, pagina->colunas);
    ExpectGolden(job.Record().toUtf8(), QString(c.golden) + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), QString(c.golden) + ".grid.txt");
    if (c.escp) ExpectGolden(EscP(job), QString(c.golden) + ".escp");
    SalvaPdfPng(job, c.golden);
  }
}

// Dalvora's certificate: eleven body lines from line 12, "CONTINUA..." on line 25 of a sheet
// that goes on, its observation's pieces joined with a blank and 130 wide at column 7; the
// guide: twelve, "CONTINUA..." on line 24, pieces joined with nothing, 125 wide at column 13.
TEST_F(GuiaTransitoII, DalvorasSheetsCloseWithTheirOwnTotals) {
  const QString e130(130, '*'), e125(125, '*');
  const struct {
    const char *caso, *layout;
    double romaneio;
    QString geral, memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
    int coluna;
    QList<int> asteriscos;  // of the last sheet
  } casos[] = {
      {"certificate, 11 items", "ex_impressao_certificado_sanitario_dalvora", 242040, {}, {}, 1,
       {{0, 22, 7, "CORTE SUINO CONGELADO 11"}, {0, 24, 75, "        220,000"}, {0, 24, 95, "   22,000"},
        {0, 25, 125, {}}},
       7, {}},
      {"certificate, 12 items", "ex_impressao_certificado_sanitario_dalvora", 242050, {}, {}, 2,
       {{0, 25, 125, "CONTINUA..."}, {0, 24, 75, "        220,000"}, {1, 12, 7, "CORTE SUINO CONGELADO 12"},
        {1, 24, 75, "         20,000"}, {1, 25, 125, {}}},
       7, Intervalo(13, 22)},
      {"guide, 12 items and 200 characters", "ex_impressao_guia_transito_dalvora", 242050, {}, Oh200, 2,
       {{0, 24, 125, "CONTINUA..."}, {0, 23, 13, "CORTE SUINO CONGELADO 12"}, {0, 24, 75, "        240,000"},
        {1, 12, 13, "OBS: " + QString(120, 'o')}, {1, 13, 13, QString(80, 'o') + QString(45, '*')},
        {1, 24, 75, "          0,000"}, {1, 24, 125, {}}},
       13, Intervalo(14, 23)},
      {"certificate, ABC and DEF", "ex_impressao_certificado_sanitario_dalvora", 242010, "ABC", "DEF", 1,
       {{0, 17, 7, "OBS: ABC DEF" + QString(118, '*')}}, 7, Intervalo(18, 22)},
      {"guide, ABC and DEF", "ex_impressao_guia_transito_dalvora", 242010, "ABC", "DEF", 1,
       {{0, 17, 13, "OBS: ABCDEF" + QString(114, '*')}}, 13, Intervalo(18, 23)},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    Configura(c.layout);
    f->edObsGeral->SetText(c.geral);
    const textprint::Job &job = ImprimeCom(c.romaneio, c.memo);
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(Linhas(job.pages.back(), c.coluna, c.coluna == 7 ? e130 : e125), c.asteriscos);
  }
}

// Dalvora's closing blocks: a typed consignee cut at 34 (the certificate cuts the row's too),
// the degrees printed also for "0", the city with its comma, copies only when some, the
// transfer split's brand four columns left.
TEST_F(GuiaTransitoII, DalvorasClosingBlocksTakeTheFormsFields) {
  const QString longo = "FRIGORIFICO E ENTREPOSTO DE CARNES DO CENTRO OESTE";
  f->edGrau1->SetText("0");
  f->edit_consignatario->SetText(longo);
  Configura("ex_impressao_certificado_sanitario_dalvora");
  {
    const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
    EXPECT_EQ(Em(p, 27, 89), longo.left(34));
    EXPECT_EQ(Em(p, 24, 120), "0 GRAUS");
    EXPECT_TRUE(Em(p, 31, 64).isNull());
    EXPECT_EQ(Em(p, 34, 87), "04");
    EXPECT_EQ(Em(p, 34, 95), "Novembro");
    EXPECT_EQ(Em(p, 34, 132), "25");
    EXPECT_EQ(Em(p, 29, 25), "RODOVIARIO - GTR4B52");
  }
  Configura("ex_impressao_guia_transito_dalvora");
  f->edVias->SetValue(3);
  {
    const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
    EXPECT_EQ(Em(p, 26, 104), longo.left(34));
    EXPECT_EQ(Em(p, 30, 87), "03");
    EXPECT_EQ(Em(p, 26, 34), "FRIGOVALE");
    EXPECT_TRUE(Em(p, 33, 38).trimmed().endsWith(",")) << Em(p, 33, 38).toStdString();
    EXPECT_EQ(Em(p, 33, 38).size(), 24);
  }
  f->CheckBox2->SetChecked(true);
  f->edtMarca->SetText("MARCA DIVIDIDA");
  {
    const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
    EXPECT_EQ(Em(p, 26, 30), "MARCA DIVIDIDA");
    EXPECT_TRUE(Em(p, 26, 34).isNull());
  }
  // the row's consignee: whole in the guide, cut in the certificate
  f->CheckBox2->SetChecked(false);
  f->edit_consignatario->SetText("   ");
  db.Exec(QString("UPDATE kovra_fin.cliente SET razao_social = '%1' WHERE codigo_cliente = 1002").arg(longo));
  EXPECT_EQ(Em(ImprimeCom(242010, {}).pages[0], 26, 104), "   ") << "blanks typed count as filled";
  f->edit_consignatario->SetText({});
  EXPECT_EQ(Em(ImprimeCom(242010, {}).pages[0], 26, 104), longo);
  Configura("ex_impressao_certificado_sanitario_dalvora");
  EXPECT_EQ(Em(ImprimeCom(242010, {}).pages[0], 27, 89), longo.left(34));
}

// The guides of Vantero's Felgana and Astura plants: twelve item lines from line 17 and
// eighteen from line 16, the observation (one line per 120 characters) at their foot with "x"
// lines above it, built again for the last sheet, every sheet closed with its own totals.
TEST_F(GuiaTransitoII, VanterosPlantsGuidesKeepTheObservationAtTheFootOfTheItems) {
  const char *const felgana = "ex_impressao_guia_transito_vantero_felgana", *astura = "ex_ImpressaoGuiaTransitoVanteroAstura";
  const QString x(120, 'x');
  const struct {
    const char *layout;
    double romaneio;
    QString memo;
    int folhas;
    QList<int> x, observacao;  // of the last sheet
    const char *peso;          // the last sheet's total
  } casos[] = {
      {felgana, 242050, {}, 1, {}, {}, "240,000"},
      {felgana, 242010, Oh200, 1, Intervalo(22, 26), {27, 28}, "100,000"},
      {felgana, 242030, Oh200, 1, {}, {27, 28}, "200,000"},
      {felgana, 242060, Oh200, 2, Intervalo(22, 26), {27, 28}, "100,000"},
      {felgana, 242010, "o", 1, Intervalo(22, 27), {28}, "100,000"},
      {astura, 242010, {}, 1, Intervalo(21, 33), {}, "100,000"},
      {astura, 242010, Oh200, 1, Intervalo(21, 31), {32, 33}, "100,000"},
      {astura, 242070, Oh200, 1, {}, {32, 33}, "320,000"},
      {astura, 242080, {}, 1, {}, {}, "360,000"},
      {astura, 242090, {}, 2, Intervalo(17, 33), {}, "20,000"},
      {astura, 242100, Oh200, 2, Intervalo(20, 31), {32, 33}, "80,000"},
      {astura, 242110, {}, 1, Intervalo(25, 33), {}, "180,000"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 memo %3").arg(c.layout).arg(qint64(c.romaneio)).arg(c.memo.size()).toStdString());
    Configura(c.layout);
    const bool f12 = c.layout == felgana;
    const textprint::Job &job = ImprimeCom(c.romaneio, c.memo);
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(Linhas(job.pages.back(), 8, x), c.x);
    EXPECT_EQ(Linhas(job.pages.back(), 8, "o"), c.observacao);
    EXPECT_EQ(Em(job.pages.back(), f12 ? 29 : 35, f12 ? 85 : 80).trimmed(), c.peso);
    EXPECT_EQ(Em(job.pages.back(), f12 ? 39 : 43, f12 ? 34 : 36), f12 ? "ROD: GTR4B52" : "ROD: GTR4B52 - GO");
    EXPECT_EQ(Em(job.pages.back(), f12 ? 47 : 50, 150), "2025");
    if (c.folhas > 1 && !c.memo.isEmpty()) EXPECT_EQ(Linhas(job.pages.front(), 8, "o"), c.observacao);
  }
  // Felgana's 15 rows: ten and the observation, then five; the vehicle two columns aside
  // for inedible products
  Configura(felgana);
  {
    const textprint::Job &job = ImprimeCom(242060, Oh200);
    EXPECT_EQ(Em(job.pages.front(), 29, 85).trimmed(), "200,000");
    EXPECT_EQ(Em(job.pages.back(), 17, 8), "CORTE SUINO CONGELADO 11");
    const textprint::Page &p = ImprimeCom(242110, {}).pages[0];
    EXPECT_EQ(Em(p, 39, 37), "ROD: GTR4B52");
    EXPECT_TRUE(Em(p, 39, 34).isNull());
    EXPECT_EQ(Em(p, 37, 40), "FRIGOVALE ABATEDOURO");
  }
  // Astura's 19 rows: the first sheet's block stands on row 19, which opens the second sheet
  Configura(astura);
  const textprint::Job &job = ImprimeCom(242090, {});
  EXPECT_EQ(Em(job.pages[0], 33, 8), "CORTE SUINO CONGELADO 18");
  EXPECT_EQ(Em(job.pages[1], 16, 8), "CORTE SUINO CONGELADO 19");
  EXPECT_EQ(Em(job.pages[0], 35, 80).trimmed(), "360,000");
  EXPECT_EQ(Em(job.pages[0], 45, 106), "L-242090");
}

// Murtello's certificate: ten body lines from line 14, "CONTINUA..." on line 25; the guide,
// by the products' edibility, twelve lines from 16 under the tall block or nine from 15,
// "CONTINUA..." on line 26, observation pieces of 128 at column 8.
TEST_F(GuiaTransitoII, MurtellosSheetsFollowTheProductsEdibility) {
  const struct {
    const char *caso, *layout;
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {"certificate, 10 rows", "ex_impressao_certificado_sanitario_murtello", 242030, {}, 1,
       {{0, 23, 5, "CORTE SUINO CONGELADO 10"}, {0, 24, 78, "        200,000"}, {0, 25, 125, {}}}},
      {"certificate, 11 rows", "ex_impressao_certificado_sanitario_murtello", 242040, {}, 2,
       {{0, 25, 125, "CONTINUA..."}, {1, 14, 5, "CORTE SUINO CONGELADO 11"}, {1, 15, 5, QString(132, '*')},
        {1, 23, 5, QString(132, '*')}, {1, 24, 78, "         20,000"}}},
      {"edible guide, 12 rows", "ex_impressao_guia_transito_murtello", 242050, {}, 1,
       {{0, 27, 8, "CORTE SUINO CONGELADO 12"}, {0, 29, 70, "        240,000"}, {0, 30, 125, {}},
        {0, 37, 28, "RODOVIARIO - GTR4B52"}}},
      {"other guide, 9 rows and 200 characters", "ex_impressao_guia_transito_murtello", 242110, QString(195, 'o'), 2,
       {{0, 23, 8, "SEBO BOVINO INDUSTRIAL 09"}, {0, 26, 125, "CONTINUA..."}, {0, 25, 70, "        180,000"},
        {1, 15, 8, "OBS: " + QString(123, 'o')}, {1, 16, 8, QString(72, 'o') + QString(56, '*')},
        {1, 17, 8, QString(128, '*')}, {1, 23, 8, QString(128, '*')}, {1, 24, 8, {}},
        {1, 25, 70, "          0,000"}, {1, 30, 30, "RODOVIARIO"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    Configura(c.layout);
    const textprint::Job &job = ImprimeCom(c.romaneio, c.memo);
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
  }
  // two customers and towns under METODO_C: "DIVERSOS", unless a destination is typed
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  Configura("ex_impressao_certificado_sanitario_murtello");
  EXPECT_EQ(Em(ImprimeCom(242130, {}).pages[0], 29, 92), "DIVERSOS");
  f->edit_destino->SetText("PORTO ALEGRE");
  const textprint::Page &p = ImprimeCom(242130, {}).pages[0];
  EXPECT_EQ(Em(p, 27, 94), "DIVERSOS");
  EXPECT_EQ(Em(p, 29, 92), "PORTO ALEGRE");
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = NULL");
}

// Calvisa's guide on its own report of the orders picked: a note's rows from line 12, the
// note-change block with that note's number and totals, 15 item lines a sheet, a product's
// certified parts, the memo filled with " X" in pieces of 126 under "OBS:" (cut to ten lines),
// never on the page block's lines.
TEST_F(GuiaTransitoII, CalvisasGuidePrintsASheetGroupPerNote) {
  Configura("ex_impressao_guia_transito_calvisavisa");
  const QString estrelas(74, '*');
  {
    // two orders of one note each, for two customers: "DIVERSOS" in both blocks
    const textprint::Job &job = ImprimeCom(242130, {});
    EXPECT_EQ(impressoras.back(), "RDprint2");
    ASSERT_EQ(int(job.pages.size()), 2);
    ConfereCelulas(job, {{0, 12, 5, "CORTE SUINO CONGELADO 01"}, {0, 13, 5, {}}, {0, 24, 22, "242135"},
                         {0, 24, 76, "         20,000"}, {0, 24, 97, "      2,00"}, {0, 27, 86, "DIVERSOS"},
                         {1, 12, 5, "CORTE SUINO CONGELADO 01"}, {1, 13, 5, "CORTE SUINO CONGELADO 02"},
                         {1, 14, 5, estrelas}, {1, 15, 5, {}}, {1, 27, 18, "242136"}, {1, 27, 76, "         40,000"},
                         {1, 31, 28, "CARIMBO OFICIAL"}, {1, 34, 86, "DIVERSOS"}, {1, 34, 84, {}},
                         {1, 30, 30, {}}, {1, 35, 35, "00:00:00"}, {1, 37, 74, "00"}, {1, 39, 128, "2025"}});
  }
  // one order picked: its rows only, one customer
  ASSERT_EQ(ImprimePedido(242130, 242136), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  ConfereCelulas(Unico(), {{0, 12, 5, "CORTE SUINO CONGELADO 01"}, {0, 14, 5, estrelas}, {0, 34, 84, "SAO PAULO - SP"}});
  // 15 rows fill the sheet: no asterisks without a memo; the 16th goes on a new sheet
  ConfereCelulas(ImprimeCom(242060, {}), {{0, 26, 5, "CORTE SUINO CONGELADO 15"}, {0, 27, 76, "        300,000"}});
  EXPECT_EQ(int(impressos.front().pages.size()), 1);
  ConfereCelulas(ImprimeCom(242070, {}), {{0, 27, 76, "        300,000"}, {1, 12, 5, "CORTE SUINO CONGELADO 16"},
                                          {1, 13, 5, estrelas}, {1, 27, 76, "         20,000"}});
  // a product certified in parts of 60 and 40 % of its weight
  {
    const textprint::Page &p = ImprimeCom(242170, {}).pages[0];
    QStringList partes{Em(p, 12, 5) + " " + Em(p, 12, 76).trimmed(), Em(p, 13, 5) + " " + Em(p, 13, 76).trimmed()};
    partes.sort();
    EXPECT_EQ(partes, QStringList({"CARCACA SUINA - DIANTEIRO 12,000", "CARCACA SUINA - TRASEIRO 8,000"}));
    EXPECT_EQ(Em(p, 14, 5), "CORTE SUINO CONGELADO 22");
    EXPECT_EQ(Em(p, 27, 76), "         40,000");
  }
  // the memo after the rows of a sheet: one, five, twelve to fourteen rows
  const QString memo = QString(100, 'm');
  const QString x126 = (memo + ReplicaTexto(" X", 13));
  const struct {
    const char *caso;
    double romaneio, pedido;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {"1 row", 242130, 242135, 1,
       {{0, 13, 5, estrelas}, {0, 14, 5, "OBS:"}, {0, 14, 9, x126}, {0, 18, 9, Trim(ReplicaTexto(" X", 63))},
        {0, 19, 9, {}}, {0, 19, 5, {}}, {0, 27, 76, "         20,000"}}},
      {"5 rows", 242010, 0, 2,
       {{0, 17, 5, estrelas}, {0, 18, 5, "OBS:"}, {0, 18, 9, x126}, {0, 23, 9, {}}, {0, 27, 76, "        100,000"},
        {1, 12, 5, "OBS:"}, {1, 12, 9, {}}, {1, 27, 76, "          0,000"}}},
      {"12 rows", 242050, 0, 2,
       {{0, 24, 5, estrelas}, {0, 25, 5, {}}, {0, 27, 76, "        240,000"}, {1, 12, 5, "OBS:"}, {1, 12, 9, x126},
        {1, 21, 5, {}}, {1, 27, 76, "          0,000"}}},
      {"13 rows", 242140, 0, 2, {{0, 25, 5, estrelas}, {0, 26, 5, {}}, {1, 12, 9, x126}}},
      {"14 rows", 242150, 0, 2, {{0, 26, 5, estrelas}, {0, 27, 5, {}}, {1, 12, 9, x126}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    f->Memo1->SetText(memo);
    if (c.pedido) {
      ASSERT_EQ(ImprimePedido(c.romaneio, c.pedido), TF_CertificadoInspecao::TResultado::Impresso);
    } else {
      ImprimeCom(c.romaneio, memo);
    }
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(f->Memo1->Lines()->Count(), 10) << "the memo keeps its filled lines";
    EXPECT_TRUE(f->Memo1->Text().startsWith(memo + " X X"));
  }
  // SORVANHA's sender is the third company, its shipper Lumaris
  db.Exec("UPDATE kovra_fis.empresa SET razao_social = 'SORVANHA' WHERE codigo_empresa = 1");
  const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
  EXPECT_EQ(Em(p, 29, 84), db.Scalar("SELECT razao_social FROM kovra_fis.empresa WHERE codigo_empresa = 3"));
  EXPECT_EQ(Em(p, 32, 86), "FRIGORIFICO LUMARIS LTDA");
}

// Calvisa's guide with no order picked (the host refuses that; the layout as the host would
// call it): the page block with empty values and zero totals.
TEST_F(GuiaTransitoII, CalvisasGuideWithoutOrdersPrintsAnEmptyPageBlock) {
  ASSERT_TRUE(f->MostraRomaneio(242010));
  TRDprint *p = f->RDprint2;
  const TPaginaCertificado *pagina = PaginaCertificado("ex_impressao_guia_transito_calvisavisa");
  AplicaPagina(p, pagina->linhas, pagina->colunas, pagina->lpp, pagina->cpi);
  p->Abrir();
  f->Memo1->SetText({});
  TComponent *formulario = f;
  LayoutsVendix::impressao_guia_transito_calvisavisa(&formulario);
  const textprint::Job job = p->Job();
  p->Descartar();
  ASSERT_EQ(int(job.pages.size()), 1);
  ConfereCelulas(job, {{0, 12, 5, {}}, {0, 27, 76, "          0,000"}, {0, 27, 96, "     0,00"},
                       {0, 31, 28, "CARIMBO OFICIAL"}});
}

// The layouts on an empty report (the host never calls them so): those that check their
// products say so and end silently, nothing printed; Hestane's and Carvela's guides print the
// memo's lines from the first item line and one closing block of zeros.
TEST_F(GuiaTransitoII, TheLayoutsOnAnEmptyReport) {
  Configura("ex_impressao_guia_transito_hestane");
  ImprimeCom(242010, {});  // the host opens the form's queries
  LimpaClausulaIn(0);
  f->Q_Relatorio->Close();
  f->Q_Relatorio->Open();
  ASSERT_TRUE(f->Q_Relatorio->IsEmpty());
  TComponent *form = f;
  for (TLayoutCertificado layout :
       {&LayoutsVendix::impressao_certificado_sanitario_dalvora, &LayoutsVendix::impressao_certificado_sanitario_murtello,
        &LayoutsVendix::impressao_guia_transito_vantero_felgana, &LayoutsVendix::ImpressaoGuiaTransitoVanteroAstura}) {
    f->RDprint1->Abrir();
    dialogs.Answer(mrOk, "Não há produtos para imprimir!");
    EXPECT_THROW(layout(&form), EAbort);
    EXPECT_TRUE(f->RDprint1->Job().pages.empty() || f->RDprint1->Job().pages[0].texts.empty());
    f->RDprint1->Descartar();
  }
  f->edit_data_emissao->SetDate(QDate(2026, 3, 15));
  const struct {
    TLayoutCertificado layout;
    int linha, bloco;
  } guias[] = {{&LayoutsVendix::impressao_guia_transito_hestane, 14, 24},
               {&LayoutsVendix::impressao_guia_transito_carvela, 15, 25}};
  for (const auto &g : guias) {
    f->Memo1->SetText("uma");
    AplicaPagina(f->RDprint2, 51, 136, Seis, S17cpp);
    f->RDprint2->Abrir();
    g.layout(&form);
    const textprint::Job job = f->RDprint2->Job();
    f->RDprint2->Descartar();
    ASSERT_EQ(int(job.pages.size()), 1);
    ConfereCelulas(job, {{0, g.linha, 6, "OBS:"}, {0, g.linha, 12, " uma"}, {0, g.bloco, 70, "          0,000"},
                         {0, g.bloco, 90, "     0,00"}});
    EXPECT_TRUE(Linhas(job.pages[0], 6, "*").isEmpty());
    EXPECT_EQ(f->Memo1->Text(), "uma");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Hestane's and Carvela's guides on RDprint2: ten body lines a sheet for the items, the row
// of asterisks and the memo's lines under "OBS:" (Hestane's cut at 72, Carvela's widened to
// 72), every sheet closed with its own totals; the memo gets its text back.
TEST_F(GuiaTransitoII, HestaneAndCarvelaPrintTheMemosLinesUnderTheItems) {
  const QString estrelas(74, '*');
  const struct {
    const char *caso, *layout;
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
  } casos[] = {
      {"Hestane, 10 rows", "ex_impressao_guia_transito_hestane", 242030, {}, 1,
       {{0, 23, 6, "CORTE SUINO CONGELADO 10"}, {0, 24, 70, "        200,000"}, {0, 24, 90, "    20,00"},
        {0, 24, 110, "Temp.: 0 GRAUS"}, {0, 28, 25, "HESTANE - S.I.F.: 4826"}}},
      {"Hestane, 10 rows and a memo", "ex_impressao_guia_transito_hestane", 242030, "uma", 2,
       {{0, 24, 70, "        200,000"}, {1, 14, 6, "OBS:"}, {1, 14, 12, " uma"}, {1, 24, 70, "          0,000"}}},
      {"Hestane, 11 rows", "ex_impressao_guia_transito_hestane", 242040, {}, 2,
       {{1, 14, 6, "CORTE SUINO CONGELADO 11"}, {1, 15, 6, estrelas}, {1, 24, 70, "         20,000"}}},
      {"Hestane, 3 rows and 9 lines", "ex_impressao_guia_transito_hestane", 242160,
       "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9", 2,
       {{0, 16, 6, "CORTE SUINO CONGELADO 03"}, {0, 17, 6, estrelas}, {0, 18, 6, "OBS:"}, {0, 18, 12, " l1"},
        {0, 23, 12, " l6"}, {1, 14, 6, "OBS:"}, {1, 14, 12, " l7"}, {1, 16, 12, " l9"}, {1, 17, 12, {}}}},
      {"Carvela, 10 rows", "ex_impressao_guia_transito_carvela", 242030, {}, 1,
       {{0, 24, 6, "CORTE SUINO CONGELADO 10"}, {0, 25, 70, "        200,000"}, {0, 32, 80, {}}}},
      {"Carvela, 11 rows and a memo", "ex_impressao_guia_transito_carvela", 242040, "linha um", 2,
       {{1, 15, 6, "CORTE SUINO CONGELADO 11"}, {1, 16, 6, estrelas}, {1, 17, 6, "OBS:"},
        {1, 17, 12, " linha" + QString(65, ' ') + "um"}, {1, 25, 70, "         20,000"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    Configura(c.layout);
    const textprint::Job &job = ImprimeCom(c.romaneio, c.memo);
    EXPECT_EQ(impressoras.back(), "RDprint2");
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    ConfereCelulas(job, c.celulas);
    EXPECT_EQ(f->Memo1->Text(), c.memo);
  }
  // the order's observation after the memo, only while printing
  db.Exec("UPDATE kovra_ven.pedido SET observacao_certificado = 'LOTES CONFERIDOS' WHERE sequencial_pedido = 242011");
  Configura("ex_impressao_guia_transito_hestane");
  ConfereCelulas(ImprimeCom(242010, "ver"), {{0, 20, 12, " ver LOTES CONFERIDOS"}});
  EXPECT_EQ(f->Memo1->Text(), "ver");
  // a memo wider than 72: its lines cut at 72 in both
  const QString longa = QString(60, 'a') + " " + QString(30, 'b');
  f->Memo1->SetWrapColumns(100);
  for (const char *layout : {"ex_impressao_guia_transito_hestane", "ex_impressao_guia_transito_carvela"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    const int linha = QString(layout).endsWith("hestane") ? 20 : 21;
    ConfereCelulas(ImprimeCom(242010, longa), {{0, linha, 12, " " + longa.left(72)}});
  }
  f->Memo1->SetWrapColumns(72);
}

// Hestane's date is the company's billing date, today when the database fails to give it;
// without its plant's SIF the guide says what is missing and prints nothing.
TEST_F(GuiaTransitoII, HestanesGuideIsDatedOnTheCompanysBilling) {
  Configura("ex_impressao_guia_transito_hestane");
  db.Exec("UPDATE kovra_ven.parametros SET ativar_controle_dt_faturamento = 1 WHERE codigo_empresa = 1;"
          "INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, DATE '2030-03-10', 'A')");
  ConfereCelulas(ImprimeCom(242010, {}), {{0, 35, 88, "10"}, {0, 35, 99, "Marco"}, {0, 35, 126, "30"}});
  db.Exec("ALTER FUNCTION kovra_ven.\"pkg_nota_saida.data_faturamento\"(numeric) RENAME TO data_faturamento_fora");
  ConfereCelulas(ImprimeCom(242010, {}), {{0, 35, 88, "04"}, {0, 35, 99, "Novembro"}, {0, 35, 126, "25"}});
  db.Exec("UPDATE kovra.config_kovra SET sif_planta_hestane = NULL");
  f->Memo1->SetText("uma");
  EXPECT_EQ(Imprime(242010), TF_CertificadoInspecao::TResultado::Falhou);
  EXPECT_TRUE(erro.contains("SIF_PLANTA_HESTANE")) << erro.toStdString();
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(f->Memo1->Text(), "uma");
}

// Ganfiro's guides: twelve body lines from line 11, the memo's lines under "OBS : " (again on
// a sheet's first line); the Ganfiro guide's block chosen by the company's parameters, with
// the selection's totals; Perendo's own, by the billing method.
TEST_F(GuiaTransitoII, GanfirosGuidesCloseByTheCompanysParameters) {
  Configura("ex_ImpressaoGuiaTransitoGanfiro");
  {
    const textprint::Job &job = ImprimeCom(242050, {});
    ASSERT_EQ(int(job.pages.size()), 1);
    ConfereCelulas(job, {{0, 22, 10, "CORTE SUINO CONGELADO 12"}, {0, 23, 71, "        240,000"}});
    EXPECT_TRUE(Linhas(job.pages[0], 8, "*").isEmpty());
  }
  {
    const textprint::Job &job = ImprimeCom(242050, "uma\r\nduas");
    ASSERT_EQ(int(job.pages.size()), 2);
    EXPECT_EQ(Linhas(job.pages[1], 6, "OBS : "), QList<int>({11}));
    EXPECT_EQ(Linhas(job.pages[1], 6, "      uma"), QList<int>({11}));
    EXPECT_EQ(Linhas(job.pages[1], 6, "      duas"), QList<int>({12}));
    EXPECT_TRUE(Linhas(job.pages[1], 8, "*").isEmpty());
    EXPECT_EQ(Em(job.pages[1], 23, 71), "        240,000") << "the selection's totals";
  }
  const struct {
    int dados, frete;
    int linhaPeso;  // the Ganfiro block's 23, the guide form's 22
  } parametros[] = {{0, 0, 23}, {1, 1, 23}, {1, 0, 22}};
  for (const auto &p : parametros) {
    SCOPED_TRACE(QString("%1 %2").arg(p.dados).arg(p.frete).toStdString());
    db.Exec(QString("UPDATE kovra_ven.parametros SET imprime_dados_certificado = %1, soma_frete_nota = %2 "
                    "WHERE codigo_empresa = 1")
                .arg(p.dados)
                .arg(p.frete));
    const textprint::Page &pg = ImprimeCom(242010, {}).pages[0];
    EXPECT_EQ(Em(pg, p.linhaPeso, 71), "        100,000");
    EXPECT_EQ(Em(pg, 26, 31).isNull(), p.linhaPeso == 23);  // "OSMIRA" on the guide form
  }

  Configura("ex_impressao_guia_transito_ganfiro_perendo");
  {
    // outside METODO_C: no origin, the plants' numbers after "S.I.F." five columns apart
    const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
    EXPECT_EQ(Em(p, 28, 28), "S.I.F.");
    EXPECT_EQ(Em(p, 28, 33), " 1234");
    EXPECT_EQ(Em(p, 28, 38), " 5678");
    EXPECT_TRUE(Em(p, 28, 22).isNull());
    EXPECT_EQ(Em(p, 24, 68), "        100,000");
    EXPECT_EQ(Em(p, 36, 120), "2025");
  }
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  {
    // an observation-only sheet closes on the totals the last item row left on the form
    const textprint::Job &job = ImprimeCom(242050, "uma");
    ASSERT_EQ(int(job.pages.size()), 2);
    EXPECT_EQ(Em(job.pages[1], 24, 68), "        240,000");
    EXPECT_EQ(Em(job.pages[1], 28, 47), ",1234");
    EXPECT_EQ(Em(job.pages[1], 28, 52), ",5678");
    EXPECT_TRUE(Em(job.pages[1], 28, 28).isNull());
    EXPECT_FALSE(Em(job.pages[1], 28, 22).isEmpty()) << "the origin under METODO_C";
    EXPECT_EQ(Em(job.pages[1], 34, 115), "25");
  }
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = NULL");
  // no plant number at all: the label alone
  db.Exec("UPDATE kovra_pcp.lote_entrada SET codigo_sif = NULL WHERE id_lote_entrada BETWEEN 242011000 AND 242011999;"
          "UPDATE kovra_fis.empresa SET sif = NULL WHERE codigo_empresa = 1");
  const textprint::Page &p = ImprimeCom(242010, {}).pages[0];
  EXPECT_EQ(Em(p, 28, 28), "S.I.F.");
  EXPECT_TRUE(Em(p, 28, 33).isNull());
}

// The layouts stamp their orders' batches with the document's kind and number, the other
// plant's box left alone; a preview, or a printer that fails, stamps nothing.
TEST_F(GuiaTransitoII, TheLayoutsStampTheirBatchesOnlyWhenPrinted) {
  const QString intactos = Lotes(242130);
  for (const char *layout :
       {"ex_impressao_certificado_sanitario_dalvora", "ex_impressao_guia_transito_dalvora",
        "ex_impressao_guia_transito_vantero_felgana", "ex_impressao_certificado_sanitario_murtello",
        "ex_impressao_guia_transito_murtello", "ex_ImpressaoGuiaTransitoVanteroAstura",
        "ex_ImpressaoGuiaTransitoGanfiro", "ex_impressao_guia_transito_ganfiro_perendo"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    const QString k = f->ZoruzoRadioGroup1->ItemIndex() == 0 ? "G" : "C";
    db.Exec("UPDATE kovra_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL "
            "WHERE id_lote_entrada BETWEEN 242130000 AND 242139999");
    EXPECT_EQ(Imprime(242130, true), TF_CertificadoInspecao::TResultado::NadaImpresso);
    EXPECT_EQ(Lotes(242130), intactos);
    ASSERT_EQ(Imprime(242130), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(Lotes(242130), QString("242135011:%1 242135012:- 242136011:%1 242136012:- 242136021:%1 242136022:%1")
                                 .arg(k + "7001"));
  }
  db.Exec("UPDATE kovra_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL "
          "WHERE id_lote_entrada BETWEEN 242130000 AND 242139999");
  falhaImpressora = true;
  EXPECT_EQ(Imprime(242130), TF_CertificadoInspecao::TResultado::Falhou);
  EXPECT_TRUE(erro.contains("LPT1")) << erro.toStdString();
  EXPECT_EQ(Lotes(242130), intactos);
}

// kovra-host without a display prints Calvisa's guide of a load list's orders through the
// named export, on RDprint2's page.
TEST_F(GuiaTransitoII, TheHeadlessHostPrintsCalvisasGuide) {
  const QString pagina =
      GuiaDoHost({"--call", "ex_impressao_guia_transito_calvisavisa", "--certificado", "242130", "--tipo-documento",
                  "0", "--numero-documento", "9203", "--campo", "Memo1=TRANSPORTE REFRIGERADO"});
  EXPECT_TRUE(pagina.startsWith("--- page 1 of 3 (40 x 136) ---")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("CARIMBO OFICIAL"));
  EXPECT_TRUE(pagina.contains("REFRIGERADO X X")) << pagina.toStdString();
}

// The real module: every print export prints a demo load list through kovra-host (the
// loose-sheet ones typed products), none answers that it is not installed.
TEST_F(GuiaTransitoII, EveryPrintExportOfTheModulePrints) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", "--format=just-symbols", QString(KOVRA_BUILD_BIN_DIR) + "/libvendix.so"});
  ASSERT_TRUE(nm.waitForFinished(60000));
  QStringList impressoes;
  for (const QString &s : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    if (s.startsWith("ex_impressao_") || s.startsWith("ex_Impressao")) impressoes << s;
  EXPECT_EQ(impressoes.size(), 38) << impressoes.join(" ").toStdString();
  for (const QString &e : impressoes) {
    SCOPED_TRACE(e.toStdString());
    QTemporaryDir pasta;
    QString saida;
    const QStringList argumentos =
        e.contains("avulso") ? QStringList{"--certificado-avulso", e, "--produtos", "242001:100:2:CAIXAS"}
                             : QStringList{"--call", e, "--certificado", "242010", "--tipo-documento",
                                           e.contains("certificado", Qt::CaseInsensitive) ? "1" : "0",
                                           "--numero-documento", "9300"};
    EXPECT_EQ(Host(db, argumentos + QStringList{"--print-to", pasta.path()}, &saida), 0) << saida.toStdString();
    EXPECT_FALSE(saida.contains("instalado")) << saida.toStdString();
    EXPECT_FALSE(QDir(pasta.path()).entryList({"*.grid.txt"}).isEmpty()) << saida.toStdString();
  }
}

}  // namespace
