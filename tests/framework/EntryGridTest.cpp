// The browse screens: buttons by the rights and the rows, the two filter builders
// (values bound, never spliced), the refresh of one row and the listing.
#include "C_EntryGrid2.h"
#include "C_FiltroGlobal.h"
#include "C_FiltroGlobal2.h"
#include "DemoEntidades.h"
#include "TelaFixture.h"
#include "U_Listagem5.h"

#include <PrintPreview.h>

namespace {

// A browse screen of the older family over the entities.
class TF_EntidadesAntigas : public TF_EntryGrid2 {
public:
  // The constructor builds the query, its update statement and the grid, with the form as owner of
  // the update object and data source, so these go when the form is freed. MainTable and Grid are
  // not set here but in the two handlers below.
  explicit TF_EntidadesAntigas(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    SetName("F_EntidadesAntigas");
    SetCaption("Entidades");
    Q_Entidade = Consulta(this, "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, UF, ATIVA FROM KOVRA_VEN.ENTIDADE");
    // With cached updates an edited row waits in the query until it is applied, and the update
    // object below supplies the statement for it.
    Q_Entidade->SetCachedUpdates(true);
    auto *upd = new TUpdateSQL(this);
    // The OLD_ prefix binds the key as it was read, so the row is found even if the key was
    // edited. RAZAO_SOCIAL is the one column written; a change to another selected column would
    // not reach the table through this statement.
    upd->ModifySQL()->SetText("UPDATE KOVRA_VEN.ENTIDADE SET RAZAO_SOCIAL = :RAZAO_SOCIAL WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    Q_Entidade->SetUpdateObject(upd);
    auto *ds = new TDataSource(this);
    ds->SetDataSet(Q_Entidade);
    DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(ds);
  }
  // The base runs first here, and MainTable is set after it. It must point to the query before the
  // screen is used, since the inherited filter and refresh calls in the tests below act on it.
  void FormCreate(TComponent *Sender) override {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Entidade;
  }
  void FormShow(TComponent *Sender) override {
    // The order is the reverse of FormCreate: Grid is set before the base handler runs, so the
    // base finds the grid already there when the screen is shown.
    Grid = DBGrid1;
    TF_EntryGrid2::FormShow(Sender);
  }
  TQuery *Q_Entidade;
  TDBGrid *DBGrid1;
};

// Each test opens one of the two screens through Antiga or Nova, queues what the modal dialogs
// will do, and then clicks. The pointers live in the fixture so that a screen is freed even when
// an ASSERT ends the test early.
class EntryGrid : public TelaFixture {
protected:
  void TearDown() override {
    if (antiga) antiga->Free();
    if (nova) nova->Free();
    // The print test installs a hook that holds a reference to one of its local variables. That
    // variable is gone once the test body ends, so the hook must not outlive the test.
    SetPreviewHook(nullptr);
    TelaFixture::TearDown();
  }
  // Call this once per test: a second call would replace the pointer, and TearDown frees just the
  // last screen. The same holds for Nova.
  TF_EntidadesAntigas *Antiga() {
    antiga = CreateForm<TF_EntidadesAntigas>(nullptr);
    antiga->Show();
    return antiga;
  }
  TF_Entidades *Nova() {
    nova = CreateForm<TF_Entidades>(nullptr);
    nova->Show();
    return nova;
  }
  // Criteria rows of the newer filter, then OK.
  struct Criterio {
    QString conector, campo, operador, valor1, valor2;
  };
  // This only queues the work; the rows are entered later, when the test clicks B_Filtro and the
  // dialog opens. The handler therefore copies linhas and ok, which no longer exist by then. With
  // ok false the rows are entered and the dialog is cancelled.
  void Criterios(std::vector<Criterio> linhas, bool ok = true) {
    dialogs.OnModal("F_FiltroGlobal2", [=](TForm &form) {
      auto &filtro = static_cast<TF_FiltroGlobal2 &>(form);
      // The dialog opens with the criteria of the last filter, so these are deleted first. An
      // empty list then leaves no criteria, which is how a test removes the filter.
      TQuery *q = filtro.Q_Criterio;
      while (!q->IsEmpty()) filtro.DBNavigator1->BtnClick(nbDelete);
      for (const Criterio &c : linhas) {
        // The rows are written straight to the query, not through the combo boxes, so a test can
        // also enter a field or an operator that the lists do not offer.
        q->Append();
        q->FieldByName("CONECTOR")->SetAsString(c.conector);
        q->FieldByName("CAMPO")->SetAsString(c.campo);
        q->FieldByName("OPERADOR")->SetAsString(c.operador);
        q->FieldByName("VALOR1")->SetAsString(c.valor1);
        q->FieldByName("VALOR2")->SetAsString(c.valor2);
        q->Post();
      }
      (ok ? filtro.B_OK : filtro.B_Cancela)->Click();
    });
  }
  QStringList Codigos(TDataSet *d) { return Coluna(d, "CODIGO_ENTIDADE"); }

