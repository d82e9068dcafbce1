// The single-sheet forms that print a whole run in one job after the print dialog: Velastre
// (demo notes 183001-183005 of company 2) and Osmira (183101-183106 of companies 6, 81
// "SOAP", 60 and 2), called by name as the invoiced-notes screen calls them.
#include "HostImpressao.h"
#include "NotaSaidaFixture.h"

#include <QTemporaryDir>

namespace {

class UmaTarefaTest : public NotaSaidaTest {
protected:
  // The sales parameters as the screen opens them, for the invoicing screen's company 2.
  void SetUp() override {
    NotaSaidaTest::SetUp();
    F_Nota_Faturada->Q_Parametros->ParamByName("empresa")->SetValue(2);
    F_Nota_Faturada->Q_Parametros->Open();
  }
  // The print dialog answered, then the layout.
  void Imprime(std::initializer_list<int> notas, const QString &layout, bool dialogo = true) {
    dialogs.AnswerPrint(dialogo);
    NotaSaidaTest::Imprime(notas, layout);
  }
  QString Titulo(int sequencial) const {
    return db.Scalar(QString("select string_agg(numero_titulo, ' ' order by parcela) from kovra_fin.titulo_receber "
                             "where sequencial_nota_saida = %1").arg(sequencial));
  }
  QString Sequencia(int empresa) const {
    return db.Scalar(QString("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = %1").arg(empresa));
  }
};

const char *const Velastre = "ex_impressao_nota_saida_velastre";
const char *const Osmira = "ex_impressao_nota_saida_osmira";

// Three notes, one job: a sheet each, Novapagina only between them; each note numbered from
// the company's sequence, marked, and its titles but the advance renumbered.
TEST_F(UmaTarefaTest, VelastrePrintsTheRunInOneJobAndNumbersEveryNote) {
  Imprime({183001, 183002, 183003}, Velastre);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ExpectGolden(SemHora(job.Record()), "velastre_183001_183003.record.txt");
  ExpectGolden(SemHora(job.Grid()), "velastre_183001_183003.grid.txt");
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_EQ(job.Record().count("Novapagina"), 2);
  EXPECT_EQ(job.pages.at(0).GridColumns(), 166);
  EXPECT_EQ(Nota(183001), "I 5001");
  EXPECT_EQ(Nota(183002), "I 5002");
  EXPECT_EQ(Nota(183003), "I 5003");
  EXPECT_EQ(Sequencia(2), "5003");
  EXPECT_EQ(Titulo(183001), "5001-1 183001-2");
  EXPECT_EQ(LinhaDaFolha(job, 1, 2).mid(87, 6), "005001");
  EXPECT_EQ(LinhaDaFolha(job, 1, 61).mid(85, 6), "005001");
  // 9 and 10 items: the observations from row 34; 11 from row 35; the last quantity is 3
  EXPECT_TRUE(LinhaDaFolha(job, 1, 34).mid(10).startsWith("LOTE 183001")) << LinhaDaFolha(job, 1, 34).toStdString();
  EXPECT_TRUE(LinhaDaFolha(job, 2, 34).mid(10).startsWith("LOTE 183002"));
  EXPECT_TRUE(LinhaDaFolha(job, 3, 35).mid(10).startsWith("LOTE 183003"));
  for (int l = 34; l <= 36; ++l) EXPECT_LE(LinhaDaFolha(job, 1, l).mid(10).trimmed().size(), 61);
  EXPECT_EQ(LinhaDaFolha(job, 1, 49).mid(19, 8), "DIVERSOS");
  EXPECT_EQ(LinhaDaFolha(job, 1, 51).mid(19).trimmed(), "Pedido No. - 183001");
  SalvaPdf(job, "velastre_183001_183003");
  // printed again: a new number
  jobs.clear();
  Imprime({183001}, Velastre);
  EXPECT_EQ(Nota(183001), "I 5004");
}

TEST_F(UmaTarefaTest, VelastreRowsByItemCountAndItsItemSource) {
  // 13 items: row 36; the last quantity 1 prints the species; an empty list opens and closes the job
  Imprime({183004}, Velastre);
  Imprime({}, Velastre);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_TRUE(LinhaDaFolha(jobs[0], 1, 36).mid(10).startsWith("LOTE 183004"));
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 49).mid(19, 8), "CAIXAS  ");
  EXPECT_EQ(jobs[1].pages.size(), 1u);
  EXPECT_EQ(jobs[1].Record().count("Novapagina"), 0);
  // 14 items: the observations over the last item rows; 18 reach the totals on row 40
  for (const int itens : {14, 18}) {
    db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                    "sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, "
                    "tipo_unidade_medida) select 18300400 + g, 183004, 183000 + g, 1, 1, 10, 10, '000', 5101, 'P' "
                    "from generate_series(14, %1) g on conflict do nothing").arg(itens));
    jobs.clear();
    Imprime({183004}, Velastre);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].Record().contains("Imp(36, 11, \"LOTE 183004 - ")) << itens;
    EXPECT_TRUE(jobs[0].Record().contains(QString("Imp(%1, 1, \"%2\")").arg(22 + itens).arg(183000 + itens))) << itens;
  }
  // another method reads weight times price; "METODO_J" the item's total less its discount, and
  // the form keeps that text for the runs after it
  db.Exec("update kovra_ven.item_saida_produto set desconto = 10 where id_item_saida_produto = 18300101");
  const struct {
    const char *metodo, *total;
  } casos[] = {{"N", "    231,00"}, {"METODO_J", "    207,90"}, {"N", "    207,90"}};
  for (const auto &c : casos) {
    db.Exec(QString("update kovra.config_kovra set calculo_faturamento = '%1'").arg(c.metodo));
    jobs.clear();
    Imprime({183001}, Velastre);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 23).mid(82, 10), c.total) << c.metodo;
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 23).left(26), "183001ACEM BOVINO CORTE 1 ") << c.metodo;
  }
}

