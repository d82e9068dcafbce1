// The invoicing screen against the demo's load lists: the search, the invoicing
// run through the invoicing package, its refusals, the note export and the
// grouping.
#include "RegistroShell.h"
#include <Zip.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "FakeWebhooks.h"
#include "FaturamentoFixture.h"
#include "LinhasIguais.h"
#include "U_IntegracaoMonitoramentoViagens.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "FiscalFixtures.h"
#include "spdNFe.h"
#include "U_FaturamentoAntecipadoContainer.h"
#include "U_Faturamento_Consulta_Pedidos.h"
#include "U_Faturamento_Detalhe.h"
#include "U_Verifica_Senha.h"
#include "U_eDoc_Nativo.h"
#include "U_Faturamento_Agrupar_Romaneios.h"

namespace {

// Drives the invoicing screen as a clerk would and checks what it lists, asks, refuses and
// commits. A test usually prepares rows with db.Exec, opens the screen through Tela or
// TelaListada, ticks load lists with Marca, queues the expected answers in dialogs and clicks a
// button. The order matters: rows have to be prepared before the search that should list them, and
// an answer queued before the click that raises its dialog. Results are then read from the
// database with Committed, while falhas holds the failure messages that the screen reported.
class FaturamentoTest : public FaturamentoFixture {};

// Counts from the current date, with negative numbers for past days, and uses the dd/MM/yyyy form
// that the date edits take and the messages show.
QString Hoje(int dias = 0) { return CurrentDate().addDays(dias).toString("dd/MM/yyyy"); }

// Each case fixes the server's clock at 10:00 of a chosen day through Tela, so the periods can be
// compared with known dates. On Wednesday 16/12/2026 item 2 runs from Monday the 14th to that day.
// On 01/03/2026 item 1 gives 28/02, crossing the month, and on 15/03/2026 item 5 gives the whole
// of February while item 4 gives March up to the 15th.
TEST_F(FaturamentoTest, PeriodsCountFromTheServersDate) {
  struct Caso {
    QDate hoje;
    int item;
    QString de, ate;
  } casos[] = {
      {QDate(2026, 12, 14), 3, "07/12/2026", "13/12/2026"},  // "Semana Passada" on a Monday
      {QDate(2026, 12, 16), 2, "14/12/2026", "16/12/2026"}, {QDate(2026, 3, 1), 1, "28/02/2026", "28/02/2026"},
      {QDate(2026, 3, 15), 5, "01/02/2026", "28/02/2026"},  {QDate(2026, 3, 15), 4, "01/03/2026", "15/03/2026"},
  };
  for (const Caso &c : casos) {
    TF_Faturamento &f = Tela(c.hoje);
    f.ComboPeriodo->SetItemIndex(c.item);
    Clica(f.B_Localiza);
    EXPECT_EQ(f.DataInicial->Text(), c.de) << c.hoje.toString().toStdString() << " item " << c.item;
    EXPECT_EQ(f.DataFinal->Text(), c.ate);
    // Tela overwrites F_Faturamento with a new screen, so the one of this case is deleted before
    // the next case sets another clock.
    delete F_Faturamento;
  }
}

// The day's counters as they stood: every note of the company read, the day compared inside
// each counter alone.
QString PainelComoEra(QString texto) {
  // The stretch replaced runs from the subquery's opening up to the alias QTD_ANTERIORES, which is
  // kept and so names the new expression. Both search texts must match the screen's SQL to the
  // letter, spaces included: indexOf gives -1 for a text it does not find, and the positions would
  // then be meaningless. A change to the panel's SQL therefore has to be followed here.
  const int de = texto.indexOf("  (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA NA"), ate = texto.indexOf(" QTD_ANTERIORES");
  texto.replace(de, ate - de,
                "  NVL(SUM(CASE WHEN NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5) "
                "AND N.DATA_SAIDA < :DATA_FATURAMENTO THEN 1 END),0)");
  // The day has to leave the outer filter too, because the expression put in above counts notes
  // dated before the billing day, and those would already have been filtered out.
  texto.replace("N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.DATA_SAIDA = :DATA_FATURAMENTO", "N.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  return texto;
}

// The counters read the billing day's notes alone and the earlier pending contingency notes
// apart: the figures of the statement as it stood, on the demo's day (a note of each
// situation, one in contingency) and on the day after (the contingency note then earlier).
TEST_F(FaturamentoTest, TheDaysCountersAreThoseOfTheStatementThatReadEveryNote) {
  // The billing-date control is switched on before the screen is created, since Q_Painel is
  // expected to be open as soon as the screen shows.
  db.Exec("update kovra_ven.parametros set ativar_controle_dt_faturamento = 1 where codigo_empresa = 1");
  TF_Faturamento &f = Tela();
  TQuery *q = f.Q_Painel;
  ASSERT_TRUE(q->Active());
  EXPECT_EQ(q->FieldByName("QTD_CONTINGENCIA")->AsInteger(), 1);
  EXPECT_EQ(q->FieldByName("QTD_ANTERIORES")->AsInteger(), 1);
  EXPECT_EQ(q->FieldByName("QTD_CANCELADA")->AsInteger(), 1);
  // Comparing whole rows covers the counters that are not checked by name above. PainelComoEra
  // starts from the SQL the query holds now, so both statements share the parts that it does not
  // replace.
  EXPECT_EQ(Linhas(q), LinhasDoTexto(q, PainelComoEra(q->SQL()->Text())));
  // One day later the contingency note of the demo's day is itself an earlier one, so
  // QTD_ANTERIORES goes from 1 to 2. The date edit alone is not relied on: btnAtualizar is clicked
  // before the panel is read.
  f.ZoruzoDateTimeEdit3_new->SetDate(f.ZoruzoDateTimeEdit3_new->Date().addDays(1));
  Clica(f.btnAtualizar);
  EXPECT_EQ(q->FieldByName("QTD_ANTERIORES")->AsInteger(), 2);
  EXPECT_EQ(Linhas(q), LinhasDoTexto(q, PainelComoEra(q->SQL()->Text())));
}

// Item 6 is the custom period, the one whose two dates are typed in. The first case leaves the
// start blank, and the second runs from today back to yesterday. The refusal has to come before
// the search, so Q_Romaneio must still be closed after each click.
TEST_F(FaturamentoTest, BlankOrReversedCustomDatesAreRefused) {
  TF_Faturamento &f = Tela();
  f.ComboPeriodo->SetItemIndex(6);
  const std::pair<QString, QString> casos[][1] = {{{"", Hoje()}}, {{Hoje(), Hoje(-1)}}};
  const char *mensagens[] = {"Data Inicial e Data Final não podem ser nulas !",
                             "Data inicial não pode ser maior que a final !"};
  for (int i = 0; i < 2; ++i) {
    f.DataInicial->SetText(casos[i][0].first);
    f.DataFinal->SetText(casos[i][0].second);
    dialogs.Answer(mrOk, QString::fromUtf8(mensagens[i]));
    Clica(f.B_Localiza);
    EXPECT_FALSE(f.Q_Romaneio->Active());
  }
}

// Each entry is the text built by Listados: number, situation letter and order count. 2003A3 is
// load list 2003 with letter A and three orders, and 36520A2 is load list 36520 with letter A and
// two.
TEST_F(FaturamentoTest, SearchListsEachLoadListOnceWithItsSituation) {
  TF_Faturamento &f = TelaListada();
  // the master 2003 carries its children's orders; cancelled 2010 and returned
  // 2011 are left out
  EXPECT_EQ(Listados(), QStringList({"1001F2", "2002A1", "2003A3", "2006A1", "2007A1", "2008F1", "2009I1", "2012P1",
                                     "2100P2", "2103P1", "2150P2", "2151P1", "2301P1", "2302P1", "2303P1", "2304P1",
                                     "36520A2"}));
  f.cbPendentes->SetChecked(false);
  f.cbFaturados->SetChecked(false);
  EXPECT_EQ(Listados(), QStringList({"2002A1", "2003A3", "2006A1", "2007A1", "2009I1", "36520A2"}));
  Grab(&f, "faturamento");
}

// "Região de Venda" names the load list's sales region; a load list without one shows none.
TEST_F(FaturamentoTest, TheGridNamesEachLoadListsSalesRegion) {
  // The region is created and linked before TelaListada runs its search. 2006 is the counterpart
  // without a region: it must still be listed, with a null field, so a missing region may not drop
  // the load list.
  db.Exec("insert into kovra_fin.regiao_venda (sequencial_regiao_venda, nome) values (99001, 'NORTE GOIANO');"
          "update kovra_ven.romaneio set sequencial_regiao_venda = 99001 where sequencial_romaneio = 2002");
  TF_Faturamento &f = TelaListada();
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
  EXPECT_EQ(f.Q_Romaneio->FieldByName("REGIAO_VENDA")->AsString(), "NORTE GOIANO");
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2006));
  EXPECT_TRUE(f.Q_Romaneio->FieldByName("REGIAO_VENDA")->IsNull());
}

// Each choice of situations lists the load lists of its letters that the search for every
// situation lists, and only those, whatever the letter rests on: a master whose own order is
// invoiced while its children's are not, an invoiced load list released for invoicing.
TEST_F(FaturamentoTest, EachChoiceOfSituationsListsTheLoadListsOfItsLettersOnly) {
  db.Exec("update kovra_ven.pedido set situacao = 'F' where sequencial_pedido = 6003;"
          "update kovra_ven.romaneio set usuario_liberacao_faturamento = 'SUPERVISOR' where sequencial_romaneio = 1001");
  TF_Faturamento &f = TelaListada();
  const QStringList todos = Listados();
  ASSERT_TRUE(todos.contains("1001A2") && todos.contains("2003A3")) << todos.join(",").toStdString();
  TCheckBox *caixas[] = {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados};
  // Skips the digits and returns the letter's place in PAFI: 2003A3 gives A and so 1. The places P
  // 0, A 1, F 2 and I 3 have to follow the order of the boxes in caixas, because the same bit
  // number selects a box and a letter.
  const auto letra = [](const QString &linha) {  // the letter after the number
    int i = 0;
    while (linha.at(i).isDigit()) ++i;
    return QString("PAFI").indexOf(linha.at(i));
  };
  for (int escolha = 1; escolha < 16; ++escolha) {
    for (int i = 0; i < 4; ++i) caixas[i]->SetChecked(escolha & (1 << i));
    Clica(f.B_Localiza);
    QStringList esperados;
    for (const QString &linha : todos)
      if (escolha & (1 << letra(linha))) esperados << linha;
    EXPECT_EQ(Listados(), esperados) << "escolha " << escolha;
  }
}

