// The demonstration screens driven offscreen as a user would, grabbed to PNG at each
// step: browse, filter, sort, open a record, edit and save.
#include "C_FiltroGlobal2.h"
#include "DemoEntidades.h"
#include "TelaFixture.h"

namespace {

class DemoEntidades : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    tela = CreateForm<TF_Entidades>(nullptr);
    tela->Show();
  }
  void TearDown() override {
    tela->Free();
    TelaFixture::TearDown();
  }
  TF_Entidades *tela = nullptr;
};

TEST_F(DemoEntidades, BrowseFilterSortOpenEditAndSave) {
  Grab(tela, "entidades-1-browse");
  EXPECT_EQ(tela->MainTable->RecordCount(), 28);
  EXPECT_TRUE(tela->B_Altera->Enabled());

  // Filter: one criteria row, UF = GO.
  dialogs.OnModal("F_FiltroGlobal2", [](TForm &form) {
    auto &filtro = static_cast<TF_FiltroGlobal2 &>(form);
    filtro.DBNavigator1->BtnClick(nbInsert);
    filtro.DBComboBox1->SetItemIndex(filtro.DBComboBox1->Items()->IndexOf("UF"));
    filtro.Q_Criterio->FieldByName("CAMPO")->SetAsString("UF");
    filtro.Q_Criterio->FieldByName("VALOR1")->SetAsString("GO");
    filtro.DBNavigator1->BtnClick(nbInsert);
    filtro.Q_Criterio->FieldByName("CAMPO")->SetAsString("ATIVA");
    filtro.Q_Criterio->FieldByName("VALOR1")->SetAsString("1");
    Grab(&filtro, "entidades-2-filtro");
    filtro.B_OK->Click();
  });
  tela->B_Filtro->Click();
  EXPECT_EQ(Coluna(tela->MainTable, "UF"), QStringList(12, "GO"));
  Grab(tela, "entidades-3-filtrada");

  // Sort by the company name: a click on the column title.
  tela->DBGrid1->TitleClicked(1);
  const QStringList nomes = Coluna(tela->MainTable, "RAZAO_SOCIAL");
  QStringList ordenados = nomes;
  std::sort(ordenados.begin(), ordenados.end());
  EXPECT_EQ(nomes, ordenados);
  EXPECT_EQ(Coluna(tela->MainTable, "UF"), QStringList(12, "GO"));  // the filter stays
  Grab(tela, "entidades-4-ordenada");

  // Open the first row, change its trade name and save.
  ASSERT_TRUE(tela->MainTable->Locate("RAZAO_SOCIAL", "ATACADAO CENTRO OESTE LTDA"));
  dialogs.OnModal("F_EntidadeDetalhe", [](TForm &form) {
    auto &detalhe = static_cast<TF_EntidadeDetalhe &>(form);
    EXPECT_EQ(detalhe.DBEdit_RazaoSocial->Text(), "ATACADAO CENTRO OESTE LTDA");
    detalhe.SetActiveControl(detalhe.DBEdit_Fantasia);
    detalhe.DBEdit_Fantasia->SelectAll();
    QTest::keyClicks(detalhe.DBEdit_Fantasia->Widget(), "ATACADAO GOIANIA");
    Grab(&detalhe, "entidades-5-detalhe");
    QTest::keyClick(detalhe.DBEdit_Fantasia->Widget(), Qt::Key_S, Qt::ControlModifier);  // Grava1
  });
  tela->B_Altera->Click();
  EXPECT_EQ(Committed("select fantasia from kovra_ven.entidade where id_entidade = 2"), "ATACADAO GOIANIA");
  EXPECT_EQ(tela->MainTable->FieldByName("FANTASIA")->AsString(), "ATACADAO GOIANIA");
  EXPECT_FALSE(tela->MainTable->UpdatesPending());
  Grab(tela, "entidades-6-gravada");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