// The tax block by the session company's base percentage and freight printing.
TEST_F(UmaTarefaTest, VelastreTaxBlockByBasePercentageAndFreight) {
  // the customer's postal code is of a city with a freight price of 10 % for meat
  db.Exec("update kovra_fin.cep set codigo_cidade = 22003 where cep = '04101-000'");
  db.Exec("insert into kovra_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, complemento_cidade, tipo_frete, "
          "valor_frete, aliquota_icms) values (183000, 2, 22003, 'SAO PAULO', 1, 0.40, 10)");
  const struct {
    int base, frete;
    const char *l52, *l53, *l54;
  } casos[] = {
      {0, 0, " Nat Op Base Calc ICMS  Valor do ICMS Aliq", "    5101     4.035,00         484,20  12", ""},
      // the freight and its 10 % taken out of the summary, then the freight line
      {0, 1, " Nat Op Base Calc ICMS  Valor do ICMS Aliq",
       "    5101      3.915,00                                472,20     12",
       " Base de Cálculo do Frete:          120,00              ICMS Frete:     12,00"},
      // 40 % of the freight is the base, and 10 % of it withheld
      {40, 1, " SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)",
       "     VALOR DA PRESTACAO R$              120,00", "     BASE DE CALCULO    R$               48,00"},
      {40, 0, "", "", ""},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(QString("%1 %2").arg(c.base).arg(c.frete).toStdString());
    db.Exec(QString("update kovra_ven.parametros set percentual_base = %1, imprime_frete_nota = %2").arg(c.base).arg(c.frete));
    jobs.clear();
    Imprime({183002}, Velastre);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 52).trimmed(), QString(c.l52).trimmed());
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 53).trimmed(), QString(c.l53).trimmed());
    EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 54).trimmed(), QString(c.l54).trimmed());
    if (c.base == 40 && c.frete == 1) EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 55).trimmed(), "ICMS A SER RETIDO  R$                4,80");
  }
}

