// Pradela's, Parvani's and Mirabeno's return notes, whose items run on over further sheets with
// the total carried: the demo's returns 212001 (twelve rows), 212002 (sixteen) and 212003
// (eighteen), company 2, as the returns screen prints them.
#include "NotaDevolucaoFixture.h"

#include <PrintPreview.h>

namespace {

class NotaDevolucaoTransporteTest : public NotaDevolucaoFixture {
protected:
  // The return made n item rows: its two discounts and n - 2 items of 70,00 (by the box); the
  // first Zeros worth nothing.
  void Linhas(int n, int Zeros = 0, int Devolucao = 212001, int Nota = 212001) {
    db.Exec(QString("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente = %1").arg(Devolucao));
    db.Exec(QString("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 212400 + g, %3, %4, 3, 1, 8, case when g <= %2 then 0 else 70 end "
                    "from generate_series(1, %1) g")
                .arg(n - 2)
                .arg(Zeros)
                .arg(Devolucao)
                .arg(Nota));
    Reabre(Devolucao);
  }
  int Folhas() const { return int(jobs.back().pages.size()); }
  // The call that placed a text (the compressed rows overlap on the grid's columns).
  bool Chamou(const QString &chamada) const { return jobs.back().Record().contains(chamada); }
};

TEST_F(NotaDevolucaoTransporteTest, PradelaCarriesTheTotalOverTwoSheetsAndMarksTheReturnOnceItPrinted) {
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_pradela_212001", true);
  ASSERT_EQ(Folhas(), 2);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 83);
  for (int f : {0, 1}) {
    // the header on both sheets
    EXPECT_EQ(Em(f, 6, 61, 2), "XX");
    EXPECT_EQ(Em(f, 6, 70, 6), "005201");
    EXPECT_EQ(Em(f, 11, 28, 5), "1.202");
    EXPECT_EQ(Em(f, 14, 53, 18), "02.916.265/0001-60");
    // the stub on every sheet
    EXPECT_EQ(Em(f, 69, 57, 10), "   1430,00");
    EXPECT_EQ(Em(f, 69, 71, 6), "005201");
  }
  // by weight: 20 characters, " - " and the pieces; the order's billing description
  EXPECT_EQ(Em(0, 25, 2, 5), " 1001");
  EXPECT_TRUE(Chamou(R"(ImpF(25, 8, "DIANTEIRO BOVINO RES - 005", [comp12]))"));
  EXPECT_TRUE(Chamou(R"(ImpF(25, 31, "1202", [comp12]))"));
  EXPECT_TRUE(Chamou(R"(ImpF(25, 45, "      10,000", [comp12]))"));
  EXPECT_EQ(Em(0, 25, 76, 2), "12");
  // by the box: the quantity, quantity times value
  EXPECT_TRUE(Chamou(R"(ImpF(31, 8, "PICANHA BOVINA EM CAIXA", [comp12]))"));
  EXPECT_TRUE(Chamou(R"(ImpF(31, 45, "       1,000", [comp12]))"));
  EXPECT_EQ(Em(0, 31, 65, 10), "     70,00");
  EXPECT_EQ(Em(0, 35, 8, 33), "DESCONTO CONCEDIDO.......:  3.00%");
  // eleven rows, then the carried total and the closed sheet's notice, asterisks and count
  EXPECT_EQ(Em(0, 36, 8, 56), "A TRANSPORTAR" + QString(43, '.'));
  EXPECT_EQ(Em(0, 36, 66, 9), " 1.590,00");
  EXPECT_EQ(Em(0, 37, 8, 56), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(0, 47, 2, 10), "**********");
  EXPECT_EQ(Em(0, 65, 13, 27), "Folha 01 / 02 - Continua...");
  EXPECT_TRUE(Em(0, 59, 2, 30).trimmed().isEmpty());
  // the second sheet brings it forward, holds the twelfth row and closes the return
  EXPECT_EQ(Em(1, 25, 8, 56), "DE TRANSPORTE" + QString(43, '.'));
  EXPECT_EQ(Em(1, 25, 65, 10), "  1.590,00");
  EXPECT_EQ(Em(1, 26, 8, 50).trimmed(), "DESCONTO DE 12.00% (Art. 84 do anexo I do RICMS)");
  EXPECT_EQ(Em(1, 26, 65, 10), "     50,00");
  EXPECT_TRUE(Em(1, 37, 8, 20).trimmed().isEmpty());
  EXPECT_EQ(Em(1, 47, 3, 10), "  1.200,00");
  EXPECT_EQ(Em(1, 47, 70, 10), "  1.500,00");
  EXPECT_EQ(Em(1, 49, 70, 10), "  1.430,00");
  EXPECT_EQ(Em(1, 52, 2, 9), "O PROPRIO");
  EXPECT_EQ(Em(1, 65, 13, 14), "Folha 02 / 02");
  EXPECT_EQ(Em(1, 59, 2, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Em(1, 60, 2, 21), "NOTA FISCAL Nro. 5151");
  EXPECT_EQ(Em(1, 61, 2, 21), "NOTA FISCAL Nro. 5152");
  // the ICMS rule's observation (products total above the ICMS base) one line below the notes
  EXPECT_EQ(Em(1, 63, 2, 70), "ICMS DIFERIDO CONFORME ART. 9 DO ANEXO XI DO RCTE, MERCADORIA DEVOLVID");
  EXPECT_EQ(Em(1, 64, 2, 2), "A.");
  EXPECT_EQ(Devolucao(212001), "I 5201");
  EXPECT_EQ(Sequencia(2), "5201");
}

// The break follows the eleventh row only when another follows; a full continued sheet's carried
// line goes below its notice; a total still zero is brought forward after the first row worth something.
TEST_F(NotaDevolucaoTransporteTest, PradelaSheetsByTheirRows) {
  const struct {
    int linhas, zeros, folhas;
  } casos[] = {{11, 0, 1}, {12, 0, 2}, {22, 0, 2}, {23, 0, 3}, {14, 11, 2}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.linhas);
    Linhas(c.linhas, c.zeros);
    ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso) << erro.toStdString();
    ASSERT_EQ(Folhas(), c.folhas);
    const QString ultima = c.folhas > 1 ? QString("Folha %1 / %1").arg(c.folhas, 2, 10, QChar('0')) : QString();
    EXPECT_EQ(Em(c.folhas - 1, 65, 13, 27).trimmed(), ultima);
    if (c.folhas == 1) EXPECT_TRUE(Em(0, 36, 8, 20).trimmed().isEmpty());
  }
  // 23 rows: the second sheet's eleven rows on 26 to 36, its carried line on 38 under the notice
  Linhas(23);
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso);
  EXPECT_EQ(Em(1, 36, 8, 18), "DESCONTO CONCEDIDO");
  EXPECT_EQ(Em(1, 37, 8, 18), "EMISSAO AUTORIZADA");
  EXPECT_EQ(Em(1, 38, 8, 13), "A TRANSPORTAR");
  EXPECT_EQ(Em(1, 38, 66, 9), " 1.490,00");
  EXPECT_EQ(Em(2, 25, 8, 13), "DE TRANSPORTE");
  // eleven rows worth nothing: the next sheet opens with its first row, the total follows it
  Linhas(14, 11);
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso);
  EXPECT_TRUE(Em(0, 36, 66, 9).contains("0,00"));
  EXPECT_EQ(Em(1, 25, 65, 10), "     70,00");
  EXPECT_EQ(Em(1, 26, 8, 13), "DE TRANSPORTE");
  EXPECT_EQ(Em(1, 26, 65, 10), "     70,00");
}

