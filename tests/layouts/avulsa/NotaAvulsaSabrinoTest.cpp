// Sabrino's stand-alone forms (its own, Plenzo's of company 3, Brivane's of company 7), Osmira's
// and Solvenda's, from their demo notes 202001-202999: called by name as the host calls them,
// printed to a spool that keeps every job, compared with their golden call record and page
// grid, and the rows the run wrote read back.
#include "Golden.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "SalvaPdf.h"
#include "SegundoUsuario.h"
#include "TelaFixture.h"
#include "U_Nota_Avulsa.h"

#include <PrintPreview.h>
#include <Printers.h>
#include <RDprint.h>
#include <SysUtils.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <thread>

namespace {

// The time the forms print is the computer's: the goldens hold it as "hh:mm:ss".
QByteArray SemHora(const QString &texto) {
  return QString(texto).replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss").toUtf8();
}

// Line n of a page of the job, without the grid's margin: column c at index c - 1.
QString Linha(const textprint::Job &job, int pagina, int n) { return job.PageGrid(pagina).split('\n').value(n).mid(4); }

class NotaAvulsaSabrinoTest : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    TRDprint::SetSetupHook([this](TRDprint &) { return confirma; });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
  }
  void TearDown() override {
    SetPreviewHook(nullptr);
    delete F_Nota_Avulsa;
    F_Nota_Avulsa = nullptr;
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    TelaFixture::TearDown();
  }
  // The notes under key 0, the layout called with a fresh printer of the host's page.
  void Imprime(const QString &layout, std::initializer_list<int> notas) {
    jobs.clear();
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    PreparaImpressoraNotaAvulsa(impressora);
    Application->Invoke(&chamador, [&] { ChamaProcedimentoExportado(layout, &chamador, &impressora); });
  }
  // Situation, number and state of the note, then its titles' numbers.
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select n.situacao || ' ' || n.nota_saida || coalesce(' ' || (select string_agg(t.numero_titulo, ' ' "
                             "order by t.sequencial_titulo_receber) from kovra_fin.titulo_receber t where "
                             "t.sequencial_nota_saida = n.sequencial_nota_saida), '') from kovra_mat.nota_saida n "
                             "where n.sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  QString Contador(int empresa) const {
    return db.Scalar(QString("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = %1").arg(empresa));
  }
  // Products "PRODUTO k" of 10,00 added to a note, the observation of product 202003 (made
  // here) where given.
  void Produtos(int nota, int n, const QString &observacao = {}) {
    if (!observacao.isEmpty())
      db.Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
                      "observacao) values (202003, '20203', 'PRODUTO', 202001, '%1') on conflict (sequencial_produto) do "
                      "update set observacao = excluded.observacao")
                  .arg(observacao));
    db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                    "codigo_produto, codigo_unidade_medida, quantidade, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms) select %1 + g + (select count(*) from "
                    "kovra_mat.item_nota_servico where sequencial_nota_saida = %2), %2, 'P', %4, 'UN', 1, 'PRODUTO ' || g, "
                    "10, 10, 5101, '000', 12 from generate_series(1, %3) g")
                .arg(2020000 + nota % 1000 * 100)
                .arg(nota)
                .arg(n)
                .arg(observacao.isEmpty() ? 20202 : 20203));
  }
  void SemItens(int nota) { db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = %1").arg(nota)); }
  void NaoImpressa(int nota) {
    db.Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1").arg(nota));
  }
  bool confirma = true, falhaImpressora = false;
  std::vector<textprint::Job> jobs;
};

