// Data-aware controls and the grid over an in-memory table: values shown and
// written, the grid's rows as displayed, multi-selection by bookmarks, the check
// column, footer sums and cell drawing on the drawn row.
#include "VclTestKit.h"

#include <QAbstractItemView>
#include <QCalendarWidget>

#include <ComCtrls.h>
#include <DBGrids.h>
#include <DBDateEditCalendar.h>
#include <DBTimeEdit.h>
#include <MemData.h>
#include <cxEdits.h>
#include <cxGrid.h>
#include <cxGridNewItemRow.h>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace {

class DataAwareTest : public ScriptedScreen {
protected:
  DataAwareTest() : form(nullptr) {
    table = new TFDMemTable(&form);
    table->FieldDefs().Add("NUMERO", ftInteger);
    table->FieldDefs().Add("SITUACAO", ftString, 1);
    table->FieldDefs().Add("VALOR", ftFloat);
    table->FieldDefs().Add("SELECAO", ftInteger);
    table->CreateDataSet();
    const QVariantList rows[] = {{30, "G", 10.5, 0}, {10, "C", 200.0, 0}, {20, "G", 1000.25, 0}};
    for (const QVariantList &row : rows) {
      table->Append();
      for (int i = 0; i < row.size(); ++i) table->Fields(i)->SetValue(row[i]);
      table->Post();
    }
    table->First();
    source = new TDataSource(&form);
    source->SetDataSet(table);
  }
  // A control on that parent bound to that field of the table.
  template <class T>
  T *Bound(TWinControl *parent, const QString &name, const QString &field) {
    T *control = CreateControl<T>(&form, parent, name);
    control->SetDataSource(source);
    control->SetDataField(field);
    return control;
  }
  // The situations' list (CODIGO, NOME), empty, and a lookup of SITUACAO on that parent
  // showing its names.
  TDataSource *MakeSituations() {
    situations = new TFDMemTable(&form);
    situations->FieldDefs().Add("CODIGO", ftString, 1);
    situations->FieldDefs().Add("NOME", ftString, 20);
    situations->CreateDataSet();
    auto *list = new TDataSource(&form);
    list->SetDataSet(situations);
    return list;
  }
  TDBLookupComboBox *SituationLookup(TWinControl *parent, const QString &name, TDataSource *list) {
    auto *lookup = Bound<TDBLookupComboBox>(parent, name, "SITUACAO");
    lookup->SetListSource(list);
    lookup->SetKeyField("CODIGO");
    lookup->SetListField("NOME");
    return lookup;
  }
  // Two pages on the form, the first one shown.
  void MakePages() {
    pages = CreateControl<TPageControl>(&form, &form, "pages");
    first = CreateControl<TTabSheet>(&form, pages, "tsPrimeira");
    second = CreateControl<TTabSheet>(&form, pages, "tsSegunda");
  }
  TForm form;
  TFDMemTable *table;
  TDataSource *source;
  TPageControl *pages = nullptr;
  TTabSheet *first = nullptr, *second = nullptr;
  TFDMemTable *situations = nullptr;
};

TEST_F(DataAwareTest, CheckBoxAndRadioGroupShowAndWriteTheirValues) {
  auto *box = CreateControl<TcxDBCheckBox>(&form, &form, "chkSelecao");  // "1" / "0"
  box->SetDataSource(source);
  box->SetDataField("SELECAO");
  auto *group = CreateControl<TDBRadioGroup>(&form, &form, "rgSituacao");
  group->Items()->SetText("Gerada\nCancelada");
  group->SetValues({"G", "C"});
  group->SetDataSource(source);
  group->SetDataField("SITUACAO");
  int groupClicks = 0;
  group->OnClick = [&](TComponent *) { ++groupClicks; };
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(group->ItemIndex(), 0);
  table->Next();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(groupClicks, 0) << "showing the field is no click";

  form.Show();
  static_cast<QAbstractButton *>(box->Widget())->click();
  static_cast<QAbstractButton *>(group->Controls(0)->Widget())->click();
  EXPECT_EQ(table->State(), dsEdit);
  EXPECT_EQ(table->FieldByName("SELECAO")->AsInteger(), 1);
  EXPECT_EQ(table->FieldByName("SITUACAO")->AsString(), "G");
  EXPECT_EQ(groupClicks, 1);
  table->Cancel();
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(group->ItemIndex(), 1);
}

// A bound group on a page not shown answers its record's item at once and shows it when
// drawn (the page shown, or the form grabbed), with no click and nothing written; the items
// changed meanwhile, a click of the clerk's after it is one.
TEST_F(DataAwareTest, RadioGroupsOnAHiddenPageShowTheirRecordsItemWhenDrawn) {
  MakePages();
  auto bound = [&](TWinControl *parent, const QString &name) {
    auto *group = Bound<TDBRadioGroup>(parent, name, "SITUACAO");
    group->Items()->SetText("Gerada\nCancelada");
    group->SetValues({"G", "C"});
    return group;
  };
  auto checked = [](TDBRadioGroup *group) {
    QString marks;
    for (int i = 0; i < group->ControlCount(); ++i)
      marks += static_cast<QAbstractButton *>(group->Controls(i)->Widget())->isChecked() ? 'x' : '-';
    return marks.toStdString();
  };
  TDBRadioGroup *drawn = bound(&form, "rgDesenhado"), *group = bound(second, "rgSituacao");
  int clicks = 0;
  group->OnClick = drawn->OnClick = [&](TComponent *) { ++clicks; };
  const QRect at(drawn->Widget()->mapTo(form.Widget(), QPoint()), drawn->Widget()->size());
  const QImage gerada = form.Grab().copy(at);
  EXPECT_EQ(checked(drawn), "x-");
  table->Next();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(group->Value(), "C");
  EXPECT_NE(form.Grab().copy(at), gerada) << "the grab of a form not shown draws the record's item";
  EXPECT_EQ(checked(drawn), "-x");
  EXPECT_TRUE(group->Buttons(1)->Checked()) << "a button asked for is checked as its group says";

  form.Show();
  pages->SetActivePage(first);
  table->Next();
  table->Edit();
  table->Cancel();
  pages->SetActivePage(second);
  EXPECT_EQ(checked(group), "x-");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(table->State(), dsBrowse) << "showing the field wrote nothing";

  pages->SetActivePage(first);
  group->Items()->SetText("Cancelada");  // "G" gone with the items
  group->SetValues({"C"});
  pages->SetActivePage(second);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(checked(group), "-");
  static_cast<QAbstractButton *>(group->Controls(0)->Widget())->click();
  EXPECT_EQ(table->State(), dsEdit);
  EXPECT_EQ(table->FieldByName("SITUACAO")->AsString(), "C");
  EXPECT_EQ(clicks, 1);
}

// A bound combo shows its record's value as the first item of that text in any case, record
// after record and whatever its list went through in between; a value not in the list of an
// editable one stays its text, with no item.
TEST_F(DataAwareTest, ComboBoxesShowTheFirstItemOfTheirFieldsValueAsTheListChanges) {
  auto *list = Bound<TDBComboBox>(&form, "cbSituacao", "SITUACAO");
  list->SetStyle(csDropDownList);
  auto *typed = Bound<TDBComboBox>(&form, "cbSituacaoDigitada", "SITUACAO");
  list->Items()->SetText("X\nc\nC\ng\nG");
  typed->Items()->SetText("G");
  auto shown = [&] {
    QStringList out;
    for (table->First(); !table->Eof(); table->Next())
      out << QString("%1:%2/%3:%4").arg(list->ItemIndex()).arg(list->Text()).arg(typed->ItemIndex()).arg(typed->Text());
    return out.join(' ').toStdString();
  };
  EXPECT_EQ(shown(), "3:g/0:G 1:c/-1:C 3:g/0:G");
  EXPECT_EQ(shown(), "3:g/0:G 1:c/-1:C 3:g/0:G") << "the same the second time round";
  list->Items()->Insert(0, "G");
  list->Items()->Delete(2);
  typed->Items()->SetText("C\nG");
  EXPECT_EQ(shown(), "0:G/1:G 2:C/0:C 0:G/1:G");
  list->Items()->SetStrings(0, "Z");
  typed->Items()->Clear();
  EXPECT_EQ(shown(), "3:g/-1:G 2:C/-1:C 3:g/-1:G");
}