// Five referenced notes list three and the observations follow on line 64, 70 characters a line,
// three lines at most.
TEST_F(NotaDevolucaoTransporteTest, PradelaListsThreeNotesAndCutsTheObservationIntoThreeLines) {
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
          "sequencial_categoria_pedido, data_emissao, situacao) select 212100 + g, 5160 + g, 2, 1002, 212001, trunc(sysdate()), 'I' "
          "from generate_series(1, 3) g");
  db.Exec("insert into kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) "
          "select 212100 + g, 212001, 212100 + g from generate_series(1, 3) g");
  db.Exec(QString("update kovra_ven.item_grupo_icms set observacao = '%1' "
                  "where id_grupo_icms = 1 and sequencial_categoria_pedido = 212001 and destino = 'GO'")
              .arg(QString(70, 'A') + QString(70, 'B') + QString(70, 'C') + QString(40, 'D')));
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(1, 62, 2, 21), "NOTA FISCAL Nro. 5161");
  EXPECT_FALSE(jobs.back().Grid().contains("Nro. 5162"));
  EXPECT_TRUE(Chamou(QString("ImpF(64, 2, \"%1\", [comp17])").arg(QString(70, 'A'))));
  EXPECT_TRUE(Chamou(QString("ImpF(65, 2, \"%1\", [comp17])").arg(QString(70, 'B'))));
  EXPECT_TRUE(Chamou(QString("ImpF(66, 2, \"%1\", [comp17])").arg(QString(70, 'C'))));
  EXPECT_FALSE(jobs.back().Record().contains("DDD"));
}

