// The stand-alone notes' pre-printed forms (demo notes 191101-191401), called by name with a
// component and a text printer as the host calls them, printed to a spool that keeps every
// job and compared with their golden call record and page grid.
#include "HostImpressao.h"
#include "NotaAvulsaFixture.h"
#include "SalvaPdf.h"
#include "SegundoUsuario.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"

#include <PrintPreview.h>
#include <Printers.h>
#include <RDprint.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <thread>

namespace {

// The departure time is the server's clock: the goldens hold it as "hh:mm:ss" (or "hh:mm").
QString SemHoraTexto(QString texto) {
  return texto.replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss")
      .replace(QRegularExpression("\\b\\d\\d:\\d\\d\\b"), "hh:mm");
}
QByteArray SemHorarios(const QString &texto) { return SemHoraTexto(texto).toUtf8(); }

// A form that reserves its numbers, on carry-over B: five item rows a sheet below row 10,
// "XX" and the number at the head of every sheet, the total under asterisks on a sheet left.
const TContinuacao TransporteTeste = {.limite = 5, .linhaCorpo = 10, .ultimaLinhaCorpo = 99, .colunaTransporte = 20,
                                      .asteriscos = {TextoFixo(30, 5, "**********"), TextoFixo(30, 40, "**********")}};

void FormularioReservado(TComponent *C, TRDprint *R, TNumeracaoAvulsa Numeracao) {
  TRDprint &P = *R;
  PaginaNotaAvulsa(P, 36, 80, Seis);
  const auto nota = [&](TQuery &N) {
    int linha = 0, corpo = 0;
    double total = 0;
    const auto ImprimeCabecalho = [&] {
      ImprimeBandaNotaAvulsa(P, {TextoFixo(2, 50, "XX"), {2, 60, "@NUMERO"}}, N, N);
      linha = TransporteTeste.linhaCorpo;
      corpo = 0;
    };
    ImprimeCabecalho();
    std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(C,
                                                 "SELECT DESCRICAO, VALOR_TOTAL FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
                                                 " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
                                                 "SEQ_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
    for (; !i->Eof(); i->Next()) {
      ++linha;
      ++corpo;
      ImprimeTransporte(P, TransporteTeste, linha, corpo, total, false, ImprimeCabecalho);
      P.Imp(linha, 1, i->FieldByName("DESCRICAO")->AsString());
      total += i->FieldByName("VALOR_TOTAL")->AsFloat();
    }
    ImprimeBandaNotaAvulsa(P, {{30, 5, "VALOR_TOTAL", "###,##0.00"}}, N, N);
    MarcaNotaAvulsa(C, N);
  };
  ExecutaNotasAvulsas(C, P, false, nota, SqlNotasAvulsas(), Numeracao);
}

// The printer's bytes of a job, the departure time masked.
QByteArray EscP(const textprint::Job &job) {
  TRDprint p;
  const_cast<textprint::Job &>(p.Job()) = job;
  return SemHoraTexto(QString::fromLatin1(p.EscP())).toLatin1();
}

class NotaAvulsaFormularioTest : public NotaAvulsaFixture {
protected:
  void SetUp() override {
    NotaAvulsaFixture::SetUp();
    acumula = true;
    // the tax-group observation of the bovine cuts for customers of Goiás
    db.Exec("insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
            "sequencial_categoria_pedido, destino, observacao) values (191001, 1, '000', '5101', 90001, 'GO', 'ICMS "
            "RECOLHIDO CONFORME REGIME ESPECIAL DE TRIBUTACAO DA CARNE BOVINA, TERMO DE ACORDO 191/2026.')");
  }
  void ImprimeReservado(std::initializer_list<int> notas, TNumeracaoAvulsa numeracao = numeroReservado) {
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    impressora.OpcoesPreview()->SetPreview(preview);
    Application->Invoke(&chamador, [&] { FormularioReservado(&chamador, &impressora, numeracao); });
  }
  QString Contador(int empresa) const {
    return db.Scalar(QString("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = %1").arg(empresa));
  }
  // Single-line items added to a note.
  void Itens(int nota, int n) {
    db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                    "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms) select 195000 + g, %1, 1001, 'KG', 1, 1, "
                    "'DIANTEIRO BOVINO', 10, 10, 5101, '000', 12 from generate_series(1, %2) g")
                .arg(nota)
                .arg(n)
                .replace("195000 + g", QString("%1 + g + (select count(*) from kovra_mat.item_nota_servico where "
                                         "sequencial_nota_saida = %2)")
                                     .arg(1950000 + nota % 1000 * 100)
                                     .arg(nota)));
  }
  // Services "SERVICO k" of 10,00 (k from 1) added to a note, the description padded to Tamanho
  // with "."; Irrf the income tax withheld.
  void Servicos(int nota, int n, int tamanho = 10, double irrf = 0) {
    db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                    "codigo_produto, codigo_unidade_medida, quantidade, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms, irrf, iss) select %1 + g + (select count(*) "
                    "from kovra_mat.item_nota_servico where sequencial_nota_saida = %2), %2, 'S', 901, 'HR', 1, "
                    "rpad('SERVICO ' || g, %4, '.'), 10, 10, 5933, '000', 0, %5, 5 from generate_series(1, %3) g")
                .arg(1950000 + nota % 1000 * 100)
                .arg(nota)
                .arg(n)
                .arg(tamanho)
                .arg(irrf));
  }
  void MenosUmItem(int nota) {
    db.Exec(QString("delete from kovra_mat.item_nota_servico where sequencial_item_nota_servico = (select "
                    "max(sequencial_item_nota_servico) from kovra_mat.item_nota_servico where sequencial_nota_saida = %1)")
                .arg(nota));
  }
};

