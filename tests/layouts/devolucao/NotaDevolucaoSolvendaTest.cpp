// Solvenda's return note (demo return 212009 of company 2): the incoming note's number, the
// sheets reckoned at 18 items, marked printed unless its incoming note is cancelled.
#include "NotaDevolucaoFixture.h"

namespace {

class NotaDevolucaoSolvendaTest : public NotaDevolucaoFixture {
protected:
  void Itens(int n) {
    db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = 212009");
    db.Exec(QString("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 212900 + g, 212009, 212010, 3, 1, 8, 10 from generate_series(1, %1) g").arg(n));
  }
};

TEST_F(NotaDevolucaoSolvendaTest, SolvendaPrintsTheIncomingNotesNumberAndMarksItWithoutTheSequence) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_solvendae", {212009}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_solvenda_212009", true);
  const struct {
    int linha, coluna;
    QString texto;
  } campos[] = {
      {2, 109, "X"}, {3, 124, "5209"}, {10, 2, "ATACADAO CENTRO OESTE LTDA"}, {10, 90, "02.916.265/0001-60"},
      {21, 1, "    1001"}, {21, 10, "DIANTEIRO BOVINO RESFRIADO"}, {21, 84, "     5,000"}, {21, 115, "      75,00"},
      {21, 132, "  12%"}, {22, 15, "ICMS DIFERIDO CONFORME ART. 9"},
      {36, 30, "Embalagens avariadas no transporte."}, {42, 96, "               500,00"}, {51, 10, "10"},
      {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {54, 23, "NOTA FISCAL Nro. 5151"}, {62, 124, "5209"},
  };
  for (const auto &c : campos) EXPECT_EQ(Em(0, c.linha, c.coluna, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  EXPECT_TRUE(Em(0, 14, 126, 8).contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$"))) << Em(0, 14, 126, 8).toStdString();
  EXPECT_EQ(Devolucao(212009), "I 5209");
  EXPECT_EQ(Sequencia(2), "5000");

  // a cancelled incoming note's return is printed and left as it is
  Reabre(212009);
  db.Exec("update kovra_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 212009");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_solvendae", {212009}), R::Impresso);
  EXPECT_EQ(Devolucao(212009), "A -");
}

// 18 items without observations take one sheet, 19 two: the first breaks once 18 lines stand;
// its foot and the continued header's postcode as the form has them.
TEST_F(NotaDevolucaoSolvendaTest, SolvendaBreaksWhenTheReckoningSaysTwoSheets) {
  db.Exec("update kovra_ven.produto set codigo_unidade_medida = 'CX' where sequencial_produto = 3");
  db.Exec("update kovra_ven.item_grupo_icms set observacao = null "
          "where id_grupo_icms = 1 and sequencial_categoria_pedido = 212001 and destino = 'GO'");
  for (int n : {18, 19}) {
    SCOPED_TRACE(n);
    Itens(n);
    ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_solvendae", {212009}), R::Impresso) << erro.toStdString();
    ASSERT_EQ(jobs.back().pages.size(), n == 18 ? 1u : 2u);
  }
  EXPECT_EQ(Em(0, 39, 28, 27), "A TRANSPORTAR....    180,00");
  EXPECT_EQ(Em(0, 42, 8, 6), "******");
  EXPECT_EQ(Em(0, 63, 124, 4), "5209");
  EXPECT_EQ(Em(1, 12, 100, 9), "75901-010");
  EXPECT_EQ(Em(1, 21, 10, 27), "DE TRANSPORTE .....  180,00");
  EXPECT_EQ(Em(1, 22, 1, 8), "    2001");
  EXPECT_EQ(Em(1, 62, 124, 4), "5209");
}

}  // namespace
