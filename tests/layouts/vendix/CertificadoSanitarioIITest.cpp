// Vendix's sanitary certificates of Pradela, Tesmoro, Quiroz, Benvira, Osmira and Ulmora on the
// host's certificate form, from the demo's load lists 232010-232150 (products of 20 kg in two
// boxes each): the sheets each prints, where its observation lands, its closing block and
// dates, and the batches it stamps.
#include "CertificadoFixture.h"

namespace {

using R = TF_CertificadoInspecao::TResultado;

class CertificadoII : public CertificadoSanitario {
protected:
  void SetUp() override {
    CertificadoSanitario::SetUp();
    f->edit_data_emissao->SetDate(QDate(2026, 3, 15));  // the notes' own date moves with the demo
  }
  // The load list printed through the layout; its one job.
  const textprint::Job &Imprime(const QString &Layout, double Romaneio, const QString &Memo = {}) {
    Configura(Layout);
    f->Memo1->SetText(Memo);
    EXPECT_EQ(CertificadoSanitario::Imprime(Romaneio), R::Impresso) << erro.toStdString();
    return Unico();
  }
  static QString Cortes(int De, int Ate) {
    QStringList l;
    for (int i = De; i <= Ate; ++i) l << QString("CORTE OVINO CONGELADO %1").arg(i, 2, 10, QChar('0'));
    return l.join("|");
  }
  // The item descriptions of a sheet at a column, top to bottom.
  static QString Itens(const textprint::Page &Pagina, int Coluna) {
    std::vector<std::pair<int, QString>> itens;
    for (const textprint::PlacedText &t : Pagina.texts)
      if (t.column == Coluna && t.text.startsWith("CORTE OVINO")) itens.push_back({t.line, t.text});
    std::sort(itens.begin(), itens.end());
    QStringList l;
    for (const auto &i : itens) l << i.second;
    return l.join("|");
  }
  // A print: its sheets and cells, and the lines of the last sheet holding Enchimento at a
  // column (none when Enchimento is empty).
  struct TCaso {
    const char *caso;
    double romaneio;
    QString memo;
    int folhas;
    std::vector<TCelulaFolha> celulas;
    QList<int> enchidas;
  };
  void Confere(const QString &Layout, const std::vector<TCaso> &Casos, int Coluna = 0, const QString &Enchimento = {}) {
    for (const TCaso &c : Casos) {
      SCOPED_TRACE(c.caso);
      const textprint::Job &job = Imprime(Layout, c.romaneio, c.memo);
      ASSERT_EQ(int(job.pages.size()), c.folhas);
      ConfereCelulas(job, c.celulas);
      if (!Enchimento.isEmpty()) EXPECT_EQ(Linhas(job.pages.back(), Coluna, Enchimento), c.enchidas);
    }
  }
  // A print on Vantero's sheet: its sheets, the last one's items and "x" lines at a column.
  struct TCasoRodape {
    const char *caso;
    double romaneio;
    QString memo;
    int folhas;
    QString itens;
    QList<int> filler;
    std::vector<TCelulaFolha> celulas;
  };
  void ConfereRodape(const QString &Layout, int Coluna, const std::vector<TCasoRodape> &Casos) {
    for (const TCasoRodape &c : Casos) {
      SCOPED_TRACE(c.caso);
      const textprint::Job &job = Imprime(Layout, c.romaneio, c.memo);
      ASSERT_EQ(int(job.pages.size()), c.folhas);
      EXPECT_EQ(Itens(job.pages.back(), Coluna), c.itens);
      EXPECT_EQ(Linhas(job.pages.back(), Coluna, QString(120, 'x')), c.filler);
      ConfereCelulas(job, c.celulas);
    }
  }
};

// Every certificate's sheets on the page its export is set up with: Pradela's two customers,
// Tesmoro's eleven edible rows, Quiroz's seventeen and five inedible ones, Benvira's
// twenty-three, Osmira's eleven, Ulmora's twenty with an observation.
TEST_F(CertificadoII, EveryCertificatePrintsItsSheetsOnItsPage) {
  const struct {
    const char *layout, *golden;
    double romaneio;
    const char *memo;
    bool escp;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_pradela", "certificado_pradela", 232130, "PRODUTO INSPECIONADO", true},
      {"ex_impressao_certificado_sanitario_tesmoro", "certificado_tesmoro", 232020, "", true},
      {"ex_impressao_certificado_sanitario_quiroz", "certificado_quiroz", 232060, "", true},
      {"ex_impressao_certificado_sanitario_quiroz", "certificado_quiroz_nao_comestivel", 232110, "LOTE 7", false},
      {"ex_impressao_certificado_sanitario_benvira", "certificado_benvira", 232090, "", true},
      {"ex_impressao_certificado_sanitario_osmira", "certificado_osmira", 232020, "OBSERVACAO DO CERTIFICADO", true},
      {"ex_impressao_certificado_sanitario_ulmora", "certificado_ulmora", 232070, "CARGA LACRADA NA EXPEDICAO", true},
  };
  f->edSerie->SetText("U");
  f->edVias->SetValue(2);
  f->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    const textprint::Job &job = Imprime(c.layout, c.romaneio, c.memo);
    const TPaginaCertificado *pagina = PaginaCertificado(c.layout);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(job.pages.at(0).geometry.lines, pagina->linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, pagina->colunas);
    EXPECT_EQ(impressoras.back(), "RDprint1");
    ExpectGolden(job.Record().toUtf8(), QString(c.golden) + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), QString(c.golden) + ".grid.txt");
    if (c.escp) ExpectGolden(EscP(job), QString(c.golden) + ".escp");
    SalvaPdfPng(job, c.golden);
  }
}

