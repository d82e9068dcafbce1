// The continuous forms that print the browser's clausula_in notes in one job after the set-up:
// Solvenda on RDprint2 and Sabrino on RDprint3 (demo notes 183201-183205 of companies 3 and 60).
#include "HostImpressao.h"
#include "NotaSaidaFixture.h"

#include <QTemporaryDir>

namespace {

class ClausulaInTest : public NotaSaidaTest {
protected:
  // The browser's key text as its note action leaves it, then the layout.
  void Imprime(const QString &notas, const QString &layout) {
    F_Nota_Faturada->clausula_in = notas;
    NotaSaidaTest::Imprime({}, layout);
  }
  QString Documentos(int pedido) const {
    return db.Scalar(QString("select string_agg(distinct coalesce(c.documento, '-'), ' ') from kovra_ven.conta_corrente_produto c "
                             "join kovra_ven.item_pedido i on i.sequencial_item_pedido = c.sequencial_conta_corrente "
                             "where i.sequencial_pedido = %1").arg(pedido));
  }
  QString Marcada(int nota) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida || ' ' || coalesce(serie, '-') from kovra_mat.nota_saida "
                             "where sequencial_nota_saida = %1").arg(nota));
  }
};

const char *const Solvenda = "ex_impressao_nota_saida_solvenda";
const char *const Sabrino = "ex_impressao_nota_saida_sabrino";

// 16 rows, the observation counted twice: one sheet; 18 product rows: the carry at row 39, the
// asterisks, and the totals on a second sheet that repeats the header.
TEST_F(ClausulaInTest, SolvendaCarriesTheTotalOverTheSheetsOfALongNote) {
  Imprime("183201,183203", Solvenda);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ExpectGolden(SemHora(job.Record()), "solvenda_183201_183203.record.txt");
  ExpectGolden(SemHora(job.Grid()), "solvenda_183201_183203.grid.txt");
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_EQ(LinhaDaFolha(job, 1, 3).mid(123).trimmed(), "183201");
  EXPECT_TRUE(LinhaDaFolha(job, 1, 37).mid(14).startsWith("PRODUTO SUJEITO A INSPECAO FEDERAL")) << job.PageGrid(0).toStdString();
  EXPECT_FALSE(job.PageGrid(0).contains("A TRANSPORTAR"));
  EXPECT_TRUE(LinhaDaFolha(job, 2, 39).mid(27).startsWith("A TRANSPORTAR....    ")) << job.PageGrid(1).toStdString();
  EXPECT_EQ(LinhaDaFolha(job, 2, 42).mid(13, 6), "******");
  EXPECT_EQ(LinhaDaFolha(job, 2, 63).mid(123).trimmed(), "183203");
  EXPECT_EQ(LinhaDaFolha(job, 3, 10).left(40).trimmed(), "EMPORIO PAULISTA DE CARNES LTDA");
  EXPECT_FALSE(job.PageGrid(2).contains("DE TRANSPORTE"));
  EXPECT_TRUE(LinhaDaFolha(job, 3, 42).mid(113).trimmed().size() > 0);
  // five titles two to a row; marked under their own numbers, no series on an open form
  EXPECT_EQ(LinhaDaFolha(job, 2, 19).mid(1, 8), "183203-5");
  EXPECT_EQ(Marcada(183201), "I 183201 1");
  EXPECT_EQ(Marcada(183203), "I 183203 1");
  SalvaPdf(job, "solvenda_183201_183203");
}

// 17 rows whose observation counts twice do not break; past 18 rows the next sheet brings the
// total forward on row 21 and holds the rows from 22.
TEST_F(ClausulaInTest, SolvendaBringsTheTotalForwardOnRow21) {
  db.Exec("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
          "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
          "select 18320300 + g, 183203, 183000 + g, 1, 1, 10, 10, '000', 5101, 'P' from generate_series(19, 20) g");
  Imprime("183202,183203", Solvenda);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_FALSE(job.PageGrid(0).contains("TRANSPORTAR"));
  EXPECT_EQ(LinhaDaFolha(job, 3, 21).trimmed(), "DE TRANSPORTE .....  10.839,00");
  EXPECT_TRUE(LinhaDaFolha(job, 3, 22).trimmed().startsWith("183019 ACEM BOVINO CORTE 19")) << LinhaDaFolha(job, 3, 22).toStdString();
  EXPECT_TRUE(LinhaDaFolha(job, 3, 23).trimmed().startsWith("183020 ACEM BOVINO CORTE 20"));
}

