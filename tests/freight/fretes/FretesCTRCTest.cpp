// Road freight bills: the generation from invoiced notes in both modes (the demo's load
// list 161000, whose order weighs 2 128,5 kg with its tares against 2 100 kg of notes),
// the bill list on load list 161100 (a pending, a printed, a cancelled and a released
// bill) and the numbering pools under load.
#include "TelaFixture.h"
#include "U_Fretes_CTRC.h"
#include "U_Fretes_CTRC_Titulo.h"
#include "U_GerarFrete.h"
#include "C_PesquisaGlobal2.h"
#include "U_ManifestoCargaDetalhe.h"
#include "Golden.h"

#include <PrintPreview.h>
#include <RDprint.h>
#include <TextJob.h>

#include <DBGrids.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

// Drives the freight screens through their own buttons and checks what they leave in the database,
// the printed page and the messages. A typical test prepares rows with db.Exec, opens a form,
// queues the answers and modal handlers, clicks, and then reads the result back. That order
// matters: the dialogs run inside the click, so whatever has to answer them must be queued first,
// and rows changed after a list is open need another Filtra(). The numbering tests use no form;
// they call the database functions, some of them over connections of their own that can be run in
// parallel or killed.
class GerarFreteTest : public TelaFixture {
protected:
  // The form goes before the base fixture is torn down. A test that never opened it leaves a null
  // pointer here, which delete accepts.
  void TearDown() override {
    delete F_GerarFrete;
    TelaFixture::TearDown();
  }
  // The fields set before Show() stand in for what the caller of the form would pass: company,
  // load list, its freight mode and the chosen note. They have to be in place first, because the
  // tests check the weights, prices and layout as soon as the form is shown.
  TF_GerarFrete &Tela() {
    auto *tela = CreateForm<TF_GerarFrete>(Application);
    tela->CodigoEmpresa = 1;
    tela->SequencialRomaneio = 161000;
    tela->FreteRomaneio = Committed("select frete from kovra_ven.romaneio where sequencial_romaneio = 161000");
    tela->NotasSelecionadas = {{161001, 161001}};
    tela->Show();
    return *tela;
  }
  // The generation, with the bill list it opens closed at once; the load list's bills.
  QStringList Gera(TF_GerarFrete &t) {
    // Set before the click, since the bill list opens modally inside it; without a handler the
    // click would have a window to wait for.
    dialogs.OnModal("F_Fretes_CTRC", [](TForm &f) { Clica(static_cast<TF_Fretes_CTRC &>(f).B_Sair); });
    Clica(t.b_gerar);
    return Bills();
  }
  // Gives one string per bill of note 161001: weight, subtotal, payer, price type, sender and
  // number of attached notes. "2128,5 180,92 1 3 71001 1" is thus a single bill of 180,92 holding
  // one note. No bill gives an empty list, which is how the refusal tests check that nothing was
  // written.
  QStringList Bills() {
    auto q = NovaConsulta("select numero_ctrc, peso_frete, valor_subtotal, quempaga, tipo_preco, id_entidade_remetente,\n"
                          "       (select count(*) from kovra_pec.frete_ctrc_nota n where n.id_frete_ctrc = f.id_frete_ctrc) notas\n"
                          "  from kovra_pec.frete_ctrc f where sequencial_nota_saida = 161001 order by 1");
    q->Open();
    QStringList linhas;
    for (; !q->Eof(); q->Next()) {
      QStringList c;
      // Starts at field 1: field 0 is the bill number, wanted only for the order. It depends on
      // what has been numbered before, so the expected strings leave it out.
      for (int i = 1; i < q->FieldCount(); ++i) c << q->Fields(i)->AsString();
      linhas << c.join(" ");
    }
    return linhas;
  }
};