// Follows one run through the tables it writes: the note, its items, their taxes, the titles, the
// NF-e record, the order and its lots. The last check goes back to the grid, to see that the
// screen shows the new situation as well.
TEST_F(FaturamentoTest, TheDemosAptLoadListIsInvoicedIntoNotesItemsTaxesAndTitles) {
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrOk, "Processamento Concluído!");
  Clica(f.b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2002), 1);
  // This subselect is compared with an equals sign in the queries below, so it depends on the load
  // list having a single note, as checked just above. With two notes the database would raise an
  // error instead of returning a wrong figure.
  const QString nota =
      "(select sequencial_nota_saida from "
      "kovra_mat.nota_saida where sequencial_romaneio = 2002)";
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_saida_produto where "
                      "sequencial_nota_saida = " +
                      nota),
            2);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(cfop || '/' || codigo_situacao_tributaria, ',' "
                                   "order by id_item_saida_produto) "
                                   "from kovra_ven.item_saida_produto where sequencial_nota_saida = " +
                                   nota),
            "5101/000,5101/000");
  EXPECT_EQ(TelaFixture::Committed("select sum(t.imposto_debitado) from kovra_fis.tributacao_saida t join "
                                   "kovra_ven.item_saida_produto i "
                                   "using (id_item_saida_produto) where i.sequencial_nota_saida = " +
                                   nota),
            "2042.40");  // 12 % of 11,980.00 + 5,040.00
  // The two instalments share the items' total equally: 11,980.00 + 5,040.00 = 17,020.00, and half
  // of it is 8,510.00.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(valor::text, ',' order "
                                   "by parcela) from kovra_fin.titulo_receber "
                                   "where sequencial_nota_saida = " +
                                   nota),
            "8510.00,8510.00");
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_nfe.nota_fiscal "
                                   "where sequencial_nota_saida = " +
                                   nota),
            "D");
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_ven.pedido "
                                   "where sequencial_pedido = 6002"),
            "F");
  // Three lots serve the two items, so one item draws on more than one lot. Each lot must be
  // marked as distributed and point to the note item it left with.
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido_lote where "
                      "sequencial_pedido = 6002 and distribuido = 1 "
                      "and id_item_saida_produto is not null"),
            3);
  // No search is clicked after the run, so the screen itself has to reread the list for 2002 to
  // change from A to F.
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
  EXPECT_EQ(f.Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString(), "F");
}

// Ticking the master alone has to produce one note for 2003 and one for each of its children, 2004
// and 2005, dated with the billing day. The second half switches the same screen to company 3 and
// expects a single note for load list 3001.
TEST_F(FaturamentoTest, FrigInvoicesTheMasterAndEachChildWithTheBillingDateAgriOnce) {
  TF_Faturamento &f = TelaListada();
  Marca(2003);
  dialogs.Answer(mrYes, "Confirma").Answer(mrOk, "Processamento Concluído!");
  Clica(f.b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select string_agg(sequencial_romaneio || ':' || "
                                   "to_char(data_saida, 'DD/MM/YYYY'), ',' "
                                   "order by sequencial_romaneio) from kovra_mat.nota_saida where "
                                   "sequencial_romaneio between 2003 and 2005"),
            QString("2003:%1,2004:%1,2005:%1").arg(Hoje()));

  // the control of billing dates stays the one of the company the screen opened
  // with
  EmpresaAgricola();
  Fatura(3001);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(3001), 1);
  // Number 1 shows that this company counts its notes apart from the ones just issued for company
  // 1.
  EXPECT_EQ(TelaFixture::Committed("select nota_saida from kovra_mat.nota_saida "
                                   "where sequencial_romaneio = 3001"),
            "1");
}

// "Pe&didos" and "F&echamento" act on the one ticked load list, as "&Faturar" does.
TEST_F(FaturamentoTest, OrdersAndClosingTakeExactlyOneTickedLoadList) {
  // Each case pairs the wordings of the two buttons, because both apply the same rule to the same
  // ticks: none and more than one are refused with different messages.
  const struct {
    std::vector<int> marcados;
    const char *pedidos, *fechamento;
  } casos[] = {
      {{},
       "Não foi selecionado um romaneio para exibir os pedidos.",
       "Não foi selecionado um romaneio para realizar o Fechamento."},
      {{2002, 2006},
       "É permitido selecionar apenas 1 romaneio para exibir os pedidos .",
       "É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."},
  };
  // Each case begins on a new screen and a new search, so no tick is carried over from the case
  // before.
  for (const auto &c : casos) {
    TF_Faturamento &f = TelaListada();
    for (int r : c.marcados) Marca(r);
    dialogs.Answer(mrOk, c.pedidos);
    Clica(f.b_Pedidos);
    dialogs.Answer(mrOk, c.fechamento);
    Clica(f.b_fechamento);
    EXPECT_EQ(dialogs.Pending(), 0) << c.pedidos;
    delete F_Faturamento;
  }
  // the order list is the ticked load list's, wherever the grid's cursor is
  TF_Faturamento &f = TelaListada();
  Marca(2003);
  // Leaves the cursor on 2002 while 2003 is the ticked one, so that a screen going by the cursor
  // would hand over the wrong number.
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
  // Starts at 0, which is no load list, so the check also fails if the order list never opens.
  double listado = 0;
  dialogs.OnModal("F_Faturamento_Detalhe", [&](TForm &form) {
    listado = static_cast<TF_Faturamento_Detalhe &>(form).Q_Pedido->ParamByName("sequencial_romaneio")->AsFloat();
    form.Close();
  });
  Clica(f.b_Pedidos);
  EXPECT_EQ(listado, 2003);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The cases share one database and their preparations add up, so their order matters. 2012 gets a
// departure time first, which leaves its situation as the reason for the refusal. 2002 is refused
// for its time, then gets 09:00 and is refused for the closed billing date, then for the missing
// one. In the last case that date is still missing, so its message also shows that the remittance
// time is checked earlier.
TEST_F(FaturamentoTest, RefusalsWriteNothing) {
  struct Caso {
    QString preparo;
    std::vector<int> marcados;
    QString mensagem;
  } casos[] = {
      {"", {}, "Não foi selecionado um romaneio para gerar as notas fiscais."},
      {"", {2002, 2006}, "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."},
      {"update kovra_ven.romaneio set horario_saida = '09:00' where "
       "sequencial_romaneio = 2012",
       {2012},
       "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."},
      {"update kovra_ven.romaneio set horario_saida = '0' where "
       "sequencial_romaneio = 2002",
       {2002},
       "O horário de saída deve ser preenchido manualmente no Romaneio antes "
       "de faturar\"."},
      {"update kovra_ven.romaneio set horario_saida = '09:00' where "
       "sequencial_romaneio = 2002;"
       "update kovra_fis.controle_data_faturamento set situacao = 'F'",
       {2002},
       "Operação não permitida! A Data de Faturamento escolhida está Fechada!"},
      {"delete from kovra_fis.controle_data_faturamento",
       {2002},
       "Operação não permitida! A Data de Faturamento escolhida não foi "
       "aberta!"},
      // an export load list also needs the time of its simple remittance
      {"update kovra_ven.romaneio set exportacao = 1 where sequencial_romaneio = 2002",
       {2002},
       "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\"."},
  };
  for (const Caso &c : casos) {
    if (!c.preparo.isEmpty()) db.Exec(c.preparo);
    TF_Faturamento &f = TelaListada();
    for (int r : c.marcados) Marca(r);
    dialogs.Answer(mrOk, c.mensagem);
    Clica(f.b_faturar);
    // Nothing left pending means that the queued message was really shown; without this check, a
    // click that did nothing would pass as a refusal.
    EXPECT_EQ(dialogs.Pending(), 0) << c.mensagem.toStdString();
    EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where "
                        "sequencial_pedido between 6001 and 6007"),
              0);
    delete F_Faturamento;
  }
}

// The missing group comes to light only after the clerk has confirmed, so one answer is queued and
// no closing message. The failure arrives in falhas, and its text tells the clerk where to
// register the group.
TEST_F(FaturamentoTest, AProductWithoutIcmsGroupStopsTheWholeRun) {
  db.Exec(
      "update kovra_ven.produto set id_grupo_icms = null where "
      "sequencial_produto = 4");
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  dialogs.Answer(mrYes, "Confirma");
  Clica(f.b_faturar);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("não possui grupo de ICMS (cadastre-o em Cadastros › Produtos)")) << falhas[0].toStdString();
  EXPECT_EQ(NotasDo(2002), 0);
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_ven.pedido "
                                   "where sequencial_pedido = 6002"),
            "A");
  // A transaction left open would keep its locks and take the screen's next work into the failed
  // run, so the rollback has to be complete when the click returns.
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

TEST_F(FaturamentoTest, AFailingWebhookRollsTheWholeRunBack) {
  FakeWebhooks fake;
  fake.Answer("Reclassificacao", "Erro", "estoque indisponível");
  // Points the integration at the local fake server, which refuses the request with the answer
  // prepared above.
  db.Exec("update kovra_mat.integracao_api set url = '" + fake.BaseURL() + "' where id_integracao_api = 1");
  db.Exec(
      "update kovra_ven.item_pedido set seq_conta_corrente_entrada = 1 "
      "where sequencial_item_pedido = 602");
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  dialogs.Answer(mrYes, "Confirma");
  Clica(f.b_faturar);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Erro ao comunicar com o WebHooks \r")) << falhas[0].toStdString();
  // One request proves that the run got as far as the webhook. The checks that follow then show
  // that the refusal undid the database work too: no note, no title, and the order still in A.
  EXPECT_EQ(fake.Requests("Reclassificacao").size(), 1u);
  EXPECT_EQ(NotasDo(2002), 0);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where "
                      "sequencial_pedido = 6002"),
            0);
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_ven.pedido "
                                   "where sequencial_pedido = 6002"),
            "A");
}