  TF_EntidadesAntigas *antiga = nullptr;
  TF_Entidades *nova = nullptr;
};

TEST_F(EntryGrid, OlderBrowseFollowsTheRights) {
  // A 1 takes a right away, in the order new, change, delete. Here the user has none of the three,
  // yet B_Altera stays enabled under another caption because the row may still be viewed.
  Direitos(1, 1, 1);
  TF_EntidadesAntigas *tela = Antiga();
  EXPECT_FALSE(tela->B_Novo->Enabled());
  EXPECT_FALSE(tela->Novo1->Enabled());
  EXPECT_EQ(tela->B_Altera->Caption(), "&Visualiza");  // the editor opens read-only
  EXPECT_TRUE(tela->B_Altera->Enabled());
  EXPECT_FALSE(tela->B_Exclui->Enabled());
  EXPECT_FALSE(tela->Exclui1->Enabled());
  EXPECT_EQ(tela->SQL_INICIAL_Filtro, tela->Q_Entidade->SQL()->Text());
  EXPECT_TRUE(tela->Q_Entidade->Active());
}

TEST_F(EntryGrid, NewerBrowseFollowsTheRightsAndTheRows) {
  Direitos(0, 0, 1);
  // The e-mails go before the entities, because the database refuses to delete an entity that
  // still has rows depending on it.
  db.Exec("delete from kovra_ven.entidade_email");
  db.Exec("delete from kovra_ven.entidade");
  TF_Entidades *tela = Nova();
  for (TSpeedButton *b : {tela->B_Altera, tela->B_Exclui, tela->B_Print})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  EXPECT_TRUE(tela->B_Novo->Enabled());

  dialogs.OnModal("F_EntidadeDetalhe", [](TForm &form) {
    auto &f = static_cast<TF_EntidadeDetalhe &>(form);
    f.MainTable->FieldByName("CODIGO_ENTIDADE")->SetAsInteger(1);
    f.MainTable->FieldByName("RAZAO_SOCIAL")->SetAsString("PRIMEIRA");
    f.B_Grava->Click();
  });
  tela->B_Novo->Click();
  // The screen is not shown again between the save and these checks, so the buttons must follow
  // the first row as soon as it is posted.
  EXPECT_TRUE(tela->B_Altera->Enabled());  // after-post
  EXPECT_TRUE(tela->Altera1->Enabled());
  EXPECT_TRUE(tela->B_Print->Enabled());
  EXPECT_FALSE(tela->B_Exclui->Enabled());  // no right to delete, rows or not
  EXPECT_FALSE(tela->Exclui1->Enabled());
}

TEST_F(EntryGrid, CriteriaFilterBindsTheValuesAndReplacesItsOwnLines) {
  db.Exec("update kovra_ven.entidade set razao_social = 'FRIGORIFICO D''OESTE LTDA' where id_entidade = 12");
  TF_Entidades *tela = Nova();
  Criterios({{"E", "RAZAO_SOCIAL", "CONTENDO", "D'OESTE", ""}});
  tela->B_Filtro->Click();
  // 9003 is the code of the entity with id 12, renamed above. The doubled quote in that update is
  // SQL escaping; the stored name has a single one, as does the value typed in the criterion.
  EXPECT_EQ(Codigos(tela->MainTable), QStringList{"9003"});
  EXPECT_FALSE(tela->MainTable->SQL()->Text().contains("OESTE"));  // the value is a parameter

  // Two criteria and then the same again: one marker, one set of lines; the criteria are kept.
  Criterios({{"E", "UF", "IGUAL", "GO", ""}, {"E", "CODIGO_ENTIDADE", "ENTRE", "2000", "3001"}});
  tela->B_Filtro->Click();
  // ENTRE includes both ends: 3001 is the upper limit and is listed, while 9001, also in GO, is
  // left out.
  EXPECT_EQ(Codigos(tela->MainTable), QStringList({"2001", "2002", "3001"}));
  dialogs.OnModal("F_FiltroGlobal2", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal2 &>(form);
    EXPECT_EQ(filtro.Q_Criterio->RecordCount(), 2);
    filtro.B_OK->Click();
  });
  tela->B_Filtro->Click();
  const QStringList linhas = tela->MainTable->SQL()->Lines();
  EXPECT_EQ(linhas.count("/* Clausula WHERE */"), 1);
  EXPECT_EQ(linhas.filter("\"UF\"").size(), 1);
  // The condition lines must go in before the sort, as a WHERE after ORDER BY would not be valid
  // SQL.
  EXPECT_EQ(linhas.last(), "ORDER BY CODIGO_ENTIDADE");
  EXPECT_EQ(Codigos(tela->MainTable), QStringList({"2001", "2002", "3001"}));