// Pradela dates its certificate by the typed date without asking the database, else by the
// company's billing date, else (the function failing) by today; the print goes on in the
// host's transaction.
TEST_F(CertificadoII, PradelasDateIsTypedOrTheBillingDateOrToday) {
  const QString pradela = "ex_impressao_certificado_sanitario_pradela";
  int perguntas = 0;
  Database1()->OnStatement = [&](const QByteArray &sql, int, const Oid *, const char *const *, const int *, const int *) {
    if (sql.toLower().contains("data_faturamento")) ++perguntas;
  };
  const auto data = [](const textprint::Job &Job) {
    const textprint::Page &p = Job.pages.at(0);
    return Em(p, 34, 66) + " " + Em(p, 34, 71) + " " + Em(p, 34, 89);
  };
  EXPECT_EQ(data(Imprime(pradela, 232010)), "15 Marco 26");
  EXPECT_EQ(perguntas, 0);
  f->edit_data_emissao->Clear();
  db.Exec("UPDATE kovra_ven.parametros SET ativar_controle_dt_faturamento = 1 WHERE codigo_empresa = 1;"
          "INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, DATE '2030-07-10', 'A')");
  EXPECT_EQ(data(Imprime(pradela, 232010)), "10 Julho 30");
  EXPECT_EQ(perguntas, 1);
  db.Exec("ALTER FUNCTION kovra_ven.\"pkg_nota_saida.data_faturamento\"(numeric) RENAME TO data_faturamento_fora");
  EXPECT_EQ(data(Imprime(pradela, 232010)), "04 Novembro 25");
  Database1()->OnStatement = nullptr;
}

// Pradela's ten item lines: the asterisks and up to three pieces of 86 of the observation under
// them, a sheet broken before them when the rows filled it; "DIVERSOS" for two customers, the
// copies as typed.
TEST_F(CertificadoII, PradelasObservationFollowsItsTenItemLines) {
  const QString pradela = "ex_impressao_certificado_sanitario_pradela", estrelas(90, '*');
  Confere(pradela, {
      {"10 rows", 232010, {}, 1,
       {{0, 21, 4, "CORTE OVINO CONGELADO 10"}, {0, 21, 55, "    20,000"}, {0, 21, 66, "   2,00"}, {0, 21, 78, "CAIXAS"},
        {0, 22, 3, {}}, {0, 22, 4, {}}, {0, 24, 12, "232011"}, {0, 27, 17, "PRADELA - SIF 1234"}, {0, 28, 23, "PRADELA"},
        {0, 29, 18, "QRZ3C41"}, {0, 31, 13, "L-232010"}, {0, 32, 55, {}}}},
      {"10 rows and an observation", 232010, "uma", 2,
       {{0, 22, 4, "CONTINUA..."}, {0, 22, 3, {}}, {1, 12, 3, {}}, {1, 12, 4, "uma"}, {1, 24, 12, "232011"}}},
      {"173 characters", 232040, QString(172, 'a') + "b", 1,
       {{0, 17, 3, estrelas}, {0, 18, 4, QString(86, 'a')}, {0, 19, 4, QString(86, 'a')}, {0, 20, 4, "b"}}},
      {"300 characters", 232040, QString(258, 'a') + QString(42, 'c'), 1,
       {{0, 20, 4, QString(86, 'a')}, {0, 21, 4, {}}}},
      {"two customers", 232130, "x", 1,
       {{0, 26, 56, "DIVERSOS"}, {0, 29, 53, "DIVERSOS"}, {0, 15, 3, estrelas}, {0, 16, 4, {}}}},
      {"two customers over two sheets", 232170, {}, 2,
       {{0, 26, 56, "DIVERSOS"}, {0, 29, 53, "DIVERSOS"}, {0, 22, 4, "CONTINUA..."}, {1, 12, 4, "CORTE OVINO CONGELADO 11"},
        {1, 26, 56, "DIVERSOS"}, {1, 29, 53, "DIVERSOS"}}},
  });
  f->edVias->SetValue(3);
  EXPECT_EQ(Em(Imprime(pradela, 232010).pages[0], 32, 55), "3");
}