// Load list 2007: 1,000 kg net on the scale against 980 kg loaded, a difference
// of 20.
TEST_F(FaturamentoTest, WeightDifferenceWithinTheToleranceIsRecordedAsZero) {
  // The difference is 1,000 - 980 = 20 kg. Limits of 20 accept it and 0 is recorded; limits of 19
  // do not, and 20 is recorded. With the minimum at 0 the pair 10 and 0 is not used: the company's
  // 50 takes over, so the same 20 kg is accepted again.
  struct Caso {
    QString frota;
    QString diferenca;
  } casos[] = {
      {"peso_maximo_frota_balancao = 20, peso_minimo_frota_balancao = 20", "0"},   // exactly at the limit
      {"peso_maximo_frota_balancao = 19, peso_minimo_frota_balancao = 19", "20"},  // beyond it
      {"peso_maximo_frota_balancao = 10, peso_minimo_frota_balancao = 0", "0"},    // one limit: the company's 50 apply
  };
  for (const Caso &c : casos) {
    db.Exec("update kovra_fro.tipo_frota set " + c.frota + " where id_tipo_frota = 1");
    TF_Faturamento &f = TelaListada();
    Marca(2007);
    // An accepted difference leads to the usual confirmation, answered with no, while a refused
    // one opens F_VerificaPeso, which is just closed. Both ways end without a note, yet the
    // difference is already committed and can be read back.
    if (c.diferenca == "0")
      dialogs.Answer(mrNo, "Confirma");
    else
      dialogs.OnModal("F_VerificaPeso", [](TForm &form) { form.Close(); });
    Clica(f.b_faturar);
    EXPECT_EQ(TelaFixture::Committed("select diferenca_peso::numeric::int from kovra_ven.romaneio "
                                     "where sequencial_romaneio = 2007"),
              c.diferenca)
        << c.frota.toStdString();
    EXPECT_EQ(NotasDo(2007), 0);
    delete F_Faturamento;
  }
}

// Invoiced and authorised load lists of one truck, two orders each, loading
// orders 1 and 2.
void RomaneiosAutorizados(const TestDatabase &db, std::initializer_list<int> romaneios) {
  // Order numbers are built as load list times 10 plus k: 118 gets orders 1181 and 1182, with
  // loading orders 1 and 2. Each item reuses its order's number as its own key. The grouping test
  // relies on this scheme when it reads the result.
  for (int r : romaneios) {
    db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, "
                    "codigo_empresa, data, situacao, placa_veiculo, uf_placa, "
                    "numero_lacre, codigo_modalidade_frete, sequencial_transportadora, "
                    "codigo_veiculo, horario_saida) values "
                    "(%1, 1, trunc(oracle.sysdate()) + 0.5, 'A', 'RVD2A34', 'GO', "
                    "'L%1', 0, 1, 1, '08:00')")
                .arg(r));
    for (int k = 1; k <= 2; ++k) {
      const int pedido = r * 10 + k;
      db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, "
                      "codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
                      "sequencial_romaneio, situacao, codigo_condicao_pagamento, "
                      "ordem_carregamento) values (%1, 1, 1001, 1, %2, 'A', 2, %3)")
                  .arg(pedido)
                  .arg(r)
                  .arg(k));
      db.Exec(QString("insert into kovra_ven.item_pedido (sequencial_item_pedido, "
                      "sequencial_pedido, sequencial_produto, quantidade, "
                      "quantidade_faturar, quantidade_peso, preco_unitario) values "
                      "(%1, %1, 1, 1, 1, 10, 20)")
                  .arg(pedido));
    }
    // Invoices through the database package directly, without the screen and its dialogs. The
    // notes it creates are then set to I, the situation that makes the load lists count as
    // authorised.
    db.Exec(QString("select kovra_ven.\"pkg_nota_saida.faturamento\"(%1, "
                    "trunc(oracle.sysdate()))")
                .arg(r));
    db.Exec(QString("update kovra_mat.nota_saida set situacao = 'I' where "
                    "sequencial_romaneio = %1")
                .arg(r));
  }
}

TEST_F(FaturamentoTest, GroupingMovesOrdersAndNotesOntoTheLowestLoadList) {
  RomaneiosAutorizados(db, {118, 120, 125});
  TF_Faturamento &f = TelaListada();
  // The ticks go 120, 118, 125, so 118 can become the target only as the lowest number and not as
  // the first one ticked.
  for (int r : {120, 118, 125}) Marca(r);
  // The same question comes twice, before the grouping dialog opens and again when it saves, so
  // the answers are queued on both sides of the dialog's handler.
  dialogs.Answer(mrYes, "Deseja agrupar os romaneios?")
      .OnModal("F_Faturamento_Agrupar_Romaneios",
               [](TForm &form) {
                 Grab(&form, "agrupar-romaneios");
                 Clica(static_cast<TF_Faturamento_Agrupar_Romaneios &>(form).B_Grava);
               })
      .Answer(mrYes, "Deseja agrupar os romaneios?");
  Clica(f.b_Agrupar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The moved orders keep their sequence and are numbered on after the two of 118: those of 120
  // become 3 and 4, those of 125 become 5 and 6. The third figure is the load list the order came
  // from, and the dash stands for null on the orders that were in 118 already.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(sequencial_pedido || ':' || "
                                   "ordem_carregamento || ':' || "
                                   "coalesce(sequencial_romaneio_anterior::text, '-'), ',' order "
                                   "by ordem_carregamento) "
                                   "from kovra_ven.pedido where sequencial_romaneio = 118"),
            "1181:1:-,1182:2:-,1201:3:120,1202:4:120,1251:5:125,1252:6:125");
  // Three load lists with two orders each bring six notes together, one for each order.
  EXPECT_EQ(NotasDo(118), 6);
}

TEST_F(FaturamentoTest, AFailedGroupingCommitsNothing) {
  RomaneiosAutorizados(db, {118, 120});
  // The trigger refuses any update of a note, which makes the grouping fail partway. It has to be
  // created after RomaneiosAutorizados, because that function updates the notes itself and would
  // be refused too.
  db.Exec(
      "create or replace function kovra_ven.recusa_nota() returns trigger "
      "language plpgsql as "
      "$$ begin raise exception 'ORA-20999: nota bloqueada'; end $$");
  db.Exec(
      "create trigger recusa before update on kovra_mat.nota_saida for "
      "each row execute function kovra_ven.recusa_nota()");
  TF_Faturamento &f = TelaListada();
  Marca(118);
  Marca(120);
  dialogs.Answer(mrYes, "Deseja agrupar")
      .OnModal("F_Faturamento_Agrupar_Romaneios",
               [](TForm &form) {
                 auto &dialogo = static_cast<TF_Faturamento_Agrupar_Romaneios &>(form);
                 Clica(dialogo.B_Grava);
                 // The failed save leaves the dialog open, so it takes this second click to end it
                 // and let b_Agrupar return.
                 Clica(dialogo.B_Sair);
               })
      .Answer(mrYes, "Deseja agrupar");
  Clica(f.b_Agrupar);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("nota bloqueada"));
  // An order with a previous load list would mean that the orders' move was kept although the
  // notes' move failed.
  EXPECT_EQ(Committed("select count(*) from kovra_ven.pedido where "
                      "sequencial_romaneio_anterior is not null"),
            0);
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

// The Consulta tab listing every note situation, at least three of them.
void AbreConsulta(TF_Faturamento &f) {
  // Ticking the boxes fills Q_ConsultaNFe without a search button. A failed ASSERT_GE leaves this
  // function only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop their own test as well.
  // The minimum of three is what the export tests need: one note alone, then two more.
  f.pgcPrincipal->SetActivePage(f.tbsConsulta);
  for (TCheckBox *c : {f.cbAutorizadasConsulta, f.cbCanceladasConsulta, f.cbDenegadasConsulta}) c->SetChecked(true);
  ASSERT_GE(f.Q_ConsultaNFe->RecordCount(), 3);
}

// Ticks the Consulta row and returns its note's id.
QString MarcaNota(TF_Faturamento &f, int registro) {
  // Rows are counted from 1, in the order of the grid. The id is read after Post, while the cursor
  // is still on the ticked row.
  f.Q_ConsultaNFe->SetRecNo(registro);
  f.Q_ConsultaNFe->Edit();
  f.Q_ConsultaNFe->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
  f.Q_ConsultaNFe->Post();
  return f.Q_ConsultaNFe->FieldByName("ID_NOTA_FISCAL")->AsString();
}

TEST_F(FaturamentoTest, XmlExportWritesOneFileOrOneArchive) {
  QTemporaryDir pasta;
  TF_Faturamento &f = Tela();
  ASSERT_NO_FATAL_FAILURE(AbreConsulta(f));
  // A single ticked note is written as its own file, named after the access key, and no archive
  // may appear beside it. The key is read from the database by the id that MarcaNota returned.
  const QString chave = MarcaNota(f, 1);
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "XML(s) exportado(s) com sucesso!");
  Clica(f.btnXMLConsulta);
  const QString acesso =
      TelaFixture::Committed("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = " + chave);
  QFile um(pasta.path() + "/" + acesso + ".xml");
  ASSERT_TRUE(um.open(QIODevice::ReadOnly));
  EXPECT_TRUE(um.readAll().contains(("NFe" + acesso).toUtf8()));
  EXPECT_FALSE(QFile::exists(pasta.path() + "/ArquivosCompactados - XML.zip"));

  // The tick on note 1 still stands after the first export, so ticking rows 2 and 3 gives three
  // files in the archive, the first note's among them.
  for (int i = 2; i <= 3; ++i) MarcaNota(f, i);
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "XML(s) exportado(s) com sucesso!");
  Clica(f.btnXMLConsulta);
  TZipFile zip;
  zip.Open(pasta.path() + "/ArquivosCompactados - XML.zip", zmRead);
  EXPECT_EQ(zip.FileCount(), 3);
  EXPECT_TRUE(zip.FileNames().contains(acesso + ".xml"));
  // Inside the archive the XML must have its lines ended by CR LF.
  EXPECT_TRUE(zip.Read(acesso + ".xml").contains("\r\n"));
  // The session table must hold no rows under this key once the export is over.
  EXPECT_EQ(Committed("select count(*) from kovra.clausula_in_sessao where chave = 22"), 0);
  Grab(&f, "consulta");
}

