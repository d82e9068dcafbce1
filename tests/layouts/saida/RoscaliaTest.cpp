// Roscalia's two note forms called by name as the invoiced-notes screen calls them, with the
// notes in clausula_in, on demo notes 34201 and 34202 (21 product rows each), printed to a
// spool that keeps every job.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Faturada.h"

#include <PrintPreview.h>
#include <Printers.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace {

const char *const Antigo = "ex_impressao_nota_saida_roscalia";
const char *const Novo = "ex_ImpressaoNotaSaidaRoscaliaNovo";

class RoscaliaTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
    F_Nota_Faturada = new TF_Nota_Faturada(Application);
  }
  void TearDown() override {
    TRDprint::SetSpoolHook(nullptr);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  void Imprime(const char *layout, const QString &notas) {
    F_Nota_Faturada->clausula_in = notas;
    Application->Invoke(F_Nota_Faturada, [&] { ChamaProcedimentoExportado(layout, &F_Nota_Faturada); });
  }
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  QString Sequencia() const { return db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2"); }
  // Line n of a page, from column 1.
  QString Linha(int pagina, int n, size_t job = 0) const {
    return jobs.at(job).PageGrid(pagina).split('\n').value(n).mid(4);
  }
  QString Em(int pagina, int linha, int coluna, int largura) const { return Linha(pagina, linha).mid(coluna - 1, largura); }
  void SalvaPdf(const textprint::Job &job, const QString &nome) {
    const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/" + nome + ".pdf";
    QDir().mkpath(QFileInfo(pdf).path());
    TRDprint p;
    const_cast<textprint::Job &>(p.Job()) = job;
    p.SalvarPdf(pdf);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
  }
  bool falhaImpressora = false;
  std::vector<textprint::Job> jobs;
};

// 21 rows: the 20th on line 38, the carry-out on 39, asterisks and the number close the first
// sheet; the second opens with the carry-in on 19 and the 21st row on 20; totals on the last only.
TEST_F(RoscaliaTest, OldFormCarriesTheTwentyFirstRowOntoASecondSheetAndMarksOnceItPrinted) {
  Imprime(Antigo, "34201");
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(jobs[0].Record().toUtf8(), "roscalia_34201.record.txt");
  ExpectGolden(jobs[0].Grid().toUtf8(), "roscalia_34201.grid.txt");
  EXPECT_EQ(Nota(34201), "I 5001");
  EXPECT_EQ(Sequencia(), "5001");
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Em(0, 3, 130, 4), "5001");
  EXPECT_EQ(Em(0, 38, 60, 3), "  1");
  EXPECT_EQ(Em(0, 39, 32, 21), "A TRANSPORTAR....    ");
  EXPECT_EQ(Linha(0, 39).mid(52).trimmed(), "5.000,00");
  EXPECT_EQ(Em(0, 41, 115, 6), "******");
  EXPECT_EQ(Em(0, 64, 124, 4), "5001");
  EXPECT_EQ(Em(1, 19, 32, 21), "DE TRANSPORTE .....  ");
  EXPECT_EQ(Em(1, 20, 65, 2), "PC");
  EXPECT_EQ(Linha(1, 20).mid(121, 11).trimmed(), "250,00");
  // the total's blanks leave the "0,00" printed before it there, as on the paper
  EXPECT_EQ(Linha(1, 41).mid(104, 21).trimmed(), "0,00         5.250,00");
  EXPECT_EQ(Linha(0, 16).mid(44).trimmed().left(16), "Titulo : 5001-1 ");
  EXPECT_EQ(Linha(1, 16).trimmed(), "");
  // the ICMS rate ends at column 137, beyond the form's 80 columns, and the grid keeps it
  EXPECT_EQ(Em(0, 19, 133, 5), "  12%");
  EXPECT_GE(jobs[0].pages[0].GridColumns(), 137);
  SalvaPdf(jobs[0], "roscalia_34201");
}

// The run's note of load list 2002: a product whose ICMS group row for the customer's region
// has an observation prints the group's code before it (the form has four columns for it),
// the other nothing; after the products, each distinct group observation on a row of its own
// that takes two lines.
TEST_F(RoscaliaTest, TheRunsNotePrintsItsIcmsGroupCodesAndObservations) {
  db.Exec("update kovra_ven.grupo_icms set codigo_grupo_icms = '12' where id_grupo_icms = 1");
  db.Exec("update kovra_ven.item_grupo_icms set observacao = 'ICMS ST conforme protocolo 11/91' "
          "where id_grupo_icms = 1 and sequencial_categoria_pedido = 1 and destino = 'GO'");
  db.Exec("update kovra_ven.produto set id_grupo_icms = 2 where sequencial_produto = 4");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  Imprime(Antigo, TelaFixture::Committed("select sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002"));
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(0, 19).mid(19, 16), "(12)   2001  PIC") << Linha(0, 19).toStdString();
  EXPECT_EQ(Linha(0, 20).mid(19, 16), "       2002  ALC") << Linha(0, 20).toStdString();
  EXPECT_EQ(Linha(0, 21).mid(23).trimmed(), "(12) ICMS ST conforme protocolo 11/91");
  EXPECT_TRUE(Linha(0, 22).trimmed().isEmpty());
  SalvaPdf(jobs[0], "roscalia_faturamento_2002");
}

