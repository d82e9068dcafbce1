// The goods-and-services forms of Pradela and Parvani (demo notes 201601, 201701): products
// and services in their own areas, each carried to the next sheet.
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"

#include <QToolButton>

#include <QMap>
#include <QRegularExpression>

#include <tuple>

namespace {

class NotaAvulsaPradelaTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    ListaAberta();
  }
  void SoItens(int nota, int produtos, int servicos, int tamanho = 10) {
    db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = %1").arg(nota));
    Itens(nota, produtos);
    Itens(nota, servicos, QString("SERVICO").leftJustified(tamanho - 3, '.'), "S");
  }
  // Pradela from the set-up with its preview switched off; Parvani printed from its preview.
  void ImprimeForm(const char *layout, int nota) {
    Reimprimivel(nota);
    preview = QString(layout).contains("parvani");
    if (preview) dialogs.AnswerPrint(true);
    Imprime(layout, {nota});
  }
};

// Each form from its demo note: the golden page, the note marked. Pradela's service of 60
// characters takes two steps, its withheld income tax line once; the services' total and ISS
// beside their area; the carrier's CNPJ formatted.
TEST_F(NotaAvulsaPradelaTest, EachFormPrintsItsDemoNote) {
  struct Caso {
    const char *layout;
    int nota;
    const char *golden;
    const char *marcada;
    int colunas;
  };
  const Caso casos[] = {
      {"ex_impressao_nota_avulsa_pradela", 201601, "avulsa_pradela_201601", "I 1106 1106-1 1106-2 1106-3 1106-4", 83},
      {"ex_impressao_nota_avulsa_parvani", 201701, "avulsa_parvani_201701", "I 1107 1107-1 1107-2 1107-3", 175},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    ImprimeForm(c.layout, c.nota);
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHoraAvulsa(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHoraAvulsa(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), c.colunas);
    EXPECT_EQ(Nota(c.nota), c.marcada);
    SalvaPdf(jobs[0], c.golden);
  }
  ImprimeForm("ex_impressao_nota_avulsa_pradela", 201601);
  ASSERT_EQ(jobs.size(), 1u);
  const QString grade = jobs[0].Grid();
  EXPECT_EQ(grade.count("Imposto de Renda Retido na Fonte 7,50"), 1) << grade.toStdString();
  EXPECT_TRUE(grade.contains("07.526.557/0001-00"));
  EXPECT_EQ(Linha(jobs.at(0), 0, 44).mid(69).trimmed(), "600,00");
  EXPECT_EQ(Linha(jobs.at(0), 0, 42).mid(69).trimmed(), "30,00");
}

