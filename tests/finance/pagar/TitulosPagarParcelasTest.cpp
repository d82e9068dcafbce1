// Instalments of a payable title from its detail's "G&erar Parcelas", over the demo title
// 130000 (1,000.00, apportioned 700 + 300): numbers, due dates, values, the copied
// apportionment, the note's remainder, and what a refused series leaves (nothing).
#include "DuasSessoesTitulo.h"
#include "TelaFixture.h"
#include "U_GerarParcelasContasPagar.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <SysUtils.h>

#include <QRegularExpression>

namespace {

// Both functions are static and work on plain values, so this test needs neither the form nor the
// database.
TEST(TituloPagarParcela, NumbersAndFixedDays) {
  // The counter after the first "-" or "/" grows by the order, blanks are dropped, the separator
  // becomes "-" and what follows a second "/" stays: "NF55/1/A" with order 1 gives 1 + 1 = 2, so
  // "NF55-2/A". Without a separator the digits themselves are the counter and the part before it
  // is empty, so "123" gives "-124". Letters alone count as 0 ("ABC" gives "-1", then "-2"), while
  // an empty number counts as 1 and gives "-2".
  struct {
    const char *numero;
    int ordem;
    const char *esperado;
  } numeros[] = {{"123-1", 1, "123-2"}, {"123-1", 2, "123-3"}, {"NF55/1/A", 1, "NF55-2/A"}, {"ABC", 1, "-1"},
                 {"ABC", 2, "-2"},      {"123", 1, "-124"},    {"", 1, "-2"},              {"7- 4 /X", 1, "7-5/X"}};
  for (const auto &c : numeros)
    EXPECT_EQ(TF_GerarParcelasContasPagar::NumeroParcela(c.numero, c.ordem), c.esperado) << c.numero << " " << c.ordem;
  // The base date lends its month and year, not its day. Day 31 is cut to the month's end for that
  // instalment alone: from January 2025 one month on is 28/02, two months on is 31/03 again, and
  // the leap year 2024 gives 29/02. Two months from November 2025 cross into the next year,
  // 15/01/2026.
  struct {
    QDate base;
    int meses, dia;
    QDate esperado;
  } dias[] = {{QDate(2025, 1, 31), 1, 31, QDate(2025, 2, 28)}, {QDate(2025, 1, 31), 2, 31, QDate(2025, 3, 31)},
              {QDate(2024, 1, 31), 1, 31, QDate(2024, 2, 29)}, {QDate(2025, 1, 10), 1, 31, QDate(2025, 2, 28)},
              {QDate(2025, 11, 5), 2, 15, QDate(2026, 1, 15)}};
  for (const auto &c : dias)
    EXPECT_EQ(TF_GerarParcelasContasPagar::VencimentoDiaFixo(c.base, c.meses, c.dia), c.esperado)
        << c.base.toString(Qt::ISODate).toStdString();
}

// Holds one list form at a time: Gera creates it and TearDown frees the last one. A test that
// calls Gera again must free lista first, because Gera overwrites the pointer. aposParcelas and
// gerou keep the result of the latest run.
class TitulosPagarParcelasTest : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    // Number 123-1 makes the series start at 123-2, and a due date on the 31st tells thirty days
    // (02/03) from a fixed day cut to the month's end (28/02). The update needs db, so it follows
    // the base SetUp.
    db.Exec("update kovra_fin.titulo_pagar set numero_titulo = '123-1', data_vencimento_original = '2025-01-31',"
            " data_vencimento = '2025-01-31' where sequencial_titulo_pagar = 130000");
  }
  void TearDown() override {
    // lista is null when the test opened no list or freed it itself. The form goes before the base
    // fixture is torn down.
    if (lista) lista->Free();
    lista = nullptr;
    TelaFixture::TearDown();
  }
  // The title opened for change from the list, "G&erar Parcelas" clicked, the dialog filled
  // by Preenche and confirmed, then closed; what the detail shows afterwards is kept.
  void Gera(double titulo, const std::function<void(TF_GerarParcelasContasPagar &)> &Preenche,
            const std::function<void()> &AntesDeFechar = {}) {
    lista = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = lista;
    lista->AbreTitulo(0, titulo);
    // Handlers are matched by form name, so both are set before the click that ends this method,
    // whatever their order. They run nested inside that click: the list opens the detail and the
    // detail opens this dialog. Capturing the parameters by reference holds because both handlers
    // are done before Gera returns.
    dialogs.OnModal("F_GerarParcelasContasPagar", [&](TForm &f) {
      // The cast is unchecked; the form name given to OnModal has to match the type named here.
      auto &p = static_cast<TF_GerarParcelasContasPagar &>(f);
      Preenche(p);
      // Panel2 shows for a forecast series, so the two layouts get pictures of different names and
      // do not overwrite each other.
      Grab(&p, p.Panel2->Visible() ? "titulo_pagar_parcelas_previsao" : "titulo_pagar_parcelas");
      // the house lookup button ("...", 22 wide as everywhere) aside, every caption fits
      const QStringList cortados = TextosCortados(p.Widget()).filter(QRegularExpression("^(?!B_Local:)"));
      EXPECT_TRUE(cortados.isEmpty()) << cortados.join(", ").toStdString();
      // The dialog is closed by hand after OK, so that a refused series also ends here and control
      // returns to the detail.
      Clica(p.B_OK);
      p.Close();
    });
    dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
      EXPECT_TRUE(d.b_parcela->Enabled());
      Clica(d.b_parcela);
      // Read after the dialog is gone and before the detail closes: the detail then stands on the
      // last instalment, or still on the original title when the series was refused.
      aposParcelas = d.MainTable->FieldByName("NUMERO_TITULO")->AsString();
      gerou = d.gerou_parcela;
      // An empty std::function tests false, so the default argument skips this step. A test uses
      // it to read or mend the database while the detail is still open.
      if (AntesDeFechar) AntesDeFechar();
      d.Close();
    });
    Clica(lista->B_Altera);
  }
  // Picks the choice that spaces the instalments by days and leaves the interval as the dialog
  // offers it, thirty days by the dates the tests expect. The click handler is called by hand once
  // the index is set.
  static void Projecao(TF_GerarParcelasContasPagar &p, const char *quantidade) {
    p.Edit1->SetText(quantidade);
    p.ZoruzoRadioGroup1->SetItemIndex(2);
    p.ZoruzoRadioGroup1Click(p.ZoruzoRadioGroup1);
  }
  // The instalments of 130000's supplier and species: number, due date, value, origin and
  // apportionment lines.
  QStringList Parcelas() const {
    // Keys above 130017 leave out the demo titles, and the order by key is the order of creation.
    // In SQL a null joined with || makes the whole text null and string_agg skips nulls, so an
    // instalment without apportionment lines would be missing from the list, not shown with empty
    // brackets.
    const QString texto = Committed(
        "select string_agg(t.numero_titulo || ' ' || to_char(t.data_vencimento, 'DD/MM/YYYY') || ' ' || t.valor || ' ' ||"
         " t.origem || ' [' || (select string_agg(c.valor::text, '+' order by c.id_custo_titulo_pagar)"
        " from kovra_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar = t.sequencial_titulo_pagar) || ']', ';'"
        " order by t.sequencial_titulo_pagar) from kovra_fin.titulo_pagar t where t.sequencial_titulo_pagar > 130017"
        " and t.codigo_fornecedor = 130000");
    // Splitting an empty text would give one empty element, so no instalments is turned into an
    // empty list here.
    return texto.isEmpty() ? QStringList() : texto.split(';');
  }

  TF_Titulo_Pagar *lista = nullptr;
  QString aposParcelas;
  int gerou = 0;
};

