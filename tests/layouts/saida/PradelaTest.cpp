// Pradela's continuous form in preview, on the demo notes of load list 182003 (company 2, seal
// 182003): 182201 of 11 body rows, 182202 of 12 with four titles, 182203 the foreign customer of
// the second loading; 182204 the SUFRAMA customer 182003 with its reduced bases and long ICMS
// observation.
#include "NotaSaidaFixture.h"

namespace {

const QString Pradela = "ex_impressao_nota_saida_pradela";

class PradelaTest : public NotaVisualizadaTest {
protected:
  void Imprime(std::initializer_list<int> notas) { NotaSaidaTest::Imprime(notas, Pradela); }
};

// 11 rows fit one sheet; 12 carry their total to a second one, where the header comes again;
// four titles put the fourth on the next row; "KG" rows show the quantity after the description
// and the weight in the quantity column. Each note printed from the preview is marked, series "1".
TEST_F(PradelaTest, ElevenRowsASheetWithTheTotalCarried) {
  Imprime({182201, 182202});
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(portas, QStringList({"LPT1", "LPT1"}));
  ExpectGolden(SemHora(jobs[1].Record()), "pradela_182202.record.txt");
  ExpectGolden(SemHora(jobs[1].Grid()), "pradela_182202.grid.txt");
  SalvaPdf(jobs[1], "pradela_182202");
  const textprint::Job &onze = jobs[0], &doze = jobs[1];
  EXPECT_EQ(onze.pages.size(), 1u);
  EXPECT_FALSE(onze.Grid().contains("A TRANSPORTAR"));
  EXPECT_TRUE(LinhaDaFolha(onze, 1, 65).trimmed().isEmpty());
  EXPECT_EQ(onze.pages.at(0).GridColumns(), 83);
  ASSERT_EQ(doze.pages.size(), 2u);
  EXPECT_EQ(LinhaDaFolha(doze, 1, 6).mid(69).trimmed(), "182202");
  EXPECT_EQ(LinhaDaFolha(doze, 1, 21).mid(7, 10), "15/12/2026");
  EXPECT_EQ(LinhaDaFolha(doze, 1, 21).mid(59, 10), "12/01/2027");
  EXPECT_EQ(LinhaDaFolha(doze, 1, 22).mid(7, 10), "26/01/2027");
  EXPECT_TRUE(LinhaDaFolha(doze, 1, 25).mid(7).startsWith("CORTE DIANTEIRO 1 - 001"));
  EXPECT_TRUE(LinhaDaFolha(doze, 1, 36).mid(7).startsWith("A TRANSPORTAR......"));
  EXPECT_EQ(LinhaDaFolha(doze, 1, 65).mid(12).trimmed(), "Folha 01 / 02 - Continua...");
  EXPECT_TRUE(LinhaDaFolha(doze, 1, 47).contains("**********"));
  EXPECT_EQ(LinhaDaFolha(doze, 2, 14).mid(52, 18), LinhaDaFolha(doze, 1, 14).mid(52, 18));
  EXPECT_TRUE(LinhaDaFolha(doze, 2, 18).mid(73).trimmed().isEmpty());  // no time of exit again
  EXPECT_TRUE(LinhaDaFolha(doze, 2, 25).mid(7).startsWith("DE TRANSPORTE......"));
  EXPECT_TRUE(LinhaDaFolha(doze, 2, 26).mid(7).startsWith("NUMERO DO LACRE..........:  182003"));
  EXPECT_EQ(LinhaDaFolha(doze, 2, 65).mid(12).trimmed(), "Folha 02 / 02");
  for (int nota : {182201, 182202}) EXPECT_EQ(Marcada(nota), "I 1") << nota;
}

// A preview closed without printing marks nothing. The foreign customer: the zero mask,
// "ISENTO", the gross weight, and a blank seal row on a later loading that still takes its line.
TEST_F(PradelaTest, APreviewClosedMarksNothingAndTheForeignCustomer) {
  imprimeDaVisualizacao = false;
  Imprime({182203});
  ASSERT_EQ(jobs.size(), 0u);
  EXPECT_EQ(Marcada(182203), "G 1");
  imprimeDaVisualizacao = true;
  Imprime({182203});
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &exterior = jobs[0];
  EXPECT_EQ(LinhaDaFolha(exterior, 1, 14).mid(52, 18), "00.000.000/0000-00");
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 18).mid(52).startsWith("ISENTO"));
  EXPECT_FALSE(LinhaDaFolha(exterior, 1, 56).mid(55, 10).trimmed().isEmpty());
  EXPECT_FALSE(exterior.Grid().contains("NUMERO DO LACRE"));
  EXPECT_TRUE(LinhaDaFolha(exterior, 1, 27).trimmed().isEmpty());  // the seal row, blank
  EXPECT_EQ(Marcada(182203), "I 1");
}