// Parvani's fifteen rows take one sheet, without sheet numbers.
TEST_F(NotaDevolucaoTransporteTest, ParvaniHoldsFifteenRowsOnOneSheet) {
  SetPreviewHook([](TPrintPreviewDialog &d) { d.OnPrint(); });
  Linhas(15, 0, 212002, 212003);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_parvani", {212002}), R::Impresso) << erro.toStdString();
  SetPreviewHook(nullptr);
  EXPECT_EQ(Folhas(), 1);
  EXPECT_TRUE(Em(0, 89, 150, 10).trimmed().isEmpty());
  EXPECT_FALSE(jobs.back().Grid().contains("TRANSPORT"));
}

// The customer's kind, SUFRAMA code and carrier as the form prints them.
TEST_F(NotaDevolucaoTransporteTest, PradelaPrintsTheExemptPersonSuframaAndCarrierAsTheFormAsks) {
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'E', suframa = '200123456', "
          "data_validade_suframa = trunc(sysdate()) where codigo_cliente = 1002");
  db.Exec("insert into kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc) values (212001, 'TRANSPORTES RIO VERDE', '.')");
  db.Exec("update kovra_mat.nota_entrada set sequencial_transportadora = 212001, total_produtos = 1200 "
          "where sequencial_nota_entrada = 212001");
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Em(0, 14, 53, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(0, 18, 53, 6), "ISENTO");
  // the valid code is a row for each outbound note, and no row prints a rate
  EXPECT_EQ(Folhas(), 2);
  EXPECT_EQ(jobs.back().Grid().count("Cod. Suframa: 200123456"), 2);
  EXPECT_TRUE(Em(0, 25, 76, 2).trimmed().isEmpty());
  EXPECT_EQ(Em(1, 52, 65, 2), ".");
  EXPECT_EQ(Em(1, 56, 56, 10), "     62,00");
  // the products total is the ICMS base: no observations
  EXPECT_TRUE(Em(1, 63, 2, 20).trimmed().isEmpty());

  // expired: no SUFRAMA row, and still no rate; an empty carrier number prints empty
  jobs.clear();
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'J', data_validade_suframa = trunc(sysdate()) - 30 where codigo_cliente = 1002");
  db.Exec("update kovra_ven.transportadora set cgc = null where sequencial_transportadora = 212001");
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 212001");
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Impresso) << erro.toStdString();
  EXPECT_FALSE(jobs[0].Grid().contains("Suframa"));
  EXPECT_TRUE(Em(0, 25, 76, 2).trimmed().isEmpty());
  EXPECT_EQ(Em(1, 52, 2, 21), "TRANSPORTES RIO VERDE");
  EXPECT_TRUE(Em(1, 52, 65, 18).trimmed().isEmpty());
  EXPECT_TRUE(Em(1, 56, 56, 10).trimmed().isEmpty());
}