// Each form from its demo note, all reached through Sabrino's export: one job, the golden
// page (and the printer's bytes of Sabrino's own), the note numbered with its company's next
// number (1000000 passed over), its titles after it, the customer's state written, the
// counter at it; the width holds the rightmost field.
TEST_F(NotaAvulsaSabrinoTest, EachFormOfTheGroupNumbersAndPrintsItsDemoNote) {
  struct Caso {
    int nota;
    const char *golden;
    const char *marcada;
    int empresa;
    const char *contador;
  };
  const Caso casos[] = {
      {202001, "avulsa_sabrino_202001", "I 1000001 1000001-1 1000001-2 1000001-3", 58, "1000001"},
      {202101, "avulsa_plenzo_202101", "I 1 1-1 1-2 1-3 1-4 1-5", 3, "1"},
      {202201, "avulsa_brivane_202201", "I 7701 7701-1 7701-2", 7, "7701"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.golden);
    Imprime("ex_impressao_nota_avulsa_sabrino", {c.nota});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHora(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHora(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    SalvaPdf(jobs[0], c.golden);
    if (c.empresa == 58) {
      TRDprint p;
      const_cast<textprint::Job &>(p.Job()) = jobs[0];
      ExpectGolden(p.EscP(), QString(c.golden) + ".escp");
    }
    EXPECT_EQ(Nota(c.nota), c.marcada);
    EXPECT_EQ(Contador(c.empresa), c.contador);
    EXPECT_EQ(db.Scalar(QString("select uf from kovra_mat.nota_saida where sequencial_nota_saida = %1").arg(c.nota)), "GO");
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 166);
  }
  // printed again: the same number, nothing written
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(202101), "I 1 1-1 1-2 1-3 1-4 1-5");
  EXPECT_EQ(Contador(3), "1");
  // a mix of Plenzo's and Brivane's notes is refused, nothing printed or written
  dialogs.Answer(mrOk, "formulários diferentes");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202001, 202201});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(falhas, QStringList());
}

// Sabrino's own form: 13 item lines on one sheet, the 14th opens the next below the total
// brought forward at row 22; the packaging declaration for the product under lot control
// with an observation, the additional data otherwise; with controla_formulario 1 nothing is
// numbered, the note prints its stored number and is only marked.
TEST_F(NotaAvulsaSabrinoTest, SabrinoCarriesThirteenLinesAndDeclaresThePackaging) {
  Imprime("ex_impressao_nota_avulsa_sabrino", {202001});
  ASSERT_EQ(jobs.size(), 1u);
  const QString grade = jobs[0].Grid();
  EXPECT_TRUE(grade.contains("Declaramos que o(s) produto(s)")) << grade.toStdString();
  EXPECT_TRUE(grade.contains("(64) 3620-0000.")) << grade.toStdString();
  EXPECT_FALSE(grade.contains("PEDIDO 202001."));
  EXPECT_EQ(Linha(jobs[0], 0, 23).mid(6).trimmed(), "PRODUTO PERIGOSO - CLASSE 9 - ONU 3082");
  // 202002: one product without observation, to a farm: its name and address, no district
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202002});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs[0], 0, 12).mid(1).startsWith("FAZENDA BOA ESPERANCA-RODOVIA GO-174, KM 30"))
      << Linha(jobs[0], 0, 12).toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 14).mid(62, 12), "10.987.654-3");
  // additional data of 43 characters: two rows of 42 in comp12
  EXPECT_EQ(Linha(jobs[0], 0, 54).trimmed(), "PAGAMENTO EM CONTA DO BANCO DO BRASIL 2020");
  EXPECT_EQ(Linha(jobs[0], 0, 55).trimmed(), ".");
  EXPECT_EQ(Nota(202002), "I 1 0-1");
  EXPECT_EQ(Contador(58), "1000001");
  // 13 lines, then 14
  db.Exec("update kovra.config_kovra set controla_formulario = 0");
  NaoImpressa(202002);
  Produtos(202002, 12);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202002});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(6).trimmed().left(10), "PRODUTO 12");
  NaoImpressa(202002);
  Produtos(202002, 1);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202002});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 35).mid(27).trimmed(), "A TRANSPORTAR....    420,00");
  EXPECT_EQ(Linha(jobs[0], 0, 42).mid(7, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 0, 63).mid(4).trimmed(), "000003");
  EXPECT_EQ(Linha(jobs[0], 1, 2).mid(62).trimmed(), "XX                     1000003");
  EXPECT_EQ(Linha(jobs[0], 1, 22).trimmed(), "DE TRANSPORTE ..... 420,00");
  EXPECT_TRUE(Linha(jobs[0], 1, 23).contains("PRODUTO 1 ")) << jobs[0].PageGrid(1).toStdString();
  EXPECT_EQ(Linha(jobs[0], 1, 44).mid(81).trimmed(), "300,00");
  EXPECT_EQ(Nota(202002), "I 1000003 1000003-1");
}

