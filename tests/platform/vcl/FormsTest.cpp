// The application wrapper, forms, modal shows, the dialog service and the
// keyboard rules that every screen relies on.
#include "VclTestKit.h"

#include <Accessibility.h>
#include <Buttons.h>
#include <ComCtrls.h>
#include <Menus.h>
#include <StdCtrls.h>

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// A small entry form: three edits in a panel, a memo, a tool button and a popup.
class TEntryForm : public TForm {
public:
  explicit TEntryForm(TComponent *owner) : TForm(owner) {
    SetName("F_Entry");
    SetCaption("Entry");
    SetKeyPreview(true);
    Panel = CreateControl<TPanel>(this, this, "Panel");
    Panel->SetAlign(alClient);
    Edit1 = CreateControl<TEdit>(this, Panel, "Edit1");
    Edit2 = CreateControl<TEdit>(this, Panel, "Edit2");
    Edit3 = CreateControl<TEdit>(this, Panel, "Edit3");
    Memo1 = CreateControl<TMemo>(this, Panel, "Memo1");
    Edit1->SetTop(10), Edit2->SetTop(40), Edit3->SetTop(70), Memo1->SetTop(100);
    B_Grava = CreateControl<TSpeedButton>(this, this, "B_Grava");
    B_Grava->SetCaption("&Grava");
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Grava1 = new TMenuItem(this);
    Grava1->SetName("Grava1");
    Grava1->SetCaption("&Grava");
    Grava1->SetShortCut(TextToShortCut("Ctrl+S"));
    Grava1->OnClick = [this](TComponent *) { B_Grava->Click(); };
    PopupMenu1->Items()->Add(Grava1);
    SetPopupMenu(PopupMenu1);
    // The Enter rule of the single-record screens: Enter moves on, but not out of a memo.
    OnKeyPress = [this](TComponent *, QChar &key) {
      if (key == '\r' && !dynamic_cast<TCustomMemo *>(ActiveControl())) {
        key = QChar();
        SelectNext(ActiveControl(), true, true);
      }
    };
  }
  TPanel *Panel;
  TEdit *Edit1, *Edit2, *Edit3;
  TMemo *Memo1;
  TSpeedButton *B_Grava;
  TPopupMenu *PopupMenu1;
  TMenuItem *Grava1;
};

using WrapperTest = ScriptedScreen;

TEST_F(WrapperTest, HandlerFailuresReachOnExceptionAndAbortReachesNothing) {
  TEntryForm form(nullptr);
  QStringList reported;
  Application->OnException = [&](TComponent *sender, const Exception &e) {
    reported << sender->Name() + ": " + e.Message();
  };
  struct Case {
    std::function<void()> raise;
    QString expected;
  } cases[] = {
      {[] { throw Exception("Registro travado"); }, "B_Grava: Registro travado"},
      {[] { throw std::runtime_error("ORA-00001: chave duplicada"); }, "B_Grava: ORA-00001: chave duplicada"},
      {[] { throw 42; }, "B_Grava: Falha desconhecida"},
      {[] { Abort(); }, ""},
  };
  for (const Case &c : cases) {
    reported.clear();
    form.B_Grava->OnClick = [&](TComponent *) { c.raise(); };
    static_cast<QAbstractButton *>(form.B_Grava->Widget())->click();  // the user's click
    EXPECT_EQ(reported.join('|'), c.expected);
  }
}

TEST_F(WrapperTest, WithoutHandlerTheMessageBoxShowsTheMessage) {
  TEntryForm form(nullptr);
  form.B_Grava->OnClick = [](TComponent *) { throw Exception("Falha ao gravar"); };
  dialogs.Answer(IDOK, "Falha ao gravar.");
  static_cast<QAbstractButton *>(form.B_Grava->Widget())->click();
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  EXPECT_EQ(dialogs.Calls()[0].Request.Flags, MB_OK | MB_ICONSTOP);
}

TEST_F(WrapperTest, AFailingExceptionHandlerStillNeverEscapes) {
  TEntryForm form(nullptr);
  Application->OnException = [](TComponent *, const Exception &) { throw std::logic_error("handler broke"); };
  form.B_Grava->OnClick = [](TComponent *) { throw Exception("first"); };
  dialogs.Answer(IDOK, "handler broke");
  static_cast<QAbstractButton *>(form.B_Grava->Widget())->click();
}