  // OR, NULL and IN lists.
  Criterios({{"E", "FANTASIA", "NULO", "", ""}, {"OU", "UF", "DENTRO", "SP, RJ", ""}});
  tela->B_Filtro->Click();
  // A row needs to meet just one of the two criteria: 9001 is in GO and comes in through its null
  // FANTASIA, while 1003 is in RJ and meets the list. The codes are sorted as numbers, so 120001
  // comes last.
  EXPECT_EQ(Codigos(tela->MainTable), QStringList({"1001", "1003", "9001", "9002", "9003", "71001", "71002", "71003", "71010",
                                                 "73001", "73002", "73003", "73004", "120001"}));

  // No rows: the condition lines and the marker go.
  Criterios({});
  tela->B_Filtro->Click();
  EXPECT_EQ(tela->MainTable->RecordCount(), 28);
  EXPECT_EQ(tela->MainTable->SQL()->Lines().count("/* Clausula WHERE */"), 0);
}

TEST_F(EntryGrid, CriteriaFilterRefusesValuesThatAreNoDataOfTheirField) {
  TF_Entidades *tela = Nova();
  int aberturas = 0;
  // The counter is attached after the screen is shown, so the first opening is not counted.
  tela->MainTable->AfterOpen = [&](TDataSet *) { ++aberturas; };
  const QString antes = tela->MainTable->SQL()->Text();

  // A number field given SQL, a word or nothing: the criteria fail their test, the
  // main query is untouched.
  for (const Criterio &c : std::vector<Criterio>{{"E", "CODIGO_ENTIDADE", "IGUAL", "1001 OR 1 = 1", ""},
                                                 {"E", "CODIGO_ENTIDADE", "IGUAL", "abc", ""},
                                                 {"E", "CODIGO_ENTIDADE", "MAIOR", "", ""},
                                                 {"E", "CODIGO_ENTIDADE", "ENTRE", "1000", ""},
                                                 {"E", "CODIGO_ENTIDADE", "DENTRO", "1001, , 1002", ""},
                                                 // rows that name what the lists do not hold
                                                 {"E", "SENHA", "NULO", "", ""},
                                                 {"E", "UF", "IS NOT NULL OR 1 = 1 OR UF", "SP", ""}}) {
    // The answer and the dialog's handler must both be queued before the click, because the modal
    // dialog runs inside it.
    dialogs.Answer(mrOk, "Erro no Critério de Seleção!");
    Criterios({c});
    tela->B_Filtro->Click();
    EXPECT_EQ(tela->MainTable->SQL()->Text(), antes) << c.operador.toStdString() << " " << c.valor1.toStdString();
  }
  // A text value that looks like SQL is only a value.
  Criterios({{"E", "UF", "IGUAL", "GO' OR '1' = '1", ""}});
  tela->B_Filtro->Click();
  // Spliced into the statement, this value would give UF = 'GO' OR '1' = '1' and list every row.
  // Bound, it is compared with UF as one piece of text, which no row holds.
  EXPECT_EQ(tela->MainTable->RecordCount(), 0);
  // The seven refused criteria opened nothing; the single opening is that of the text filter just
  // applied.
  EXPECT_EQ(aberturas, 1);

  // A cancelled dialog changes nothing and reopens nothing.
  const QString filtrado = tela->MainTable->SQL()->Text();
  Criterios({{"E", "UF", "IGUAL", "SP", ""}}, false);
  tela->B_Filtro->Click();
  EXPECT_EQ(tela->MainTable->SQL()->Text(), filtrado);
  EXPECT_EQ(aberturas, 1);
  // Without this check the comparison above would prove little: it shows that the statement kept
  // after the cancel is the filtered one, not the initial one.
  EXPECT_NE(filtrado, antes);
}

TEST_F(EntryGrid, FreeConditionFilterBindsItsLiteralsAndKeepsTheUsersChoices) {
  TF_EntidadesAntigas *tela = Antiga();
  int aberturas = 0;
  tela->Q_Entidade->AfterOpen = [&](TDataSet *) { ++aberturas; };
  db.Exec("update kovra_ven.entidade set razao_social = 'D''AVILA & FILHOS' where id_entidade = 12");

  // Built with the buttons: field, "=", a value with a quote; sorted by name descending.
  dialogs.AnswerInput("D'AVILA & FILHOS", true, "");
  dialogs.OnModal("F_FiltroGlobal", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal &>(form);
    filtro.ListFieldWhere->SetItemIndex(filtro.ListFieldWhere->Items()->IndexOf("RAZAO_SOCIAL"));
    filtro.B_Igual->Click();
    // The button writes the typed value as a quoted literal with its inner quote doubled, so that
    // the memo holds a valid condition the user can go on editing.
    EXPECT_EQ(filtro.MemoWhere->Text(), " \"RAZAO_SOCIAL\" = 'D''AVILA & FILHOS'");
    filtro.B_OU->Click();
    filtro.MemoWhere->SetText(filtro.MemoWhere->Text() + "\"UF\" = 'SP'");
    filtro.ListFieldOrder->SetItemIndex(filtro.ListFieldOrder->Items()->IndexOf("RAZAO_SOCIAL"));
    // The box counts at the moment a field is added: it is checked for RAZAO_SOCIAL and cleared
    // before CODIGO_ENTIDADE, so just the first sorts descending.
    filtro.ckDesc->SetChecked(true);
    filtro.B_adiciona->Click();
    filtro.ckDesc->SetChecked(false);
    filtro.ListFieldOrder->SetItemIndex(filtro.ListFieldOrder->Items()->IndexOf("CODIGO_ENTIDADE"));
    filtro.B_adiciona->Click();
    filtro.B_OK->Click();
  });
  tela->B_Filtro->Click();
  // Ten rows are in SP; the eleventh, 9003, is in GO and matches by its name. As the names
  // descend, D'AVILA puts it next to last.
  EXPECT_EQ(Codigos(tela->Q_Entidade),
            QStringList({"73001", "73002", "73003", "73004", "1001", "71002", "71010", "120001", "71001", "9003", "71003"}));
  const QString sql = tela->Q_Entidade->SQL()->Text();
  EXPECT_FALSE(sql.contains("AVILA")) << sql.toStdString();
  EXPECT_TRUE(sql.contains("order by \"RAZAO_SOCIAL\" desc,CODIGO_ENTIDADE")) << sql.toStdString();
  // The remembered sort is a comma-separated list in which an entry with a space is quoted whole,
  // so it can be read back as one item. The statement quotes the field name alone and leaves desc
  // outside.
  EXPECT_EQ(tela->ULTIMO_ORDER_BY_Filtro, "\"RAZAO_SOCIAL desc\",CODIGO_ENTIDADE");
  EXPECT_EQ(aberturas, 1);

