// The continuous-form layouts (Vantero continuous, Felgana, Corimba) on the demo notes of load
// list 33201: goldens of the demo notes, the carry-over from sheet to sheet at each form's
// limits, the hand-over of plant notes and the item rows of every kind.
#include "NotaSaidaFixture.h"
#include "SalvaPdf.h"

#include <QDir>
#include <QProcess>

namespace {

class NotaContinuaTest : public NotaSaidaTest {
protected:
  // Note 33203 with its first n product rows only.
  void LinhasDeProduto(int n) {
    db.Exec(QString("delete from kovra_ven.item_saida_produto where sequencial_nota_saida = 33203 "
                    "and id_item_saida_produto > %1").arg(3320300 + n));
  }
};

TEST_F(NotaContinuaTest, DemoNotesPrintOnEachFormWithinItsWidth) {
  struct Caso {
    const char *layout;
    int nota;
    const char *golden;
  } casos[] = {
      {"ex_impressao_nota_saida_vantero_continuo", 33201, "continuo_33201"},
      {"ex_impressao_nota_saida_vantero_continuo", 33202, "continuo_33202_ms"},
      {"ex_impressao_nota_saida_felgana", 33204, "felgana_33204"},
      {"ex_impressao_nota_saida_vantero_corimba", 33205, "corimba_33205"},
  };
  for (const Caso &c : casos) {
    jobs.clear();
    Imprime({c.nota}, c.layout);
    ASSERT_EQ(falhas, QStringList()) << c.golden;
    ASSERT_EQ(jobs.size(), 1u) << c.golden;
    ExpectGolden(SemHora(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHora(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    for (const textprint::Page &folha : jobs[0].pages) EXPECT_EQ(folha.GridColumns(), 165) << c.golden;
    EXPECT_TRUE(Nota(c.nota).startsWith("I ")) << c.golden;
    SalvaPdf(jobs[0], c.golden);
  }
}

// The amount in words on as many lines as it needs, at most four titles; the item rows of
// every kind; the CIF sentence of a company outside "MS" and the ICMS on the freight of one in it.
TEST_F(NotaContinuaTest, VanteroContinuousPrintsEveryKindOfBodyRow) {
  Imprime({33201, 33202}, "ex_impressao_nota_saida_vantero_continuo");
  ASSERT_EQ(jobs.size(), 2u);
  const textprint::Job &nota = jobs[0];
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 20).startsWith(QString(16, ' ') + "SETECENTOS")) << LinhaDaFolha(nota, 1, 20).toStdString();
  EXPECT_FALSE(LinhaDaFolha(nota, 1, 21).mid(16, 80).trimmed().isEmpty());
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 24).contains("5001-4"));
  EXPECT_FALSE(nota.Grid().contains("5001-5"));
  const QString grade = nota.Grid();
  for (const char *texto : {"DESCONTO PROMOCIONAL.....:  5.00%", "NUMERO DO LACRE..........:  778899",
                            "LOTE 33201 - ABATE DE HOJE", "ENTREGA AGENDADA: APRESENTAR ESTA NOTA NA PORTARIA",
                            "Local de Entrega: CD EMPORIO PAULISTA - LAPA Endereco: RUA GUAICURUS, 1200",
                            "Bairro: LAPA Cidade: SAO PAULO Cep: 05033-002 UF: SP",
                            "FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00", "Pauta Fiscal:"})
    EXPECT_TRUE(grade.contains(QString::fromUtf8(texto))) << texto;
  // the dispensed ICMS prints its value on its own line, at the total column
  const int icms = int(grade.split('\n').indexOf(QRegularExpression(".*ICMS DISPENSADO.*")));
  EXPECT_EQ(grade.split('\n').value(icms).mid(4 + 139, 10), "    120,00");
  EXPECT_TRUE(jobs[1].Grid().contains(QString::fromUtf8("Base Cálculo FRETE:   150,00   Valor ICMS Frete")));
  // the value's blanks leave the caption's colon under them
  EXPECT_TRUE(jobs[1].Grid().contains("Valor ICMS Frete:   18,00 Aliq: 12,00")) << jobs[1].Grid().toStdString();
  // the same company of "MS" on the Corimba form prints the CIF sentence
  Imprime({33202}, "ex_impressao_nota_saida_vantero_corimba");
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_TRUE(jobs[2].Grid().contains("FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00"));
  EXPECT_FALSE(jobs[2].Grid().contains("Valor ICMS Frete"));
}