TEST_F(FaturamentoTest, DanfeExportRendersPdfsAndStopsOnARefusedNote) {
  QTemporaryDir pasta;
  TProgramaComEsquemas programa;
  TF_Faturamento &f = Tela();
  ASSERT_NO_FATAL_FAILURE(AbreConsulta(f));
  // Gives each of the three rows a complete authorised NF-e to draw from, with the numbers 5101 to
  // 5103 to tell them apart. The $x$ marks are PostgreSQL dollar quoting, so quotes within the XML
  // need no escaping.
  for (int i = 1; i <= 3; ++i) {
    f.Q_ConsultaNFe->SetRecNo(i);
    db.Exec("update kovra_nfe.nota_fiscal set arquivo_nfe = $x$" + DemoNFeAutorizada(QString::number(5100 + i)) +
            "$x$ where id_nota_fiscal = " + f.Q_ConsultaNFe->FieldByName("ID_NOTA_FISCAL")->AsString());
  }
  const QString chave = MarcaNota(f, 1);
  const QString acesso =
      TelaFixture::Committed("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = " + chave);
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "Danfe(s) exportado(s) com sucesso!");
  Clica(f.cxButton7);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  QFile um(pasta.path() + "/" + acesso + ".pdf");
  ASSERT_TRUE(um.open(QIODevice::ReadOnly));
  // A PDF file starts with the signature %PDF, so this check tells a rendered document from an
  // empty or foreign file.
  EXPECT_TRUE(um.read(5).startsWith("%PDF"));
  EXPECT_FALSE(QFile::exists(pasta.path() + "/ArquivosCompactados - Danfe.zip"));

  for (int i = 2; i <= 3; ++i) MarcaNota(f, i);
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "Danfe(s) exportado(s) com sucesso!");
  Clica(f.cxButton7);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  {
    // The inner block releases the archive before the same folder is exported to again.
    TZipFile zip;
    zip.Open(pasta.path() + "/ArquivosCompactados - Danfe.zip", zmRead);
    EXPECT_EQ(zip.FileCount(), 3);
    EXPECT_TRUE(zip.Read(acesso + ".pdf").startsWith("%PDF"));
  }

  // A note the component cannot draw ends the export with its message and no success.
  db.Exec("update kovra_nfe.nota_fiscal set arquivo_nfe = '<naoNFe/>' where id_nota_fiscal = " + chave);
  dialogs.AnswerFolder(pasta.path());
  Clica(f.cxButton7);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith(" Falha ao obter a DANFE da NFe!\r")) << falhas[0].toStdString();
  // The failed export must also leave no rows in the session table, as the successful one does in
  // the XML test.
  EXPECT_EQ(Committed("select count(*) from kovra.clausula_in_sessao where chave = 22"), 0);
}

TEST_F(FaturamentoTest, ExpeditionSearchRefusesWhatCannotBeShipped) {
  // Each refusal comes from a different state of the order: no number, an order outside the
  // company, one already invoiced and one not approved. 8001 exists, but for this company it has
  // to read as not found.
  struct Caso {
    const char *pedido, *mensagem;
  } casos[] = {
      {" ", "Informe o número do pedido!"},
      {"8001", "Pedido não encontrado!"},  // another company's order
      {"6008", "Pedido já faturado. Nenhuma alteração será permitida."},
      {"6010", "Pedido deve estar com situação \"Aprovado\"."},
  };
  TF_Faturamento &f = Tela();
  for (const Caso &c : casos) {
    f.edtPedidoExpedicao->SetText(c.pedido);
    dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    int enter = VK_RETURN;
    f.edtPedidoExpedicao->OnKeyDown(f.edtPedidoExpedicao, enter, {});
    // Neither query may open on a refusal, or the tab would offer an order that cannot be
    // expedited.
    EXPECT_FALSE(f.Q_Pedido->Active()) << c.pedido;
    EXPECT_FALSE(f.Q_Item_Pedido->Active()) << c.pedido;
  }
  // Every item already expedited: the clerk is asked before changing it.
  f.edtPedidoExpedicao->SetText("6020");
  // The same search is made twice, first declined and then accepted. Declining has to leave the
  // order closed, and accepting opens it for change. Here the button starts the search, while the
  // cases above use the Enter key.
  dialogs.Answer(mrNo, "Pedido já foi expedido. Deseja alterar os dados de expedição?");
  Clica(f.btnLocalizaPedidos);
  EXPECT_FALSE(f.Q_Pedido->Active());
  dialogs.Answer(mrYes, "Pedido já foi expedido. Deseja alterar os dados de expedição?");
  Clica(f.btnLocalizaPedidos);
  EXPECT_TRUE(f.Q_Pedido->Active());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FaturamentoTest, EditarPedidoOpensTheOrderInTheOrderEditorAsALoadListEditsIt) {
  TF_Faturamento &f = Tela();
  // an order without a sales region is no order of the order list
  f.edtPedidoExpedicao->SetText("6031");
  Clica(f.btnLocalizaPedidos);
  ASSERT_TRUE(f.Q_Pedido->Active());
  dialogs.Answer(mrOk, "não pode ser aberto na Digitação de Pedidos");
  Clica(f.btnEditarPedido);
  // The refusal must not leave the order list form alive behind the invoicing screen.
  EXPECT_EQ(F_DigitacaoPedido, nullptr);
  f.edtPedidoExpedicao->SetText("70013");
  dialogs.Answer(mrYes, "Pedido já foi expedido. Deseja alterar os dados de expedição?");
  Clica(f.btnLocalizaPedidos);
  ASSERT_TRUE(f.Q_Pedido->Active());
  QString numero;
  // Starts as true, the opposite of what is expected, and numero starts empty, so both checks fail
  // if the editor never opens.
  bool novo = true;
  dialogs.OnModal("F_DigitacaoPedidoDetalhe", [&](TForm &form) {
    auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
    numero = d.DBEdit_Numero->Text();
    novo = d.B_Novo->Enabled();
    // The editor must open with the order already in edit state, not just for viewing.
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    Clica(d.B_Sair);
  });
  // Closing the editor makes the screen search for the order again. Order 70013 is already
  // expedited, so the question comes a second time and needs its own answer.
  dialogs.Answer(mrYes, "Pedido já foi expedido. Deseja alterar os dados de expedição?");
  Clica(f.btnEditarPedido);
  EXPECT_EQ(numero, "70013");
  EXPECT_FALSE(novo);  // a load list's order: no new order from here
  EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
  EXPECT_EQ(F_DigitacaoPedido, nullptr);
  EXPECT_TRUE(f.Q_Pedido->Active());  // the order searched again
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FaturamentoTest, ConcludingTheExpeditionMarksEveryItemAtOnce) {
  TF_Faturamento &f = Tela();
  f.edtPedidoExpedicao->SetText("6031");
  Clica(f.btnLocalizaPedidos);
  ASSERT_TRUE(f.Q_Item_Pedido->Active());
  EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 2);
  // A quantity is proposed although neither item is marked as expedited yet, as the count further
  // down confirms.
  EXPECT_GT(f.Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat(), 0);
  f.pgcPrincipal->SetActivePage(f.tbsExpedicao);
  Grab(&f, "expedicao");
  dialogs.Answer(mrNo, "Deseja concluir a expedição do pedido?");
  // F5 on the form starts the same action as the button. It is answered with no first, and the
  // count of 0 shows that asking alone marks nothing.
  int f5 = VK_F5;
  f.OnKeyDown(&f, f5, {});
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido where sequencial_pedido = 6031 and expedido = 1"),
            0);
  dialogs.Answer(mrYes, "Deseja concluir a expedição do pedido?");
  Clica(f.btnConcluirExpedicao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // One confirmation marks both items of the order in the database, with no tick for each item.
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido where sequencial_pedido = 6031 and expedido = 1"),
            2);
  // After a success the tab is ready for the next order: the number is emptied and the order
  // closed.
  EXPECT_EQ(f.edtPedidoExpedicao->Text(), "");
  EXPECT_FALSE(f.Q_Pedido->Active());
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
  // The order of another tab's work is not touched.
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido where sequencial_pedido = 6030 and expedido = 1"),
            0);
}

TEST_F(FaturamentoTest, ATimerTickSkipsTheNextConsultaSearchOnly) {
  TF_Faturamento &f = Tela();
  f.pgcPrincipal->SetActivePage(f.tbsConsulta);
  f.cbAutorizadasConsulta->SetChecked(true);
  // Taken before note 903 becomes authorised, so it is the count without that note. The tick has
  // to leave the grid at this figure, and the search clicked afterwards has to find exactly one
  // more.
  const int antes = f.Q_ConsultaNFe->RecordCount();
  db.Exec(
      "update kovra_mat.nota_saida set situacao = 'I' where "
      "sequencial_nota_saida = 903");
  f.Timer1->Fire();
  EXPECT_EQ(f.Q_ConsultaNFe->RecordCount(), antes);
  Clica(f.B_Localiza);
  EXPECT_EQ(f.Q_ConsultaNFe->RecordCount(), antes + 1);
}

// Each tick rereads the billing date for the plain date field, and the working company is the
// focused load list's.
TEST_F(FaturamentoTest, ATimerTickRereadsTheBillingDate) {
  TF_Faturamento &f = TelaListada();
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
  // Both values are spoiled beforehand, the date by nine days and the company with 0, so the
  // checks can pass only if the tick itself writes them. The cursor on 2002 supplies company 1.
  f.ZoruzoDateTimeEdit3->SetDate(CurrentDate().addDays(-9));
  f.empresa = 0;
  f.Timer1->Fire();
  EXPECT_EQ(f.ZoruzoDateTimeEdit3->Date(), CurrentDate());
  EXPECT_EQ(f.empresa, 1);
}

// The observations box shows only for a load list whose orders carry a note's observation.
TEST_F(FaturamentoTest, TheObservationsBoxShowsOnlyWhenTheLoadListHasSome) {
  // Moving the cursor is enough to show or hide the box; nothing is clicked between the two load
  // lists. 2002 has an observation to show, and 2006 has none.
  TF_Faturamento &f = TelaListada();
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
  EXPECT_TRUE(f.gpbObservacoesFaturamento->Visible());
  EXPECT_EQ(f.Q_ObservacaoFaturamento->FieldByName("OBSERVACAO_NOTA")->AsString(), "Entregar pela doca 3");
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2006));
  EXPECT_FALSE(f.gpbObservacoesFaturamento->Visible());
}