// Ten one-line products fill the product area; an eleventh goes to a second sheet below the
// total brought forward, the first sheet carrying it under the masks and the foot fields.
TEST_F(NotaAvulsaPradelaTest, TheEleventhProductCarriesTheSheet) {
  struct Caso {
    const char *layout;
    int nota, transporte, deTransporte, rodape, colunaRodape, hora;
    const char *rodapeTexto;
  };
  const Caso casos[] = {{"ex_impressao_nota_avulsa_pradela", 201601, 35, 25, 69, 71, 18, "001106"},
                        {"ex_impressao_nota_avulsa_parvani", 201701, 41, 31, 90, 151, 20, "001107"}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    SoItens(c.nota, 10, 0);
    ImprimeForm(c.layout, c.nota);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_FALSE(jobs[0].Grid().contains("A TRANSPORTAR"));
    SoItens(c.nota, 11, 0);
    ImprimeForm(c.layout, c.nota);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(Linha(jobs.at(0), 0, c.transporte).mid(27).trimmed(), "A TRANSPORTAR....    100,00");
    EXPECT_TRUE(Linha(jobs.at(0), 0, c.rodape).mid(c.colunaRodape - 1).startsWith(c.rodapeTexto)) << jobs[0].PageGrid(0).toStdString();
    // the masks over the totals and transport of the sheet the note continues beyond, each in its place
    const QString dez(10, '*'), vinte(20, '*');
    const QList<std::tuple<int, int, QString>> mascaras =
        QString(c.layout).endsWith("pradela")
            ? QList<std::tuple<int, int, QString>>{{47, 2, dez},   {47, 20, dez},  {47, 36, dez},  {47, 50, dez},
                                                   {47, 67, dez},  {49, 2, dez},   {49, 20, dez},  {49, 36, dez},
                                                   {49, 50, dez},  {49, 67, dez},  {52, 2, vinte}, {52, 53, dez},
                                                   {52, 63, "**"}, {52, 67, dez},  {54, 2, vinte}, {54, 44, vinte},
                                                   {54, 63, "**"}, {54, 67, dez},  {56, 2, "**"},  {56, 15, dez},
                                                   {56, 33, dez},  {56, 44, dez},  {56, 57, dez},  {56, 71, dez}}
            : QList<std::tuple<int, int, QString>>{{60, 3, dez},    {60, 40, dez},  {60, 77, dez},   {60, 115, dez},
                                                   {60, 145, dez},  {63, 3, dez},   {63, 40, dez},   {63, 77, dez},
                                                   {63, 115, dez},  {63, 145, dez}, {67, 3, vinte},  {67, 89, "**"},
                                                   {67, 105, dez},  {67, 124, "**"}, {67, 135, dez}, {69, 3, vinte},
                                                   {69, 75, vinte}, {69, 124, "**"}, {69, 135, dez}, {72, 3, "**"},
                                                   {72, 30, dez},   {72, 45, dez},  {72, 75, dez},   {72, 105, dez},
                                                   {72, 150, dez}};
    // the asterisks of each masked row where the masks put them, and nowhere else
    QMap<int, QString> esperado;
    for (const auto &[linha, coluna, mascara] : mascaras) {
      QString &l = esperado[linha];
      l = l.leftJustified(coluna - 1 + mascara.size(), ' ');
      l.replace(coluna - 1, mascara.size(), mascara);
    }
    const auto asteriscos = [](const QString &l) {
      QString so(l.size(), ' ');
      for (int i = 0; i < l.size(); ++i)
        if (l[i] == '*') so[i] = '*';
      return so.trimmed().isEmpty() ? QString() : QString(so).remove(QRegularExpression(" +$"));
    };
    for (auto m = esperado.cbegin(); m != esperado.cend(); ++m)
      EXPECT_EQ(asteriscos(Linha(jobs.at(0), 0, m.key())), m.value()) << "row " << m.key();
    // no services, no masks over their totals; the last sheet has its values, not masks
    if (QString(c.layout).endsWith("pradela"))
      for (int linha : {42, 44}) EXPECT_FALSE(Linha(jobs.at(0), 0, linha).mid(69).startsWith("*")) << linha;
    EXPECT_FALSE(jobs[0].PageGrid(1).contains(dez));
    EXPECT_EQ(Linha(jobs.at(0), 1, c.deTransporte).mid(7).trimmed(), "DE TRANSPORTE ..... 100,00");
    EXPECT_TRUE(Linha(jobs.at(0), 1, c.deTransporte + 1).contains("DIANTEIRO BOVINO 11")) << jobs[0].PageGrid(1).toStdString();
    EXPECT_TRUE(SemHoraAvulsa(Linha(jobs.at(0), 1, c.hora)).contains("hh:mm:ss")) << jobs[0].PageGrid(1).toStdString();
  }
}

// Services only: each sheet takes one pass of five lines, the services' total carried below
// them and brought forward at the top of the area. One product behind thirteen services: the
// run ends with every line printed once.
TEST_F(NotaAvulsaPradelaTest, ServicesFillTheirAreaAndTheRunEnds) {
  SoItens(201601, 0, 7);
  ImprimeForm("ex_impressao_nota_avulsa_pradela", 201601);
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  for (int r = 39; r <= 43; ++r) EXPECT_TRUE(Linha(jobs.at(0), 0, r).mid(7).startsWith("SERVICO")) << r;
  EXPECT_EQ(Linha(jobs.at(0), 0, 44).mid(27, 26), "A TRANSPORTAR....    50,00");
  EXPECT_EQ(Linha(jobs.at(0), 1, 39).mid(1).trimmed(), "DE TRANSPORTE ..... 50,00");
  EXPECT_TRUE(Linha(jobs.at(0), 1, 40).mid(7).startsWith("SERVICO")) << jobs[0].PageGrid(1).toStdString();
  EXPECT_FALSE(jobs[0].Grid().contains("DE TRANSPORTE ..... 0,00"));
  for (const char *layout : {"ex_impressao_nota_avulsa_pradela", "ex_impressao_nota_avulsa_parvani"}) {
    SCOPED_TRACE(layout);
    const int nota = QString(layout).contains("parvani") ? 201701 : 201601;
    SoItens(nota, 1, 13, 12);
    ImprimeForm(layout, nota);
    ASSERT_EQ(jobs.size(), 1u);
    const QString grade = jobs[0].Grid();
    EXPECT_EQ(grade.count("DIANTEIRO BOVINO 1"), 1) << grade.toStdString();
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(grade.count(QRegularExpression(QString("SERVICO.. %1\\b").arg(k))), 1) << k;
  }
}