// Each form's sheet limit: the body lines of the first sheet, the line of the carried total
// and of the brought-forward total, and the sheets a body of n lines takes.
TEST_F(NotaContinuaTest, LongBodiesCarryTheirTotalOverSheets) {
  struct Caso {
    const char *layout;
    int linhas, folhas;
    int ultimaLinha;          // line of the last body row on the last sheet
    int linhaTransportar;     // on sheet 1; 0 when it fits
    int linhaDeTransporte;    // on sheet 2
  } casos[] = {
      {"ex_impressao_nota_saida_vantero_continuo", 25, 1, 52, 0, 0},
      {"ex_impressao_nota_saida_vantero_continuo", 26, 2, 29, 53, 28},
      {"ex_impressao_nota_saida_vantero_continuo", 50, 3, 29, 53, 28},
      {"ex_impressao_nota_saida_felgana", 24, 1, 51, 0, 0},
      {"ex_impressao_nota_saida_felgana", 25, 2, 29, 52, 28},
      {"ex_impressao_nota_saida_felgana", 47, 2, 51, 52, 28},
      {"ex_impressao_nota_saida_felgana", 48, 3, 29, 52, 28},
      {"ex_impressao_nota_saida_vantero_corimba", 25, 1, 51, 0, 0},
      {"ex_impressao_nota_saida_vantero_corimba", 26, 2, 28, 52, 27},
  };
  F_Nota_Faturada->controla_formulario = 1;
  int linhas = 50;
  for (const Caso &c : casos) {
    const QString nome = QString("%1 %2").arg(c.layout).arg(c.linhas);
    if (c.linhas < linhas) LinhasDeProduto(linhas = c.linhas);
    if (c.linhas > linhas) {
      db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                      "sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, "
                      "cfop, tipo_unidade_medida) select 3320300 + g, 33203, 1 + g % 5, 1, 10, 12.75, 127.50, '000', "
                      "6101, 'P' from generate_series(%1, %2) g").arg(linhas + 1).arg(c.linhas));
      linhas = c.linhas;
    }
    jobs.clear();
    F_Nota_Faturada->numero_nota_inicial = 1200;
    Imprime({33203}, c.layout);
    ASSERT_EQ(jobs.size(), 1u) << nome.toStdString();
    const textprint::Job &job = jobs[0];
    ASSERT_EQ(int(job.pages.size()), c.folhas) << nome.toStdString();
    const QString ultima = LinhaDaFolha(job, c.folhas, c.ultimaLinha);
    EXPECT_TRUE(ultima.contains("127,50")) << nome.toStdString() << ": " << ultima.toStdString();
    EXPECT_FALSE(LinhaDaFolha(job, c.folhas, c.ultimaLinha + 1).contains("127,50")) << nome.toStdString();
    // the totals only on the last sheet, the header with the number on every one
    EXPECT_EQ(job.Grid().count("Valor Total: "), 1) << nome.toStdString();
    const bool corimba = QString(c.layout).endsWith("corimba");  // which prints it once more
    EXPECT_EQ(job.Grid().count("001200"), 2 * c.folhas + (corimba ? 1 : 0)) << nome.toStdString();
    if (!c.linhaTransportar) continue;
    // the total of the rows of sheet 1, carried at its foot and brought forward on sheet 2
    const QString total = FormatFloat("##,###,##0.00", 127.5 * (c.linhaTransportar - c.linhaDeTransporte));
    EXPECT_TRUE(LinhaDaFolha(job, 1, c.linhaTransportar).startsWith(QString(9, ' ') + "A TRANSPORTAR....           " + total))
        << nome.toStdString() << ": " << LinhaDaFolha(job, 1, c.linhaTransportar).toStdString();
    EXPECT_TRUE(LinhaDaFolha(job, 2, c.linhaDeTransporte).startsWith(QString(9, ' ') + "DE TRANSPORTE....           " + total))
        << nome.toStdString();
  }
}

