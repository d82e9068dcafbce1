// Estrova's return note on the one-sheet design (demo return 212006 of company 2): its places,
// and the item limit that stops the run with nothing printed or marked.
#include "NotaDevolucaoFixture.h"

namespace {

using NotaDevolucaoEstrovaTest = NotaDevolucaoFixture;

TEST_F(NotaDevolucaoEstrovaTest, EstrovaPrintsItsFormAndStopsPastTwentyLines) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_estrova", {212006}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_estrova_212006", true);
  const struct {
    int linha, coluna;
    QString texto;
  } campos[] = {
      {6, 113, "005206"}, {14, 12, "DEVOLUCAO DE VENDA"}, {14, 56, "1202"}, {18, 12, "1002 - ATACADAO"},
      {18, 101, "02.916.265/0001-60"}, {29, 12, "   1001"}, {29, 22, "DIANTEIRO BOVINO RESFRIADO"}, {29, 73, "    005"},
      {29, 133, "    150,00"}, {31, 12, "   2001"},
      // the discounts of the outbound note after the items, then a blank line and the observation
      {32, 22, "12.00%"}, {33, 22, "DESCONTO CONCEDIDO.......:  3.00%"}, {33, 133, "     20,00"},
      {35, 22, "Devolucao de tres caixas recusadas."},
      {57, 23, "500,00"}, {57, 83, "0,00"}, {57, 111, "0,00"}, {59, 52, "0,00"}, {63, 95, "1"},
      {68, 120, "   32,000"}, {72, 12, "ENTRADA DEVOLUCAO REFERENTE A:"}, {73, 12, "NOTA FISCAL Nro. 5151"},
  };
  for (const auto &c : campos)
    EXPECT_EQ(Linha(jobs[0], 0, c.linha).mid(c.coluna - 1, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  EXPECT_EQ(Devolucao(212006), "I 5206");

  // 18 rows and an observation of 300 characters (three pieces of 133): 21 lines
  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = 212006");
  db.Exec("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
          "select 212700 + g, 212006, 212007, 1, 1, 10, 15 from generate_series(1, 16) g");
  db.Exec(QString("update kovra_mat.nota_entrada set observacoes = '%1' where sequencial_nota_entrada = 212006").arg(QString(300, 'A')));
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null where id_devolucao_cliente = 212006");
  jobs.clear();
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_estrova", {212006}), R::NadaImpresso);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(212006), "A -");
}

}  // namespace