// Pradela's preview keeps its print button inactive and marks nothing; a carrier's tax number
// without digits stops the run naming carrier and note, "." prints as stored. Parvani's
// dialog cancelled prints nothing.
TEST_F(NotaAvulsaPradelaTest, PreviewCarrierNumberAndCancelledDialog) {
  preview = true;
  bool ativo = true;
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    ++previews;
    ativo = d.PrintButton()->isEnabled();
  });
  Imprime("ex_impressao_nota_avulsa_pradela", {201601});
  EXPECT_EQ(previews, 1);
  EXPECT_FALSE(ativo);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(201601), "G 1106 0-1 0-2 0-3 0-4");
  preview = false;
  db.Exec("update kovra_ven.transportadora set cgc = 'ISENTO' where sequencial_transportadora = 191002");
  Imprime("ex_impressao_nota_avulsa_pradela", {201601});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(falhas, QStringList({"O CNPJ/CPF \"ISENTO\" da transportadora TRANSPORTES MIRABENO LTDA da nota 1106 não tem dígitos."}));
  EXPECT_EQ(Nota(201601), "G 1106 0-1 0-2 0-3 0-4");
  db.Exec("update kovra_ven.transportadora set cgc = '.' where sequencial_transportadora = 191002");
  Imprime("ex_impressao_nota_avulsa_pradela", {201601});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs.at(0), 0, 52).mid(64).trimmed(), ".");
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_parvani", {201701});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(201701), "G 1107 0-1 0-2 0-3");
}

// Parvani: an ICMS observation that applies leaves an empty line among the products and
// prints after the body observation; the additional data is cut after 120 characters.
TEST_F(NotaAvulsaPradelaTest, ParvaniObservationRowsAndAdditionalData) {
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao) values (201011, 1, '000', '5101', 90001, 'GO', "
          "'ICMS RECOLHIDO CONFORME REGIME ESPECIAL')");
  ImprimeForm("ex_impressao_nota_avulsa_parvani", 201701);
  ASSERT_EQ(jobs.size(), 1u);
  const QStringList linhas = jobs[0].PageGrid(0).split('\n');
  QStringList produtos;
  for (int r = 31; r <= 34; ++r) produtos << linhas.value(r).mid(4).trimmed().left(20);
  EXPECT_EQ(produtos.count(""), 1) << produtos.join('|').toStdString();
  EXPECT_EQ(Linha(jobs.at(0), 0, 34).trimmed(), "ENTREGA PROGRAMADA PARA SEGUNDA-FEIRA.");
  EXPECT_EQ(Linha(jobs.at(0), 0, 35).trimmed(), "ICMS RECOLHIDO CONFORME REGIME ESPECIAL");
  EXPECT_EQ(Linha(jobs.at(0), 0, 82).mid(25).trimmed().size(), 60);
  EXPECT_EQ(Linha(jobs.at(0), 0, 83).mid(25).trimmed().size(), 60);
}

// Pradela from row 59: an ordinary sale with registered products prints no additional data;
// with a reduced base it prints the base of each rate instead; without registered products the
// additional data. A public-body sale prints the ICMS it discounts (items' base times rate, the
// services' ISS too), then the additional data.
TEST_F(NotaAvulsaPradelaTest, AdditionalDataReducedBasesAndPublicBodySales) {
  const auto linhas = [&] {
    ImprimeForm("ex_impressao_nota_avulsa_pradela", 201601);
    EXPECT_EQ(jobs.size(), 1u);
    QStringList l;
    for (int r = 59; r <= 62 && !jobs.empty(); ++r) l << Linha(jobs.at(0), 0, r).trimmed();
    return l.join('|');
  };
  EXPECT_EQ(linhas(), "|||");
  db.Exec("update kovra_mat.item_nota_servico set reducao_base_icms = 20 where sequencial_item_nota_servico = 201601;"
          "insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao, reducao) values (201021, 1, '000', '5101', 90001, 'GO', NULL, 20)");
  // each rate of the note's tax rows, the ISS's too, with the sum of its bases
  EXPECT_EQ(linhas(), "Base Calc.Reduzida5.0000%.R$   600,00|Base Calc.Reduzida12.0000%.R$1.500,00||");
  db.Exec("delete from kovra_ven.item_grupo_icms where id_item_grupo_icms = 201021;"
          "update kovra_mat.item_nota_servico set codigo_produto = 9901 where sequencial_nota_saida = 201601");
  EXPECT_EQ(linhas(), "SERVICOS SUJEITOS A RETENCAO NA FONTE.|||");
  db.Exec("update kovra_mat.item_nota_servico set codigo_produto = 1001 where sequencial_nota_saida = 201601;"
          "update kovra_ven.categoria_pedido set venda_orgao_publico = 1 where sequencial_categoria_pedido = 90001");
  EXPECT_EQ(linhas(), "Valor do ICMS descontado R$ 210,00|SERVICOS SUJEITOS A RETENCAO NA FONTE.||");
}

}  // namespace