TEST_F(ClausulaInTest, SolvendaEdgeCases) {
  // a null rate prints "%", a number of seven digits its last six, no carrier "O PROPRIO"
  // with the separators alone; the controlled form marks series 'U', one number apart
  db.Exec("update kovra_ven.item_grupo_icms set aliquota_icms = null");
  F_Nota_Faturada->controla_formulario = 1;
  F_Nota_Faturada->numero_nota_inicial = 1234567;
  Imprime("183204,183205", Solvenda);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 3).mid(123).trimmed(), "234567");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 2, 3).mid(123).trimmed(), "234568");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 47).left(20).trimmed(), "O PROPRIO");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 47).mid(106).trimmed(), "../-");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 21).mid(132, 4), "   %");
  EXPECT_EQ(LinhaDaFolha(jobs[0], 1, 17).mid(23, 8), "C/APRES.");
  EXPECT_EQ(Marcada(183204), "I 183204 U");
  // not a list of numbers: refused before any SQL; an empty one prints an empty job
  jobs.clear();
  Imprime("183201) OR (1=1", Solvenda);
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_TRUE(jobs.empty());
  Imprime("", Solvenda);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Marcada(183201), "G 183201 1");
}

// Solvenda numbers nothing: it marks from the preview once printed from there.
TEST_F(ClausulaInTest, SolvendaMarksFromThePreviewOnlyWhenPrinted) {
  bool imprime = false;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    if (imprime) d.OnPrint();
  });
  preview = true;
  Imprime("183201", Solvenda);
  EXPECT_EQ(Marcada(183201), "G 183201 1");
  imprime = true;
  Imprime("183201", Solvenda);
  EXPECT_EQ(Marcada(183201), "I 183201 1");
  SetPreviewHook(nullptr);
}

// 16 counted rows on one sheet; 17 break after 16 and carry; the rural property; the index;
// every note numbered, marked and its stock entries stamped with its number.
TEST_F(ClausulaInTest, SabrinoPrintsTheRunNumbersMarksAndStamps) {
  Imprime("183201,183202,183203,183204", Sabrino);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  const textprint::Job &job = jobs[0];
  ExpectGolden(SemHora(job.Record()), "sabrino_183201_183204.record.txt");
  ExpectGolden(SemHora(job.Grid()), "sabrino_183201_183204.grid.txt");
  {
    // the bytes the dot-matrix printer gets, its compressed pitch among them
    TRDprint p;
    const_cast<textprint::Job &>(p.Job()) = job;
    ExpectGolden(p.EscP(), "sabrino_183201_183204.escp");
  }
  EXPECT_EQ(job.pages.at(0).GridColumns(), 96);
  // 16 counted rows: one sheet; 17: 16 rows, the carry on row 38, the next sheet from row 22
  ASSERT_EQ(job.pages.size(), 6u);
  EXPECT_FALSE(job.PageGrid(0).contains("TRANSPORTAR"));
  EXPECT_EQ(LinhaDaFolha(job, 2, 38).trimmed(), "A TRANSPORTAR....    8.776,00");
  EXPECT_EQ(LinhaDaFolha(job, 2, 39).trimmed(), "Nr. Pedido: 183202");
  EXPECT_EQ(LinhaDaFolha(job, 2, 42).mid(7, 6), "******");
  EXPECT_EQ(LinhaDaFolha(job, 3, 22).trimmed(), "DE TRANSPORTE .....  8.776,00");
  // titles in dollars at the index's value, four of five; "REAL" and payment on presentation
  EXPECT_EQ(LinhaDaFolha(job, 4, 17).left(45).simplified(), "3-1 29/12/2026 11.397,36");
  EXPECT_FALSE(job.PageGrid(3).contains("3-5"));
  EXPECT_EQ(LinhaDaFolha(job, 6, 17).simplified(), "4-1 C/APRES. 307,50");
  // the rural property's address, city, state and registration; the customer's name and number
  EXPECT_EQ(LinhaDaFolha(job, 6, 10).simplified(), "EMPORIO PAULISTA DE CARNES LTDA 61.585.865/0001-51 01/12/2026");
  EXPECT_EQ(LinhaDaFolha(job, 6, 12).simplified(), "FAZENDA BOA ESPERANCA-ROD GO 174 KM 40 75901-970 01/12/2026");
  EXPECT_EQ(LinhaDaFolha(job, 6, 14).simplified(), "RIO VERDE GO 0183000183");
  // an observation of 56 characters: 55 on one line, the last on the next
  EXPECT_EQ(LinhaDaFolha(job, 6, 23).trimmed(), "MANTER REFRIGERADO ENTRE 0 E 4 GRAUS, CONSUMIR EM 3 DIA");
  EXPECT_EQ(LinhaDaFolha(job, 6, 24).trimmed(), "S");
  // no carrier: "O PROPRIO", the load list's driver and the separators alone
  EXPECT_EQ(LinhaDaFolha(job, 6, 47).simplified(), "O PROPRIO - PEDRO ALVES DA SILVA 1 ABC1D23 ../-");
  EXPECT_EQ(LinhaDaFolha(job, 5, 47).simplified(), "TRANSPORTES RIO VERDE LTDA - PEDRO ALVES DA SILVA 1 ABC1D23 12.345.678/0001-95");
  // the declaration of 374 characters: row 59 holds its last 14
  EXPECT_EQ(LinhaDaFolha(job, 6, 59).trimmed(), "COM O SR. JOAO");
  EXPECT_EQ(Marcada(183201), "I 1 1");
  EXPECT_EQ(Marcada(183202), "I 2 1");
  EXPECT_EQ(Marcada(183204), "I 4 1");
  EXPECT_EQ(Documentos(183201), "1");
  EXPECT_EQ(Documentos(183204), "4");
  SalvaPdf(job, "sabrino_183201_183204");
}