// Each form from its demo note: one job, the golden page (and the printer's bytes of one form
// at 8 and one at 6 lines per inch), the note marked with its titles renumbered after its
// number and the company's counter at it, the width holding the rightmost field.
TEST_F(NotaAvulsaFormularioTest, EachFormPrintsItsDemoNoteAndMarksIt) {
  struct Caso {
    const char *layout;
    int nota;
    const char *golden;
    const char *marcada;
    int empresa;
    const char *contador;
    int colunas;
    bool escp = false;
  };
  const Caso casos[] = {
      {"ex_impressao_nota_avulsa_vantero_zalvento", 191201, "avulsa_zalvento_191201",
       "I 7001 7001-1 7001-2 7001-3 7001-4 7001-5", 4, "7001", 150, true},
      {"ex_impressao_nota_avulsa_vantero_mirocca", 191301, "avulsa_mirocca_191301", "I 8001 8001-1 8001-2 8001-3 8001-4", 5,
       "8001", 150},
      {"ex_ImpressaoNotaAvulsaPelmora", 191401, "avulsa_pelmora_191401",
       "I 5002 5002-1 5002-2 5002-3 5002-4 5002-5 5002-6", 2, "5002", 160, true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.layout);
    jobs.clear();
    Imprime(c.layout, {c.nota});
    ASSERT_EQ(falhas, QStringList());
    ASSERT_EQ(jobs.size(), 1u);
    ExpectGolden(SemHorarios(jobs[0].Record()), QString(c.golden) + ".record.txt");
    ExpectGolden(SemHorarios(jobs[0].Grid()), QString(c.golden) + ".grid.txt");
    if (c.escp) ExpectGolden(EscP(jobs[0]), QString(c.golden) + ".escp");
    EXPECT_EQ(Nota(c.nota), c.marcada);
    EXPECT_EQ(Contador(c.empresa), c.contador);
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), c.colunas);
    SalvaPdf(jobs[0], c.golden);
  }
}

// The group form: two notes in one job, a rural property's address with the producer's
// registration and no district, the amount in words with the titles beside it, the
// inspection line of the company's SIF.
TEST_F(NotaAvulsaFormularioTest, VanteroPrintsTheSelectionInOneJobAndHandsItsPlantsOver) {
  Imprime("ex_impressao_nota_avulsa_vantero", {191101, 191102});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_vantero_191101_191102.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_vantero_191101_191102.grid.txt");
  SalvaPdf(jobs[0], "avulsa_vantero_191101_191102");
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Nota(191101), "I 1240 1240-1 1240-2");
  EXPECT_EQ(Nota(191102), "I 1241 1241-1");
  EXPECT_EQ(Contador(1), "1241");
  EXPECT_TRUE(Linha(jobs[0], 0, 19).startsWith("RODOVIA GO 174 KM 12")) << Linha(jobs[0], 0, 19).toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(95).trimmed().left(13), "11.222.3334-5");
  EXPECT_TRUE(Linha(jobs[0], 0, 71).startsWith(" MERCADORIA PRODUZIDA POR FRIGORIFICO VALE DO RIO VERDE LTDA SIF 1234"));
  // a foreign customer: no tax number nor registration of its own
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'E' where codigo_cliente = 1002;"
          "update kovra_ven.entidade set uf = 'EX' where id_entidade = 2");
  jobs.clear();
  Imprime("ex_impressao_nota_avulsa_vantero", {191102});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 16).mid(95, 18), "00.000.000/0000-00");
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(95, 6), "ISENTO");
  EXPECT_EQ(Nota(191102), "I 1241 1241-1");
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'J' where codigo_cliente = 1002;"
          "update kovra_ven.entidade set uf = 'GO' where id_entidade = 2");
  // company 15 prints no inspection line
  jobs.clear();
  Imprime("ex_impressao_nota_avulsa_vantero", {191103});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("MERCADORIA PRODUZIDA"));
  // a selection of two forms is refused, nothing printed or marked
  jobs.clear();
  dialogs.Answer(mrOk, "formulários diferentes");
  Imprime("ex_impressao_nota_avulsa_vantero", {191201, 191301});
  EXPECT_EQ(jobs.size(), 0u);
  EXPECT_EQ(Nota(191301), "G 8001 0-1 0-2 0-3 0-4");
  // the highest company, 4, sends the selection to the Zalvento plant's form
  Imprime("ex_impressao_nota_avulsa_vantero", {191201});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 150);
  EXPECT_EQ(Nota(191201), "I 7001 7001-1 7001-2 7001-3 7001-4 7001-5");
}