// Plenzo: 8 product lines on a sheet, the 9th below the brought-forward line of the next;
// five services and no product fill rows 33-37 and change the sheet; a service of 69
// characters takes three rows; observations of 55 and 56 characters take one and two rows;
// the withholdings under their heading.
TEST_F(NotaAvulsaSabrinoTest, PlenzoCarriesProductsAndServicesOverSheets) {
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 53).trimmed(), "RETENCAO CONFORME LEI 10833/2003");
  EXPECT_EQ(Linha(jobs[0], 0, 54).trimmed(), "COFINS      3,00%         7,50");
  EXPECT_EQ(Linha(jobs[0], 0, 55).trimmed(), "PIS         0,65%         1,63");
  EXPECT_EQ(Linha(jobs[0], 0, 36).mid(81).trimmed(), "12,50");
  EXPECT_EQ(Linha(jobs[0], 0, 38).mid(81).trimmed(), "250,00");
  EXPECT_EQ(Linha(jobs[0], 0, 41).mid(81).trimmed(), "1.000,00");
  // observations of 55 and 56 characters
  const QString o55 = QString("OBSERVACAO ").leftJustified(55, '.'), o56 = QString("OBSERVACAO ").leftJustified(56, '.');
  for (const QString &o : {o55, o56}) {
    NaoImpressa(202101);
    db.Exec(QString("update kovra_ven.produto set observacao = '%1' where sequencial_produto = 202001").arg(o));
    Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Linha(jobs[0], 0, 22).mid(6).trimmed(), o.left(55)) << o.size();
    EXPECT_EQ(Linha(jobs[0], 0, 23).mid(6, 24).trimmed(), o.size() > 55 ? QString(".") : QString("SAL MINERAL BOVINO 30 KG"))
        << jobs[0].PageGrid(0).toStdString();
  }
  // 8 products, then 9, no service
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 202101;"
          "update kovra_ven.produto set observacao = null where sequencial_produto = 202001");
  NaoImpressa(202101);
  Produtos(202101, 8);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  NaoImpressa(202101);
  Produtos(202101, 1);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 29).mid(27).trimmed(), "A TRANSPORTAR....    80,00");
  EXPECT_EQ(Linha(jobs[0], 0, 62).mid(4).trimmed(), "5");
  EXPECT_EQ(Linha(jobs[0], 1, 1).mid(62).trimmed(), "XX                     000005");
  EXPECT_EQ(Linha(jobs[0], 1, 21).trimmed(), "DE TRANSPORTE ..... 80,00");
  EXPECT_TRUE(Linha(jobs[0], 1, 22).contains("PRODUTO 1 ")) << jobs[0].PageGrid(1).toStdString();
  EXPECT_EQ(Nota(202101), "I 5 5-1 5-2 5-3 5-4 5-5");
  // five services and no product; the first of 69 characters
  SemItens(202101);
  NaoImpressa(202101);
  db.Exec("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, "
          "codigo_unidade_medida, quantidade, descricao, valor_unitario, valor_total, codigo_natureza_operacao, "
          "codigo_situacao_tributaria, icms, iss) select 2021100 + g, 202101, 'S', 901, 'HR', 1, "
          "case g when 1 then rpad('SERVICO 1 ', 69, '.') else 'SERVICO ' || g end, 10, 10, 5933, '000', 0, 5 "
          "from generate_series(1, 5) g");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 33).mid(1), QString("SERVICO 1 ").leftJustified(68, '.'));
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(1).trimmed(), ".");
  EXPECT_TRUE(Linha(jobs[0], 0, 35).left(70).trimmed().isEmpty());
  EXPECT_EQ(Linha(jobs[0], 0, 36).mid(1, 9), "SERVICO 2");
  EXPECT_EQ(Linha(jobs[0], 0, 37).mid(1, 9), "SERVICO 3");
  EXPECT_EQ(Linha(jobs[0], 1, 21).trimmed(), "DE TRANSPORTE ..... 30,00");
  EXPECT_EQ(Linha(jobs[0], 1, 35).mid(1, 9), "SERVICO 4");
  EXPECT_EQ(Linha(jobs[0], 1, 36).mid(1, 9), "SERVICO 5");
  EXPECT_EQ(Linha(jobs[0], 1, 38).mid(81).trimmed(), "50,00");
  EXPECT_TRUE(jobs[0].PageGrid(1).count("RETENCAO CONFORME LEI") == 1);
  // a service of a product with an observation: the observation in the product area, the
  // next service on the row below
  SemItens(202101);
  NaoImpressa(202101);
  db.Exec("update kovra_ven.produto set observacao = 'APLICAR COM EPI' where sequencial_produto = 202002;"
          "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, "
          "codigo_unidade_medida, quantidade, descricao, valor_unitario, valor_total, codigo_natureza_operacao, "
          "codigo_situacao_tributaria, icms, iss) values (2021201, 202101, 'S', 20202, 'HR', 1, 'SERVICO 1', 10, 10, 5933, "
          "'000', 0, 5), (2021202, 202101, 'S', 901, 'HR', 1, 'SERVICO 2', 10, 10, 5933, '000', 0, 5)");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(6).trimmed(), "APLICAR COM EPI");
  EXPECT_EQ(Linha(jobs[0], 0, 33).mid(1, 9), "SERVICO 1");
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(1, 9), "SERVICO 2");
}