TEST_F(ClausulaInTest, SabrinoEdgeCases) {
  // company 60's next number 1000000 is skipped; a printed note keeps its number; row 54 holds
  // the order's observation and the declaration's second piece
  db.Exec("update kovra_ven.pedido set observacao_nota = 'ENTREGAR NA FAZENDA' where sequencial_pedido = 183205");
  Imprime("183205", Sabrino);
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].Record().contains("Imp(54, 10, \"ENTREGAR NA FAZENDA\")")) << jobs[0].Record().toStdString();
  EXPECT_TRUE(jobs[0].Record().contains("ImpF(54, 2, \"do(s) e acondicionado(s)")) << jobs[0].Record().toStdString();
  EXPECT_EQ(Marcada(183205), "I 1000001 1");
  jobs.clear();
  Imprime("183205", Sabrino);
  EXPECT_EQ(Marcada(183205), "I 1000001 1");
  EXPECT_EQ(Documentos(183205), "1000001");
  // a preview, a cancelled set-up and a failing printer keep nothing
  db.Exec("update kovra_ven.conta_corrente_produto set documento = null");
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  preview = true;
  Imprime("183201", Sabrino);
  EXPECT_EQ(F_Nota_Faturada->RDprint3->OpcoesPreview()->BotaoImprimir(), Inativo);
  EXPECT_EQ(previews, 1);
  SetPreviewHook(nullptr);
  preview = false;
  confirma = false;
  Imprime("183201", Sabrino);
  confirma = true;
  falhaImpressora = true;
  Imprime("183201", Sabrino);
  falhaImpressora = false;
  EXPECT_EQ(Marcada(183201), "G 183201 1");
  EXPECT_EQ(Documentos(183201), "-");
  EXPECT_EQ(db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 3"), "0");
}

// kovra-host printing a Sabrino note headless into a folder: numbered and marked.
TEST(SabrinoHost, PrintsANoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", "ex_impressao_nota_saida_sabrino", "--note", "183204", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint3.calls.txt", "001-RDprint3.escp", "001-RDprint3.grid.txt", "001-RDprint3.pdf"}));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 183204"),
            "I 1");
}

}  // namespace
