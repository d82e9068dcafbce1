// The shared lookups, as the module start leaves them: the chosen value comes back,
// a cancel gives null, the searches bind the typed word and rewrite only their lines.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "TelaFixture.h"

#include <QTableView>

namespace {

const char *const EntidadesPesquisa = "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL FROM KOVRA_VEN.ENTIDADE";

class Lookup : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    db.Exec("update kovra_ven.entidade set razao_social = 'CASA D''OESTE LTDA' where id_entidade = 6");
  }
  template <class F>
  void Dialogo(const QString &nome, std::function<void(F &)> acao) {
    dialogs.OnModal(nome, [acao](TForm &form) { acao(static_cast<F &>(form)); });
  }
  static void Enter(TWinControl *controle) {
    controle->ParentForm()->SetActiveControl(controle);
    QTest::keyClick(controle->Widget(), Qt::Key_Return);
  }
};

TEST_F(Lookup, TheCallersStatementLookupReturnsTheChosenRowAndItsColumns) {
  ASSERT_TRUE(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->SQL()->SetText(QString(EntidadesPesquisa) + " WHERE RAZAO_SOCIAL LIKE :WordSearch");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  Dialogo<TF_PesquisaGlobal>("F_PesquisaGlobal", [](TF_PesquisaGlobal &f) {
    EXPECT_EQ(f.Query->RecordCount(), 28);  // an empty word matches every row
    EXPECT_EQ(f.ActiveControl(), f.Word_Search);
    f.RadioButton2->SetChecked(true);
    QTest::keyClicks(f.Word_Search->Widget(), "casa ");
    Enter(f.Word_Search);  // searches and goes to the grid
    EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
    EXPECT_EQ(Coluna(f.Query, "CODIGO_ENTIDADE"), QStringList({"22001", "1003", "2002"}));
    f.Query->Last();
    QTest::keyClick(f.DBGrid1->View(), Qt::Key_Return);  // OK1
  });
  QVariant resultado;
  F_PesquisaGlobal->Open(resultado);
  EXPECT_EQ(resultado.toInt(), 2002);
  EXPECT_EQ(F_PesquisaGlobal->GetResults(3).toString(), "CASA D'OESTE LTDA");
  EXPECT_FALSE(F_PesquisaGlobal->Query->Active());

  Dialogo<TF_PesquisaGlobal>("F_PesquisaGlobal", [](TF_PesquisaGlobal &f) { f.B_Cancela->Click(); });
  F_PesquisaGlobal->Open(resultado);
  EXPECT_TRUE(resultado.isNull());
}

TEST_F(Lookup, SearchByFieldBindsTheWordAndKeepsOneConditionLine) {
  ASSERT_TRUE(F_PesquisaGlobal2);
  Dialogo<TF_PesquisaGlobal2>("F_PesquisaGlobal2", [](TF_PesquisaGlobal2 &f) {
    EXPECT_TRUE(f.Panel1->Visible());
    EXPECT_EQ(f.ComboBox1->Text(), "RAZAO_SOCIAL");
    EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
    QTest::keyClicks(f.Word_Search->Widget(), "d'oeste");
    Enter(f.Word_Search);
    EXPECT_EQ(Coluna(f.Query, "CODIGO_ENTIDADE"), QStringList{"2002"});
    f.Word_Search->SetText("LTDA");
    f.B_Pesquisa->Click();
    EXPECT_EQ(f.Query->SQL()->Lines().filter(QRegularExpression("^WHERE ")).size(), 1);
    EXPECT_EQ(f.Query->SQL()->Lines().count("/* Clausula WHERE */"), 1);
    EXPECT_FALSE(f.Query->SQL()->Text().contains("LTDA"));
    EXPECT_EQ(f.Query->RecordCount(), 21);
    f.DBGrid1->TitleClicked(2);  // sorted by the name
    EXPECT_EQ(f.Query->SQL()->Lines().last(), "ORDER BY \"RAZAO_SOCIAL\"");
    EXPECT_EQ(f.Query->RecordCount(), 21);  // the condition stays
    f.ComboBox1->SetItemIndex(f.ComboBox1->Items()->IndexOf("CODIGO_ENTIDADE"));
    f.Word_Search->SetText("300");  // a number column is searched as its text
    f.B_Pesquisa->Click();
    EXPECT_EQ(Coluna(f.Query, "CODIGO_ENTIDADE"), QStringList({"73001", "73002", "73003", "73004", "3001"}));
    Grab(&f, "pesquisa-global2");
    f.DBGrid1->FireDblClick();
  });
  QVariant resultado;
  F_PesquisaGlobal2->Open(EntidadesPesquisa, 2, resultado, pgWordSearch, 1, 3);
  EXPECT_EQ(resultado.toInt(), 73001);

  Dialogo<TF_PesquisaGlobal2>("F_PesquisaGlobal2", [](TF_PesquisaGlobal2 &f) {
    EXPECT_FALSE(f.Panel1->Visible());
    EXPECT_FALSE(f.Pesquisar1->Enabled());
    QTest::keyClick(f.DBGrid1->View(), Qt::Key_Escape);
  });
  F_PesquisaGlobal2->Open(EntidadesPesquisa, 2, resultado);
  EXPECT_TRUE(resultado.isNull());
}

TEST_F(Lookup, NewerLookupHidesRowidConfirmsASingleRowAndStaysOnSeveral) {
  ASSERT_TRUE(F_PesquisaGlobal5);
  const QString sql = "SELECT ID_ENTIDADE \"ROWID\", CODIGO_ENTIDADE, RAZAO_SOCIAL FROM KOVRA_VEN.ENTIDADE";
  Dialogo<TF_PesquisaGlobal5>("F_PesquisaGlobal5", [](TF_PesquisaGlobal5 &f) {
    EXPECT_EQ(f.ComboBox2->Text(), "Iniciado");
    EXPECT_EQ(f.ComboBox1->Items()->ToList(), QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL"}));
    EXPECT_EQ(f.ComboBox1->Text(), "RAZAO_SOCIAL");  // the third field, ROWID counted
    QStringList colunas;
    for (TColumn *c : f.DBGrid1->VisibleColumns()) colunas << c->FieldName();
    EXPECT_EQ(colunas, QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL"}));
    EXPECT_EQ(f.Query->SQL()->Lines().last(), "ORDER BY \"CODIGO_ENTIDADE\"");
    EXPECT_FALSE(f.B_Localiza->Enabled());

    QTest::keyClicks(f.Word_Search->Widget(), "zz");
    EXPECT_TRUE(f.B_Localiza->Enabled());
    Enter(f.Word_Search);  // nothing found: the empty grid stays
    EXPECT_TRUE(f.Query->IsEmpty());
    EXPECT_EQ(f.ActiveControl(), f.DBGrid1);

    f.Word_Search->SetText("a");
    Enter(f.Word_Search);  // several: the first row, and the focus stays in the word
    Grab(&f, "pesquisa-global5");
    EXPECT_EQ(f.Query->RecordCount(), 6);
    EXPECT_EQ(f.Query->RecNo(), 1);
    EXPECT_EQ(f.ActiveControl(), f.Word_Search);
    EXPECT_EQ(f.ModalResult(), mrNone);

    f.Word_Search->SetText("casa d'");
    Enter(f.Word_Search);  // exactly one: confirmed
    EXPECT_EQ(f.ModalResult(), mrOk);
  });
  QVariant resultado;
  F_PesquisaGlobal5->Open(sql, 1, resultado, "CODIGO_ENTIDADE", pgWordSearch, 1, 3);
  EXPECT_EQ(resultado.toInt(), 6);
}

TEST_F(Lookup, AStatementThatFailsToOpenReachesTheCallerAndShowsNoDialog) {
  QVariant resultado = 1;
  EXPECT_THROW(F_PesquisaGlobal5->Open("SELECT NAO_EXISTE FROM KOVRA_VEN.ENTIDADE", 1, resultado), EDatabaseError);
  EXPECT_TRUE(resultado.isNull());
  EXPECT_FALSE(F_PesquisaGlobal5->Visible());
}

class MultiSelectLookup : public Lookup {
protected:
  // Without an action the dialog is not expected to show.
  std::optional<QStringList> Abre(const QString &sql, bool multipla,
                                  std::function<void(TF_PesquisaGlobal5Report &)> acao = {}) {
    TParametrosPesquisa &p = F_PesquisaGlobal5Report->parametrosPesquisa;
    p.Sql = sql;
    p.utilizaMultiplasSelecao = multipla;
    if (acao) Dialogo<TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report", acao);
    return F_PesquisaGlobal5Report->Open();
  }
  // A click whose search leaves several rows ends its action there.
  static void Clica(const std::function<void()> &clique) { Application->Invoke(nullptr, clique); }
};

TEST_F(MultiSelectLookup, TickedRowsComeBackAndTheActiveFlagFilters) {
  ASSERT_TRUE(F_PesquisaGlobal5Report);
  const QString sql = "SELECT 0 SEL, CODIGO_ENTIDADE, RAZAO_SOCIAL, ATIVA ATIVO FROM KOVRA_VEN.ENTIDADE";
  auto lista = Abre(sql, true, [this](TF_PesquisaGlobal5Report &f) {
    EXPECT_TRUE(f.pnlAtivo->Visible());
    EXPECT_TRUE(f.pnlMultiplasSelecao->Visible());
    EXPECT_EQ(f.Query->RecordCount(), 27);  // the first search: active rows only
    EXPECT_EQ(f.ComboBox1->Items()->ToList(), QStringList({"CODIGO_ENTIDADE", "RAZAO_SOCIAL"}));
    EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
    EXPECT_FALSE(f.ColunasDados[2]->Visible());  // two data columns only

    Clica([&] { f.chkInativos->SetChecked(true); });  // both: every row
    EXPECT_EQ(f.Query->RecordCount(), 28);
    f.chkAtivos->SetChecked(false);  // the single inactive row is taken at once
    EXPECT_EQ(f.ModalResult(), mrOk);
    f.SetModalResult(mrNone);

    dialogs.Answer(mrOk, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    f.chkInativos->SetChecked(false);
    EXPECT_EQ(Coluna(f.Query, "CODIGO_ENTIDADE"), QStringList{"1003"});  // the message, and the rows stay
    Clica([&] { f.chkAtivos->SetChecked(true); });
    EXPECT_EQ(f.Query->RecordCount(), 27);

    f.b_SelecionarTodos->Click();
    f.b_InverterSelecao->Click();
    Grab(&f, "pesquisa-global5report");
    ASSERT_TRUE(f.Query->Locate("CODIGO_ENTIDADE", 1001));
    f.Query->Edit();
    f.Query->FieldByName("SEL")->SetAsInteger(1);
    f.Query->Post();
    ASSERT_TRUE(f.Query->Locate("CODIGO_ENTIDADE", 9001));
    f.cxGrid1DBTableView1DblClick(&f);  // ticks the row and confirms
  });
  ASSERT_TRUE(lista.has_value());
  EXPECT_EQ(*lista, QStringList({"9001", "1001"}));
  EXPECT_FALSE(F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao);  // defaults back

  // Confirmed without a tick among several rows: an empty list, not a cancel.
  lista = Abre(sql, true, [](TF_PesquisaGlobal5Report &f) { f.B_OK->Click(); });
  ASSERT_TRUE(lista.has_value());
  EXPECT_TRUE(lista->isEmpty());

  lista = Abre(sql, true, [](TF_PesquisaGlobal5Report &f) { f.B_Cancela->Click(); });
  EXPECT_FALSE(lista.has_value());
}

TEST_F(MultiSelectLookup, SingleSelectReturnsTheRowAndAFailureReturnsNoList) {
  auto lista = Abre(QString(EntidadesPesquisa) + " WHERE ID_ENTIDADE = 6", false, [](TF_PesquisaGlobal5Report &f) {
    EXPECT_EQ(f.ModalResult(), mrOk);  // the first search found one row
  });
  ASSERT_TRUE(lista.has_value()) << falhas.join("\n").toStdString();
  EXPECT_EQ(*lista, QStringList({"6", "2002", "CASA D'OESTE LTDA"}));

  // "ATIVO" inside a column name switches the flag on, but there is no such column:
  // the failure is reported and no list comes back.
  lista = Abre("SELECT CODIGO_ENTIDADE, 1 ATIVOS FROM KOVRA_VEN.ENTIDADE", false);
  EXPECT_FALSE(lista.has_value());
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("ATIVO", Qt::CaseInsensitive)) << falhas[0].toStdString();
  falhas.clear();

  // More columns than the grid has: no partial list.
  lista = Abre("SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL", false);
  EXPECT_FALSE(lista.has_value());
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_TRUE(F_PesquisaGlobal5Report->parametrosPesquisa.Sql.isEmpty());
}

}  // namespace

namespace {

TEST_F(Lookup, ModuleStartCreatesTheLookupsAndExitFreesAllButTheMultiSelectOne) {
  ASSERT_TRUE(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
  EXPECT_EQ(F_PesquisaGlobal5Report->Owner(), Application);
  TF_PesquisaGlobal5Report *multipla = F_PesquisaGlobal5Report;
  FinalizaBiblioteca();  // LibExit's work
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(F_PesquisaGlobal2, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5Report, multipla);  // the application frees it at unload
  EXPECT_EQ(multipla->Caption(), "Pesquisa ");
}

}  // namespace
