// Lumaris Norte's and Osmira's return notes (demo returns 212004 and 212005 of company 2): every
// item on the one sheet, the incoming note's ICMS breakdown, the number in plain digits taken
// from the company's sequence under its lock while the forms are not numbered
// (controla_formulario 0, the demo's).
#include "NotaDevolucaoFixture.h"
#include "HostImpressao.h"
#include "SegundoUsuario.h"

#include <PrintPreview.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class NotaDevolucaoLumarisNorteTest : public NotaDevolucaoFixture {
protected:
  void Observacao(int devolucao, const QString &texto) {
    db.Exec(QString("update kovra_ven.devolucao_cliente set observacao = '%1', situacao = 'A', numero_nota_entrada = null "
                    "where id_devolucao_cliente = %2").arg(texto).arg(devolucao));
  }
};

TEST_F(NotaDevolucaoLumarisNorteTest, LumarisNorteNumbersTheReturnFromTheSequenceAndPrintsItsIcmsBreakdown) {
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_lumarisnorte", 212004), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_lumarisnorte_212004", true);
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  const struct {
    int linha, coluna;
    QString texto;
  } campos[] = {
      {2, 101, "XX"}, {2, 145, "5001"}, {7, 51, "1202"}, {10, 110, "02.916.265/0001-60"},
      {22, 2, "   1001"}, {22, 11, "DIANTEIRO BOVINO RESFRIADO"}, {22, 97, "    005"}, {22, 105, "      10,000"},
      {22, 138, "    150,00"}, {22, 157, "12,0"}, {24, 2, "   2001"},
      {36, 11, "Retorno de mercadoria recusada na entrega."},
      {40, 12, "500,00"}, {40, 80, "0,00"}, {42, 138, "500,00"}, {45, 4, "O PROPRIO"}, {49, 15, "0 "},
      {49, 116, "32,000"}, {49, 142, "30,000"},
      {52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
      {53, 4, "   1202"}, {53, 13, "      100,00"}, {53, 26, "                      "}, {53, 51, "        7,00"}, {53, 68, "7,00"},
      {54, 13, "      400,00"}, {54, 26, "ICMS DA DEVOLUCAO DE "}, {54, 51, "       48,00"}, {54, 68, "12,00"},
      {61, 142, "5001"},
  };
  for (const auto &c : campos) EXPECT_EQ(Em(0, c.linha, c.coluna, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  EXPECT_EQ(Devolucao(212004), "I 5001");
  EXPECT_EQ(Sequencia(2), "5001");

  // printed again: its number, nothing drawn
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 212004");
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_lumarisnorte", 212004), R::Impresso);
  EXPECT_EQ(Em(0, 2, 145, 4), "5001");
  EXPECT_EQ(Sequencia(2), "5001");
  // numbered forms print the incoming note's own number, in plain digits
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null where id_devolucao_cliente = 212004");
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_lumarisnorte", 212004), R::Impresso);
  EXPECT_EQ(Em(0, 2, 145, 4), "5204");
  EXPECT_EQ(Devolucao(212004), "I 5204");
}

TEST_F(NotaDevolucaoLumarisNorteTest, TheObservationTakesOneOrTwoLinesAndEveryItemStaysOnTheSheet) {
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  const struct {
    int tamanho;
    QString primeira, segunda;
  } casos[] = {{120, QString(120, 'A'), ""}, {121, QString(121, 'A'), ""}, {400, QString(150, 'A'), QString(150, 'A')}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.tamanho);
    Observacao(212004, QString(c.tamanho, 'A'));
    ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_lumarisnorte", 212004), R::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(0, 36, 11, 160).trimmed(), c.primeira);
    EXPECT_EQ(Em(0, 37, 11, 160).trimmed(), c.segunda);
  }
  // fifteen items on the one sheet, over the observation's lines; no ICMS rows: the heading alone
  db.Exec("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
          "select 212600 + g, 212004, 212005, 1, 1, 10, 15 from generate_series(1, 12) g");
  db.Exec("delete from kovra_mat.tributacao_entrada where sequencial_nota_entrada = 212004");
  Observacao(212004, "");
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_lumarisnorte", 212004), R::Impresso);
  EXPECT_EQ(jobs.back().pages.size(), 1u);
  EXPECT_EQ(Em(0, 36, 2, 7), "   1001");
  EXPECT_EQ(Em(0, 52, 4, 8), "Nat. Op.");
  EXPECT_TRUE(Em(0, 53, 1, 100).trimmed().isEmpty());
}

// Osmira always previews: its numbers stay reserved while the preview shows, are kept when it
// prints from the preview and given back when it closes without printing; a second user waits
// for the lock and gets the next number.
TEST_F(NotaDevolucaoLumarisNorteTest, OsmiraKeepsItsNumberReservedThroughItsPreview) {
  SetPreviewHook([](TPrintPreviewDialog &) {});
  EXPECT_EQ(Confirma("ex_impressao_nota_devolucao_osmira", 212005), R::NadaImpresso);
  EXPECT_EQ(Devolucao(212005), "A -");
  EXPECT_EQ(Sequencia(2), "5000");

  std::unique_ptr<TSegundoUsuario> outro;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    EXPECT_EQ(tela->RDprint1->OpcoesPreview()->BotaoImprimir(), Ativo);
    outro = std::make_unique<TSegundoUsuario>(db, 2);
    QThread::msleep(300);
    EXPECT_FALSE(outro->Leu());
    d.OnPrint();
  });
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_osmira", 212005), R::Impresso) << erro.toStdString();
  SetPreviewHook(nullptr);
  ExpectGoldens(jobs.back(), "devolucao_osmira_212005", true);
  EXPECT_EQ(Em(0, 7, 144, 4), "5001");
  EXPECT_EQ(Em(0, 28, 18, 26), "DIANTEIRO BOVINO RESFRIADO");
  EXPECT_EQ(Em(0, 57, 10, 8), "Nat. Op.");
  EXPECT_EQ(Em(0, 58, 57, 12), "       60,00");
  EXPECT_EQ(Em(0, 68, 107, 4), "5001");
  EXPECT_EQ(Devolucao(212005), "I 5001");
  EXPECT_EQ(outro->Proximo(), "5002");

  // a cancelled incoming note's return is marked too
  db.Exec("update kovra_mat.nota_entrada set situacao = 'C' where sequencial_nota_entrada = 212004");
  SetPreviewHook([](TPrintPreviewDialog &d) { d.OnPrint(); });
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_osmira", 212004), R::Impresso) << erro.toStdString();
  SetPreviewHook(nullptr);
  EXPECT_EQ(Devolucao(212004), "I 5002");
  EXPECT_EQ(Sequencia(2), "5002");
}