// Brivane: 19 lines on a sheet, the 20th below the brought-forward line of the next with the
// whole header again; no ISS row prints 0,00; additional data of 41, 42 and 43 characters; a
// product under lot control with an observation leaves them out, without one it does not.
TEST_F(NotaAvulsaSabrinoTest, BrivaneCarriesNineteenLinesAndItsAdditionalData) {
  struct Adicionais {
    int tamanho;
    const char *linha52, *linha53;
  };
  // the herbicide without its observation: the lot flag stays clear
  db.Exec("update kovra_ven.produto set observacao = null where sequencial_produto = 202001");
  for (const Adicionais &c : {Adicionais{41, "default", ""}, Adicionais{42, "comp12", ""}, Adicionais{43, "comp12", "X"}}) {
    NaoImpressa(202201);
    db.Exec(QString("update kovra_mat.nota_saida set observacoes_adicionais = rpad('PAGAMENTO ', %1, 'X') "
                    "where sequencial_nota_saida = 202201")
                .arg(c.tamanho));
    Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Linha(jobs[0], 0, 52).mid(1).trimmed(), QString("PAGAMENTO ").leftJustified(c.tamanho, 'X').left(42)) << c.tamanho;
    EXPECT_EQ(Linha(jobs[0], 0, 53).trimmed(), c.linha53) << c.tamanho;
    EXPECT_EQ(jobs[0].Record().contains(QRegularExpression("ImpF\\(52, 2, .*comp12")), QString(c.linha52) == "comp12")
        << jobs[0].Record().toStdString();
  }
  // the lot-controlled herbicide with its observation: no additional data; without it, they print
  db.Exec("update kovra_ven.produto set observacao = 'MANTER LONGE DE ALIMENTOS' where sequencial_produto = 202001");
  NaoImpressa(202201);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs[0], 0, 52).trimmed().isEmpty()) << Linha(jobs[0], 0, 52).toStdString();
  db.Exec("update kovra_ven.produto set observacao = null where sequencial_produto = 202001");
  NaoImpressa(202201);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(Linha(jobs[0], 0, 52).trimmed().isEmpty());
  // no ISS row; 19 one-line products, then 20
  db.Exec("delete from kovra_fis.tributacao_saida where sequencial_nota_saida = 202201");
  SemItens(202201);
  NaoImpressa(202201);
  Produtos(202201, 19);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 43).mid(5, 4), "0,00");
  EXPECT_EQ(Linha(jobs[0], 0, 43).mid(20, 4), "0,00");
  NaoImpressa(202201);
  Produtos(202201, 1);
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 37).mid(27).trimmed(), "A TRANSPORTAR....    190,00");
  EXPECT_EQ(Linha(jobs[0], 0, 43).mid(1, 10), "**********");
  EXPECT_EQ(Linha(jobs[0], 1, 18).mid(27).trimmed(), "DE TRANSPORTE ..... 190,00");
  EXPECT_TRUE(Linha(jobs[0], 1, 19).contains("PRODUTO 1 ")) << jobs[0].PageGrid(1).toStdString();
  EXPECT_EQ(Linha(jobs[0], 1, 11).mid(1, 25), Linha(jobs[0], 0, 11).mid(1, 25));
  EXPECT_EQ(Linha(jobs[0], 1, 15).mid(62, 12), Linha(jobs[0], 0, 15).mid(62, 12));
}