  // The dialog opens with the last choices; the same filter again is no change.
  dialogs.OnModal("F_FiltroGlobal", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal &>(form);
    EXPECT_EQ(filtro.ListFieldOrderSelect->Items()->ToList(), QStringList({"RAZAO_SOCIAL desc", "CODIGO_ENTIDADE"}));
    EXPECT_TRUE(filtro.MemoWhere->Text().contains("'D''AVILA & FILHOS'"));
    filtro.B_OK->Click();
  });
  tela->B_Filtro->Click();
  EXPECT_EQ(aberturas, 1);

  // Only a value changed: the statement text is the same, the filter is applied.
  for (const QString uf : {"SP", "RJ"}) {
    dialogs.OnModal("F_FiltroGlobal", [uf](TForm &form) {
      auto &filtro = static_cast<TF_FiltroGlobal &>(form);
      filtro.MemoWhere->SetText("\"UF\" = '" + uf + "'");
      filtro.ListFieldOrderSelect->Items()->Clear();
      filtro.B_OK->Click();
    });
    tela->B_Filtro->Click();
  }
  // With the value bound, SP and RJ give the same statement text. A test for change that compared
  // the text alone would skip the second pass and leave the SP rows listed.
  EXPECT_EQ(Codigos(tela->Q_Entidade), QStringList({"1003"}));

  // A number field given SQL: the database refuses the value and the dialog stays open.
  dialogs.AnswerInput("0 OR 1 = 1", true, "");
  dialogs.Answer(mrOk, "Erro no filtro!");
  dialogs.OnModal("F_FiltroGlobal", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal &>(form);
    filtro.MemoWhere->Clear();
    filtro.ListFieldWhere->SetItemIndex(filtro.ListFieldWhere->Items()->IndexOf("CODIGO_ENTIDADE"));
    filtro.B_Igual->Click();
    EXPECT_EQ(filtro.MemoWhere->Text(), " \"CODIGO_ENTIDADE\" = '0 OR 1 = 1'");
    // The handler has to go on after the refused click: it checks that no modal result was set and
    // then cancels, as the dialog would otherwise stay open and B_Filtro's click would not return.
    Application->Invoke(&filtro, [&] { filtro.B_OK->Click(); });
    EXPECT_EQ(filtro.ModalResult(), mrNone);
    filtro.B_Cancela->Click();
  });
  tela->B_Filtro->Click();
  EXPECT_EQ(Codigos(tela->Q_Entidade), QStringList({"1003"}));
}

