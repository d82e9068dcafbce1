// Vendix's sanitary certificates on the host's certificate form, from the demo's load lists
// 231010-231060: the sheets each plant prints, Vantero's observation at the foot and the
// batches it stamps with the document, and the shared routines the certificate layouts call.
#include "CertificadoFixture.h"

#include <CodePage.h>

namespace {

// The lines of a sheet whose text at column 8 is a row of 120 "x"s, and those that hold
// anything else there that is no item (an observation piece).
QList<int> LinhasX(const textprint::Page &Pagina) {
  QList<int> linhas;
  for (const textprint::PlacedText &t : Pagina.texts)
    if (t.column == 8 && t.text == QString(120, 'x')) linhas << t.line;
  return linhas;
}
QList<int> LinhasObservacao(const textprint::Page &Pagina) {
  QList<int> linhas;
  for (const textprint::PlacedText &t : Pagina.texts)
    if (t.column == 8 && !t.text.isEmpty() && t.text != QString(120, 'x') && !t.text.startsWith("CORTE") &&
        !t.text.startsWith("FARINHA"))
      linhas << t.line;
  return linhas;
}

// Every layout's sheets from the demo's load lists, on the page and the printer its export is
// set up with: the call record and the grid, and the PDF. Vantero's plants on 231010 (five
// edible items, the second with a box of another plant) and Vantero's and Corimba's inedible
// sheet on 231040; Lumaris on 18 items (a sheet that goes on) with an observation of 127
// characters and its north plant on two notes; Calvisa's notes with a memo of 10 characters;
// Carvela on 11 items, its Pará plant with an observation of 400.
TEST_F(CertificadoSanitario, EveryLayoutPrintsItsSheetsOnItsPage) {
  const struct {
    const char *layout, *golden;
    double romaneio;
    int memo;
    bool escp = false;  // one job per page set-up
  } casos[] = {
      {"ex_impressao_certificado_sanitario_vantero", "certificado_vantero", 231010, 0, true},
      {"ex_impressao_certificado_sanitario_vantero", "certificado_vantero_nao_comestivel", 231040, 0},
      {"ex_impressao_certificado_sanitario_vantero_felgana", "certificado_vantero_felgana", 231010, 0, true},
      {"ex_impressao_certificado_sanitario_vantero_corimba", "certificado_vantero_corimba", 231010, 0, true},
      {"ex_impressao_certificado_sanitario_vantero_corimba", "certificado_vantero_corimba_nao_comestivel", 231040, 0},
      {"ex_ImpressaoCertificadoSanitarioVanteroAstura", "certificado_vantero_astura", 231010, 0},
      {"ex_impressao_certificado_sanitario_lumaris", "certificado_lumaris", 231020, 127, true},
      {"ex_impressao_certificado_sanitario_lumarisnorte", "certificado_lumarisnorte", 231050, 0},
      {"ex_impressao_certificado_sanitario_calvisa", "certificado_calvisa", 231050, 10, true},
      {"ex_impressao_certificado_sanitario_carvela", "certificado_carvela", 231020, 0, true},
      {"ex_impressao_certificado_sanitario_carvela_para", "certificado_carvela_para", 231010, 400, true},
  };
  f->edit_data_emissao->SetDate(QDate(2026, 3, 15));
  f->ZoruzoDateTimeEdit3->SetTime(QTime(9, 30));
  for (const auto &c : casos) {
    SCOPED_TRACE(c.golden);
    Configura(c.layout);
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    const TPaginaCertificado *pagina = PaginaCertificado(c.layout);
    ASSERT_TRUE(pagina);
    EXPECT_EQ(job.pages.at(0).geometry.lines, pagina->linhas);
    EXPECT_EQ(job.pages.at(0).geometry.columns, pagina->colunas);
    EXPECT_EQ(impressoras.back(), pagina->impressora == 1 ? "RDprint1" : "RDprint2");
    ExpectGolden(job.Record().toUtf8(), QString(c.golden) + ".record.txt");
    ExpectGolden(job.Grid().toUtf8(), QString(c.golden) + ".grid.txt");
    if (c.escp) ExpectGolden(EscP(job), QString(c.golden) + ".escp");
    SalvaPdfPng(job, c.golden);
  }
}

// The places of the closing block, as (line, column, text), on Vantero's edible and
// inedible sheets and Corimba's, whose report values move by the page and the sheet's end.
TEST_F(CertificadoSanitario, TheClosingBlockStandsWhereEachPlantsFormHasItsBoxes) {
  f->edit_data_emissao->SetDate(QDate(2026, 3, 15));
  f->edGrau1->SetText("5");
  f->edGrau2->SetText("GRAUS");
  f->edVias->SetValue(3);
  f->edSerie->SetText("A");
  struct Celula {
    int linha, coluna;
    const char *texto;
  };
  const struct {
    const char *layout;
    double romaneio;
    std::vector<Celula> celulas;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_vantero",
       231010,
       {{35, 30, "231011"}, {35, 60, "A"}, {35, 80, "        125,000"}, {35, 103, "     10,00"}, {35, 122, "5 GRAUS"},
        {39, 106, "ATACADAO CENTRO OESTE LTDA"}, {41, 49, "FRIGOVALE ABATEDOURO"}, {47, 99, "03"}, {50, 101, "15"},
        {50, 115, "Marco"}, {50, 150, "2026"}}},
      {"ex_impressao_certificado_sanitario_vantero",
       231040,
       {{34, 30, "231041"}, {34, 78, "         25,000"}, {34, 100, "      2,00"}, {34, 120, "5 GRAUS"},
        {47, 95, "03"}, {49, 101, "15"}, {49, 150, "2026"}}},
      {"ex_impressao_certificado_sanitario_vantero_corimba",
       231040,
       {{38, 130, "5 GRAUS"}, {42, 115, "ATACADAO CENTRO OESTE LTDA"}, {48, 49, "XXXXXX"}, {50, 90, "03"},
        {53, 150, "26"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    Configura(c.layout);
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Page &pagina = Unico().pages.back();
    for (const Celula &celula : c.celulas)
      EXPECT_EQ(Em(pagina, celula.linha, celula.coluna).toStdString(), celula.texto)
          << celula.linha << "," << celula.coluna;
  }
}

// Items from the first item line, x rows down to the observation's lines, the observation at
// the foot of the first sheet and again on the last; pages of 18 items.
TEST_F(CertificadoSanitario, TheObservationTakesTheFootOfTheItemArea) {
  Configura("ex_impressao_certificado_sanitario_vantero");
  const struct {
    double romaneio;
    int memo;  // characters typed into the body observation
    int folhas;
    QList<int> x, observacao;  // of the last sheet
    QList<int> xPrimeira, observacaoPrimeira;
  } casos[] = {
      {231010, 0, 1, Intervalo(21, 33), {}, Intervalo(21, 33), {}},
      // one character keeps no line: it follows the items, then empty pieces to the end
      {231010, 1, 1, {}, {21}, {}, {21}},
      {231010, 2, 1, Intervalo(21, 32), {33}, Intervalo(21, 32), {33}},
      {231010, 120, 1, Intervalo(21, 32), {33}, Intervalo(21, 32), {33}},
      {231010, 121, 1, Intervalo(21, 31), {32, 33}, Intervalo(21, 31), {32, 33}},
      {231010, 960, 1, Intervalo(21, 25), Intervalo(26, 33), Intervalo(21, 25), Intervalo(26, 33)},
      // longer than eight lines keeps none: its nine pieces follow the items
      {231010, 961, 1, {}, Intervalo(21, 29), {}, Intervalo(21, 29)},
      // and does not fit after 17 items: it goes on over a further sheet from its first line
      {231020, 1000, 2, {}, Intervalo(16, 25), {}, {}},
      // 17 items and the order's 100 characters on line 33; the 18th alone on a second sheet
      {231020, 0, 2, Intervalo(17, 32), {33}, {}, {33}},
      {231030, 0, 3, Intervalo(20, 33), {}, {}, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 memo %2").arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    EXPECT_EQ(LinhasX(job.pages.back()), c.x);
    EXPECT_EQ(LinhasObservacao(job.pages.back()), c.observacao);
    EXPECT_EQ(LinhasX(job.pages.front()), c.xPrimeira);
    EXPECT_EQ(LinhasObservacao(job.pages.front()), c.observacaoPrimeira);
  }
  // every sheet closes with its own items' totals: 18 + 18 + 4 items of 25 kg
  const textprint::Job &job = Unico();
  EXPECT_EQ(Em(job.pages[0], 35, 80).trimmed(), "450,000");
  EXPECT_EQ(Em(job.pages[1], 35, 80).trimmed(), "450,000");
  EXPECT_EQ(Em(job.pages[2], 35, 80).trimmed(), "100,000");
}

// Seventeen items and the order's observation of 100 characters fill one sheet: the items on
// lines 16 to 32, the observation on the last line, no x row, the seventeen's totals.
TEST_F(CertificadoSanitario, SeventeenItemsAndAnObservationLineFillOneSheet) {
  Configura("ex_impressao_certificado_sanitario_vantero");
  db.Exec("DELETE FROM kovra_ven.item_saida_produto WHERE id_item_saida_produto = 23102118");
  ASSERT_EQ(Imprime(231020), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  const textprint::Job &job = Unico();
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(LinhasX(job.pages[0]), QList<int>{});
  EXPECT_EQ(LinhasObservacao(job.pages[0]), QList<int>{33});
  EXPECT_EQ(Em(job.pages[0], 32, 8), "CORTE BOVINO CONGELADO 17");
  EXPECT_EQ(Em(job.pages[0], 35, 80).trimmed(), "425,000");
}

// Without the plant's establishment the origin is "SIF - " and the SIF number typed, unless
// the edit holds only blanks: then the company's.
TEST_F(CertificadoSanitario, TheOriginTakesTheCompanysSifUnderABlankSifEdit) {
  Configura("ex_impressao_certificado_sanitario_vantero");
  db.Exec("UPDATE kovra_fis.empresa SET estabelecimento_origem = NULL WHERE codigo_empresa = 1");
  const struct {
    const char *sif, *origem;
  } casos[] = {{"", "SIF - 1234"}, {"    ", "SIF - 1234"}, {" 4321", "SIF -  4321"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.sif);
    ASSERT_TRUE(f->MostraRomaneio(231010));
    f->SelecionaTodos();
    f->EdtSIF->SetText(c.sif);
    impressos.clear();
    ASSERT_EQ(f->Imprime(false, erro), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(Unico().pages[0], 41, 49).toStdString(), c.origem);
  }
}

// Lumaris' main plant: a first sender of exactly "SORVANHA" prints company 3's name and the
// fixed shipper; another spelling keeps the row's; the transfer split prints its empty edits.
TEST_F(CertificadoSanitario, LumarisPrintsCompanyThreeForTheSorvanhaSender) {
  Configura("ex_impressao_certificado_sanitario_lumaris");
  const QString empresa3 = db.Scalar("SELECT razao_social FROM kovra_fis.empresa WHERE codigo_empresa = 3");
  ASSERT_FALSE(empresa3.isEmpty());
  const struct {
    const char *remetente;
    bool divisao;
    QString remetenteImpresso, embarcadorImpresso;  // null: nothing there
  } casos[] = {
      {"SORVANHA", false, empresa3, "FRIGORIFICO LUMARIS LTDA"},
      {"Sorvanha", false, "Sorvanha", "Sorvanha"},
      {"SORVANHA", true, QString(), QString()},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.remetente).arg(c.divisao).toStdString());
    db.Exec(QString("UPDATE kovra_fis.empresa SET razao_social = '%1' WHERE codigo_empresa = 1").arg(c.remetente));
    f->CheckBox2->SetChecked(c.divisao);
    ASSERT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    ConfereCelulas(Unico(), {{0, 26, 86, c.remetenteImpresso}, {0, 28, 86, c.embarcadorImpresso}});
  }
}

// The north plant's note of 14 items: twelve and "CONTINUA..." on the first sheet, the other
// two with their own totals on the second, both blocks under the note's number.
TEST_F(CertificadoSanitario, TheNorthPlantsNoteOfFourteenItemsGoesOnToASecondSheet) {
  Configura("ex_impressao_certificado_sanitario_lumarisnorte");
  db.Exec("DELETE FROM kovra_ven.item_saida_produto WHERE id_item_saida_produto BETWEEN 23102115 AND 23102118");
  ASSERT_EQ(Imprime(231020), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  const textprint::Job &job = Unico();
  ASSERT_EQ(job.pages.size(), 2u);
  ConfereCelulas(job, {{0, 22, 9, "CORTE BOVINO CONGELADO 12"},
                       {0, 22, 124, "CONTINUA..."},
                       {0, 24, 22, "231021"},
                       {0, 24, 76, "        300,000"},
                       {0, 24, 96, "     24,00"},
                       {1, 11, 9, "CORTE BOVINO CONGELADO 13"},
                       {1, 12, 9, "CORTE BOVINO CONGELADO 14"},
                       {1, 22, 124, QString()},
                       {1, 24, 22, "231021"},
                       {1, 24, 76, "         50,000"},
                       {1, 24, 96, "      4,00"}});
}

// Calvisa without a date typed prints the day, month and year of the database server's
// clock, not the workstation's (set to 4 November 2025 here).
TEST_F(CertificadoSanitario, CalvisaWithoutADateTypedPrintsTheServersDate) {
  Configura("ex_impressao_certificado_sanitario_calvisa");
  static const char *const meses[] = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho",
                                      "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
  const auto servidor = [this] {
    const QDate d = QDate::fromString(db.Scalar("SELECT to_char(current_date, 'YYYY-MM-DD')"), Qt::ISODate);
    return QStringList{d.toString("dd"), meses[d.month() - 1], d.toString("yy")};
  };
  const QStringList antes = servidor();
  ASSERT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  const QStringList depois = servidor();  // the same unless the print ran over midnight
  const textprint::Page &p = Unico().pages[0];
  const QStringList impresso{Em(p, 34, 76), StripAccents(Em(p, 34, 86)), Em(p, 34, 126)};
  EXPECT_TRUE(impresso == antes || impresso == depois) << impresso.join(" ").toStdString();
  EXPECT_NE(impresso, (QStringList{"04", "Novembro", "25"}));
}

// Lumaris' and Carvela's sheets that are just full or one item over: the asterisks, the
// observation on a sheet of its own, "CONTINUA..." and each sheet's totals.
TEST_F(CertificadoSanitario, ASheetJustFullOrOneOverGoesOnWithItsOwnTotals) {
  struct Celula {
    int folha, linha, coluna;
    const char *texto;  // nullptr: nothing there
  };
  const struct {
    const char *layout;
    double romaneio;
    int memo, folhas;
    std::vector<Celula> celulas;
  } casos[] = {
      // twelve items fill the sheet: no asterisks, the block on the same sheet
      {"ex_impressao_certificado_sanitario_lumaris", 231070, 0, 1, {{0, 23, 9, nullptr}, {0, 24, 76, "300,000"}}},
      // and an observation goes on alone, under zero totals
      {"ex_impressao_certificado_sanitario_lumaris",
       231070,
       2,
       2,
       {{0, 22, 124, "CONTINUA..."}, {1, 11, 9, "oo"}, {1, 24, 76, "0,000"}, {1, 24, 97, "0,00"}}},
      // eleven: the asterisks take line 22
      {"ex_impressao_certificado_sanitario_lumaris", 231090, 0, 1, {{0, 22, 9, "*************************************************************************"}}},
      // ten rows fill Carvela's page: the temperature on the footer's first line, no break
      {"ex_impressao_certificado_sanitario_carvela", 231080, 0, 1, {{0, 25, 6, "Temp.: 0 GRAUS"}, {0, 25, 68, "250,000"}}},
      // eleven: the first page without totals, the second with the eleventh row's
      {"ex_impressao_certificado_sanitario_carvela",
       231090,
       0,
       2,
       {{0, 24, 124, "CONTINUA..."}, {0, 25, 68, nullptr}, {1, 25, 68, "25,000"}, {1, 16, 6, "*************************************************************************"}}},
      // Pará: 253 characters leave the last one alone on the third line
      {"ex_impressao_certificado_sanitario_carvela_para", 231010, 253, 1, {{0, 23, 4, "o"}, {0, 24, 4, "0 GRAUS"}, {0, 25, 4, "Temp.: 0 GRAUS"}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2 memo %3").arg(c.layout).arg(qint64(c.romaneio)).arg(c.memo).toStdString());
    Configura(c.layout);
    f->Memo1->SetText(QString(c.memo, 'o'));
    ASSERT_EQ(Imprime(c.romaneio), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Job &job = Unico();
    ASSERT_EQ(int(job.pages.size()), c.folhas);
    for (const Celula &celula : c.celulas) {
      const QString texto = Em(job.pages[size_t(celula.folha)], celula.linha, celula.coluna);
      if (!celula.texto) EXPECT_TRUE(texto.isNull()) << celula.linha << "," << celula.coluna << " " << texto.toStdString();
      else EXPECT_EQ(texto.trimmed().toStdString(), celula.texto) << celula.folha << ":" << celula.linha << "," << celula.coluna;
    }
  }
}

// Two orders of two customers: "DIVERSOS" for the consignee and the destination, unless
// typed; the batches of both orders' cut stamped, the other plant's box left alone.
TEST_F(CertificadoSanitario, SeveralCustomersPrintDiversosAndEveryOrdersBatchesAreStamped) {
  Configura("ex_impressao_certificado_sanitario_vantero");
  ASSERT_EQ(Imprime(231050), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 39, 106), "DIVERSOS");
  EXPECT_EQ(Em(Unico().pages[0], 43, 106), "DIVERSOS");
  EXPECT_EQ(Lotes(231050), "231051011:C4567 231051012:C4567 231052011:C4567 231052012:C4567 231052021:C4567 "
                           "231052022:-");
  // a plant that prints its guide on the certificate's form
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_impressao_certificado_sanitario_vantero'");
  f->edit_consignatario->SetText("FRIGORIFICO DESTINO LTDA");
  f->ZoruzoRadioGroup1->SetItemIndex(0);
  f->edNumeroDocumento->SetValue(88);
  ASSERT_EQ(Imprime(231050), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(Unico().pages[0], 39, 106), "FRIGORIFICO DESTINO LTDA");
  EXPECT_EQ(Em(Unico().pages[0], 43, 106), "DIVERSOS");
  EXPECT_EQ(Lotes(231050), "231051011:G88 231051012:G88 231052011:G88 231052012:G88 231052021:G88 231052022:-");
}

// The stamp stays only with a document printed: a preview closed, a failing printer, an aborted
// or failing layout stamp nothing; a print from the preview, as a print, stamps once.
TEST_F(CertificadoSanitario, OnlyAPrintedCertificateKeepsItsStamps) {
  Configura("ex_impressao_certificado_sanitario_vantero");
  const QString intactos = Lotes(231010);
  EXPECT_EQ(Imprime(231010, true), TF_CertificadoInspecao::TResultado::NadaImpresso);
  EXPECT_EQ(visualizados, 1);
  EXPECT_EQ(f->RDprint1->OpcoesPreview()->BotaoImprimir(), Ativo);
  EXPECT_EQ(Lotes(231010), intactos);

  falhaImpressora = true;
  EXPECT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Falhou);
  EXPECT_TRUE(erro.contains("LPT1")) << erro.toStdString();
  EXPECT_EQ(Lotes(231010), intactos);
  falhaImpressora = false;

  // a failure after the stamps
  f->ProcuraLayout = [](const QString &) -> TLayoutCertificado {
    return [](TComponent **F) {
      LayoutsVendix::impressao_certificado_sanitario_vantero(F);
      throw Exception("falha depois do carimbo");
    };
  };
  EXPECT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Falhou);
  EXPECT_EQ(erro, "falha depois do carimbo");
  EXPECT_EQ(Lotes(231010), intactos);
  f->ProcuraLayout = Layout;

  const QString carimbados = "231011011:C4567 231011012:C4567 231011021:C4567 231011022:- 231011031:C4567 "
                             "231011032:C4567 231011041:C4567 231011042:C4567 231011051:C4567 231011052:C4567";
  imprimeDaVisualizacao = true;
  ASSERT_EQ(Imprime(231010, true), TF_CertificadoInspecao::TResultado::Impresso);
  EXPECT_EQ(impressos.size(), 1u);
  EXPECT_EQ(Lotes(231010), carimbados);
  imprimeDaVisualizacao = false;
  ASSERT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Impresso);
  EXPECT_EQ(Lotes(231010), carimbados);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An order whose note has no item: the layout says so and ends silently, nothing printed.
TEST_F(CertificadoSanitario, AnOrderWithoutProductsPrintsNothing) {
  ASSERT_TRUE(f->MostraRomaneio(231010));
  f->SelecionaTodos();
  f->RDprint1->Abrir();
  f->Q_Relatorio->Close();
  f->Q_Relatorio->SQL()->SetText("SELECT 231061 SEQUENCIAL_PEDIDO FROM DUAL");
  f->Q_Relatorio->Open();
  dialogs.Answer(mrOk, "Não há produtos para imprimir!");
  TComponent *form = f;
  EXPECT_THROW(LayoutsVendix::impressao_certificado_sanitario_vantero(&form), EAbort);
  EXPECT_TRUE(f->RDprint1->Job().pages.empty() || f->RDprint1->Job().pages[0].texts.empty());
  f->RDprint1->Descartar();
}

// kovra-host without a display prints a load list through the export it is told to, on that
// export's page, with the print parameters it is given, and keeps the batches it stamped.
TEST_F(CertificadoSanitario, TheHeadlessHostPrintsThroughTheNamedExportAndKeepsItsStamps) {
  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db,
                 {"--call", "ex_impressao_certificado_sanitario_vantero_felgana", "--certificado", "231010",
                  "--tipo-documento", "1", "--numero-documento", "9100", "--campo",
                  "edit_consignatario=FRIGORIFICO DA LINHA DE COMANDO", "--campo", "Memo1=LOTES CONFERIDOS", "--print-to",
                  pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  QFile grade(pasta.filePath("001-CertificadoSanitario.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(" ").toStdString();
  const QString pagina = QString::fromUtf8(grade.readAll());
  EXPECT_TRUE(pagina.startsWith("--- page 1 of 1 (47 x 153) ---")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("ROD: VTR2A31")) << "Felgana prints the plate alone";
  EXPECT_TRUE(pagina.contains("FRIGORIFICO DA LINHA DE COMANDO"));
  EXPECT_TRUE(pagina.contains("LOTES CONFERIDOS"));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 9100"),
            "9");
  // a parameter the form has not: nothing printed
  EXPECT_EQ(Host(db, {"--certificado", "231010", "--campo", "edit_placa=X", "--print-to", pasta.path()}, &saida), 3);
  EXPECT_TRUE(saida.contains("O campo \"edit_placa=X\" não existe")) << saida.toStdString();
  EXPECT_FALSE(QFile::exists(pasta.filePath("002-CertificadoSanitario.grid.txt")));
}

// The shared closing blocks print the totals the caller left (under METODO_C the layout's
// running ones) where the form's blocks of the same names stand; the running ones stay.
TEST_F(CertificadoSanitario, TheSharedClosingBlocksPrintTheirTotals) {
  using TBloco = void (*)(TContextoCertificado &);
  static TBloco bloco = nullptr;
  static double pesoDepois = 0, formularioDepois = 0;
  f->ProcuraLayout = [](const QString &) -> TLayoutCertificado {
    return [](TComponent **F) {
      TContextoCertificado &form = ContextoCertificado(**F);
      form.Total_Peso = 100;
      form.Total_Quantidade = 4;
      form.Total_Formulario_Peso = 7;
      form.Total_Formulario_Qtde = 1;
      bloco(form);
      pesoDepois = form.Total_Peso;
      formularioDepois = form.Total_Formulario_Peso;
    };
  };
  const struct {
    TBloco bloco;
    bool metodoC;
    int linha, coluna;
    const char *peso;
    double pesoDepois;
  } casos[] = {
      {LayoutsVendix::ImprimeTotaisGuiaTransitoGanfiro, false, 23, 71, "100,000", 100},
      {LayoutsVendix::ImprimeTotaisGuiaTransitoGanfiro, true, 23, 71, "7,000", 7},
      {LayoutsVendix::ImprimeTotaisCertificadoSanitarioOsmira, false, 23, 77, "100,000", 100},
      {LayoutsVendix::ImprimeTotaisCertificadoSanitarioOsmira, true, 22, 88, "7,000", 7},
      {LayoutsVendix::ImprimeTotaisFormularioGuia, true, 22, 71, "100,000", 100},
      {LayoutsVendix::ImprimeTotaisGuiaTransitoAstura, true, 27, 80, "100,000", 100},
      {LayoutsVendix::ImprimeTotaisGuiaTransitoOsmira, false, 23, 71, "100,000", 100},
      {LayoutsVendix::ImprimeTotaisGuiaTransitoOsmira, true, 23, 71, "7,000", 7},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1,%2 metodo C %3").arg(c.linha).arg(c.coluna).arg(c.metodoC).toStdString());
    db.Exec(QString("UPDATE kovra.config_kovra SET calculo_faturamento = %1").arg(c.metodoC ? "'METODO_C'" : "NULL"));
    bloco = c.bloco;
    ASSERT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(Unico().pages[0], c.linha, c.coluna).trimmed().toStdString(), c.peso);
    EXPECT_EQ(pesoDepois, c.pesoDepois);
    EXPECT_EQ(formularioDepois, 7);
  }
  // the Osmira guide's plants: after the label outside METODO_C, with a comma under it, where
  // the origin prints too; five columns apart from the form's Col, which comes back
  static int colDepois = -1;
  f->ProcuraLayout = [](const QString &) -> TLayoutCertificado {
    return [](TComponent **F) {
      TContextoCertificado &form = ContextoCertificado(**F);
      form.Col = 3;
      LayoutsVendix::ImprimeTotaisGuiaTransitoOsmira(form);
      colDepois = form.Col;
    };
  };
  for (const bool metodoC : {false, true}) {
    db.Exec(QString("UPDATE kovra.config_kovra SET calculo_faturamento = %1").arg(metodoC ? "'METODO_C'" : "NULL"));
    ASSERT_EQ(Imprime(231010), TF_CertificadoInspecao::TResultado::Impresso) << erro.toStdString();
    const textprint::Page &p = Unico().pages[0];
    EXPECT_EQ(colDepois, 3);
    if (metodoC) {
      EXPECT_EQ(Em(p, 28, 55), ",1234");
      EXPECT_EQ(Em(p, 28, 60), ",5678");
      EXPECT_EQ(Em(p, 28, 42), "FRIGOVALE ABATEDOURO");
      EXPECT_EQ(Em(p, 31, 83), "00");
    } else {
      EXPECT_EQ(Em(p, 28, 55), "S.I.F.");
      EXPECT_EQ(Em(p, 28, 61), " 1234");
      EXPECT_EQ(Em(p, 28, 66), " 5678");
      EXPECT_TRUE(Em(p, 28, 42).isNull());
      EXPECT_EQ(Em(p, 32, 78), "00");
    }
  }
}

// The shared routines on the form they are given.
TEST_F(CertificadoSanitario, TheDiversosDecisionAndTheLineBreaks) {
  InsereClausulaInNumeros(0, {231051, 231052});
  f->Q_Relatorio->Open();
  const struct {
    int documentos;
    const char *ini, *destinoIni;
    bool checou, diversos;
  } casos[] = {
      {2, "OUTRO", "OUTRO - GO", false, true},     // both differ, two documents
      {1, "OUTRO", "OUTRO - GO", false, false},    // a single document never prints it
      {2, "OUTRO", "DIVERSOS", false, false},      // the destinations agree
      {2, "DIVERSOS", "DIVERSOS", false, false},   // the row's own values
      {2, "DIVERSOS", "DIVERSOS", true, true},     // decided before in this run: kept
  };
  for (const auto &c : casos) {
    f->Quantidade_Documentos = c.documentos;
    f->Consignatario_Ini = c.ini;
    f->Destino_Ini = c.destinoIni;
    f->ChecouDiversos = c.checou;
    f->ImprimeDiversos = c.checou;
    LayoutsVendix::VerificaDiversosImpressao(ContextoCertificado(*f));
    EXPECT_EQ(f->ImprimeDiversos, c.diversos) << c.documentos << " " << c.ini << " " << c.destinoIni;
    EXPECT_TRUE(f->ChecouDiversos);
    EXPECT_EQ(f->Consignatario_Fim, "DIVERSOS");
  }
  EXPECT_EQ(LayoutsVendix::RemoveQuebraLinha(ContextoCertificado(*f), "ab\r\ncd\n"), "ab  cd ");
  EXPECT_EQ(LayoutsVendix::RemoveQuebraLinha(ContextoCertificado(*f), "  ab\ncd  "), "  ab cd  ");
  EXPECT_EQ(LayoutsVendix::RemoveQuebraLinha(ContextoCertificado(*f), "    ab\n"), "    ab\n");  // past the trimmed length
}

}  // namespace