// An opening tells the controls twice (active, then layout) and they bind once: they still
// reach the fields of a layout that changed, and a lookup the rows of its reopened list.
TEST_F(DataAwareTest, ReopenedTablesBringTheirNewFieldsAndRowsToTheControls) {
  TDataSource *lista = MakeSituations();
  TFDMemTable *situacoes = situations;
  auto *lookup = SituationLookup(&form, "lcSituacao", lista);
  auto *edit = Bound<TDBEdit>(&form, "edNumero", "NUMERO");
  // the same list on a page not shown: its rows are there when it is read or shown
  MakePages();
  auto *escondido = SituationLookup(second, "lcSituacaoEscondida", lista);
  form.Show();
  auto *combo = static_cast<QComboBox *>(lookup->Widget());
  auto *comboEscondido = static_cast<QComboBox *>(escondido->Widget());
  situacoes->Close();
  situacoes->Open();
  for (const auto &[codigo, nome] : {std::pair{"G", "Gerada"}, {"C", "Cancelada"}}) {
    situacoes->Append();
    situacoes->FieldByName("CODIGO")->SetAsString(codigo);
    situacoes->FieldByName("NOME")->SetAsString(nome);
    situacoes->Post();
  }
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(lookup->Text(), "Gerada") << "the first record is 'G'";
  EXPECT_EQ(escondido->Text(), "Gerada");
  situacoes->Edit();
  situacoes->FieldByName("NOME")->SetAsString("Cancelada de novo");
  situacoes->Post();
  pages->SetActivePage(second);
  EXPECT_EQ(comboEscondido->count(), 2);
  EXPECT_EQ(comboEscondido->itemText(1), "Cancelada de novo") << "what the list went through while hidden";
  pages->SetActivePage(first);
  // NUMERO is text now: the edit shows the new field's value, the lookup its row
  table->Close();
  table->FieldDefs().Clear();
  table->FieldDefs().Add("NUMERO", ftString, 10);
  table->FieldDefs().Add("SITUACAO", ftString, 1);
  table->Open();
  table->Append();
  table->FieldByName("NUMERO")->SetAsString("A-7");
  table->FieldByName("SITUACAO")->SetAsString("C");
  table->Post();
  EXPECT_EQ(edit->Text(), "A-7");
  EXPECT_EQ(lookup->Text(), "Cancelada de novo");
}

// A field written in code shows in the edits bound to it at once, in no other, and follows an
// edit moved to another field or a table reopened with new fields.
TEST_F(DataAwareTest, AFieldWrittenShowsInTheEditsOfThatFieldAsTheyAreBoundNow) {
  auto *numero = Bound<TDBEdit>(&form, "edNumero", "NUMERO");
  auto *valor = Bound<TDBEdit>(&form, "edValor", "VALOR");
  auto *outro = Bound<TDBEdit>(&form, "edOutro", "NUMERO");
  form.Show();
  const auto shown = [&] {
    return QStringList{numero->Text(), valor->Text(), outro->Text()}.join(' ');
  };
  table->Edit();
  table->FieldByName("NUMERO")->SetAsInteger(31);
  EXPECT_EQ(shown(), "31 10,5 31");
  outro->SetDataField("VALOR");
  table->FieldByName("VALOR")->SetAsFloat(7);
  table->FieldByName("NUMERO")->SetAsInteger(32);
  EXPECT_EQ(shown(), "32 7 7");
  // typed and not yet written, any field's change drops it, as it did before
  numero->SetFocus();
  numero->SelectAll();
  Type(&form, "9");
  ASSERT_TRUE(numero->DataLink()->IsModified());
  {
    TControlsDisabled held(table);
    table->FieldByName("VALOR")->SetAsFloat(8);
  }
  EXPECT_FALSE(numero->DataLink()->IsModified());
  EXPECT_EQ(shown(), "32 8 8");
  table->FieldByName("VALOR")->SetAsFloat(6);
  Type(&form, "5");
  table->FieldByName("VALOR")->SetAsFloat(4);
  EXPECT_EQ(numero->Text(), "325") << "a field not its own leaves the typed text";
  table->Cancel();
  table->Close();
  table->FieldDefs().Clear();
  table->FieldDefs().Add("NUMERO", ftString, 10);
  table->FieldDefs().Add("VALOR", ftFloat);
  table->Open();
  table->Append();
  table->FieldByName("NUMERO")->SetAsString("A-7");
  EXPECT_EQ(shown(), "A-7  ") << "the new field's write, before any post";
  table->FieldByName("VALOR")->SetAsFloat(2);
  EXPECT_EQ(shown(), "A-7 2 2");
}

// A money field takes an amount typed with thousands separators or without; what is no amount
// is refused as the edit is left, naming the field, and the field keeps its value.
TEST_F(DataAwareTest, AMoneyEditTakesThousandsSeparatorsAndRefusesGarbageNamingTheField) {
  auto *valor = Bound<TDBEdit>(&form, "edValor", "VALOR");
  auto *numero = Bound<TDBEdit>(&form, "edNumero", "NUMERO");
  form.Show();
  table->Edit();
  // typed into the edit, which is then left: the refusal it gives (empty when taken)
  const auto typed = [&](TDBEdit *edit, TDBEdit *next, const QString &text) {
    edit->SetFocus();
    edit->SelectAll();
    Type(&form, text);
    try {
      next->SetFocus();
    } catch (const EConvertError &e) {
      return e.Message();
    }
    return QString();
  };
  struct Case {
    const char *typed;
    double value;
  };
  for (const Case &c : {Case{"2.050,00", 2050}, Case{"2050,00", 2050}, Case{"1.234.567,8", 1234567.8}, Case{"7", 7}}) {
    EXPECT_EQ(typed(valor, numero, c.typed), "") << c.typed;
    EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), c.value) << c.typed;
  }
  for (const char *lixo : {"2.05,00", "2,050.00", "1,2,3", "-"}) {
    EXPECT_EQ(typed(valor, numero, lixo),
              QString("Valor inválido: \"%1\" (digite um número, como 2.050,00 ou 2050,00).").arg(lixo));
    EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 7) << lixo;
  }
  // the clerk mends what he typed, and leaves the edit
  EXPECT_EQ(typed(valor, numero, "8,5"), "");
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 8.5);
  // a field the screen labelled is named by its label
  table->FieldByName("VALOR")->SetDisplayLabel("Valor do Pagamento");
  EXPECT_EQ(typed(valor, numero, "2.05"), "Valor do Pagamento inválido: \"2.05\" (digite um número, como 2.050,00 ou 2050,00).");
  EXPECT_EQ(typed(valor, numero, "2.050"), "");
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 2050);
  table->Cancel();
}

// A lookup whose list came while its form was not shown yet draws its row in a grab.
TEST_F(DataAwareTest, ALookupOfAFormNotShownDrawsItsRowWhenGrabbed) {
  TDataSource *lista = MakeSituations();
  TFDMemTable *situacoes = situations;
  auto *lookup = SituationLookup(&form, "lcSituacao", lista);
  situacoes->Append();
  situacoes->FieldByName("CODIGO")->SetAsString("G");
  situacoes->FieldByName("NOME")->SetAsString("Gerada");
  situacoes->Post();
  form.Grab();
  auto *combo = static_cast<QComboBox *>(lookup->Widget());
  EXPECT_EQ(combo->currentText(), "Gerada");
}

TEST_F(DataAwareTest, ReadOnlyFieldsAndControlsTakeNoTyping) {
  auto *edit = CreateControl<TDBEdit>(&form, &form, "edValor");
  edit->SetDataSource(source);
  edit->SetDataField("VALOR");
  form.Show();
  edit->SetReadOnly(true);
  Type(&form, "5");
  EXPECT_EQ(table->State(), dsBrowse);
  edit->SetReadOnly(false);
  edit->SelectAll();
  Type(&form, "7,5");
  EXPECT_EQ(table->State(), dsEdit);
  table->Post();
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 7.5);
  // an edit bound while the record is already being edited (a dialog over a caller's row)
  table->Edit();
  auto *numero = CreateControl<TDBEdit>(&form, &form, "edNumero");
  numero->SetDataSource(source);
  numero->SetDataField("NUMERO");
  numero->SetFocus();
  numero->SelectAll();
  Type(&form, "44");
  numero->DoExit();
  EXPECT_EQ(table->FieldByName("NUMERO")->AsInteger(), 44);
}