using LifecycleTest = ScriptedScreen;

class TOrderedForm : public TForm {
public:
  TOrderedForm(TComponent *owner) : TForm(owner) {
    OnCreate = [this](TComponent *) { log << "create:" + QString(Global == this ? "global set" : "global unset"); };
    OnDestroy = [this](TComponent *) { log << "destroy:" + Marker; };  // reaches a member of the descendant
  }
  ~TOrderedForm() override { log << "destructor"; }
  static inline TOrderedForm *Global = nullptr;
  static inline QStringList log;
  QString Marker = "intact";
};

TEST_F(LifecycleTest, CreateFormSetsTheGlobalFirstAndOwnersRunOnDestroyBeforeDestructors) {
  TOrderedForm::log.clear();
  auto *owner = new TComponent(nullptr);
  TOrderedForm *&global = TOrderedForm::Global;
  global = new TOrderedForm(owner);  // as CreateForm does it for the application
  global->AfterConstruction();
  TOrderedForm::Global = nullptr;
  Application->CreateForm(TOrderedForm::Global);
  TOrderedForm::Global->Free();
  delete owner;
  EXPECT_EQ(TOrderedForm::log.join(','),
            "create:global set,create:global set,destroy:intact,destructor,destroy:intact,destructor");
}

TEST_F(LifecycleTest, CloseWithFreeActionReleasesAfterTheEvents) {
  auto *form = CreateForm<TEntryForm>(nullptr);
  QPointer<QWidget> window = form->Widget();
  form->OnClose = [](TComponent *, TCloseAction &action) { action = caFree; };
  form->Show();
  form->Close();
  EXPECT_TRUE(window) << "freed while its own handler may still run";
  Application->ProcessMessages();
  EXPECT_FALSE(window);
}

TEST_F(LifecycleTest, CloseQueryCanKeepTheFormOpen) {
  TEntryForm form(nullptr);
  bool allow = false;
  form.OnCloseQuery = [&](TComponent *, bool &canClose) { canClose = allow; };
  form.Show();
  form.Close();
  EXPECT_TRUE(form.Visible());
  allow = true;
  form.Close();
  EXPECT_FALSE(form.Visible());
}

// Freeing a form drops none of the work queued for anything else, and a form built but not
// shown yet still takes its look when it shows.
TEST_F(LifecycleTest, FreeingAFormLeavesOtherQueuedWorkAndFormsNotShownYetAlone) {
  QObject receiver;
  bool ran = false;
  QMetaObject::invokeMethod(&receiver, [&] { ran = true; }, Qt::QueuedConnection);
  QPointer<QObject> later = new QObject;
  later->deleteLater();
  TEntryForm waiting(nullptr);
  (new TEntryForm(nullptr))->Free();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(later.isNull());
  waiting.Show();
  for (TControl *c : {static_cast<TControl *>(waiting.Panel), static_cast<TControl *>(waiting.Edit1)})
    EXPECT_TRUE(c->Widget()->testAttribute(Qt::WA_WState_Polished)) << c->Name().toStdString();
}

// A form built takes the queued polish requests out, its controls' and any other widget's: a
// widget not polished by then is polished when it is measured or shown, and measures as one
// polished at once.
TEST_F(LifecycleTest, AWidgetWhosePolishRequestABuiltFormTookIsPolishedWhenMeasuredOrShown) {
  QLineEdit waiting, twin;
  waiting.setText("A1"), twin.setText("A1");
  twin.ensurePolished();
  std::unique_ptr<TEntryForm> form(new TEntryForm(nullptr));
  form->AfterConstruction();  // as CreateForm does, once the form is built
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(waiting.testAttribute(Qt::WA_WState_Polished)) << "its request was left in the queue";
  EXPECT_EQ(waiting.sizeHint(), twin.sizeHint());
  EXPECT_TRUE(waiting.testAttribute(Qt::WA_WState_Polished));
  QLineEdit shown("A1");
  form.reset(new TEntryForm(nullptr));
  form->AfterConstruction();
  shown.show();
  EXPECT_TRUE(shown.testAttribute(Qt::WA_WState_Polished));
  EXPECT_EQ(shown.sizeHint(), twin.sizeHint());
  for (QWidget *w : form->Widget()->findChildren<QWidget *>())
    EXPECT_TRUE(w->testAttribute(Qt::WA_WState_Polished)) << w->objectName().toStdString();
}

