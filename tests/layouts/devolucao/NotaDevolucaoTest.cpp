// The return-note layouts called by name from the returns screen "Devoluções Notas Saída", on
// the demo's returns 211001-211007, printed to a spool that keeps every job: the pages against
// their goldens, what the run marks in the database, and when it marks nothing.
#include "NotaDevolucaoFixture.h"
#include "HostImpressao.h"

#include <DBCtrls.h>
#include <PrintPreview.h>
#include <Printers.h>
#include <ProcedimentoExportado.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace {

// Runs the return-note layouts by exported name for a list of return ids and checks the two things
// a run leaves behind: the captured jobs, read by sheet, line and column, and the state and number
// written to the database. Within a test the state is cumulative: jobs grows until it is cleared,
// and a return marked by one run stays marked until an update reopens it, so the order of the
// steps matters. Dialog answers and the failing printer are set before the run that meets them.
// The last two tests leave the fixture aside and look at the built library and at the host
// process.
class NotaDevolucaoTest : public NotaDevolucaoFixture {
protected:
  // Runs before each test of this class, so return 211001 has one more item here than in the demo
  // data. Its product has a null code and its quantity, weight and values are zero, so it adds
  // nothing to the totals; what prints is the ICMS entry's text. The chr(13)/chr(10) in that text
  // makes it two printed lines, 35 and 36 on Vantero's form.
  void SetUp() override {
    NotaDevolucaoFixture::SetUp();
    // a line of return 211001 that is the text of its ICMS group entry: a product without code
    db.Exec("insert into kovra_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) values (211001, 'OBSD', 'OBS');"
            "insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
            "aliquota_icms, destino, sequencial_categoria_pedido, observacao) values (211001, 211001, '000', '1202', 0, 'GO', "
            "1, 'PRODUTO DEVOLVIDO POR AVARIA' || chr(13) || chr(10) || 'NA EMBALAGEM');"
            "insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
            "codigo_unidade_medida, id_grupo_icms) values (211001, null, 'OBSERVACAO DA DEVOLUCAO', "
            "'OBSERVACAO DA DEVOLUCAO', 'UN', 211001);"
            "insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
            "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario, valor_total) "
            "values (211003, 211001, 211002, 211001, 0, 0, 0, 0)");
  }
};

