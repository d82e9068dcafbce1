// The payable-title engine over the demo titles 130000-130013: which titles a search
// finds, the store checks of a new title, the approved-title rules and a stand-alone
// title entered through the list and its detail.
#include "LinhasIguais.h"
#include "TelaFixture.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <SysUtils.h>

namespace {

// A date that many days from today. QDateTime turns the null QTime into midnight, so the value
// compares as a plain date.
QDateTime Dia(int deslocamento) {
  return QDateTime(CurrentDate().addDays(deslocamento), QTime());
}

// Drives the list form and its query Q_TituloPagar. A test calls Lista first, since Pesquisa and
// NovoTitulo work on the form it creates, and TearDown frees that form.
class TitulosPagarTest : public TelaFixture {
protected:
  void TearDown() override {
    if (lista) lista->Free();
    lista = nullptr;
    TelaFixture::TearDown();
  }
  // Creates the form without showing it; tests that need what happens on opening call Show
  // themselves. It overwrites lista, so it is called once in a test.
  TF_Titulo_Pagar &Lista() {
    lista = CreateForm<TF_Titulo_Pagar>(Application);
    F_Titulo_Pagar = lista;
    // The company query is opened before the key is set, so that the combo has rows to find it in.
    lista->Q_Empresa->Open();
    lista->Combo_Empresa->SetKeyValue(0);
    return *lista;
  }
  // The keys the boxes and the search find, sorted.
  QStringList Pesquisa(bool abertos, bool liquidados, bool vencidos, const QString &texto = "130",
                       const QString &operador = "Iniciado", int campo = 0) {
    // Boxes, field, operator and text are set on each call, so nothing is left over from an
    // earlier search in the same test.
    lista->CheckBox1->SetChecked(abertos);
    lista->CheckBox2->SetChecked(liquidados);
    lista->CheckBox3->SetChecked(vencidos);
    lista->ComboBox1->SetItemIndex(campo);
    lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items()->IndexOf(operador));
    lista->Word_Search->SetText(texto);
    Clica(lista->B_Pesquisa);
    // A closed query has no rows to read and counts as nothing found. A refused search and one
    // without results therefore look alike here, and tests of a refusal also script its message.
    if (!lista->Q_TituloPagar->Active()) return {};
    QStringList chaves = Coluna(lista->Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR");
    // The keys are sorted as text, so the expected lists have to be in the same order.
    chaves.sort();
    return chaves;
  }
  // A new title of the clerk's, valid as it stands: company 1, supplier 130000, today's
  // issue date, due in 20 days.
  TQuery *NovoTitulo() {
    TQuery *t = lista->Q_TituloPagar;
    // Key -1 matches no title, which leaves the query open and empty for the insert.
    lista->AbreTitulo(0, -1);
    t->Insert();
    t->FieldByName("NUMERO_TITULO")->SetAsString("NOVO-1");
    t->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(130000);
    // Setting a field from code does not leave the box, so the exit handler is called by hand,
    // after the supplier's code is in place. It brings in the supplier's data, such as the name
    // one of the refusal cases clears. The record is handed back still in insert.
    lista->Detalhe()->DBEdit2Exit(lista->Detalhe()->DBEdit2);
    t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(Dia(20));
    t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(Dia(20));
    t->FieldByName("VALOR")->SetAsFloat(1000);
    return t;
  }
  // Posts the record; false when a check refused it.
  static bool Posta(TQuery *t) {
    // A refused check shows its message and raises EAbort. Other exceptions pass through and fail
    // the test, so a database error is not mistaken for a refusal.
    try {
      t->Post();
      return true;
    } catch (const EAbort &) {
      return false;
    }
  }
  QString Titulos() const { return Committed("select count(*) from kovra_fin.titulo_pagar"); }

