// Field masks typed into a data-aware edit: the edit takes the field's EditMask,
// writes what fits it, and refuses what does not with the platform's message,
// leaving the field as it was.
#include "VclTestKit.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <MemData.h>

namespace {

struct MaskCase {
  const char *name, *mask, *typed, *stored;
};

// A stored value of "" marks text the mask refuses.
const MaskCase kCases[] = {
    {"CEP", "00000-000;1;_", "01310100", "01310-100"},
    {"CEP", "00000-000;1;_", "0131", ""},
    {"CPF", "000.000.000-00;0;_", "12345678909", "12345678909"},
    {"CNPJ", "00.000.000/0000-00;1;_", "45321987000184", "45.321.987/0001-84"},
    {"PLACA", ">LLL-0A00;1;_", "abc1d23", "ABC-1D23"},
    {"PLACA", ">LLL-0A00;1;_", "ab", ""},
    {"FONE", "(00) 00000-0000;0;_", "11987654321", "11987654321"},
    {"DATA", "!99/99/0000;1;_", "25122026", "25/12/2026"},
};

class MaskTest : public ScriptedScreen {
protected:
  MaskTest() : form(nullptr) {
    table = new TFDMemTable(&form);
    table->FieldDefs().Add("VALOR", ftString, 60);
    table->CreateDataSet();
    table->Append();
    table->FieldByName("VALOR")->SetAsString("antes");
    table->Post();
    source = new TDataSource(&form);
    source->SetDataSet(table);
    edit = CreateControl<TDBEdit>(&form, &form, "DBEdit1");
    other = CreateControl<TEdit>(&form, &form, "Edit2");
    other->SetTop(40);
    form.Show();
  }
  TForm form;
  TFDMemTable *table;
  TDataSource *source;
  TDBEdit *edit;
  TEdit *other;
};

TEST_F(MaskTest, EachCaseTypedIntoTheFieldsMask) {
  QStringList reported;
  for (const MaskCase &c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.typed);
    reported.clear();
    edit->SetDataSource(nullptr);
    table->FieldByName("VALOR")->SetEditMask(c.mask);
    edit->SetDataSource(source);
    edit->SetDataField("VALOR");
    EXPECT_EQ(edit->EditMask(), c.mask);
    edit->SetFocus();
    edit->SelectAll();
    QTest::keyClicks(edit->Widget(), c.typed);
    try {
      other->SetFocus();  // leaving the edit writes the field
    } catch (const Exception &e) {
      reported << e.Message();
    }
    if (*c.stored) {
      EXPECT_TRUE(reported.isEmpty()) << reported.join("; ").toStdString();
      table->Post();
      EXPECT_EQ(table->FieldByName("VALOR")->AsString(), c.stored);
    } else {
      ASSERT_EQ(reported.size(), 1);
      EXPECT_EQ(reported[0], "Valor de entrada inválido. Use a tecla Esc para abandonar as alterações");
      EXPECT_EQ(table->FieldByName("VALOR")->AsString(), "antes");
      table->Cancel();
    }
    table->Edit();
    table->FieldByName("VALOR")->SetAsString("antes");
    table->Post();
  }
}

TEST_F(MaskTest, AMaskSetOnTheControlWinsAndABlankMaskIsAnEmptyValue) {
  edit->SetEditMask("00000-000;1;_");
  table->FieldByName("VALOR")->SetEditMask("000.000.000-00;0;_");
  edit->SetDataSource(source);
  edit->SetDataField("VALOR");
  EXPECT_EQ(edit->EditMask(), "00000-000;1;_");
  edit->SetFocus();
  edit->SelectAll();
  QTest::keyClick(edit->Widget(), Qt::Key_Delete);
  other->SetFocus();
  table->Post();
  EXPECT_TRUE(table->FieldByName("VALOR")->AsString().remove('-').trimmed().isEmpty());
}

// A masked edit that keeps its literals out of its value compares what it shows, so showing
// the same record again (an Edit, a control's own SetText) is no change and fires no OnChange.
TEST_F(MaskTest, TheSameValueShownAgainIsNoChange) {
  table->FieldByName("VALOR")->SetEditMask("000.000.000-00;0;_");
  edit->SetDataSource(source);
  edit->SetDataField("VALOR");
  int changes = 0;
  edit->OnChange = [&changes](TComponent *) { ++changes; };
  table->Edit();
  table->FieldByName("VALOR")->SetAsString("12345678909");
  table->Post();
  ASSERT_EQ(edit->Text(), "12345678909");
  const int shown = changes;
  EXPECT_GE(shown, 1);
  table->Edit();
  edit->SetText("12345678909");
  table->Cancel();
  EXPECT_EQ(changes, shown);
  EXPECT_EQ(edit->Text(), "12345678909");
  table->Edit();
  table->FieldByName("VALOR")->SetAsString("98765432100");
  EXPECT_EQ(changes, shown + 1);
  EXPECT_EQ(edit->Text(), "98765432100");
  table->Cancel();
}

// Where the clerk reads a masked text field, a grid's cell and the bound edit show the same
// text, the value laid into the field's mask; entering and leaving the edit writes nothing, and
// what is typed is stored without the literals the mask leaves out.
TEST_F(MaskTest, AGridCellAndTheBoundEditShowAMaskedFieldAlike) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetBounds(0, 80, 500, 100);
  grid->SetDataSource(source);
  grid->AddColumn("VALOR", "Valor", 420);
  auto *label = CreateControl<TDBText>(&form, &form, "DBText1");
  label->SetTop(200);
  label->SetDataSource(source);
  label->SetDataField("VALOR");
  edit->SetDataSource(source);
  edit->SetDataField("VALOR");
  const struct {
    const char *mask, *value, *shown;
  } cases[] = {
      {"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_", "35231245321987000184550010000012341000012345",
       "35-2312-45.321.987/0001-84-55-001-000001234-100001234-5"},
      {"LLL 0A00", "ABC1D23", "ABC 1D23"},
      {"000.000.000-00;0;_", "1234", "123.4__.___-__"},
  };
  QTableView *view = grid->View();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mask);
    TField *valor = table->FieldByName("VALOR");
    valor->SetEditMask(c.mask);
    table->Edit();
    valor->SetAsString(c.value);
    table->Post();
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), c.shown);
    EXPECT_EQ(static_cast<QLineEdit *>(edit->Widget())->displayText(), c.shown);
    EXPECT_EQ(label->Caption(), c.shown);
    edit->SetFocus();
    other->SetFocus();
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(valor->AsString(), c.value);
    EXPECT_EQ(static_cast<QLineEdit *>(edit->Widget())->displayText(), c.shown);
  }
  edit->SetFocus();
  edit->SelectAll();
  QTest::keyClicks(edit->Widget(), "98765432100");
  other->SetFocus();
  table->Post();
  EXPECT_EQ(table->FieldByName("VALOR")->AsString(), "98765432100");
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "987.654.321-00");
  EXPECT_EQ(static_cast<QLineEdit *>(edit->Widget())->displayText(), "987.654.321-00");
}

TEST_F(MaskTest, RequiredFieldsRefuseToPostBlank) {
  table->FieldByName("VALOR")->SetRequired(true);
  table->Edit();
  table->FieldByName("VALOR")->SetAsString("   ");
  try {
    table->Post();
    FAIL() << "a blank required field was posted";
  } catch (const EDatabaseError &e) {
    EXPECT_EQ(e.Message(), "Field 'VALOR' must have a value");
  }
  table->Cancel();
  EXPECT_EQ(table->FieldByName("VALOR")->AsString(), "antes");
}

}  // namespace