// A body observation of two lines takes two body lines, and a sheet may end between them;
// the carried total counts only the product rows.
TEST_F(NotaContinuaTest, ASheetEndsBetweenTheLinesOfAnObservation) {
  LinhasDeProduto(24);
  db.Exec("update kovra_mat.nota_saida set observacoes_corpo = 'LINHA UM' || chr(13) || chr(10) || 'LINHA DOIS' "
          "where sequencial_nota_saida = 33203");
  Imprime({33203}, "ex_impressao_nota_saida_vantero_continuo");
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 52).startsWith(QString(10, ' ') + "LINHA UM")) << LinhaDaFolha(jobs[0], 1, 52).toStdString();
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 53).startsWith(QString(9, ' ') + "A TRANSPORTAR....           3.060,00"));
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 28).startsWith(QString(9, ' ') + "DE TRANSPORTE....           3.060,00"));
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 29).startsWith(QString(10, ' ') + "LINHA DOIS")) << LinhaDaFolha(jobs[0], 2, 29).toStdString();
  ExpectGolden(SemHora(jobs[0].Grid()), "continuo_33203_observacao.grid.txt");
}

// Corimba: a blank line before the observations, not counted on the sheet; a body line it would
// push onto line 52, the first of the tax band, starts the next sheet instead.
TEST_F(NotaContinuaTest, CorimbaKeepsItsBodyOffTheTaxBand) {
  // the tax rules' observation of the notes' products
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'MANTER REFRIGERADO'");
  Imprime({33205}, "ex_impressao_nota_saida_vantero_corimba");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 36).contains("NUMERO DO LACRE")) << LinhaDaFolha(jobs[0], 1, 36).toStdString();
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 37).isEmpty());
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 38).contains("MANTER REFRIGERADO")) << LinhaDaFolha(jobs[0], 1, 38).toStdString();
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 24).contains("5001-6"));
  EXPECT_FALSE(jobs[0].Grid().contains("5001-7"));

  // 24 product rows end on line 50, the blank line takes 51 and the observation goes over
  LinhasDeProduto(24);
  jobs.clear();
  Imprime({33203}, "ex_impressao_nota_saida_vantero_corimba");
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 52).startsWith(QString(9, ' ') + "A TRANSPORTAR....           3.060,00"))
      << LinhaDaFolha(jobs[0], 1, 52).toStdString();
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 2, 28).contains("MANTER REFRIGERADO"));
  ExpectGolden(SemHora(jobs[0].Grid()), "corimba_33203_fim_do_corpo.grid.txt");
}

// Felgana: nine titles, four on the left and five on the right; freight only in the totals;
// neither Felgana nor Corimba prints a fiscal-price list.
TEST_F(NotaContinuaTest, FelganaPrintsNineTitlesInTwoColumns) {
  db.Exec("update kovra_ven.parametros set imprime_frete_nota = 1");
  Imprime({33204}, "ex_impressao_nota_saida_felgana");
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &nota = jobs[0];
  // the stored numbers sort as text: 1, 10, 2, 3 on the left, 4 to 8 on the right
  EXPECT_EQ(LinhaDaFolha(nota, 1, 22).mid(21, 7), "5001-1 ");
  EXPECT_EQ(LinhaDaFolha(nota, 1, 23).mid(21, 7), "5001-10");
  EXPECT_EQ(LinhaDaFolha(nota, 1, 25).mid(21, 6), "5001-3");
  EXPECT_EQ(LinhaDaFolha(nota, 1, 22).mid(59, 6), "5001-4");
  EXPECT_EQ(LinhaDaFolha(nota, 1, 26).mid(59, 6), "5001-8");
  EXPECT_FALSE(nota.Grid().contains("5001-9"));
  EXPECT_FALSE(nota.Grid().contains("FRETE R$"));
  EXPECT_EQ(LinhaDaFolha(nota, 1, 56).mid(18, 6), "150,00");
  EXPECT_FALSE(nota.Grid().contains("Pauta Fiscal:"));
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 73).startsWith("  1-02013000")) << LinhaDaFolha(nota, 1, 73).toStdString();
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 74).startsWith("  2-02012090")) << LinhaDaFolha(nota, 1, 74).toStdString();
  jobs.clear();
  Imprime({33201}, "ex_impressao_nota_saida_vantero_corimba");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("Pauta Fiscal:"));
}