// The record's Edit and Cancel reach the edits of a page not shown when the page shows.
TEST_F(DataAwareTest, EditsOnAHiddenPageTakeTheRecordsStateWhenShown) {
  MakePages();
  auto *valor = Bound<TDBEdit>(second, "edValor", "VALOR");
  auto *situacao = Bound<TDBMemo>(second, "mmSituacao", "SITUACAO");
  auto *line = static_cast<QLineEdit *>(valor->Widget());
  auto *text = static_cast<QTextEdit *>(situacao->Widget());
  form.Show();
  pages->SetActivePage(first);
  table->Edit();
  pages->SetActivePage(second);
  EXPECT_FALSE(line->isReadOnly());
  EXPECT_FALSE(text->isReadOnly());
  valor->SetFocus();
  valor->SelectAll();
  Type(&form, "8");
  pages->SetActivePage(first);
  table->Post();
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 8);
  pages->SetActivePage(second);
  EXPECT_TRUE(line->isReadOnly()) << "posted while hidden: browsing again";
  EXPECT_TRUE(text->isReadOnly());
  // a control made read-only while hidden stays so through an edit
  pages->SetActivePage(first);
  valor->SetReadOnly(true);
  table->Edit();
  pages->SetActivePage(second);
  EXPECT_TRUE(line->isReadOnly());
  EXPECT_FALSE(text->isReadOnly());
  table->Cancel();
  EXPECT_TRUE(text->isReadOnly()) << "shown: at once";
}

// A shown edit whose record is posted is read-only in Qt before it is next drawn, focused,
// hovered or offered a menu; edited again before any of that (a dialog that saves, hides and
// opens on its next record) it tells Qt of no switch at all.
TEST_F(DataAwareTest, AShownEditTakesItsPostedRecordsReadOnlyStateBeforeItIsNextUsed) {
  auto *valor = Bound<TDBEdit>(&form, "edValor", "VALOR");
  auto *numero = Bound<TDBEdit>(&form, "edNumero", "NUMERO");
  numero->SetTop(30);
  auto *line = static_cast<QLineEdit *>(valor->Widget());
  struct Switches : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::ReadOnlyChange) ++count;
      return false;
    }
  } switches;
  line->installEventFilter(&switches);
  form.Show();
  table->Edit();
  ASSERT_FALSE(line->isReadOnly());
  switches.count = 0;
  table->Post();
  form.Hide();
  table->Edit();
  form.Show();
  EXPECT_FALSE(line->isReadOnly());
  EXPECT_EQ(switches.count, 0);
  struct Case {
    const char *use;
    std::function<void()> act;
  } cases[] = {
      {"drawn", [&] { form.Grab(); }},
      {"focused", [&] { valor->SetFocus(); }},
      {"hovered", [&] { QEvent e(QEvent::Enter); QApplication::sendEvent(line, &e); }},
      {"offered its menu",
       [&] { QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(1, 1), line->mapToGlobal(QPoint(1, 1))); QApplication::sendEvent(line, &e); }},
  };
  for (const Case &c : cases) {
    numero->SetFocus();
    table->Edit();
    table->Post();
    c.act();
    EXPECT_TRUE(line->isReadOnly()) << c.use;
  }
}

// An edit not shown follows its record as a shown one does: its text, its changes, its
// selection; the Qt edit shows it once the page is shown.
TEST_F(DataAwareTest, EditsOnAHiddenPageAnswerTheirRecordsTextAndShowItWhenShown) {
  MakePages();
  auto *numero = Bound<TDBEdit>(second, "edNumero", "NUMERO");
  auto *valor = Bound<TDBNumEdit>(second, "edValor", "VALOR");
  auto *nota = CreateControl<TEdit>(&form, second, "edNota");
  int changes = 0;
  numero->OnChange = [&changes](TComponent *) { ++changes; };
  form.Show();
  pages->SetActivePage(first);
  table->Next();
  EXPECT_EQ(numero->Text(), "10");
  EXPECT_DOUBLE_EQ(valor->Value(), 200);
  table->Edit();
  table->Cancel();
  table->Next();
  EXPECT_EQ(numero->Text(), "20");
  EXPECT_EQ(changes, 2) << "one change for each value shown, none for the same one again";
  nota->SetMaxLength(3);
  nota->SetText("abcdef");
  EXPECT_EQ(nota->Text(), "abc") << "what the edit keeps of it";
  valor->SelectAll();
  EXPECT_EQ(valor->SelText(), "1.000,25");
  pages->SetActivePage(second);
  EXPECT_EQ(static_cast<QLineEdit *>(numero->Widget())->text(), "20");
  EXPECT_EQ(static_cast<QLineEdit *>(valor->Widget())->text(), "1.000,25");
  EXPECT_EQ(static_cast<QLineEdit *>(nota->Widget())->text(), "abc");
  EXPECT_EQ(changes, 2);
  table->Prior();
  EXPECT_EQ(static_cast<QLineEdit *>(numero->Widget())->text(), "10") << "shown: at once";
}

// A hidden edit set late from its field is set as when the record moved: its field not
// written back when the edit is entered and left, its modified flag as the code left it, a
// masked edit's text laid into its mask.
TEST_F(DataAwareTest, EditsOnAHiddenPageSetLateAreNoChangeOfTheClerks) {
  MakePages();
  auto *numero = Bound<TDBEdit>(second, "edNumero", "NUMERO");
  numero->SetEditMask("999;0;_");
  auto *situacao = Bound<TDBEdit>(second, "edSituacao", "SITUACAO");
  auto *combo = Bound<TDBComboBox>(second, "cbSituacao", "SITUACAO");
  combo->Items()->SetText("C\nG");
  form.Show();
  pages->SetActivePage(first);
  table->Next();
  situacao->SetModified(false);
  table->Edit();
  table->FieldByName("SITUACAO")->SetAsString("X");
  table->Cancel();
  table->Next();
  pages->SetActivePage(second);
  EXPECT_EQ(static_cast<QLineEdit *>(numero->Widget())->displayText(), "20_");
  EXPECT_EQ(numero->Text(), "20");
  EXPECT_EQ(static_cast<QLineEdit *>(situacao->Widget())->text(), "G");
  EXPECT_TRUE(situacao->Modified()) << "the record moved after the flag was cleared";
  EXPECT_EQ(combo->ItemIndex(), 1);
  situacao->SetModified(false);
  pages->SetActivePage(first);
  table->Prior();
  situacao->SetModified(false);
  pages->SetActivePage(second);
  EXPECT_FALSE(situacao->Modified()) << "cleared after the move";
  EXPECT_EQ(static_cast<QComboBox *>(combo->Widget())->currentText(), "C");
  for (TWinControl *c : std::initializer_list<TWinControl *>{numero, situacao, combo, numero}) c->SetFocus();
  numero->DoExit();
  EXPECT_EQ(table->State(), dsBrowse) << "entering and leaving the edits wrote nothing";
  EXPECT_EQ(table->FieldByName("NUMERO")->AsInteger(), 10);
}