// A preview, a cancelled dialog and a failing printer keep nothing: notes, titles and the
// sequence as they were; the preview cannot print numbers it does not keep.
TEST_F(UmaTarefaTest, NothingIsKeptUnlessThePrinterTookTheRun) {
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  for (const char *layout : {Velastre, Osmira}) {
    SCOPED_TRACE(layout);
    F_Nota_Faturada->RDprint->OpcoesPreview()->SetPreview(true);
    Imprime({183001, 183104}, layout);
    EXPECT_EQ(F_Nota_Faturada->RDprint->OpcoesPreview()->BotaoImprimir(), Inativo);
    F_Nota_Faturada->RDprint->OpcoesPreview()->SetPreview(false);
    Imprime({183001, 183104}, layout, false);
    falhaImpressora = true;
    Imprime({183001, 183104}, layout);
    falhaImpressora = false;
    EXPECT_EQ(Nota(183001), "G 183001");
    EXPECT_EQ(Nota(183104), "G 183104");
    EXPECT_EQ(Titulo(183001), "183001-1 183001-2");
    EXPECT_EQ(Sequencia(2), "5000");
  }
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 2);
  ASSERT_EQ(falhas.size(), 2);
  EXPECT_TRUE(falhas[0].contains("LPT1")) << falhas[0].toStdString();
  EXPECT_TRUE(jobs.empty());
}

TEST_F(UmaTarefaTest, NumbersAreReservedAgainstASecondUserAndAControlledRunCountsOneByOne) {
  EXPECT_EQ(NumeroLidoPorOutroUsuario(2, [&] { Imprime({183001}, Velastre); }), "5002");
  EXPECT_EQ(Nota(183001), "I 5001");
  // a controlled run starts at the confirmed number and numbers its notes one apart
  F_Nota_Faturada->controla_formulario = 1;
  F_Nota_Faturada->numero_nota_inicial = 7000;
  TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { jobs.push_back(job); });
  Imprime({183002, 183003}, Velastre);
  EXPECT_EQ(Nota(183002), "I 7000");
  EXPECT_EQ(Nota(183003), "I 7001");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 7002);
  // the counter never moves back
  EXPECT_EQ(Sequencia(2), "7001");
  F_Nota_Faturada->numero_nota_inicial = 6000;
  Imprime({183004}, Velastre);
  EXPECT_EQ(Nota(183004), "I 6000");
  EXPECT_EQ(Sequencia(2), "7001");
}

// Osmira's companies in one job: company 6's ICMS base, the "SOAP" company's substitution
// and closing lines, company 60's order line and the number 1000000.
TEST_F(UmaTarefaTest, OsmiraPrintsEachCompanysLines) {
  db.Exec("update kovra_ven.parametros set imprime_tipo_nota = 3");
  F_Nota_Faturada->Q_Parametros->Close();
  F_Nota_Faturada->Q_Parametros->Open();
  Imprime({183101, 183102, 183103}, Osmira);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ExpectGolden(SemHora(job.Record()), "osmira_183101_183103.record.txt");
  ExpectGolden(SemHora(job.Grid()), "osmira_183101_183103.grid.txt");
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_EQ(Nota(183101), "I 6001");
  EXPECT_EQ(Nota(183102), "I 183001");
  EXPECT_EQ(Nota(183103), "I 1000000");
  EXPECT_EQ(LinhaDaFolha(job, 1, 8).mid(104, 2), "XX");
  EXPECT_EQ(LinhaDaFolha(job, 1, 68).mid(106).trimmed(), "006001");
  EXPECT_EQ(LinhaDaFolha(job, 1, 59).trimmed(), "BASE ICMS(R$ 794,00)");
  EXPECT_FALSE(job.PageGrid(1).contains("BASE ICMS(R$"));
  // "SOAP" prints base and ICMS beside its substitution, and its three closing lines
  EXPECT_EQ(LinhaDaFolha(job, 2, 45).mid(25).simplified(), "794,00 95,28 1.111,60 104,81 794,00");
  EXPECT_EQ(LinhaDaFolha(job, 2, 60).trimmed(), "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278");
  EXPECT_FALSE(job.PageGrid(0).contains("ARTIGO 278"));
  EXPECT_EQ(LinhaDaFolha(job, 3, 69).mid(114).trimmed(), "Pedido No. - 183103");
  EXPECT_EQ(LinhaDaFolha(job, 3, 60).trimmed(), "Pedido No. - 183103     -    - 01/12/2026");
  EXPECT_EQ(LinhaDaFolha(job, 3, 68).mid(106).trimmed(), "1000000");
  SalvaPdf(job, "osmira_183101_183103");
}