TEST_F(FaturamentoTest, BillingDateOpensAndClosesWithTheContingencyQuestion) {
  TF_Faturamento &f = Tela();
  // The demo's billing day is already open, so the button that opens it has to be disabled from
  // the start.
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption(), "ABERTO");
  EXPECT_FALSE(f.btn_abrir->Enabled());
  // Closing asks two questions, the second because the demo has a contingency note that was not
  // transmitted. A no to the second keeps the day in A even though the first was answered with
  // yes.
  dialogs.Answer(mrYes, "Deseja Fechar o Faturamento do dia " + Hoje())
      .Answer(mrNo,
              "Encontramos notas em contingência que não foram "
              "transmitidas ainda. Deseja continuar?");
  Clica(f.btn_Fechar);
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_fis.controle_data_faturamento "
                                   "where data_faturamento = trunc(oracle.sysdate())"),
            "A");
  // With both questions accepted the day closes, and the label on the screen follows without a
  // refresh.
  dialogs.Answer(mrYes, "Deseja Fechar").Answer(mrYes, "contingência");
  Clica(f.btn_Fechar);
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption(), "FECHADO");
  dialogs.Answer(mrYes, "Deseja Abrir o Faturamento do dia " + Hoje());
  Clica(f.btn_abrir);
  EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->Caption(), "ABERTO");
  // Closing the day three days ahead is refused by the database. Its ORA-20111 error has to reach
  // the clerk as a message box and not as a failure, so falhas stays empty.
  f.ZoruzoDateTimeEdit3_new->SetDate(CurrentDate().addDays(3));
  dialogs.Answer(mrYes, "Deseja Fechar").Answer(mrOk, "Erro: ORA-20111");
  Clica(f.btn_Fechar);
  EXPECT_TRUE(falhas.isEmpty());
}

TEST_F(FaturamentoTest, EDocHandsTheLoadListToTheManagerAndOtherStepsStop) {
  TF_Faturamento &f = TelaListada();
  Marca(2009);
  QTemporaryDir programa;  // where the manager keeps its receipt-polling settings
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  QStringList notas;
  dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital");  // the demo company has none
  // The manager is read while it is open: the handler goes through its query and keeps the note
  // numbers, since the form may be gone once the click returns. The mrCancel result then ends the
  // modal.
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &gerenciador) {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(&gerenciador);
    for (TQuery *q = edoc->Q_Romaneio; !q->Eof(); q->Next()) notas << q->FieldByName("NUMERO_DOCUMENTO")->AsString();
    gerenciador.SetModalResult(mrCancel);
  });
  Clica(f.b_eDoc);
  // The variable is removed as soon as the manager has closed, because it names a temporary folder
  // that disappears with this test.
  qunsetenv("KOVRA_PROGRAM_DIR");
  EXPECT_TRUE(notas.contains("1101") && notas.contains("1102")) << notas.join(" ").toStdString();
  EXPECT_EQ(f.exibindoNotasPaineis(), 0);
  Marca(2009);  // the list was reopened after the manager: its marks are gone
  dialogs.Answer(mrOk, "Para continuar todos os romaneios selecionados devem estar na situação");
  Marca(2002);
  Clica(f.b_eDoc);
  dialogs.Answer(mrOk, "apenas 1 romaneio para realizar o Fechamento");
  Clica(f.b_fechamento);
  EXPECT_TRUE(falhas.isEmpty());
}

TEST_F(FaturamentoTest, TheEarlyInvoicedContainerTakesTheNamedNote) {
  // The note has to be authorised and belong to customer 1002 to be accepted for load list 2006,
  // so both are arranged before the search.
  db.Exec(
      "update kovra_nfe.nota_fiscal set situacao = 'A' where "
      "id_nota_fiscal = 903");
  db.Exec(
      "update kovra_mat.nota_saida set codigo_cliente = 1002 where "
      "sequencial_nota_saida = 903");
  TF_Faturamento &f = TelaListada();
  Marca(2006);
  dialogs.OnModal("F_FaturamentoAntecipadoContainer", [](TForm &form) {
    auto &d = static_cast<TF_FaturamentoAntecipadoContainer &>(form);
    Grab(&form, "faturamento-antecipado");
    d.edtNotaFiscal->SetText("1103");
    // Setting the text does not move the focus, so the exit handler that looks the note up is
    // called directly. It has to run before B_Confirma, which uses the note found.
    d.edtNotaFiscalExit(&d);
    Clica(d.B_Confirma);
  });
  Clica(f.b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The result joins the order's letter F with the note kept in the container. The clerk types the
  // note's number, 1103, and what is stored is its key, 903.
  EXPECT_EQ(TelaFixture::Committed("select situacao || nota_antecipada from kovra_ven.pedido p "
                                   "join kovra_ven.container c "
                                   "using (sequencial_pedido) where p.sequencial_pedido = 6006"),
            "F903");
}

// Four clerks invoicing four load lists of the plant at the same moment.
TEST_F(FaturamentoTest, ConcurrentRunsGetDistinctNoteNumbers) {
  // The four load lists are inserted here with one order and one item each, all under the same
  // number, which also becomes the order's and the item's key. They belong to company 1, so the
  // runs compete for one note counter.
  for (int r = 4001; r <= 4004; ++r) {
    db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, "
                    "codigo_empresa, data, situacao) values (%1, 1, "
                    "oracle.sysdate(), 'A')")
                .arg(r));
    db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, "
                    "codigo_cliente, sequencial_romaneio, situacao) "
                    "values (%1, 1, 1001, %1, 'A')")
                .arg(r));
    db.Exec(QString("insert into kovra_ven.item_pedido (sequencial_item_pedido, "
                    "sequencial_pedido, sequencial_produto, "
                    "quantidade_faturar, quantidade_peso, preco_unitario) values "
                    "(%1, %1, 1, 1, 10, 20)")
                .arg(r));
  }
  std::atomic<int> prontos{0};
  std::vector<std::thread> clerks;
  // One slot for each thread, so the threads need no lock for writing their errors. The checks
  // wait until after the joins and run on the main thread.
  std::vector<std::string> erros(4);
  for (int i = 0; i < 4; ++i)
    clerks.emplace_back([&, i] {
      // Each thread opens its own connection, because a libpq connection cannot be used by several
      // threads at once. The screen takes no part here: the package is called directly.
      PGconn *c = db.ConnectAs("faturista", "faturista");
      PQclear(PQexec(c, "begin"));
      // The threads wait for one another with their transactions already begun, so the four calls
      // start as close together as possible. Without this the first run could finish before the
      // last one starts, and nothing would compete.
      ++prontos;
      while (prontos < 4) std::this_thread::yield();
      PGresult *r = PQexec(c, QString("select kovra_ven.\"pkg_nota_saida.faturamento\"(%1, "
                                      "trunc(oracle.sysdate()))")
                                  .arg(4001 + i)
                                  .toUtf8()
                                  .constData());
      if (PQresultStatus(r) != PGRES_TUPLES_OK) erros[i] = PQresultErrorMessage(r);
      PQclear(r);
      PQclear(PQexec(c, "commit"));
      PQfinish(c);
    });
  for (auto &t : clerks) t.join();
  for (const auto &e : erros) EXPECT_EQ(e, "");
  // Counting distinct numbers catches a repeated number and a missing note alike: either gives
  // less than 4.
  EXPECT_EQ(Committed("select count(distinct nota_saida) from kovra_mat.nota_saida "
                      "where sequencial_romaneio between 4001 and 4004"),
            4);
}

// The session is killed while its run waits for the note number: nothing of the
// run stays.
TEST_F(FaturamentoTest, AKilledSessionLeavesTheLoadListAsItWas) {
  PGconn *outro = db.ConnectAdmin();
  // An update that changes nothing still locks the company's numbering row. The transaction stays
  // open, so the run stops at the point where it asks for its note number.
  PQclear(PQexec(outro,
                 "begin; update kovra_mat.numeracao_nfe set ultimo_numero = "
                 "ultimo_numero where codigo_empresa = 1"));
  const int pid = PQbackendPID(host);
  // The killer needs its own thread and connection, because the click on b_faturar blocks the main
  // thread while the run waits for the lock.
  std::thread carrasco([&] {
    PGconn *c = db.ConnectAdmin();
    // Looks every 25 ms for the run's session to be waiting on a lock, up to 400 times or about
    // ten seconds. The loop then ends and the session is killed in any case, so the test cannot
    // hang on the locked row.
    for (int i = 0; i < 400; ++i) {
      PGresult *r = PQexec(
          c, QString("select wait_event_type from pg_stat_activity where pid = %1").arg(pid).toUtf8().constData());
      const bool espera = PQntuples(r) == 1 && QString(PQgetvalue(r, 0, 0)) == "Lock";
      PQclear(r);
      if (espera) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    PQclear(PQexec(c, QString("select pg_terminate_backend(%1)").arg(pid).toUtf8().constData()));
    PQfinish(c);
  });
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  dialogs.Answer(mrYes, "Confirma");
  Clica(f.b_faturar);
  // The thread is joined first, and the lock is released only afterwards. A rollback before the
  // kill would let the run take its number and carry on.
  carrasco.join();
  PQclear(PQexec(outro, "rollback"));
  PQfinish(outro);
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(NotasDo(2002), 0);
  EXPECT_EQ(TelaFixture::Committed("select situacao from kovra_ven.pedido "
                                   "where sequencial_pedido = 6002"),
            "A");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido_lote where "
                      "sequencial_pedido = 6002 and distribuido = 1"),
            0);
  delete F_Faturamento;  // its queries on the dead connection go with it
  // The fixture's TearDown deletes F_Faturamento again, and deleting a null pointer does nothing.
  F_Faturamento = nullptr;
}

// Order by order invoicing ("P"): from the load list's order list an expedited order that
// is not invoiced goes back to the expedition, an invoiced one must be undone first, and one
// back at the expedition cannot go again. Elsewhere the list is read-only.
TEST_F(FaturamentoTest, AnExpeditedOrderGoesBackToTheExpeditionFromTheOrderList) {
  TF_Faturamento &f = TelaListada();
  struct Caso {
    int romaneio, pedido;
    bool habilitado;
    const char *mensagem;  // empty: the click sends the order back
  };
  // Opens the order list of the case's load list and looks at the button for the case's order.
  // With clica false it only checks that the button is hidden; with true it checks whether it is
  // enabled, clicks it if so and expects either the message or the order's return.
  auto lista = [&](const Caso &c, bool clica) {
    // The same screen serves all the cases and the order list takes exactly one ticked load list,
    // so earlier ticks are removed first.
    Clica(f.b_DesmarcarTodos);
    Marca(c.romaneio);
    dialogs.OnModal("F_Faturamento_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Faturamento_Detalhe &>(form);
      ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", c.pedido));
      EXPECT_EQ(d.b_volta_expedicao->Visible(), clica);
      if (clica) {
        EXPECT_EQ(d.b_volta_expedicao->Enabled(), c.habilitado) << c.pedido;
        if (c.mensagem[0]) dialogs.Answer(mrOk, c.mensagem);
        if (c.habilitado) Clica(d.b_volta_expedicao);
        if (!c.mensagem[0]) {
          // After the order has gone back, the grid must still stand on it, and the button must
          // now be disabled, which is what keeps it from being sent twice.
          EXPECT_EQ(d.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), c.pedido) << "the grid stays on it";
          EXPECT_FALSE(d.b_volta_expedicao->Enabled());
          Grab(&form, "detalhe-romaneio-volta-expedicao");
        }
      }
      form.Close();
    });
    Clica(f.b_Pedidos);
  };
  lista({2002, 6002, true, ""}, false);  // the demo invoices by load list
  // The billing form changes to P while the screen stays open, so the order list has to read the
  // setting when it opens.
  db.Exec("update kovra.config_kovra set forma_faturamento = 'P'");
  // The button is enabled in both cases. For 6008, which is invoiced, the click meets the message
  // and changes nothing, while 6002 goes back. The final query shows it: 6002 ends with expedido
  // at 0 and 6008 keeps 1.
  const Caso casos[] = {
      {2008, 6008, true, "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"},
      {2002, 6002, true, ""},
  };
  for (const Caso &c : casos) lista(c, true);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(sequencial_pedido || ':' || expedido, ' ' order by sequencial_pedido) "
                                   "from kovra_ven.pedido where sequencial_pedido in (6002, 6008)"),
            "6002:0 6008:1");
}