// The printed number is the incoming note's, 1240, and the company's sequence, at 1239 before the
// run, is raised to it. Layout and database are checked in one test because the mark must follow
// from the same job whose sheet is compared.
TEST_F(NotaDevolucaoTest, VanteroPrintsEveryFieldInItsPlaceAndMarksTheReturnOnceItPrinted) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_vantero_211001", true);
  const textprint::Job &j = jobs[0];
  // The expected date comes from the database's clock, not from the test process, so the two may
  // run in different time zones.
  const QString hoje = db.Scalar("select to_char(trunc(sysdate()), 'DD/MM/YYYY')");
  // (line, column, text) of the reference placement
  const struct {
    // Both count from 1, as on the paper form, while the sheet index passed to Linha counts from
    // 0.
    int linha, coluna;
    // Its length sets how many columns are compared. Leading blanks are therefore part of the
    // check and prove right alignment, as in " 80,000"; what stands after the text is not looked
    // at.
    QString texto;
  } campos[] = {
      {4, 117, "001240"}, {6, 116, "XX"}, {12, 1, "DEVOLUCAO DE VENDA"}, {12, 51, "1202"},
      {16, 1, "1002 - ATACADAO CENTRO OESTE LTDA"}, {16, 96, "02.916.265/0001-60"}, {16, 140, hoje},
      {19, 1, "RUA 44 210"}, {19, 83, "SETOR NORTE FERROVIARIO"}, {19, 112, "75901-010"}, {19, 140, hoje},
      {21, 1, "GOIANIA"}, {21, 61, "(62) 3212-0090"}, {21, 89, "GO"}, {21, 96, "10.123.456-7"},
      // products by code, then the observation row, then the discount
      {33, 1, "   1001"}, {33, 11, "DIANTEIRO BOVINO RESFRIADO"}, {33, 60, "    005"}, {33, 76, "000"},
      {33, 84, "KG"}, {33, 97, " 80,000"}, {33, 113, "     21,50"}, {33, 135, "  1.720,00"}, {33, 148, "12,0"},
      {34, 1, "   2001"}, {35, 8, "PRODUTO DEVOLVIDO POR AVARIA"}, {36, 8, "NA EMBALAGEM"},
      {37, 11, "DESCONTO PROMOCIONAL.....:  2.00%"}, {37, 135, "     34,40"},
      // a blank line, then the note's observation joined into one line (the printer drops accents)
      {39, 11, "Devolucao parcial das notas 1201 e 1202: avaria no transporte, caixas amassadas."},
      {56, 19, "2.413,40"}, {56, 50, "289,61"}, {56, 85, "0,00"}, {56, 115, "0,00"}, {56, 145, "2.413,40"},
      {59, 19, "0,00"}, {59, 54, "0,00"}, {59, 85, "0,00"}, {59, 115, "0,00"}, {59, 145, "2.379,00"},
      {63, 2, "O PROPRIO"}, {63, 95, "1"}, {63, 100, "QRT4B21"},
      {68, 11, "6"}, {68, 20, "CAIXAS"}, {68, 120, "   98,000"}, {68, 146, "   90,000"},
      {72, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
      {73, 2, "NOTA FISCAL Nro. 1201 EMITIDA EM: "}, {74, 2, "NOTA FISCAL Nro. 1202 EMITIDA EM: "},
  };
  // The amounts hang together: 80,000 at 21,50 gives 1.720,00, 2% of that is the discount of
  // 34,40, and 2.413,40 less 34,40 is the note's 2.379,00. A change to one demo value moves
  // several entries. EXPECT instead of ASSERT lets one run report every misplaced field with its
  // line and column.
  for (const auto &c : campos)
    EXPECT_EQ(Linha(j, 0, c.linha).mid(c.coluna - 1, c.texto.size()), c.texto) << c.linha << "," << c.coluna;
  // The hour changes with each run, so only its shape is checked, from column 140 on.
  EXPECT_TRUE(Linha(j, 0, 21).mid(139).contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d")));
  // The state and the number, with "-" standing for a number still null.
  EXPECT_EQ(Devolucao(211001), "I 1240");
  EXPECT_EQ(Sequencia(1), "1240");
}

// The number comes from the incoming note in all three cases; what differs is what is written
// back. A printed return keeps its state, a cancelled one stays cancelled without a number, and an
// open one is marked. The sequence only moves when the number is above it.
TEST_F(NotaDevolucaoTest, APrintedOrCancelledReturnPrintsAgainUnderItsNumberAndTheSequenceNeverGoesDown) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211002, 211003}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  // Offset 116 is column 117, where the first test finds the number.
  EXPECT_EQ(Linha(jobs[0], 0, 4).mid(116, 6), "001238");
  EXPECT_EQ(Linha(jobs[0], 1, 4).mid(116, 6), "001237");
  EXPECT_EQ(Devolucao(211002), "I 1238");
  // The sheet carried 001237, yet the cancelled return gets neither the printed state nor the
  // number.
  EXPECT_EQ(Devolucao(211003), "C -");
  EXPECT_EQ(Sequencia(1), "1239");
  // an open return numbered below the sequence leaves it as it is
  db.Exec("update kovra_mat.nota_entrada set nota_entrada = 1200 where sequencial_nota_entrada = 211001");
  // 1200 is below the sequence's 1239: the return is marked with 1200 and the sequence is not
  // pulled back, which would hand out numbers 1201 to 1239 again.
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso);
  EXPECT_EQ(Devolucao(211001), "I 1200");
  EXPECT_EQ(Sequencia(1), "1239");
}

// Three ways to end without paper, one after the other on the same return. Since none of them may
// write, 211001 has to be still open without a number after each, and no step needs to reset it.
TEST_F(NotaDevolucaoTest, APreviewAFailingPrinterAndTheItemLimitMarkNothing) {
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) { ++previews; });
  // The third argument is the rural property, 0 for none; the fourth asks for a preview.
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}, 0, true), R::NadaImpresso);
  // The hook holds a reference to the local counter, so it is taken out before the counter goes
  // out of scope.
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Devolucao(211001), "A -");

  falhaImpressora = true;
  // The mark is written after the job, so a printer error leaves the return as it was and its text
  // reaches erro.
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Falhou);
  EXPECT_TRUE(erro.contains("impressora LPT1 desligada")) << erro.toStdString();
  EXPECT_EQ(Devolucao(211001), "A -");
  // Switched off again so that the next result can only come from the item limit.
  falhaImpressora = false;

  // 4 item rows + 1 observation piece; 16 more rows make 21 places, one more than the form has
  db.Exec("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
          "select 211100 + g, 211001, 211001, 1, 1, 10, 21.5 from generate_series(1, 16) g");
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  // 211007 comes first and fits the form, but 211001 in the same run does not. The whole run is
  // refused: no job, and 211007 stays open as well.
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211007, 211001}), R::NadaImpresso);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(211007), "A -");
  EXPECT_EQ(Devolucao(211001), "A -");
  // Still the starting value, so none of the three runs touched the sequence.
  EXPECT_EQ(Sequencia(1), "1239");
}