// Row 59: a sale to a public agency shows the ICMS it is spared (none due: nothing); any other
// sale its reduced bases, the second rate 25 columns on. The product rows carry the ICMS
// rule's operation code.
TEST_F(PradelaTest, ThePublicAgencyIcmsOrTheReducedBases) {
  db.Exec("update kovra_ven.produto set id_grupo_icms = 1 where sequencial_produto between 182001 and 182010");
  // the rule of group 1 for category 1 in São Paulo, the customer's state, reduced by 10 %
  const QString regra = " where id_grupo_icms = 1 and sequencial_categoria_pedido = 1 and destino = 'SP'";
  db.Exec("update kovra_ven.item_grupo_icms set reducao = 10, codigo_natureza_operacao = '5101'" + regra);
  db.Exec("update kovra_ven.item_saida_produto set base_calculo = valor_total where sequencial_nota_saida = 182201");
  db.Exec("update kovra_fis.tributacao_saida set observacao = 'BASE REDUZIDA',"
          " aliquota = case when id_item_saida_produto % 2 = 1 then 7 else 12 end"
          " where id_item_saida_produto between 18220101 and 18220110");
  db.Exec("update kovra_ven.categoria_pedido set venda_orgao_publico = 1 where sequencial_categoria_pedido = 1");
  Imprime({182201});
  db.Exec("update kovra_ven.item_grupo_icms set aliquota_icms = 0" + regra);
  Imprime({182201});
  db.Exec("update kovra_ven.categoria_pedido set venda_orgao_publico = 0 where sequencial_categoria_pedido = 1");
  Imprime({182201});
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 59).mid(1).trimmed(), "Valor do ICMS descontado R$ 334,80");
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 25).mid(30).startsWith("5101"));
  EXPECT_TRUE(LinhaDaFolha(jobs[1], 1, 59).trimmed().isEmpty());
  const QString reduzidas = LinhaDaFolha(jobs[2], 1, 59);
  EXPECT_EQ(reduzidas.mid(1, 12), "Base C.Reduz");
  EXPECT_TRUE(reduzidas.mid(26).startsWith("Base C.Reduz")) << reduzidas.toStdString();
  EXPECT_TRUE(jobs[2].Record().contains("Base C.Reduz.7%.R$")) << jobs[2].Record().toStdString();
  EXPECT_TRUE(jobs[2].Record().contains("Base C.Reduz.12%.R$"));
  EXPECT_TRUE(jobs[2].Record().contains("1.600,00"));
}