// The MDF-e tab creates the manifest of one ticked load list without one. Today's load
// list 2003 has none and carrier 1, which issues no transport documents: the manifest goes
// out in the plant's name, registered as its own carrier 2.
TEST_F(FaturamentoTest, GerarMDFeCreatesTheManifestOfOneLoadListWithoutOne) {
  TF_Faturamento &f = Tela();
  f.pgcPrincipal->SetActivePage(f.tbsMDFe);
  for (TCheckBox *c : {f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeEncerrados, f.cbMDFeCancelados})
    c->SetChecked(true);
  // Writes the tick into the row of the given load list, with 1 to set it and 0 to take it away,
  // so the steps below can pass from one selection to the next on the same grid.
  auto marca = [&](int romaneio, int valor) {
    ASSERT_TRUE(f.Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", romaneio)) << romaneio;
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SELECAO")->SetAsInteger(valor);
    f.Q_MDFe->Post();
  };
  const QString manifestos = "select count(*) from kovra_fis.mdfe where sequencial_romaneio = 2003";
  // Clicks the button and makes sure the queued message was shown. An empty text queues nothing,
  // for the step where the error goes to falhas instead of a dialog.
  auto gera = [&](const QString &mensagem) {
    if (!mensagem.isEmpty()) dialogs.Answer(mrOk, mensagem);
    Clica(f.btnGerarMDFe);
    EXPECT_EQ(dialogs.Pending(), 0) << mensagem.toStdString();
  };
  gera("Não foi selecionado um Romaneio para gerar o MDFe.");
  // The ticks go through the refusals in turn. 2003 and 2002 together are too many, then 2002
  // alone is refused for its situation, and finally 2003 alone is the valid choice used from here
  // on.
  marca(2003, 1);
  marca(2002, 1);
  gera("É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  marca(2003, 0);
  gera("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  marca(2002, 0);
  marca(2003, 1);
  // Gives carrier 2 another CNPJ, so no carrier matches the plant any more and the manifest cannot
  // be issued in its name. The number is put back before the next step.
  db.Exec("update kovra_ven.transportadora set cgc = '99.999.999/0001-91' where sequencial_transportadora = 2");
  gera("Não é possível gerar o MDFe porque a transportadora \"1 - TRANSPORTES RIO VERDE LTDA\" está configurada para "
       "gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma transportadora com o mesmo CNPJ cadastrado.");
  EXPECT_EQ(Committed(manifestos), 0);
  db.Exec("update kovra_ven.transportadora set cgc = '11.222.333/0001-81' where sequencial_transportadora = 2");
  // The database refuses the manifest: the clerk learns of which load list, nothing is left.
  db.Exec("revoke insert on kovra_fis.mdfe from kovra_user");
  // Without the insert right the database itself refuses the manifest, after the screen's own
  // checks have passed. The right is granted again at once, because the last step has to succeed
  // with the same ticked load list.
  gera("");
  db.Exec("grant insert on kovra_fis.mdfe to kovra_user");
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível gerar o MDFe do Romaneio 2003: ")) << falhas[0].toStdString();
  // The expected failure is removed, so the check after the next step sees new failures only.
  falhas.clear();
  EXPECT_EQ(Committed(manifestos), 0);
  gera("Operação concluída.");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed(manifestos), 1);
  // Finding the load list again, now with an ID_MDFE, shows that the tab was reread after the
  // manifest was created.
  ASSERT_TRUE(f.Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", 2003)) << "the tab is read again";
  EXPECT_FALSE(f.Q_MDFe->FieldByName("ID_MDFE")->IsNull());
  EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_DESCRICAO")->AsString(), "Aberto");
  Grab(&f, "mdfe-gerado");
}

TEST_F(FaturamentoTest, ScreensAndDialogsAsTheClerkSeesThem) {
  TF_Faturamento &f = Tela();
  // The situation boxes of the invoicing tab are ticked now and used further down, when that tab
  // is searched.
  TodasSituacoes();
  f.pgcPrincipal->SetActivePage(f.tbsMDFe);
  for (TCheckBox *c : {f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeEncerrados, f.cbMDFeCancelados})
    c->SetChecked(true);
  EXPECT_GE(f.Q_MDFe->RecordCount(), 1);
  EXPECT_GT(f.grdMDFeDBTableView1->Height(),
            300);  // a page first shown later fills its tab
  Grab(&f, "mdfe");
  f.pgcPrincipal->SetActivePage(f.tbsFaturamento);
  Clica(f.B_Localiza);
  Marca(2003);
  dialogs.OnModal("F_Faturamento_Detalhe", [](TForm &form) {
    Grab(&form, "detalhe-romaneio");
    form.Close();
  });
  Clica(f.b_Pedidos);
  dialogs.OnModal("F_DocumentosInconsistentes", [](TForm &form) {
    Grab(&form, "documentos-inconsistentes");
    form.Close();
  });
  Clica(f.DBTXT_Faturadas);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // These two dialogs are created and shown on their own, not reached through a button, so the
  // load list has to be given to the query before it is opened.
  TF_Faturamento_Consulta_Pedidos pedidos(&f);
  pedidos.Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(2003);
  pedidos.Q_Pedidos->Open();
  pedidos.Show();
  Grab(&pedidos, "consulta-pedidos");
  TF_Verifica_Senha senha(&f);
  senha.Show();
  Grab(&senha, "verifica-senha");
}

}  // namespace

namespace {

TEST_F(FaturamentoTest, EditingRulesOfALoadListRow) {
  db.Exec("update kovra_ven.entidade set ativa = 0 where id_entidade = 7");  // the
                                                                             // carrier
                                                                             // of
                                                                             // every
                                                                             // demo
                                                                             // load
                                                                             // list
  struct Caso {
    // The limit lies at 15 characters: with its full stop "Frete revisado." has 15 and passes, and
    // without it 14 are refused. The rule applies while GravandoFreteRomaneio is set; the first
    // case is accepted with no text at all. The carrier is inactive throughout, so what separates
    // the first two cases is the freight type, 9 or 0.
    int modalidade;
    bool gravandoFrete;
    QString justificativa, mensagem;
  } casos[] = {
      {9, false, "", ""},  // no transport: the people checks do not apply
      {0, false, "", "Atenção! Essa Transportadora encontra-se inativada no Sistema."},
      {9, true, "Frete revisado.", ""},  // 15 characters
      {9, true, "Frete revisado", "É Necessário informar uma Justificativa maior que 15 caracteres"},
  };
  TF_Faturamento &f = TelaListada();
  for (const Caso &c : casos) {
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 2002));
    f.GravandoFreteRomaneio = c.gravandoFrete;
    f.Q_Romaneio->Edit();
    f.Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(c.modalidade);
    f.Q_Romaneio->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->SetAsString(c.justificativa);
    if (!c.mensagem.isEmpty()) dialogs.Answer(mrOk, c.mensagem);
    // Post runs through Application->Invoke, so a refusal comes back as false instead of ending
    // the test with an exception.
    const bool postou = Application->Invoke(&f, [&] { f.Q_Romaneio->Post(); });
    EXPECT_EQ(dialogs.Pending(), 0);
    // An accepted row returns to browsing, while a refused one stays in edit. That edit is then
    // cancelled, so the next case starts from the row as stored.
    EXPECT_EQ(f.Q_Romaneio->State() == dsBrowse, c.mensagem.isEmpty()) << c.mensagem.toStdString();
    if (!postou) f.Q_Romaneio->Cancel();
  }
}

}  // namespace

#include "U_ExpedicaoLogin.h"
#include "U_Verifica_Senha.h"
#include "U_eDoc_Nativo.h"

namespace {

TEST_F(FaturamentoTest, SupervisorConfirmations) {
  FormularioGradeCriado = true;  // the module's audit rule: a browse grid was opened
  // Counts the supervisor's open database sessions. It has to be 0 once the dialog is over:
  // confirming with a password may not leave a connection of the supervisor behind.
  auto sessoes = [this] {
    return Committed(
        "select count(*) from pg_stat_activity where usename = "
        "'supervisor' and datname = current_database()");
  };
  // two wrong passwords (one only in the wrong case), then the right one
  TF_ExpedicaoLogin expedicao(Application);
  // The handler makes the three attempts in one go, each with the user's exit handler called by
  // hand before the password is set. It is registered before ShowModal, which does not return
  // until the dialog has ended.
  dialogs.OnModal("F_ExpedicaoLogin", [&](TForm &) {
    for (const char *senha : {"errada", "SUPERVISOR", "supervisor"}) {
      expedicao.Usuario->SetText("supervisor");
      expedicao.UsuarioExit(&expedicao);
      expedicao.Senha->SetText(senha);
      Clica(expedicao.B_OK);
    }
  });
  dialogs.Answer(mrOk, "Senha e usuário não combinam !").Answer(mrOk, "Senha e usuário não combinam !");
  EXPECT_EQ(expedicao.ShowModal(), mrOk);
  EXPECT_TRUE(expedicao.Conectou);
  EXPECT_EQ(expedicao.Current_User,
            "SUPERVISOR");  // who confirmed, not the clerk
  EXPECT_EQ(expedicao.Codigo_User, 2);
  EXPECT_EQ(sessoes(), 0);
  // Sorting by text in descending order puts the refusals, which start with S, before the
  // confirmation, which starts with C. The result thus does not depend on the times of the
  // entries.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(action || ': ' || observacao, ' | ' order "
                                   "by observacao desc) "
                                   "from kovra.log_kovra where form = 'F_ExpedicaoLogin'"),
            "Recusado: Senha não confere para o supervisor SUPERVISOR | "
            "Recusado: Senha não confere para o supervisor "
            "SUPERVISOR | Confirmado: Confirmação do supervisor SUPERVISOR");

  // the third wrong password ends the dialog unconfirmed
  TF_Verifica_Senha senha(Application);
  // Only the third wrong password ends the dialog, so three messages are queued and the handler
  // needs no click on a closing button.
  dialogs.OnModal("F_Verifica_Senha", [&](TForm &) {
    for (int i = 0; i < 3; ++i) {
      senha.Usuario->SetText("SUPERVISOR");
      senha.Senha->SetText("x");
      Clica(senha.B_OK);
    }
  });
  for (int i = 0; i < 3; ++i) dialogs.Answer(mrOk, "Senha e usuário não combinam !");
  EXPECT_NE(senha.ShowModal(), mrOk);
  EXPECT_FALSE(senha.Conectou);
}

}  // namespace