TEST_F(UmaTarefaTest, OsmiraDiscountBlockIpiColumnsAndVolumes) {
  // type 2: no mark; the IPI columns; a non-"SOAP" company's substitution prints no ICMS
  db.Exec("update kovra_ven.parametros set imprime_tipo_nota = 2, imprime_ipi_nota = 1");
  F_Nota_Faturada->Q_Parametros->Close();
  F_Nota_Faturada->Q_Parametros->Open();
  db.Exec("update kovra_mat.nota_saida set observacoes_corpo = 'OBSERVACAO DA NOTA ' || sequencial_nota_saida "
          "where sequencial_nota_saida in (183104, 183105)");
  db.Exec("insert into kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, "
          "aliquota, imposto_debitado) values (1183000, 18310501, 'ICMSST', 100, 18, 6)");
  Imprime({183104, 183105, 183106}, Osmira);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ExpectGolden(SemHora(job.Grid()), "osmira_183104_183106.grid.txt");
  EXPECT_FALSE(job.Grid().contains("XX"));
  // 9 items and a discount: the block on rows 35 to 38 (over the last items), observations from 39
  EXPECT_EQ(LinhaDaFolha(job, 1, 35).mid(120, 18), "SUBTOTAL.........:");
  EXPECT_EQ(LinhaDaFolha(job, 1, 35).mid(148, 8), "3.435,00");
  EXPECT_EQ(LinhaDaFolha(job, 1, 38).mid(120, 36), "VALOR TOTAL......:          3.555,00");
  EXPECT_EQ(LinhaDaFolha(job, 1, 39).trimmed(), "OBSERVACAO DA NOTA 183104");
  // 10: the block after the last item, rows 38 to 41, and the observations on 41
  EXPECT_EQ(LinhaDaFolha(job, 2, 39).mid(120).trimmed(), "DESCONTO (5,00%) :            201,75");
  EXPECT_EQ(LinhaDaFolha(job, 2, 41).mid(120, 19), "VALOR TOTAL......: ");
  EXPECT_EQ(LinhaDaFolha(job, 2, 41).mid(8, 25), "OBSERVACAO DA NOTA 183105");
  EXPECT_EQ(LinhaDaFolha(job, 2, 45).mid(25).simplified(), "0,00 0,00 100,00 6,00 4.035,00");
  EXPECT_EQ(LinhaDaFolha(job, 2, 28).mid(141).simplified(), "12,00 0,00 0,00");
  EXPECT_EQ(LinhaDaFolha(job, 3, 54).mid(33, 8), "DIVERSOS");
}

// The freight service withheld: within one state rows 57 and 58 and the responsibility on 59,
// across states the base and the tax too; without item weights the note's own weight.
TEST_F(UmaTarefaTest, OsmiraFreightServiceByStateAndTheNotesWeight) {
  db.Exec("update kovra_ven.parametros set percentual_base = 40, imprime_frete_nota = 1");
  db.Exec("update kovra_ven.item_saida_produto set peso = 0 where sequencial_nota_saida = 183106");
  db.Exec("update kovra_mat.nota_saida set peso_liquido = 999 where sequencial_nota_saida = 183106");
  Imprime({183106}, Osmira);
  db.Exec("update kovra_fis.empresa set uf = 'SP' where codigo_empresa = 2");
  Imprime({183106}, Osmira);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 58).trimmed(), "VALOR DA PRESTACAO R$              120,00");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 59).trimmed(), "BASE DE CALCULO    R$               48,00");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 60).trimmed(), "ICMS A SER RETIDO  R$                5,76");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 61).trimmed(), "RESPONSAVEL PELO ICMS - GANFIRO EXPORT. DE ALIM. E LOGISTICA LTDA");
  EXPECT_EQ(LinhaDaFolha(jobs[1], 1, 59).trimmed(), "RESPONSAVEL PELO ICMS - GANFIRO EXPORT. DE ALIM. E LOGISTICA LTDA");
  EXPECT_EQ(LinhaDaFolha(jobs[1], 1, 54).mid(151).trimmed(), "999,000");
}

// kovra-host printing an Osmira note headless into a folder: numbered and marked.
TEST(OsmiraHost, PrintsANoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_nota_saida_osmira", "--note", "183106", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 183106"),
            "I 5001");
}

}  // namespace
