// The dot-matrix slip layouts on demo note 34401 (three Bradesco titles: 30,00, 50,00 and
// 1.000,00), called by name with the slip dialog's own query, printed to a spool that keeps
// every job and compared with their golden call record and page grid.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "SalvaPdf.h"
#include "HostImpressao.h"
#include "ProcedimentoExportado.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

#include <Printers.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Line n of a page of the job, without the grid's margin.
QString LinhaBoleto(const textprint::Job &job, int pagina, int n) {
  return job.PageGrid(pagina).split('\n').value(n).mid(4);
}

class BoletoMatricialTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    TRDprint::SetSetupHook([this](TRDprint &) {
      ++setups;
      return confirma;
    });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
    Q = new TQuery(Application);
    Q->SetDatabaseName("Data_Base");
    P = new TRDprint(Application);
    P->SetName("RDprint");
    P->SetTamanhoQteLinhas(24);
    P->SetTamanhoQteColunas(82);
    P->SetFonteTamanhoPadrao(S12cpp);
  }
  void TearDown() override {
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    delete Q;
    delete P;
    FaturamentoFixture::TearDown();
  }
  // The dialog's slip query for the notes, as its print button prepares it.
  void Prepara(const QString &notas, double primeiro = 1500, const QString &sql = SqlImpressaoBoleto) {
    Q->Close();
    Q->SQL()->SetText(sql);
    Q->SQL()->Add("and nota_saida.sequencial_nota_saida in (" + notas + ")");
    Q->SQL()->Add(" order by titulo_receber.numero_titulo ");
    Q->ParamByName("numero_primeiro_boleto")->SetAsFloat(primeiro);
    Q->ParamByName("banco")->SetAsFloat(0);
    Q->ParamByName("data_base")->SetAsDateTime(QDateTime(QDate(2026, 12, 18), QTime()));
  }
  void Imprime(const QString &layout) { ChamaProcedimentoExportado(layout, &Q, &P); }
  QString Numeros() const {
    return db.Scalar("select string_agg(coalesce(numero_titulo_banco, '-') || situacao, ' ' order by numero_titulo) "
                     "from kovra_fin.titulo_receber where sequencial_nota_saida = 34401");
  }
  TQuery *Q = nullptr;
  TRDprint *P = nullptr;
  bool confirma = true, falhaImpressora = false;
  int setups = 0;
  std::vector<textprint::Job> jobs;
};

