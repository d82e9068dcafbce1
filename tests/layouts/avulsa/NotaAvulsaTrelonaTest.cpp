// Trelona's goods-and-services form (demo note 201801): products with their discounts and
// services with theirs, each area carried to the next sheet, after the list's print dialog and
// through the preview.
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"

namespace {

class NotaAvulsaTrelonaTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    ListaAberta();
  }
  void ImprimeTrelona() {
    Reimprimivel(201801);
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_trelona", {201801});
  }
  void SemItens(const char *tipo) {
    db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 201801 and tipo = '%1'").arg(tipo));
  }
  QString Pagina(int p) const { return jobs.at(0).PageGrid(p); }
};

// The demo note: the golden page, printed from the preview and marked, its titles renumbered
// (six of seven print under the payment condition); the discount in the service area only,
// leaving its line in the product area; the service of 100 characters in two steps; the tax
// observation below the additional data.
TEST_F(NotaAvulsaTrelonaTest, PrintsItsDemoNoteFromThePreview) {
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_trelona", {201801});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHoraAvulsa(jobs[0].Record()), "avulsa_trelona_201801.record.txt");
  ExpectGolden(SemHoraAvulsa(jobs[0].Grid()), "avulsa_trelona_201801.grid.txt");
  SalvaPdf(jobs[0], "avulsa_trelona_201801");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 166);
  EXPECT_EQ(Nota(201801), "I 1108 1108-1 1108-2 1108-3 1108-4 1108-5 1108-6 1108-7");
  EXPECT_TRUE(Linha(jobs.at(0), 0, 21).startsWith("Condicao.:30/60 DIAS"));
  EXPECT_EQ(Pagina(0).count("/2027"), 6);
  EXPECT_TRUE(Linha(jobs.at(0), 0, 46).mid(7).startsWith("DESCONTO PROMOCIONAL"));  // a row below the services
  EXPECT_EQ(Linha(jobs.at(0), 0, 29).trimmed(), "");  // the discount's line among the products
  EXPECT_EQ(Linha(jobs.at(0), 0, 71).trimmed(), "ICMS DA VENDA DE CARNES RECOLHIDO POR SUBSTITU");
  // a cancelled dialog prints nothing and marks nothing
  Reimprimivel(201801);
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_trelona", {201801});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(201801).left(1), "G");
}

// Products only: the discount prints in their area with its rate and value. Services only:
// the product total is "0,00" and the body observation goes below the service lines.
TEST_F(NotaAvulsaTrelonaTest, ProductsOnlyAndServicesOnly) {
  SemItens("S");
  ImprimeTrelona();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs.at(0), 0, 29).contains("DESCONTO PROMOCIONAL")) << Pagina(0).toStdString();
  EXPECT_TRUE(Linha(jobs.at(0), 0, 29).contains("5,00%"));
  EXPECT_TRUE(Linha(jobs.at(0), 0, 29).contains("75,00"));
  db.Exec("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, "
          "codigo_unidade_medida, quantidade, descricao, valor_unitario, valor_total, codigo_natureza_operacao, "
          "codigo_situacao_tributaria, icms, ipi, irrf, iss) values (201804, 201801, 'S', 901, 'HR', 2, 'LIMPEZA DA SALA', "
          "50, 100, 5933, '000', 0, 0, 0, 5)");
  SemItens("P");
  ImprimeTrelona();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs.at(0), 0, 58).mid(81).trimmed(), "0,00");
  EXPECT_TRUE(Linha(jobs.at(0), 0, 42).contains("LIMPEZA DA SALA")) << Pagina(0).toStdString();
  EXPECT_TRUE(Pagina(0).contains("PEDIDO 6120 COM DESCONTO PROMOCIONAL DE FIM DE ANO."));
  EXPECT_FALSE(Linha(jobs.at(0), 0, 26).contains("DESCONTO"));
}

// Twelve product lines fill the sheet; the thirteenth carries both areas: the full sheet's foot
// shows the last six digits of 1234567 (the number's own text, "42" for 42), the last sheet
// the whole "1234567" ("000042").
TEST_F(NotaAvulsaTrelonaTest, ASheetChangeCarriesBothAreasAndItsFootShowsTheNumbersText) {
  Itens(201801, 11);
  for (const auto &[numero, cabeca, rodape] :
       {std::tuple{"1234567", "1234567", "234567"}, std::tuple{"42", "000042", "42"}}) {
    SCOPED_TRACE(numero);
    db.Exec(QString("update kovra_mat.nota_saida set nota_saida = %1 where sequencial_nota_saida = 201801").arg(numero));
    ImprimeTrelona();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(Linha(jobs.at(0), 0, 3).mid(85).trimmed(), cabeca);
    EXPECT_EQ(Linha(jobs.at(0), 0, 84).mid(86).trimmed(), rodape);
    EXPECT_EQ(Linha(jobs.at(0), 1, 84).mid(86).trimmed(), cabeca);
    EXPECT_TRUE(Linha(jobs.at(0), 0, 38).mid(27).startsWith("A TRANSPORTAR....")) << Pagina(0).toStdString();
    EXPECT_TRUE(Linha(jobs.at(0), 1, 26).mid(1).startsWith("DE TRANSPORTE ..... ")) << Pagina(1).toStdString();
    EXPECT_EQ(Linha(jobs.at(0), 1, 11).left(32).trimmed().size(), 25);
    EXPECT_EQ(Linha(jobs.at(0), 0, 11).left(32).trimmed().size(), 30);
  }
}

// A tax observation of 250 characters prints on five rows and loses its last 41; one product
// behind thirteen services still prints, once, and the run ends.
TEST_F(NotaAvulsaTrelonaTest, LongTaxObservationAndAProductBehindThirteenServices) {
  db.Exec("update kovra_mat.observacao_imposto set observacao = rpad('OBSERVACAO FISCAL ', 250, '0123456789') "
          "where id_observacao_imposto = 201801");
  SemItens("S");
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 201802");
  Itens(201801, 13, "SERVICO AVULSO", "S");
  ImprimeTrelona();
  ASSERT_EQ(jobs.size(), 1u);
  const QString grade = jobs[0].Grid();
  EXPECT_EQ(grade.count("DIANTEIRO BOVINO RESFRIADO"), 1) << grade.toStdString();
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(grade.count(QRegularExpression(QString("SERVICO AVULSO %1\\b").arg(k))), 1) << k;
  QString texto = "OBSERVACAO FISCAL ";
  while (texto.size() < 250) texto += "0123456789";
  texto.truncate(209);
  QString impresso;
  const int ultima = int(jobs[0].pages.size()) - 1;
  for (int r = 70; r < 84; ++r)
    if (const QString l = Linha(jobs.at(0), ultima, r).mid(6).trimmed(); l.startsWith("OBSERVACAO FISCAL") || !impresso.isEmpty())
      impresso += l;
  EXPECT_EQ(impresso, texto);
}

}  // namespace
