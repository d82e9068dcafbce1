// Field masks typed into a data-aware edit: the edit takes the field's EditMask,
// writes what fits it, and refuses what does not with the platform's message,
// leaving the field as it was.
#include "VclTestKit.h"

#include <DBCtrls.h>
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
    table->FieldDefs().Add("VALOR", ftString, 30);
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

// A value laid into a mask: literals written (and passed over when the value has them),
// missing positions blank.
TEST(FormatMaskText, LaysTheValueIntoTheMask) {
  const struct {
    const char *mask, *value, *expected;
  } cases[] = {
      {"99999-999;1;_", "74000100", "74000-100"},
      {"99999-999;1;_", "74000-100", "74000-100"},
      {"999,99;1; ", "12", "12 ,  "},
      {"999,99;1; ", "123,45", "123,45"},
      {"(99) 9999-9999", "6232", "(62) 32__-____"},
      {"\\A99;1; ", "12", "A12"},
  };
  for (const auto &c : cases) EXPECT_EQ(FormatMaskText(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}