// Every layout: three slips numbered 1500-1502 on three pages, kept once printed.
TEST_F(BoletoMatricialTest, EveryLayoutPrintsOneSlipPerTitleAndNumbersThemOncePrinted) {
  db.Exec("update kovra.config_kovra set codigo_cooperativa = 1");
  const struct {
    const char *layout, *nome;
    int linhas;  // of the page the layout leaves in the printer
  } casos[] = {
      {"ex_impressao_boleto_osmira", "boleto_osmira", 24},
      {"ex_imprime_boletos_nota_saida_banco_do_brasil", "boleto_banco_do_brasil", 24},
      {"ex_imprime_boletos_nota_saida_bradesco", "boleto_bradesco", 24},
      {"ex_imprime_boletos_nota_saida_credinosp", "boleto_credinosp", 32},
      {"ex_imprime_boletos_nota_saida_real", "boleto_real", 24},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.layout);
    db.Exec("update kovra_fin.titulo_receber set numero_titulo_banco = null, situacao = 'G' "
            "where sequencial_nota_saida = 34401");
    jobs.clear();
    Prepara("34401");
    Imprime(c.layout);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 3u);
    EXPECT_EQ(P->TamanhoQteLinhas(), c.linhas);
    ExpectGolden(jobs[0].Record().toUtf8(), QString(c.nome) + ".record.txt");
    ExpectGolden(jobs[0].Grid().toUtf8(), QString(c.nome) + ".grid.txt");
    SalvaPdf(jobs[0], c.nome);
    EXPECT_EQ(Numeros(), "1500I 1501I 1502I");
  }
  EXPECT_EQ(setups, 5);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BoletoMatricialTest, PositionsAndFormatsOfTheParticularLines) {
  db.Exec("update kovra_fin.titulo_receber set valor = 100000 where sequencial_titulo_receber = 34402");
  Prepara("34401");
  Imprime("ex_imprime_boletos_nota_saida_banco_do_brasil");
  ASSERT_EQ(jobs.size(), 1u);
  // the slip number with the thousands separator, no decimals
  EXPECT_EQ(LinhaBoleto(jobs[0], 0, 8).trimmed(), "1.500");
  EXPECT_EQ(LinhaBoleto(jobs[0], 2, 8).trimmed(), "1.502");
  // a right-aligned amount of 10 characters from column 71 to column 80
  const QString valor = LinhaBoleto(jobs[0], 1, 6);
  EXPECT_EQ(valor.indexOf("100.000,00") + 1, 71) << valor.toStdString();
  EXPECT_EQ(valor.trimmed().length(), 10);
  EXPECT_TRUE(LinhaBoleto(jobs[0], 0, 9).contains("Permanencia por dia: R$ 0,10"));

  // Osmira: 1.000,00 at 0,33% a day is R$ 3,30 on line 9
  jobs.clear();
  Prepara("34401");
  Imprime("ex_impressao_boleto_osmira");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaBoleto(jobs[0], 2, 9).trimmed(), "R$ 3,30");
  EXPECT_EQ(LinhaBoleto(jobs[0], 2, 9).indexOf("R$") + 1, 36);

  // Bradesco: the additional fee under the minimum slip amount of 50,00 only
  jobs.clear();
  Prepara("34401");
  Imprime("ex_imprime_boletos_nota_saida_bradesco");
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(LinhaBoleto(jobs[0], 0, 13).trimmed(), "Taxa Adicional: 2,50");
  EXPECT_EQ(LinhaBoleto(jobs[0], 0, 13).indexOf("Taxa") + 1, 1);
  EXPECT_EQ(LinhaBoleto(jobs[0], 1, 13).trimmed(), "");
  EXPECT_EQ(LinhaBoleto(jobs[0], 0, 2).indexOf(QRegularExpression("\\S")) + 1, 1);

  // Credinosp: note numbers only in a cooperative installation
  for (const int cooperativa : {0, 7}) {
    db.Exec(QString("update kovra.config_kovra set codigo_cooperativa = %1").arg(cooperativa));
    jobs.clear();
    Prepara("34401");
    Imprime("ex_imprime_boletos_nota_saida_credinosp");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(LinhaBoleto(jobs[0], 2, 15).trimmed(), cooperativa ? "Nota Fiscal: 123/124" : "");
    EXPECT_EQ(LinhaBoleto(jobs[0], 0, 15).trimmed(), "");  // a title without observations
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BoletoMatricialTest, NothingIsKeptUnlessTheFormsWerePrinted) {
  // an empty query: the job opens, the set-up still shows, nothing is stored
  Prepara("-1");
  Imprime("ex_imprime_boletos_nota_saida_bradesco");
  EXPECT_EQ(setups, 1);
  for (const textprint::Job &job : jobs)
    for (const textprint::Page &page : job.pages) EXPECT_TRUE(page.texts.empty());
  EXPECT_EQ(Numeros(), "-G -G -G");

  // printed once, then a cancelled set-up and a refused job keep those numbers
  Prepara("34401", 1500);
  Imprime("ex_imprime_boletos_nota_saida_bradesco");
  EXPECT_EQ(Numeros(), "1500I 1501I 1502I");
  confirma = false;
  Prepara("34401", 1600);
  Imprime("ex_imprime_boletos_nota_saida_bradesco");
  EXPECT_EQ(Numeros(), "1500I 1501I 1502I");
  confirma = true;
  falhaImpressora = true;
  Prepara("34401", 1700);
  EXPECT_THROW(Imprime("ex_imprime_boletos_nota_saida_bradesco"), EPrinterError);
  EXPECT_EQ(Numeros(), "1500I 1501I 1502I");
  // a reprint takes new numbers: each form carries its own
  falhaImpressora = false;
  Prepara("34401", 1800);
  Imprime("ex_imprime_boletos_nota_saida_bradesco");
  EXPECT_EQ(Numeros(), "1800I 1801I 1802I");

  // a slip query without VALOR fails with the field error at its first row
  QString semValor = SqlImpressaoBoleto;
  semValor.replace(" END VALOR,", " END VALOR_TITULO,");
  ASSERT_NE(semValor, QString(SqlImpressaoBoleto));
  Prepara("34401", 1900, semValor);
  try {
    Imprime("ex_imprime_boletos_nota_saida_real");
    ADD_FAILURE() << "no field error";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains("VALOR")) << e.Message().toStdString();
  }
  EXPECT_EQ(Numeros(), "1800I 1801I 1802I");
}

// The slip dialog resolves each bank's layout by its configured procedure name.
TEST_F(BoletoMatricialTest, TheSlipDialogCallsTheBanksLayoutByName) {
  TRDprint *rdprint = P;
  ASSERT_TRUE(ImprimeBoletosMatricial(Q, SqlImpressaoBoleto, "and nota_saida.sequencial_nota_saida in (34401)", 2000,
                                      0, QDateTime(QDate(2026, 12, 18), QTime()), &rdprint));
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 3u);
  EXPECT_EQ(Numeros(), "2000I 2001I 2002I");
  EXPECT_TRUE(LinhaBoleto(jobs[0], 0, 11).contains("CNPJ cedente: "));  // Bradesco's form
  EXPECT_EQ(db.Scalar("select string_agg(codigo_banco || '=' || procedure_imprime_boleto, ' ' order by codigo_banco) "
                      "from kovra_fin.banco where procedure_imprime_boleto is not null"),
            "1=ex_imprime_boletos_nota_saida_banco_do_brasil 89=ex_imprime_boletos_nota_saida_credinosp "
            "237=ex_imprime_boletos_nota_saida_bradesco 356=ex_imprime_boletos_nota_saida_real");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace

namespace {

// kovra-host printing a note's Bradesco slips headless into a folder, numbered from 1500.
TEST(BoletoMatricialHost, PrintsTheSlipsOfANoteHeadlessFromTheFirstNumber) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const QStringList argumentos{"--call",         "ex_imprime_boletos_nota_saida_bradesco",
                               "--note",         "34401",
                               "--first-slip",   "1500",
                               "--print-to",     pasta.path()};
  EXPECT_EQ(Host(db, argumentos, &saida), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"001-RDprint.calls.txt", "001-RDprint.escp", "001-RDprint.grid.txt", "001-RDprint.pdf"}));
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  EXPECT_TRUE(grade.readAll().contains("1.502"));
  EXPECT_EQ(db.Scalar("select string_agg(numero_titulo_banco || situacao, ' ' order by numero_titulo) "
                      "from kovra_fin.titulo_receber where sequencial_nota_saida = 34401"),
            "1500I 1501I 1502I");
}

}  // namespace