// A valid SUFRAMA registration: no ICMS rate on the product rows, the discount with its rate and
// value and the registration in the body. Bases below the products' total print the ICMS rule's
// observation of 203 characters in three pieces of 70 from row 60, the third from character 141.
TEST_F(PradelaTest, SuframaAndALongIcmsObservation) {
  Imprime({182204});
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &nota = jobs[0];
  const QString produto = LinhaDaFolha(nota, 1, 25);
  EXPECT_TRUE(produto.mid(1).startsWith("182031CORTE TRASEIRO 1 - 001")) << produto.toStdString();
  EXPECT_TRUE(produto.mid(30).startsWith("6109")) << produto.toStdString();
  EXPECT_TRUE(produto.mid(75).trimmed().isEmpty()) << produto.toStdString();
  const QStringList corpo = nota.PageGrid(0).split('\n').mid(25, 12);
  EXPECT_TRUE(corpo.join('\n').contains("Desconto de 7,00% (Art. 84 do anexo I do RICMS)")) << corpo.join('\n').toStdString();
  EXPECT_TRUE(corpo.join('\n').contains("50,40"));
  EXPECT_TRUE(corpo.join('\n').contains("Cod. Suframa: 200123456"));
  // the base at column 15 strikes over the end of its caption, as the form's columns lay them
  EXPECT_TRUE(nota.Record().contains("Base C.Reduz.7%.R$"));
  EXPECT_EQ(LinhaDaFolha(nota, 1, 59).mid(1).simplified(), "Base C.Reduz.7%.R648,00");
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 60).mid(1).startsWith("Base de calculo do ICMS reduzida em 10%")) << LinhaDaFolha(nota, 1, 60).toStdString();
  EXPECT_TRUE(LinhaDaFolha(nota, 1, 62).mid(1).startsWith("o do convenio ICMS 65/88")) << LinhaDaFolha(nota, 1, 62).toStdString();
  EXPECT_EQ(Marcada(182204), "I 1");
}

// A carrier of type 'J' or 'F' whose tax number has no digit: the conversion error names the
// note, which stays unmarked and unprinted.
TEST_F(PradelaTest, ACarrierWithoutDigits) {
  for (const char *tipo : {"J", "F"}) {
    db.Exec(QString("update kovra_ven.transportadora set cgc = 'ISENTO', tipo_pessoa = '%1'"
                    " where sequencial_transportadora = 33001").arg(tipo));
    falhas.clear();
    Imprime({182201});
    ASSERT_EQ(falhas.size(), 1) << tipo;
    EXPECT_TRUE(falhas[0].startsWith("Nota fiscal 182201: ")) << falhas[0].toStdString();
    EXPECT_EQ(jobs.size(), 0u);
    EXPECT_EQ(Marcada(182201), "G 1");
  }
}

// The installments are the order's titles that the relation ties to this note or to none: a
// title without relation is the fifth, one that another note's relation names is not printed.
TEST_F(PradelaTest, TheInstallmentsAreTheOrdersTitlesOfTheNoteOrOfNone) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, data_emissao, data_vencimento, valor, sequencial_pedido) values"
          " (1822025, 2, '182202-5', 5, 33001, date '2026-12-01', date '2027-02-09', 12.34, 182202),"
          " (1822026, 2, '182202-6', 6, 33001, date '2026-12-01', date '2027-02-23', 99.99, 182202);"
          "insert into kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
          " sequencial_pedido) values (1822026, 182201, 182202)");
  Imprime({182202});
  ASSERT_EQ(jobs.size(), 1u);
  const QString segunda = LinhaDaFolha(jobs[0], 1, 22);
  EXPECT_EQ(segunda.mid(7, 10), "26/01/2027");
  EXPECT_EQ(segunda.mid(33, 10), "09/02/2027") << segunda.toStdString();
  EXPECT_EQ(segunda.mid(44, 10).trimmed(), "12,34");
  EXPECT_FALSE(jobs[0].Grid().contains("23/02/2027"));
  EXPECT_FALSE(jobs[0].Grid().contains("99,99"));
}

// A billing type without port: the clerk is told, nothing is printed or marked.
TEST_F(PradelaTest, ABillingTypeWithoutPort) {
  db.Exec("delete from kovra_ven.tipo_faturamento where id_tipo_faturamento = 3");
  dialogs.Answer(mrOk, "Não há cadastro de porta para impressão para o tipo de faturamento.");
  Imprime({182201});
  EXPECT_EQ(jobs.size(), 0u);
  EXPECT_EQ(Marcada(182201), "G 1");
}

}  // namespace