// Every kind of bound control on a page not shown follows its field as a shown one does: a
// field written or the record moved while the page is hidden, the control answers the new
// value when read and shows it when its page is shown.
TEST_F(DataAwareTest, EveryBoundControlOnAHiddenPageTakesItsFieldsChangeWhenReadOrShown) {
  MakePages();
  TDataSource *list = MakeSituations();
  for (const auto &[code, name] : {std::pair{"G", "Gerada"}, std::pair{"C", "Cancelada"}}) {
    situations->Append();
    situations->FieldByName("CODIGO")->SetAsString(code);
    situations->FieldByName("NOME")->SetAsString(name);
    situations->Post();
  }
  auto *label = Bound<TDBText>(second, "txSituacao", "SITUACAO");
  auto *memo = Bound<TDBMemo>(second, "mmSituacao", "SITUACAO");
  auto *edit = Bound<TDBEdit>(second, "edSituacao", "SITUACAO");
  auto *combo = Bound<TDBComboBox>(second, "cbSituacao", "SITUACAO");
  combo->Items()->SetText("G\nC");
  auto *group = Bound<TDBRadioGroup>(second, "rgSituacao", "SITUACAO");
  group->Items()->SetText("Gerada\nCancelada");
  group->SetValues({"G", "C"});
  auto *lookup = SituationLookup(second, "lcSituacao", list);
  auto *box = Bound<TcxDBCheckBox>(second, "chkSelecao", "SELECAO");
  auto *valor = Bound<TDBNumEdit>(second, "edValor", "VALOR");
  auto lineText = [](TControl *c) { return static_cast<QLineEdit *>(c->Widget())->text(); };
  auto comboText = [](TControl *c) { return static_cast<QComboBox *>(c->Widget())->currentText(); };
  // each kind as read through the control and as its widget shows it; the field it follows
  enum { Situacao, Selecao, Valor };
  struct Kind {
    const char *name;
    std::function<QString()> read, shown;
    int field;
  };
  const Kind kinds[] = {
      {"text", [&] { return label->Caption(); }, [&] { return static_cast<QLabel *>(label->Widget())->text(); },
       Situacao},
      {"memo", [&] { return memo->Text(); }, [&] { return static_cast<QTextEdit *>(memo->Widget())->toPlainText(); },
       Situacao},
      {"edit", [&] { return edit->Text(); }, [&] { return lineText(edit); }, Situacao},
      {"combo", [&] { return combo->Text(); }, [&] { return comboText(combo); }, Situacao},
      {"radio group", [&] { return group->Value(); },
       [&] {
         for (int i = 0; i < group->ControlCount(); ++i)
           if (static_cast<QAbstractButton *>(group->Controls(i)->Widget())->isChecked()) return group->Values()[i];
         return QString();
       },
       Situacao},
      {"lookup", [&] { return lookup->Text(); }, [&] { return comboText(lookup); }, Situacao},
      {"check box", [&] { return QString::number(box->Checked()); },
       [&] { return QString::number(static_cast<QAbstractButton *>(box->Widget())->isChecked()); }, Selecao},
      {"number", [&] { return valor->Text(); }, [&] { return lineText(valor); }, Valor},
      // read as the general control, as code that walks a form's controls reads it
      {"check box as a check box", [&] { return QString::number(static_cast<TCustomCheckBox *>(box)->Checked()); },
       [&] { return QString::number(static_cast<QAbstractButton *>(box->Widget())->isChecked()); }, Selecao},
      {"radio group as a radio group",
       [&] {
         const int i = static_cast<TCustomRadioGroup *>(group)->ItemIndex();
         return i < 0 ? QString() : group->Values()[i];
       },
       [&] { return group->Value(); }, Situacao},
      {"edit as its shown text", [&] { return static_cast<TCustomEdit *>(edit)->EditText(); },
       [&] { return lineText(edit); }, Situacao},
      {"memo as a memo", [&] { return static_cast<TCustomMemo *>(memo)->Lines()->Strings(0); },
       [&] { return static_cast<QTextEdit *>(memo->Widget())->toPlainText(); }, Situacao},
  };
  auto write = [&] {
    table->Edit();
    table->FieldByName("SITUACAO")->SetAsString("C");
    table->FieldByName("SELECAO")->SetAsInteger(1);
    table->FieldByName("VALOR")->SetAsFloat(7.25);
  };
  struct Step {
    const char *what;
    std::function<void()> change;
    bool shown;
    QStringList values;  // situation (its lookup name apart), selection, value
  };
  const Step steps[] = {
      {"a field written, read", write, false, {"C", "1", "7,25"}},
      {"the record moved, shown", [&] { table->Cancel(), table->Last(); }, true, {"G", "0", "1.000,25"}},
      {"a field written, shown", write, true, {"C", "1", "7,25"}},
      {"the record moved, read", [&] { table->Cancel(), table->First(); }, false, {"G", "0", "10,50"}},
  };
  form.Show();
  for (const Step &step : steps) {
    pages->SetActivePage(first);
    step.change();
    if (step.shown) pages->SetActivePage(second);
    for (const Kind &kind : kinds) {
      QString expected = step.values[kind.field];
      if (QStringLiteral("lookup") == kind.name) expected = expected == "G" ? "Gerada" : "Cancelada";
      EXPECT_EQ((step.shown ? kind.shown : kind.read)(), expected) << kind.name << ": " << step.what;
    }
  }
  pages->SetActivePage(first);
  table->Cancel();
  table->Next();
  pages->SetActivePage(second);
  for (const Kind &kind : kinds)
    EXPECT_EQ(kind.shown(), kind.read()) << kind.name << ": what a read took is what the page shows";
}

// A hidden control set by code after its field changed keeps what the code set, as when the
// change had reached it at once.
TEST_F(DataAwareTest, AHiddenControlSetByCodeAfterItsFieldChangedKeepsTheCodesValue) {
  MakePages();
  auto *label = Bound<TDBText>(second, "txNumero", "NUMERO");
  auto *memo = Bound<TDBMemo>(second, "mmValor", "VALOR");
  auto *group = Bound<TDBRadioGroup>(second, "rgSituacao", "SITUACAO");
  group->Items()->SetText("Gerada\nCancelada");
  group->SetValues({"G", "C"});
  auto *box = Bound<TcxDBCheckBox>(second, "chkSelecao", "SELECAO");
  form.Show();
  pages->SetActivePage(first);
  table->Edit();
  for (const char *field : {"NUMERO", "SITUACAO", "VALOR", "SELECAO"}) table->FieldByName(field)->SetAsString("1");
  label->SetCaption("texto");
  memo->SetText("nota");
  group->SetItemIndex(0);
  box->SetChecked(true);
  pages->SetActivePage(second);
  EXPECT_EQ(static_cast<QLabel *>(label->Widget())->text(), "texto");
  EXPECT_EQ(static_cast<QTextEdit *>(memo->Widget())->toPlainText(), "nota");
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_TRUE(static_cast<QAbstractButton *>(group->Controls(0)->Widget())->isChecked());
  EXPECT_TRUE(static_cast<QAbstractButton *>(box->Widget())->isChecked());
  EXPECT_EQ(table->FieldByName("SITUACAO")->AsString(), "G") << "the group's item set by code is written";
}

// A form grabbed before it is ever shown draws the texts its edits hold.
TEST_F(DataAwareTest, AFormGrabbedBeforeItIsShownDrawsItsEditsTexts) {
  auto *numero = Bound<TDBEdit>(&form, "edNumero", "NUMERO");
  const QRect at(numero->Widget()->mapTo(form.Widget(), QPoint()), numero->Widget()->size());
  const QImage thirty = form.Grab().copy(at);
  table->Next();
  const QImage ten = form.Grab().copy(at);
  numero->SetDataSource(nullptr);
  const QImage empty = form.Grab().copy(at);
  EXPECT_NE(thirty, ten);
  EXPECT_NE(ten, empty);
  EXPECT_NE(thirty, empty);
}

TEST_F(DataAwareTest, TheDateEditorsClearButtonEmptiesTheDateOnlyWhereTypingWould) {
  auto *datas = new TFDMemTable(&form);
  datas->FieldDefs().Add("EMISSAO", ftDate);
  datas->CreateDataSet();
  datas->Append();
  datas->FieldByName("EMISSAO")->SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
  datas->Post();
  auto *fonte = new TDataSource(&form);
  fonte->SetDataSet(datas);
  auto *edit = CreateControl<TcxDBDateEdit>(&form, &form, "cxDBDateEdit1");
  edit->SetDataSource(fonte);
  edit->SetDataField("EMISSAO");
  EXPECT_EQ(edit->Widget()->findChild<QAction *>("clearButton"), nullptr);
  edit->SetShowClearButton(true);
  auto *limpar = edit->Widget()->findChild<QAction *>("clearButton");
  ASSERT_NE(limpar, nullptr);
  form.Show();
  edit->SetReadOnly(true);
  limpar->trigger();
  EXPECT_EQ(datas->State(), dsBrowse);
  EXPECT_EQ(edit->Text(), "01/12/2026");
  edit->SetReadOnly(false);
  limpar->trigger();
  EXPECT_EQ(datas->State(), dsEdit);
  EXPECT_TRUE(datas->FieldByName("EMISSAO")->IsNull());
  EXPECT_FALSE(edit->Date().isValid());
  datas->Post();
  EXPECT_TRUE(datas->FieldByName("EMISSAO")->IsNull());
}

