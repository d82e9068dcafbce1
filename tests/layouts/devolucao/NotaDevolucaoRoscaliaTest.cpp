// Roscalia's return notes (demo returns 212007 and 212008 of company 2): the sheets reckoned
// beforehand, the number drawn from the company's sequence under its lock and printed short.
#include "NotaDevolucaoFixture.h"

namespace {

using NotaDevolucaoRoscaliaTest = NotaDevolucaoFixture;

TEST_F(NotaDevolucaoRoscaliaTest, RoscaliaNumbersTheReturnAndPrintsItsShortNumberOnEverySheet) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_roscalia", {212007}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_roscalia_212007", true);
  const struct {
    int linha, coluna;
    QString texto;
  } campos[] = {
      {3, 112, "X"}, {3, 130, "5001"}, {8, 24, "DEVOLUCAO DE VENDA"}, {8, 50, "1202"},
      {11, 24, "1002- ATACADAO CENTRO OESTE LTDA"}, {13, 24, "RUA 44 210"}, {13, 109, "75901-010"},
      {19, 24, "   1001"}, {19, 33, "DIANTEIRO BOVINO RESFRIAD "}, {19, 95, "     5,000"}, {19, 107, "     15,00"},
      {19, 122, "      75,00"}, {19, 133, "  12%"},
      {20, 33, "ICMS DIFERIDO CONFORME ART. 9 DO ANEXO XI DO RCTE, MERCADORIA DEVOLVIDA."},
      {23, 24, "   2001"}, {41, 124, "500,00"}, {43, 100, "0,00"}, {46, 24, "O PROPRIO"},
      {53, 78, "CODIGO DO POSTO FISCAL: 0451-7"}, {64, 124, "5001"},
  };
  for (const auto &c : campos) EXPECT_EQ(Em(0, c.linha, c.coluna, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  EXPECT_EQ(Devolucao(212007), "I 5001");
  EXPECT_EQ(Sequencia(2), "5001");
  // printed again: its number, nothing drawn
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_roscalia", {212007}), R::Impresso);
  EXPECT_EQ(Em(0, 3, 130, 6), "5001");
  EXPECT_EQ(Sequencia(2), "5001");

  // the newer form: the IPI rate and value after the ICMS rate
  ASSERT_EQ(Imprime("ex_ImpressaoNotaDevolucaoRoscaliaNovo", {212008}), R::Impresso) << erro.toStdString();
  ExpectGoldens(jobs.back(), "devolucao_roscalianovo_212008");
  EXPECT_EQ(Em(0, 19, 80, 3), "000");
  EXPECT_EQ(Em(0, 19, 111, 11), "      75,00");
  EXPECT_EQ(Em(0, 19, 123, 3), "12%");
  // a product without IPI rate: the sign alone, its field's last column under the IPI value's
  EXPECT_TRUE(jobs.back().Record().contains(R"(Imp(19, 127, "  %"))"));
  EXPECT_TRUE(jobs.back().Record().contains(R"(Imp(19, 129, "     0,00"))"));
  EXPECT_EQ(Devolucao(212008), "I 5002");
}

// The short number is the last six digits; one ending in six zeros takes the next. A cancelled
// incoming note's return prints the number drawn and writes nothing.
TEST_F(NotaDevolucaoRoscaliaTest, TheShortNumberSkipsSixZerosAndACancelledNoteWritesNothing) {
  const struct {
    const char *sequencia, *curto, *guardado;
  } casos[] = {{"1999999", "000001", "I 2000001"}, {"999998", "999999", "I 999999"}, {"122", "123", "I 123"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.sequencia);
    db.Exec(QString("update kovra_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 2").arg(c.sequencia));
    Reabre(212007);
    ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_roscalia", {212007}), R::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(0, 3, 130, 7).trimmed(), c.curto);
    EXPECT_EQ(Em(0, 64, 124, 7).trimmed(), c.curto);
    EXPECT_EQ(Devolucao(212007), c.guardado);
  }
  db.Exec("update kovra_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 212008");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_roscalia", {212008}), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(0, 3, 130, 7).trimmed(), "124");
  EXPECT_EQ(Devolucao(212008), "A -");
  EXPECT_EQ(Sequencia(2), "123");
}

// Ten items with their observations fill 20 lines, one sheet; eleven are reckoned at two: the
// first breaks once 19 lines stand, the second opens with the carried total.
TEST_F(NotaDevolucaoRoscaliaTest, RoscaliaBreaksOnlyWhenTheReckoningSaysTwoSheets) {
  for (int itens : {10, 11}) {
    SCOPED_TRACE(itens);
    db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = 212007");
    db.Exec(QString("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 212800 + g, 212007, 212008, 1, 1, 10, 10 from generate_series(1, %1) g").arg(itens));
    Reabre(212007);
    ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_roscalia", {212007}), R::Impresso) << erro.toStdString();
    ASSERT_EQ(jobs.back().pages.size(), itens == 10 ? 1u : 2u);
    if (itens == 10) {
      EXPECT_EQ(Em(0, 37, 24, 7), "   1001");
      EXPECT_FALSE(jobs.back().Grid().contains("TRANSPORT"));
      continue;
    }
    EXPECT_EQ(Em(0, 39, 32, 27), "A TRANSPORTAR....    100,00");
    EXPECT_EQ(Em(0, 41, 30, 6), "******");
    EXPECT_EQ(Em(0, 50, 64, 8), "DIVERSAS");
    EXPECT_EQ(Em(1, 13, 109, 9), "75901-010");
    EXPECT_EQ(Em(1, 19, 32, 27), "DE TRANSPORTE .....  100,00");
    EXPECT_EQ(Em(1, 20, 24, 7), "   1001");
    EXPECT_EQ(Em(1, 41, 124, 6), "500,00");
  }
}

}  // namespace