// The group form's body: below 19 body lines a blank row comes before the freight line, from
// 19 on none; a description runs over up to four rows of 50; companies 2 and 6 print on this
// form with the inspection line naming their fixed firms.
TEST_F(NotaAvulsaFormularioTest, VanteroBodyRowsDescriptionsAndInspectionLines) {
  // 191101: two items, the body observation and the tax-group observation; the freight below
  struct Linhas {
    int itens;
    const char *linha51;
  };
  for (const Linhas &c : {Linhas{14, ""}, Linhas{15, "ICMS RECOLHIDO CONFORME REGIME ESPECIAL"}}) {
    db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191101;"
            "delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 191101 and "
            "sequencial_item_nota_servico > 191102");
    Itens(191101, c.itens);
    jobs.clear();
    Imprime("ex_impressao_nota_avulsa_vantero", {191101});
    ASSERT_EQ(jobs.size(), 1u) << c.itens;
    EXPECT_EQ(Linha(jobs[0], 0, 51).trimmed().left(39), c.linha51) << c.itens;
    EXPECT_TRUE(Linha(jobs[0], 0, 52).trimmed().startsWith("VENDA SOB. CLAUSULA CIF")) << Linha(jobs[0], 0, 52).toStdString();
  }
  // 191102's one item
  struct Descricao {
    int tamanho, linhas;
  };
  for (const Descricao &c : {Descricao{50, 1}, Descricao{51, 2}, Descricao{200, 4}, Descricao{201, 4}}) {
    db.Exec(QString("update kovra_mat.item_nota_servico set descricao = rpad('TRASEIRO', %1, '0123456789') "
                    "where sequencial_item_nota_servico = 191103")
                .arg(c.tamanho));
    const QString descricao = QString("TRASEIRO") + QString("0123456789").repeated(20).left(c.tamanho - 8);
    jobs.clear();
    Imprime("ex_impressao_nota_avulsa_vantero", {191102});
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(Linha(jobs[0], 0, 33).mid(10, 49), descricao.left(49)) << c.tamanho;
    for (int k = 1; k < c.linhas; ++k)
      EXPECT_EQ(Linha(jobs[0], 0, 33 + k).trimmed(), descricao.mid(50 * k, 50)) << c.tamanho << " " << k;
    EXPECT_FALSE(Linha(jobs[0], 0, 33 + c.linhas).contains("0123")) << c.tamanho;
  }
  // the fixed firms of the inspection line
  db.Exec("update kovra_fis.empresa set sif = '2020' where codigo_empresa = 2");
  struct Sif {
    int nota;
    const char *linha;
  };
  for (const Sif &c : {Sif{191401, "MERCADORIA PRODUZIDA POR FRIGORIFICO SORVENTO S/A SIF 2020"},
                       Sif{191601, "MERCADORIA PRODUZIDA POR IND. COM. ALIM. VERANIL LTDA SIF 3055"}}) {
    jobs.clear();
    Imprime("ex_impressao_nota_avulsa_vantero", {c.nota});
    ASSERT_EQ(jobs.size(), 1u) << c.nota;
    EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 160);
    EXPECT_TRUE(jobs[0].Grid().contains(c.linha)) << jobs[0].Grid().toStdString();
  }
  EXPECT_EQ(Nota(191601), "I 601 601-1 601-2");
}

// The item limit holds 20 body lines (13 on Pelmora); one more stops the run with its
// message, and the run's other notes are not marked either.
TEST_F(NotaAvulsaFormularioTest, TheItemLimitStopsTheRunWithNothingMarked) {
  // 191201: 2 items in 6 lines, the body observation, a tax-group observation, the blank row
  // and the freight line: 9 body lines; 12 more make 21
  Itens(191201, 12);
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  Imprime("ex_impressao_nota_avulsa_vantero_zalvento", {191102, 191201});
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(jobs.size(), 0u);
  EXPECT_EQ(Nota(191201), "G 7001 0-1 0-2 0-3 0-4 0-5");
  EXPECT_EQ(Contador(4), "7000");
  MenosUmItem(191201);
  Imprime("ex_impressao_nota_avulsa_vantero_zalvento", {191201});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs[0], 0, 41).contains("VENDA SOB. CLAUSULA CIF")) << Linha(jobs[0], 0, 41).toStdString();
  EXPECT_EQ(Nota(191201), "I 7001 7001-1 7001-2 7001-3 7001-4 7001-5");
  // Pelmora: 2 items, the body observation, the blank row and the freight line are 5 of 13
  jobs.clear();
  Itens(191401, 9);
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  Imprime("ex_ImpressaoNotaAvulsaPelmora", {191102, 191401});
  EXPECT_EQ(jobs.size(), 0u);
  EXPECT_EQ(Nota(191102), "G 1241 0-1");
  MenosUmItem(191401);
  Imprime("ex_ImpressaoNotaAvulsaPelmora", {191401});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs[0], 0, 34).contains("VENDA SOB. CLAUSULA CIF")) << Linha(jobs[0], 0, 34).toStdString();
}