// The date edit's calendar opens from its button, Alt+Down or F4 on the edit's date, never
// while read only; a day picked there (Enter or a click) is in the field at once, and closing
// it, with a day or without (Esc), is the edit's close-up.
TEST_F(DataAwareTest, TheDateEditsCalendarPutsThePickedDayIntoTheField) {
  auto *datas = new TFDMemTable(&form);
  datas->FieldDefs().Add("ENTRADA", ftDate);
  datas->CreateDataSet();
  datas->Append();
  datas->FieldByName("ENTRADA")->SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
  datas->Post();
  auto *fonte = new TDataSource(&form);
  fonte->SetDataSet(datas);
  auto *edit = CreateControl<TDBDateEdit>(&form, &form, "DBDateEdit1");
  edit->SetDataSource(fonte);
  edit->SetDataField("ENTRADA");
  EXPECT_EQ(edit->Widget()->findChild<QAction *>("dropDown"), nullptr);
  auto *calendario = new TDBDateEditCalendar(edit);
  QStringList fechamentos;
  calendario->OnCloseUp = [&](TComponent *) {
    fechamentos << edit->Text() + ":" + datas->FieldByName("ENTRADA")->AsString();
  };
  form.Show();
  edit->SetFocus();
  edit->SetReadOnly(true);
  Press(&form, Qt::Key_F4);
  EXPECT_FALSE(calendario->DroppedDown());
  edit->SetReadOnly(false);
  auto *botao = edit->Widget()->findChild<QAction *>("dropDown");
  ASSERT_NE(botao, nullptr);
  botao->trigger();
  ASSERT_TRUE(calendario->DroppedDown());
  auto *dias = edit->Widget()->findChild<QCalendarWidget *>();
  auto *grade = dias->findChild<QAbstractItemView *>();
  EXPECT_EQ(dias->selectedDate(), QDate(2026, 12, 1));
  QTest::keyClick(grade, Qt::Key_Escape);
  EXPECT_FALSE(calendario->DroppedDown());
  EXPECT_EQ(datas->State(), dsBrowse);
  Press(&form, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(calendario->DroppedDown());
  QTest::keyClick(grade, Qt::Key_Right);
  QTest::keyClick(grade, Qt::Key_Down);
  dias->window()->grab().save(ScreenFile("dbdateedit_calendario"));
  QTest::keyClick(grade, Qt::Key_Return);
  EXPECT_FALSE(calendario->DroppedDown());
  EXPECT_EQ(datas->State(), dsEdit);
  EXPECT_EQ(datas->FieldByName("ENTRADA")->AsDateTime().date(), QDate(2026, 12, 9));
  EXPECT_EQ(fechamentos, QStringList({"01/12/2026:01/12/2026", "09/12/2026:09/12/2026"}));
}

TEST_F(DataAwareTest, GridRowsFollowItsOwnSortAndFilterAndSelectionKeepsBookmarks) {
  auto *view = CreateControl<TcxGridDBTableView>(&form, &form, "cxGrid1DBTableView1");
  view->SetDataSource(source);
  auto *numero = view->CreateColumn("cxNumero", "NUMERO", "Número");
  view->CreateColumn("cxSituacao", "SITUACAO", "Situação");
  auto *valor = view->CreateColumn("cxValor", "VALOR", "Valor");
  EXPECT_EQ(form.FindComponent("cxValor"), valor);
  auto numbers = [&] {
    QStringList shown;
    for (int row = 0; row < view->RowCount(); ++row) shown << view->RowText(row, numero);
    return shown.join(',');
  };
  EXPECT_EQ(numbers(), "30,10,20");
  numero->SetSortOrder(soAscending);
  EXPECT_EQ(numbers(), "10,20,30");
  // A sort of two columns that code sets; a sort by one column (a title click) replaces it.
  TColumn *situacao = view->ColumnByFieldName("SITUACAO");
  situacao->SetSortIndex(0);
  situacao->SetSortOrder(soAscending);
  valor->SetSortIndex(1);
  valor->SetSortOrder(soAscending);
  EXPECT_EQ(numbers(), "10,30,20");
  numero->SetSortOrder(soAscending);
  EXPECT_EQ(numbers(), "10,20,30");
  EXPECT_EQ(situacao->SortOrder(), soNone);
  EXPECT_EQ(situacao->SortIndex(), -1);
  view->FilterByValues(view->ColumnByFieldName("SITUACAO"), {"G"});
  EXPECT_EQ(numbers(), "20,30");
  valor->SetFooterSummary(skSum, "Total:,0.00");
  EXPECT_EQ(view->FooterText(valor), "Total:1.010,75");
  // a record the summary event leaves out is shown but not summed; the record asked is current
  TcxDataSummaryItems *rodape = view->DataController()->Summary()->FooterSummaryItems();
  rodape->OnSummaryRecord = [&] { return table->FieldByName("NUMERO")->AsInteger() != 30; };
  rodape->Changed();
  EXPECT_EQ(numbers(), "20,30");
  EXPECT_EQ(view->FooterText(valor), "Total:1.000,25");
  rodape->OnSummaryRecord = nullptr;
  rodape->Changed();
  EXPECT_EQ(view->FooterText(valor), "Total:1.010,75");
  view->ClearFilter();

  view->SetOptions(view->Options() | dgMultiSelect);
  form.Show();
  auto *qt = view->View();
  qt->selectionModel()->select(QItemSelection(qt->model()->index(2, 0), qt->model()->index(2, 2)),
                               QItemSelectionModel::Select);  // the row of 30
  qt->selectionModel()->select(QItemSelection(qt->model()->index(0, 0), qt->model()->index(0, 2)),
                               QItemSelectionModel::Select);  // the row of 10
  ASSERT_EQ(view->SelectedRows()->Count(), 2);
  EXPECT_EQ(table->RecNo(), 1) << "collecting bookmarks leaves the dataset where it was";
  QStringList visited;
  for (int i = 0; i < view->SelectedRows()->Count(); ++i) {
    table->GotoBookmark(view->SelectedRows()->Items(i));
    visited << table->FieldByName("NUMERO")->AsString();
  }
  EXPECT_EQ(visited.join(','), "30,10");  // bookmark order: the dataset's
  EXPECT_TRUE(view->SelectedRows()->CurrentRowSelected());
}

// A grid on a page not shown yet answers its dataset and DataController; reached, it shows the
// columns, rows, group rows and current row that its changes meanwhile left.
TEST_F(DataAwareTest, AGridOnAPageNotShownYetShowsWhatItsChangesLeftWhenReached) {
  MakePages();
  auto *view = CreateControl<TcxGridDBTableView>(&form, second, "cxGrid1DBTableView1");
  view->SetAlign(alClient);
  view->SetDataSource(source);
  auto *numero = view->CreateColumn("cxNumero", "NUMERO", "Número", 70);
  auto *situacao = view->CreateColumn("cxSituacao", "SITUACAO", "Situação");
  auto *valor = view->CreateColumn("cxValor", "VALOR", "Valor", 90);
  auto *selecao = view->CreateColumn("cxSelecao", "SELECAO", "Sel.");
  valor->SetFooterSummary(skSum, ",0.00");
  view->SetShowFooter(true);
  EXPECT_EQ(view->Widget()->findChild<QTableView *>(), nullptr);
  pages->SetActivePage(first);
  form.Show();
  QApplication::processEvents();
  EXPECT_EQ(view->Widget()->findChild<QTableView *>(), nullptr);
  // Meanwhile code hides a column, groups and sorts, and moves the dataset.
  selecao->SetVisible(false);
  situacao->SetGroupIndex(0);
  numero->SetSortOrder(soDescending);
  view->FullExpand();
  table->SetRecNo(3);  // the row of 20
  EXPECT_EQ(view->DataController()->RowCount(), 5);
  EXPECT_EQ(view->DataController()->FocusedRowIndex(), 4);
  EXPECT_EQ(view->DataController()->Summary()->FooterSummaryValues(0).toDouble(), 1210.75);
  EXPECT_EQ(view->GroupText(2), "Situação: G (2)");

  pages->SetActivePage(second);
  QApplication::processEvents();
  QTableView *qt = view->Widget()->findChild<QTableView *>();
  ASSERT_NE(qt, nullptr);
  EXPECT_TRUE(qt->isVisible());
  EXPECT_GT(qt->height(), 40);
  QAbstractItemModel *shown = qt->model();
  ASSERT_EQ(shown->columnCount(), 2);
  EXPECT_EQ(shown->headerData(0, Qt::Horizontal).toString(), "Número");
  EXPECT_EQ(shown->headerData(1, Qt::Horizontal).toString(), "Valor");
  EXPECT_GE(qt->columnWidth(0), 70);
  EXPECT_GE(qt->columnWidth(1), 90);
  QStringList lines;
  for (int line = 0; line < shown->rowCount(); ++line) lines << shown->index(line, 0).data().toString();
  EXPECT_EQ(lines.join('|'), "Situação: C (1)|10|Situação: G (2)|30|20");
  EXPECT_EQ(qt->columnSpan(0, 0), 2);  // a group row spans the cells
  EXPECT_EQ(qt->columnSpan(1, 0), 1);
  EXPECT_EQ(qt->currentIndex().row(), 4);
  EXPECT_EQ(view->FooterText(valor), "1.210,75");
  // The user's click moves the dataset, as on a grid shown from the start.
  const QRect cell = qt->visualRect(shown->index(3, 0));
  QTest::mouseClick(qt->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(table->FieldByName("NUMERO")->AsInteger(), 30);
}

// Text groups in the texts' order after the empty one; a group opened by hand stays open when
// a post rebuilds the rows, and its sum follows the post, not a toggle.
TEST_F(DataAwareTest, TextGroupsKeepTheirOrderOpeningAndSumsAcrossPostsAndToggles) {
  table->Append();
  table->FieldByName("NUMERO")->SetValue(40);
  table->FieldByName("VALOR")->SetValue(1.0);
  table->Post();
  auto *view = CreateControl<TcxGridDBTableView>(&form, &form, "cxGrid1DBTableView1");
  view->SetDataSource(source);
  view->CreateColumn("cxNumero", "NUMERO", "Número");
  auto *situacao = view->CreateColumn("cxSituacao", "SITUACAO", "Situação");
  auto *valor = view->CreateColumn("cxValor", "VALOR", "Valor");
  valor->SetGroupSummary(skSum);
  situacao->SetGroupIndex(0);
  auto shown = [&] {
    QStringList lines;
    for (int line = 0; line < view->LineCount(); ++line)
      lines << (view->LineKind(line) == TDBGrid::lkGroup ? view->GroupText(line)
                                                          : view->RowText(view->LineRow(line), view->Columns(0)));
    return lines.join('|');
  };
  EXPECT_EQ(shown(), "Situação:  (1)   Valor = 1,00|Situação: C (1)   Valor = 200,00|"
                     "Situação: G (2)   Valor = 1.010,75");
  view->SetLineExpanded(2, true);
  table->SetRecNo(3);  // 20, in G
  table->Edit();
  table->FieldByName("VALOR")->SetValue(1000.0);
  table->Post();
  const QString posted = "Situação:  (1)   Valor = 1,00|Situação: C (1)   Valor = 200,00|"
                         "Situação: G (2)   Valor = 1.010,50|30|20";
  EXPECT_EQ(shown(), posted);
  view->SetLineExpanded(1, true);
  view->SetLineExpanded(1, false);
  EXPECT_EQ(shown(), posted);
  EXPECT_EQ(view->DataController()->Summary()->GroupSummaryValues(2, 0).toDouble(), 1010.5);
}

// A record read again shows in the grid (its row and the footer's sum) and in a bound edit,
// whose text is no change of the clerk's; the record stays the current one, browsing.
TEST_F(DataAwareTest, ARecordReadAgainShowsInTheGridAndTheEdits) {
  auto *view = CreateControl<TcxGridDBTableView>(&form, &form, "cxGrid1DBTableView1");
  view->SetDataSource(source);
  auto *numero = view->CreateColumn("cxNumero", "NUMERO", "Número");
  auto *valor = view->CreateColumn("cxValor", "VALOR", "Valor");
  valor->SetFooterSummary(skSum, ",0.00");
  auto *edit = Bound<TDBEdit>(&form, "edValor", "VALOR");
  form.Show();
  table->SetRecNo(2);
  ASSERT_EQ(view->FooterText(valor), "1.210,75");
  table->RefreshRecord({10, "C", 150.5, 0});
  EXPECT_EQ(view->RowText(1, numero) + " " + view->RowText(1, valor), "10 150,5");
  EXPECT_EQ(view->FooterText(valor), "1.161,25");
  EXPECT_EQ(edit->Text(), "150,5");
  EXPECT_TRUE(static_cast<QLineEdit *>(edit->Widget())->isReadOnly());
  edit->SetFocus();
  edit->DoExit();
  EXPECT_EQ(table->State(), dsBrowse) << "entering and leaving the edit wrote nothing";
  EXPECT_EQ(table->RecNo(), 2);
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 150.5);
}

// Moving through the records or posting a value that keeps the grid's order shows the new
// values in the view as it stands (nothing reset, the current row followed); a post that
// changes the order, or a new record, lays the view out again in the new order.
TEST_F(DataAwareTest, APostThatKeepsTheOrderShowsInTheViewAsItStands) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetDataSource(source);
  TColumn *numero = grid->AddColumn("NUMERO", "Número", 60);
  TColumn *valor = grid->AddColumn("VALOR", "Valor", 80);
  numero->SetSortOrder(soAscending);
  form.Show();
  QTableView *view = grid->View();
  int resets = 0;
  QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  const auto shown = [view] {
    QStringList lines;
    for (int line = 0; line < view->model()->rowCount(); ++line)
      lines << view->model()->index(line, 0).data().toString() + "=" + view->model()->index(line, 1).data().toString();
    return lines.join('|');
  };
  ASSERT_EQ(shown(), "10=200|20=1000,25|30=10,5");
  table->Last();
  table->First();
  table->SetRecNo(3);  // 20
  table->Edit();
  table->FieldByName("VALOR")->SetValue(999.5);
  table->Post();
  EXPECT_EQ(shown(), "10=200|20=999,5|30=10,5");
  EXPECT_EQ(view->currentIndex().row(), 1);
  EXPECT_EQ(resets, 0);
  table->Edit();
  table->FieldByName("NUMERO")->SetValue(40);
  table->Post();
  EXPECT_EQ(shown(), "10=200|30=10,5|40=999,5");
  EXPECT_EQ(view->currentIndex().row(), 2);
  table->Append();
  table->FieldByName("NUMERO")->SetValue(5);
  table->Post();
  EXPECT_EQ(shown(), "5=|10=200|30=10,5|40=999,5");
  EXPECT_EQ(grid->RowText(0, valor), "");
  EXPECT_EQ(resets, 2);
}