// The new form: narrower item columns, the IPI, and a rural property's tax number in the
// company mask for a customer that is not a company.
TEST_F(RoscaliaTest, NewFormPrintsItsColumnsAndTheRuralPropertyAsACompany) {
  Imprime(Novo, "34202");
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(jobs[0].Record().toUtf8(), "roscalia_novo_34202.record.txt");
  ExpectGolden(jobs[0].Grid().toUtf8(), "roscalia_novo_34202.grid.txt");
  EXPECT_EQ(Nota(34202), "I 5001");
  EXPECT_EQ(Em(0, 19, 123, 3), "12%");
  EXPECT_EQ(Em(0, 19, 127, 2), " 0");  // its "%" lies under the value of IPI at 129
  EXPECT_EQ(Linha(0, 19).mid(128, 9).trimmed(), "%    0,00");  // the value's blanks leave the "%"
  EXPECT_EQ(Em(0, 11, 101, 18), "61.585.865/0001-51");
  SalvaPdf(jobs[0], "roscalia_novo_34202");

  jobs.clear();
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'F', cgc = '123.456.789-09' where codigo_cliente = 33001");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 34202");
  Imprime(Novo, "34202");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Em(0, 11, 101, 14), "123.456.789-09");
  EXPECT_EQ(Em(1, 11, 101, 14), "123.456.789-09");
  db.Exec("insert into kovra_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, uf, cnpj) "
          "values (34201, 'FAZENDA BOA VISTA', 'JATAI', 'GO', '11.222.333/0001-81')");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G', id_propriedade_rural = 34201 where sequencial_nota_saida = 34202");
  jobs.clear();
  Imprime(Novo, "34202");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Em(0, 11, 101, 18), "11.222.333/0001-81");
  EXPECT_EQ(Em(0, 13, 24, 17), "FAZENDA BOA VISTA");
  jobs.clear();
  Imprime(Antigo, "34202");  // the old form has no such rule
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Em(0, 11, 101, 14), "112.223.330-00");
}

// Twenty rows fit one sheet; a discount row counts two, so 18 products and three discounts
// break after the first discount.
TEST_F(RoscaliaTest, TwentyRowsFitOneSheetAndADiscountRowCountsTwo) {
  db.Exec("delete from kovra_ven.item_saida_produto where id_item_saida_produto = 34321");
  Imprime(Antigo, "34201");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("A TRANSPORTAR"));
  EXPECT_EQ(Linha(0, 41).mid(104, 21).trimmed(), "0,00         5.250,00");

  db.Exec("delete from kovra_ven.item_saida_produto where id_item_saida_produto in (34319, 34320)");
  db.Exec("insert into kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo, percentual) "
          "values (34201, 34201, 10, 'PR', 1), (34202, 34201, 20, 'ES', 2), (34203, 34201, 30, 'CO', 3)");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 34201");
  jobs.clear();
  Imprime(Antigo, "34201");
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Em(0, 37, 33, 20), "DESCONTO PROMOCIONAL");
  EXPECT_EQ(Linha(0, 37).mid(100, 11).trimmed(), "10,00");
  EXPECT_EQ(Em(0, 38, 32, 13), "A TRANSPORTAR");
  EXPECT_EQ(Em(1, 19, 32, 13), "DE TRANSPORTE");
  EXPECT_EQ(Em(1, 20, 33, 17), "DESCONTO ESPECIAL");
  EXPECT_EQ(Em(1, 21, 33, 18), "DESCONTO CONCEDIDO");
}

// The order reference, the own-transport mark and the order observation.
TEST_F(RoscaliaTest, ReferenceAndTransportFollowTheOrderAndTheLoadList) {
  db.Exec("update kovra_ven.pedido set pedido_cliente = 'S/N' where sequencial_pedido = 34201");
  db.Exec("update kovra_ven.romaneio set tipo_transporte = 'PR' where sequencial_romaneio = 33001");
  Imprime(Antigo, "34201");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("Ref. Pedido"));
  EXPECT_EQ(Em(1, 44, 65, 13), "CARGA PROPRIA");
  EXPECT_EQ(Em(1, 46, 91, 1), " ");
  EXPECT_EQ(Em(1, 21, 24, 30), "ENTREGA NA DOCA 3 DAS 6H AS 14");

  db.Exec("update kovra_ven.pedido set pedido_cliente = 'PC-771' where sequencial_pedido = 34201");
  db.Exec("update kovra_ven.romaneio set tipo_transporte = 'TE' where sequencial_romaneio = 33001");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 34201");
  jobs.clear();
  Imprime(Antigo, "34201");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Em(0, 51, 55, 21), "Ref. Pedido Nº PC-771");
  EXPECT_EQ(Em(1, 51, 55, 21), "Ref. Pedido Nº PC-771");
  EXPECT_FALSE(jobs[0].Grid().contains("CARGA PROPRIA"));
}