// Nothing is marked unless the job printed: a preview closed unprinted, a cancelled set-up
// and a failing printer leave notes, titles and counter as they were; printed from the
// preview, the run is marked. A note already printed prints again and changes nothing, and
// an older note never lowers the counter.
TEST_F(NotaAvulsaFormularioTest, MarksCommitOnlyWhenTheJobPrinted) {
  const QString antes = Nota(191102);
  preview = true;
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  Imprime("ex_impressao_nota_avulsa_vantero", {191102});
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Nota(191102), antes);
  SetPreviewHook([&](TPrintPreviewDialog &d) { d.PrintButton()->click(); });
  Imprime("ex_impressao_nota_avulsa_vantero", {191102});
  SetPreviewHook(nullptr);
  EXPECT_EQ(Nota(191102), "I 1241 1241-1");
  preview = false;
  confirma = false;
  Imprime("ex_impressao_nota_avulsa_vantero", {191101});
  EXPECT_EQ(Nota(191101), "G 1240 0-1 0-2");
  confirma = true;
  falhaImpressora = true;
  Imprime("ex_impressao_nota_avulsa_vantero", {191101});
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(Nota(191101), "G 1240 0-1 0-2");
  EXPECT_EQ(Contador(1), "1241");
  falhaImpressora = false;
  // 191105, number 1238, already printed: the same sheet, nothing written
  jobs.clear();
  Imprime("ex_impressao_nota_avulsa_vantero", {191105});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(Linha(jobs[0], 0, 4).contains("001238"));
  EXPECT_EQ(Contador(1), "1241");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191105");
  Imprime("ex_impressao_nota_avulsa_vantero", {191105});
  EXPECT_EQ(Nota(191105), "I 1238");
  EXPECT_EQ(Contador(1), "1241");
  // an empty selection: an empty job
  jobs.clear();
  LimpaClausulaIn(0);
  Imprime("ex_impressao_nota_avulsa_vantero", {});
  for (const textprint::Job &job : jobs)
    for (const textprint::Page &page : job.pages) EXPECT_TRUE(page.texts.empty());
}

// Reserving, a note not yet printed takes its company's next number when it prints (its
// titles after it, the counter at it); carry-over B ends a full sheet with the carried total
// under the asterisks and opens the next below its header with the total brought forward.
TEST_F(NotaAvulsaFormularioTest, AReservingRunNumbersAtPrintTimeAndCarriesItsTotalOverSheets) {
  Itens(191102, 6);  // seven item rows: 1.200,00 and six of 10,00
  ImprimeReservado({191102});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Nota(191102), "I 1240 1240-1");
  EXPECT_EQ(Contador(1), "1240");
  for (int pagina : {0, 1}) EXPECT_EQ(Linha(jobs[0], pagina, 2).mid(49).trimmed(), "XX        001240");
  EXPECT_EQ(Linha(jobs[0], 0, 16).mid(19).trimmed(), "A TRANSPORTAR....           1.240,00");
  EXPECT_EQ(Linha(jobs[0], 0, 30).trimmed(), "**********                         **********");
  EXPECT_EQ(Linha(jobs[0], 1, 11).mid(19).trimmed(), "DE TRANSPORTE....           1.240,00");
  EXPECT_EQ(Linha(jobs[0], 1, 12).trimmed(), "DIANTEIRO BOVINO");
  EXPECT_EQ(Linha(jobs[0], 1, 13).trimmed(), "DIANTEIRO BOVINO");
  EXPECT_EQ(Linha(jobs[0], 1, 30).trimmed(), "1.200,00");
  // printed again it keeps its number; the next note of the company takes the one after
  jobs.clear();
  ImprimeReservado({191102, 191101});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Nota(191102), "I 1240 1240-1");
  EXPECT_EQ(Nota(191101), "I 1241 1241-1 1241-2");
  EXPECT_EQ(Contador(1), "1241");
  // two notes of one run get one number each
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida in (191101, 191102)");
  ImprimeReservado({191101, 191102});
  EXPECT_EQ(db.Scalar("select string_agg(nota_saida::text, ' ' order by nota_saida) from kovra_mat.nota_saida "
                      "where sequencial_nota_saida in (191101, 191102)"),
            "1242 1243");
  EXPECT_EQ(Contador(1), "1243");
}