#include "U_Faturamento_Impressao_Parametros.h"

namespace {

TEST_F(FaturamentoTest, PrintParametersChecks) {
  TF_Faturamento &f = Tela();
  TF_Faturamento_Impressao_Parametros &p = *f.ParametrosImpressao();
  // The second slip number confirms the first: 5 and 5 pass, while 1001 and 1010 are refused as
  // not matching. Equal load lists at both ends are accepted, but 7 to 3 is not. Bank 0 is
  // accepted for type 0 and refused for type 1, and only while the slip controls are shown.
  struct Caso {
    double inicial, final_;
    int tipo;
    double banco, boleto1, boleto2;
    bool mostraBoletos;
    QString mensagem;  // empty: accepted
  } casos[] = {
      {7, 3, 0, 0, 5, 5, true, "Romaneio inicial não pode ser maior que o final !"},
      {3, 3, 0, 0, 5, 5, true, ""},  // dot-matrix without bank: every bank
      {0, 3, 0, 0, 5, 5, true, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {1, 3, 0, 0, 0, 0, true, "Digite o número do primeiro boleto!"},
      {1, 3, 0, 0, 1001, 1010, true, "Número do boleto não confere! Digite novamente!"},
      {1, 3, 1, 0, 0, 0, true, "Na Impressão a Laser não é permitido o banco 0!"},
      {1, 3, 1, 0, 0, 0, false, ""},  // the laser choice left from a slip print holds no other opener
  };
  for (const Caso &c : casos) {
    p.MostraControlesBoleto(c.mostraBoletos);
    p.rgTipoImpressao->SetItemIndex(c.tipo);
    // The show handler is called by hand for each case, and before the values are filled in, as it
    // would run when the form opens ahead of the clerk's typing.
    p.FormShow(&p);
    p.Romaneio_Inicial->SetValue(c.inicial);
    p.Romaneio_Final->SetValue(c.final_);
    p.CurrencyEdit1->SetValue(c.banco);
    p.boleto_1->SetValue(c.boleto1);
    p.boleto_2->SetValue(c.boleto2);
    // The form is reused, so the result of an accepted case is cleared; otherwise a refusal after
    // it would still read as mrOk.
    p.SetModalResult(mrNone);
    if (!c.mensagem.isEmpty()) dialogs.Answer(mrOk, c.mensagem);
    p.B_OKClick(&p);
    EXPECT_EQ(p.ModalResult() == mrOk, c.mensagem.isEmpty()) << c.mensagem.toStdString();
    EXPECT_EQ(dialogs.Pending(), 0);
  }
  EXPECT_EQ(p.boleto_1->Value(), 0);  // emptied by the mismatch
  // The last case leaves type 1 chosen and the slip controls hidden, so the method reads L and the
  // slip number is disabled.
  EXPECT_EQ(p.Metodo_Impressao, "L");
  EXPECT_FALSE(p.boleto_1->Enabled());
  p.Romaneio_Inicial->SetValue(2001);
  p.Romaneio_Final->SetValue(2011);
  p.Romaneio_FinalExit(&p);
  EXPECT_FALSE(p.ZoruzoDateTimeEdit1->Enabled());  // no order priced on an index
  Grab(&p, "impressao-parametros");
}

}  // namespace

namespace {

// The run's own checks on load list 2002, one database each: a refusal shows its message,
// asks nothing more and writes no note; the questions it asks let it go on or end it.
struct TVerificacao {
  // Run before the screen is opened; a case may hold several statements separated by semicolons.
  const char *preparo;
  // The dialogs in the order in which they must appear, each with the button pressed and the text
  // expected.
  std::vector<std::pair<int, QString>> respostas;
  // Notes that load list 2002 must have afterwards: 0 when the run was refused or declined, 1 when
  // it went through.
  int notas;
};
// The first six cases end at their only dialog and write no note. The last three go on to the
// closing message, so their answers begin with the confirmation. In the export case 200 to invoice
// stand against 150 exported, and the message has to name both quantities. The position of a case
// also gives it its name in NomeVerificacao.
const TVerificacao Verificacoes[] = {
    {"update kovra_ven.pedido set situacao = 'E' where sequencial_pedido = 6002",
     {{mrOk, "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é necessário que haja "
             "pelo menos um pedido Aprovado."}},
     0},
    {"insert into kovra_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, "
     "sequencial_item_pedido, quantidade_exportada) values (1, 6002, 3, 602, 150)",
     {{mrOk, "ATENÇÃO! O produto: PICANHA BOVINA RESFRIADA, possui a quantidade a faturar de ( 200 ) e a quantidade "
             "exportada de ( 150 ) !"}},
     0},
    {"update kovra_ven.categoria_pedido set obriga_conferencia_pesagem = 1 where sequencial_categoria_pedido = 1",
     {{mrOk, "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para "
             "continuar com o faturamento!"}},
     0},
    {"update kovra_ven.romaneio set id_pesagem = 50 where sequencial_romaneio = 2002;"
     "update kovra_pec.pesagem set peso_bruto = 0 where id_pesagem = 50",
     {{mrOk, "ATENÇÃO! A Pesagem número 50 do dia {hoje} não possui \"Peso Bruto\" informado!"}},
     0},
    {"update kovra_ven.romaneio set distribuir = 'C' where sequencial_romaneio = 2002",
     {{mrOk, "É necessário fazer a distribuição! "}},
     0},
    // the group's row of the order's category (1) and its customer's region (GO) asks...
    {"update kovra_ven.item_grupo_icms set codigo_situacao_tributaria = '060', calcula_icmsst_retido_ant = 1, "
     "sequencial_categoria_pedido = 1, destino = 'GO' where id_item_grupo_icms = 1",
     {{mrNo, "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente"}},
     0},
    // ...the group's row of another category does not: the sale is taxed by the general row
    {"insert into kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, "
     "aliquota_icms, calcula_icmsst_retido_ant, sequencial_categoria_pedido, destino) "
     "values (3, 1, '060', '5405', 0, 1, 2, 'GO')",
     {{mrYes, "Confirma a geração do Faturamento ?"}, {mrOk, "Processamento Concluído!"}},
     1},
    // declining the distribution still invoices and commits
    {"update kovra_ven.parametros set distribuicao_zirevevi = 'M' where codigo_empresa = 1;"
     "update kovra_ven.romaneio set distribuir = 'C' where sequencial_romaneio = 2002",
     {{mrYes, "Confirma a geração do Faturamento ?"}, {mrNo, "Deseja distribuir?"}, {mrOk, "Processamento Concluído!"}},
     1},
    // an account of remittance type "PM" leaves the slips and digitable lines out of the run
    {"update kovra_ven.parametros set incluir_linha_digitavel_danfe = 1 where codigo_empresa = 1;"
     "update kovra_ven.pedido set id_especie_cobranca = 22001 where sequencial_pedido = 6002;"
     "update kovra_fin.conta_corrente set tipo_remessa = 'PM' where sequencial_conta_corrente = 1",
     {{mrYes, "Confirma a geração do Faturamento ?"}, {mrOk, "Processamento Concluído!"}},
     1},
};

// Combines the invoicing fixture with a parameter, so each case is a test of its own with its own
// preparation, and cases do not add up as they do in RefusalsWriteNothing.
class FaturamentoVerificacao : public FaturamentoFixture, public testing::WithParamInterface<TVerificacao> {};

TEST_P(FaturamentoVerificacao, RefusesOrAsksBeforeInvoicing) {
  const TVerificacao &c = GetParam();
  db.Exec(c.preparo);
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  // {hoje}: the company's day, read once the session gave the clock its zone
  for (const auto &[resposta, texto] : c.respostas)
    dialogs.Answer(TModalResult(resposta), QString(texto).replace("{hoje}", CurrentDate().toString("dd/MM/yyyy")));
  Clica(f.b_faturar);
  // Together these checks tie the run to the listed dialogs: none of them was left out, and no
  // failure was reported besides them.
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2002), c.notas);
}
std::string NomeVerificacao(const testing::TestParamInfo<TVerificacao> &i) {
  // Names are taken by position, so they must stay in the order and number of the cases in
  // Verificacoes. A case added in the middle there needs its name at the same place here.
  const char *nomes[] = {"Pendentes",    "Exportacao",   "PesagemObrigatoria",     "PesoBruto",
                         "Distribuicao", "IcmsStRetido", "IcmsStOutraCategoria", "DistribuirRecusado",
                         "ContasPM"};
  return nomes[i.index];
}
INSTANTIATE_TEST_SUITE_P(Casos, FaturamentoVerificacao, testing::ValuesIn(Verificacoes), NomeVerificacao);

