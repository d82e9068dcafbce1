// The Carvela group's forms (demo notes 201401-201501) on the line-advance carry-over: after
// the list's print dialog, item lines carried over further sheets, company 6's selections on
// the chemical-products company's form.
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"

namespace {

class NotaAvulsaCarvelaTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    ListaAberta();
  }
  // The note's items replaced by n one-line products.
  void SoItens(int nota, int n) {
    db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = %1").arg(nota));
    Itens(nota, n);
  }
  int Pagina(size_t job, const QString &texto) const {
    for (int p = 0; p < int(jobs.at(job).pages.size()); ++p)
      if (jobs.at(job).PageGrid(p).contains(texto)) return p;
    return -1;
  }
};

// Each form from its demo note: the golden page, the note marked with its titles renumbered.
// Carvela's text line (no quantity, 201 characters) prints no values in two pieces of 140 and
// adds nothing to the total; the chemical company's note comes through Carvela's export, after
// one print dialog, with its two titles due on one day.
TEST_F(NotaAvulsaCarvelaTest, EachFormPrintsItsDemoNote) {
  struct Caso {
    const char *layout;
    int nota;
    const char *golden;
    const char *marcada;
  };
  const Caso casos[] = {
      {"ex_impressao_nota_avulsa_carvela", 201401, "avulsa_carvela_201401", "I 1104 1104-1 1104-2"},
      {"ex_impressao_nota_avulsa_carvelacp", 201402, "avulsa_carvelacp_201402", "I 1105 1105-1"},
      {"ex_impressao_nota_avulsa_carvela", 201501, "avulsa_carvela_quimica_201501", "I 5901 5901-1 5901-2 5901-3"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    dialogs.AnswerPrint(true);
    Imprime(c.layout, {c.nota});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHoraAvulsa(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHoraAvulsa(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    EXPECT_EQ(jobs[0].pages.size(), 1u);
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 166);
    EXPECT_EQ(Nota(c.nota), c.marcada);
    SalvaPdf(jobs[0], c.golden);
  }
  EXPECT_EQ(dialogs.Pending(), 0);
  Reimprimivel(201401);
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_carvela", {201401});
  ASSERT_EQ(jobs.size(), 1u);
  QString texto = "PRODUTOS ACONDICIONADOS EM CAIXAS DE PAPELAO ONDULADO COM SACO PLASTICO INTERNO, ";
  while (texto.size() < 201) texto += "PALETIZADAS";
  texto.truncate(201);
  EXPECT_EQ(Linha(jobs.at(0), 0, 22), "       0   " + texto.left(140));
  EXPECT_EQ(Linha(jobs.at(0), 0, 23), QString(11, ' ') + texto.mid(140));
}

// Carvela's rule for item rows: without quantity, of a kind other than "P" or of more than 200
// characters a row is a text line (no values, pieces of 140, nothing carried); the CP plant
// prints every row with its values and stops after 200 characters.
TEST_F(NotaAvulsaCarvelaTest, TextLinesOnCarvelaProductLinesOnTheCpPlant) {
  struct Caso {
    const char *tipo;
    double quantidade;
    int tamanho;
    bool texto;
  };
  const Caso casos[] = {{"P", 5, 200, false}, {"P", 5, 201, true}, {"S", 5, 20, true}, {"P", 0, 20, true}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.tipo).arg(c.quantidade).arg(c.tamanho).toStdString());
    for (int nota : {201401, 201402}) {
      db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = %1;"
                      "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                      "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                      "codigo_natureza_operacao, codigo_situacao_tributaria, icms, ipi, ipi_valor) values (%1, %1, '%2', 1001, "
                      "'KG', %3, 1, rpad('LINHA', %4, 'X'), 10, 77, 5101, '000', 12, 0, 0)")
                  .arg(nota)
                  .arg(c.tipo)
                  .arg(c.quantidade)
                  .arg(c.tamanho));
      Reimprimivel(nota);
      dialogs.AnswerPrint(true);
      Imprime(nota == 201401 ? "ex_impressao_nota_avulsa_carvela" : "ex_impressao_nota_avulsa_carvelacp", {nota});
      ASSERT_EQ(jobs.size(), 1u);
      const int linha = nota == 201401 ? 20 : 24;
      const QString item = Linha(jobs.at(0), 0, linha);
      const bool valores = item.contains("77,00");
      EXPECT_EQ(valores, nota == 201402 || !c.texto) << item.toStdString();
      // text lines run in pieces of 140, product lines of 40 up to 200 characters
      const int pecas = nota == 201401 && c.texto ? (c.tamanho + 139) / 140 : std::min(5, (c.tamanho + 39) / 40);
      EXPECT_TRUE(Linha(jobs.at(0), 0, linha + pecas - 1).contains("X")) << jobs.at(0).PageGrid(0).toStdString();
      EXPECT_FALSE(Linha(jobs.at(0), 0, linha + pecas).contains("X"));
    }
  }
}

