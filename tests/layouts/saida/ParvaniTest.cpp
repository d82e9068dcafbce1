// Parvani's continuous form in preview, on the demo notes of load list 182002 (company 2, seal
// 182002): 182101 of 20 item rows with five titles, 182102 of 21, 182103 of 40, 182104 the
// foreign customer of the second loading; and the SUFRAMA notes 182003 (valid) and 182004
// (expired the day before).
#include "NotaSaidaFixture.h"

namespace {

const QString Parvani = "ex_impressao_nota_saida_parvani";

class ParvaniTest : public NotaVisualizadaTest {
protected:
  void Imprime(std::initializer_list<int> notas) { NotaSaidaTest::Imprime(notas, Parvani); }
};

// 20 rows on one sheet with the five titles on three rows; 21 carry their total to a second
// sheet; 40 fill two sheets exactly. Each note printed from the preview is marked, series "1".
TEST_F(ParvaniTest, TwentyRowsASheetWithTheTotalCarried) {
  Imprime({182101, 182102, 182103});
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(previews, 3);
  ExpectGolden(SemHora(jobs[1].Record()), "parvani_182102.record.txt");
  ExpectGolden(SemHora(jobs[1].Grid()), "parvani_182102.grid.txt");
  SalvaPdf(jobs[1], "parvani_182102");
  const textprint::Job &vinte = jobs[0], &vinteUm = jobs[1], &quarenta = jobs[2];
  EXPECT_EQ(vinte.pages.size(), 1u);
  EXPECT_FALSE(vinte.Grid().contains(" / 0"));
  EXPECT_EQ(LinhaDaFolha(vinte, 1, 27).mid(89, 10), "09/02/2027");  // the fifth title, left
  EXPECT_TRUE(LinhaDaFolha(vinte, 1, 27).mid(110).trimmed().isEmpty());
  EXPECT_TRUE(LinhaDaFolha(vinte, 1, 77).mid(1).startsWith("E1-02020001"));
  ASSERT_EQ(vinteUm.pages.size(), 2u);
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 1, 51).mid(10).startsWith("CORTE DIANTEIRO 20"));
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 1, 52).mid(7).startsWith("A TRANSPORTAR......"));
  EXPECT_EQ(LinhaDaFolha(vinteUm, 1, 89).mid(152, 7), "01 / 02");
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 1, 60).contains("**********"));
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 2, 32).mid(7).startsWith("DE TRANSPORTE......"));
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 2, 33).mid(10).startsWith("NUMERO DO LACRE"));
  EXPECT_EQ(LinhaDaFolha(vinteUm, 2, 89).mid(152, 7), "02 / 02");
  EXPECT_TRUE(LinhaDaFolha(vinteUm, 2, 78).mid(1).startsWith("E1-02020001"));
  EXPECT_EQ(vinteUm.pages.at(0).GridColumns(), 175);
  EXPECT_EQ(quarenta.pages.size(), 2u);
  for (int nota : {182101, 182102, 182103}) EXPECT_EQ(Marcada(nota), "I 1") << nota;
}

// A preview closed without printing marks nothing. The foreign customer: the form's zero mark,
// "ISENTO", the gross weight, and a blank seal row on a later loading. SUFRAMA up to its date
// hides the ICMS rate; the day after it prints.
TEST_F(ParvaniTest, APreviewClosedMarksNothingForeignAndSuframa) {
  imprimeDaVisualizacao = false;
  Imprime({182104});
  ASSERT_EQ(jobs.size(), 0u);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Marcada(182104), "G 1");
  imprimeDaVisualizacao = true;
  Imprime({182104, 182003, 182004});
  ASSERT_EQ(jobs.size(), 3u);
  const textprint::Job &valida = jobs[0], &vencida = jobs[1], &exterior = jobs[2];
  EXPECT_EQ(LinhaDaFolha(exterior, 1, 15).mid(109, 26), "00.000.000/0000-0        0");
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 20).mid(114).startsWith("ISENTO"));
  EXPECT_FALSE(LinhaDaFolha(exterior, 1, 72).mid(89, 10).trimmed().isEmpty());
  EXPECT_FALSE(exterior.Grid().contains("NUMERO DO LACRE"));
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 34).trimmed().isEmpty());  // the seal row, blank
  EXPECT_TRUE(LinhaDaFolha(valida, 1, 32).mid(159).trimmed().isEmpty());
  EXPECT_EQ(LinhaDaFolha(vencida, 1, 32).mid(159, 2), "12");
  EXPECT_EQ(Marcada(182104), "I 1");
}

// A carrier of type 'J' whose tax number has no digit: the conversion error names the note,
// which stays unmarked; a company that controls its numbering marks with its series.
TEST_F(ParvaniTest, ACarrierWithoutDigitsAndTheCompanySeries) {
  db.Exec("update kovra_ven.transportadora set cgc = 'ISENTO', tipo_pessoa = 'J' where sequencial_transportadora = 33001");
  Imprime({182101});
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Nota fiscal 182101: ")) << falhas[0].toStdString();
  EXPECT_EQ(Marcada(182101), "G 1");
  db.Exec("update kovra_ven.transportadora set cgc = '12345678000195' where sequencial_transportadora = 33001");
  db.Exec("update kovra_ven.parametros set controla_numeracao_nota = 1, serie = '7' where codigo_empresa = 2");
  Imprime({182101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 67).mid(134, 18), "12.345.678/0001-95");
  EXPECT_EQ(Marcada(182101), "I 7");
}

}  // namespace