  TF_Titulo_Pagar *lista = nullptr;
};

// Open not yet due: 130000, 130004-130008, 130011-130014, 130017; overdue 130001; settled 130002,
// 130003, 130015, 130016. The restricted company's title (130009) and the forbidden species' (130010)
// never appear.
TEST_F(TitulosPagarTest, TheStatusBoxesChooseTheTitlesAndTheUserSeesOnlyHisOwn) {
  Lista();
  const QStringList abertos = {"130000", "130004", "130005", "130006", "130007", "130008",
                               "130011", "130012", "130013", "130014", "130017"};
  const QStringList liquidados = {"130002", "130003", "130015", "130016"};
  // Open and overdue are separate boxes: "open" alone leaves out 130001, although it is not
  // settled. With no box ticked the search finds the same titles as with the three ticked.
  const struct {
    bool a, l, v;
    QStringList chaves;
  } casos[] = {
      {true, false, false, abertos},
      {true, true, false, abertos + liquidados},
      {true, false, true, abertos + QStringList{"130001"}},
      {false, true, false, liquidados},
      {false, true, true, liquidados + QStringList{"130001"}},
      {false, false, true, {"130001"}},
      {true, true, true, abertos + liquidados + QStringList{"130001"}},
      {false, false, false, abertos + liquidados + QStringList{"130001"}},
  };
  for (const auto &c : casos) {
    QStringList esperado = c.chaves;
    // Joining the lists breaks the order, and Pesquisa returns its keys sorted.
    esperado.sort();
    EXPECT_EQ(Pesquisa(c.a, c.l, c.v), esperado) << c.a << c.l << c.v;
  }
  // by key, among the titles the boxes allow, and never one the user may not see
  EXPECT_EQ(Pesquisa(true, false, false, "130002", "=", 1), QStringList{});
  // 130002 is settled: the same key search finds nothing when only the open box is ticked and
  // finds the title with the three ticked.
  EXPECT_EQ(Pesquisa(true, true, true, "130002", "=", 1), QStringList{"130002"});
  // With the boxes no longer in the way, an empty result here comes from the user's rights: first
  // the company, then the species.
  EXPECT_EQ(Pesquisa(true, true, true, "130009", "=", 1), QStringList{});
  EXPECT_EQ(Pesquisa(true, true, true, "130010", "=", 1), QStringList{});
  EXPECT_EQ(Pesquisa(true, true, true, "3050", "Contendo", 0), QStringList({"130005", "130006"}));
  // without the right to see every title the clerk sees only those he created
  db.Exec("update kovra_rh.funcionario set visualizar_titulo_pagar = 0 where username = 'FATURISTA'");
  // 130004 was created by someone else and disappears, while 130000 is the clerk's own and stays.
  EXPECT_FALSE(Pesquisa(true, true, true).contains("130004"));
  EXPECT_TRUE(Pesquisa(true, true, true).contains("130000"));
  // Without an employee row the clerk has no right to other people's titles either, so 130008,
  // listed among the open ones before, is not found.
  db.Exec("delete from kovra_rh.funcionario where username = 'FATURISTA'");
  EXPECT_EQ(Pesquisa(true, false, false, "130008", "=", 1), QStringList{});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(TitulosPagarTest, ASearchValueThatIsNoNumberOrDateNamesTheField) {
  Lista();
  dialogs.Answer(mrOk, "não é um número válido para o campo Valor");
  // Field 9 is the value and field 7 the due date. "mil" is no number and 31/02 is no day of the
  // calendar, so each search stops with a message naming its field.
  EXPECT_EQ(Pesquisa(true, true, true, "mil", "=", 9), QStringList{});
  dialogs.Answer(mrOk, "não é uma data válida (dd/mm/aaaa) para o campo Data_Vencimento");
  EXPECT_EQ(Pesquisa(true, true, true, "31/02/2026", "=", 7), QStringList{});
  // a quote in a search text is a value, not a piece of the statement
  EXPECT_EQ(Pesquisa(true, true, true, "13' OR '1'='1", "Contendo", 0), QStringList{});
  // and so is an operator typed over the list: only the list's "=" is used
  EXPECT_EQ(Pesquisa(true, true, true, "130002", "=", 1), QStringList{"130002"});
  // The operator is typed over and the button clicked directly, because Pesquisa would choose an
  // operator from the list again. The result stays the one title of the search before.
  lista->ComboBox2->SetText("<> 0 OR 1 = 1 OR 1 =");
  Clica(lista->B_Pesquisa);
  EXPECT_EQ(Coluna(lista->Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR"), QStringList{"130002"});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A new title gets the clerk's defaults; each refusal shows its message, keeps the record
// in insert and writes nothing.
TEST_F(TitulosPagarTest, TheStoreChecksRefuseAndWriteNothing) {
  // Fixes the window for issue dates at 5 days back, which the cases below rely on: 6 days back
  // and tomorrow are refused, 5 days back passes.
  db.Exec("update kovra_fis.parametro_contabil set valor_n = 5 where nome = 'p$dias_emissao_titulo_avulso'");
  Lista();
  // The count before the cases; it must be the same at the end, after refused and accepted records
  // alike.
  const QString antes = Titulos();
  {
    // Looks at the defaults of a new title and cancels it, so that the cases start without a
    // pending record.
    TQuery *t = NovoTitulo();
    EXPECT_EQ(t->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(t->FieldByName("CODIGO_ESPECIE")->AsString(), "DUP");
    EXPECT_EQ(t->FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "00");
    EXPECT_EQ(t->FieldByName("DATA_EMISSAO")->AsDateTime().date(), CurrentDate());
    t->Cancel();
  }
  // Each case spoils a title that is otherwise valid, so the message can be put down to that one
  // change. 0.004 is refused as zero because it is less than half a cent, and -0.01 is the
  // smallest negative discount in cents.
  const struct {
    const char *caso, *mensagem;
    std::function<void(TQuery *)> altera;
  } casos[] = {
      {"fornecedor desconhecido", "Fornecedor inexistente ou inativo!",
       [](TQuery *t) { t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Clear(); }},
      {"fornecedor inativo", "ATENÇÃO: Este fornecedor está inativo !",
       [](TQuery *t) { t->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(130001); }},
      {"entidade inativa", "Esse Fornecedor encontra-se inativado",
       [](TQuery *t) { t->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(130004); }},
      {"empresa negada", "Empresa não permitida para este usuário!",
       [](TQuery *t) { t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(130000); }},
      {"local negado", "Local de Cobrança não permitido para este usuário!",
       [](TQuery *t) { t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetAsFloat(130000); }},
      {"espécie proibida", "Espécie de título não permitida para o usuário!",
       [](TQuery *t) { t->FieldByName("CODIGO_ESPECIE")->SetAsString("PRO"); }},
      {"desconto sem data", "não foi informado a Data Limite do Desconto",
       [](TQuery *t) { t->FieldByName("DESCONTO")->SetAsFloat(10); }},
      {"emissão de 6 dias", "Informe uma data entre",
       [](TQuery *t) { t->FieldByName("DATA_EMISSAO")->SetAsDateTime(Dia(-6)); }},
      {"emissão de amanhã", "Informe uma data entre",
       [](TQuery *t) { t->FieldByName("DATA_EMISSAO")->SetAsDateTime(Dia(1)); }},
      {"matrícula que não é número", "não é um número de matrícula válido",
       [](TQuery *t) {
         // With origin C the document is read as an employee's registration number, so letters in
         // it are refused.
         t->FieldByName("ORIGEM")->SetAsString("C");
         t->FieldByName("DOCUMENTO")->SetAsString("ABC");
       }},
      {"contrato ausente", "É necessário informar o contrato !",
       [](TQuery *t) { t->FieldByName("ORIGEM")->SetAsString("T"); }},
      // values no title has, each naming its field
      {"valor zero", "O campo \"Valor\" do título deve ser maior que zero!",
       [](TQuery *t) { t->FieldByName("VALOR")->SetAsFloat(0.004); }},
      {"valor negativo", "O campo \"Valor\" do título deve ser maior que zero!",
       [](TQuery *t) { t->FieldByName("VALOR")->SetAsFloat(-5); }},
      {"vencimento de 1999", "O campo \"Vencimento\" (31/12/1999) deve estar entre 01/01/2000 e 31/12/2100!",
       [](TQuery *t) { t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(1999, 12, 31), QTime())); }},
      {"vencimento original de 2101", "O campo \"Vencimento Original\" (01/01/2101)",
       [](TQuery *t) { t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDateTime(QDate(2101, 1, 1), QTime())); }},
      {"desconto negativo", "O campo \"Desconto\" não pode ser negativo!",
       [](TQuery *t) { t->FieldByName("DESCONTO")->SetAsFloat(-0.01); }},
      {"desconto acima do valor", "O campo \"Desconto\" (1.000,01) não pode ser maior que o \"Valor\" do título (1.000,00)!",
       [](TQuery *t) {
         // With "$" the discount is an amount and its limit is the title's value: 1,000.01 against
         // 1,000.00. No discount date is given, yet the message is about the limit, so that check
         // comes before the one for the missing date.
         t->FieldByName("DESC_TIPO_DESCONTO")->SetAsString("$");
         t->FieldByName("DESCONTO")->SetAsFloat(1000.01);
       }},
      {"desconto acima de 100%", "O campo \"Desconto\" (100,50%) não pode passar de 100%!",
       [](TQuery *t) {
         // With "%" the limit is 100, whatever the title's value.
         t->FieldByName("DESC_TIPO_DESCONTO")->SetAsString("%");
         t->FieldByName("DESCONTO")->SetAsFloat(100.5);
       }},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    TQuery *t = NovoTitulo();
    c.altera(t);
    // Queued after the change and before the post, since the message is expected from the post.
    dialogs.Answer(mrOk, c.mensagem);
    EXPECT_FALSE(Posta(t));
    // Still in insert, the record can be corrected and posted again; the clerk's typing is not
    // lost.
    EXPECT_EQ(t->State(), dsInsert);
    // The refused record must be dropped before NovoTitulo opens the query again for the next
    // case.
    t->Cancel();
  }
  // the limits that pass: an issue date 5 days back, a zero discount without a date, a due
  // date on the window's last day, a discount of the whole value
  TQuery *t = NovoTitulo();
  // Three limits in one record: the oldest issue date allowed, a discount of zero, which needs no
  // date, and the last due date of the window.
  t->FieldByName("DATA_EMISSAO")->SetAsDateTime(Dia(-5));
  t->FieldByName("DESCONTO")->SetAsFloat(0);
  t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2100, 12, 31), QTime()));
  EXPECT_TRUE(Posta(t));
  // Post leaves the accepted record in the query's cache; CancelUpdates throws it away, so nothing
  // reaches the table and the count at the end still holds.
  t->CancelUpdates();
  t = NovoTitulo();
  t->FieldByName("DESC_TIPO_DESCONTO")->SetAsString("$");
  // Equal to the value, so not above it. A discount other than zero needs its date, given on the
  // next line.
  t->FieldByName("DESCONTO")->SetAsFloat(1000);
  t->FieldByName("DATA_DESCONTO")->SetAsDateTime(Dia(0));
  EXPECT_TRUE(Posta(t));
  t->CancelUpdates();
  EXPECT_EQ(Titulos(), antes);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// 130004 is approved, of a species that needs approval, with favoured party 130003.
TEST_F(TitulosPagarTest, AnApprovedTitleOpensForViewingAndKeepsItsFavouredParty) {
  Lista();
  lista->AbreTitulo(0, 130004);
  ASSERT_EQ(lista->Q_TituloPagar->RecordCount(), 1);
  // The field is a count and not a flag: this title has two approvals.
  EXPECT_EQ(lista->Q_TituloPagar->FieldByName("EXISTE_APROVACAO")->AsInteger(), 2);
  EXPECT_EQ(lista->Q_TituloPagar->FieldByName("USUARIO_APROVACAO")->AsString(), "KOVRA");
  // Expectations inside a handler prove nothing if the form does not open, so the handler leaves a
  // mark that is checked after the click.
  bool aberto = false;
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    aberto = true;
    EXPECT_FALSE(d.AtivaOuDesativa);
    EXPECT_FALSE(d.DBEdit7->Enabled());
    EXPECT_FALSE(d.DBEdit2->Enabled());
    d.Close();
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(aberto);

  TQuery *t = lista->Q_TituloPagar;
  // The change is made on the list's query itself, past the disabled boxes, to show that the post
  // refuses it and not just the screen.
  t->Edit();
  t->FieldByName("CODIGO_FAVORECIDO")->SetAsFloat(130002);
  dialogs.Answer(mrOk, "O Favorecido não pode ser alterado com o Título Aprovado");
  EXPECT_FALSE(Posta(t));
  // The record is still in edit after the refusal. With the original party back the post passes,
  // and the account 130000 is in place.
  t->FieldByName("CODIGO_FAVORECIDO")->SetAsFloat(130003);
  EXPECT_TRUE(Posta(t));
  EXPECT_EQ(t->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsString(), "130000");
  t->CancelUpdates();
  // With payment approval switched off in the configuration, the change refused above is accepted
  // on the same title, opened again.
  db.Exec("update kovra.config_kovra set aprovacao_pagamento = 0");
  lista->AbreTitulo(0, 130004);
  t->Edit();
  t->FieldByName("CODIGO_FAVORECIDO")->SetAsFloat(130002);
  EXPECT_TRUE(Posta(t));
  t->CancelUpdates();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// From the list, as the clerk does it: "Novo", the detail's fields, "Grava".
TEST_F(TitulosPagarTest, AStandAloneTitleEnteredInTheDetailIsStored) {
  Lista();
  lista->Show();
  Grab(lista, "titulo_pagar_lista");
  // Reads the sequence without drawing from it, to know the key the new title will get. This holds
  // if the sequence has been used before and nothing else draws a number until the title is
  // stored.
  const double proxima = Committed("select last_value + 1 from kovra_fin.sq_titulo_pagar").toDouble();
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    TQuery *t = d.MainTable;
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_TRUE(d.DBDateEdit1->Enabled());  // a stand-alone title's issue date may be typed
    EXPECT_FALSE(d.RG_Origem->Buttons(2)->Enabled());  // "Adiantamento"
    // The exit handler turns the typed number into "Açao-01", the form expected in the stored row.
    t->FieldByName("NUMERO_TITULO")->SetAsString("Ação-01");
    d.DBEdit1Exit(d.DBEdit1);
    t->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(130000);
    d.DBEdit2Exit(d.DBEdit2);
    t->FieldByName("VALOR")->SetAsFloat(1000);
    // The fine is typed as a percentage and the exit handler turns it into an amount, 10% of
    // 1,000.00 = 100.00, so the value has to be filled in first.
    t->FieldByName("JUROS_MULTA")->SetAsFloat(10);
    d.dbMultaPercExit(d.dbMultaPerc);
    // Only the original due date is typed. The due date itself is filled by the exit handler, and
    // the stored row is checked for it.
    t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(Dia(15));
    d.DBDateEdit2Exit(d.DBDateEdit2);
    t->FieldByName("OBSERVACAO")->SetAsString("Frete de gado");
    Grab(&d, "titulo_pagar_detalhe_documento");
    d.PageControl1->SetActivePage(d.tbFavorecido);
    Grab(&d, "titulo_pagar_detalhe_favorecido");
    Clica(d.B_Grava);
  });
  Clica(lista->B_Novo);
  // The fields are joined with ||, so a null in one of them would make the whole text null and
  // fail the comparison. The key is formatted with 'f' and no decimals, because a double could
  // otherwise be written with an exponent.
  const QString linha = Committed(
      QString("select numero_titulo || '|' || origem || '|' || multa || '|' || to_char(data_vencimento, 'YYYY-MM-DD') || '|' ||\n"
              "  numero_titulo_banco || '|' || usuario_criacao || '|' || tipo_desconto || '|' || abatimento || '|' ||\n"
              "  modalidade_pagamento || '|' || codigo_especie from kovra_fin.titulo_pagar t\n"
              "  join kovra_fin.especie_titulo e using (sequencial_especie_titulo) where sequencial_titulo_pagar = %1")
          .arg(proxima, 0, 'f', 0));
  // The last fields were not typed: bank number ".", the clerk's name, discount type P, rebate
  // 0.00, modality 00 and species DUP are defaults.
  EXPECT_EQ(linha, "Açao-01|D|100.00|" + CurrentDate().addDays(15).toString("yyyy-MM-dd") +
                       "|.|FATURISTA|P|0.00|00|DUP");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Occurrences of title 130000 in its detail: a number change and a bank-number change write
// the title (shown at once), the older cannot go while the newer exists, the newer goes and
// puts the bank number back; a type the clerk may not use is refused; a type without
// complement stores ".".
TEST_F(TitulosPagarTest, OccurrencesWriteTheTitleAndGoNewestFirst) {
  Lista();
  lista->AbreTitulo(0, 130000);
  // Prepares the answer to the next occurrence form, so it is called before the click that opens
  // it. The inner handler copies its values with [=], because the parameters are gone by the time
  // it runs.
  auto ocorrencia = [&](int tipo, const QString &complemento, const QString &recusa = {}) {
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [=](TForm &form) {
      auto &o = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(form);
      o.MainTable->FieldByName("ID_OCORRENCIA_PAGAR")->SetAsInteger(tipo);
      if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
      // Choosing the type takes effect on leaving its box, so the handler is called by hand. For a
      // forbidden type this is where the message comes.
      Application->Invoke(&o, [&o] { o.DBEdit1Exit(o.DBEdit1); });
      if (!recusa.isEmpty()) {
        // The new row is given up before the form closes, so the refused occurrence leaves no
        // trace in the history.
        o.MainTable->Cancel();
        o.Close();
        return;
      }
      // The box is enabled for types that take a complement. For 13006 it stays as it is, and "."
      // is stored.
      if (o.edtComplemento->Enabled()) o.edtComplemento->SetText(complemento);
      Grab(&o, "titulo_pagar_ocorrencia");
      Clica(o.B_Grava);
    });
  };
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    TQuery *t = d.MainTable, *h = d.Q_HistoricoOcorrencia;
    d.PageControl1->SetActivePage(d.TabSheet5);
    EXPECT_EQ(Coluna(h, "ID_OCORRENCIA_PAGAR"), QStringList{"13003"});
    ocorrencia(13004, "130000-A");
    Clica(d.b_add_ocorrencia);
    // The detail's own table already shows the new number, before the title is saved with "Grava".
    EXPECT_EQ(t->FieldByName("NUMERO_TITULO")->AsString(), "130000-A");
    ocorrencia(13005, "BCO-9");
    Clica(d.b_add_ocorrencia);
    EXPECT_EQ(t->FieldByName("NUMERO_TITULO_BANCO")->AsString(), "BCO-9");
    ocorrencia(13007, {}, "não tem permissão na oocorrencia a pagar: \"BLOQUEIO JUDICIAL\"");
    Clica(d.b_add_ocorrencia);
    ocorrencia(13006, {});
    Clica(d.b_add_ocorrencia);
    // Four rows: the demo's one and three new ones. The refused 13007 is not among them.
    EXPECT_EQ(Coluna(h, "COMPLEMENTO"), QStringList({"Ligou pedindo prazo", "130000-A", "BCO-9", "."}));
    Grab(&d, "titulo_pagar_detalhe_ocorrencias");
    // ASSERT leaves only this handler when it fails, which matters because the deletion acts on
    // the row the history stands on.
    ASSERT_TRUE(h->Locate("ID_OCORRENCIA_PAGAR", 13004));
    // Two messages: the question is answered yes, and the deletion is then refused because 13005
    // came after 13004.
    dialogs.Answer(mrYes, "Deseja excluir registro?").Answer(mrOk, "Exclusão Não Permitida!");
    Clica(d.b_del_ocorrencia);
    ASSERT_TRUE(h->Locate("ID_OCORRENCIA_PAGAR", 13005));
    // 13005 goes although 13006 was added later, and the bank number returns to ".", the value it
    // had before.
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.b_del_ocorrencia);
    EXPECT_EQ(t->FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    EXPECT_EQ(Coluna(h, "ID_OCORRENCIA_PAGAR"), QStringList({"13003", "13004", "13006"}));
    Clica(d.B_Grava);
  });
  Clica(lista->B_Altera);
  // The number change remains, as its occurrence was not deleted, and the bank number is stored as
  // it was at first.
  EXPECT_EQ(Committed("select numero_titulo || '|' || numero_titulo_banco from kovra_fin.titulo_pagar\n"
                      " where sequencial_titulo_pagar = 130000"),
            "130000-A|.");
  // Without the right, the deletion is refused at once and no question is asked, so a single
  // answer is scripted. The new handler serves the second opening of the detail.
  db.Exec("update kovra_rh.funcionario set permite_excluir_ocorrencia = 0 where username = 'FATURISTA'");
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    dialogs.Answer(mrOk, "Usuário não possui permissão para excluir a Ocorrência !");
    Clica(d.b_del_ocorrencia);
    d.Close();
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A forecast not yet approved opens with its values free and only "Outras Despesas" to turn
// into; the favoured party's document of a modality row is checked when the configuration
// asks it.
TEST_F(TitulosPagarTest, AForecastMayBecomeAnExpenseAndTheFavouredPartysDocumentIsChecked) {
  // Puts the demo title in the state the test needs: not approved and created by the clerk
  // himself.
  db.Exec("update kovra_fin.titulo_pagar set situacao_aprovacao = 'N', usuario_criacao = 'FATURISTA'"
          " where sequencial_titulo_pagar = 130008");
  Lista();
  lista->AbreTitulo(0, 130008);
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    QStringList habilitados;
    // Collects the captions of the enabled choices, so a failure shows which origins are open, not
    // just how many.
    for (int i = 0; i < d.RG_Origem->Items()->Count(); ++i)
      if (d.RG_Origem->Buttons(i)->Enabled()) habilitados << d.RG_Origem->Items()->Strings(i);
    EXPECT_EQ(habilitados, QStringList{"Outras Despesas"});
    EXPECT_TRUE(d.DBEdit7->Enabled());
    EXPECT_TRUE(d.b_adiciona->Enabled());
    db.Exec("update kovra.config_kovra set validar_cnpj_cpf = 1");
    // A null in recusa means the document passes. The pairs differ in their check digits: for
    // 123.456.789 the weighted sums are 210 and 255, with remainders 1 and 2 by 11, which give the
    // digits 0 and 9, so "-09" is right and "-00" is not. An empty document is refused as well.
    struct {
      const char *tipo, *documento, *recusa;
    } casos[] = {{"J", "13.100.000/0001-00", "CNPJ do Favorecido inválido !"},
                 {"J", "11.222.333/0001-81", nullptr},
                 {"F", "123.456.789-00", "CPF do Favorecido inválido !"},
                 {"F", "123.456.789-09", nullptr},
                 {"F", "", "CPF do Favorecido inválido !"}};
    for (const auto &c : casos) {
      // One row of constants stands in for the modality row, with the three columns the check is
      // given: name, document and kind of person.
      auto linha = NovaConsulta(QString("SELECT 'FAVORECIDO' RAZAO_SOCIAL_FAVORECIDO, '%1' CNPJ_CPF_FAVORECIDO,"
                                        " '%2' TIPO_PESSOA_FAVORECIDO FROM DUAL")
                                    .arg(c.documento, c.tipo));
      linha->Open();
      if (c.recusa) {
        // Queued for the refused documents alone, so that no answer is left over for a case that
        // shows no message.
        dialogs.Answer(mrOk, c.recusa);
        EXPECT_THROW(d.ValidaDocumentoFavorecido(linha.get()), EAbort) << c.documento;
      } else
        EXPECT_NO_THROW(d.ValidaDocumentoFavorecido(linha.get())) << c.documento;
    }
    d.Close();
  });
  Clica(lista->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The net value of a title of 1,000.00 on a Monday (2026-12-21).
TEST(TituloPagarValores, TheNetValueOfTheDay) {
  const QDate segunda(2026, 12, 21);
  // The plain title the cases start from: value and original due date. The other members keep
  // their defaults, and each case sets those it is about.
  auto titulo = [](QDate vencimento) {
    TValoresTituloPagar v;
    v.Valor = 1000;
    v.VencimentoOriginal = vencimento;
    return v;
  };
  // Due on Saturday and paid on Monday costs nothing more, but due on Friday the weekend counts:
  // 1,000 + 20 + 3 x 1 = 1,023. A discount of 10 gives 900, so it is a percentage unless told
  // otherwise; it holds on its last day and is gone the day after. Four days early at 2.50 a day
  // gives 990. Fixed interest and the slip's fee add up to 1,018.50, and a settled title is worth
  // 0.
  const struct {
    const char *caso;
    TValoresTituloPagar v;
    double esperado;
  } casos[] = {
      {"vencido no sábado: segunda sem encargos", [&] { auto v = titulo(segunda.addDays(-2)); v.Multa = 20; v.MoraDiaria = 1; return v; }(), 1000},
      {"vencido na sexta: multa e 3 dias de mora", [&] { auto v = titulo(segunda.addDays(-3)); v.Multa = 20; v.MoraDiaria = 1; return v; }(), 1023},
      {"sem vencimento original: o vencimento", [&] { auto v = titulo({}); v.Vencimento = segunda.addDays(-3); v.Multa = 20; return v; }(), 1020},
      {"desconto de 10 %", [&] { auto v = titulo(segunda.addDays(5)); v.Desconto = 10; v.DataDesconto = segunda; return v; }(), 900},
      {"desconto vencido", [&] { auto v = titulo(segunda.addDays(5)); v.Desconto = 10; v.DataDesconto = segunda.addDays(-1); return v; }(), 1000},
      {"desconto diário de 4 dias", [&] { auto v = titulo(segunda.addDays(4)); v.DescontoDiario = 2.5; return v; }(), 990},
      {"abatimento com os dois descontos: só o pontual",
       [&] { auto v = titulo(segunda.addDays(4)); v.Abatimento = 100; v.Desconto = 50; v.DescontoPercentual = false;
             // 1,000 - 100 - 50 = 850. Taking the daily discount as well, 4 x 2.50, would give
             // 840.
             v.DataDesconto = segunda; v.DescontoDiario = 2.5; return v; }(), 850},
      {"abatimento e só o diário", [&] { auto v = titulo(segunda.addDays(4)); v.Abatimento = 100; v.DescontoDiario = 2.5; return v; }(), 890},
      {"juros fixos e taxa de boleto", [&] { auto v = titulo(segunda.addDays(4)); v.ValorJuros = 15; v.TaxaBoleto = 3.5; return v; }(), 1018.5},
      {"liquidado", [&] { auto v = titulo(segunda.addDays(-30)); v.Multa = 20; v.Baixado = true; return v; }(), 0},
  };
  for (const auto &c : casos) EXPECT_DOUBLE_EQ(ValorLiquidoTituloPagar(c.v, segunda), c.esperado) << c.caso;
  // halves to the even cent, the others to the nearest
  for (const auto &[valor, centavos] : {std::pair{10.005, 10.0}, {10.015, 10.02}, {0.125, 0.12}, {-2.675, -2.68},
                                        {-2.665, -2.66}, {1.004, 1.0}, {1.006, 1.01}})
    EXPECT_DOUBLE_EQ(TF_Titulo_Pagar_Detalhe::Arredonda_Centavos(2, valor), centavos) << valor;
}

// The number a bank accepts; Ç and Ñ stay.
TEST(TituloPagarNumero, AccentsAndSignsBecomePlain) {
  // The tilde goes and the cedilla stays, in the same word.
  EXPECT_EQ(TF_Titulo_Pagar_Detalhe::NormalizaNumero("Ação-01"), "Açao-01");
  // The signs "$", "@" and "º" each become a dot, so the length does not change.
  EXPECT_EQ(TF_Titulo_Pagar_Detalhe::NormalizaNumero("NF$55@1º"), "NF.55.1.");
  EXPECT_EQ(TF_Titulo_Pagar_Detalhe::NormalizaNumero("ÇÑÉü"), "ÇÑEu");
}

}  // namespace

