// Shared behaviour of the base forms: the title-click sorting rules, the Enter rule
// of each family and the provider-flag helpers.
#include "C_Consult_Form5.h"
#include "C_DetailGrid2.h"
#include "C_DetailGrid5.h"
#include "C_EntryGrid2.h"
#include "C_EntryGrid5.h"
#include "C_Filter.h"
#include "C_Filter5.h"
#include "C_Form.h"
#include "C_Form5.h"
#include "C_Global_Form7.h"
#include "C_Print_Form5.h"
#include "C_PesquisaGlobal.h"
#include "TelaFixture.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <cxGrid.h>

namespace {

// Runs the title-click rules against real queries and compares both the rewritten statement and
// the resulting row order. Linhas and Codigos read the query member, so a test that builds its own
// grid instead of calling Grade must set it first.
class SortRules : public TelaFixture {
protected:
  // A grid over a query of three entities, shown on a form.
  TDBGrid *Grade(const QString &sql, const QString &uf = {}) {
    form = new TForm(nullptr);
    query = Consulta(form, sql);
    // A null uf means the statement has no :UF parameter; looking it up would fail. The value has
    // to be set before the query opens.
    if (!uf.isNull()) query->ParamByName("UF")->SetAsString(uf);
    auto *ds = new TDataSource(form);
    ds->SetDataSet(query);
    auto *grid = CreateControl<TDBGrid>(form, form, "DBGrid1");
    grid->SetDataSource(ds);
    query->Open();
    form->Show();
    return grid;
  }
  void TearDown() override {
    // The form owns the query, data source and grid, so they go with it, ahead of the base
    // fixture's clean-up. Tests that leave form null are fine, as deleting null does nothing.
    delete form;
    TelaFixture::TearDown();
  }
  QStringList Linhas() const { return query->SQL()->Lines(); }
  QString Codigos() const { return Coluna(query, "CODIGO_ENTIDADE").join(","); }

  TForm *form = nullptr;
  TQuery *query = nullptr;
};

// The second column's name contains a quote, written doubled in SQL, so a rule that quotes the
// name without doubling it again would produce a broken ORDER BY.
const char *const Entidades =
    "SELECT CODIGO_ENTIDADE, RAZAO_SOCIAL \"RAZAO\"\"SOCIAL\" FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE IN (1, 2, 3)";

TEST_F(SortRules, MarkerRuleAddsTheMarkersOnceAndReplacesTheSortOnTheNextClick) {
  TDBGrid *grid = Grade(Entidades);
  // This form neither owns nor shows the grid; the column passed in is enough for the rule to
  // reach the query.
  TF_Consult_Form5 consulta(nullptr);
  consulta.CliqueTitulo(grid->Columns(1));
  const QStringList primeira = Linhas();
  // The first click turns one line into four: the statement, two markers and the sort. The next
  // click may change the fourth line alone, which the size and the first three lines confirm.
  EXPECT_EQ(primeira.mid(1), QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                          "ORDER BY \"RAZAO\"\"SOCIAL\""}));
  EXPECT_EQ(Codigos(), "1002,1003,1001");  // the quoted name with its quote is sorted on

  consulta.CliqueTitulo(grid->Columns(0));
  EXPECT_EQ(Linhas().size(), primeira.size());
  EXPECT_EQ(Linhas().mid(0, 3), primeira.mid(0, 3));
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\"");
  EXPECT_EQ(Codigos(), "1001,1002,1003");
}

TEST_F(SortRules, BrowseVariantAddsNoWhereMarkerWhenTheTextHasOne) {
  TDBGrid *grid = Grade(QString(Entidades) + "\n/* Clausula WHERE */");
  TF_EntryGrid5 browse(nullptr);
  browse.CliqueTitulo(grid->Columns(0));
  // The marker already in the text is reused; a second one would leave two places for a condition.
  EXPECT_EQ(Linhas().count("/* Clausula WHERE */"), 1);
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\"");
}

