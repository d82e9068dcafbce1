// Sabrino's return note (demo return 212010 of company 2): the farm of its outbound note for the
// address, the batches under their items, the ICMS rule's note and the referenced notes' row, the
// declaration; the number from the company's locked sequence, the return, the sequence and the
// batches' ledger entries written once the job printed.
#include "NotaDevolucaoFixture.h"
#include "HostImpressao.h"

#include <PrintPreview.h>

#include <QTemporaryDir>

namespace {

class NotaDevolucaoSabrinoTest : public NotaDevolucaoFixture {
protected:
  QString Lotes() const {
    return db.Scalar("select string_agg(coalesce(documento, '-'), ',' order by sequencial_conta_corrente) "
                     "from kovra_ven.conta_corrente_produto where sequencial_conta_corrente between 212001 and 212003");
  }
  // The return made n items of 10,00 without batches (and its referenced notes' row).
  void Itens(int n) {
    db.Exec("delete from kovra_ven.devolucao_cliente_item_lote where id_devolucao_cliente_item_lote between 212001 and 212003");
    db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = 212010");
    db.Exec(QString("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 212900 + g, 212010, 212011, 3, 1, 8, 10 from generate_series(1, %1) g").arg(n));
    Reabre(212010);
  }
};

TEST_F(NotaDevolucaoSabrinoTest, SabrinoPrintsEveryFieldInItsPlaceAndWritesOnceItPrinted) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_sabrino_212010", true);
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  const struct {
    int linha, coluna;
    QString texto;
  } campos[] = {
      {2, 75, "XX"}, {7, 2, "DEVOLUCAO DE VENDA"}, {7, 34, "1202"}, {10, 2, "ATACADAO CENTRO OESTE LTDA"},
      {10, 64, "02.916.265/0001-60"},
      // the outbound note's farm for the address
      {12, 2, "FAZENDA BOA ESPERANCA-RODOVIA GO-174, KM 30"}, {12, 73, "75900-000"}, {14, 2, "RIO VERDE"},
      {14, 60, "GO"}, {14, 64, "10.987.654-3"},
      // items, each with its batches below it; the unit and the quantity both at 53, the unit
      // showing under the quantity's blanks
      {22, 2, "1001"}, {22, 8, "DIANTEIRO BOVINO RESFRIAD"}, {22, 48, "000"}, {22, 53, "KG   5,000"},
      {22, 65, "     15,00"}, {22, 79, "      75,00"}, {22, 94, "12%"}, {23, 8, "Lotes: L2120-01"},
      {26, 2, "2001"}, {27, 8, "Lotes: L2120-03"},
      // a blank line, the rule's note in two lines of 55, the referenced notes' row
      {29, 2, "ICMS DIFERIDO CONFORME ART. 9 DO ANEXO XI DO RCTE, MERC"}, {30, 2, "ADORIA DEVOLVIDA."},
      {31, 2, "DEVOLUCAO REFERENTE NF(s): 5151"},
      {40, 78, "INSC. MAPA GO-000123-4"}, {42, 8, "500,00"}, {42, 50, "0,00"}, {44, 82, "500,00"},
      {47, 4, "O PROPRIO"}, {51, 10, "10"}, {51, 20, "CAIXAS"}, {51, 72, "   32,000"},
      {53, 2, "Declaramos que o(s) produto(s) esta(ao) adequadamente embal"},
      {58, 2, " Verde/GO, agendamento (64) 3620-0000."}, {61, 5, "005001"},
  };
  for (const auto &c : campos) EXPECT_EQ(Em(0, c.linha, c.coluna, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  EXPECT_EQ(Devolucao(212010), "I 5001");
  EXPECT_EQ(Sequencia(2), "5001");
  EXPECT_EQ(Lotes(), "5001,5001,5001");
}

// A transfer keeps its incoming note's number; a cancelled incoming note's return takes the
// sequence's next number, is marked and stamps its batches, the sequence staying; a preview and
// a failing printer write nothing.
TEST_F(NotaDevolucaoSabrinoTest, TheNumberByTheKindOfNoteAndNothingWrittenWithoutAPrint) {
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}, 0, true), R::NadaImpresso);
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  falhaImpressora = true;
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}), R::Falhou);
  falhaImpressora = false;
  EXPECT_EQ(Devolucao(212010), "A -");
  EXPECT_EQ(Sequencia(2), "5000");
  EXPECT_EQ(Lotes(), "-,-,-");

  db.Exec("update kovra_ven.devolucao_cliente set tipo_nota = 'T' where id_devolucao_cliente = 212010");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(0, 61, 5, 6), "005210");
  EXPECT_EQ(Devolucao(212010), "I 5210");
  EXPECT_EQ(Lotes(), "5210,5210,5210");

  db.Exec("update kovra_ven.devolucao_cliente set tipo_nota = 'NF' where id_devolucao_cliente = 212010");
  db.Exec("update kovra_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 212010");
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 5300 where codigo_empresa = 2");
  Reabre(212010);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(0, 61, 5, 6), "005301");
  EXPECT_EQ(Devolucao(212010), "I 5301");
  EXPECT_EQ(Lotes(), "5301,5301,5301");
  EXPECT_EQ(Sequencia(2), "5300");
}