// A cancelled dialog prints nothing; a carrier number without digits fails naming the return,
// as a failing printer does naming the printer: nothing marked.
TEST_F(NotaDevolucaoTransporteTest, PradelaMarksNothingWhenItDidNotPrint) {
  dialogs.AnswerPrint(false);
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_pradela", {212001}), R::NadaImpresso);
  EXPECT_TRUE(jobs.empty());
  EXPECT_FALSE(tela->RDprint1->Aberto());

  db.Exec("insert into kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc) values (212001, 'TRANSPORTES RIO VERDE', 'ISENTO')");
  db.Exec("update kovra_mat.nota_entrada set sequencial_transportadora = 212001 where sequencial_nota_entrada = 212001");
  EXPECT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Falhou);
  EXPECT_TRUE(erro.contains("Devolução 212001: ")) << erro.toStdString();

  db.Exec("update kovra_ven.transportadora set cgc = '12.345.678/0001-95' where sequencial_transportadora = 212001");
  falhaImpressora = true;
  EXPECT_EQ(Confirma("ex_impressao_nota_devolucao_pradela", 212001), R::Falhou);
  EXPECT_TRUE(erro.contains("impressora LPT1 desligada")) << erro.toStdString();
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(212001), "A -");
  EXPECT_EQ(Sequencia(2), "5000");
}

// Parvani always previews: printed from the preview it marks, closed without printing it marks nothing.
TEST_F(NotaDevolucaoTransporteTest, ParvaniPreviewsFifteenRowsASheetAndMarksOnlyWhatItsPreviewPrinted) {
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_parvani", {212002}), R::NadaImpresso);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Devolucao(212002), "A -");

  SetPreviewHook([](TPrintPreviewDialog &d) { d.OnPrint(); });
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_parvani", {212002}), R::Impresso) << erro.toStdString();
  SetPreviewHook(nullptr);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_parvani_212002", true);
  ASSERT_EQ(Folhas(), 2);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 175);
  EXPECT_EQ(Em(0, 4, 155, 6), "005202");
  EXPECT_EQ(Em(0, 32, 1, 5), " 1001");
  EXPECT_EQ(Em(0, 32, 11, 27), "DIANTEIRO BOVINO RESFRIADO ");
  EXPECT_EQ(Em(0, 32, 69, 12), "      10,000");
  EXPECT_EQ(Em(0, 32, 103, 12), "       5,000");
  EXPECT_EQ(Em(0, 46, 11, 20), "DESCONTO CONCEDIDO..");
  EXPECT_EQ(Em(0, 47, 8, 13), "A TRANSPORTAR");
  EXPECT_EQ(Em(0, 89, 153, 7), "01 / 02");
  EXPECT_EQ(Em(0, 90, 151, 6), "005202");
  EXPECT_EQ(Em(1, 32, 8, 13), "DE TRANSPORTE");
  EXPECT_EQ(Em(1, 33, 11, 11), "DESCONTO DE");
  EXPECT_EQ(Em(1, 89, 153, 7), "02 / 02");
  EXPECT_EQ(Em(1, 50, 2, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Devolucao(212002), "I 5202");
  EXPECT_EQ(Sequencia(2), "5202");
}