// The values the list shows for each title (what was paid read once per title): the open and
// updated values with the day's charges, a payment after today left out, a title paid beyond
// its value at 0, a dollar title at today's rate; and on every title listed, the same values
// as the per-title routines give them.
TEST_F(TitulosPagarTest, TheListsValuesAreThoseOfThePerTitleRoutines) {
  // Three titles: 139100 has 200 paid and another 50 dated tomorrow; 139101 is worth 1,000 + 30 -
  // 10 = 1,020 and has 1,100 paid; 139102 is of 100 in index 36001 with 40 paid in that same
  // index.
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
          "numero_titulo, numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, "
          "data_emissao, data_vencimento_original, data_vencimento, valor, despesas, abatimento, multa, mora_diaria, "
          "data_baixa, usuario_criacao, tipo_desconto) values "
          "(139100, 1, 1, '139100', '.', 130000, 13001, 1, 'D', current_date - 40, current_date - 10, current_date - 10, "
          " 1000, 0, 0, 5, 1, null, 'FATURISTA', 'P'),"
          "(139101, 1, 1, '139101', '.', 130000, 13001, 1, 'D', current_date - 40, current_date - 10, current_date - 10, "
          " 1000, 30, 10, 5, 1, null, 'FATURISTA', 'P'),"
          "(139102, 1, 1, '139102', '.', 130000, 13001, 36001, 'D', current_date - 5, current_date + 10, current_date + 10, "
          " 100, 0, 0, 0, 0, null, 'FATURISTA', 'P');"
          "insert into kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento, "
          "codigo_indice, valor, valor_nacional) values "
          "(139100, 139100, current_date - 3, 1, 200, 200), (139101, 139100, current_date + 1, 1, 50, 50),"
          "(139102, 139101, current_date - 2, 1, 1100, 1100), (139103, 139102, current_date - 1, 36001, 40, 210)");
  Lista();
  for (TCheckBox *c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3}) c->SetChecked(true);
  // An empty text sets no condition, so with the three boxes the list holds every title the clerk
  // may see.
  lista->Word_Search->SetText({});
  Clica(lista->B_Pesquisa);
  TQuery *t = lista->Q_TituloPagar;
  ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 139100));
  // 1,000 - 200 = 800; tomorrow's 50 would have made it 750.
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_ABERTO")->AsFloat(), 800);
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 815);  // fine 5, 10 days at 1
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), 200);
  ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 139101));
  // 1,020 - 1,100 would be -80. The open value stops at 0, and no fine or interest is added
  // although the title is ten days overdue.
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_ABERTO")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 0);
  ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 139102));
  // 100 - 40 = 60 in the title's own currency; the 210 of the payment is its national value and is
  // not what is subtracted.
  EXPECT_DOUBLE_EQ(t->FieldByName("VALOR_ATUALIZADO_DOLAR")->AsFloat(), 60);
  // Compared with a tolerance, because it is a product of two floating-point numbers.
  EXPECT_NEAR(t->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 60 * t->FieldByName("COTACAO_HOJE")->AsFloat(), 1e-6);
  EXPECT_DOUBLE_EQ(t->FieldByName("COTACAO_HOJE")->AsFloat(),
                   Committed("select kovra_fin.valor_indice(36001, current_date)").toDouble());

  QStringList mostrados, rotinas;
  // One line of text per title, values with 2 decimals and rates with 6. The to_char masks of the
  // query below must keep the same decimals and the same order of fields.
  for (t->First(); !t->Eof(); t->Next())
    mostrados << QString("%1 %2 %3 %4 %5 %6")
                 .arg(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString())
                 .arg(t->FieldByName("VALOR_ABERTO")->AsFloat(), 0, 'f', 2)
                 .arg(t->FieldByName("VALOR_LIQUIDO")->AsFloat(), 0, 'f', 2)
                 .arg(t->FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), 0, 'f', 2)
                 .arg(t->FieldByName("COTACAO_HOJE")->AsFloat(), 0, 'f', 6)
                 .arg(t->FieldByName("VALOR_CAMBIO")->AsFloat(), 0, 'f', 6);
  mostrados.sort();
  // Guards against a comparison that passes because the list came back almost empty.
  ASSERT_GE(mostrados.size(), 10);
  const QString chaves = Coluna(t, "SEQUENCIAL_TITULO_PAGAR").join(',');
  // Asks the routines for the listed keys and no others. The exchange rate is the highest among
  // the contracts for origin T, or the day's rate when there is none. concat_ws leaves nulls out,
  // so a null value would shorten the line and show as a difference.
  rotinas = Committed(QString("select string_agg(concat_ws(' ', t.sequencial_titulo_pagar, "
                              "to_char(kovra_fin.\"pkg_titulo_pagar.valor_aberto\"(t.sequencial_titulo_pagar, current_date), 'FM999999990.00'), "
                              "to_char(kovra_fin.\"pkg_titulo_pagar.valor_atualizado\"(t.sequencial_titulo_pagar, current_date), 'FM999999990.00'), "
                              "to_char(round(kovra_fin.\"pkg_titulo_pagar.valor_liquidado\"(t.sequencial_titulo_pagar, current_date, t.codigo_indice), 2), 'FM999999990.00'), "
                              "to_char(kovra_fin.valor_indice(t.codigo_indice, current_date), 'FM999999990.000000'), "
                              "to_char(case when t.origem = 'T' then coalesce((select max(c.valor_cambio) from kovra_fin.contrato_cambio c "
                              "  where c.sequencial_titulo_pagar = t.sequencial_titulo_pagar), kovra_fin.valor_indice(t.codigo_indice, current_date)) "
                              "  else kovra_fin.valor_indice(t.codigo_indice, current_date) end, 'FM999999990.000000')), '|') "
                              "from kovra_fin.titulo_pagar t where t.sequencial_titulo_pagar in (%1)")
                          .arg(chaves))
                .split('|');
  // Neither side comes in a fixed order, so both are sorted before they are compared.
  rotinas.sort();
  EXPECT_EQ(mostrados, rotinas);
}