// Runs with the parameters as they stand, which select the automatic layout; the manual test has
// to switch them over.
TEST_F(GerarFreteTest, AutomaticModeTakesTheOrdersWeightsAndCarrierAndBillsEachNote) {
  TF_GerarFrete &t = Tela();
  EXPECT_FALSE(t.GroupBox3->Visible());
  EXPECT_TRUE(t.GroupBox4->Visible());
  EXPECT_EQ(t.Height(), 318);
  // the orders' gross weight with tares (none on the "CCO" item), not the notes' 2 100 kg
  EXPECT_DOUBLE_EQ(t.NumEdit4->Value(), 2128.5);
  EXPECT_DOUBLE_EQ(t.NumEdit5->Value(), 2128.5);
  EXPECT_DOUBLE_EQ(t.NumEdit7->Value(), 82);
  EXPECT_DOUBLE_EQ(t.NumEdit6->Value(), 85);
  EXPECT_EQ(t.Edit1->Text(), "1");
  EXPECT_FALSE(t.l_transportadora->Caption().isEmpty());
  EXPECT_EQ(t.ZoruzoRadioGroup1->ItemIndex(), 1);  // the load list's freight mode is not "E"
  // the company's own entity sends, fixed
  EXPECT_DOUBLE_EQ(t.NumEdit1->Value(), 71001);
  EXPECT_FALSE(t.NumEdit1->Enabled());
  // Opening the form has already recorded the note under chave 0. The row under chave 1 appears
  // only with the generation, and is checked after it.
  EXPECT_EQ(Visto("select count(*) from kovra.clausula_in where chave = 0 and numero = 161001"), "1");
  Grab(&t, "gerar_frete_automatico");
  t.NumEdit9->SetValue(161001);
  t.cxRadioGroup1->SetItemIndex(2);
  // 2 128,5 kg at 85,00 a tonne is 180,9225: 180,922 then 180,92
  EXPECT_EQ(Gera(t), QStringList{"2128,5 180,92 1 3 71001 1"});
  EXPECT_EQ(Visto("select count(*) from kovra.clausula_in where chave = 1 and numero = 161001"), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The clerk's session is on another company: the list that follows shows the bill just made.
TEST_F(GerarFreteTest, TheListOpensOnTheCompanyAndDayOfTheBillJustMade) {
  // Runs before the form opens, so the session's company (2) and the form's (1) differ for the
  // whole test. A list that opened on the session's company would miss the new bill.
  NovaConsulta("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(2); END;")->ExecSQL();
  TF_GerarFrete &t = Tela();
  t.NumEdit9->SetValue(161001);
  QString empresa;
  QStringList listados;
  // The list is gone once the click returns, so its company and numbers are copied out while it is
  // open. They can be compared only later, when the new bill's number has been read from the
  // database.
  dialogs.OnModal("F_Fretes_CTRC", [&](TForm &f) {
    auto &lista = static_cast<TF_Fretes_CTRC &>(f);
    empresa = lista.DBLookupComboBox1->Text();
    listados = Coluna(lista.Q_Fretes, "NUMERO_CTRC");
    Clica(lista.B_Sair);
  });
  Clica(t.b_gerar);
  const QString numero = Committed("select numero_ctrc from kovra_pec.frete_ctrc where sequencial_nota_saida = 161001");
  // An empty number would mean that no bill was made, and the comparisons below would then say
  // nothing about the list.
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_TRUE(empresa.endsWith("01) FRIGORIFICO VALE DO RIO VERDE LTDA")) << empresa.toStdString();
  EXPECT_TRUE(listados.contains(numero)) << listados.join(",").toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(GerarFreteTest, ManualModePricesFromThePriceRowAndTheDatabaseRefusesAMissingNature) {
  // Switched off before Tela(), because the visible group, the height and the starting weights are
  // checked as the form comes up.
  db.Exec("update kovra_ven.parametros set calcula_frete_automatico = 0 where codigo_empresa = 1");
  TF_GerarFrete &t = Tela();
  EXPECT_TRUE(t.GroupBox3->Visible());
  EXPECT_FALSE(t.GroupBox4->Visible());
  EXPECT_EQ(t.Height(), 451);
  // Manual mode starts from the notes' own weight, where the automatic test gets 2 128,5 for the
  // same load list.
  EXPECT_DOUBLE_EQ(t.NumEdit4->Value(), 2100);
  EXPECT_DOUBLE_EQ(t.NumEdit5->Value(), 2100);
  t.NumEdit2->SetValue(999);
  dialogs.Answer(IDOK, "Código preço frete inválido!");
  Application->Invoke(t.NumEdit2, [&] { t.NumEdit2Exit(t.NumEdit2); });
  t.NumEdit2->SetValue(161002);
  t.NumEdit2Exit(t.NumEdit2);
  EXPECT_DOUBLE_EQ(t.NumEdit6->Value(), 8.75);
  EXPECT_EQ(t.l_preco_tipo->Caption(), "FARINHA");
  // Zero means no price row and is no error: the price falls back to 0 and the description empties
  // without a message, unlike the unknown code 999. The valid code is then entered again for the
  // generation.
  t.NumEdit2->SetValue(0);
  t.NumEdit2Exit(t.NumEdit2);
  EXPECT_DOUBLE_EQ(t.NumEdit6->Value(), 0);
  EXPECT_TRUE(t.l_preco_descricao->Caption().isEmpty());
  t.NumEdit2->SetValue(161002);
  t.NumEdit2Exit(t.NumEdit2);
  // Only this weight is changed, NumEdit4 keeps 2 100. The bill comes out with 1500, so this is
  // the field that is billed.
  t.NumEdit5->SetValue(1500);
  Grab(&t, "gerar_frete_manual");
  // no nature: the database's message, nothing written, no list
  Clica(t.b_gerar);
  // Fatal, because the next line reads the first entry and there must be one.
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("Natureza da carga")) << falhas[0].toStdString();
  // The expected message is taken out once checked, so that it does not count as an unexpected
  // failure afterwards.
  falhas.clear();
  EXPECT_TRUE(Bills().isEmpty());
  t.NumEdit3->SetValue(161001);
  // 1 500 kg at 8,75 is 13,125: a tie that goes to the even cent
  EXPECT_EQ(Gera(t), QStringList{"1500 13,12 1 2 71001 1"});
}

// The carrier is a text box, so letters can reach the generation. The form has to stop by itself,
// with a message that names the field.
TEST_F(GerarFreteTest, ACarrierThatIsNoNumberIsNamedAndNothingIsWritten) {
  TF_GerarFrete &t = Tela();
  t.NumEdit9->SetValue(161001);
  t.Edit1->SetText("12A");
  dialogs.Answer(mrOk, "O campo Transportadora");
  Clica(t.b_gerar);
  // A completed generation leaves a row under chave 1, as the automatic test shows. None here
  // means that the form stopped before preparing the note, not just before saving the bill.
  EXPECT_EQ(Visto("select count(*) from kovra.clausula_in where chave = 1"), "0");
  EXPECT_TRUE(Bills().isEmpty());
}

// The button appends to what is already typed and adds nothing between. The space after
// "PALETIZADA." comes from the text set here; without it the two sentences would run together.
TEST_F(GerarFreteTest, TheTransportObservationFollowsTheTextWithoutSeparator) {
  TF_GerarFrete &t = Tela();
  t.Memo1->SetText("CARGA PALETIZADA. ");
  Clica(t.b_observacao_transporte);
  EXPECT_TRUE(t.Memo1->Text().startsWith("CARGA PALETIZADA. TRANSPORTE SUBCONTRATADO COM ")) << t.Memo1->Text().toStdString();
  EXPECT_TRUE(t.Memo1->Text().endsWith(", PROPRIETARIA DO VEICULO MARCA MERCEDES-BENZ, PLACA FRT3C61, UF GO"))
      << t.Memo1->Text().toStdString();
  // With no carrier the sentence cannot be built, so the button only gives its message.
  t.Edit1->SetText("");
  dialogs.Answer(mrOk, "Informe a Transportadora!");
  Clica(t.b_observacao_transporte);
  Clica(t.b_observacao);
  // The whole text is compared: this button replaces the memo, including the sentence appended
  // before, where the transport button adds to it.
  EXPECT_EQ(t.Memo1->Text(), "CARGA REFRIGERADA - NAO EMPILHAR");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The price is per tonne, so the value is weight x price / 1000. 1500 x 8,75 gives 13,125, a tie
// that goes down to the even 13,12; 1500 x 8,77 gives 13,155, a tie that goes up to the even
// 13,16. Rounding halves always up would fail the first, always down the second. A weight of zero
// gives 0, not null.
TEST_F(GerarFreteTest, FreightValuesRoundToThreeThenToTheEvenCent) {
  struct Caso {
    double peso, preco, valor;
  } casos[] = {{1500, 8.75, 13.12}, {12000, 85, 1020}, {2128.5, 85, 180.92}, {1500, 8.77, 13.16}, {0, 85, 0}};
  // Exact comparison is fine here: the function's decimal text and the literal in the table are
  // parsed to the same double.
  for (const Caso &c : casos)
    EXPECT_EQ(Committed(QString("select kovra_pec.valor_frete_peso(%1, %2)").arg(c.peso).arg(c.preco)).toDouble(), c.valor)
        << c.peso << " x " << c.preco;
}

// ---- numbering ----------------------------------------------------------------

class NumeracaoFreteTest : public TelaFixture {
protected:
  // Asking does not use a number up. Companies 1, 3 and 60 ask one after the other in the pool
  // test and each is told 161011, because no bill is saved in between.
  QString Proximo(int empresa) { return Committed(QString("select kovra_pec.proximo_numero_ctrc(%1)").arg(empresa)); }
  // Saves a bill with just the three columns that numbering needs here, so a test can place the
  // highest number of a pool where it wants it.
  void Bill(int id, int empresa, int numero) {
    db.Exec(QString("insert into kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (%1, %2, %3)")
                .arg(id).arg(empresa).arg(numero));
  }
};

TEST_F(NumeracaoFreteTest, EachCompanyNumbersInItsPool) {
  db.Exec("update kovra_ven.parametros set controla_ctrc_empresa = 1 where codigo_empresa = 71");
  // Company 60 keeps an environment set but has CT-e switched off. It must therefore draw from the
  // common pool like 1 and 3, and not from the CT-e numbering.
  db.Exec("update kovra_ven.parametros set utiliza_cte = 0, identificacao_ambiente_cte = 1 where codigo_empresa = 60");
  Bill(161901, 3, 161010);   // the common pool: companies 1 and 3 share it
  Bill(161902, 17, 40);      // CT-e in production: the CT-e numbering
  Bill(161903, 71, 7);       // a pool of its own
  // Each expected number is the highest of its pool plus one: 161010 gives 161011 for companies 1,
  // 3 and 60, 40 gives 41 for company 17, and 7 gives 8 for company 71. A leak between pools would
  // show at once, as the three ranges lie far apart.
  struct Caso {
    int empresa;
    const char *numero;
  } casos[] = {{1, "161011"}, {3, "161011"}, {17, "41"}, {71, "8"}, {60, "161011"}};
  for (const Caso &c : casos) EXPECT_EQ(Proximo(c.empresa), c.numero) << c.empresa;
}

// Eight sessions save bills of the common pool at once, for the given time.
void OitoSessoes(TestDatabase &db, std::chrono::seconds duracao) {
  // Both are shared by the nine threads, hence atomic: the main thread sets the stop flag while
  // the sessions read it, and the sessions add to the error count.
  std::atomic<bool> para{false};
  std::atomic<int> erros{0};
  std::vector<std::thread> sessoes;
  // The session number is captured by value. By reference the threads would read a loop variable
  // that moves on and then ends, and the split into even sessions for company 1 and odd ones for
  // company 3 would be lost.
  for (int s = 0; s < 8; ++s)
    sessoes.emplace_back([&, s] {
      // One connection per thread, as a libpq connection cannot run commands from two threads at
      // once.
      PGconn *conn = ConectaComoHost(db);
      // company 1 and 3 alternate: both draw from the common pool
      const QByteArray salva = QString("begin; insert into kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) "
                                       "values (nextval('kovra_pec.sq_frete_ctrc'), %1, kovra_pec.proximo_numero_ctrc(%1)); "
                                       "commit;")
                                   .arg(s % 2 ? 3 : 1)
                                   .toUtf8();
      // The flag is looked at only between saves, so a session finishes its transaction before it
      // closes the connection.
      while (!para) {
        // The three statements go in one call, which returns the last result or the first error.
        // PGRES_COMMAND_OK therefore means that the commit was reached. Taking the number and
        // inserting the bill share one transaction, which is what the numbering has to hold
        // together.
        PGresult *r = PQexec(conn, salva.constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK) ++erros;
        PQclear(r);
      }
      PQfinish(conn);
    });
  std::this_thread::sleep_for(duracao);
  // Must come before the joins, which would otherwise wait forever. The joins in turn come before
  // the checks, so that the counts are final and no thread still refers to this function's
  // variables.
  para = true;
  for (auto &t : sessoes) t.join();
  EXPECT_EQ(erros, 0);
  // Guards against an empty success: sessions that were stuck or hardly saved would also show no
  // duplicates.
  EXPECT_GT(db.Scalar("select count(*) from kovra_pec.frete_ctrc where codigo_empresa in (1, 3)").toInt(), 50);
  // Zero only if the numbers all differ across both companies, which are counted together because
  // they share the pool. A bill without a number would show too, since count(distinct) skips nulls
  // and count(*) does not.
  EXPECT_EQ(db.Scalar("select count(*) - count(distinct numero_ctrc) from kovra_pec.frete_ctrc where codigo_empresa in (1, 3)"),
            "0");
}

// Ten seconds keep the contention test short enough for the normal run.
TEST_F(NumeracaoFreteTest, EightSessionsSavingAtOnceNeverShareANumber) { OitoSessoes(db, std::chrono::seconds(10)); }

// The load as long as a minute: run by hand with --gtest_also_run_disabled_tests.
TEST_F(NumeracaoFreteTest, DISABLED_EightSessionsSavingForAMinuteNeverShareANumber) {
  OitoSessoes(db, std::chrono::seconds(60));
}

TEST_F(NumeracaoFreteTest, ASessionKilledWhileSavingLeavesNoBillAndTakesNoNumber) {
  // Noted before the killed session takes its number; the same answer afterwards shows that the
  // rollback left no gap.
  const QString proximo = Proximo(1);
  PGconn *conn = ConectaComoHost(db);
  PGresult *r = PQexec(conn, "begin; insert into kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) "
                             "values (161950, 1, kovra_pec.proximo_numero_ctrc(1))");
  // Makes sure that the bill was really inserted and the transaction left open, as there is no
  // commit in the batch. Had the insert failed, the checks after the kill would pass without
  // testing anything.
  ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
  PQclear(r);
  // Ends the server process of that session from the fixture's own connection, so the transaction
  // is cut off without a rollback being sent by the client.
  db.Exec(QString("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
  // The client's side of the connection still has to be freed, although its server process has
  // been ended.
  PQfinish(conn);
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc where id_frete_ctrc = 161950"), "0");
  EXPECT_EQ(Proximo(1), proximo);
}

// The same kill, but through the generation procedure, which writes the bill and its notes. It is
// called directly with the form's values: load list 161000, sender 71001, 2128.5 kg and 180.92.
// The rows for chave 0 and 1, which the form would leave, are inserted by hand first.
TEST_F(NumeracaoFreteTest, ASessionKilledWhileGeneratingLeavesNoBillAndTakesNoNumber) {
  const QString proximo = Proximo(1);
  PGconn *conn = ConectaComoHost(db);
  PGresult *r = PQexec(conn, "begin; insert into kovra.clausula_in_sessao (chave, numero) values (0, 161001), (1, 161001); "
                             "select kovra_pec.\"pkg_frete_ctrc.gerar_frete\"(161000, 71001, 0, 161001, 1, '', 1, 2128.5, "
                             "180.92, 2128.5, 1)");
  // The batch ends with a select, so success is PGRES_TUPLES_OK here and not PGRES_COMMAND_OK as
  // for the plain insert.
  ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
  PQclear(r);
  // written, with its number, but not committed
  r = PQexec(conn, "select count(*) from kovra_pec.frete_ctrc where sequencial_nota_saida = 161001");
  // Asked on the same connection, since a transaction sees its own uncommitted rows. The 1 proves
  // that the procedure had written the bill, so the zeros below come from the rollback.
  EXPECT_EQ(QString(PQgetvalue(r, 0, 0)), "1");
  PQclear(r);
  db.Exec(QString("select pg_terminate_backend(%1)").arg(PQbackendPID(conn)));
  PQfinish(conn);
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc where sequencial_nota_saida = 161001"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc_nota where sequencial_nota_saida = 161001"), "0");
  EXPECT_EQ(Proximo(1), proximo);
}

// ---- the bill list ------------------------------------------------------------

class FretesCTRCTest : public TelaFixture {
protected:
  void TearDown() override {
    delete F_Fretes_CTRC;
    TelaFixture::TearDown();
  }
  TF_Fretes_CTRC &Lista(bool todos = true) {
    auto *l = CreateForm<TF_Fretes_CTRC>(Application);
    l->Show();
    if (todos) {
      l->cbImpressos->SetChecked(true);
      l->cbCancelados->SetChecked(true);
      l->Filtra();
    }
    return *l;
  }
  // The load list's bills listed, each number with its situation.
  static QStringList Listados(TF_Fretes_CTRC &l) {
    QStringList r;
    // Keeps to load list 161100, so that other bills in the demo data do not disturb the expected
    // lists. An entry is number and situation run together, such as "161001P".
    for (l.Q_Fretes->First(); !l.Q_Fretes->Eof(); l.Q_Fretes->Next())
      if (l.Q_Fretes->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() == 161100)
        r << l.Q_Fretes->FieldByName("NUMERO_CTRC")->AsString() + l.Q_Fretes->FieldByName("SITUACAO")->AsString();
    // The loop has run to the end; going back to the first row gives the next step a known
    // starting point.
    l.Q_Fretes->First();
    return r;
  }
  // The clerk clicks each bill's row; the toolbar follows the row he lands on (a row that is
  // current already is left and clicked again).
  static void Seleciona(TF_Fretes_CTRC &l, std::initializer_list<int> fretes) {
    // Drops any earlier selection, so the bills passed are exactly the ones selected. The last of
    // them ends up focused, which makes the order matter: the toolbar follows the focused bill,
    // not the others.
    l.DBGrid1->SelectedRows()->Clear();
    for (int f : fretes) {
      // Locating the row that is already current would move nothing. The cursor therefore steps
      // off it first: to the next row, or to the one before when it stands on the last.
      if (l.Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger() == f) {
        l.Q_Fretes->Next();
        if (l.Q_Fretes->Eof()) l.Q_Fretes->Prior();
      }
      // Ends only this helper when it fails, not the test that called it; the failure is still
      // recorded.
      ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", f));
      l.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  // Four columns in one string: situation, released, CT-e situation, altered. "P0D1" is a pending
  // bill, not released, CT-e situation D, altered. A null in any of them would make the whole
  // string null, so it would not match either.
  QString Estado(int frete) {
    return Committed(QString("select situacao || liberado || situacao_cte || alterado from kovra_pec.frete_ctrc "
                             "where id_frete_ctrc = %1").arg(frete));
  }
};

TEST_F(FretesCTRCTest, TheSituationBoxesFilterAndABillWithoutItsCitiesIsNotListed) {
  TF_Fretes_CTRC &l = Lista(false);
  EXPECT_EQ(Listados(l), QStringList{"161001P"});
  EXPECT_TRUE(l.b_LiberarEmissao->Visible());  // company 1 issues CT-e
  l.cbImpressos->SetChecked(true);
  l.cbCancelados->SetChecked(true);
  l.Filtra();
  EXPECT_EQ(Listados(l), (QStringList{"161001P", "161002I", "161003C", "161004I"}));
  Grab(&l, "fretes_ctrc_lista");
  // The cancelled box is still ticked, so only the missing collection city can take 161003 off the
  // list.
  db.Exec("update kovra_pec.frete_ctrc set id_cidade_coleta = null where id_frete_ctrc = 161003");
  l.Filtra();
  EXPECT_EQ(Listados(l), (QStringList{"161001P", "161002I", "161004I"}));
  // No box ticked means no bill at all, not an unfiltered list.
  for (TCheckBox *c : {l.cbPendentes, l.cbImpressos, l.cbCancelados}) c->SetChecked(false);
  l.Filtra();
  EXPECT_TRUE(l.Q_Fretes->IsEmpty());
}

TEST_F(FretesCTRCTest, TheFocusedBillDecidesDeleteAndTheReleaseCaption) {
  TF_Fretes_CTRC &l = Lista();
  struct Caso {
    int frete;
    bool exclui;
    const char *liberacao;
  } casos[] = {{161001, true, "Libera&r p/ Emissão"}, {161002, false, "Libera&r p/ Emissão"},
               {161004, false, "Libera&r p/ Alteração"}};
  for (const Caso &c : casos) {
    // Moving the cursor is enough to update the buttons; nothing is selected in this loop. 161004
    // is the released one, hence the other caption.
    ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", c.frete));
    EXPECT_EQ(l.B_Exclui->Enabled(), c.exclui) << c.frete;
    EXPECT_EQ(l.b_LiberarEmissao->Caption(), c.liberacao) << c.frete;
    EXPECT_TRUE(l.b_LiberarEmissao->Enabled()) << c.frete;  // CT-e: always
  }
  // a printed bill focused: no delete, even with a pending one selected
  Seleciona(l, {161001, 161002});
  EXPECT_FALSE(l.B_Exclui->Enabled());
}

// The steps build on each other: 161002 is printed, then cancelled, then pending again, and 161001
// is gone from the last list. Changing one step changes what the later ones find.
TEST_F(FretesCTRCTest, DeleteCancelAndBackToPendingGoThroughTheDatabase) {
  TF_Fretes_CTRC &l = Lista();
  Seleciona(l, {161001});
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  Clica(l.B_Exclui);
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc where id_frete_ctrc = 161001"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc_nota where id_frete_ctrc = 161001"), "0");
  Seleciona(l, {161002});
  dialogs.Answer(mrYes, "Deseja Realmente Cancelar o CTRC ???");
  Clica(l.b_Cancelar);
  EXPECT_EQ(Estado(161002), "C0D0");
  // Both are cancelled by now, 161002 a moment ago and 161003 in the demo data. Going back to
  // pending also sets the altered mark, hence the 1 at the end of "P0D1".
  Seleciona(l, {161002, 161003});
  dialogs.Answer(mrYes, "Deseja Voltar o Frete para a Situação Pendente ???");
  Clica(l.b_Liberar);
  EXPECT_EQ(Estado(161002), "P0D1");
  EXPECT_EQ(Estado(161003), "P0D1");
  EXPECT_EQ(Listados(l), (QStringList{"161002P", "161003P", "161004I"}));
  // on a printed bill, with nothing selected
  Seleciona(l, {161004});
  // Clears the selection but leaves the focus on 161004, so the button can still be used with
  // nothing to act on.
  l.DBGrid1->SelectedRows()->Clear();
  // The answers are listed in the order the messages come: the question first, and only after a
  // yes the complaint about the empty selection.
  dialogs.Answer(mrYes, "Deseja Realmente Cancelar o CTRC ???").Answer(mrOk, "É necessário selecionar o(s) frete(s)");
  Clica(l.b_Cancelar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FretesCTRCTest, ReleaseForAlterationStopsAtAnAuthorisedCTe) {
  db.Exec("update kovra_pec.frete_ctrc set liberado = 1 where id_frete_ctrc = 161002");
  db.Exec("update kovra_pec.frete_ctrc set situacao_cte = 'A' where id_frete_ctrc = 161004");
  TF_Fretes_CTRC &l = Lista();
  // The order carries the test: 161002 can be altered and is handled first, then 161004 stops the
  // run. Both are released, so the caption asks for alteration whichever is focused.
  Seleciona(l, {161002, 161004});
  ASSERT_EQ(l.b_LiberarEmissao->Caption(), "Libera&r p/ Alteração");
  dialogs.Answer(mrYes, "Deseja Liberar o Frete para alteração ???")
      .Answer(mrOk, "Não é possível Alterar o CTRC, pois o CTRC já está autorizado!");
  Clica(l.b_LiberarEmissao);
  EXPECT_EQ(Estado(161002), "P0D1");  // the one before stays done
  EXPECT_EQ(Estado(161004), "I1A0");
}

TEST_F(FretesCTRCTest, ReleaseForIssueNeedsTransportedNotesAndReleasesEverySelectedBill) {
  TF_Fretes_CTRC &l = Lista();
  Seleciona(l, {161001, 161002});
  Clica(l.b_LiberarEmissao);
  // Release for issue changes only the released mark: the pending bill stays P and the printed one
  // stays I.
  EXPECT_EQ(Estado(161001), "P1D0");
  EXPECT_EQ(Estado(161002), "I1D0");
  db.Exec("update kovra_pec.frete_ctrc set liberado = 0 where id_frete_ctrc = 161002");
  db.Exec("delete from kovra_pec.frete_ctrc_nota where id_frete_ctrc = 161003");
  // Lists again, as the rows were changed behind the open form and 161002 must be read as not
  // released.
  l.Filtra();
  // 161002 has its notes and comes first, 161003 has none. If bills were released one by one,
  // 161002 would already be marked when the refusal came; here the whole selection is checked
  // beforehand, unlike the release for alteration.
  Seleciona(l, {161002, 161003});
  dialogs.Answer(mrOk, "não há notas transportadas cadastradas");
  Clica(l.b_LiberarEmissao);
  EXPECT_EQ(Estado(161002), "I0D0");  // nothing released before the refusal
  // titles always generated: the title data asked for, the supplier's incoming note made
  db.Exec("update kovra.config_kovra set gerar_titulo_frete_ctrc = 1");
  Seleciona(l, {161002});
  dialogs.OnModal("F_Fretes_CTRC_Titulo", [](TForm &form) {
    auto &d = static_cast<TF_Fretes_CTRC_Titulo &>(form);
    EXPECT_EQ(d.GroupBox1->Caption(), "Título a Pagar");
    EXPECT_TRUE(d.Panel2->Visible());
    EXPECT_EQ(d.Edit3->Text(), "22001");  // the parameters' collection kind
    // The cost object typed here is looked for on the incoming note below, which shows that the
    // dialog's data reaches the note.
    d.Edit1->SetText("36002");
    Clica(d.B_OK);
  });
  Clica(l.b_LiberarEmissao);
  EXPECT_EQ(Estado(161002), "I1D0");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada n join kovra_pec.frete_ctrc f "
                      "on f.sequencial_nota_entrada = n.sequencial_nota_entrada where f.id_frete_ctrc = 161002 "
                      "and n.codigo_objeto_custo = 36002"),
            "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ---- printing -----------------------------------------------------------------

class ImpressaoCTRCTest : public FretesCTRCTest {
protected:
  // The hooks catch printing before it leaves the program: jobs are kept for inspection, the
  // printer setup is accepted without a question and previews are only counted. The two bills that
  // are printed in the demo data go back to pending, so that they can be printed again.
  void SetUp() override {
    FretesCTRCTest::SetUp();
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    TRDprint::SetSetupHook([](TRDprint &) { return true; });
    SetPreviewHook([this](TPrintPreviewDialog &) { ++previas; });
    db.Exec("update kovra_pec.frete_ctrc set situacao = 'P' where id_frete_ctrc in (161002, 161004)");
  }
  // The hooks are global and two of them point to this fixture, so they must be removed before it
  // ends; a later print would otherwise write to a destroyed object.
  void TearDown() override {
    TRDprint::SetSpoolHook(nullptr);
    TRDprint::SetSetupHook(nullptr);
    SetPreviewHook(nullptr);
    FretesCTRCTest::TearDown();
  }
  std::vector<textprint::Job> impressos;
  int previas = 0;
};

TEST_F(ImpressaoCTRCTest, ThreeBillsArePrintedOnThePreprintedFormAndMarkedPrinted) {
  // the first: a rural sender, no stored recipient address, no ICMS rate, 60 characters of
  // observation and an insurer
  db.Exec("update kovra_pec.frete_ctrc set propriedade_rural_remetente = 1, id_propriedade_remetente = 161001, "
          "aliquota = 0, observacao = rpad('CARGA REFRIGERADA MANTER ENTRE 0 E 5 GRAUS', 60, '.'), "
          "seguradora = 'PORTO SEGURO', numero_apolice = 'AP-77', responsavel_seguro = 5 where id_frete_ctrc = 161001");
  TF_Fretes_CTRC &l = Lista(false);
  Seleciona(l, {161001, 161002, 161004});
  Clica(l.B_Print);
  // The three bills share one job with a page each, so a selection goes to the printer in one
  // piece. The checks are fatal because the pages are read by index below.
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].pages.size(), 3u);
  for (int frete : {161001, 161002, 161004}) EXPECT_EQ(Estado(frete).left(1), "I") << frete;
  // the bill's date is the demo's today: the golden holds its place
  QString primeira = impressos[0].PageGrid(0);
  primeira.replace(Committed("select to_char(data_emissao, 'DD  MM YYYY') from kovra_pec.frete_ctrc where id_frete_ctrc = 161001"),
                   "dd  mm aaaa");
  ExpectGolden(primeira.toUtf8(), "ctrc_rural.grid.txt");
  // The cut is by count and not by word: the first row ends at "PORTO SEGUR" and the next begins
  // with the "O" left over.
  const QString segundo = impressos[0].PageGrid(1);
  // 54 characters at row 40, the rest from row 41
  EXPECT_TRUE(segundo.contains("ENTREGA AGENDADA RNTRC 12345678 SEGURADORA PORTO SEGUR\n")) << segundo.toStdString();
  EXPECT_TRUE(segundo.contains("O APOLICE AP-161002 RESPONSAVEL SEGURO EMITENTE CTE")) << segundo.toStdString();
  EXPECT_TRUE(impressos[0].PageGrid(2).contains("122,22")) << impressos[0].PageGrid(2).toStdString();
  EXPECT_TRUE(Listados(l).isEmpty());  // filtered again: none pending
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ImpressaoCTRCTest, ThePreviewChangesNothingAndAnUnknownProcedureGeneratesNothing) {
  TF_Fretes_CTRC &l = Lista(false);
  Seleciona(l, {161001, 161002});
  Clica(l.b_Visualiza);
  EXPECT_EQ(previas, 1);
  // Only real printing moves a bill to printed; after a preview both are still pending.
  EXPECT_EQ(Estado(161001), "P0D0");
  EXPECT_EQ(Estado(161002), "P0D0");
  // The procedure that prints the bills is named in the configuration. This one does not exist, so
  // the print has to stop before any bill is marked or any job is sent.
  db.Exec("update kovra.config_kovra set imprime_ctrc = ' ex_imprime_ctrc_inexistente '");
  Seleciona(l, {161001, 161002});
  dialogs.Answer(mrOk, "Não foi possível executar a impressão do(s) Conhecimento(s)");
  Clica(l.B_Print);
  EXPECT_EQ(Estado(161001), "P0D0");
  EXPECT_TRUE(impressos.empty());
}

// Works on the focused row in edit mode and cancels each time, so the table is never changed and a
// case starts from the stored bill. Line breaks become spaces and the parts that are present are
// joined by one space. Without an insurer the responsible party is left out, as with "FRAGIL
// APOLICE AP-1". With one, 1 prints EXPEDIDOR, while 9 has no name and leaves only the label.
TEST_F(ImpressaoCTRCTest, ObservationBlockJoinsTheInsuranceData) {
  struct Caso {
    const char *observacao, *seguradora, *apolice;
    int responsavel;
    const char *bloco;
  } casos[] = {
      {"LINHA 1\nLINHA 2", nullptr, nullptr, 3, "LINHA 1 LINHA 2"},
      {"FRAGIL", nullptr, "AP-1", 3, "FRAGIL APOLICE AP-1"},  // no insurer: no responsibility
      {nullptr, "TOKIO", nullptr, 1, "SEGURADORA TOKIO RESPONSAVEL SEGURO EXPEDIDOR"},
      {nullptr, "TOKIO", nullptr, 9, "SEGURADORA TOKIO RESPONSAVEL SEGURO"},
  };
  TF_Fretes_CTRC &l = Lista(false);
  for (const Caso &c : casos) {
    ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
    l.Q_Fretes->Edit();
    // A null pointer in the table becomes a null field and not an empty text, so the cases cover
    // columns that were never filled.
    l.Q_Fretes->FieldByName("OBSERVACAO")->SetAsVariant(c.observacao ? QVariant(c.observacao) : QVariant());
    l.Q_Fretes->FieldByName("SEGURADORA")->SetAsVariant(c.seguradora ? QVariant(c.seguradora) : QVariant());
    l.Q_Fretes->FieldByName("NUMERO_APOLICE")->SetAsVariant(c.apolice ? QVariant(c.apolice) : QVariant());
    l.Q_Fretes->FieldByName("RESPONSAVEL_SEGURO")->SetAsInteger(c.responsavel);
    EXPECT_EQ(l.ObservacaoCTRC(), c.bloco);
    l.Q_Fretes->Cancel();
  }
}

TEST_F(ImpressaoCTRCTest, TheManifestReportOfFortyItemsTakesTwoPagesAndMarksTheManifestPrinted) {
  TF_Fretes_CTRC &l = Lista();
  // the manifest is printed for a printed bill: the clerk prints the pending one first
  Seleciona(l, {161002});
  Clica(l.B_Print);
  ASSERT_EQ(Estado(161002).left(1), "I");
  // Drops the bill's own job, so that the count below is about the manifest alone.
  impressos.clear();
  Seleciona(l, {161002});
  l.RDprint->Abrir();
  // Called directly with a fixed date, so the golden text is the same whatever day the test runs.
  l.ImprimeManifesto(l.RDprint, QDate(2026, 3, 9));
  l.RDprint->Fechar();
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].pages.size(), 2u);
  ExpectGolden(impressos[0].Grid().toUtf8(), "manifesto_40.grid.txt");
  // 33 rows (9 to 41) and then 7, each page with its header and footer
  for (int pagina : {0, 1}) {
    const QString grade = impressos[0].PageGrid(pagina);
    EXPECT_TRUE(grade.contains("CONFERIDO NA DOCA 3")) << pagina;
    // The amount appears once per item row, which makes it a row counter: 33 on the first page and
    // 7 on the second give the forty items.
    EXPECT_EQ(grade.count("98400,00"), pagina == 0 ? 33 : 7) << grade.toStdString();
  }
  // The button's own path, run separately from the direct call above; the manifest's situation is
  // read after it.
  Clica(l.b_ImprimeManifesto);
  EXPECT_EQ(Committed("select situacao from kovra_pec.manifesto_carga where id_manifesto_carga = 161001"), "I");
}

