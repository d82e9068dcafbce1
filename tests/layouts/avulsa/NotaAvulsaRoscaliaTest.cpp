// Roscalia's two forms for stand-alone notes (demo notes 192501 and 192502), called by name
// with a component and a text printer as the host calls them, with the stand-alone list open.
#include "HostImpressao.h"
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"
#include "SegundoUsuario.h"
#include "U_Nota_Avulsa.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

namespace {

const char *const AntigoAvulsa = "ex_impressao_nota_avulsa_roscalia";
const char *const NovoAvulsa = "ex_ImpressaoNotaAvulsaRoscaliaNovo";

class NotaAvulsaRoscaliaTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    ListaAberta();
  }
  // Situation, number and state of the note, then its titles' numbers by due date.
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select n.situacao || ' ' || n.nota_saida || ' ' || coalesce(n.uf, '-') || coalesce(' ' || "
                             "(select string_agg(t.numero_titulo, ' ' order by t.data_vencimento) from "
                             "kovra_fin.titulo_receber t join kovra_fin.relacionamento_titulo_receber r on "
                             "r.sequencial_titulo_receber = t.sequencial_titulo_receber where r.sequencial_nota_saida = "
                             "n.sequencial_nota_saida), '') from kovra_mat.nota_saida n where n.sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  // As the fixture's, on a printer whose preview is the test's (these forms ask no set-up).
  void Imprime(const QString &layout, std::initializer_list<int> notas) {
    jobs.clear();
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    impressora.OpcoesPreview()->SetPreview(preview);
    Application->Invoke(&chamador, [&] { ChamaProcedimentoExportado(layout, &chamador, &impressora); });
  }
  QString Contador() const {
    return db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 33");
  }
  // Row n (from 1) of a page, whole.
  QString Em(int pagina, int linha) const { return Linha(jobs.at(0), pagina, linha); }
};

// Each form from its demo note: the golden call record and page, the note numbered with
// company 33's next number before its lines, its titles after it, the customer's state in
// NOTA_SAIDA.UF; the older form with the list's rural property (a quote in its address) in
// place of the customer's address, registration and tax number.
TEST_F(NotaAvulsaRoscaliaTest, EachFormPrintsItsDemoNoteNumberedBeforeItsLines) {
  struct Caso {
    const char *layout;
    int nota;
    double propriedade;
    const char *golden, *marcada, *contador;
    int paginas;
  };
  const Caso casos[] = {
      {AntigoAvulsa, 192501, 192500, "avulsa_roscalia_192501", "I 9001 GO 9001-1 9001-2", "9001", 1},
      {NovoAvulsa, 192502, 0, "avulsa_roscalianovo_192502", "I 9002 GO 9002-1", "9002", 2},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    F_Nota_Avulsa->id_propriedade = c.propriedade;
    Imprime(c.layout, {c.nota});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHoraAvulsa(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHoraAvulsa(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    SalvaPdf(jobs[0], c.golden);
    EXPECT_EQ(jobs[0].pages.size(), size_t(c.paginas));
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 137);
    EXPECT_EQ(Nota(c.nota), c.marcada);
    EXPECT_EQ(Contador(), c.contador);
  }
  // the property's values as printed: district "." when it has none, the producer's
  // registration, its CNPJ; the title line after the note's number
  jobs.clear();
  F_Nota_Avulsa->id_propriedade = 192500;
  Imprime(AntigoAvulsa, {192501});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Em(0, 11).mid(100, 14), "11222333000181");
  EXPECT_EQ(Em(0, 13).mid(23, 57).trimmed(), "SITIO D'AGUA LIMPA, KM 4");
  EXPECT_EQ(Em(0, 13).mid(80, 20).trimmed(), ".");
  EXPECT_EQ(Em(0, 15).mid(101, 20).trimmed(), "GO-1925001");
  EXPECT_EQ(Em(0, 16).mid(44).trimmed(), "Titulo : 9001-1  VENC : 02/01/2027 Valor : 820");
  // an unknown property, and none: the customer's own
  for (double p : {0.0, 4242.0}) {
    jobs.clear();
    F_Nota_Avulsa->id_propriedade = p;
    Imprime(AntigoAvulsa, {192501});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Em(0, 11).mid(100, 18), "02.916.265/0001-60");
    EXPECT_EQ(Em(0, 15).mid(101, 20).trimmed(), "10.123.456-7");
  }
  // a property without CNPJ: the customer's tax number stays
  db.Exec("update kovra_coop.propriedade_rural set cnpj = null where id_propriedade_rural = 192500");
  jobs.clear();
  F_Nota_Avulsa->id_propriedade = 192500;
  Imprime(AntigoAvulsa, {192501});
  EXPECT_EQ(Em(0, 11).mid(100, 18), "02.916.265/0001-60");
  EXPECT_EQ(Em(0, 13).mid(23, 57).trimmed(), "SITIO D'AGUA LIMPA, KM 4");
}