// The firm of the SIF line comes from the focused row of the browser; Corimba knows company 9.
TEST_F(NotaContinuaTest, CorimbaNamesTheFirmOfCompanyNineInTheSifLine) {
  struct Caso {
    int empresa;
    const char *firma;
  } casos[] = {{9, "DUNAVIEL IND. COM. ALIM. LTDA."}, {7, "FRIGORIFICO DA LINHA LTDA"}, {2, "FRIGORIFICO SORVENTO S/A"}};
  db.Exec("insert into kovra_fis.empresa (codigo_empresa, razao_social, uf) values (7, 'FRIGORIFICO DA LINHA LTDA', 'GO'), "
          "(9, 'OUTRO NOME', 'GO') on conflict (codigo_empresa) do nothing");
  // the browser on the note of a plant with its SIF number
  db.Exec("update kovra_fis.empresa set sif = '1234' where codigo_empresa in (2, 7, 9)");
  TQuery *browser = F_Nota_Faturada->Q_Nota_Fiscal;
  const QString consulta = browser->SQL()->Text();
  browser->SetCachedUpdates(false);
  browser->SetUpdateObject(nullptr);
  browser->SQL()->SetText("SELECT Q.* FROM (" + consulta + ") Q WHERE Q.SEQUENCIAL_NOTA_SAIDA = 33205");
  F_Nota_Faturada->controla_formulario = 1;
  for (const Caso &c : casos) {
    db.Exec(QString("update kovra_mat.nota_saida set codigo_empresa = %1 where sequencial_nota_saida = 33205").arg(c.empresa));
    browser->Close();
    browser->ParamByName("romaneio")->SetValue(33001);
    browser->Open();
    jobs.clear();
    Imprime({33205}, "ex_impressao_nota_saida_vantero_corimba");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 66), QString("  MERCADORIA PRODUZIDA POR %1 SIF 1234").arg(c.firma)) << c.empresa;
  }
}

// Notes of company 4 go to Zalvento whichever continuous form is configured; a selection that
// mixes them with notes of the form is refused and prints nothing.
TEST_F(NotaContinuaTest, PlantNotesGoToTheirLayoutAndAMixIsRefused) {
  F_Nota_Faturada->controla_formulario = 1;
  for (const char *layout : {"ex_impressao_nota_saida_vantero_continuo", "ex_impressao_nota_saida_felgana",
                             "ex_impressao_nota_saida_vantero_corimba"}) {
    jobs.clear();
    dialogs.Answer(mrOk, "formulários diferentes");
    Imprime({33201, 33101}, layout);
    EXPECT_TRUE(jobs.empty()) << layout;
    F_Nota_Faturada->numero_nota_inicial = 7001;
    Imprime({33101}, layout);
    F_Nota_Faturada->numero_nota_inicial = 7001;
    Imprime({33101}, "ex_impressao_nota_saida_vantero_zalvento");
    ASSERT_EQ(jobs.size(), 2u) << layout;
    EXPECT_EQ(SemHora(jobs[0].Grid()), SemHora(jobs[1].Grid())) << layout;
  }
  EXPECT_EQ(Nota(33201), "G 33201");
  EXPECT_EQ(falhas, QStringList());
}

TEST(NotaContinuaModulo, TheModuleExportsTheContinuousForms) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  for (const char *nome : {"ex_impressao_nota_saida_vantero_continuo", "ex_impressao_nota_saida_felgana",
                           "ex_impressao_nota_saida_vantero_corimba"})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome;
}

}  // namespace