TEST_F(TitulosPagarParcelasTest, ThreeInstalmentsThirtyDaysApartCopyTheTitleAndItsApportionment) {
  // The answers are queued in the order the messages come, before Gera, since the messages appear
  // inside it.
  dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) {
    // Value and first due date come from the title, so they are checked before Projecao touches
    // the dialog.
    EXPECT_EQ(p.Label7->Caption(), "1.000,00");
    EXPECT_EQ(p.cxDateEdit1->Date(), QDate(2025, 1, 31));
    Projecao(p, "3");
  });
  // Counted from 31/01/2025, 30, 60 and 90 days give 02/03, 01/04 and 01/05. The value is
  // repeated, not divided: three instalments of 1,000.00, each with the full 700 + 300.
  EXPECT_EQ(Parcelas(), QStringList({"123-2 02/03/2025 1000.00 D [700.00+300.00]", "123-3 01/04/2025 1000.00 D [700.00+300.00]",
                                     "123-4 01/05/2025 1000.00 D [700.00+300.00]"}));
  // The issue date is compared inside the query, so the "true" at the end of the expected text
  // means it equals the original title's.
  EXPECT_EQ(Committed("select usuario_criacao || ' ' || observacao || ' ' || (data_emissao::date = (select"
                      " data_emissao::date from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000))"
                      " from kovra_fin.titulo_pagar where numero_titulo = '123-4'"),
            "FATURISTA Compra de sal mineral true");
  // the detail goes on with the last instalment; closed, the list shows the open titles again
  EXPECT_EQ(aposParcelas, "123-4");
  // gerou is a mark and not a count: three instalments were written and it is 1.
  EXPECT_EQ(gerou, 1);
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_FALSE(lista->CheckBox2->Checked());
  EXPECT_TRUE(lista->Word_Search->Text().isEmpty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(TitulosPagarParcelasTest, FixedDayUsesTheTypedDayAndFixedDateRepeatsIt) {
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) {
    p.Edit1->SetText("2");
    // Index 1 swaps the interval box for the day box. The typed 31 gives 28/02 and then 31/03, so
    // the cut in February does not carry over.
    p.ZoruzoRadioGroup1->SetItemIndex(1);
    p.ZoruzoRadioGroup1Click(p.ZoruzoRadioGroup1);
    EXPECT_TRUE(p.edtDiaFixo->Visible());
    EXPECT_FALSE(p.Edit2->Visible());
    p.edtDiaFixo->SetText("31");
  });
  EXPECT_EQ(Parcelas(), QStringList({"123-2 28/02/2025 1000.00 D [700.00+300.00]", "123-3 31/03/2025 1000.00 D [700.00+300.00]"}));
  lista->Free();
  lista = nullptr;
  // A new number keeps the second series clear of 123-2 and 123-3, which the first one has just
  // taken. "9/1" also shows the slash turning into a dash in the stored "9-2".
  db.Exec("update kovra_fin.titulo_pagar set numero_titulo = '9/1' where sequencial_titulo_pagar = 130000");
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) {
    p.Edit1->SetText("2");
    // Index 0 gives both instalments the date typed in cxDateEdit1, with no step between them.
    p.ZoruzoRadioGroup1->SetItemIndex(0);
    p.ZoruzoRadioGroup1Click(p.ZoruzoRadioGroup1);
    p.cxDateEdit1->SetDate(QDate(2025, 6, 10));
  });
  // Parcelas still returns the two instalments of the first series, so they are skipped.
  EXPECT_EQ(Parcelas().mid(2), QStringList({"9-2 10/06/2025 1000.00 D [700.00+300.00]", "9-3 10/06/2025 1000.00 D [700.00+300.00]"}));
}

