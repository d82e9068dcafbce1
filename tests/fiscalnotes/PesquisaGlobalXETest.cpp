// The fiscal-notes module's fourth lookup: the caller's statement between the markers, run
// through the provider into the client dataset the grid shows, ROWID hidden, the bound
// search that closes on one row and waits for a text, the title sort.
#include "C_PesquisaGlobalXE.h"
#include "TelaFixture.h"

namespace {

const char *const Entidades = "SELECT ROWID, ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL FROM KOVRA_VEN.ENTIDADE";

// The lines of the dialog's statement.
QStringList Linhas(TF_PesquisaGlobalXE &f) {
  QStringList linhas;
  for (int i = 0; i < f.query->SQL()->Count(); ++i) linhas << f.query->SQL()->Strings(i);
  return linhas;
}

class PesquisaXE : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    db.Exec("update kovra_ven.entidade set razao_social = 'CASA D''OESTE LTDA' where id_entidade = 6");
    dialogo = new TF_PesquisaGlobalXE(Application);
  }
  void TearDown() override {
    delete dialogo;
    TelaFixture::TearDown();
  }
  void Dialogo(std::function<void(TF_PesquisaGlobalXE &)> acao) {
    dialogs.OnModal("F_PesquisaGlobalXE", [acao](TForm &form) { acao(static_cast<TF_PesquisaGlobalXE &>(form)); });
  }
  TF_PesquisaGlobalXE *dialogo = nullptr;
};

TEST_F(PesquisaXE, ListsTheStatementWithTheMarkersAndReturnsTheChosenRow) {
  Dialogo([](TF_PesquisaGlobalXE &f) {
    const QString texto = f.query->SQL()->Text();
    EXPECT_EQ(Linhas(f).mid(3), QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */"})) << texto.toStdString();
    EXPECT_FALSE(texto.contains("ORDER BY \""));
    EXPECT_EQ(f.DBGrid1->DataSource()->DataSet(), f.cdsMain);
    EXPECT_GT(f.cdsMain->RecordCount(), 2);
    EXPECT_FALSE(f.cdsMain->FieldByName("ROWID")->Visible());
    EXPECT_EQ(f.ComboBox1->Items()->IndexOf("ROWID"), -1);
    EXPECT_EQ(f.ComboBox1->Text(), "RAZAO_SOCIAL");
    EXPECT_EQ(f.ComboBox2->Text(), "Contendo");
    EXPECT_EQ(f.Tag(), 1);
    f.cdsMain->Locate("ID_ENTIDADE", 6);
    Grab(&f, "pesquisa-xe");
    f.B_OK->Click();
  });
  QVariant resultado;
  dialogo->Open(Entidades, 3, resultado, "", pgWordSearch, 3, 4);
  EXPECT_EQ(resultado.toString(), db.Scalar("select codigo_entidade from kovra_ven.entidade where id_entidade = 6"));
  EXPECT_FALSE(dialogo->cdsMain->Active());
  EXPECT_FALSE(dialogo->query->Active());

  Dialogo([](TF_PesquisaGlobalXE &f) {
    EXPECT_EQ(Linhas(f).mid(3), QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"RAZAO_SOCIAL\""}));
    EXPECT_FALSE(f.Panel1->Visible());
    EXPECT_EQ(f.Tag(), 0);
    f.B_Cancela->Click();
  });
  dialogo->Open(Entidades, 2, resultado, " RAZAO_SOCIAL ");
  EXPECT_TRUE(resultado.isNull());
}

TEST_F(PesquisaXE, ASearchWithAQuoteFindsItsRowAndClosesOnIt) {
  // "&Localizar" waits for a search text, typed into the box the dialog opens on
  Dialogo([](TF_PesquisaGlobalXE &f) {
    EXPECT_FALSE(f.B_Localiza->Enabled());
    QTest::keyClicks(f.Word_Search->Widget(), "d'oeste");
    ASSERT_TRUE(f.B_Localiza->Enabled());
    Clica(f.B_Localiza);
  });
  QVariant resultado;
  dialogo->Open(Entidades, 2, resultado, "", pgWordSearch, 3, 4);
  EXPECT_EQ(resultado.toInt(), 6);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_ven.entidade where razao_social = 'CASA D''OESTE LTDA'"), "1");

  // Several rows: the first is current and the dialog stays; the title sorts by its column only.
  Dialogo([](TF_PesquisaGlobalXE &f) {
    f.Word_Search->SetText("LTDA");
    Application->Invoke(f.B_Localiza, [&f] { f.B_Localiza->Click(); });
    EXPECT_GT(f.cdsMain->RecordCount(), 1);
    EXPECT_EQ(f.cdsMain->RecNo(), 1);
    f.DBGrid1->OnTitleClick(f.DBGrid1->ColumnByFieldName("CODIGO_ENTIDADE"));
    f.DBGrid1->OnTitleClick(f.DBGrid1->ColumnByFieldName("ID_ENTIDADE"));
    const QString texto = f.query->SQL()->Text();
    EXPECT_EQ(texto.count("ORDER BY \""), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains("WHERE UPPER(\"RAZAO_SOCIAL\") LIKE :PESQUISA_VALOR"));
    QStringList ids = Coluna(f.cdsMain, "ID_ENTIDADE");
    QStringList ordenados = ids;
    std::sort(ordenados.begin(), ordenados.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ids, ordenados);
    f.B_Cancela->Click();
  });
  dialogo->Open(Entidades, 2, resultado, "", pgWordSearch, 3, 4);
}

}  // namespace