// Tesmoro's sheets by the orders' edibility: edible, ten rows from line 15 four columns to the
// left; inedible, twelve from line 12 and the block a line lower; both blocks on line 25, with
// "CONTINUA..." there when rows follow. The observation in asterisk-filled pieces of 132.
TEST_F(CertificadoII, TesmorosSheetFollowsTheOrdersEdibility) {
  const QString tesmoro = "ex_impressao_certificado_sanitario_tesmoro", estrelas(132, '*');
  Confere(tesmoro, {
      {"10 edible rows", 232010, {}, 1,
       {{0, 15, 4, "CORTE OVINO CONGELADO 01"}, {0, 15, 72, "         20,000"}, {0, 15, 92, "     2,00"},
        {0, 15, 109, "CAIXAS"}, {0, 25, 22, "232011"}, {0, 25, 72, "        200,000"}, {0, 25, 92, "   20,000"},
        {0, 29, 33, "FRIGOVALE ABATEDOURO"}, {0, 30, 33, "RODOVIARIO - QRZ3C41"}, {0, 31, 89, "L-232010"},
        {0, 33, 71, "00"}, {0, 35, 94, "04"}, {0, 35, 107, "Novembro"}, {0, 35, 130, "25"}, {0, 25, 124, {}}},
       {}},
      {"11 edible rows", 232020, {}, 2,
       {{0, 25, 124, "CONTINUA..."}, {1, 15, 4, "CORTE OVINO CONGELADO 11"}, {1, 25, 72, "         20,000"}},
       Intervalo(16, 24)},
      {"5 inedible rows", 232110, {}, 1,
       {{0, 12, 4, "FARINHA DE CARNE E OSSOS 01"}, {0, 12, 76, "         20,000"}, {0, 12, 113, "SACOS"},
        {0, 25, 22, "232111"}, {0, 25, 76, "        100,000"}, {0, 27, 33, {}}, {0, 33, 71, {}}, {0, 35, 75, "04"},
        {0, 35, 103, "Novembro"}, {0, 35, 121, "25"}},
       Intervalo(17, 23)},
      {"200 characters", 232040, QString(200, 'o'), 1,
       {{0, 20, 4, "OBS: " + QString(127, 'o')}, {0, 21, 4, QString(73, 'o') + QString(59, '*')}},
       Intervalo(22, 24)},
  }, 4, estrelas);
  // mixed products: the first row of the orders' edibility decides
  const textprint::Job &misto = Imprime(tesmoro, 232100);
  const bool comestivel = Visto("SELECT DISTINCT NVL(PROD.COMESTIVEL, 0) FROM KOVRA_MAT.NOTA_SAIDA NOTA, "
                                "KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM, KOVRA_VEN.PRODUTO PROD "
                                "WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA "
                                "AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO "
                                "AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE=0)") ==
                          "1";
  EXPECT_FALSE(Em(misto.pages[0], comestivel ? 15 : 12, 4).isEmpty());
  EXPECT_EQ(Linhas(misto.pages[0], 4, estrelas).size(), comestivel ? 6 : 8);
  // the radio group on the guide stamps "G" although the sheet is a certificate
  f->ZoruzoRadioGroup1->SetItemIndex(0);
  f->Exportacao = tesmoro;
  Imprime(tesmoro, 232040);
  EXPECT_EQ(Lotes(232040), "232041011:G4567 232041012:- 232041021:G4567 232041022:G4567 232041031:G4567 "
                           "232041032:G4567 232041041:G4567 232041042:G4567 232041051:G4567 232041052:G4567");
}