// Numbers: a drawn 1000000 is skipped and printed by its last six digits; a printed note keeps
// its number and writes nothing; two notes take consecutive numbers in one job.
TEST_F(RoscaliaTest, NumbersSkipTheMillionKeepPrintedNotesAndFollowEachOther) {
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 2");
  Imprime(Antigo, "34201");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(34201), "I 1000001");
  EXPECT_EQ(Linha(0, 3).mid(129).trimmed(), "000001");
  EXPECT_EQ(Em(1, 64, 124, 6), "000001");

  jobs.clear();
  Imprime(Antigo, "34201");  // already printed
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(34201), "I 1000001");
  EXPECT_EQ(Sequencia(), "1000001");

  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 5000 where codigo_empresa = 2");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 34201");
  jobs.clear();
  Imprime(Antigo, "34202, 34201");
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 4u);
  // in order of their stored numbers: 34201 still holds 1000001
  EXPECT_EQ(Nota(34202), "I 5001");
  EXPECT_EQ(Nota(34201), "I 5002");
  EXPECT_EQ(Em(2, 3, 130, 4), "5002");
}

// With the form's own numbering the number the user gave prints on every note and nothing is
// written (pinned in the golden).
TEST_F(RoscaliaTest, FormNumberingPrintsTheGivenNumberAndWritesNothing) {
  F_Nota_Faturada->controla_formulario = 1;
  F_Nota_Faturada->numero_nota_inicial = 777;
  Imprime(Antigo, "34201,34202");
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(jobs[0].Grid().toUtf8(), "roscalia_34201_34202_formulario.grid.txt");
  EXPECT_EQ(Em(0, 3, 130, 3), "777");
  EXPECT_EQ(Em(2, 3, 130, 3), "777");
  EXPECT_EQ(F_Nota_Faturada->numero_nota_inicial, 777);
  EXPECT_EQ(Nota(34201), "G 34201");
  EXPECT_EQ(Nota(34202), "G 34202");
  EXPECT_EQ(Sequencia(), "5000");
}

// A preview and a printer that fails leave notes, orders and the sequence as they were.
TEST_F(RoscaliaTest, PreviewAndFailedPrinterMarkNothing) {
  F_Nota_Faturada->RDprint1->OpcoesPreview()->SetPreview(true);
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  Imprime(Antigo, "34201,34202");
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Nota(34201), "G 34201");
  EXPECT_EQ(Nota(34202), "G 34202");
  EXPECT_EQ(Sequencia(), "5000");
  EXPECT_TRUE(db.Scalar("select data_impressao_nota from kovra_ven.pedido where sequencial_pedido = 34201").isEmpty());

  F_Nota_Faturada->RDprint1->OpcoesPreview()->SetPreview(false);
  falhaImpressora = true;
  Imprime(Novo, "34201,34202");
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(Nota(34201), "G 34201");
  EXPECT_EQ(Nota(34202), "G 34202");
  EXPECT_EQ(Sequencia(), "5000");
}

// clausula_in is pasted into the note query: only a list of numbers runs; an empty list
// prints nothing and raises nothing.
TEST_F(RoscaliaTest, OnlyAListOfNumbersReachesTheNoteQuery) {
  for (const char *lista : {"34201) OR (1=1", "34201;34202", "34201,,34202", "-1", "34201,abc"}) {
    falhas.clear();
    Imprime(Antigo, lista);
    EXPECT_EQ(falhas, QStringList({QString("Lista de notas inválida: ") + lista})) << lista;
  }
  falhas.clear();
  Imprime(Novo, "");
  Imprime(Novo, "  ");
  EXPECT_EQ(falhas, QStringList());
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(34201), "G 34201");
}

TEST(RoscaliaModulo, TheModuleExportsBothForms) {
  QProcess nm;
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  for (const char *nome : {Antigo, Novo})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome;
}

// kovra-host printing a Roscalia note headless into a folder: the job of RDprint1, the note marked.
TEST(RoscaliaHost, PrintsANoteHeadlessAndMarksIt) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call", Antigo, "--note", "34201", "--print-to", pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint1.calls.txt", "001-RDprint1.escp", "001-RDprint1.grid.txt", "001-RDprint1.pdf"}));
  QFile grade(pasta.filePath("001-RDprint1.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  EXPECT_TRUE(grade.readAll().contains("A TRANSPORTAR....    5.000,00"));
  EXPECT_EQ(db.Scalar("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 34201"),
            "I 5001");
}

}  // namespace