using ModalTest = ScriptedScreen;

TEST_F(ModalTest, AScriptedModalChildReturnsItsModalResult) {
  TEntryForm parent(nullptr);
  parent.Show();
  TForm child(&parent);
  child.SetName("F_Child");
  auto *ok = CreateControl<TButton>(&child, &child, "B_OK");
  ok->SetModalResult(mrOk);
  QStringList events;
  child.OnShow = [&](TComponent *) { events << "show"; };
  child.OnClose = [&](TComponent *, TCloseAction &) { events << "close"; };
  dialogs.OnModal("F_Child", [&](TForm &form) {
    events << (form.Modal() ? "modal" : "not modal");
    ok->Click();
  });
  EXPECT_EQ(child.ShowModal(), mrOk);
  EXPECT_FALSE(child.Visible());
  EXPECT_EQ(events.join(','), "show,modal,close");
  EXPECT_EQ(Screen->ActiveForm(), &parent);
}

// The events of the named kinds a widget was sent, in order.
struct Told : QObject {
  explicit Told(std::map<QEvent::Type, QString> n) : names(std::move(n)) {}
  std::map<QEvent::Type, QString> names;
  QStringList log;
  bool eventFilter(QObject *, QEvent *e) override {
    if (const auto name = names.find(e->type()); name != names.end()) log << name->second;
    return false;
  }
};

// The forms are told of every activation and deactivation; the controls of a window that a
// modal form comes over, or that hides, are not (they wait behind it, or go), nor then of the
// activation that gives the window back. Any other form taking the activation tells them both.
TEST_F(ModalTest, ControlsOfAWindowUnderAModalFormOrHiddenAreToldOfNoActivationChange) {
  TEntryForm parent(nullptr), other(nullptr);
  other.SetName("F_Other");
  TForm child(&parent);
  child.SetName("F_Child");
  auto *campo = CreateControl<TEdit>(&child, &child, "edCampo");
  Told parentEdit{{{QEvent::WindowActivate, "activate"}, {QEvent::WindowDeactivate, "deactivate"}}},
      childEdit{parentEdit.names};
  parent.Edit1->Widget()->installEventFilter(&parentEdit);
  campo->Widget()->installEventFilter(&childEdit);
  QStringList forms;
  parent.OnActivate = [&](TComponent *) { forms << "parent active"; };
  parent.OnDeactivate = [&](TComponent *) { forms << "parent inactive"; };
  parent.Show();
  dialogs.OnModal("F_Child", [](TForm &f) { f.SetModalResult(mrOk); });
  dialogs.OnModal("F_Child", [](TForm &f) { f.SetModalResult(mrOk); });
  forms.clear();
  parentEdit.log.clear();
  EXPECT_EQ(child.ShowModal(), mrOk);
  EXPECT_EQ(child.ShowModal(), mrOk);
  EXPECT_EQ(forms, (QStringList{"parent inactive", "parent active", "parent inactive", "parent active"}));
  EXPECT_EQ(parentEdit.log, QStringList());
  EXPECT_EQ(childEdit.log, QStringList{"activate"}) << "shown again after a hide: still active";
  EXPECT_EQ(QApplication::activeWindow(), parent.Widget());
  other.Show();
  other.Hide();
  parent.Show();
  EXPECT_EQ(parentEdit.log, (QStringList{"deactivate", "activate"}));
  EXPECT_EQ(QApplication::activeWindow(), parent.Widget());
}