TEST_F(EntryGrid, FreeConditionHoldsOnlyTheScreensFieldsValuesOperatorsAndTextNumberDateFunctions) {
  TF_EntidadesAntigas *tela = Antiga();
  // A recognisable password is stored so that the loop below can check that no error message
  // carries it.
  db.Exec("update kovra_mat.integracao_api set senha = 'segredo'");
  // Refused by what the condition may hold, each with the word it may not.
  const struct { const char *condicao, *mensagem; } recusadas[] = {
      {"exists(select 1 from kovra_mat.integracao_api a where a.senha like 's%')",
       "A condição não pode conter consultas: \"exists\"."},
      {"\"UF\" = 'GO' OR \"ID_ENTIDADE\" IN (SeLeCt id_integracao_api FROM kovra_mat.integracao_api)",
       "A condição não pode conter consultas: \"SeLeCt\"."},
      {"length(query_to_xml('select senha from kovra_mat.integracao_api', true, true, '')::text) > 0",
       "A condição não pode usar a função \"query_to_xml\". Funções permitidas: ABS, "},
      {"upper(ts_rewrite('a'::tsquery, 'SELECT ''a''::tsquery, (select senha from kovra_mat.integracao_api)::tsquery')::text) <> ''",
       "A condição não pode usar a função \"ts_rewrite\"."},
      {"nvl(dblink('master', 'select 1')::text, 'x') = 'x'", "A condição não pode usar a função \"dblink\"."},
      {"\"UF\" = kovra_mat.integracao_api.senha", "\"kovra_mat.integracao_api.senha\" não é um campo desta tela."},
      {"\"UF\"::regclass is not null", "A condição não pode conter \"::\"."},
      {"\"UF\" = 'GO') OR (1 = 1 --", "A condição não pode conter comentários: \"--\"."},
      {"\"UF\" = 'GO' /* fim */", "A condição não pode conter comentários: \"/*\"."},
      // what the lexer refuses, in the clerk's words
      {"\"UF\" = 'GO')", "A condição tem parênteses sem par: confira cada \"(\" e \")\"."},
      {"(\"UF\" = 'GO'", "A condição tem parênteses sem par"},
      {"\"UF\" = 'GO", "A condição tem um texto ou nome entre aspas que não se fecha."},
  };
  for (const auto &c : recusadas) {
    // The dialog texts pile up over the loop, so the count taken here lets each pass look at its
    // own messages.
    const qsizetype antes = dialogs.Texts().size();
    dialogs.Answer(mrOk, "Erro no filtro!");
    dialogs.OnModal("F_FiltroGlobal", [&](TForm &form) {
      auto &filtro = static_cast<TF_FiltroGlobal &>(form);
      filtro.MemoWhere->SetText(QString::fromUtf8(c.condicao));
      Application->Invoke(&filtro, [&] { filtro.B_OK->Click(); });
      EXPECT_EQ(filtro.ModalResult(), mrNone) << c.condicao;
      filtro.B_Cancela->Click();
    });
    tela->B_Filtro->Click();
    const QStringList mensagens = dialogs.Texts().mid(antes).filter("Erro no filtro!");
    ASSERT_EQ(mensagens.size(), 1) << c.condicao;
    // The check is for contained text because some expected messages are given just in part, such
    // as the one that breaks off in the list of permitted functions.
    EXPECT_TRUE(mensagens[0].contains(QString::fromUtf8(c.mensagem))) << mensagens[0].toStdString();
    EXPECT_FALSE(mensagens[0].contains("segredo")) << c.condicao;
    EXPECT_EQ(tela->Q_Entidade->RecordCount(), 28) << c.condicao;
  }
  // Columns, literals (also with the markers inside), operators and the listed functions
  // stay the clerk's.
  dialogs.OnModal("F_FiltroGlobal", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal &>(form);
    // The comment marks and the word select are accepted here because they stand inside literals.
    // Apart from the test on UF, the parts hold for every row: round(ativa * 2) / 2 gives 0 for 0
    // and 1 for 1, and a numeric code does not start with x. The result is thus the twelve rows in
    // GO.
    filtro.MemoWhere->SetText("upper(\"UF\") = 'GO' AND nvl(\"RAZAO_SOCIAL\", '--') <> '/* select */'"
                              " AND substr(to_char(codigo_entidade), 1, 1) <> 'x' AND round(ativa * 2) / 2 >= 0");
    filtro.B_OK->Click();
  });
  tela->B_Filtro->Click();
  // no sort of its own: the rows in the order the table keeps them
  const QStringList codigos = Codigos(tela->Q_Entidade);
  EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()),
            QSet<QString>({"1002", "2001", "2002", "3001", "9001", "9002", "9003", "22001", "22003", "110001", "172500",
                           "172501"}));
  // A set drops duplicates, so the size is checked as well.
  EXPECT_EQ(codigos.size(), 12);
}