// Fourteen body rows hold on one sheet; the fifteenth item goes on a second one below
// "DE TRANSPORTE", the first ending with "A TRANSPORTAR" on row 34, its boxes starred and the
// number at its foot. An observation of 60 characters takes an empty row and two rows of
// 55 and 5 in the compressed font, and counts 2.
TEST_F(NotaAvulsaRoscaliaTest, FourteenBodyRowsASheetAndLongObservationsOnTwoRows) {
  Imprime(NovoAvulsa, {192502});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(Em(0, 32).contains("TRASEIRO BOVINO RESFRIADO LOTE 14")) << Em(0, 32).toStdString();
  EXPECT_EQ(Em(0, 34).mid(31).trimmed(), "A TRANSPORTAR....    1.470,00");
  EXPECT_EQ(Em(0, 41).mid(23, 6), "******");
  EXPECT_EQ(Em(0, 50).mid(63, 8), "DIVERSAS");
  EXPECT_EQ(Em(0, 53).mid(77).trimmed(), "CODIGO DO POSTO FISCAL: 0451-7");
  EXPECT_EQ(Em(0, 64).mid(123).trimmed(), "9001");
  EXPECT_EQ(Em(1, 3).mid(129).trimmed(), "9001");
  EXPECT_EQ(Em(1, 13).mid(108, 9), "75901-010");
  EXPECT_EQ(Em(1, 18).mid(31).trimmed(), "DE TRANSPORTE .....  1.470,00");
  EXPECT_TRUE(Em(1, 19).contains("TRASEIRO BOVINO RESFRIADO LOTE 15")) << Em(1, 19).toStdString();
  // the item without ICMS rate prints the null mask's text, the others their rate
  EXPECT_EQ(Em(0, 19).mid(122, 3), "12%");
  EXPECT_EQ(Em(1, 19).mid(122, 3), "  %");
  EXPECT_EQ(Em(1, 41).mid(117).trimmed(), "1.575,00");
  // the first fourteen valued 0: nothing brought forward until an item with a value printed,
  // then on the row after it
  db.Exec("update kovra_mat.item_nota_servico set valor_total = 0 where sequencial_item_nota_servico < 192615 "
          "and sequencial_nota_saida = 192502");
  Imprime(NovoAvulsa, {192502});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Em(0, 34).mid(31).trimmed(), "A TRANSPORTAR....    0,00");
  EXPECT_TRUE(Em(1, 18).contains("TRASEIRO BOVINO RESFRIADO LOTE 15")) << Em(1, 18).toStdString();
  EXPECT_EQ(Em(1, 19).mid(31).trimmed(), "DE TRANSPORTE .....  105,00");
  // fourteen: one sheet
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_item_nota_servico = 192615");
  jobs.clear();
  Imprime(NovoAvulsa, {192502});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("TRANSPORT"));

  // 192501: two items, then the two observations of its category (by their text)
  jobs.clear();
  Imprime(AntigoAvulsa, {192501});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Em(0, 20).contains("PICANHA BOVINA RESFRIADA EM PECAS EMBALA")) << Em(0, 20).toStdString();
  EXPECT_EQ(Em(0, 21).mid(32).trimmed(), "DA EMBALADA EMBALADA");
  EXPECT_EQ(Em(0, 22).trimmed(), "");
  EXPECT_EQ(Em(0, 23).mid(23).trimmed(), "ICMS RECOLHIDO NA ORIGEM");
  EXPECT_EQ(Em(0, 24).trimmed(), "");
  EXPECT_EQ(Em(0, 25).mid(23).trimmed(), "MERCADORIA COM INSPECAO FEDERAL, TRANSPORTE SOB REFRIGE");
  EXPECT_EQ(Em(0, 26).mid(23).trimmed(), "RACAO");
  EXPECT_TRUE(jobs[0].Record().contains("comp17")) << jobs[0].Record().toStdString();
}