// Twelve one-line products hold on Carvela's sheet; the thirteenth carries the first twelve
// at row 32 under the masks and the note number, and prints on row 22 below the total brought
// forward at 21; with 23 the second sheet carries at 33 and a third holds the header, the total
// and the closing blocks. The CP plant holds ten (carry at 34, the eleventh at 26), the
// chemical company thirteen (carry at 33, the fourteenth at 21 below the total at 20).
TEST_F(NotaAvulsaCarvelaTest, ItemLinesCarryOverSheets) {
  struct Caso {
    const char *layout;
    int nota, itens;
    size_t folhas;
    int transporte, deTransporte, seguinte;
  };
  const Caso casos[] = {
      {"ex_impressao_nota_avulsa_carvela", 201401, 12, 1, 0, 0, 0},
      {"ex_impressao_nota_avulsa_carvela", 201401, 13, 2, 32, 21, 22},
      {"ex_impressao_nota_avulsa_carvela", 201401, 23, 3, 32, 21, 22},
      {"ex_impressao_nota_avulsa_carvelacp", 201402, 10, 1, 0, 0, 0},
      {"ex_impressao_nota_avulsa_carvelacp", 201402, 11, 2, 34, 25, 26},
      {"ex_impressao_nota_avulsa_carvela", 201501, 13, 1, 0, 0, 0},
      {"ex_impressao_nota_avulsa_carvela", 201501, 14, 2, 33, 20, 21},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.nota).arg(c.itens).toStdString());
    SoItens(c.nota, c.itens);
    Reimprimivel(c.nota);
    dialogs.AnswerPrint(true);
    Imprime(c.layout, {c.nota});
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), c.folhas) << jobs[0].Grid().toStdString();
    const QString ultimo = QString("DIANTEIRO BOVINO %1").arg(c.itens);
    EXPECT_EQ(jobs[0].Grid().count(QRegularExpression(ultimo + "\\b")), 1);
    if (c.folhas == 1) {
      EXPECT_FALSE(jobs[0].Grid().contains("A TRANSPORTAR"));
      continue;
    }
    const int n = c.itens - (c.folhas == 3 ? 11 : 1);
    EXPECT_EQ(Linha(jobs.at(0), 0, c.transporte).mid(27).trimmed(), QString("A TRANSPORTAR....    %1,00").arg(n * 10));
    EXPECT_TRUE(jobs[0].PageGrid(0).contains("******"));
    EXPECT_EQ(Linha(jobs.at(0), 1, c.deTransporte).mid(9).trimmed(), QString("DE TRANSPORTE .....  %1,00").arg(n * 10));
    EXPECT_TRUE(Linha(jobs.at(0), 1, c.seguinte).contains(QString("DIANTEIRO BOVINO %1").arg(n + 1))) << jobs[0].PageGrid(1).toStdString();
    if (c.folhas == 3) {
      EXPECT_EQ(Linha(jobs.at(0), 1, 33).mid(27).trimmed(), "A TRANSPORTAR....    230,00");
      EXPECT_EQ(Linha(jobs.at(0), 2, 21).mid(9).trimmed(), "DE TRANSPORTE .....  230,00");
      EXPECT_EQ(Linha(jobs.at(0), 2, 22).trimmed(), "");
      EXPECT_FALSE(jobs[0].PageGrid(2).contains("DIANTEIRO BOVINO"));
    }
  }
}