// Quiroz: Vantero's sheet four columns to the right, its observation at the foot of the item
// area (once on the first sheet, again on the last), dated today unless the company prints the
// certificate's data; on the inedible sheet companies 2 and 6 ship under their own names.
TEST_F(CertificadoII, QuirozsObservationTakesTheFootOfTheItemArea) {
  const QString quiroz = "ex_impressao_certificado_sanitario_quiroz", x(120, 'x');
  ConfereRodape(quiroz, 12, {
      {"5 rows", 232040, {}, 1, Cortes(1, 5), Intervalo(23, 33),
       {{0, 18, 84, "         20,000"}, {0, 18, 107, "      2,00"}, {0, 18, 126, "CAIXAS"}, {0, 35, 34, "232041"},
        {0, 35, 84, "        100,000"}, {0, 35, 107, "     10,00"}, {0, 41, 53, "FRIGOVALE ABATEDOURO"},
        {0, 43, 40, "ROD: QRZ3C41 - GO"}, {0, 45, 110, "L-232040"}, {0, 49, 96, "04"}, {0, 49, 112, "Novembro"},
        {0, 49, 146, "2025"}}},
      {"1 character", 232040, "a", 1, Cortes(1, 5), Intervalo(23, 32), {{0, 33, 12, "a"}}},
      {"120 characters", 232040, QString(120, 'o'), 1, Cortes(1, 5), Intervalo(23, 32), {{0, 33, 12, QString(120, 'o')}}},
      {"121 characters", 232040, QString(121, 'o'), 1, Cortes(1, 5), Intervalo(23, 31),
       {{0, 32, 12, QString(120, 'o')}, {0, 33, 12, "o"}}},
      {"200 characters and 14 rows", 232050, QString(200, 'o'), 1, Cortes(1, 14), {},
       {{0, 31, 12, "CORTE OVINO CONGELADO 14"}, {0, 32, 12, QString(120, 'o')}, {0, 33, 12, QString(80, 'o')}}},
      {"17 rows", 232060, {}, 2, Cortes(17, 17), Intervalo(19, 33),
       {{0, 33, 12, "CORTE OVINO CONGELADO 16"}, {0, 35, 84, "        320,000"}, {1, 35, 84, "         20,000"}}},
      {"100 characters and 20 rows", 232070, QString(100, 'o'), 2, Cortes(16, 20), Intervalo(23, 32),
       {{0, 32, 12, "CORTE OVINO CONGELADO 15"}, {0, 33, 12, QString(100, 'o')}, {1, 33, 12, QString(100, 'o')}}},
  });
  // the company printing the certificate's data: the issue date
  db.Exec("UPDATE kovra_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1");
  const textprint::Page &dados = Imprime(quiroz, 232040).pages[0];
  EXPECT_EQ(Em(dados, 49, 96) + " " + Em(dados, 49, 112) + " " + Em(dados, 49, 146), "15 Marco 2026");
  // the inedible sheet: fourteen lines, the block from line 34; companies 2 and 6 ship under
  // their names whatever is typed, the transfer split's shipper still in their place
  f->edit_embarcador->SetText("EMBARCADOR DIGITADO");
  {
    const textprint::Page &p = Imprime(quiroz, 232110).pages[0];
    EXPECT_EQ(Em(p, 18, 82), "         20,000");
    EXPECT_EQ(Linhas(p, 12, x), Intervalo(23, 31));
    EXPECT_EQ(Em(p, 34, 82), "        100,000");
    EXPECT_EQ(Em(p, 40, 110), "EMBARCADOR DIGITADO");
    EXPECT_EQ(Em(p, 49, 105), "15");
  }
  EXPECT_EQ(Em(Imprime(quiroz, 232120).pages[0], 40, 110), "FRIGORIFICO SORVENTO S/A");
  EXPECT_EQ(Em(Imprime(quiroz, 232160).pages[0], 40, 110), "IND. COM. ALIM. VERANIL LTDA");
  f->CheckBox2->SetChecked(true);
  f->edtEmbarcador->SetText("TRANSFERENCIA");
  EXPECT_EQ(Em(Imprime(quiroz, 232120).pages[0], 40, 110), "TRANSFERENCIA");
}