// 15 counted lines take one sheet, 16 two: the first holds lines 22 to 36 and the carried total on
// 37, the second brings it forward on 22 with its short number at the foot of the first.
TEST_F(NotaDevolucaoSabrinoTest, SabrinoBreaksPastFifteenCountedLines) {
  db.Exec("update kovra_ven.item_grupo_icms set observacao = null "
          "where id_grupo_icms = 1 and sequencial_categoria_pedido = 212001 and destino = 'GO'");
  for (int n : {14, 15}) {
    SCOPED_TRACE(n);
    Itens(n);
    ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010}), R::Impresso) << erro.toStdString();
    ASSERT_EQ(jobs.back().pages.size(), n == 14 ? 1u : 2u);
  }
  EXPECT_EQ(Em(0, 36, 2, 4), "2001");
  EXPECT_EQ(Em(0, 37, 28, 27), "A TRANSPORTAR....    150,00");
  EXPECT_EQ(Em(0, 42, 8, 6), "******");
  EXPECT_EQ(Em(0, 63, 5, 4), "5002");
  EXPECT_EQ(Em(1, 22, 1, 29), "DE TRANSPORTE .....  150,00");
  EXPECT_EQ(Em(1, 24, 2, 31), "DEVOLUCAO REFERENTE NF(s): 5151");
  EXPECT_EQ(Em(1, 61, 5, 6), "005002");
}

// Each return of a run takes its own first outbound note's farm; a return without outbound notes
// has no referenced notes' row and prints the customer's address.
TEST_F(NotaDevolucaoSabrinoTest, EachReturnTakesItsOwnFarmAndOneWithoutNotesHasNoReferenceRow) {
  db.Exec("insert into kovra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf) "
          "values (212002, 'SITIO SAO JOSE', null, 'JATAI', 'GO')");
  db.Exec("update kovra_mat.nota_saida set id_propriedade_rural = 212002 where sequencial_nota_saida = 212002");
  db.Exec("update kovra_ven.devolucao_cliente_nota set sequencial_nota_saida = 212002 where id_devolucao_cliente_nota = 212003");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212010, 212002}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.back().pages.size(), 2u);
  // in the order of the returns
  EXPECT_EQ(Em(0, 12, 2, 16), "SITIO SAO JOSE-0");
  EXPECT_EQ(Em(0, 14, 2, 5), "JATAI");
  EXPECT_EQ(Em(1, 12, 2, 21), "FAZENDA BOA ESPERANCA");

  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = 212002");
  db.Exec("delete from kovra_ven.devolucao_cliente_nota where id_devolucao_cliente = 212002");
  Reabre(212002);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_sabrino", {212002}), R::Impresso) << erro.toStdString();
  EXPECT_FALSE(jobs.back().Grid().contains("REFERENTE"));
  EXPECT_EQ(Em(0, 12, 2, 10), "RUA 44 210");
  EXPECT_TRUE(Em(0, 22, 1, 100).trimmed().isEmpty());
  EXPECT_TRUE(Em(0, 51, 10, 5).trimmed().isEmpty());
}

// kovra-host prints the demo return headless: record, grid and PDF, the return numbered from the
// sequence and its batches stamped.
TEST(NotaDevolucaoSabrinoHeadless, PrintsTheReturnAndStampsItsBatches) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db, {"--call", "ex_impressao_nota_devolucao_sabrino", "--devolucao", "212010", "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  for (const char *arquivo : {"001-NotaDevolucao.calls.txt", "001-NotaDevolucao.grid.txt", "001-NotaDevolucao.pdf"})
    EXPECT_TRUE(QFile::exists(pasta.path() + "/" + arquivo)) << arquivo;
  EXPECT_EQ(db.Scalar("select situacao || ' ' || numero_nota_entrada from kovra_ven.devolucao_cliente "
                      "where id_devolucao_cliente = 212010"),
            "I 5001");
  EXPECT_EQ(db.Scalar("select string_agg(documento, ',' order by sequencial_conta_corrente) from kovra_ven.conta_corrente_produto "
                      "where sequencial_conta_corrente between 212001 and 212003"),
            "5001,5001,5001");
}

}  // namespace