// The number: Max + 1 of 1000000 becomes 1000001 and prints "000001"; a short one whole; a note
// already printed, or with controla_formulario set, prints its own number and writes nothing.
TEST_F(NotaAvulsaRoscaliaTest, NumbersSkipSixZerosAndOnlyNotesNotYetPrintedTakeOne) {
  struct Caso {
    const char *antes;     // statements before the run
    const char *impresso;  // number at the head
    const char *marcada, *contador;
  };
  const Caso casos[] = {
      {"update kovra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 33", "000001",
       "I 1000001 GO 1000001-1", "1000001"},
      {"update kovra_mat.nota_saida_sequencia set sequencia_nota = 122 where codigo_empresa = 33;"
       "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 192502",
       "123", "I 123 GO 123-1", "123"},
      {"", "123", "I 123 GO 123-1", "123"},
      {"update kovra.config_kovra set controla_formulario = 1;"
       "update kovra_mat.nota_saida set situacao = 'G', nota_saida = 9601, uf = 'XX' where sequencial_nota_saida = 192502",
       "9601", "G 9601 XX 123-1", "123"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.antes);
    if (*c.antes) db.Exec(c.antes);
    jobs.clear();
    Imprime(NovoAvulsa, {192502});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Em(0, 3).mid(129).trimmed(), c.impresso);
    EXPECT_EQ(Em(0, 64).mid(123).trimmed(), c.impresso);
    EXPECT_EQ(Nota(192502), c.marcada);
    EXPECT_EQ(Contador(), c.contador);
  }
}

// Two runs numbering company 33 at once get distinct numbers: the lock holds until the run
// ends. A preview, and a printer that fails, leave every note, title and counter as it was;
// a failing run prints nothing.
TEST_F(NotaAvulsaRoscaliaTest, ConcurrentRunsPreviewsAndFailuresNeverShareOrLoseANumber) {
  std::unique_ptr<TSegundoUsuario> outro;
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) {
    if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
    jobs.push_back(job);
    if (outro) return;
    outro = std::make_unique<TSegundoUsuario>(db, 33);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(outro->Leu()) << "the number was not reserved";
  });
  Imprime(AntigoAvulsa, {192501});
  ASSERT_TRUE(outro);
  EXPECT_EQ(Nota(192501), "I 9001 GO 9001-1 9001-2");
  EXPECT_EQ(outro->Proximo(), "9002");

  const QString antes = Nota(192502);
  preview = true;
  bool podeImprimir = true;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    podeImprimir = d.PrintButton()->isEnabled();
    d.PrintButton()->click();
  });
  Imprime(NovoAvulsa, {192502});
  EXPECT_FALSE(podeImprimir);
  EXPECT_EQ(Nota(192502), antes);
  EXPECT_EQ(Contador(), "9001");
  preview = false;
  falhaImpressora = true;
  jobs.clear();
  Imprime(NovoAvulsa, {192502});
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(192502), antes);
  EXPECT_EQ(Contador(), "9001");
}

// kovra-host prints the older form headless with --propriedade: the list's property is the
// note's address.
TEST_F(NotaAvulsaRoscaliaTest, TheHostSetsTheListsPropertyBeforeTheCall) {
  QTemporaryDir pasta;
  QString saida;
  EXPECT_EQ(Host(db, {"--call", AntigoAvulsa, "--note", "192501", "--propriedade", "192500", "--print-to", pasta.path()}, &saida), 0)
      << saida.toStdString();
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(grade.readAll());
  EXPECT_TRUE(texto.contains("SITIO D'AGUA LIMPA, KM 4")) << texto.toStdString();
  EXPECT_EQ(Nota(192501), "I 9001 GO 9001-1 9001-2");
}

}  // namespace