// A note of 1,000.00 with only a title of 300.00: the last instalment takes the 400.00 left,
// and its apportionment's last line the difference.
TEST_F(TitulosPagarParcelasTest, TheLastInstalmentTakesTheNotesRemainder) {
  db.Exec("update kovra_mat.nota_entrada set valor_total = 1000 where sequencial_nota_entrada = 130001");
  // The note's 1,000.00 less this title's 300 and the first instalment's 300 leaves 400 for the
  // second. Its lines start as 200 + 100 and the last one takes the missing 100, giving 200 + 200.
  db.Exec("update kovra_fin.titulo_pagar set valor = 300, sequencial_nota_entrada = 130001, origem = 'D'"
          " where sequencial_titulo_pagar = 130000");
  // Title 130006 is taken off the note; its value would otherwise count against the remainder.
  db.Exec("update kovra_fin.titulo_pagar set sequencial_nota_entrada = null where sequencial_titulo_pagar = 130006");
  // The two lines must add up to the title's new value, 200 + 100 = 300.
  db.Exec("update kovra_fin.custo_titulo_pagar set valor = 100 where id_custo_titulo_pagar = 130001");
  db.Exec("update kovra_fin.custo_titulo_pagar set valor = 200 where id_custo_titulo_pagar = 130000");
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) { Projecao(p, "2"); });
  EXPECT_EQ(Parcelas(), QStringList({"123-2 02/03/2025 300.00 D [200.00+100.00]", "123-3 01/04/2025 400.00 D [200.00+200.00]"}));
  // a forecast series keeps the title's value: the remainder is a note's
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  lista->Free();
  lista = nullptr;
  // "555" has no separator, so the next number is "-556". Changing it also keeps this series away
  // from the numbers already used.
  db.Exec("update kovra_fin.titulo_pagar set numero_titulo = '555' where sequencial_titulo_pagar = 130000");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) {
    Projecao(p, "1");
    // Index 1 turns the series into a forecast: Panel2 appears with local company 1 filled in, and
    // cxDateEdit2 becomes the issue date of the new title, which is stored with origin P.
    p.cxRadioGroup1->SetItemIndex(1);
    p.cxRadioGroup1Click(p.cxRadioGroup1);
    EXPECT_TRUE(p.Panel2->Visible());
    EXPECT_EQ(p.EditEmpresaLocal->Text(), "1");
    p.cxDateEdit2->SetDate(QDate(2025, 1, 2));
  });
  EXPECT_EQ(Parcelas().last(), "-556 02/03/2025 300.00 P [200.00+100.00]");
  EXPECT_EQ(Committed("select to_char(data_emissao, 'DD/MM/YYYY') from kovra_fin.titulo_pagar where numero_titulo = '-556'"),
            "02/01/2025");
}