// Max + 1 of 3000000 stays whole, or with the skip becomes 3000001; with controla_formulario
// the note keeps its number; a company without sequence row stops the run naming it, nothing
// written for any note of the run.
TEST_F(NotaAvulsaFormularioTest, AReservedNumberSkipsSixZerosOnlyWhereAskedAndNeedsTheCompanysRow) {
  db.Exec("update kovra_mat.nota_saida_sequencia set sequencia_nota = 2999999 where codigo_empresa in (1, 15);"
          "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191105");
  ImprimeReservado({191105});
  ImprimeReservado({191103}, numeroReservadoSalto);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Nota(191105), "I 3000000");
  EXPECT_EQ(Linha(jobs[0], 0, 2).mid(59).trimmed(), "3000000");
  EXPECT_EQ(Nota(191103), "I 3000001");
  EXPECT_EQ(Contador(15), "3000001");
  db.Exec("update kovra.config_kovra set controla_formulario = 1");
  ImprimeReservado({191101});
  EXPECT_EQ(Nota(191101), "I 1240 1240-1 1240-2");
  EXPECT_EQ(Contador(1), "3000000");
  db.Exec("update kovra.config_kovra set controla_formulario = 0;"
          "delete from kovra_mat.nota_saida_sequencia where codigo_empresa = 15;"
          "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191103");
  jobs.clear();
  dialogs.Answer(mrOk, "A empresa 15 não tem sequência de notas (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA): nada foi impresso.");
  ImprimeReservado({191102, 191103});
  EXPECT_EQ(falhas, QStringList());
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(191102), "G 1241 0-1");
  EXPECT_EQ(Nota(191103), "G 3000001");
  EXPECT_EQ(Contador(1), "3000000");
}

// The lock on the sequence table holds until the run ends: a second user asking for the
// company's next number meanwhile waits, and reads the one after the printed note's. A
// reserving run's preview cannot print: the numbers roll back before it shows.
TEST_F(NotaAvulsaFormularioTest, TwoRunsNeverPrintOneNumberAndAPreviewReservesNothing) {
  std::unique_ptr<TSegundoUsuario> outro;
  TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) {
    jobs.push_back(job);
    outro = std::make_unique<TSegundoUsuario>(db, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(outro->Leu()) << "the number was not reserved";
  });
  ImprimeReservado({191102});
  ASSERT_TRUE(outro);
  EXPECT_EQ(Nota(191102), "I 1240 1240-1");
  EXPECT_EQ(outro->Proximo(), "1241");
  preview = true;
  bool podeImprimir = true;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    podeImprimir = d.PrintButton()->isEnabled();
    d.PrintButton()->click();
  });
  ImprimeReservado({191101});
  EXPECT_FALSE(podeImprimir);
  EXPECT_EQ(Nota(191101), "G 1240 0-1 0-2");
  EXPECT_EQ(Contador(1), "1240");
}

// Teluma asks the list's print dialog and shows its job in the preview: printed from there the
// note is marked. Products and services print in their own areas; a service of 161 characters
// runs over three rows and has one withholding line.
TEST_F(NotaAvulsaFormularioTest, TelumaPrintsFromItsPreviewAfterTheListsDialog) {
  Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  EXPECT_EQ(falhas, QStringList({"Tela de Notas Avulsas não está aberta."}));
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &d) {
    ++previews;
    d.PrintButton()->click();
  });
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  EXPECT_EQ(previews, 1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_teluma_191501.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_teluma_191501.grid.txt");
  SalvaPdf(jobs[0], "avulsa_teluma_191501");
  EXPECT_EQ(Nota(191501), "I 301 301-1 301-2 301-3 301-4 301-5");
  const QString grade = jobs[0].Grid();
  EXPECT_EQ(grade.count("Imposto de Renda Retido na Fonte"), 1) << grade.toStdString();
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 165);
  // eleven products: the tenth ends the sheet, the eleventh opens the next below the carried total
  Itens(191501, 9);
  jobs.clear();
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(Linha(jobs[0], 1, 26).contains("DE TRANSPORTE ..... ")) << Linha(jobs[0], 1, 26).toStdString();
  EXPECT_TRUE(Linha(jobs[0], 0, 40).contains("A TRANSPORTAR....")) << jobs[0].PageGrid(0).toStdString();
}