// Two different outcomes of missing data: a product whose ICMS entry is not found is left out and
// the note still prints, while a failing query stops the run with an error.
TEST_F(NotaDevolucaoTest, AProductWithoutItsIcmsEntryDropsOutAndADatabaseErrorNamesTheReturn) {
  // an order category without entries in the products' ICMS groups
  db.Exec("update kovra_mat.nota_saida set sequencial_categoria_pedido = 999999 where sequencial_nota_saida = 211002");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso) << erro.toStdString();
  EXPECT_TRUE(jobs[0].Grid().contains("DIANTEIRO BOVINO"));
  EXPECT_FALSE(jobs[0].Grid().contains("PICANHA"));
  // The first run marked the return, so it is reopened with a null number. Otherwise the last
  // check could not tell a failed run that wrote nothing from the earlier mark.
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null where id_devolucao_cliente = 211001");
  // Renaming a column that the layout reads forces a database error in the middle of the run.
  db.Exec("alter table kovra_ven.item_grupo_icms rename column observacao to observacao_antiga");
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Falhou);
  EXPECT_TRUE(erro.contains("Devolução 211001: ")) << erro.toStdString();
  // Only the job of the first run; the failed one added none.
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_EQ(Devolucao(211001), "A -");
}

// The upper edge of the limit that the 21-place case goes over, then the cutting of a long
// observation at 141 characters.
TEST_F(NotaDevolucaoTest, TwentyPlacesPrintAndTheObservationIsCutIntoPiecesOfItsWidth) {
  // 4 rows + 16 = 20 places with no observation; the item observation's second line takes no place
  db.Exec("update kovra_mat.nota_entrada set observacoes = null where sequencial_nota_entrada = 211001");
  db.Exec("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
          "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
          "select 211100 + g, 211001, 211001, 1, 12.5, 10, 21.5 from generate_series(1, 16) g");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 34).mid(59, 7), "  012,5");
  EXPECT_EQ(Devolucao(211001), "I 1240");

  // Only the state is reset; the number 1240 stays in the row.
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 211001");
  // The rows added by the test have ids from 211101 up, above those of the demo and of SetUp, so
  // this removes just them.
  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item > 211100");
  // 142 characters: the first piece takes 141 and the B is left alone for the second, which shows
  // that the cut loses and repeats nothing.
  db.Exec(QString("update kovra_mat.nota_entrada set observacoes = '%1' where sequencial_nota_entrada = 211001")
              .arg(QString(141, 'A') + "B"));
  // Without this jobs[0] would still be the sheet with twenty places.
  jobs.clear();
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso);
  EXPECT_EQ(Linha(jobs[0], 0, 39).mid(10).trimmed(), QString(141, 'A'));
  EXPECT_EQ(Linha(jobs[0], 0, 40).mid(10).trimmed(), "B");
}

// Where the recipient's address and tax number come from: the property passed to the run, the
// customer's person type and state, and the calculation method in the configuration. Each group of
// updates prepares the print that follows it.
TEST_F(NotaDevolucaoTest, ThePropertyStandsForTheAddressAndTheTaxNumberFollowsThePersonType) {
  // The doubled apostrophe is SQL escaping; the value holds one, and the sheet must show it as
  // one.
  db.Exec("update kovra_coop.propriedade_rural set endereco = 'SITIO D''ABADIA' where id_propriedade_rural = 211001");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001, 211007}, 211001), R::Impresso) << erro.toStdString();
  for (int folha : {0, 1}) {
    // The blank after the text matters: it shows that nothing of the customer's own street is left
    // behind the property's address.
    EXPECT_EQ(Linha(jobs[0], folha, 19).left(15), "SITIO D'ABADIA ");
    EXPECT_EQ(Linha(jobs[0], folha, 19).mid(82, 10), "ZONA RURAL");
    EXPECT_EQ(Linha(jobs[0], folha, 21).left(8), "MINEIROS");
    // the producer's registration is missing: "0"
    EXPECT_EQ(Linha(jobs[0], folha, 21).mid(95, 2), "0 ");
  }
  // a person, and a foreign company whose number is empty: only the separators
  jobs.clear();
  // The form follows the outbound note's company. These two returns would go to two other forms
  // and be refused as a mix; under company 1 both print on Vantero's form, where the columns
  // checked below apply.
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 1 where sequencial_nota_saida in (211004, 211005)");
  db.Exec("update kovra_fin.cliente set tipo_pessoa = 'F', cgc = '123.456.789-09' where codigo_cliente = 1001");
  // State EX marks the foreign customer. The mask is then printed around an empty number, and the
  // state and the registration, columns 89 to 100, stay blank.
  db.Exec("update kovra_fin.cliente set uf = 'EX' where codigo_cliente = 1003");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211004, 211005}), R::Impresso) << erro.toStdString();
  EXPECT_EQ(Linha(jobs[0], 0, 16).mid(95, 14), "123.456.789-09");
  EXPECT_EQ(Linha(jobs[0], 1, 16).mid(95, 5), "../- ");
  EXPECT_EQ(Linha(jobs[0], 1, 21).mid(88, 12).trimmed(), "");
  // the entity's number without separators under METODO_C
  jobs.clear();
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_C'");
  // Customer 1002 is the one on return 211001. With its own number null, the one printed can only
  // come from the entity, and the form's mask is put on it.
  db.Exec("update kovra_fin.cliente set cgc = null where codigo_cliente = 1002");
  // The first run of this test marked 211001, so it is opened again.
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 211001");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso);
  EXPECT_EQ(Linha(jobs[0], 0, 16).mid(95, 18), "02.916.265/0001-60");
}