// The highest company decides: 6 on top prints the whole selection on the chemical company's
// form (its dialog the only one; cancelled, nothing is printed or marked); a higher company
// prints company 6's note on Carvela's own form.
TEST_F(NotaAvulsaCarvelaTest, CompanySixsSelectionsGoToTheChemicalCompanysForm) {
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_carvela", {201501, 201401});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Nota(201501), "G 5901 0-1 0-2 0-3");
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_carvela", {201501, 201401});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(jobs[0].Grid().count("Data Vencimento:"), 2);
  EXPECT_EQ(Nota(201401), "I 1104 1104-1 1104-2");
  EXPECT_EQ(Nota(201501), "I 5901 5901-1 5901-2 5901-3");
  Reimprimivel(201501);
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_carvela", {201501, 191103});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Grid().count("Data Vencimento:"), 0);
  EXPECT_TRUE(jobs[0].Grid().contains("HIPOCLORITO DE SODIO 12%"));
}

// The chemical company: the ICMS observations of the customer's RICMS regime, one row below
// an item area of up to two lines, else from row 35; the due dates of its titles.
TEST_F(NotaAvulsaCarvelaTest, TheChemicalCompanysObservationsAndDueDates) {
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao, regime_ricms_decreto_49113) values "
          "(201001, 1, '000', '5101', 90001, 'GO', 'ICMS DIFERIDO CONFORME REGULAMENTO', 0), "
          "(201002, 1, '000', '5101', 90001, 'GO', 'ICMS DO DECRETO 49113 PARA O CLIENTE DO REGIME', 1)");
  const auto imprime = [&] {
    Reimprimivel(201501);
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_carvela", {201501});
    EXPECT_EQ(jobs.size(), 1u);
    return jobs.empty() ? QString() : Linha(jobs.at(0), 0, 56).mid(4).trimmed();
  };
  SoItens(201501, 2);
  EXPECT_EQ(imprime(), "Data Vencimento:  / 01/01/2027 / 15/01/2027");
  EXPECT_EQ(Linha(jobs.at(0), 0, 23).mid(5).trimmed(), "ICMS DIFERIDO CONFORME REGULAMENTO");
  EXPECT_FALSE(jobs[0].Grid().contains("DECRETO 49113"));
  // the body observation, on rows 35 and 36 too, left empty
  db.Exec("update kovra_fin.cliente set regime_ricms_decreto_49113 = 1 where codigo_cliente = 1002;"
          "update kovra_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 201501");
  SoItens(201501, 3);
  imprime();
  EXPECT_EQ(Linha(jobs.at(0), 0, 24).trimmed(), "");
  EXPECT_EQ(QStringList({Linha(jobs.at(0), 0, 35).mid(5).trimmed(), Linha(jobs.at(0), 0, 36).mid(5).trimmed()}).join('|').count("ICMS"), 2);
  EXPECT_TRUE(jobs[0].Grid().contains("DECRETO 49113"));
  // one title a date: that date alone where the first has one title
  db.Exec("update kovra_fin.titulo_receber set data_vencimento = DATE '2027-01-15' where sequencial_titulo_receber = 201962");
  EXPECT_EQ(imprime(), "Data Vencimento: 01/01/2027");
  db.Exec("delete from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida = 201501");
  EXPECT_EQ(imprime(), "Data Vencimento:");
}

}  // namespace