// Teluma's service area: a service of 81 characters takes two rows; each service with income
// tax withheld has its line, the second showing what both withheld; a lone product waiting
// behind thirteen services still prints, once, and every service prints once. Twenty
// observation lines print, twenty-one stop the run with nothing marked.
TEST_F(NotaAvulsaFormularioTest, TelumaServicesWithholdingsAndObservationLimit) {
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  SetPreviewHook([&](TPrintPreviewDialog &d) { d.PrintButton()->click(); });
  const auto imprime = [&] {
    jobs.clear();
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  };
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 191501 and tipo = 'S'");
  Servicos(191501, 1, 81);
  Servicos(191501, 2, 10, 1);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  const QString servico = QString("SERVICO 1").leftJustified(81, '.');
  EXPECT_EQ(Linha(jobs[0], 0, 52).mid(19, 80), servico.left(80)) << Linha(jobs[0], 0, 52).toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 53).mid(19).trimmed(), ".");
  EXPECT_EQ(Linha(jobs[0], 0, 55).mid(7).trimmed(), "Imposto de Renda Retido na Fonte 1% : 0,10");
  EXPECT_EQ(Linha(jobs[0], 0, 57).mid(7).trimmed(), "Imposto de Renda Retido na Fonte 1% : 0,20");
  EXPECT_EQ(Nota(191501), "I 301 301-1 301-2 301-3 301-4 301-5");
  // one product behind thirteen short services
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191501;"
          "delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 191501 and "
          "(tipo = 'S' or sequencial_item_nota_servico = 191502)");
  Servicos(191501, 13, 12);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  const QString grade = jobs[0].Grid();
  EXPECT_EQ(grade.count("DIANTEIRO BOVINO RESFRIADO"), 1) << grade.toStdString();
  for (int k = 1; k <= 13; ++k)
    EXPECT_EQ(grade.count(QRegularExpression(QString("SERVICO %1\\.").arg(k))), 1) << k;
  EXPECT_EQ(Nota(191501), "I 301 301-1 301-2 301-3 301-4 301-5");
  // the body observation and the tax-group observation, and eighteen more: twenty lines
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191501;"
          "insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao) select 191010 + g, 1, '000', '5101', 90001, 'GO', "
          "'OBSERVACAO FISCAL ' || g from generate_series(1, 18) g");
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Grid().count("OBSERVACAO FISCAL "), 18);
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 191501;"
          "insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
          "sequencial_categoria_pedido, destino, observacao) values (191029, 1, '000', '5101', 90001, 'GO', "
          "'OBSERVACAO FISCAL 19')");
  jobs.clear();
  dialogs.AnswerPrint(true).Answer(IDOK, "A nota possui mais itens que o permitido!");
  Imprime("ex_impressao_nota_avulsa_teluma", {191501});
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Nota(191501), "G 301 301-1 301-2 301-3 301-4 301-5");
}

// Mirabeno: 17 item rows a sheet, the body observation at its line breaks, the carrier's CNPJ
// formatted by its entity's type ("." as stored; one without digits stops the run).
TEST_F(NotaAvulsaFormularioTest, MirabenoCarriesSeventeenRowsASheet) {
  db.Exec("update kovra_ven.entidade set tipo_entidade = 'J' where id_entidade = 7;"
          "update kovra_ven.transportadora set id_entidade = 7 where sequencial_transportadora = 191002");
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_mirabeno", {191601});
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_mirabeno_191601.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_mirabeno_191601.grid.txt");
  SalvaPdf(jobs[0], "avulsa_mirabeno_191601");
  EXPECT_EQ(Nota(191601), "I 601 601-1 601-2");
  EXPECT_TRUE(Linha(jobs[0], 0, 47).mid(127).startsWith("07.526.557/0001-00")) << Linha(jobs[0], 0, 47).toStdString();
  // 17 item lines on one sheet (a description of 44 characters takes two), 18 on two; a
  // printed note prints again, unchanged
  db.Exec("update kovra_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 191601");
  Itens(191601, 14);
  jobs.clear();
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_mirabeno", {191601});
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_FALSE(jobs[0].Grid().contains("A TRANSPORTAR"));
  Itens(191601, 1);
  db.Exec("update kovra_ven.transportadora set cgc = '.' where sequencial_transportadora = 191002");
  jobs.clear();
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_mirabeno", {191601});
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_TRUE(Linha(jobs[0], 0, 36).mid(27).startsWith("A TRANSPORTAR....")) << Linha(jobs[0], 0, 36).toStdString();
  EXPECT_TRUE(Linha(jobs[0], 1, 19).mid(9).startsWith("DE TRANSPORTE .....")) << Linha(jobs[0], 1, 19).toStdString();
  EXPECT_TRUE(Linha(jobs[0], 1, 20).contains("DIANTEIRO BOVINO")) << Linha(jobs[0], 1, 20).toStdString();
  EXPECT_EQ(Linha(jobs[0], 1, 47).mid(127).trimmed(), ".");
  EXPECT_EQ(Nota(191601), "I 601 601-1 601-2");
  db.Exec("update kovra_ven.transportadora set cgc = 'ISENTO' where sequencial_transportadora = 191002");
  jobs.clear();
  dialogs.AnswerPrint(true);
  Imprime("ex_impressao_nota_avulsa_mirabeno", {191601});
  EXPECT_EQ(jobs.size(), 0u);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("TRANSPORTES MIRABENO LTDA") && falhas[0].contains("601")) << falhas[0].toStdString();
}