// A number taken (by a title written before or by another clerk) is named and nothing is
// written; a count below one, an apportionment off by a cent and forecast data missing
// are refused the same way.
TEST_F(TitulosPagarParcelasTest, RefusedSeriesWriteNothing) {
  const QString antes = Committed("select count(*) from kovra_fin.titulo_pagar");
  // The planted 123-3 is the second number of the series 123-2, 123-3, 123-4. The first number is
  // free, so an unchanged count shows that a clash further on holds back the whole series.
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor,"
          " sequencial_especie_titulo, valor) values (139999, 1, '123-3', 130000, 13001, 5)");
  dialogs.Answer(mrYes).Answer(mrOk, "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                                     "espécie e empresa!\rNúmero: 123-3");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) { Projecao(p, "3"); });
  EXPECT_EQ(aposParcelas, "123-1");  // the detail stays on the title
  // The planted title has to go before the count is compared with the one taken at the start.
  db.Exec("delete from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 139999");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), antes);

  // Zero and an empty box are refused with different messages.
  struct {
    const char *quantidade, *mensagem;
  } contagens[] = {{"0", "A quantidade de parcelas deve ser maior que zero !"}, {"", "Digite a quantidade de parcelas !"}};
  for (const auto &c : contagens) {
    lista->Free();
    lista = nullptr;
    dialogs.Answer(mrYes).Answer(mrOk, c.mensagem);
    Gera(130000, [&](TF_GerarParcelasContasPagar &p) { Projecao(p, c.quantidade); });
  }
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), antes);

  // the species needs the apportionment: 999.99 of 1,000.00 is refused
  db.Exec("update kovra_fin.titulo_pagar set sequencial_especie_titulo = 13005 where sequencial_titulo_pagar = 130000");
  // 700.00 + 299.99 = 999.99, one cent short of the title's 1,000.00.
  db.Exec("update kovra_fin.custo_titulo_pagar set valor = 299.99 where id_custo_titulo_pagar = 130001");
  lista->Free();
  lista = nullptr;
  dialogs.Answer(mrYes).Answer(mrOk, "O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !");
  Gera(
      130000, [](TF_GerarParcelasContasPagar &p) { Projecao(p, "1"); },
      [&] {
        // The count is read while the detail is open; the line is then put back to 300 so that the
        // detail closes over an apportionment that agrees.
        EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), antes);
        db.Exec("update kovra_fin.custo_titulo_pagar set valor = 300 where id_custo_titulo_pagar = 130001");
      });
  lista->Free();
  lista = nullptr;
  dialogs.Answer(mrYes).Answer(mrOk, "É necessário informar a Empresa Local!  ");
  Gera(130000, [](TF_GerarParcelasContasPagar &p) {
    Projecao(p, "1");
    p.cxRadioGroup1->SetItemIndex(1);
    p.cxRadioGroup1Click(p.cxRadioGroup1);
    // Emptied after the forecast handler has run, because the dialog comes with a local company
    // filled in.
    p.EditEmpresaLocal->SetText("");
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), antes);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Agreement is judged in cents: a value half a cent off the lines passes, one cent fails.
TEST_F(TitulosPagarParcelasTest, TheApportionmentMustMatchTheValueInCents) {
  db.Exec("update kovra_fin.titulo_pagar set sequencial_especie_titulo = 13005 where sequencial_titulo_pagar = 130000");
  lista = CreateForm<TF_Titulo_Pagar>(Application);
  F_Titulo_Pagar = lista;
  lista->AbreTitulo(0, 130000);
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    TQuery *t = d.MainTable;
    // 1000.004 is 1,000.00 in cents and agrees with 700 + 300; 1000.01 is a whole cent more and is
    // refused with a message and EAbort.
    t->FieldByName("VALOR")->SetAsFloat(1000.004);
    EXPECT_NO_THROW(d.Verifica_Rateio());
    t->FieldByName("VALOR")->SetAsFloat(1000.01);
    dialogs.Answer(mrOk, "O total do rateio custo ( 1.000,00 ) não confere com o \r\nvalor do título ( 1.000,01 ) !");
    EXPECT_THROW(d.Verifica_Rateio(), EAbort);
    // Drops the changed value, so the detail closes with nothing left to store.
    t->Cancel();
    d.Close();
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// KOVRA_PARCELAS_CARGA: the database. One clerk generates three instalments of 130000 from
// its detail and prints the messages he got.
TEST(TituloPagarParcelasCarga, DISABLED_UmaSessao) {
  // Runs as a process of its own: the DISABLED_ prefix keeps it out of an ordinary run, and the
  // test of the two sessions below starts it by name with the database in this variable.
  TestDatabase db(qEnvironmentVariable("KOVRA_PARCELAS_CARGA"));
  PGconn *host = ConectaComoHost(db);
  IniciaBiblioteca();
  // There is no TelaFixture here, so the library is started by hand and given this connection. The
  // inner block ends the dialogs and the list before the library is shut down and the connection
  // closed.
  DataModule_Library->Database1->SetHandle(host);
  {
    TScriptedDialogs dialogs;
    // The second answer names no text, because this clerk may get either the success message or
    // the duplicate warning.
    dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk);
    auto *lista = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = lista;
    lista->AbreTitulo(0, 130000);
    dialogs.OnModal("F_GerarParcelasContasPagar", [&](TForm &f) {
      auto &p = static_cast<TF_GerarParcelasContasPagar &>(f);
      p.Edit1->SetText("3");
      Application->Invoke(p.B_OK, [&p] { p.B_OK->Click(); });
      p.Close();
    });
    dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
      Application->Invoke(d.b_parcela, [&d] { d.b_parcela->Click(); });
      d.Close();
    });
    Application->Invoke(lista->B_Altera, [lista] { lista->B_Altera->Click(); });
    // The filter keeps the outcome, success, duplicate or an error, and drops the confirmation
    // question; "rro" matches both "Erro" and "erro".
    std::printf("MENSAGENS %s\n", qPrintable(dialogs.Texts().filter(QRegularExpression("Parcelas geradas|Já existe|rro|ORA-")).join(" | ")));
    lista->Free();
  }
  FinalizaBiblioteca();
  PQfinish(host);
}