// Nothing is numbered or marked unless the job printed: a cancelled set-up, a failing printer;
// a company without sequence row is named and nothing is written; the lock holds until the run
// ends, so a second user waits and reads the number after the printed one.
TEST_F(NotaAvulsaSabrinoTest, NumbersOnlyAPrintedJobAndHoldsTheLockToTheEnd) {
  confirma = false;
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(202101), "G 0 0-1 0-2 0-3 0-4 0-5");
  confirma = true;
  falhaImpressora = true;
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(Nota(202201), "G 0 0-1 0-2");
  EXPECT_EQ(Contador(7), "7700");
  falhaImpressora = false;
  falhas.clear();
  db.Exec("delete from kovra_mat.nota_saida_sequencia where codigo_empresa = 7");
  dialogs.Answer(mrOk, "A empresa 7 não tem sequência de notas (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA): nada foi impresso.");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202201});
  EXPECT_EQ(falhas, QStringList());
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(202201), "G 0 0-1 0-2");
  // a title that cannot take the number: the run rolls back, the message names the note
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 9 where codigo_empresa = 3;"
          "update kovra_fin.titulo_receber set numero_titulo = '0-' || rpad('1', 38, '0') where sequencial_titulo_receber = 202921");
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  EXPECT_TRUE(jobs.empty());
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("A nota 10 (sequencial 202101) não pôde ser numerada: ")) << falhas[0].toStdString();
  EXPECT_EQ(Nota(202101), "G 0 0-1" + QString(37, '0') + " 0-2 0-3 0-4 0-5");
  EXPECT_EQ(Contador(3), "9");
  falhas.clear();
  db.Exec("update kovra_fin.titulo_receber set numero_titulo = '0-1' where sequencial_titulo_receber = 202921");
  std::unique_ptr<TSegundoUsuario> outro;
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) {
    jobs.push_back(job);
    outro = std::make_unique<TSegundoUsuario>(db, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(outro->Leu()) << "the number was not reserved";
  });
  Imprime("ex_impressao_nota_avulsa_sabrino", {202101});
  ASSERT_TRUE(outro);
  EXPECT_EQ(Nota(202101), "I 10 10-1 10-2 10-3 10-4 10-5");
  EXPECT_EQ(outro->Proximo(), "11");
}

// Osmira after the list's print dialog, in its preview: the demo note of company 60 takes
// 999999 and prints with its IPI columns, "XX", the freight block and its order number,
// committed once printed from the preview; company 6 prints the "BASE ICMS" line and the ICMS
// table; a "SOAP" company prints its own ICMS beside the substituted one, another "0,00".
TEST_F(NotaAvulsaSabrinoTest, OsmiraNumbersThroughItsPreviewAndPrintsItsCompanysParameters) {
  // company 60's counter one short of the last six-digit number (the demo's is at 999999)
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 999998 where codigo_empresa = 60");
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  bool imprime = true;
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    ++previews;
    if (imprime) d.PrintButton()->click();
  });
  const auto osmira = [&](int nota) {
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_osmira", {nota});
  };
  // closed unprinted: nothing numbered; cancelled dialog: nothing at all
  imprime = false;
  osmira(202301);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Nota(202301), "G 0 0-1 0-2");
  EXPECT_EQ(Contador(60), "999998");
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_osmira", {202301});
  EXPECT_EQ(previews, 1);
  imprime = true;
  struct Caso {
    int nota;
    const char *golden, *marcada;
  };
  for (const Caso &c : {Caso{202301, "avulsa_osmira_202301", "I 999999 999999-1 999999-2"},
                        Caso{202302, "avulsa_osmira_202302", "I 6001 6001-1"},
                        Caso{202303, "avulsa_osmira_202303", "I 1000000 1000000-1"}}) {
    SCOPED_TRACE(c.golden);
    osmira(c.nota);
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHora(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHora(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    SalvaPdf(jobs[0], c.golden);
    EXPECT_EQ(Nota(c.nota), c.marcada);
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 170);
  }
  EXPECT_EQ(Contador(60), "999999");
  // company 58 is of "SOAP": its own ICMS beside the substituted one; of another activity "0,00"
  db.Exec("update kovra_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 58");
  osmira(202303);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 45).mid(25, 4), "0,00");
  EXPECT_EQ(Linha(jobs[0], 0, 45).mid(84, 8), "1.300,00");
  // the mark by IMPRIME_TIPO_NOTA, the IPI columns by IMPRIME_IPI_NOTA
  struct Parametros {
    int tipo, ipi;
    bool marca;
    int colunaTotal;
  };
  for (const Parametros &c : {Parametros{1, 1, true, 127}, Parametros{2, 0, false, 147}, Parametros{3, 1, true, 127}}) {
    db.Exec(QString("update kovra_ven.parametros set imprime_tipo_nota = %1, imprime_ipi_nota = %2 where codigo_empresa = 60")
                .arg(c.tipo)
                .arg(c.ipi));
    osmira(202301);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Linha(jobs[0], 0, 8).mid(104, 2) == "XX", c.marca) << c.tipo;
    EXPECT_EQ(Linha(jobs[0], 0, 28).mid(c.colunaTotal - 1, 10).trimmed(), "600,00") << c.ipi;
  }
}