// Lumaris, after the list's print dialog: the demo note takes company 33's next number, printed
// at the head and the foot; fourteen item rows hold on one sheet, the fifteenth opens the next
// below "DE TRANSPORTE" with the first sheet's total carried at row 33; a description runs
// over five rows of 40; additional data of 43 characters take two rows.
TEST_F(NotaAvulsaFormularioTest, LumarisReservesItsNumberAndCarriesFourteenRowsASheet) {
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  const auto imprime = [&] {
    jobs.clear();
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_lumaris", {192201});
  };
  dialogs.AnswerPrint(false);
  Imprime("ex_impressao_nota_avulsa_lumaris", {192201});
  EXPECT_TRUE(jobs.empty());
  imprime();
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_lumaris_192201.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_lumaris_192201.grid.txt");
  SalvaPdf(jobs[0], "avulsa_lumaris_192201");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 96);
  EXPECT_EQ(Nota(192201), "I 9001 9001-1 9001-2");
  EXPECT_EQ(Contador(33), "9001");
  EXPECT_EQ(Linha(jobs[0], 0, 3).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 0, 61).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 0, 53).trimmed(), "PAGAMENTO EM CONTA DO BANCO DO BRASIL 4471");
  EXPECT_EQ(Linha(jobs[0], 0, 54).trimmed(), ".");
  // fourteen one-row items, then fifteen
  db.Exec("update kovra_mat.item_nota_servico set descricao = 'PICANHA BOVINA' where sequencial_item_nota_servico = 192202");
  Itens(192201, 12);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  Itens(192201, 1);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 33).mid(27).trimmed(), "A TRANSPORTAR....    1.720,00");
  EXPECT_EQ(Linha(jobs[0], 0, 41).mid(7, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 0, 61).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 1, 3).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 1, 19).mid(9).trimmed(), "DE TRANSPORTE .....  1.720,00");
  EXPECT_EQ(Linha(jobs[0], 1, 20).mid(6, 16), "DIANTEIRO BOVINO");
  EXPECT_EQ(Linha(jobs[0], 1, 41).mid(81).trimmed(), "1.600,00");
  // a description of 201 characters on five rows; a reserved 3000000 passes to 3000001
  db.Exec("delete from kovra_mat.item_nota_servico where sequencial_nota_saida = 192201 and sequencial_item_nota_servico > 192202;"
          "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 192201;"
          "update kovra_mat.item_nota_servico set descricao = rpad('PICANHA', 201, '0123456789') "
          "where sequencial_item_nota_servico = 192202;"
          "update kovra_mat.nota_saida_sequencia set sequencia_nota = 2999999 where codigo_empresa = 33");
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  const QString descricao = QString("PICANHA") + QString("0123456789").repeated(20).left(194);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Linha(jobs[0], 0, 20 + k).mid(6, 40), descricao.mid(40 * k, 40)) << k;
  EXPECT_FALSE(Linha(jobs[0], 0, 25).contains("0123"));
  EXPECT_EQ(Linha(jobs[0], 0, 3).mid(85).trimmed(), "000001");
  EXPECT_EQ(Nota(192201), "I 3000001 3000001-1 3000001-2");
}

// The north plant: the demo note's reserved number as "000000" at (2, 88) and the foot, its
// additional data of 42 characters on one row; eleven item rows a sheet, the twelfth below
// "DE TRANSPORTE" on row 22 of the next; a seven-digit number prints whole, not skipped.
TEST_F(NotaAvulsaFormularioTest, LumarisNorthReservesWithoutTheSkipAndCarriesElevenRows) {
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  const auto imprime = [&] {
    jobs.clear();
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_lumarisnorte", {192301});
  };
  imprime();
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_lumarisnorte_192301.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_lumarisnorte_192301.grid.txt");
  SalvaPdf(jobs[0], "avulsa_lumarisnorte_192301");
  EXPECT_EQ(Nota(192301), "I 9001 9001-1");
  EXPECT_EQ(Linha(jobs[0], 0, 2).mid(87).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 0, 61).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 0, 53).trimmed(), "PAGAMENTO EM CONTA DO BANCO DO BRASIL 4471");
  EXPECT_TRUE(Linha(jobs[0], 0, 54).trimmed().isEmpty());
  Itens(192301, 9);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  Itens(192301, 1);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 33).mid(27).trimmed(), "A TRANSPORTAR....    990,00");
  EXPECT_EQ(Linha(jobs[0], 0, 40).mid(13, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 1, 22).mid(9).trimmed(), "DE TRANSPORTE .....  990,00");
  EXPECT_EQ(Linha(jobs[0], 1, 23).mid(6, 16), "DIANTEIRO BOVINO");
  db.Exec("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 192301;"
          "update kovra_mat.nota_saida_sequencia set sequencia_nota = 2999999 where codigo_empresa = 33");
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 2).mid(87).trimmed(), "3000000");
  EXPECT_EQ(Nota(192301), "I 3000000 3000000-1");
}