TEST_F(EntryGrid, ExtraConditionFiltersWithoutTheDialog) {
  TF_EntidadesAntigas *tela = Antiga();
  tela->AplicaFiltro("ATIVA = 0");
  EXPECT_EQ(Codigos(tela->Q_Entidade), QStringList{"1003"});
  EXPECT_EQ(tela->ULTIMA_CONDICAO_EXTRA, "ATIVA = 0");
  // The composed statement is checked: a broken condition ends the action with the message.
  dialogs.Answer(mrOk, "Erro no filtro!");
  // EAbort is the VCL's silent exception: the user has already seen the message, and the exception
  // just stops the action. The rows of the last good filter stay listed.
  EXPECT_THROW(tela->AplicaFiltro("ATIVA ="), EAbort);
  EXPECT_EQ(Codigos(tela->Q_Entidade), QStringList{"1003"});
}

TEST_F(EntryGrid, RefreshingOneRowWritesNothingAndMakesTheReadValuesTheStoredOnes) {
  TF_EntidadesAntigas *tela = Antiga();
  TQuery *q = tela->Q_Entidade;
  ASSERT_TRUE(q->Locate("ID_ENTIDADE", 4));
  // The change is made directly in the database, so the open query still holds the old name until
  // the row is read again.
  db.Exec("update kovra_ven.entidade set razao_social = 'NOVO NOME' where id_entidade = 4");
  tela->AtualizaValueFields("ID_ENTIDADE");
  EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL")->AsString(), "NOVO NOME");
  // Values read back must not count as an edit, or the next apply would write them to the table
  // again.
  EXPECT_FALSE(q->UpdatesPending());
  // The 26 characters are the length of the expected text with its final space. The check shows
  // that the update object still holds the screen's own statement after the refresh.
  EXPECT_EQ(static_cast<TUpdateSQL *>(q->UpdateObject())->ModifySQL()->Text().left(26), "UPDATE KOVRA_VEN.ENTIDADE ");

  db.Exec("delete from kovra_ven.entidade_email where id_entidade = 4");
  db.Exec("delete from kovra_ven.entidade where id_entidade = 4");
  tela->AtualizaValueFields("ID_ENTIDADE");
  EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL")->AsString(), "NOVO NOME");  // gone: the row stays as it was
}