namespace {

// The list's statement as it stood: each title's approvals, modalities, exchange contracts and
// pending electronic payments read by a subquery of its own, and its rate of the day and what
// was paid of it by the per-title routines.
QString ListaComoEra(QString texto) {
  // Pairs of a piece of the present statement and the one it takes the place of. Text outside the
  // pieces is kept, joins included. Inside the EXISTS the alias IPE belongs to the subquery and
  // hides the outer one.
  const std::pair<const char *, const char *> trechos[] = {
      {"  AP.USUARIO_VISTO, TO_CHAR(AP.DATA_VISTO, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,\n"
       "  AP.USUARIO_APROVACAO, TO_CHAR(AP.DATA_APROVACAO, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,\n"
       "  NVL(AP.EXISTE_APROVACAO, 0) EXISTE_APROVACAO, NVL(AP.EXISTE_VISTO, 0) EXISTE_VISTO,\n",
       "  (SELECT MAX(A.USUARIO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V'\n"
       "      AND A.DATA = (SELECT MAX(A2.DATA) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A2 WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = 'V')) USUARIO_VISTO,\n"
       "  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') DATA_VISTO,\n"
       "  (SELECT MAX(A.USUARIO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A'\n"
       "      AND A.DATA = (SELECT MAX(A2.DATA) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A2 WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = 'A')) USUARIO_APROVACAO,\n"
       "  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') DATA_APROVACAO,\n"
       "  (SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,\n"
       "  (SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,\n"},
      {"       WHEN IPE.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1\n",
       "       WHEN EXISTS (SELECT 1 FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL) THEN 1\n"},
      {"  MO.DESCRICAO_MODALIDADE_PAGAMENTO,\n",
       "  (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' ELSE MAX(M.DESCRICAO_MODALIDADE) END\n"
       "     FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,\n"},
      {"  NVL(CC.CONTRATOS, 0) CONTRATO_CAMBIO,\n",
       "  (SELECT COUNT(*) FROM KOVRA_FIN.CONTRATO_CAMBIO C2 WHERE C2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,\n"},
      {"CROSS JOIN TABLE(KOVRA_FIN.PKG_TITULO_PAGAR.VALORES_DO_DIA(CT.COTACAO, NVL(PAGO.LIQUIDADO, 0),",
       "CROSS JOIN TABLE(KOVRA_FIN.PKG_TITULO_PAGAR.VALORES_DO_DIA(KOVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE),"
       " KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE),"},
  };
  // The pieces are matched with their line ends, so a statement with "\r\n" would not match.
  texto.replace("\r\n", "\n");  // the list's lines as they are written here
  for (const auto &[novo, antigo] : trechos) {
    // A piece that is not found gives an empty text. Otherwise the statement would be compared
    // with one still partly its own, and the test would pass without proving anything; whoever
    // changes these lines in the list has to change them here too.
    if (!texto.contains(novo)) return {};
    texto.replace(novo, antigo);
  }
  return texto;
}

}  // namespace