// Benvira's certificate on the firm's guide sheet: 22 rows from line 15, "CONTINUA..." beside
// the last row of a sheet that goes on, a row with its production and validity dates in two
// lines (none that would pass line 36), the observation in asterisk-filled pieces of 150.
TEST_F(CertificadoII, BenvirasSheetHoldsTwentyTwoRowLines) {
  const QString benvira = "ex_impressao_certificado_sanitario_benvira", estrelas(150, '*');
  const QString validade = "PRODUCAO 01/10 - VALIDADE 01/04";
  f->CheckBox1->SetChecked(true);
  Confere(benvira, {
      {"22 rows", 232080, {}, 1,
       {{0, 36, 7, "CORTE OVINO CONGELADO 22"}, {0, 15, 113, "        2,00"}, {0, 36, 135, {}},
        {0, 38, 93, "        440,000"}},
       {}},
      {"23 rows", 232090, {}, 2,
       {{0, 36, 135, "CONTINUA..."}, {1, 15, 7, "CORTE OVINO CONGELADO 23"}, {1, 38, 93, "         20,000"}},
       Intervalo(16, 36)},
      {"160 characters", 232040, QString(155, 'o'), 1,
       {{0, 20, 7, "OBS: " + QString(145, 'o')}, {0, 21, 7, QString(10, 'o') + QString(140, '*')}},
       Intervalo(22, 36)},
      // the eleventh dated row would start on line 36: it goes to the next sheet
      {"dated rows", 232150, {}, 2,
       {{0, 15, 7, "CORTE OVINO CONGELADO 01"}, {0, 16, 7, "CORTE OVINO CONGELADO 02"},
        {0, 17, 7, validade + QString(150 - validade.size(), '*')}, {0, 34, 7, "CORTE OVINO CONGELADO 11"},
        {0, 35, 135, "CONTINUA..."}, {0, 36, 7, {}}, {1, 15, 7, "CORTE OVINO CONGELADO 12"},
        {1, 16, 7, validade + QString(150 - validade.size(), '*')}},
       Intervalo(17, 36)},
  }, 7, estrelas);
  f->CheckBox1->SetChecked(false);
  Confere(benvira, {
      {"dates not printed", 232150, {}, 1,
       {{0, 17, 7, "CORTE OVINO CONGELADO 03"}, {0, 26, 7, "CORTE OVINO CONGELADO 12"}}, Intervalo(27, 36)},
  }, 7, estrelas);
  EXPECT_EQ(Em(Imprime(benvira, 232040).pages[0], 43, 35), "FRIGOVALE ABATEDOURO");
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  EXPECT_TRUE(Em(Imprime(benvira, 232040).pages[0], 43, 35).isNull());
}