// The mouse over the cells reaches OnMouseMove with its point, which CellAt turns into the
// record and column under it; leaving the cells fires OnMouseLeave.
TEST_F(DataAwareTest, MouseMovesNameTheCellUnderThemAndLeavingIsTold) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetDataSource(source);
  grid->AddColumn("NUMERO", "Número", 60);
  grid->AddColumn("SITUACAO", "Situação", 60);
  grid->SetBounds(0, 0, 300, 200);
  form.Show();
  QStringList vistos;
  int saidas = 0;
  grid->OnMouseMove = [&](TComponent *, TShiftState, int x, int y) {
    int registro = 0;
    TColumn *coluna = nullptr;
    vistos << (grid->CellAt(x, y, registro, coluna) ? QString::number(registro) + coluna->FieldName() : "-");
  };
  grid->OnMouseLeave = [&](TComponent *) { ++saidas; };
  QTableView *qt = grid->View();
  const QRect celula = qt->visualRect(qt->model()->index(2, 1));
  QMouseEvent move(QEvent::MouseMove, QPointF(celula.center()), qt->viewport()->mapToGlobal(QPointF(celula.center())),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(qt->viewport(), &move);
  const QPointF vazio(celula.center().x(), 190);
  QMouseEvent fora(QEvent::MouseMove, vazio, qt->viewport()->mapToGlobal(vazio), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(qt->viewport(), &fora);
  QEvent saida(QEvent::Leave);
  QApplication::sendEvent(qt->viewport(), &saida);
  EXPECT_EQ(vistos.join(','), "3SITUACAO,-");
  EXPECT_EQ(saidas, 1);
}

TEST_F(DataAwareTest, CheckColumnWritesItsFieldAndCellsDrawTheirOwnRow) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetDataSource(source);
  auto *check = grid->AddColumn("SELECAO", "", 24);
  check->SetCheckBox("1", "0");
  grid->AddColumn("NUMERO", "Número", 60);
  QStringList drawn;
  grid->OnDrawColumnCell = [&](TComponent *, const TRect &, int dataCol, TColumn *, TGridDrawState) {
    if (dataCol == 1) drawn << table->FieldByName("SITUACAO")->AsString() + table->FieldByName("NUMERO")->AsString();
  };
  form.Show();
  grid->UserClicked(2, 0);
  EXPECT_EQ(table->RecNo(), 3);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(table->FieldByName("SELECAO")->AsInteger(), 1);

  QImage image(200, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int row = 0; row < grid->RowCount(); ++row) grid->PaintCell(&painter, QRect(0, row * 20, 60, 20), row, 1, false, false);
  EXPECT_EQ(drawn.join(','), "G30,C10,G20");

  // The Enter rule of the framework walks the grid's columns and wraps.
  grid->SetSelectedIndex(1);
  grid->SetSelectedIndex(grid->SelectedIndex() < grid->FieldCount() - 1 ? grid->SelectedIndex() + 1 : 0);
  EXPECT_EQ(grid->SelectedIndex(), 0);
}