// Osmira's item area: 14 items on a sheet from row 28, the 15th below the brought-forward line
// at row 27 of the next; a natural person without a farm is "ISENTO"; a description of 300
// characters takes three rows of 53; without the freight block the ICMS table, its natures cut
// to their whole number (5101.5 is 5101's row).
TEST_F(NotaAvulsaSabrinoTest, OsmiraCarriesFourteenItemsASheet) {
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  SetPreviewHook([&](TPrintPreviewDialog &d) { d.PrintButton()->click(); });
  const auto osmira = [&] {
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_osmira", {202301});
  };
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'F' where codigo_cliente = 1002;"
          "update kovra_ven.parametros set percentual_base = 0 where codigo_empresa = 60;"
          "update kovra_mat.item_nota_servico set descricao = rpad('TRASEIRO', 120, '0123456789') "
          "where sequencial_item_nota_servico = 202302;"
          "insert into kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, "
          "aliquota, imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, "
          "codigo_natureza_operacao) values (202309, 0, 'ICMS', 1000.00, 12, 120.00, 202301, 1, 1, 5101.5)");
  Produtos(202301, 8);
  osmira();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u) << jobs[0].Grid().toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(119, 6), "ISENTO");
  const QString descricao = QString("TRASEIRO") + QString("0123456789").repeated(12).left(112);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Linha(jobs[0], 0, 29 + k).mid(14, 53).trimmed(), descricao.mid(53 * k, 53)) << k;
  EXPECT_FALSE(Linha(jobs[0], 0, 32).contains("0123"));
  EXPECT_TRUE(Linha(jobs[0], 0, 57).mid(9).startsWith("Nat. Op. Base Calculo dos PRODUTOS")) << Linha(jobs[0], 0, 57).toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 58).mid(9, 7), "   5101") << Linha(jobs[0], 0, 58).toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 59).mid(9, 7).trimmed(), "") << Linha(jobs[0], 0, 59).toStdString();
  // fifteen one-row items: fourteen on the first sheet
  NaoImpressa(202301);
  db.Exec("update kovra_mat.item_nota_servico set descricao = 'TRASEIRO BOVINO' where sequencial_item_nota_servico = 202302");
  Produtos(202301, 5);
  osmira();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 42).mid(27).trimmed(), "A TRANSPORTAR....    1.120,00");
  EXPECT_EQ(Linha(jobs[0], 0, 45).mid(25, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 1, 27).mid(9).trimmed(), "DE TRANSPORTE .....  1.120,00");
  EXPECT_TRUE(Linha(jobs[0], 1, 28).contains("PRODUTO 5")) << jobs[0].PageGrid(1).toStdString();
}