// Osmira: ten rows from line 12, "FINALIZADO" beside the last of a run of ten or more, the
// separator and up to three pieces of 126 of the memo, the form's own block; under METODO_C
// every item column ten to the left and the sheet's totals, else the selection's.
TEST_F(CertificadoII, OsmirasRowsMemoAndTheFormsBlock) {
  const QString osmira = "ex_impressao_certificado_sanitario_osmira", estrelas(89, '*');
  const QString finalizado = "FINALIZADO   ";
  Confere(osmira, {
      {"9 rows", 232030, {}, 1,
       {{0, 20, 20, "CORTE OVINO CONGELADO 09"}, {0, 20, 140, {}}, {0, 21, 15, estrelas}, {0, 12, 98, "         20,000"},
        {0, 12, 117, "        2,00"}, {0, 12, 137, "CAIXAS"}, {0, 23, 77, "        180,000"}}},
      {"10 rows", 232010, {}, 1, {{0, 21, 140, finalizado}, {0, 22, 15, {}}, {0, 21, 20, "CORTE OVINO CONGELADO 10"}}},
      {"11 rows", 232020, {}, 2,
       {{0, 21, 140, "CONTINUA..."}, {1, 12, 20, "CORTE OVINO CONGELADO 11"}, {1, 12, 140, finalizado},
        {1, 13, 15, estrelas}, {0, 23, 77, "        220,000"}, {1, 23, 77, "        220,000"}}},
      {"a memo of 1", 232040, "a", 1, {{0, 17, 15, estrelas}, {0, 18, 15, "a"}, {0, 19, 15, {}}}},
      {"a memo of 126", 232040, QString(126, 'o'), 1, {{0, 18, 15, QString(126, 'o')}, {0, 19, 15, {}}}},
      {"a memo of 127", 232040, QString(127, 'o'), 1, {{0, 19, 15, "o"}, {0, 20, 15, {}}}},
      {"a memo of 253", 232040, QString(253, 'o'), 1, {{0, 19, 15, QString(126, 'o')}, {0, 20, 15, "o"}}},
      {"a memo of 400", 232040, QString(378, 'o') + QString(22, 'z'), 1,
       {{0, 20, 15, QString(126, 'o')}, {0, 21, 15, {}}}},
  });
  db.Exec("UPDATE kovra.config_kovra SET calculo_faturamento = 'METODO_C'");
  const textprint::Job &metodoC = Imprime(osmira, 232020);
  ConfereCelulas(metodoC, {{0, 12, 10, "CORTE OVINO CONGELADO 01"}, {0, 12, 88, "         20,000"},
                           {0, 21, 130, "CONTINUA..."}, {1, 12, 130, finalizado}, {0, 22, 88, "        200,000"},
                           {1, 22, 88, "         20,000"}});
}

// Ulmora: the observation at the foot of its sixteen edible or eleven inedible item lines, on
// its page of 57 lines at eight lines per inch; a sheet ejected on the edible page dated today
// unless the company prints the certificate's data; a consignee of blanks prints as typed.
TEST_F(CertificadoII, UlmorasObservationAndDates) {
  const QString ulmora = "ex_impressao_certificado_sanitario_ulmora", x(120, 'x');
  ConfereRodape(ulmora, 8, {
      {"200 characters and 14 rows", 232050, QString(200, 'o'), 1, Cortes(1, 14), {},
       {{0, 33, 8, "CORTE OVINO CONGELADO 14"}, {0, 34, 8, QString(120, 'o')}, {0, 35, 8, QString(80, 'o')},
        {0, 37, 80, "        280,000"}, {0, 40, 106, "FRIGORIFICO ULMORA LTDA"}, {0, 44, 36, "ROD: QRZ3C41"},
        {0, 45, 106, "L-232050"}}},
      {"100 characters and 20 rows", 232070, QString(100, 'o'), 2, Cortes(16, 20), Intervalo(25, 34),
       {{0, 34, 8, "CORTE OVINO CONGELADO 15"}, {0, 35, 8, QString(100, 'o')}, {1, 35, 8, QString(100, 'o')},
        {1, 37, 80, "        100,000"}}},
      {"17 rows", 232060, {}, 2, Cortes(17, 17), Intervalo(21, 35),
       {{0, 53, 101, "04"}, {0, 53, 115, "Novembro"}, {0, 53, 150, "2025"}, {1, 53, 101, "15"}, {1, 53, 115, "Marco"},
        {1, 53, 150, "2026"}}},
  });
  db.Exec("UPDATE kovra_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1");
  f->edit_consignatario->SetText("   ");
  const textprint::Job &dados = Imprime(ulmora, 232060);
  EXPECT_EQ(dados.pages[0].geometry.linesPerInch, 8);
  EXPECT_EQ(Em(dados.pages[0], 53, 101), "15");
  EXPECT_EQ(Em(dados.pages[0], 41, 110), "   ");
  // the inedible sheet: items from line 24, the block from line 36, the degrees on line 39
  f->edGrau1->SetText("-12");
  const textprint::Page &nao = Imprime(ulmora, 232110).pages[0];
  EXPECT_EQ(Em(nao, 24, 78), "         20,000");
  EXPECT_EQ(Linhas(nao, 8, x), Intervalo(29, 34));
  EXPECT_EQ(Em(nao, 36, 78), "        100,000");
  EXPECT_TRUE(Em(nao, 39, 120).startsWith("-12 "));
  EXPECT_EQ(Em(nao, 47, 110), "L-232110");
}