TEST_F(SortRules, TextMarkerRuleWrapsOnceTogglesAndTellsTheBrowseForm) {
  auto *browse = new TF_EntryGrid2(nullptr);
  TQuery *principal = Consulta(browse, Entidades);
  auto *ds = new TDataSource(browse);
  ds->SetDataSet(principal);
  auto *grid = CreateControl<TDBGrid>(browse, browse, "DBGrid1");
  grid->SetDataSource(ds);
  principal->Open();
  browse->MainTableFiltro = principal;
  // Lets Linhas and Codigos see this browse form's query, since Grade is not used here.
  query = principal;

  browse->OnCliqueTitulo(grid->Columns(0));
  EXPECT_TRUE(principal->SQL()->Text().startsWith("SELECT * FROM (SELECT CODIGO_ENTIDADE"));
  // The direction is written into the statement as a trailing comment, so the text itself shows
  // which way the last click sorted: ASC, then DESC, then ASC again.
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\" ASC /* ORDER ASC */");
  // The browse form is told the quoted column without its direction.
  EXPECT_EQ(browse->ULTIMO_ORDER_BY_Filtro, "\"CODIGO_ENTIDADE\"");
  browse->OnCliqueTitulo(grid->Columns(0));
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\" DESC /* ORDER DESC */");
  EXPECT_EQ(Codigos(), "1003,1002,1001");
  browse->OnCliqueTitulo(grid->Columns(0));
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\" ASC /* ORDER ASC */");
  // Three clicks still leave one wrapper; wrapping again at each click would nest the statement
  // deeper every time.
  EXPECT_EQ(principal->SQL()->Text().count("SELECT * FROM ("), 1);

  // Without the toggle every click sorts ascending.
  OrdenaGridPorColuna(grid, grid->Columns(0));
  OrdenaGridPorColuna(grid, grid->Columns(0));
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\"");
  // Freed here because form is still null and TearDown would not reach it.
  browse->Free();
}

TEST_F(SortRules, KeywordRuleTogglesKeepsTheConditionAndDropsASortOnTheSameField) {
  TDBGrid *grid = Grade("SELECT CODIGO_ENTIDADE, UF FROM KOVRA_VEN.ENTIDADE\nWHERE UF = :UF", "GO");
  // This rule works on the SQL keywords instead of marker lines: the line break before WHERE
  // becomes a space and the keyword comes out in lower case, while the condition and its parameter
  // stay.
  OrdenaDBGridPorTitulo(grid, grid->Columns(0));
  EXPECT_TRUE(query->SQL()->Text().contains(" where UF = :UF order by \"CODIGO_ENTIDADE\" ASC /* ORDER ASC */"))
      << query->SQL()->Text().toStdString();
  EXPECT_EQ(Codigos(), "1002,2001,2002,3001,9001,9002,9003,22001,22003,110001,172500,172501");  // the parameter came back
  OrdenaDBGridPorTitulo(grid, grid->Columns(0));
  EXPECT_TRUE(Linhas().last().endsWith("order by \"CODIGO_ENTIDADE\" DESC /* ORDER DESC */"));
  EXPECT_TRUE(Codigos().startsWith("172501,"));
  OrdenaDBGridPorTitulo(grid, grid->Columns(0));
  EXPECT_TRUE(Linhas().last().endsWith("ASC /* ORDER ASC */"));

  // A statement already sorted by exactly the clicked field loses its sort.
  query->Close();
  // The sort matches exactly what the rule would write, but has no direction and no comment. The
  // click then removes it, leaving the space that stood before "order by".
  query->SQL()->SetText("SELECT CODIGO_ENTIDADE FROM KOVRA_VEN.ENTIDADE order by \"CODIGO_ENTIDADE\"");
  query->Open();
  OrdenaDBGridPorTitulo(grid, grid->Columns(0));
  EXPECT_EQ(Linhas(), QStringList({"SELECT CODIGO_ENTIDADE FROM KOVRA_VEN.ENTIDADE "}));
}

TEST_F(SortRules, KeywordRuleReportsAFailedReopenAndPutsTheOldStatementBack) {
  // "where" inside a column name is taken for the keyword: the rewrite breaks.
  TDBGrid *grid = Grade("SELECT CODIGO_ENTIDADE, 1 SOMEWHERE FROM KOVRA_VEN.ENTIDADE");
  const QString antigo = query->SQL()->Text();
  // The failure is announced in a message the user confirms; the EAbort that follows only ends the
  // operation, as that exception is by convention silent.
  dialogs.Answer(mrOk, "Erro no filtro!");
  EXPECT_THROW(OrdenaDBGridPorTitulo(grid, grid->Columns(0)), EAbort);
  // Both checks matter: the old text must be back and the query open again, or the user would be
  // left with an empty grid.
  EXPECT_EQ(query->SQL()->Text(), antigo);
  EXPECT_TRUE(query->Active());
}

TEST_F(SortRules, DevExpressViewRuleTogglesWithTheColumnSortOrder) {
  form = new TForm(nullptr);
  // Owned by form, so TearDown frees the browse form together with its grid, view and column.
  auto *browse = new TF_EntryGrid5(form);
  query = browse->MainTable;
  query->SQL()->SetText(Entidades);
  auto *grid = CreateControl<TcxGrid>(browse, browse, "cxGrid1");
  auto *view = new TcxGridDBTableView(browse);
  view->SetDataSource(browse->DS_MainTable);
  grid->SetActiveView(view);
  TcxGridDBColumn *codigo = view->CreateColumn("cxCodigo", "CODIGO_ENTIDADE");
  query->Open();
  browse->CliqueTituloCxGrid(grid, codigo);
  // No direction comment is written in this rule: the toggle follows the column's own sort order,
  // so the same column object has to receive both clicks.
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\" ASC");
  browse->CliqueTituloCxGrid(grid, codigo);
  EXPECT_EQ(Linhas().last(), "ORDER BY \"CODIGO_ENTIDADE\" DESC");
  EXPECT_EQ(Codigos(), "1003,1002,1001");
  EXPECT_EQ(Linhas().count("/* Clausula WHERE */"), 1);
}