// With the typed line on the DANFE the run stores the slip of each title of its notes, with
// the title's typed line, and prints nothing.
TEST_F(FaturamentoTest, TheRunStoresItsTitlesSlipsWithTheirTypedLines) {
  RegistroShell shell;
  db.Exec("update kovra_ven.parametros set incluir_linha_digitavel_danfe = 1 where codigo_empresa = 1");
  db.Exec("update kovra_ven.pedido set id_especie_cobranca = 22001 where sequencial_pedido = 6002");
  // (no warning that Bradesco's range runs out)
  db.Exec("update kovra_fin.conta_corrente set flag_mensagem = 0 where sequencial_conta_corrente = 1");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString titulos = "from kovra_fin.titulo_receber t where t.sequencial_pedido = 6002";
  // The comparison below sets two counts against each other and would also hold with 0 on both
  // sides, so the order must first be seen to have titles.
  EXPECT_NE(TelaFixture::Committed("select count(*) " + titulos), "0");
  // Counts the titles that have both a stored slip and a typed line of 47 digits, with other
  // characters removed before measuring. Being equal to the count of all titles of the order, it
  // leaves none without its slip.
  EXPECT_EQ(TelaFixture::Committed("select count(*) " + titulos +
                                   " and length(kovra.so_numero(t.linha_digitavel_boleto)) = 47 and exists (select 1 "
                                   "from kovra_fin.titulo_receber_boleto b where b.sequencial_titulo_receber = "
                                   "t.sequencial_titulo_receber and b.origem = 'A')"),
            TelaFixture::Committed("select count(*) " + titulos));
  // The shell record must stay empty: the slips are stored without anything being opened or
  // printed.
  EXPECT_TRUE(shell.chamadas.isEmpty());
}

// In the production environment the titles take the note's number, the advance ICMS-ST title
// with its prefix; a note whose NF-e text was already written keeps its titles' numbers.
TEST_F(FaturamentoTest, TitleNumbersOfTheRunInProduction) {
  db.Exec("update kovra_fis.empresa set identificacao_ambiente_nfe = 1 where codigo_empresa = 1");
  // the finance side marks the second instalment of order 6002 as the advance ICMS-ST title
  db.Exec("create function kovra_fin.teste_icmsst() returns trigger language plpgsql as $$ begin "
          "if new.sequencial_pedido = 6002 and new.parcela = 2 then new.valor_icmsst_antecipado := new.valor; end if; "
          "return new; end $$");
  // The trigger works before the insert, so the second title already carries the advance value
  // when the run comes to number it.
  db.Exec("create trigger icmsst before insert on kovra_fin.titulo_receber for each row execute function kovra_fin.teste_icmsst()");
  // child 2004 of master 2003 was invoiced before, its NF-e text written, its title renamed
  db.Exec("select kovra_ven.\"pkg_nota_saida.faturamento\"(2004, trunc(oracle.sysdate()))");
  db.Exec("insert into kovra_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe) select sequencial_nota_saida, 'TX2' "
          "from kovra_mat.nota_saida where sequencial_romaneio = 2004");
  // X-1 is a number that no run would give. If it is still there at the end, the later run left
  // the title alone.
  db.Exec("update kovra_fin.titulo_receber set numero_titulo = 'X-1' where sequencial_pedido = 6004 and parcela = 1");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString numero = TelaFixture::Committed("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  // Each number is the note's number followed by the instalment. The second title has an advance
  // ICMS-ST value from the trigger, so it gets the prefix as well.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(numero_titulo, ',' order by parcela) from kovra_fin.titulo_receber "
                                   "where sequencial_pedido = 6002"),
            numero + "-1,ICMS Antecipado / " + numero + "-2");
  // Invoicing the master 2003 also goes over its child 2004, whose note already has its NF-e text.
  // The first title must keep X-1 and the second the number of its own note, not one taken from
  // this run.
  Fatura(2003);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select string_agg(numero_titulo, ',' order by parcela) from kovra_fin.titulo_receber "
                                   "where sequencial_pedido = 6004"),
            "X-1," + TelaFixture::Committed("select nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 2004") +
                "-2");
}

// A failing call of the invoicing package rolls the run back and names the load list.
TEST_F(FaturamentoTest, AFailingPackageCallNamesTheLoadList) {
  // The package refuses a product without an ICMS group only once the run has started. The clerk
  // has already confirmed by then, so the error arrives in falhas and no closing message is
  // queued.
  db.Exec("update kovra_ven.produto set id_grupo_icms = null where sequencial_produto = 4");
  TF_Faturamento &f = TelaListada();
  Marca(2002);
  dialogs.Answer(mrYes, "Confirma");
  Clica(f.b_faturar);
  ASSERT_EQ(falhas.size(), 1);
  // the routine's refusal as the clerk reads it, without its application-error code
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível faturar o Romaneio 2002: O produto ")) << falhas[0].toStdString();
  EXPECT_FALSE(falhas[0].contains("ORA-")) << falhas[0].toStdString();
  EXPECT_EQ(NotasDo(2002), 0);
}

// A Ravex company's load list reads "Enviada" only once the route it came from, its trip, every
// order's delivery and every authorised note and item are known to the provider.
TEST_F(FaturamentoTest, ARavexLoadListIsSentOnlyWhenEveryPieceIsKnownToTheProvider) {
  TF_Faturamento &f = TelaListada();
  f.combo_empresas->SetKeyValue(77);
  f.combo_empresasCloseUp(&f);
  TodasSituacoes();
  // The steps add up on load list 171101: each statement leaves the earlier ones in place. The
  // text turns to Enviada at the fifth step, when the items join the trip, the deliveries and the
  // notes. The last step takes only the route's identifier away, and that alone brings Pendente
  // back.
  const struct {
    const char *passo, *sql, *texto;
  } casos[] = {
      {"the route only", "", "Pendente"},
      {"its trip", "update kovra_ven.romaneio set id_viagem_monitoramento = 'V1' where sequencial_romaneio = 171101",
       "Pendente"},
      {"every delivery", "update kovra_ven.pedido set id_entrega_monitoramento = 'E' || sequencial_pedido "
                         "where sequencial_romaneio = 171101", "Pendente"},
      {"every note, not every item", "update kovra_nfe.nota_fiscal set id_integracao_monitoramento = 'N' "
                                     "where sequencial_nota_saida in (select sequencial_nota_saida from kovra_mat.nota_saida "
                                     "where sequencial_romaneio = 171101)", "Pendente"},
      {"every item", "update kovra_nfe.item_nota set id_integracao_monitoramento = 'I' where id_nota_fiscal in "
                     "(select f.id_nota_fiscal from kovra_nfe.nota_fiscal f join kovra_mat.nota_saida n using "
                     "(sequencial_nota_saida) where n.sequencial_romaneio = 171101)", "Enviada"},
      {"a load list made by hand", "update kovra_ven.romaneio set id_integracao_ravex = null where sequencial_romaneio = 171101",
       "Pendente"},
  };
  for (const auto &c : casos) {
    // The first step has no statement, as it checks the load list in its starting state.
    if (*c.sql) db.Exec(c.sql);
    Clica(f.B_Localiza);
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 171101)) << c.passo;
    EXPECT_EQ(f.Q_Romaneio->FieldByName("MONITORAMENTO")->AsString(), c.texto) << c.passo;
  }
}

// "Monitoramento" takes the ticked load list, authorised, to the trip-monitoring screen of
// the company: a trip-registry company's "P" load list starts over at 0, a Ravex
// company's screen has no "Resolve"; the grid is searched again afterwards.
TEST_F(FaturamentoTest, MonitoringOpensTheScreenOfTheTickedAuthorisedLoadList) {
  TF_Faturamento &f = TelaListada();
  // Switches the company as the clerk does in the combo. Setting the key does not raise the
  // close-up event, so its handler is called directly, and the grid is then searched with the
  // situation boxes ticked again.
  const auto empresa = [&](int codigo) {
    f.combo_empresas->SetKeyValue(codigo);
    f.combo_empresasCloseUp(&f);
    TodasSituacoes();
    Clica(f.B_Localiza);
  };
  empresa(71);
  EXPECT_TRUE(f.b_Monitoramento->Visible());
  dialogs.Answer(mrOk, "Não foi selecionado um romaneio para realizar o monitoramento.");
  Clica(f.b_Monitoramento);
  // A note in F is not authorised, so the ticked load list is refused before the monitoring screen
  // opens.
  db.Exec("update kovra_mat.nota_saida set situacao = 'F' where sequencial_romaneio = 170205");
  Clica(f.B_Localiza);
  Marca(170205);
  dialogs.Answer(mrOk, "Para continuar todas as NFes devem estar na situação \"Autorizado\".");
  Clica(f.b_Monitoramento);
  EXPECT_EQ(dialogs.Pending(), 0);

  db.Exec("update kovra_ven.romaneio set status_monitoramento = 'P' where sequencial_romaneio = 170201");
  Clica(f.B_Localiza);
  Marca(170201);
  // Counts the openings of the screen. The checks inside the handlers would be skipped without
  // notice if the screen never opened, and this count exposes that.
  int abertas = 0;
  dialogs.OnModal("F_IntegracaoMonitoramentoViagens", [&](TForm &form) {
    auto &tela = static_cast<TF_IntegracaoMonitoramentoViagens &>(form);
    ++abertas;
    EXPECT_EQ(tela.vCodigoEmpresa, 71);
    EXPECT_EQ(tela.vSequencialRomaneio, 170201);
    EXPECT_EQ(tela.Caption(), "Integração Monioramento de Viagem - Trafegus");
    // Read from the database while the screen is open, so the change from P to 0 has to be
    // committed before the screen appears.
    EXPECT_EQ(TelaFixture::Committed("select status_monitoramento from kovra_ven.romaneio where sequencial_romaneio = 170201"),
              "0");
    EXPECT_TRUE(tela.btnCorrige->Visible());
    // Changes the status behind the open screen. The grid can show Efetivada afterwards only if it
    // is searched again when the screen closes.
    db.Exec("update kovra_ven.romaneio set status_monitoramento = '2' where sequencial_romaneio = 170201");
  });
  Clica(f.b_Monitoramento);
  EXPECT_EQ(abertas, 1);
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 170201));
  EXPECT_EQ(f.Q_Romaneio->FieldByName("MONITORAMENTO")->AsString(), "Efetivada");  // searched again

  // Changes the company's integration layout and then chooses the company again, so that the next
  // opening works with the new setting.
  db.Exec("update kovra_ven.parametros set layout_integracao = 'X' where codigo_empresa = 71");
  empresa(71);
  Marca(170203);
  dialogs.OnModal("F_IntegracaoMonitoramentoViagens", [&](TForm &form) {
    auto &tela = static_cast<TF_IntegracaoMonitoramentoViagens &>(form);
    // Adds to the same counter, so the final value of 2 proves that this second handler ran as
    // well.
    ++abertas;
    EXPECT_EQ(tela.vForm, "Faturamento");
    EXPECT_FALSE(tela.btnCorrige->Visible());
    EXPECT_EQ(tela.btnCancela->Left(), 81);
  });
  Clica(f.b_Monitoramento);
  EXPECT_EQ(abertas, 2);
}

}  // namespace