// One exported name serves several forms. The company of the returns picks the form, a run must
// agree on a single one, and the continuous variant has its own way of choosing. Column counts
// tell the forms apart: 160 for Vantero's, 150 for Zalvento's.
TEST_F(NotaDevolucaoTest, TheFormFollowsTheCompanyOfTheReturnsAndAMixIsRefused) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211004}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211005}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGoldens(jobs[0], "devolucao_zalvento_211004", true);
  ExpectGoldens(jobs[1], "devolucao_mirocca_211005");
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 150);
  // the plant's forms mark as the frame does
  EXPECT_EQ(Devolucao(211005), "I 8301");
  EXPECT_EQ(Sequencia(5), "8301");

  dialogs.Answer(IDOK, "As notas selecionadas usam formulários diferentes (Vantero, Zalvento ou Mirocca).");
  // A refusal is not a failure: the user gets the message, no third job appears and the return
  // stays open.
  EXPECT_NE(Imprime("ex_impressao_nota_devolucao_vantero", {211001, 211004}), R::Falhou);
  EXPECT_EQ(jobs.size(), 2u);
  EXPECT_EQ(Devolucao(211001), "A -");

  // without referenced notes: Vantero's own form, and Mirocca's for the continuous one
  jobs.clear();
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211007}), R::Impresso);
  // The print just before marked 211007, so it is opened again for the continuous layout.
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 211007");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_continuo", {211007}), R::Impresso);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_continuo", {211004}), R::Impresso);
  ASSERT_EQ(jobs.size(), 3u);
  EXPECT_EQ(jobs[0].pages.at(0).GridColumns(), 160);
  EXPECT_EQ(Linha(jobs[1], 0, 2).mid(119, 6), "001241");  // Mirocca's number
  EXPECT_EQ(Linha(jobs[2], 0, 3).mid(119, 6), "007301");  // Zalvento's
  // companies 6 and 1 share Vantero's form
  dialogs.Answer(IDOK, "As notas selecionadas usam formulários diferentes (Zalvento ou Mirocca).");
  EXPECT_NE(Imprime("ex_impressao_nota_devolucao_vantero_continuo", {211006, 211004}), R::Falhou);
  EXPECT_EQ(jobs.size(), 3u);
  // Two companies in one run are accepted when they share a form; the test is on the form, not on
  // the company code.
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211006, 211001}), R::Impresso);
  EXPECT_EQ(jobs.size(), 4u);
}