// Two clerks generate the instalments of one title at once (both held on the title's row
// until they are both waiting): one series is written, the other clerk is told the numbers
// are taken, and no instalment is written twice.
TEST(TituloPagarParcelasDuasSessoes, OneSeriesIsWrittenTheOtherGetsTheDuplicateWarning) {
  TestDatabase db;
  db.Exec("update kovra_fin.titulo_pagar set numero_titulo = '123-1' where sequencial_titulo_pagar = 130000");
  // The variable and the test name must match the ones used by the test above, or the two clerks
  // would not run on this database.
  const QStringList mensagens = DuasSessoesNoTitulo(db, 130000, "KOVRA_PARCELAS_CARGA",
                                                    "TituloPagarParcelasCarga.DISABLED_UmaSessao");
  // Which clerk wins is left open; what counts is one message of each kind. The refused one is
  // told 123-2, the first number of the series.
  EXPECT_EQ(mensagens, QStringList({"Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                                    "espécie e empresa!\rNúmero: 123-2",
                                    "Parcelas geradas com sucesso !"}));
  // The numbers are joined without removing repeats, so a second series would show as 123-2
  // appearing twice.
  EXPECT_EQ(db.Scalar("select string_agg(numero_titulo, ' ' order by numero_titulo) from kovra_fin.titulo_pagar"
                      " where numero_titulo like '123-%'"),
            "123-1 123-2 123-3 123-4");
}

}  // namespace