// ---- title data -----------------------------------------------------------------

class TituloCTRCTest : public ImpressaoCTRCTest {};

// Prints the same bill three times: with the title dialog cancelled, confirmed without a cost
// object, and filled in. The first two must leave the bill pending, and only the third may print
// it.
TEST_F(TituloCTRCTest, TheTitleDialogShowsTheSidesThePayerNeeds) {
  // an affiliated payer: the sender is company 1 and the freight-title supplier another company
  db.Exec("update kovra_ven.entidade set cpf_cnpj = '11.222.333/0002-62' where id_entidade = 7");
  TF_Fretes_CTRC &l = Lista(false);
  Seleciona(l, {161001});
  // the meal's nature fixes the payable account and the receivable cost object
  dialogs.OnModal("F_Fretes_CTRC_Titulo", [](TForm &form) {
    auto &d = static_cast<TF_Fretes_CTRC_Titulo &>(form);
    EXPECT_EQ(d.GroupBox1->Caption(), "Nota de Entrada");
    EXPECT_FALSE(d.Panel2->Visible());
    EXPECT_FALSE(d.Vencimento_Pagar->Visible());
    // The account comes from the cargo's nature and is locked, so the clerk cannot replace it.
    EXPECT_EQ(d.Edit5->Text(), "161003");
    EXPECT_FALSE(d.Edit5->Enabled());
    EXPECT_EQ(d.l_conta_pagar->Caption(), "DESPESA DE FRETE SOBRE VENDAS");
    Grab(&d, "fretes_ctrc_titulo_coligada");
    Clica(d.B_Cancela);
  });
  dialogs.Answer(mrOk, "Processo Cancelado!");
  Clica(l.B_Print);
  EXPECT_EQ(Estado(161001), "P0D0");
  dialogs.OnModal("F_Fretes_CTRC_Titulo", [](TForm &form) {
    auto &d = static_cast<TF_Fretes_CTRC_Titulo &>(form);
    Clica(d.B_OK);
  });
  dialogs.Answer(mrOk, "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!");
  Clica(l.B_Print);
  EXPECT_EQ(Estado(161001), "P0D0");
  dialogs.OnModal("F_Fretes_CTRC_Titulo", [](TForm &form) {
    auto &d = static_cast<TF_Fretes_CTRC_Titulo &>(form);
    d.Edit1->SetText("36001");
    Clica(d.B_OK);
  });
  Clica(l.B_Print);
  EXPECT_EQ(Estado(161001), "I0D0");
  // only the payable side, due today
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc where id_frete_ctrc = 161001 "
                      "and sequencial_nota_entrada is not null and sequencial_titulo_receber is null"),
            "1");
  // One job after three clicks on print: neither the cancelled nor the incomplete dialog sent
  // anything.
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(TituloCTRCTest, AnOutsidePayerGetsOnlyTheReceivableAndMixedSelectionsAreRefused) {
  db.Exec("update kovra_ven.parametros set gerar_receber_frete_terceiro = 1 where codigo_empresa = 1");
  TF_Fretes_CTRC &l = Lista(false);
  Seleciona(l, {161001, 161002});  // the company's own bill and an outside payer's
  // One dialog serves the whole selection, so bills that need different title data cannot go
  // together. The message names the one that does not match, and the print ends without opening
  // the dialog.
  dialogs.Answer(mrOk, "Os fretes 161002 precisam de dados de título diferentes");
  Clica(l.B_Print);
  Seleciona(l, {161002});
  dialogs.OnModal("F_Fretes_CTRC_Titulo", [](TForm &form) {
    auto &d = static_cast<TF_Fretes_CTRC_Titulo &>(form);
    EXPECT_FALSE(d.Panel1->Visible());
    EXPECT_TRUE(d.Panel2->Visible());
    EXPECT_EQ(d.Height(), 239);
    // the sender's state (SP) is of region "SE": the other-region account
    EXPECT_EQ(d.Edit4->Text(), "161002");
    Grab(&d, "fretes_ctrc_titulo_terceiro");
    // Confirmed as it opens: the defaults are enough for the receivable side, where the payable
    // side in the test above insists on a cost object.
    Clica(d.B_OK);
  });
  Clica(l.B_Print);
  EXPECT_EQ(Estado(161002), "I0D0");
  EXPECT_EQ(Committed("select t.valor || ' ' || t.id_especie_cobranca from kovra_fin.titulo_receber t join kovra_pec.frete_ctrc f "
                      "on f.sequencial_titulo_receber = t.sequencial_titulo_receber where f.id_frete_ctrc = 161002"),
            "1020.00 22001");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ---- cargo manifests --------------------------------------------------------------

TEST_F(FretesCTRCTest, AManifestOfTheFocusedBillAttachesItsNotesOnceAndAnotherBillsToo) {
  // numbered after the highest manifest of any company
  db.Exec("insert into kovra_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, codigo_empresa) "
          "values (161900, 161500, 'G', 3)");
  // a note of another company sharing the number is not attached
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, situacao, valor_total) "
          "values (161900, 3, 1162, 'F', 10)");
  TF_Fretes_CTRC &l = Lista();
  Seleciona(l, {161002});
  dialogs.OnModal("F_ManifestoCargaDetalhe", [&](TForm &form) {
    auto &d = static_cast<TF_ManifestoCargaDetalhe &>(form);
    TDataSet *m = d.MainTable;
    EXPECT_EQ(m->FieldByName("NUMERO_MANIFESTO")->AsFloat(), 161501);
    EXPECT_EQ(m->FieldByName("NUMERO_CTRC")->AsFloat(), 161002);
    Clica(d.b_anexa);
    Clica(d.b_anexa);  // twice: nothing more
    // One row after two clicks: attaching skips a note that is already on the manifest. Note 1162
    // of company 3 shares the number but must not add a second row.
    EXPECT_EQ(Coluna(d.Q_ManifestoCargaItem, "NOTA_SAIDA"), QStringList{"1162"});
    // the lookup offers the manifest's company's bills only, not company 75's
    dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal2 &>(f);
      const QStringList oferecidos = Coluna(p.Query, "Chave");
      EXPECT_TRUE(oferecidos.contains("161004"));
      EXPECT_FALSE(oferecidos.contains("161502") || oferecidos.contains("161503")) << oferecidos.join(",").toStdString();
      ASSERT_TRUE(p.Query->Locate("Chave", 161004));
      p.B_OK->Click();
    });
    Clica(d.b_frete);
    // The choice in the lookup replaces the manifest's bill, while the note attached from 161002
    // stays. That is how one manifest gathers the notes of several bills.
    EXPECT_EQ(m->FieldByName("NUMERO_CTRC")->AsFloat(), 161004);
    Clica(d.b_anexa);
    EXPECT_EQ(Coluna(d.Q_ManifestoCargaItem, "NOTA_SAIDA"), (QStringList{"1162", "1164"}));
    // Typed in small letters on purpose: the saved text is expected in capitals, with its accent
    // kept.
    m->FieldByName("OBSERVACAO")->SetAsString("conferência na doca");
    Grab(&d, "manifesto_carga_detalhe");
    Clica(d.B_Grava);
  });
  Clica(l.b_Manifesto);
  // The new manifest's id is not known, so the two known ones are excluded instead. The expected
  // text reads: number 161501, situation G, company 1, bill 161004 (the last one chosen), the
  // observation, and 2 items, one from each bill.
  EXPECT_EQ(Committed("select numero_manifesto || ' ' || situacao || ' ' || codigo_empresa || ' ' || id_frete_ctrc || ' ' || "
                      "observacao || ' ' || (select count(*) from kovra_pec.item_manifesto_carga i "
                      "where i.id_manifesto_carga = m.id_manifesto_carga) from kovra_pec.manifesto_carga m "
                      "where id_manifesto_carga <> 161900 and id_manifesto_carga <> 161001"),
            "161501 G 1 161004 CONFERÊNCIA NA DOCA 2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