// The new-item row, made for a grid that asks for it: a line above the rows with its text; a
// click on it appends a record at the first column, and a character typed on it (reached by
// Up from the first row) appends one and goes into that cell; a read-only grid appends nothing.
TEST_F(DataAwareTest, TheNewItemRowAppendsARecordOnAClickOrATypedKey) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetDataSource(source);
  grid->AddColumn("NUMERO", "Número", 60);
  grid->AddColumn("SITUACAO", "Situação", 60);
  grid->SetBounds(0, 0, 300, 160);
  EXPECT_EQ(grid->Widget()->findChild<QWidget *>("NovoRegistro"), nullptr);
  auto *novo = new TcxGridNewItemRow(grid);
  form.Show();
  QTableView *qt = grid->View();
  QWidget *linha = novo->Widget();
  EXPECT_EQ(novo->Text(), "Clique aqui para incluir um novo registro");
  EXPECT_TRUE(linha->isVisible());
  EXPECT_LE(linha->geometry().bottom(), qt->geometry().top());
  form.GrabToFile(ScreenFile("grid-new-item-row"));

  grid->SetSelectedIndex(1);
  QTest::mouseClick(linha, Qt::LeftButton);
  EXPECT_EQ(table->State(), dsInsert);
  EXPECT_EQ(grid->SelectedIndex(), 0);
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(qt->currentIndex().row(), grid->RowLine(grid->RowOfRecNo(table->RecNo())));
  EXPECT_TRUE(qt->hasFocus());
  table->Cancel();
  EXPECT_EQ(table->RecordCount(), 3);

  // the keyboard: up from the first row onto the line, then digits and Enter
  table->First();
  qt->setFocus();
  QTest::keyClick(qt, Qt::Key_Up);
  ASSERT_TRUE(linha->hasFocus());
  EXPECT_EQ(table->State(), dsBrowse);
  QTest::keyClick(linha, Qt::Key_4);
  ASSERT_EQ(table->State(), dsInsert);
  ASSERT_TRUE(grid->Editing());
  QTest::keyClicks(QApplication::focusWidget(), "2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();  // the editor commits after the key
  EXPECT_EQ(table->FieldByName("NUMERO")->AsInteger(), 42);
  table->Post();
  EXPECT_EQ(table->RecordCount(), 4);

  grid->SetReadOnly(true);
  EXPECT_FALSE(novo->Use());
  QTest::mouseClick(linha, Qt::LeftButton);
  EXPECT_EQ(table->State(), dsBrowse);
  EXPECT_EQ(table->RecordCount(), 4);
}