// ---- Enter ----------------------------------------------------------------------

// A form of each family with an edit, a memo, a grid and a last edit, in tab order.
struct EnterCase {
  const char *familia;
  // A function and not a ready form, because the parameter values are built when the tests are
  // registered, before the fixture has set anything up.
  std::function<TForm *()> cria;
  // True when Enter leaves the memo for the grid; false when the focus stays in the memo.
  bool moveNoMemo;
  // True when Enter leaves the grid for the last edit; false when it moves between the grid's
  // cells.
  bool moveNaGrade;
};

// Runs the one test body below for each entry of the Families list.
class EnterRule : public TelaFixture, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterRule, MovesOnOrStaysByTheControl) {
  TForm *tela = GetParam().cria();
  auto *edit = CreateControl<TEdit>(tela, tela, "Edit1");
  edit->SetBounds(10, 80, 100, 23);
  auto *memo = CreateControl<TMemo>(tela, tela, "Memo1");
  memo->SetBounds(10, 110, 100, 60);
  TQuery *dados = Consulta(tela, "SELECT CODIGO_ENTIDADE, UF FROM KOVRA_VEN.ENTIDADE");
  auto *ds = new TDataSource(tela);
  ds->SetDataSet(dados);
  auto *grade = CreateControl<TDBGrid>(tela, tela, "DBGrid1");
  grade->SetBounds(120, 80, 200, 100);
  grade->SetDataSource(ds);
  auto *ultimo = CreateControl<TEdit>(tela, tela, "Edit2");
  ultimo->SetBounds(10, 190, 100, 23);
  // Enter follows the tab order, so a control that is no tab stop would be skipped and the
  // expected next control would be wrong.
  for (TWinControl *c : std::initializer_list<TWinControl *>{edit, memo, grade, ultimo}) c->SetTabStop(true);
  dados->Open();
  tela->Show();

  auto enter = [&](TWinControl *em) {
    tela->SetActiveControl(em);
    // The widget with the focus may be an inner part of the control, so the key goes there; the
    // control's own widget serves when Qt reports no focus.
    QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : em->Widget();
    QTest::keyClick(alvo, Qt::Key_Return);
    return tela->ActiveControl();
  };
  EXPECT_EQ(enter(edit), memo) << GetParam().familia;
  EXPECT_EQ(enter(memo), GetParam().moveNoMemo ? static_cast<TWinControl *>(grade) : memo) << GetParam().familia;
  if (GetParam().moveNaGrade) {
    EXPECT_EQ(enter(grade), ultimo) << GetParam().familia;
  } else {
    // The query has two columns, 0 and 1, so Enter on index 1 must come back to 0 with the grid
    // still active.
    grade->SetSelectedIndex(1);  // the last column: Enter wraps to the first
    EXPECT_EQ(enter(grade), grade) << GetParam().familia;
    EXPECT_EQ(grade->SelectedIndex(), 0) << GetParam().familia;
  }
  tela->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Families, EnterRule,
    ::testing::Values(EnterCase{"TF_Single_Form", [] { return CreateForm<TF_Single_Form>(nullptr); }, true, false},
                      EnterCase{"TF_Single_Form5", [] { return CreateForm<TF_Single_Form5>(nullptr); }, false, false},
                      // the error form's inconsistency list is one of them
                      EnterCase{"TF_ProcessarContabilizacaoInconsistencia",
                                [] { return CreateForm<TF_ProcessarContabilizacaoInconsistencia>(nullptr); }, false,
                                false},
                      EnterCase{"TF_EntryGrid2",
                                [] {
                                  auto *browse = CreateForm<TF_EntryGrid2>(nullptr);
                                  // This family is given an open main query before it is shown;
                                  // the other entries need none for this test.
                                  browse->MainTable = Consulta(browse, "SELECT 1 FROM DUAL");
                                  return browse;
                                },
                                true, true},
                      EnterCase{"TF_DetailGrid2", [] { return CreateForm<TF_DetailGrid2>(nullptr); }, false, false},
                      EnterCase{"TCF_Global_Form7", [] { return CreateForm<TCF_Global_Form7>(nullptr); }, true, false}),
    [](const auto &info) { return std::string(info.param.familia); });