// Mirabeno's fields where its form has them: the header, the rows by their unit, the carried
// total, the continued sheet's fields and the stub.
TEST_F(NotaDevolucaoTransporteTest, MirabenoPrintsEveryFieldInItsPlaceOverTwoSheets) {
  ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_mirabeno", 212003), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_mirabeno_212003", true);
  ASSERT_EQ(Folhas(), 2);
  const QString hoje = db.Scalar("select to_char(trunc(sysdate()), 'DD/MM/YYYY')");
  const struct {
    int folha, linha, coluna;
    QString texto;
  } campos[] = {
      {0, 3, 119, "XX"}, {0, 3, 144, "005203"}, {0, 8, 1, "DEVOLUCAO DE VENDA"}, {0, 8, 56, "1202"},
      {0, 11, 1, "1002 - ATACADAO CENTRO OESTE LTDA"}, {0, 11, 104, "02.916.265/0001-60"}, {0, 11, 146, hoje},
      {1, 11, 148, hoje}, {0, 13, 1, "RUA 44 210"}, {0, 13, 146, hoje}, {0, 15, 97, "GO"},
      // by weight: the pieces after the description, the weight in the quantity column
      {0, 19, 2, "   1001"}, {0, 19, 14, "DIANTEIRO BOVINO RESFRIADO - 005"}, {0, 19, 55, "      10,000"},
      {0, 19, 85, "KG"}, {0, 19, 91, "      10,000"}, {0, 19, 106, "     15,00"}, {0, 19, 126, "    150,00"},
      {0, 19, 140, "12,0"},
      {0, 27, 2, "   2001"}, {0, 27, 91, "       8,000"}, {0, 27, 126, "    400,00"},
      {0, 34, 126, "    400,00"}, {0, 35, 14, "12.00%"},
      {0, 36, 28, "A TRANSPORTAR....    4.400,00"},
      {0, 39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {0, 42, 12, "******"},
      {0, 51, 116, "*******"}, {0, 59, 2, "Folha 01 / 02 - Continua..."},
      {0, 63, 40, "Cliente: 1002 - ATACADAO CENTRO OESTE LTDA"}, {0, 63, 105, "Valor Total: 1.530,00"},
      {0, 63, 144, "005203"},
      {1, 19, 10, "DE TRANSPORTE .....  4.400,00"}, {1, 20, 14, "DESCONTO CONCEDIDO.......:  3.00%"},
      {1, 20, 126, "     20,00"},
      {1, 37, 1, "Mercadoria devolvida pelo cliente: embalagens violadas no descarregamento."},
      {1, 42, 12, "1.600,00"}, {1, 42, 80, "0,00"}, {1, 44, 138, "1.530,00"}, {1, 47, 1, "O PROPRIO"},
      {1, 51, 20, "CAIXAS"}, {1, 51, 116, "84,00"}, {1, 51, 142, "80,00"},
      {1, 54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"}, {1, 55, 23, "NOTA FISCAL Nro. 5151 EMITIDA EM: "},
      {1, 59, 2, "Folha 02 / 02"}, {1, 63, 144, "005203"},
  };
  for (const auto &c : campos) EXPECT_EQ(Em(c.folha, c.linha, c.coluna, c.texto.size()), c.texto) << c.folha << ":" << c.linha << "," << c.coluna;
  EXPECT_TRUE(Em(1, 59, 2, 30).trimmed() == "Folha 02 / 02");
  EXPECT_EQ(Devolucao(212003), "I 5203");
  EXPECT_EQ(Sequencia(2), "5203");
}

TEST_F(NotaDevolucaoTransporteTest, MirabenoSheetsTheNotesObservationAndCarrierByTheirSize) {
  const struct {
    int linhas, folhas;
  } casos[] = {{17, 1}, {18, 2}, {33, 2}, {34, 3}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.linhas);
    Linhas(c.linhas, 0, 212003, 212004);
    ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_mirabeno", 212003), R::Impresso) << erro.toStdString();
    ASSERT_EQ(Folhas(), c.folhas);
    for (int f = 0; f < c.folhas; ++f)
      EXPECT_EQ(Em(f, 59, 2, 30).trimmed(), c.folhas == 1 ? QString()
                                                          : QString("Folha %1 / %2").arg(f + 1, 2, 10, QChar('0')).arg(c.folhas, 2, 10, QChar('0')) +
                                                                (f + 1 < c.folhas ? " - Continua..." : ""));
  }
  // five notes list four; 500 characters print 456; a quantity of 0 leaves its column empty;
  // the carrier's number by its person type, "." as it stands
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, "
          "sequencial_categoria_pedido, data_emissao, situacao) select 212100 + g, 5160 + g, 2, 1002, 212001, trunc(sysdate()), 'I' "
          "from generate_series(1, 4) g");
  db.Exec("insert into kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) "
          "select 212100 + g, 212003, 212100 + g from generate_series(1, 4) g");
  db.Exec(QString("update kovra_ven.devolucao_cliente set observacao = '%1' where id_devolucao_cliente = 212003")
              .arg(QString(456, 'A') + QString(44, 'B')));
  db.Exec("update kovra_ven.produto set codigo_unidade_medida = 'CX' where sequencial_produto = 3");
  db.Exec("update kovra_ven.devolucao_cliente_item set quantidade = 0 where id_devolucao_cliente_item = 212401");
  db.Exec("insert into kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) "
          "values (212001, 'TRANSPORTES RIO VERDE', '12345678000195', (select min(id_entidade) from kovra_ven.entidade))");
  db.Exec("update kovra_mat.nota_entrada set sequencial_transportadora = 212001 where sequencial_nota_entrada = 212003");
  const QString tipo = "update kovra_ven.entidade set tipo_entidade = '%1' where id_entidade = (select min(id_entidade) from kovra_ven.entidade)";
  const struct {
    QString tipo, cgc, impresso;
  } transportadoras[] = {{"J", "12345678000195", "12.345.678/0001-95"}, {"F", "12345678909", "123.456.789-09"},
                         {"X", "12345678909", "12345678909"}, {"J", ".", "."}};
  for (const auto &t : transportadoras) {
    SCOPED_TRACE(t.tipo.toStdString());
    db.Exec(tipo.arg(t.tipo));
    db.Exec(QString("update kovra_ven.transportadora set cgc = '%1' where sequencial_transportadora = 212001").arg(t.cgc));
    db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 212003");
    ASSERT_EQ(Confirma("ex_impressao_nota_devolucao_mirabeno", 212003), R::Impresso) << erro.toStdString();
    EXPECT_EQ(Em(2, 47, 128, 20).trimmed(), t.impresso);
  }
  EXPECT_TRUE(Em(0, 19, 91, 12).trimmed().isEmpty());
  EXPECT_EQ(Em(0, 20, 94, 7), "    001");
  EXPECT_EQ(Em(2, 37, 1, 152), QString(152, 'A'));
  EXPECT_EQ(Em(2, 39, 1, 152), QString(152, 'A'));
  EXPECT_TRUE(Em(2, 40, 1, 20).trimmed().isEmpty());
  EXPECT_EQ(Em(2, 58, 23, 21), "NOTA FISCAL Nro. 5163");
  EXPECT_FALSE(jobs.back().Grid().contains("Nro. 5164"));

  // characters without digits fail naming the return, and nothing is marked; a cancelled dialog prints nothing
  db.Exec(tipo.arg("J"));
  db.Exec("update kovra_ven.transportadora set cgc = 'ISENTO' where sequencial_transportadora = 212001");
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null where id_devolucao_cliente = 212003");
  jobs.clear();
  EXPECT_EQ(Confirma("ex_impressao_nota_devolucao_mirabeno", 212003), R::Falhou);
  EXPECT_TRUE(erro.contains("Devolução 212003: ")) << erro.toStdString();
  dialogs.AnswerPrint(false);
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_mirabeno", {212003}), R::NadaImpresso);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(212003), "A -");
}

}  // namespace