// Every column of every title the list shows, as the statement that read each title's related
// rows apart gave them: with the boxes as the list opens and with every title, over the demo's
// approvals and modalities, a tie of two approvals at one instant, a title with two exchange
// contracts and one paid in another currency.
TEST_F(TitulosPagarTest, TheListsRowsAreThoseOfTheStatementThatReadEachTitlesRowsApart) {
  // 139200 has contracts at 5.1 and 5.3, which a plain join would list twice. 139201 is of index 1
  // with 40 paid in index 36001, worth 210, and a payment dated tomorrow. It also has two "V"
  // approvals at one instant and an older one, so both the tie and the choice of the latest are
  // exercised.
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
          "numero_titulo, numero_titulo_banco, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, "
          "data_emissao, data_vencimento_original, data_vencimento, valor, despesas, abatimento, multa, mora_diaria, "
          "data_baixa, usuario_criacao, tipo_desconto) values "
          "(139200, 1, 1, '139200', '.', 130000, 13001, 36001, 'T', current_date - 5, current_date + 10, current_date + 10, "
          " 100, 0, 0, 0, 0, null, 'FATURISTA', 'P'),"
          "(139201, 1, 1, '139201', '.', 130000, 13001, 1, 'D', current_date - 40, current_date - 10, current_date - 10, "
          " 1000, 30, 10, 5, 1, null, 'FATURISTA', 'P');"
          "insert into kovra_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, valor_cambio) values "
          "(139200, 139200, 5.1), (139201, 139200, 5.3);"
          "insert into kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento, "
          "codigo_indice, valor, valor_nacional) values "
          "(139200, 139201, current_date - 3, 36001, 40, 210), (139201, 139201, current_date + 1, 1, 50, 50);"
          "insert into kovra_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, tipo, usuario, data, "
          "sequencial_titulo_pagar) values (139200, 'V', 'KOVRA', current_date - 1, 139201), "
          "(139201, 'V', 'SUPERVISOR', current_date - 1, 139201), (139202, 'V', 'FATURISTA', current_date - 2, 139201)");
  // Showing the form runs the first search by itself, which the check for an active query
  // confirms.
  Lista().Show();
  TQuery *t = lista->Q_TituloPagar;
  ASSERT_TRUE(t->Active());
  // Checked first, so that a piece missing from the statement is reported as such and not as a
  // difference in rows.
  ASSERT_FALSE(ListaComoEra(t->SQL()->Text()).isEmpty());
  EXPECT_EQ(Linhas(t), LinhasDoTexto(t, ListaComoEra(t->SQL()->Text())));
  // The second round takes in the settled and overdue titles that the opening boxes leave out.
  for (TCheckBox *c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3}) c->SetChecked(true);
  lista->Word_Search->SetText({});
  Clica(lista->B_Pesquisa);
  ASSERT_GE(t->RecordCount(), 20);
  ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 139201));
  // KOVRA and SUPERVISOR have the same instant; the tie goes to the greater name, as MAX gives it,
  // and FATURISTA's older one is passed over.
  EXPECT_EQ(t->FieldByName("USUARIO_VISTO")->AsString(), "SUPERVISOR");
  ASSERT_TRUE(t->Locate("SEQUENCIAL_TITULO_PAGAR", 139200));
  // The contracts are counted on the title's one row.
  EXPECT_EQ(t->FieldByName("CONTRATO_CAMBIO")->AsInteger(), 2);
  EXPECT_EQ(Linhas(t), LinhasDoTexto(t, ListaComoEra(t->SQL()->Text())));
}