TEST_F(TelaFixture, EnterWithoutAFocusedControlDoesNothingInTheNewerParameterDialog) {
  TFilter5 dialogo(nullptr);
  // The key is passed by reference, so a handler that swallowed it would change it. It must stay a
  // carriage return, and the missing active control must not be used.
  QChar key = u'\r';
  dialogo.FormKeyPress(&dialogo, key);
  EXPECT_EQ(key, u'\r');
  EXPECT_EQ(dialogo.ActiveControl(), nullptr);
}

// ---- provider flags ---------------------------------------------------------------

TEST_F(TelaFixture, FlagHelpersSetTheKeyAndFailOnAnUnknownField) {
  TCF_Global_Form7 tela(nullptr);
  TQuery *dados = Consulta(&tela, "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, UF FROM KOVRA_VEN.ENTIDADE");
  dados->Open();
  // Set beforehand so that the later check proves something: hiding the field has to clear
  // Required as well.
  dados->FieldByName("UF")->SetRequired(true);
  // Names match whatever their case. The two listed fields get all three flags, and RAZAO_SOCIAL,
  // which is not listed, is left with pfInUpdate alone.
  tela.SetFlagKey(dados, {"ID_ENTIDADE", "codigo_entidade"});
  const TProviderFlags chave = pfInUpdate | pfInWhere | pfInKey;
  EXPECT_EQ(dados->FieldByName("ID_ENTIDADE")->ProviderFlags(), chave);
  EXPECT_EQ(dados->FieldByName("CODIGO_ENTIDADE")->ProviderFlags(), chave);
  EXPECT_EQ(dados->FieldByName("RAZAO_SOCIAL")->ProviderFlags(), pfInUpdate);

  tela.SetFlagField(dados, {"UF"}, pfHidden);
  EXPECT_EQ(dados->FieldByName("UF")->ProviderFlags(), pfHidden);
  EXPECT_FALSE(dados->FieldByName("UF")->Required());

  EXPECT_THROW(tela.SetFlagKey(dados, {"NAO_EXISTE"}), EDatabaseError);
  EXPECT_EQ(dados->FieldByName("RAZAO_SOCIAL")->ProviderFlags(), pfInUpdate);  // nothing changed
  EXPECT_THROW(tela.SetFlagField(dados, {"NAO_EXISTE"}, pfInUpdate), EDatabaseError);
}

}  // namespace

namespace {

TEST_F(TelaFixture, ParameterDialogsCloseAlikeInTheOlderFamilyAndByResultInTheNewer) {
  TFilter antigo(nullptr);
  dialogs.OnModal("Filter", [](TForm &f) { static_cast<TFilter &>(f).B_OK->Click(); });
  dialogs.OnModal("Filter", [](TForm &f) { static_cast<TFilter &>(f).B_Cancela->Click(); });
  // One call meets the OK button and the other the cancel button. Both must return the same value,
  // so callers of the older dialog cannot tell them apart by the result; the evaluation order of
  // the two calls does not matter.
  EXPECT_EQ(antigo.ShowModal(), antigo.ShowModal());

  TFilter5 novo(nullptr);
  auto *edit = CreateControl<TEdit>(&novo, &novo, "Edit1");
  edit->SetTop(60);
  // SpeedButton2 confirms and SpeedButton1 cancels, the reverse of what their numbers might
  // suggest.
  dialogs.OnModal("Filter5", [](TForm &f) { static_cast<TFilter5 &>(f).SpeedButton2->Click(); });
  EXPECT_EQ(novo.ShowModal(), mrOk);
  EXPECT_EQ(novo.ActiveControl(), nullptr);  // a pending edit was written
  dialogs.OnModal("Filter5", [](TForm &f) { static_cast<TFilter5 &>(f).SpeedButton1->Click(); });
  EXPECT_EQ(novo.ShowModal(), mrCancel);
}

}  // namespace

namespace {

TEST_F(TelaFixture, NewerFormsSpeakTheModulesLanguage) {
  auto *detalhe = CreateForm<TF_DetailGrid5>(nullptr);
  auto *browse = CreateForm<TF_EntryGrid5>(nullptr);
  auto *impressao = CreateForm<TF_Print_Form5>(nullptr);
  // The forms already exist at this point, so the switch has to reach open forms and not just
  // those created later. The texts expected for language 3 are English and those for 1 Portuguese.
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
  EXPECT_EQ(detalhe->siLang_F_DetailGrid5->GetText("IDS_1"), "Do you save record?");
  EXPECT_EQ(browse->siLang_F_EntryGrid5->GetText("IDS_0"), "Report");
  EXPECT_EQ(impressao->B_Sair->Caption(), "E&xit");
  EXPECT_EQ(impressao->Caption(), "Report");
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  EXPECT_EQ(impressao->B_Visualiza->Hint(), "Exibir o relatório em vídeo");
  for (TForm *f : std::initializer_list<TForm *>{detalhe, browse, impressao}) f->Free();
}

}  // namespace