// A column is never narrower than its title, measured again as its caption or the title
// font changes, while a posted row leaves it as it was.
// A grid shown after another went away may show in the view that one left: it shows its own
// rows, columns, current row and titles' menu there, exactly as in a view made for it, and the
// view's clicks reach it alone.
TEST_F(DataAwareTest, AGridShowsInAViewAGoneGridLeftAsInOneMadeForIt) {
  // a narrow banded view, its titles' menu its own, scrolled to its right end on the second row
  auto antes = std::make_unique<TForm>(nullptr);
  antes->SetBounds(0, 0, 160, 140);
  auto *banda = CreateControl<TcxGridDBBandedTableView>(antes.get(), antes.get(), "viewAntes");
  banda->SetDataSource(source);
  banda->SetAlign(alClient);
  banda->Bands()->Add("Nota");
  for (const char *campo : {"NUMERO", "SITUACAO", "VALOR", "SELECAO"})
    banda->CreateColumn(QString("col") + campo, campo, campo, 90)->SetBandIndex(0);
  banda->FilterByValues(banda->ColumnByFieldName("SITUACAO"), {"G"});
  int cliquesAntes = 0;
  banda->OnCellClick = [&](TColumn *) { ++cliquesAntes; };
  antes->Show();
  QPointer<QTableView> deixada = banda->View();
  deixada->horizontalScrollBar()->setValue(deixada->horizontalScrollBar()->maximum());
  ASSERT_GT(deixada->horizontalScrollBar()->value(), 0);
  ASSERT_EQ(deixada->horizontalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
  antes.reset();
  ASSERT_TRUE(deixada);

  // on one form, a plain grid with its indicator, wider than it shows, in the view the banded
  // one left, and its twin in a view made for it (more grids shown at once than views are ever kept aside)
  TForm depois(nullptr);
  depois.SetBounds(0, 0, 240, 280);
  std::vector<TDBGrid *> grades;
  for (int i = 0; i < 9; ++i) {
    auto *g = CreateControl<TDBGrid>(&depois, &depois, QString("DBGrid%1").arg(i));
    g->SetDataSource(source);
    g->SetBounds(0, i == 0 ? 0 : 140, 220, 120);
    for (const char *campo : {"NUMERO", "VALOR", "SITUACAO"}) g->AddColumn(campo, campo, 90);
    grades.push_back(g);
  }
  TDBGrid *herdeira = grades.front(), *gemea = grades.back();
  int cliques = 0;
  herdeira->OnCellClick = [&](TColumn *) { ++cliques; };
  depois.Show();
  ASSERT_EQ(herdeira->View(), deixada.data());
  for (TDBGrid *g : grades)
    if (g != herdeira && g != gemea) g->SetVisible(false);
  QApplication::processEvents();
  for (TDBGrid *g : {herdeira, gemea}) g->View()->clearFocus();

  QTableView *vista = herdeira->View();
  EXPECT_EQ(vista->model()->rowCount(), 3);
  EXPECT_EQ(vista->model()->columnCount(), 3);
  EXPECT_EQ(vista->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(vista->horizontalHeader()->contextMenuPolicy(), Qt::DefaultContextMenu);
  EXPECT_TRUE(vista->verticalHeader()->isVisible());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(vista->columnWidth(c), gemea->View()->columnWidth(c)) << c;
  EXPECT_EQ(vista->currentIndex().row(), table->RecNo() - 1);
  EXPECT_EQ(herdeira->Widget()->grab().toImage(), gemea->Widget()->grab().toImage());

  const QRect celula = vista->visualRect(vista->model()->index(2, 1));
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, celula.center());
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(cliquesAntes, 0);
  EXPECT_EQ(table->RecNo(), 3);
}

TEST_F(DataAwareTest, ColumnsKeepTheWidthOfTheirTitlesAsTheyChange) {
  auto *grid = CreateControl<TDBGrid>(&form, &form, "DBGrid1");
  grid->SetDataSource(source);
  TColumn *numero = grid->AddColumn("NUMERO", "N", 10);
  grid->AddColumn("SITUACAO", "S", 10);
  form.Show();
  QHeaderView *header = grid->View()->horizontalHeader();
  const int curta = grid->View()->columnWidth(0);
  EXPECT_GE(curta, header->sectionSizeHint(0));
  numero->SetCaption("Número da nota fiscal");
  table->Edit();
  table->FieldByName("NUMERO")->SetAsInteger(31);
  table->Post();
  const int longa = grid->View()->columnWidth(0);
  EXPECT_GT(longa, curta);
  EXPECT_GE(longa, header->sectionSizeHint(0));
  grid->TitleFont()->SetSize(16);
  table->Edit();
  table->FieldByName("NUMERO")->SetAsInteger(32);
  table->Post();
  EXPECT_GT(grid->View()->columnWidth(0), longa);
  EXPECT_GE(grid->View()->columnWidth(0), header->sectionSizeHint(0));
}

// A view laid out before it shows (as a form shows its grids) takes the widths, the stretched
// last title and the scroll bar of one laid out on screen, and its titles paint afterwards.
TEST_F(DataAwareTest, AViewLaidOutBeforeItShowsLooksAsOneLaidOutShown) {
  for (const int largura : {40, 200}) {  // the titles filling the grid, or wider than it
    TForm tela(nullptr);
    tela.SetBounds(0, 0, 300, 200);
    auto *grid = CreateControl<TDBGrid>(&tela, &tela, "DBGrid1");
    grid->SetDataSource(source);
    grid->SetAlign(alClient);
    for (const char *campo : {"NUMERO", "SITUACAO", "VALOR"}) grid->AddColumn(campo, campo, largura);
    tela.Show();
    QApplication::processEvents();
    QTableView *vista = grid->View();
    QHeaderView *titulos = vista->horizontalHeader();
    EXPECT_TRUE(titulos->updatesEnabled()) << largura;
    const auto estado = [&] {
      std::vector<int> s;
      for (int c = 0; c < 3; ++c) s.push_back(titulos->sectionSize(c));
      s.push_back(vista->horizontalScrollBar()->isVisible());
      s.push_back(vista->horizontalScrollBar()->maximum());
      return s;
    };
    const std::vector<int> antes = estado();
    const QImage imagem = grid->Widget()->grab().toImage();
    // laid out again on screen: a width set and set back
    grid->Columns(0)->SetWidth(largura + 1);
    grid->Columns(0)->SetWidth(largura);
    QApplication::processEvents();
    EXPECT_EQ(estado(), antes) << largura;
    EXPECT_EQ(grid->Widget()->grab().toImage(), imagem) << largura;
  }
}

TEST_F(DataAwareTest, ColumnEditorsShowAndWriteThroughTheirProperties) {
  auto *view = new TcxGridDBTableView(&form);
  view->SetDataSource(source);
  auto *situacao = view->CreateColumn("colSituacao", "SITUACAO", "Situação", 90);
  auto *images = situacao->SetPropertiesClass<TcxImageComboBoxProperties>();
  images->AddItem("G", 0, "Gerada");
  images->AddItem("C", 1, "Cancelada");
  auto *valor = view->CreateColumn("colValor", "VALOR", "Valor", 90);
  auto *money = valor->SetPropertiesClass<TcxCurrencyEditProperties>();
  money->OnValidate = [](TComponent *, QVariant &shown, QString &error, bool &refused) {
    refused = shown.toString().startsWith('-');
    error = "Valor negativo";
  };
  // Per record: a button only on the rows above 15.
  auto *numero = view->CreateColumn("colNumero", "NUMERO", "Número", 60);
  TcxButtonEditProperties buttons;
  numero->OnGetProperties = [&](TColumn *, int record, TcxCustomEditProperties *&properties) {
    table->ReadRecord(record + 1, [&] {
      if (table->FieldByName("NUMERO")->AsInteger() > 15) properties = &buttons;
    });
  };
  QStringList reported;
  Application->OnException = [&](TComponent *, const Exception &e) { reported << e.Message(); };
  form.Show();

  EXPECT_EQ(view->RowText(1, situacao), "Cancelada");
  EXPECT_EQ(view->RowText(2, valor), "1.000,25");
  EXPECT_EQ(view->DataController()->DisplayTexts(0, situacao->Index()), "Gerada");
  EXPECT_DOUBLE_EQ(view->DataController()->Values(2, valor->Index()).toDouble(), 1000.25);
  EXPECT_EQ(numero->PropertiesOf(1), &buttons);        // 30
  EXPECT_NE(numero->PropertiesOf(2), &buttons);        // 10

  view->UserEdited(1, 0, "Gerada");  // a list cell stores the item's value
  EXPECT_EQ(table->FieldByName("SITUACAO")->AsString(), "G");
  table->Post();
  view->UserEdited(0, 1, "-5");
  ASSERT_EQ(reported, QStringList{"Valor negativo"});
  EXPECT_DOUBLE_EQ(table->FieldByName("VALOR")->AsFloat(), 10.5);
  EXPECT_EQ(table->State(), dsBrowse);
}

// The time edit over a text column and over a date-time one: "hh:mm" shown and written,
// the day of a date-time kept, a blank edit null, an impossible time refused.
using DataAwareTimeTest = ScriptedScreen;
TEST_F(DataAwareTimeTest, HoursAndMinutesOverTextAndDateTime) {
  TForm form(nullptr);
  auto *table = new TFDMemTable(&form);
  table->FieldDefs().Add("HORA", ftString, 5);
  table->FieldDefs().Add("MOMENTO", ftDateTime);
  table->CreateDataSet();
  table->Append();
  table->FieldByName("MOMENTO")->SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(7, 15)));
  table->Post();
  auto *source = new TDataSource(&form);
  source->SetDataSet(table);
  auto *hora = CreateControl<TDBTimeEdit>(&form, &form, "edHora");
  hora->SetDataSource(source);
  hora->SetDataField("HORA");
  auto *momento = CreateControl<TDBTimeEdit>(&form, &form, "edMomento");
  momento->SetDataSource(source);
  momento->SetDataField("MOMENTO");
  EXPECT_EQ(momento->Text(), "07:15");
  form.Show();
  table->Edit();
  const struct {
    TDBTimeEdit *edit;
    QString texto, campo;
    bool recusa;
  } casos[] = {
      {hora, "0930", "09:30", false},
      {hora, "2460", "09:30", true},
      {hora, "", "", false},
      {momento, "1805", "04/03/2026 18:05:00", false},
  };
  for (const auto &c : casos) {
    c.edit->SetText(c.texto);
    bool recusou = false;
    try {
      c.edit->DataLink()->Modified();
      c.edit->DataLink()->UpdateRecord();
    } catch (const EConvertError &) {
      recusou = true;
    }
    EXPECT_EQ(recusou, c.recusa) << c.texto.toStdString();
    const QString valor = c.edit == hora ? table->FieldByName("HORA")->AsString()
                                         : table->FieldByName("MOMENTO")->AsDateTime().toString("dd/MM/yyyy HH:mm:ss");
    EXPECT_EQ(valor, c.campo) << c.texto.toStdString();
  }
  table->Cancel();
}

TEST(DataAwareClassTest, ExactClassesOfTheDataAwareControls) {
  TForm form(nullptr);
  TComponent *made[] = {new TDBEdit(&form), new TDBLookupComboBox(&form), new TDBDateEdit(&form),
                        new TcxDBDateEdit(&form), new TcxDBMemo(&form), new TDBComboBox(&form)};
  QStringList names;
  for (TComponent *c : made) names << ClassName(c);
  EXPECT_EQ(names.join(','), "TDBEdit,TDBLookupComboBox,TDBDateEdit,TcxDBDateEdit,TcxDBMemo,TDBComboBox");
  EXPECT_TRUE(dynamic_cast<TCustomEdit *>(made[0]));
  EXPECT_FALSE(dynamic_cast<TCustomEdit *>(made[1]));
  EXPECT_TRUE(dynamic_cast<TDBMemo *>(made[4]));
}

}  // namespace