TEST_F(NotaDevolucaoLumarisNorteTest, ACompanyWithoutSequenceOrACancelledDialogPrintsAndMarksNothing) {
  db.Exec("delete from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
  dialogs.AnswerPrint(true);
  dialogs.Answer(mrOk, "A empresa 2 não tem sequência de notas");
  EXPECT_NE(Imprime("ex_impressao_nota_devolucao_lumarisnorte", {212004}), R::Falhou);
  EXPECT_TRUE(jobs.empty());
  dialogs.AnswerPrint(false);
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_osmira", {212005}), R::NadaImpresso);
  EXPECT_TRUE(jobs.empty());
  EXPECT_FALSE(tela->RDprint1->Aberto());
  EXPECT_EQ(Devolucao(212004), "A -");
  EXPECT_EQ(Devolucao(212005), "A -");
}

// kovra-host prints headless as the returns screen does: Mirabeno's dialog confirms at once and
// its 18 rows take two sheets and raise the sequence to its number; Osmira's forced preview
// prints from itself with the next one.
TEST(NotaDevolucaoFormulariosHeadless, PrintsMirabenosTwoSheetsAndOsmirasPreview) {
  TestDatabase db;
  const auto imprime = [&db](const char *layout, const char *devolucao, QTemporaryDir &pasta) {
    QString saida;
    EXPECT_EQ(Host(db, {"--call", layout, "--devolucao", devolucao, "--print-to", pasta.path()}, &saida), 0)
        << saida.toStdString();
    QFile grade(pasta.path() + "/001-NotaDevolucao.grid.txt");
    EXPECT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(",").toStdString();
    EXPECT_TRUE(QFile::exists(pasta.path() + "/001-NotaDevolucao.calls.txt"));
    EXPECT_TRUE(QFile::exists(pasta.path() + "/001-NotaDevolucao.pdf"));
    return QString::fromUtf8(grade.readAll());
  };
  QTemporaryDir mirabeno, osmira;
  const QString folhas = imprime("ex_impressao_nota_devolucao_mirabeno", "212003", mirabeno);
  EXPECT_TRUE(folhas.contains("Folha 01 / 02 - Continua...")) << folhas.toStdString();
  EXPECT_TRUE(folhas.contains("Folha 02 / 02"));
  EXPECT_TRUE(imprime("ex_impressao_nota_devolucao_osmira", "212005", osmira).contains("5204"));
  EXPECT_EQ(db.Scalar("select string_agg(situacao || ' ' || numero_nota_entrada, ',' order by id_devolucao_cliente) "
                      "from kovra_ven.devolucao_cliente where id_devolucao_cliente in (212003, 212005)"),
            "I 5203,I 5204");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"), "5204");
}

}  // namespace
