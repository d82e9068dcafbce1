// The demonstration screen over KOVRA.AUTO_TEXTO, driven offscreen as a user
// would: typing into data-aware edits, the popup shortcuts, Enter, the grid, a
// scripted confirmation, a modal child, and failures in handlers.
#include "DemoForm.h"
#include "ScreenDatabase.h"

#include <QComboBox>
#include <QTableView>

namespace {

class DemoScreenTest : public DatabaseScreen {
protected:
  void SetUp() override {
    DatabaseScreen::SetUp();
    form = CreateForm<TF_DemoAutoTexto>(nullptr);
    form->Show();
  }
  void TearDown() override {
    form->Free();
    DatabaseScreen::TearDown();
  }
  QString GridText(int row, int column) {
    return form->DBGrid1->RowText(row, form->DBGrid1->VisibleColumns()[size_t(column)]);
  }
  void Grab(const QString &name) { form->GrabToFile(ScreenFile(name)); }
  // The automatic texts of the demo, whatever other demo rows add to them.
  int Textos() { return Committed("select count(*) from kovra.auto_texto").toInt(); }

  TF_DemoAutoTexto *form = nullptr;
};

TEST_F(DemoScreenTest, TypingAndPostingWritesTheRowAndTheGridFollows) {
  Grab("demo-auto-texto");
  const int textos = Textos();
  EXPECT_EQ(form->DBGrid1->RowCount(), textos);
  EXPECT_EQ(form->DBEdit_Codigo->Text(), "1");
  EXPECT_EQ(form->DBLookup_Processo->Text(), "Envio de boletos de cobrança");
  EXPECT_EQ(form->ActiveControl(), form->DBEdit_Codigo);

  Press(form, Qt::Key_Return);  // Enter moves on: code, process, subject
  Press(form, Qt::Key_Return);
  ASSERT_EQ(form->ActiveControl(), form->DBEdit_Assunto);
  form->DBEdit_Assunto->SelectAll();
  Type(form, "Boletos em aberto");
  EXPECT_EQ(form->Q_AutoTexto->State(), dsEdit);
  EXPECT_EQ(form->StatusBar1->Panels(1)->Text(), "Alterando");
  Grab("demo-auto-texto-editing");
  Press(form, Qt::Key_S, Qt::ControlModifier);  // Grava1 clicks B_Grava

  EXPECT_EQ(form->Q_AutoTexto->State(), dsBrowse);
  EXPECT_EQ(Committed("select assunto from kovra.auto_texto where id_auto_texto = 1"), "Boletos em aberto");
  EXPECT_EQ(GridText(0, 2), "Boletos em aberto");

  // The grid moves the dataset, and the edits follow it.
  auto *view = form->DBGrid1->View();
  view->setCurrentIndex(view->model()->index(2, 0));
  EXPECT_EQ(form->Q_AutoTexto->RecNo(), 3);
  EXPECT_EQ(form->DBEdit_Assunto->Text(), "Pedido de compra");
  EXPECT_EQ(form->DBLookup_Processo->Text(), "Envio de pedidos de compra");
  EXPECT_EQ(form->StatusBar1->Panels(0)->Text(), QString("Registro 3 de %1").arg(textos));
  // ... and the dataset moves the grid.
  form->Q_AutoTexto->First();
  EXPECT_EQ(view->currentIndex().row(), 0);
}

TEST_F(DemoScreenTest, AChosenLookupRowIsWrittenAsItsKey) {
  auto *combo = static_cast<QComboBox *>(form->DBLookup_Processo->Widget());
  const int row = combo->findText("Envio de documentos fiscais");
  ASSERT_GE(row, 0);
  form->DBLookup_Processo->Choose(row);
  form->B_Grava->Click();
  EXPECT_EQ(Committed("select id_processo_notificacao from kovra.auto_texto where id_auto_texto = 1"), "3");
}

TEST_F(DemoScreenTest, TextTheFieldCannotTakeShowsTheConversionErrorAndKeepsTheValue) {
  QStringList reported;
  Application->OnException = [&](TComponent *, const Exception &e) { reported << e.Message(); };
  form->Q_AutoTexto->Edit();
  form->DBEdit_Codigo->SetText("1,2,3");  // as pasted: the characters are all numeric ones
  Press(form, Qt::Key_Return);
  ASSERT_EQ(reported.size(), 1);
  EXPECT_EQ(form->ActiveControl(), form->DBEdit_Codigo);
  EXPECT_EQ(form->Q_AutoTexto->FieldByName("ID_AUTO_TEXTO")->AsInteger(), 1);
  // Typed letters never reach a numeric field.
  form->DBEdit_Codigo->SetText("1");
  Type(form, "x");
  EXPECT_EQ(form->DBEdit_Codigo->Text(), "1");
  Press(form, Qt::Key_Escape);  // Sair1 (Esc) closes the screen
  EXPECT_FALSE(form->Visible());
}

TEST_F(DemoScreenTest, ScriptedConfirmationAndModalChild) {
  const int textos = Textos();
  dialogs.Answer(mrNo, "Deseja excluir registro?");
  Press(form, Qt::Key_Delete, Qt::ControlModifier);  // Exclui1: answered No, the row stays
  EXPECT_EQ(Textos(), textos);

  dialogs.OnModal("F_DemoDetalhe", [](TForm &child) {
    auto &detail = static_cast<TF_DemoDetalhe &>(child);
    EXPECT_EQ(detail.Edit1->Text(), "Boletos - <EMPRESA_RAZAO_SOCIAL>");
    Press(&detail, Qt::Key_Return);  // the default button
  });
  form->B_Detalhe->Click();
  EXPECT_EQ(form->Confirmado, "Boletos - <EMPRESA_RAZAO_SOCIAL>");

  dialogs.Answer(mrYes, "Deseja excluir registro?");
  form->B_Exclui->Click();
  EXPECT_EQ(Textos(), textos - 1);
  EXPECT_EQ(form->DBGrid1->RowCount(), textos - 1);
}

TEST_F(DemoScreenTest, FailuresInHandlersReachOnExceptionAndAbortReachesNothing) {
  QStringList reported;
  Application->OnException = [&](TComponent *sender, const Exception &e) { reported << sender->Name() + ": " + e.Message(); };
  form->Q_AutoTexto->BeforePost = [](TDataSet *) { throw Exception("Assunto obrigatório"); };
  form->Q_AutoTexto->Edit();
  static_cast<QAbstractButton *>(form->B_Grava->Widget())->click();
  EXPECT_EQ(reported, QStringList{"B_Grava: Assunto obrigatório"});
  EXPECT_EQ(form->Q_AutoTexto->State(), dsEdit);

  form->Q_AutoTexto->BeforePost = [](TDataSet *) { Abort(); };
  static_cast<QAbstractButton *>(form->B_Grava->Widget())->click();
  EXPECT_EQ(reported.size(), 1);
}

}  // namespace