// A modal form blocks the windows under it: each window is told, its controls are not (Qt
// keeps the input from the window as a whole).
TEST_F(ModalTest, AWindowUnderAModalFormIsToldItIsBlockedAndItsControlsAreNot) {
  TEntryForm parent(nullptr);
  TForm child(&parent);
  child.SetName("F_Child");
  const std::map<QEvent::Type, QString> names{{QEvent::WindowBlocked, "blocked"}, {QEvent::WindowUnblocked, "unblocked"}};
  Told window{names}, edit{names}, button{names};
  parent.Widget()->installEventFilter(&window);
  parent.Edit1->Widget()->installEventFilter(&edit);
  parent.B_Grava->Widget()->installEventFilter(&button);
  parent.Show();
  bool blocked = false;
  dialogs.OnModal("F_Child", [&](TForm &f) {
    blocked = QGuiApplication::modalWindow() == f.Widget()->windowHandle() && QApplication::activeModalWidget() == f.Widget();
    f.SetModalResult(mrOk);
  });
  EXPECT_EQ(child.ShowModal(), mrOk);
  EXPECT_TRUE(blocked);
  EXPECT_EQ(window.log, (QStringList{"blocked", "unblocked"}));
  EXPECT_EQ(edit.log, QStringList());
  EXPECT_EQ(button.log, QStringList());
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST_F(ModalTest, ARefusedCloseNeedsAnotherRoundAndAnUnqueuedFormIsReported) {
  TForm child(nullptr);
  child.SetName("F_Detail");
  int asked = 0;
  child.OnCloseQuery = [&](TComponent *, bool &canClose) { canClose = ++asked > 1; };
  dialogs.OnModal("F_Detail", [](TForm &form) { form.Close(); });
  dialogs.OnModal("F_Detail", [](TForm &form) { form.SetModalResult(mrNo); });
  EXPECT_EQ(child.ShowModal(), mrNo);
  EXPECT_EQ(asked, 2);

  QStringList unexpected;
  dialogs.OnUnexpected = [&](const QString &what) { unexpected << what; };
  EXPECT_EQ(child.ShowModal(), mrCancel);
  ASSERT_EQ(unexpected.size(), 1);
  EXPECT_TRUE(unexpected[0].contains("F_Detail"));
}

TEST_F(ModalTest, ShowModalOfAVisibleFormFails) {
  TForm form(nullptr);
  form.Show();
  EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

using DialogTest = ScriptedScreen;

TEST_F(DialogTest, AnswersComeInOrderAndAMismatchIsReportedWithItsText) {
  dialogs.Answer(mrYes, "excluir").Answer(IDNO).AnswerInput("12", true, "Quantidade");
  EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(Application->MessageBox("Continua?", "Atenção", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(InputBox("Pedido", "Quantidade", "1"), "12");

  QStringList unexpected;
  dialogs.OnUnexpected = [&](const QString &what) { unexpected << what; };
  dialogs.Answer(mrOk, "Gravado");
  EXPECT_EQ(MessageDlg("Erro no filtro!", mtError, {mbOK}), mrCancel);
  ASSERT_EQ(unexpected.size(), 1);
  EXPECT_TRUE(unexpected[0].contains("Erro no filtro!"));
  MessageDlg("Gravado", mtInformation, {mbOK});
  EXPECT_EQ(dialogs.Calls()[0].Request.Buttons.Bits(), mbYesNo.Bits());
}

TEST_F(DialogTest, SaveDialogGivesATypedNameTheChosenFiltersExtension) {
  TSaveDialog save(nullptr);
  save.SetFilter("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
  save.SetDefaultExt("xlsx");
  dialogs.AnswerFile("/tmp/vendas", 2).AnswerFile("/tmp/vendas.csv", 1).AnswerFile("");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/vendas.XLS");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/vendas.csv");
  EXPECT_FALSE(save.Execute());
}

using KeyboardTest = ScriptedScreen;

TEST_F(KeyboardTest, EnterMovesInTabOrderSkippingWhatCannotTakeTheFocus) {
  TEntryForm form(nullptr);
  form.Edit2->SetTabOrder(0);  // Edit2, Edit1, Edit3, Memo1
  form.Edit3->SetEnabled(false);
  form.Show();
  EXPECT_EQ(form.ActiveControl(), form.Edit2);
  Press(&form, Qt::Key_Return);
  EXPECT_EQ(form.ActiveControl(), form.Edit1);
  EXPECT_EQ(QApplication::focusWidget(), form.Edit1->Widget());
  Press(&form, Qt::Key_Return);
  EXPECT_EQ(form.ActiveControl(), form.Memo1);
  Press(&form, Qt::Key_Return);  // a memo keeps its Enter under this form's rule
  EXPECT_EQ(form.ActiveControl(), form.Memo1);
  Press(&form, Qt::Key_Tab);     // Tab wraps around to the first
  EXPECT_EQ(form.ActiveControl(), form.Edit2);
  Press(&form, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), form.Memo1);
}

TEST_F(KeyboardTest, PopupShortcutsClickTheirButtonAndTheControlsOwnPopupComesFirst) {
  TEntryForm form(nullptr);
  QStringList clicks;
  form.B_Grava->OnClick = [&](TComponent *) { clicks << "form"; };
  auto *own = new TPopupMenu(&form);
  auto *item = new TMenuItem(&form);
  item->SetShortCut(TextToShortCut("Ctrl+S"));
  item->OnClick = [&](TComponent *) { clicks << "edit"; };
  own->Items()->Add(item);
  form.Edit3->SetPopupMenu(own);
  form.Show();
  Press(&form, Qt::Key_S, Qt::ControlModifier);  // focus on Edit1: the form's popup
  form.Edit3->SetFocus();
  Press(&form, Qt::Key_S, Qt::ControlModifier);  // Edit3's own popup
  item->SetEnabled(false);
  Press(&form, Qt::Key_S, Qt::ControlModifier);  // a disabled item passes the key on
  form.Grava1->SetEnabled(false);
  Press(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(clicks.join(','), "form,edit,form");
}

// What a menu shows, in a pop-up or on the form's menu bar, whenever its items were added:
// before the menu was first shown, after, or below an item that had none.
TEST_F(KeyboardTest, MenusShowEveryItemAndSubItemHoweverLateItCame) {
  TForm form(nullptr);
  QStringList clicks;
  const auto item = [&](TMenuItem *parent, const QString &caption) {
    auto *i = new TMenuItem(&form);
    i->SetCaption(caption);
    i->OnClick = [&clicks, caption](TComponent *) { clicks << caption; };
    parent->Add(i);
    return i;
  };
  const std::function<QString(QMenu *)> shown = [&](QMenu *menu) {
    QStringList texts;
    for (QAction *a : menu->actions())
      texts << (a->isSeparator() ? "-" : a->menu() ? a->text() + "(" + shown(a->menu()) + ")" : a->text());
    return texts.join(' ');
  };
  auto *popup = new TPopupMenu(&form);
  item(popup->Items(), "Grava");
  item(popup->Items(), "-");
  TMenuItem *reports = item(popup->Items(), "Relatórios");
  item(reports, "Notas");
  EXPECT_EQ(shown(popup->Items()->SubMenu()), "Grava - Relatórios(Notas)");
  item(reports, "Títulos");
  TMenuItem *other = item(popup->Items(), "Outros");
  item(other, "Cidades");
  EXPECT_EQ(shown(popup->Items()->SubMenu()), "Grava - Relatórios(Notas Títulos) Outros(Cidades)");
  reports->Items(1)->Action()->trigger();

  auto *main = new TMainMenu(&form);
  TMenuItem *file = item(main->Items(), "Arquivo");
  item(item(file, "Exportar"), "XML");
  form.SetMenu(main);
  item(file, "Sair");
  auto *bar = form.Widget()->findChild<QMenuBar *>();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(shown(bar->actions()[0]->menu()), "Exportar(XML) Sair");
  bar->actions()[0]->menu()->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_EQ(clicks.join(','), "Títulos,XML");
}

TEST_F(KeyboardTest, KeyPressCanChangeTheCharacterTyped) {
  TEntryForm form(nullptr);
  form.Edit1->OnKeyPress = [](TComponent *, QChar &key) { key = key.toUpper(); };
  form.Show();
  Type(&form, "sp1");
  EXPECT_EQ(form.Edit1->Text(), "SP1");
}

TEST_F(KeyboardTest, AFailingExitKeepsTheFocusWhereItWas) {
  TEntryForm form(nullptr);
  form.Show();
  QStringList reported;
  Application->OnException = [&](TComponent *, const Exception &e) { reported << e.Message(); };
  form.Edit1->OnExit = [&](TComponent *) {
    if (form.Edit1->Text().isEmpty()) throw Exception("Informe o código");
  };
  Press(&form, Qt::Key_Return);
  EXPECT_EQ(form.ActiveControl(), form.Edit1);
  EXPECT_EQ(reported, QStringList{"Informe o código"});
  form.Edit2->Widget()->setFocus();  // a mouse click elsewhere
  EXPECT_EQ(form.ActiveControl(), form.Edit1);
  EXPECT_EQ(QApplication::focusWidget(), form.Edit1->Widget());
  EXPECT_THROW(form.SetActiveControl(nullptr), Exception);  // code sees the failure itself
}

// An exit whose handler takes the focus off the control again (a search that posts pending
// edits) runs once, as Windows sends one kill-focus.
TEST_F(KeyboardTest, AnExitThatMovesTheFocusAgainRunsOnce) {
  TEntryForm form(nullptr);
  form.Show();
  int saidas = 0;
  form.Edit1->OnExit = [&](TComponent *) {
    ++saidas;
    form.SetActiveControl(nullptr);
  };
  form.SetActiveControl(form.Edit1);
  form.SetActiveControl(form.Edit2);
  EXPECT_EQ(saidas, 1);
  EXPECT_EQ(form.ActiveControl(), form.Edit2);
}

// A form in its OnShow is not active yet: its focus changes only record the control, and the
// exit and enter run once, when the show activates it, between the control that had the focus
// and the one recorded last. A form shown again on the control it left runs neither.
TEST_F(KeyboardTest, FocusSetInTheShowIsEnteredAtActivationOnce) {
  TEntryForm form(nullptr);
  QStringList log;
  for (TEdit *e : {form.Edit1, form.Edit2, form.Edit3}) {
    e->OnEnter = [&log, e](TComponent *) { log << "enter " + e->Name(); };
    e->OnExit = [&log, e](TComponent *) { log << "exit " + e->Name(); };
  }
  QList<TWinControl *> focos;
  form.OnShow = [&](TComponent *) {
    for (TWinControl *c : focos) form.SetActiveControl(c);
    log << "shown " + (form.ActiveControl() ? form.ActiveControl()->Name() : QString("-"));
  };
  struct Case {
    QList<TWinControl *> focos;
    QStringList expected;
  } cases[] = {
      {{form.Edit2, form.Edit3}, {"shown Edit3", "enter Edit3"}},
      {{form.Edit2, form.Edit3}, {"shown Edit3"}},  // shown again on the field it left
      {{}, {"shown Edit3"}},
      {{form.Edit3, form.Edit1}, {"shown Edit1", "exit Edit3", "enter Edit1"}},
  };
  for (const Case &c : cases) {
    focos = c.focos;
    log.clear();
    form.Show();
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(QApplication::focusWidget(), form.ActiveControl()->Widget());
    form.Hide();
  }
  // outside its show, a form not active (hidden, driven unseen) moves the focus at once
  log.clear();
  form.SetActiveControl(form.Edit2);
  EXPECT_EQ(log, (QStringList{"exit Edit1", "enter Edit2"}));
}

// An activation Qt queued before the form was hidden reaches the hidden window late and Qt
// focuses a widget in it: nobody can have focused it, so no enter runs.
TEST_F(KeyboardTest, AHiddenFormThatQtActivatesLateEntersNothing) {
  TEntryForm form(nullptr);
  form.Show();
  form.Hide();
  QStringList log;
  for (TEdit *e : {form.Edit1, form.Edit2, form.Edit3})
    e->OnEnter = [&log, e](TComponent *) { log << "enter " + e->Name(); };
  form.Edit3->Widget()->setFocus();
  QApplication::setActiveWindow(form.Widget());
  EXPECT_EQ(log, QStringList());
  EXPECT_EQ(form.ActiveControl(), form.Edit1);
}

// A form hidden while it is the active window goes without telling its controls of the
// deactivation: shown again, it is active, focused where it was and drawn as before, and
// another form shown in between is active in its time.
TEST_F(KeyboardTest, AFormHiddenWhileActiveComesBackAsItLeft) {
  TEntryForm form(nullptr), other(nullptr);
  form.OnShow = [&](TComponent *) { form.SetActiveControl(form.Edit2); };
  form.Show();
  form.Memo1->Lines()->SetText("uma linha\n");
  const QImage first = form.Grab();
  form.Hide();
  EXPECT_NE(QApplication::activeWindow(), form.Widget());
  other.Show();
  EXPECT_EQ(QApplication::activeWindow(), other.Widget());
  other.Hide();
  form.Show();
  EXPECT_EQ(QApplication::activeWindow(), form.Widget());
  EXPECT_TRUE(form.Active());
  EXPECT_EQ(QApplication::focusWidget(), form.Edit2->Widget());
  EXPECT_EQ(form.Grab(), first);
  form.Hide();
}

// While no assistive technology is attached the widgets' interfaces are placeholders Qt's
// events pass over; an activation gives every widget, made and shown before it, Qt's own
// interface with its role, name and text; after the detachment a widget made then gets a
// placeholder again while the ones built stay, and a module going takes its placeholders.
TEST_F(KeyboardTest, AnAssistiveTechnologyAttachingFindsEveryWidgetAsQtDescribesIt) {
  TEntryForm form(nullptr);
  auto *check = CreateControl<TCheckBox>(&form, form.Panel, "CheckBox1");
  check->SetCaption("&Ativo");
  check->SetChecked(true);
  check->SetTop(200);
  form.Show();
  form.Edit1->SetText("Lote 12");
  form.Memo1->Lines()->SetText("uma linha\n");
  form.Hide();
  form.Show();
  const QList<QWidget *> widgets = form.Widget()->findChildren<QWidget *>() << form.Widget();
  for (QWidget *w : widgets) {
    const QAccessibleInterface *quiet = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(quiet, nullptr) << w->metaObject()->className();
    EXPECT_FALSE(quiet->isValid()) << w->metaObject()->className();
  }

  QAccessible::setActive(true);
  for (QWidget *w : widgets) {
    const QAccessibleInterface *own = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(own, nullptr) << w->metaObject()->className();
    EXPECT_TRUE(own->isValid()) << w->metaObject()->className();
    EXPECT_NE(own->role(), QAccessible::NoRole) << w->metaObject()->className();
  }
  const struct {
    QWidget *widget;
    QAccessible::Role role;
    QAccessible::Text text;
    QString value;
  } described[] = {
      {form.Widget(), QAccessible::Client, QAccessible::Name, "Entry"},
      {form.Edit1->Widget(), QAccessible::EditableText, QAccessible::Value, "Lote 12"},
      {form.Edit2->Widget(), QAccessible::EditableText, QAccessible::Value, ""},
      {form.Memo1->Widget(), QAccessible::EditableText, QAccessible::Value, "uma linha"},
      {form.B_Grava->Widget(), QAccessible::Button, QAccessible::Name, "Grava"},
      {check->Widget(), QAccessible::CheckBox, QAccessible::Name, "Ativo"},
  };
  for (const auto &d : described) {
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(d.widget);
    EXPECT_EQ(own->role(), d.role) << d.widget->metaObject()->className();
    EXPECT_EQ(own->text(d.text), d.value) << d.widget->metaObject()->className();
  }
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(check->Widget())->state().checked);
  // the form's tree as a screen reader walks it: the panel is one of the window's children
  QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.Widget());
  QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(form.Panel->Widget());
  EXPECT_GE(window->indexOfChild(panel), 0);
  EXPECT_EQ(panel->parent(), window);

  QAccessible::setActive(false);
  auto *later = CreateControl<TEdit>(&form, form.Panel, "Edit4");
  later->SetText("depois");
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(later->Widget())->isValid());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Edit1->Widget())->text(QAccessible::Value), "Lote 12");
  // a module unloaded takes its placeholders along: Qt describes the widget at once
  RemoveQuietAccessibility();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(later->Widget())->text(QAccessible::Value), "depois");
  InstallQuietAccessibility();
  form.Hide();
}

}  // namespace