// Calvisa: the rural property's description in place of the street, a body observation of
// 200 characters on rows 33 to 35, the reserved number at rows 4 and 63; fourteen item rows
// hold on one sheet, the fifteenth opens the next on row 21 below "DE TRANSPORTE" on row 20,
// the first sheet's total carried at row 34; a total of 0 is brought forward only once an
// item with a value printed.
TEST_F(NotaAvulsaFormularioTest, CalvisaPrintsThePropertyAndCarriesFourteenRows) {
  F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
  const auto imprime = [&] {
    jobs.clear();
    dialogs.AnswerPrint(true);
    Imprime("ex_impressao_nota_avulsa_calvisa", {192401});
  };
  imprime();
  ASSERT_EQ(falhas, QStringList());
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGolden(SemHorarios(jobs[0].Record()), "avulsa_calvisa_192401.record.txt");
  ExpectGolden(SemHorarios(jobs[0].Grid()), "avulsa_calvisa_192401.grid.txt");
  SalvaPdf(jobs[0], "avulsa_calvisa_192401");
  EXPECT_EQ(Nota(192401), "I 9001 9001-1 9001-2");
  EXPECT_EQ(Linha(jobs[0], 0, 4).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 0, 63).mid(85).trimmed(), "009001");
  EXPECT_TRUE(Linha(jobs[0], 0, 14).mid(1).startsWith("FAZENDA SAO BENTO")) << Linha(jobs[0], 0, 14).toStdString();
  const QString observacao = db.Scalar("select observacoes_corpo from kovra_mat.nota_saida where sequencial_nota_saida = 192401");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Linha(jobs[0], 0, 33 + k).mid(6).trimmed(), observacao.mid(90 * k, 90).trimmed()) << k;
  Itens(192401, 13);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].pages.size(), 1u);
  Itens(192401, 1);
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(27).trimmed(), "A TRANSPORTAR....    1.380,00");
  EXPECT_EQ(Linha(jobs[0], 0, 42).mid(7, 6), "******");
  EXPECT_EQ(Linha(jobs[0], 0, 63).mid(85).trimmed(), "009001");
  EXPECT_EQ(Linha(jobs[0], 1, 20).mid(9).trimmed(), "DE TRANSPORTE .....  1.380,00");
  EXPECT_EQ(Linha(jobs[0], 1, 21).mid(6, 16), "DIANTEIRO BOVINO");
  // fourteen items of no value: nothing is brought forward until an item with a value printed
  db.Exec("update kovra_mat.item_nota_servico set valor_total = 0 where sequencial_nota_saida = 192401 and "
          "sequencial_item_nota_servico < (select max(sequencial_item_nota_servico) from kovra_mat.item_nota_servico "
          "where sequencial_nota_saida = 192401)");
  imprime();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(27).trimmed(), "A TRANSPORTAR....    0,00");
  EXPECT_EQ(Linha(jobs[0], 1, 20).mid(6, 16), "DIANTEIRO BOVINO");
  EXPECT_EQ(Linha(jobs[0], 1, 21).mid(9).trimmed(), "DE TRANSPORTE .....  10,00");
}

}  // namespace

namespace {

// kovra-host printing stand-alone notes headless by the layout's name: several notes, one job.
TEST(NotaAvulsaFormularioHost, PrintsSeveralNotesInOneJobAndTelumaFromItsPreview) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const auto host = [&](const QString &layout, const QString &notas) {
    return Host(db, {"--call", layout, "--note", notas, "--print-to", pasta.path()}, &saida);
  };
  EXPECT_EQ(host("ex_impressao_nota_avulsa_vantero", "191101,191102"), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList({"*.grid.txt"}, QDir::Files), QStringList({"001-RDprint.grid.txt"}));
  QFile grade(pasta.filePath("001-RDprint.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(grade.readAll()).count("--- page "), 2);
  EXPECT_EQ(db.Scalar("select string_agg(n.situacao || t.numero_titulo, ' ' order by t.sequencial_titulo_receber) from "
                      "kovra_mat.nota_saida n join kovra_fin.titulo_receber t on t.sequencial_nota_saida = "
                      "n.sequencial_nota_saida where n.sequencial_nota_saida in (191101, 191102)"),
            "I1240-1 I1240-2 I1241-1");
  EXPECT_EQ(host("ex_impressao_nota_avulsa_teluma", "191501"), 0) << saida.toStdString();
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 191501"), "I");
  // an outbound note of the invoicing run is skipped: nothing printed
  EXPECT_EQ(host("ex_impressao_nota_avulsa_vantero", "33001"), 4) << saida.toStdString();
  EXPECT_TRUE(saida.contains("Nada foi impresso.")) << saida.toStdString();
  // a name in another letter case is no layout
  EXPECT_EQ(host("EX_IMPRESSAO_NOTA_AVULSA_VANTERO", "191103"), 3) << saida.toStdString();
  EXPECT_EQ(db.Scalar("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 191103"), "G");
}

}  // namespace