TEST_F(NotaDevolucaoTest, TheNotesBlockEndsOnItsLastLineZalventoListsTheProductsAgainAndMiroccaHasNoSubstitution) {
  // seven referenced notes: the heading and six
  db.Exec("insert into kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
          "sequencial_nota_saida) select 211100 + g, 211001, 211003 from generate_series(1, 5) g");
  // Gives the item a retained substitution base of 100 and value of 12. Vantero and Zalvento must
  // show the base, while Mirocca must print 0,00 in both fields in spite of it.
  db.Exec("update kovra_mat.item_entrada set base_calculo_icms_st_retido = 100, valor_icms_st_retido = 12 "
          "where sequencial_item_entrada = 211001");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero", {211001}), R::Impresso) << erro.toStdString();
  EXPECT_TRUE(Linha(jobs[0], 0, 78).mid(1).startsWith("NOTA FISCAL Nro. 1203"));
  EXPECT_EQ(Linha(jobs[0], 0, 79).trimmed(), "");
  EXPECT_EQ(jobs[0].Grid().count("NOTA FISCAL Nro."), 6);
  EXPECT_EQ(Linha(jobs[0], 0, 56).mid(84, 6), "100,00");
  // the plants' forms print whatever the company
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_zalvento", {211001}), R::Impresso);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_morocca", {211001}), R::Impresso);
  const textprint::Job &zalvento = jobs[1], &mirocca = jobs[2];
  // the second list: a line per row, the observation's and the discount's left blank
  EXPECT_EQ(Linha(zalvento, 0, 72).mid(8, 7), "   1001");
  EXPECT_EQ(Linha(zalvento, 0, 73).mid(8, 7), "   2001");
  EXPECT_EQ(Linha(zalvento, 0, 74).trimmed(), "");
  EXPECT_EQ(Linha(zalvento, 0, 75).trimmed(), "");
  EXPECT_EQ(Linha(zalvento, 0, 43).mid(74, 6), "100,00");
  // Base and value of the substitution, both zero on this form whatever the item holds.
  EXPECT_EQ(Linha(mirocca, 0, 39).mid(74, 4), "0,00");
  EXPECT_EQ(Linha(mirocca, 0, 39).mid(100, 4), "0,00");
  // five of the seven notes below the heading on line 55
  EXPECT_EQ(Linha(mirocca, 0, 55).mid(4, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(mirocca.Grid().count("NOTA FISCAL Nro."), 5);
  // The line above the heading stays blank, so the block did not start early to make room for more
  // notes.
  EXPECT_EQ(Linha(mirocca, 0, 54).trimmed(), "");
}

// These two layouts don't choose a form by company: company 4's return and company 1's go straight
// onto the form that was called. The rest finds the last place each form has for item rows or
// referenced notes.
TEST_F(NotaDevolucaoTest, PelmoraAndNebrisaPrintAnyCompanyOnTheirOwnForms) {
  ASSERT_EQ(Imprime("ex_ImpressaoNotaDevolucaoPelmora", {211004}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(Imprime("ex_ImpressaoNotaDevolucaoNebrisa", {211001}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGoldens(jobs[0], "devolucao_pelmora_211004", true);
  ExpectGoldens(jobs[1], "devolucao_nebrisa_211001");
  EXPECT_EQ(Devolucao(211004), "I 7301");
  EXPECT_EQ(Sequencia(4), "7301");

  // Pelmora holds 13 places: 1 row and 12 observation pieces print, 13 do not
  jobs.clear();
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 211004");
  // 141 times 12 is 1692 characters, exactly twelve pieces; with the product row that makes the 13
  // places. The second text is one character longer, needs a thirteenth piece and so a fourteenth
  // place.
  db.Exec(QString("update kovra_mat.nota_entrada set observacoes = '%1' where sequencial_nota_entrada = 211004")
              .arg(QString(141 * 12, 'X')));
  ASSERT_EQ(Imprime("ex_ImpressaoNotaDevolucaoPelmora", {211004}), R::Impresso);
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A' where id_devolucao_cliente = 211004");
  db.Exec(QString("update kovra_mat.nota_entrada set observacoes = '%1' where sequencial_nota_entrada = 211004")
              .arg(QString(141 * 12 + 1, 'X')));
  dialogs.Answer(IDOK, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Imprime("ex_ImpressaoNotaDevolucaoPelmora", {211004}), R::NadaImpresso);
  EXPECT_EQ(jobs.size(), 1u);
  // The 7301 is left from the earlier prints, since the resets touch only the state; the A shows
  // that the refused run marked nothing.
  EXPECT_EQ(Devolucao(211004), "A 7301");

  // Nebrisa lists eleven of twelve referenced notes
  jobs.clear();
  db.Exec("insert into kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
          "sequencial_nota_saida) select 211100 + g, 211001, 211003 from generate_series(1, 10) g");
  ASSERT_EQ(Imprime("ex_ImpressaoNotaDevolucaoNebrisa", {211001}), R::Impresso);
  // The heading on 74 and eleven notes on 75 to 85; the twelfth would fall on 86, which must be
  // blank.
  EXPECT_EQ(Linha(jobs[0], 0, 74).mid(11, 30), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_TRUE(Linha(jobs[0], 0, 85).mid(11).startsWith("NOTA FISCAL Nro. 1203"));
  EXPECT_EQ(Linha(jobs[0], 0, 86).trimmed(), "");
}

// Return 211002 (printed already, one product, no observation) with `linhas` product rows.
void NotaDevolucaoTest_ItensDe211002(TestDatabase &db, int linhas) {
  // One row less than asked, because the return already has one of its own. The ids always start
  // at 211101, so rows from an earlier call must be deleted before the next. An added row is worth
  // 100,00, its weight 10 at price 10, and the return's own row 215,00, which the carried totals
  // in the tests rely on.
  db.Exec(QString("insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                  "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                  "select 211100 + g, 211002, 211003, 1, 1, 10, 10 from generate_series(1, %1) g")
              .arg(linhas - 1));
}

// Both forms continue on further sheets instead of refusing a long note. For each, the row count
// is taken to the last one that fits and then past it, checking where the carried total stands on
// both sheets and which row opens the second.
TEST_F(NotaDevolucaoTest, FelganaAndCorimbaRunTheirItemsOnAndCarryTheTotal) {
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_felgana", {211001}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_corimba", {211002}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGoldens(jobs[0], "devolucao_felgana_211001", true);
  ExpectGoldens(jobs[1], "devolucao_corimba_211002");
  EXPECT_EQ(Devolucao(211001), "I 1240");

  // Felgana: 24 rows fill lines 28 to 51 of one sheet
  jobs.clear();
  NotaDevolucaoTest_ItensDe211002(db, 24);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_felgana", {211002}), R::Impresso);
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_EQ(Linha(jobs[0], 0, 51).left(7), "   1001");
  EXPECT_EQ(Linha(jobs[0], 0, 52).trimmed(), "");
  // one observation line more: the 24th row goes over with it
  db.Exec("update kovra_mat.nota_entrada set observacoes = 'SEM AVARIA' where sequencial_nota_entrada = 211002");
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_felgana", {211002}), R::Impresso);
  ASSERT_EQ(jobs[1].pages.size(), 2u);
  EXPECT_EQ(Linha(jobs[1], 0, 51).mid(9, 36), "A TRANSPORTAR....           2.415,00");
  // A sheet that is not the last shows asterisks where the totals would be.
  EXPECT_EQ(Linha(jobs[1], 0, 53).mid(17, 8), "********");
  EXPECT_EQ(Linha(jobs[1], 1, 28).mid(9, 36), "DE TRANSPORTE....           2.415,00");
  EXPECT_EQ(Linha(jobs[1], 1, 29).left(7), "   1001");
  EXPECT_EQ(Linha(jobs[1], 1, 30).mid(9, 10), "SEM AVARIA");
  EXPECT_EQ(Linha(jobs[1], 1, 53).mid(144).trimmed(), "215,00");
  // 25 rows: the carried line below the 24th
  db.Exec("update kovra_mat.nota_entrada set observacoes = null where sequencial_nota_entrada = 211002");
  // Clears the 23 added rows first, as the next call uses the same ids again.
  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item > 211100");
  NotaDevolucaoTest_ItensDe211002(db, 25);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_felgana", {211002}), R::Impresso);
  ASSERT_EQ(jobs[2].pages.size(), 2u);
  // Here all 24 rows keep their lines and the carried total goes to 52, unlike the observation
  // case, where it replaced the last row.
  EXPECT_TRUE(Linha(jobs[2], 0, 52).mid(9).startsWith("A TRANSPORTAR...."));
  EXPECT_EQ(Linha(jobs[2], 1, 29).left(7), "   1001");
  // Corimba holds 25: the 26th goes over, the carried line on the tax line
  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item > 211100");
  NotaDevolucaoTest_ItensDe211002(db, 26);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_corimba", {211002}), R::Impresso);
  ASSERT_EQ(jobs[3].pages.size(), 2u);
  EXPECT_TRUE(Linha(jobs[3], 0, 52).mid(9).startsWith("A TRANSPORTAR....")) << Linha(jobs[3], 0, 52).toStdString();
  EXPECT_EQ(Linha(jobs[3], 0, 52).mid(114, 8), "********");
  EXPECT_EQ(Linha(jobs[3], 1, 27).mid(9, 17), "DE TRANSPORTE....");
  EXPECT_EQ(Linha(jobs[3], 1, 28).left(8), "    1001");
  // The number is repeated at the foot of the second sheet.
  EXPECT_EQ(Linha(jobs[3], 1, 69).mid(107, 6), "001238");
  // Zalvento's returns print on Zalvento's form
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_vantero_felgana", {211004}), R::Impresso);
  EXPECT_EQ(jobs[4].pages.at(0).GridColumns(), 150);
}

// This layout opens the print dialog, so an answer is queued before each run. A first sheet filled
// to its last row already calls for another sheet, which is why the limits are 13 and 26 rows and
// not 14 and 27.
TEST_F(NotaDevolucaoTest, CarvelaTakesFourteenRowsASheetThenThirteenAndCountsItsSheets) {
  dialogs.AnswerPrint(true);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvela", {211001}), R::Impresso) << erro.toStdString();
  dialogs.AnswerPrint(true);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvela", {211006}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 2u);
  ExpectGoldens(jobs[0], "devolucao_carvela_211001", true);
  ExpectGoldens(jobs[1], "devolucao_carvela_quimica_211006");
  EXPECT_EQ(Devolucao(211001), "I 1240");
  EXPECT_EQ(Devolucao(211006), "I 601");

  const struct {
    int linhas, folhas;
  } casos[] = {{13, 1}, {14, 2}, {26, 2}, {27, 3}};
  // 13 rows leave a line free and take one sheet; 14 fill the first and open a second. 26 are 14
  // and 12, still two sheets; 27 are 14 and 13, which fills the second and opens a third.
  for (const auto &c : casos) {
    jobs.clear();
    // Removes the rows of the previous case, whose ids the next insert takes again.
    db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item > 211100");
    NotaDevolucaoTest_ItensDe211002(db, c.linhas);
    dialogs.AnswerPrint(true);
    ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvela", {211002}), R::Impresso) << c.linhas;
    const textprint::Job &j = jobs.at(0);
    ASSERT_EQ(int(j.pages.size()), c.folhas) << c.linhas;
    // QString::arg replaces both %1 at once, so three sheets give "Folha 03 / 03".
    const QString ultima = QString("Folha %1 / %1").arg(c.folhas, 2, 10, QChar('0'));
    // A note of a single sheet has no sheet count at all.
    EXPECT_EQ(Linha(j, c.folhas - 1, 56).mid(1, 13).trimmed(), c.folhas > 1 ? ultima : QString()) << c.linhas;
    if (c.folhas == 1) continue;
    // 14 rows on lines 20 to 33, the carried total below them
    EXPECT_EQ(Linha(j, 0, 33).mid(1, 7), "   1001") << c.linhas;
    // Fourteen rows: 215,00 plus 13 times 100,00 is 1.515,00.
    EXPECT_EQ(Linha(j, 0, 34).mid(27, 29), "A TRANSPORTAR....    1.515,00") << c.linhas;
    EXPECT_EQ(Linha(j, 0, 56).mid(1, 27), QString("Folha 01 / %1 - Continua...").arg(c.folhas, 2, 10, QChar('0')));
    EXPECT_EQ(Linha(j, 0, 36).mid(11, 9), "EMISSAO A");
    // With exactly 14 rows nothing is left for the second sheet, and its brought-forward line is
    // not printed either.
    EXPECT_EQ(Linha(j, 1, 21).mid(9, 29).trimmed(), c.linhas > 14 ? "DE TRANSPORTE .....  1.515,00" : QString());
  }
  // the 27th row starts a third sheet with the total of 27 rows less one
  EXPECT_EQ(Linha(jobs[0], 1, 35).mid(27, 29), "A TRANSPORTAR....    2.815,00");

  // a cancelled dialog prints and writes nothing
  jobs.clear();
  // Sets the state and the null number explicitly, so the check after the cancelled dialog
  // compares with a known start.
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null where id_devolucao_cliente = 211007");
  dialogs.AnswerPrint(false);
  EXPECT_NE(Imprime("ex_impressao_nota_devolucao_carvela", {211007}), R::Falhou);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(211007), "A -");

  // 400 characters of body observation: three rows of 130, the last ten left out
  db.Exec("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item > 211100");
  db.Exec(QString("update kovra_mat.nota_saida set observacoes_corpo = '%1' where sequencial_nota_saida = 211003")
              .arg(QString(130, 'A') + QString(130, 'B') + QString(130, 'C') + QString(10, 'D')));
  dialogs.AnswerPrint(true);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvela", {211002}), R::Impresso);
  EXPECT_EQ(Linha(jobs[0], 0, 21).mid(1, 130), QString(130, 'A'));
  EXPECT_EQ(Linha(jobs[0], 0, 23).mid(1, 130), QString(130, 'C'));
  EXPECT_FALSE(jobs[0].Grid().contains("DDDD"));
}

// Here an unprinted return takes the sequence's next number when it is printed, not its incoming
// note's, and a printed one keeps the number it has. A second process printing in between shows
// that the number is read at print time and not when the screen was opened.
TEST_F(NotaDevolucaoTest, CarvelaCPNumbersUnprintedReturnsFromTheLockedSequenceAndNeverTwiceTheSame) {
  int previews = 0;
  SetPreviewHook([&](TPrintPreviewDialog &) {
    ++previews;
    // The preview must offer no active print button, so it can't be turned into a print from
    // there; the run itself takes no number.
    EXPECT_EQ(tela->RDprint1->OpcoesPreview()->BotaoImprimir(), Inativo);
  });
  dialogs.AnswerPrint(true);
  EXPECT_EQ(Imprime("ex_impressao_nota_devolucao_carvelacp", {211001}, 0, true), R::NadaImpresso);
  SetPreviewHook(nullptr);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Devolucao(211001), "A -");
  EXPECT_EQ(Sequencia(1), "1239");

  // another connection prints 211007 first
  QTemporaryDir pasta;
  QString saida;
  // The host process gets the same database and takes 1240, which moves the sequence under the
  // screen that is already open.
  ASSERT_EQ(Host(db, {"--call", "ex_impressao_nota_devolucao_carvelacp", "--devolucao", "211007", "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  EXPECT_EQ(Devolucao(211007), "I 1240");
  // one run numbers each of its returns: the printed one keeps its number
  db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
          "where id_devolucao_cliente = 211004");
  // Brings 211004 under company 1, so that two unnumbered returns of one run draw from the same
  // sequence.
  db.Exec("update kovra_mat.nota_saida set codigo_empresa = 1 where sequencial_nota_saida = 211004");
  db.Exec("update kovra_mat.nota_entrada set codigo_empresa = 1 where sequencial_nota_entrada = 211004");
  dialogs.AnswerPrint(true);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvelacp", {211001, 211002, 211004}), R::Impresso) << erro.toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  ExpectGoldens(jobs[0], "devolucao_carvelacp_211001_211002_211004", true);
  // 1240 went to the other process, so this run starts at 1241. 211002 in the middle keeps 1238
  // without using a number, and 211004 gets 1242.
  EXPECT_EQ(Linha(jobs[0], 0, 4).mid(143, 6), "001241");
  EXPECT_EQ(Linha(jobs[0], 1, 4).mid(143, 6), "001238");
  EXPECT_EQ(Devolucao(211001), "I 1241");
  EXPECT_EQ(Devolucao(211002), "I 1238");
  EXPECT_EQ(Devolucao(211004), "I 1242");
  EXPECT_EQ(Sequencia(1), "1242");

  // a full first sheet: the carried total one line below the notice
  jobs.clear();
  NotaDevolucaoTest_ItensDe211002(db, 14);
  dialogs.AnswerPrint(true);
  ASSERT_EQ(Imprime("ex_impressao_nota_devolucao_carvelacp", {211002}), R::Impresso);
  EXPECT_EQ(Linha(jobs[0], 0, 38).mid(1, 7), "   1001");
  EXPECT_EQ(Linha(jobs[0], 0, 39).mid(11, 9), "EMISSAO A");
  EXPECT_EQ(Linha(jobs[0], 0, 40).mid(27, 17), "A TRANSPORTAR....");

  // a company without its sequence: nothing printed
  jobs.clear();
  // With the company's row gone there is nothing to lock or to count from, so the run has to stop
  // with a message before a sheet comes out.
  db.Exec("delete from kovra_mat.nota_saida_sequencia where codigo_empresa = 6");
  dialogs.AnswerPrint(true);
  dialogs.Answer(mrOk, "A empresa 6 não tem sequência de notas");
  EXPECT_NE(Imprime("ex_impressao_nota_devolucao_carvelacp", {211006}), R::Falhou);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Devolucao(211006), "A -");
}

// The layout is fetched by name and called directly, because Imprime would fill the list from its
// ids. A return is shown first and the list then emptied, so the screen has a current return but
// nothing selected.
TEST_F(NotaDevolucaoTest, AnEmptyListOpensAndClosesAJobWithoutSheets) {
  ASSERT_TRUE(tela->MostraDevolucao(211001));
  LimpaClausulaIn(0);
  tela->ProcuraLayout("ex_impressao_nota_devolucao_vantero")(tela, tela->RDprint1);
  ASSERT_EQ(jobs.size(), 1u);
  // The job is opened and closed, but its record holds no print call.
  EXPECT_FALSE(jobs[0].Record().contains("Imp")) << jobs[0].Record().toStdString();
  EXPECT_EQ(Devolucao(211001), "A -");
}

TEST(NotaDevolucaoModulo, TheModuleExportsTheReturnNoteLayouts) {
  QProcess nm;
  // Lists only the dynamic symbols that the library defines itself, so a name it merely imports
  // would not count. If nm could not run, the output would be empty and every name below would
  // fail.
  nm.start("nm", {"-D", "--defined-only", QString(KOVRA_BUILD_BIN_DIR) + "/libfaturix.so"});
  nm.waitForFinished();
  const QString simbolos = QString::fromLocal8Bit(nm.readAllStandardOutput());
  // "T" is a global function in the code section. The newline after the name keeps a longer one
  // from passing for a shorter: the vantero_continuo entry alone would not satisfy the plain
  // vantero name.
  for (const char *nome :
       {"ex_impressao_nota_devolucao_vantero", "ex_impressao_nota_devolucao_vantero_continuo",
        "ex_impressao_nota_devolucao_vantero_zalvento", "ex_impressao_nota_devolucao_vantero_morocca",
        "ex_impressao_nota_devolucao_vantero_felgana", "ex_impressao_nota_devolucao_vantero_corimba",
        "ex_ImpressaoNotaDevolucaoPelmora", "ex_ImpressaoNotaDevolucaoNebrisa", "ex_impressao_nota_devolucao_carvela",
        "ex_impressao_nota_devolucao_carvelacp", "ex_impressao_nota_devolucao_pradela", "ex_impressao_nota_devolucao_parvani",
        "ex_impressao_nota_devolucao_mirabeno", "ex_impressao_nota_devolucao_lumarisnorte", "ex_impressao_nota_devolucao_osmira",
        "ex_impressao_nota_devolucao_estrova", "ex_impressao_nota_devolucao_roscalia", "ex_ImpressaoNotaDevolucaoRoscaliaNovo",
        "ex_impressao_nota_devolucao_solvendae", "ex_impressao_nota_devolucao_sabrino"})
    EXPECT_TRUE(simbolos.contains(QRegularExpression(QString(" T %1\\n").arg(nome)))) << nome;
}

// kovra-host prints two demo returns headless through Faturix's layout, the farm for their address.
TEST(NotaDevolucaoHeadless, PrintsTheReturnsAndMarksThem) {
  // Own database and folder instead of the fixture's: the print happens in another process, so
  // only the files and the rows it leaves can be checked.
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  ASSERT_EQ(Host(db, {"--call", "ex_impressao_nota_devolucao_vantero", "--devolucao", "211001,211007", "--propriedade",
                      "211001", "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  QFile grade(pasta.path() + "/001-NotaDevolucao.grid.txt");
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly));
  const QString pagina = QString::fromUtf8(grade.readAll());
  // Once for each of the two returns, so the property given on the command line applies to the
  // whole run.
  EXPECT_EQ(pagina.count("FAZENDA SANTA LUZIA, KM 12"), 2);
  EXPECT_TRUE(QFile::exists(pasta.path() + "/001-NotaDevolucao.pdf"));
  // Ordered by id to make the joined text stable; the two returns end with consecutive numbers.
  EXPECT_EQ(db.Scalar("select string_agg(situacao || ' ' || numero_nota_entrada, ',' order by id_devolucao_cliente) "
                      "from kovra_ven.devolucao_cliente where id_devolucao_cliente in (211001, 211007)"),
            "I 1240,I 1241");
}

}  // namespace