TEST_F(EntryGrid, RefreshingOneRowTakesTheMainQuerysParametersByPosition) {
  TF_EntidadesAntigas *tela = Antiga();
  TQuery *q = tela->Q_Entidade;
  q->Close();
  q->SQL()->SetText("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, UF, ATIVA FROM KOVRA_VEN.ENTIDADE "
                    "WHERE UF = :UF_TELA");
  // The value GO is bound under the name UF_TELA, while the statement used for the refresh asks
  // for UF_INICIAL. Matched by name, that parameter would get no value; matched by position, the
  // first takes the first.
  q->ParamByName("UF_TELA")->SetAsString("GO");
  q->Open();
  // the initial statement names its parameter otherwise: only its position tells
  tela->SQL_INICIAL_Filtro = "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, UF, ATIVA FROM KOVRA_VEN.ENTIDADE "
                             "WHERE UF = :UF_INICIAL";
  ASSERT_FALSE(q->IsEmpty());
  const QString id = q->FieldByName("ID_ENTIDADE")->AsString();
  db.Exec("update kovra_ven.entidade set razao_social = 'RELIDA' where id_entidade = " + id);
  tela->AtualizaValueFields("ID_ENTIDADE");
  EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL")->AsString(), "RELIDA");
}

TEST_F(EntryGrid, PrintListsTheGridInAPreviewTitledAfterTheScreen) {
  TF_Entidades *tela = Nova();
  QStringList pagina;
  // The hook runs while the preview is open, the one time the listing form can be inspected, since
  // it is gone when the click returns. The page texts are copied out for the checks that follow.
  SetPreviewHook([&](TPrintPreviewDialog &dialog) {
    // An ASSERT inside a lambda leaves the lambda, not the test. The page list then stays empty,
    // and the ASSERT after the click ends the test.
    ASSERT_TRUE(F_Listagem5);
    pagina = F_Listagem5->PageTexts(0);
    // Pending events are handled first so that the dialog is painted before it is grabbed.
    QApplication::processEvents();
    dialog.grab().save(QString(KOVRA_BUILD_BIN_DIR) + "/../screens/entidades-listagem.png");
  });
  tela->B_Print->Click();
  EXPECT_EQ(F_Listagem5, nullptr);  // freed after the preview
  ASSERT_FALSE(pagina.isEmpty());
  EXPECT_TRUE(pagina.contains("Listagem Entidades"));
  // The listing heads the column with a readable title, not with the field name RAZAO_SOCIAL.
  EXPECT_TRUE(pagina.contains("Razão social"));
  EXPECT_TRUE(pagina.contains("SUPERMERCADO BOA COMPRA LTDA"));

  // Without a grid to list nothing happens.
  tela->Grid = nullptr;
  // The new hook replaces the first and reports a failure if a preview opens at all.
  SetPreviewHook([](TPrintPreviewDialog &) { ADD_FAILURE() << "no listing expected"; });
  tela->B_Print->Click();
}

}  // namespace