// Solvenda: the note's own number, its last six digits, at the head and the foot; the titles
// two a row by due date; 14 rows on a sheet, the 15th below the brought-forward line of the
// next; an observation row after an empty row; a null rate "%" and 0 "0%"; controla_formulario
// other than 0 writes the series "U"; a failing run prints nothing and marks nothing.
TEST_F(NotaAvulsaSabrinoTest, SolvendaMarksEveryNoteAndCarriesFourteenRows) {
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHora(jobs[0].Record()), "avulsa_solvenda_202401.record.txt");
  ExpectGolden(SemHora(jobs[0].Grid()), "avulsa_solvenda_202401.grid.txt");
  SalvaPdf(jobs[0], "avulsa_solvenda_202401");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 140);
  EXPECT_EQ(db.Scalar("select situacao || serie from kovra_mat.nota_saida where sequencial_nota_saida = 202401"), "I2");
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(131).trimmed(), "12%");
  EXPECT_EQ(Linha(jobs[0], 0, 22).mid(131).trimmed(), "%");
  // a seven-digit number prints its last six; the setting 1 writes the series
  db.Exec("update kovra_mat.nota_saida set nota_saida = 1234567 where sequencial_nota_saida = 202401;"
          "update kovra_mat.item_nota_servico set icms = 0 where sequencial_item_nota_servico = 202402;"
          "update kovra.config_kovra set controla_formulario = 1");
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 3).mid(123).trimmed(), "234567");
  EXPECT_EQ(Linha(jobs[0], 0, 63).mid(123).trimmed(), "234567");
  EXPECT_EQ(Linha(jobs[0], 0, 22).mid(131).trimmed(), "0%");
  EXPECT_EQ(db.Scalar("select situacao || serie from kovra_mat.nota_saida where sequencial_nota_saida = 202401"), "IU");
  // nine titles on five rows, the ninth on the first row of the item area
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, "
          "codigo_cliente, data_emissao, data_vencimento, valor, sequencial_nota_saida) select 202980 + g, 1, '2401-' || "
          "(g + 3), g + 3, 1002, date '2026-12-18', date '2026-12-18' + 100 + 7 * g, 10, 202401 from generate_series(1, 6) g;"
          "insert into kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) select "
          "202980 + g, 202401 from generate_series(1, 6) g");
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].Record().contains("Imp(21, 2, \"2401-9\")")) << jobs[0].Record().toStdString();
  EXPECT_TRUE(Linha(jobs[0], 0, 20).mid(69).startsWith("2401-8")) << Linha(jobs[0], 0, 20).toStdString();
  // 14 rows, then 15: an observation of the tax group after an empty row
  db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao) values (202001, 1, '000', '5101', 90001, 'GO', "
          "'ICMS RECOLHIDO CONFORME REGIME ESPECIAL')");
  Produtos(202401, 11);
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 1u) << jobs[0].Grid().toStdString();
  EXPECT_TRUE(Linha(jobs[0], 0, 34).trimmed().isEmpty());
  EXPECT_EQ(Linha(jobs[0], 0, 35).mid(6).trimmed(), "ICMS RECOLHIDO CONFORME REGIME ESPECIAL");
  Produtos(202401, 1);
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 36).mid(27).trimmed(), "A TRANSPORTAR....    1.620,00");
  EXPECT_EQ(Linha(jobs[0], 0, 42).mid(13, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 1, 20).mid(9).trimmed(), "DE TRANSPORTE .....  1.620,00");
  // a failing printer: nothing printed, nothing marked
  db.Exec("update kovra_mat.nota_saida set situacao = 'G', serie = '2' where sequencial_nota_saida = 202401");
  falhaImpressora = true;
  Imprime("ex_impressao_nota_avulsa_solvenda", {202401});
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(db.Scalar("select situacao || serie from kovra_mat.nota_saida where sequencial_nota_saida = 202401"), "G2");
}

}  // namespace

namespace {

// kovra-host printing Sabrino's export headless: a company-3 note numbered and printed on
// Plenzo's form; Osmira's through its preview.
TEST(NotaAvulsaSabrinoHost, NumbersAndPrintsThroughTheHost) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const auto host = [&](const QString &layout, const QString &notas) {
    return Host(db, {"--call", layout, "--note", notas, "--print-to", pasta.path()}, &saida);
  };
  EXPECT_EQ(host("ex_impressao_nota_avulsa_sabrino", "202101"), 0) << saida.toStdString();
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(grade.readAll()).contains("RETENCAO CONFORME LEI 10833/2003"));
  EXPECT_EQ(db.Scalar("select situacao || nota_saida || uf from kovra_mat.nota_saida where sequencial_nota_saida = 202101"), "I1GO");
  EXPECT_EQ(host("ex_impressao_nota_avulsa_osmira", "202301"), 0) << saida.toStdString();
  EXPECT_EQ(db.Scalar("select situacao || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 202301"), "I1000000");
}

}  // namespace
