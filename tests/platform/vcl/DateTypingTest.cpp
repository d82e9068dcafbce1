// Dates typed as a clerk types them, into the masked date edit (bound to a field) and into the
// date picker alike: the digits go where the caret is, a click or select-all starts at the
// first position, and an invalid date is refused with the old date kept.
#include "VclTestKit.h"

#include <DBCtrls.h>
#include <MemData.h>
#include <cxEdits.h>

#include <QCalendarWidget>
#include <QLineEdit>

namespace {

enum Start { SelectAll, ClickInTheYear, ClickThenRight };

struct DateCase {
  const char *name;
  Start start;
  int rights;  // Right presses after the click, each to the next digit
  const char *typed;
  const char *taken;  // "" when refused: 24/10/2026 stays
};

const DateCase kTypedDates[] = {
    {"select-all, whole date", SelectAll, 0, "01102026", "01/10/2026"},
    {"click in the year, whole date", ClickInTheYear, 0, "01102026", "01/10/2026"},
    {"click, whole date with its slashes", ClickInTheYear, 0, "01/10/2026", "01/10/2026"},
    {"select-all, whole date with its slashes", SelectAll, 0, "15/12/2027", "15/12/2027"},
    {"caret on the month, then a slash to the year", ClickThenRight, 2, "12/2027", "24/12/2027"},
    {"click, the day only", ClickInTheYear, 0, "15", "15/10/2026"},
    {"select-all, the day only", SelectAll, 0, "03", "03/10/2026"},
    {"caret on the month", ClickThenRight, 2, "12", "24/12/2026"},
    {"caret on the year", ClickThenRight, 4, "2027", "24/10/2027"},
    {"31 of February", ClickInTheYear, 0, "31022026", ""},
    {"month 13", ClickInTheYear, 0, "01132026", ""},
    {"day 00", SelectAll, 0, "00", ""},
};

class DateTypingTest : public ScriptedScreen {
protected:
  DateTypingTest() : form(nullptr) {
    table = new TFDMemTable(&form);
    table->FieldDefs().Add("EMISSAO", ftDate);
    table->CreateDataSet();
    table->Append();
    table->Post();
    auto *source = new TDataSource(&form);
    source->SetDataSet(table);
    masked = CreateControl<TDBDateEdit>(&form, &form, "DBDateEdit1");
    masked->SetDataSource(source);
    masked->SetDataField("EMISSAO");
    picker = CreateControl<TcxDateEdit>(&form, &form, "cxDateEdit1");
    picker->SetTop(30);
    other = CreateControl<TEdit>(&form, &form, "Edit1");
    other->SetTop(60);
    form.Show();
  }
  // Keys go where the keyboard sends them, to the focused widget (the picker, not its line).
  static void Begin(QLineEdit *line, const DateCase &c) {
    line->setFocus();
    if (c.start == SelectAll) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      return;
    }
    // a click at the year's end, where a click lands in an edit wider than its text
    const int x = line->fontMetrics().horizontalAdvance(line->text()) - 2;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    for (int i = 0; i < c.rights; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  }
  QLineEdit *MaskedLine() const { return qobject_cast<QLineEdit *>(masked->Widget()); }
  TForm form;
  TFDMemTable *table;
  TDBDateEdit *masked;
  TcxDateEdit *picker;
  TEdit *other;
};

const QDate kBefore(2026, 10, 24);  // what every case starts from

}  // namespace

TEST_F(DateTypingTest, TheMaskedEditTakesTheDigitsWhereTheCaretIs) {
  for (const DateCase &c : kTypedDates) {
    SCOPED_TRACE(c.name);
    table->Edit();
    table->FieldByName("EMISSAO")->SetAsDateTime(QDateTime(kBefore, QTime(0, 0)));
    table->Post();
    Begin(MaskedLine(), c);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    QString refusal;
    try {
      other->SetFocus();  // leaving the edit writes the field
    } catch (const Exception &e) {
      refusal = e.Message();
    }
    const QString taken = *c.taken ? c.taken : kBefore.toString("dd/MM/yyyy");
    if (*c.taken) {
      EXPECT_EQ(refusal, QString());
    } else {
      EXPECT_TRUE(refusal.contains("não é uma data válida")) << refusal.toStdString();
      table->Cancel();
    }
    if (table->State() != dsBrowse) table->Post();
    EXPECT_EQ(table->FieldByName("EMISSAO")->AsDateTime().date().toString("dd/MM/yyyy"), taken);
  }
}

TEST_F(DateTypingTest, ThePickerTakesTheDigitsWhereTheCaretIs) {
  auto *line = picker->Widget()->findChild<QLineEdit *>();
  ASSERT_NE(line, nullptr);
  int changes = 0;
  picker->OnChange = [&](TComponent *) { ++changes; };
  for (const DateCase &c : kTypedDates) {
    SCOPED_TRACE(c.name);
    picker->SetDate(kBefore);
    changes = 0;
    Begin(line, c);
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    other->SetFocus();
    const QString taken = *c.taken ? c.taken : kBefore.toString("dd/MM/yyyy");
    EXPECT_EQ(picker->Date().toString("dd/MM/yyyy"), taken);
    EXPECT_EQ(line->text(), taken);
    EXPECT_EQ(changes, *c.taken ? 1 : 0) << "a refused date is no change";
  }
}

TEST_F(DateTypingTest, ThePickersCalendarSpeaksPortuguese) {
  auto *editor = picker->Widget()->findChild<QCalendarWidget *>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->locale().standaloneMonthName(10), "outubro");
}

// A plain masked edit with a date mask (the invoicing screen's period) types so too.
TEST_F(DateTypingTest, APlainEditWithADateMaskTypesFromTheFirstPosition) {
  auto *periodo = CreateControl<TMaskEdit>(&form, &form, "DataInicial");
  periodo->SetTop(90);
  periodo->SetEditMask("!99/99/0000;1;_");
  periodo->SetText("24/10/2026");
  auto *line = qobject_cast<QLineEdit *>(periodo->Widget());
  Begin(line, kTypedDates[1]);  // a click in the year
  QTest::keyClicks(QApplication::focusWidget(), "01102026");
  EXPECT_EQ(periodo->Text(), "01/10/2026");
}