// The certificates that stamp mark their orders' batches, the other plant's box left alone:
// "C" with the certificate's number, each of ten rows of one order and product stamping alike;
// a preview or a print that failed stamps nothing, and the failure names the printer.
TEST_F(CertificadoII, TheCertificatesStampTheirBatchesOnlyWhenPrinted) {
  const QString intactos = Lotes(232130);
  for (const char *layout : {"ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_quiroz",
                             "ex_impressao_certificado_sanitario_benvira", "ex_impressao_certificado_sanitario_osmira",
                             "ex_impressao_certificado_sanitario_ulmora"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    db.Exec("UPDATE kovra_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL "
            "WHERE id_lote_entrada BETWEEN 232130000 AND 232139999");
    EXPECT_EQ(CertificadoSanitario::Imprime(232130, true), R::NadaImpresso);
    EXPECT_EQ(Lotes(232130), intactos);
    falhaImpressora = true;
    EXPECT_EQ(CertificadoSanitario::Imprime(232130), R::Falhou);
    EXPECT_TRUE(erro.contains("LPT1")) << erro.toStdString();
    EXPECT_EQ(Lotes(232130), intactos);
    falhaImpressora = false;
    ASSERT_EQ(CertificadoSanitario::Imprime(232130), R::Impresso) << erro.toStdString();
    EXPECT_EQ(Lotes(232130), "232131011:C4567 232131012:- 232132011:C4567 232132012:- 232132021:C4567 "
                             "232132022:C4567");
  }
  int carimbos = 0;
  Database1()->OnStatement = [&](const QByteArray &sql, int, const Oid *, const char *const *, const int *, const int *) {
    if (sql.contains("PRG# 8165")) ++carimbos;
  };
  const textprint::Job &dez = Imprime("ex_impressao_certificado_sanitario_ulmora", 232140);
  Database1()->OnStatement = nullptr;
  EXPECT_EQ(Linhas(dez.pages[0], 8, "CORTE OVINO CONGELADO 01"), Intervalo(20, 29));
  EXPECT_EQ(carimbos, 10);
  EXPECT_EQ(Lotes(232140), "232141011:C4567 232141012:-");
}

// What fails before anything prints: no products, a database error; nothing is stamped.
TEST_F(CertificadoII, AFailureLeavesNothingPrintedOrStamped) {
  for (const char *layout : {"ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_quiroz",
                             "ex_impressao_certificado_sanitario_ulmora"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    EXPECT_EQ(CertificadoSanitario::Imprime(231060), R::Falhou);
    // the note of its order has no item: the clerk is told so
    EXPECT_EQ(erro, "Não há produtos para imprimir!\nAs notas fiscais dos pedidos selecionados não têm itens de produto.");
    EXPECT_TRUE(impressos.empty());
  }
  const QString intactos = Lotes(232040);
  db.Exec("ALTER TABLE kovra_pcp.lote_entrada RENAME COLUMN numero_documento TO numero_documento_fora");
  for (const char *layout : {"ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_quiroz",
                             "ex_impressao_certificado_sanitario_benvira"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    EXPECT_EQ(CertificadoSanitario::Imprime(232040), R::Falhou);
    EXPECT_TRUE(erro.contains("numero_documento")) << erro.toStdString();
    EXPECT_TRUE(impressos.empty());
  }
  db.Exec("ALTER TABLE kovra_pcp.lote_entrada RENAME COLUMN numero_documento_fora TO numero_documento");
  EXPECT_EQ(Lotes(232040), intactos);
}

// kovra-host without a display prints Quiroz's certificate through the named export, on its
// page, and keeps its stamps.
TEST_F(CertificadoII, TheHeadlessHostPrintsQuirozsCertificate) {
  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db,
                 {"--call", "ex_impressao_certificado_sanitario_quiroz", "--certificado", "232040", "--tipo-documento",
                  "1", "--numero-documento", "9201", "--campo", "Memo1=CARGA CONFERIDA", "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  QFile grade(pasta.filePath("001-CertificadoSanitario.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(" ").toStdString();
  const QString pagina = QString::fromUtf8(grade.readAll());
  EXPECT_TRUE(pagina.startsWith("--- page 1 of 1 (49 x 157) ---")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("CARGA CONFERIDA"));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 9201"),
            "9");
}

}  // namespace
