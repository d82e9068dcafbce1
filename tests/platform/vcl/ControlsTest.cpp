// The controls as the screen routines use them: layout, class identity, the
// click rules of boxes and groups, owner-drawn combos, logs, masks, timers and
// the language switch.
#include "VclTestKit.h"

#include <QEventLoop>
#include <QTimer>
#include <Buttons.h>
#include <Clipbrd.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <Mask.h>
#include <Menus.h>
#include <StdCtrls.h>
#include <cxClasses.h>
#include <siLang.h>

#include <QTextEdit>
#include <QToolButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

using LayoutTest = ScriptedScreen;

TEST_F(LayoutTest, AlignedControlsShareTheClientAreaAndFollowItsSize) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto *top = CreateControl<TPanel>(&form, &form, "Top");
  top->SetHeight(37), top->SetAlign(alTop);
  auto *status = CreateControl<TStatusBar>(&form, &form, "Status");
  auto *left = CreateControl<TPanel>(&form, &form, "Left");
  left->SetWidth(100), left->SetAlign(alLeft);
  auto *client = CreateControl<TPanel>(&form, &form, "Client");
  client->SetAlign(alClient);
  auto *hidden = CreateControl<TPanel>(&form, &form, "Hidden");
  hidden->SetHeight(50), hidden->SetAlign(alTop), hidden->SetTop(100), hidden->SetVisible(false);
  EXPECT_EQ(QRect(client->Left(), client->Top(), client->Width(), client->Height()), QRect(100, 37, 300, 244));
  EXPECT_EQ(status->Top(), 281);
  hidden->SetVisible(true);
  form.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(QRect(client->Left(), client->Top(), client->Width(), client->Height()), QRect(100, 87, 400, 294));
  EXPECT_EQ(client->Widget()->geometry(), QRect(100, 87, 400, 294));
}

TEST_F(LayoutTest, ToolBarPacksItsVisibleButtonsByTheirLeft) {
  TForm form(nullptr);
  auto *bar = CreateControl<TToolBar>(&form, &form, "ToolBar1");
  auto make = [&](const char *name, int left) {
    auto *b = CreateControl<TSpeedButton>(&form, bar, name);
    b->SetWidth(60), b->SetLeft(left);
    return b;
  };
  auto *novo = make("B_Novo", 0);
  auto *altera = make("B_Altera", 60);
  auto *exclui = make("B_Exclui", 120);
  auto *sair = make("B_Sair", 180);
  auto lefts = [&] { return QList<int>({novo->Left(), altera->Left(), exclui->Left(), sair->Left()}); };
  altera->SetVisible(false);
  EXPECT_EQ(lefts().mid(2), QList<int>({60, 120}));
  altera->SetVisible(true);
  EXPECT_EQ(lefts(), QList<int>({0, 60, 120, 180}));
  // Re-ordering by setting Left in a new order, one button after the other.
  sair->SetLeft(0);
  exclui->SetLeft(60);
  EXPECT_EQ(lefts(), QList<int>({120, 180, 60, 0}));
}

// Buttons added while the bar's alignment is disabled are laid out at the last EnableAlign,
// where the bar would have put them one by one; a caption that grows widens its button then.
TEST_F(LayoutTest, ToolBarLaysOutOnceItsAlignmentIsEnabledAgain) {
  TForm form(nullptr);
  auto *bar = CreateControl<TToolBar>(&form, &form, "ToolBar1");
  auto *novo = CreateControl<TSpeedButton>(&form, bar, "B_Novo");
  novo->SetWidth(60);
  bar->DisableAlign();
  bar->DisableAlign();
  auto *altera = CreateControl<TSpeedButton>(&form, bar, "B_Altera");
  altera->SetWidth(60);
  auto *sair = CreateControl<TSpeedButton>(&form, bar, "B_Sair");
  sair->SetWidth(40);
  sair->SetCaption("Sair desta tela sem gravar nada");
  bar->EnableAlign();
  EXPECT_GT(altera->Left(), 1000) << "laid out before the last EnableAlign";
  bar->EnableAlign();
  EXPECT_EQ(QList<int>({novo->Left(), altera->Left(), sair->Left()}), QList<int>({0, 60, 120}));
  EXPECT_GE(sair->Width(), sair->Widget()->sizeHint().width());
  bar->EnableAlign();  // an unbalanced one changes nothing
  altera->SetVisible(false);
  EXPECT_EQ(sair->Left(), 60);
}

TEST_F(LayoutTest, ControlsOnAHiddenPageCannotTakeTheFocusUntilItShows) {
  TForm form(nullptr);
  auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
  auto *first = CreateControl<TTabSheet>(&form, pages, "tbsRomaneio");
  auto *second = CreateControl<TTabSheet>(&form, pages, "tbsConsulta");
  auto *edit = CreateControl<TEdit>(&form, second, "edNota");
  QStringList events;
  bool allow = false;
  pages->OnChanging = [&](TComponent *, bool &allowChange) {
    events << "changing:" + pages->ActivePage()->Name();
    allowChange = allow;
  };
  pages->OnChange = [&](TComponent *) { events << "change:" + pages->ActivePage()->Name(); };
  form.Show();
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_FALSE(edit->CanFocus());
  EXPECT_THROW(edit->SetFocus(), EInvalidOperation);
  auto *tabs = static_cast<QTabWidget *>(pages->Widget());
  tabs->setCurrentIndex(1);  // the user clicks the tab, and is refused
  EXPECT_EQ(pages->ActivePage(), first);
  allow = true;
  tabs->setCurrentIndex(1);
  EXPECT_EQ(events.join(','), "changing:tbsRomaneio,changing:tbsRomaneio,change:tbsConsulta");
  EXPECT_TRUE(edit->CanFocus());
  second->SetTabVisible(false);  // hiding the shown page's tab shows another page
  EXPECT_EQ(pages->ActivePage(), first);

  Clipboard()->SetAsText("****** Mensagem Exibida ******\r\n");
  EXPECT_EQ(Clipboard()->AsText(), "****** Mensagem Exibida ******\r\n");
}

// Every tab hidden, then one shown again: that page is the one shown, and the user's click on
// another tab shown later changes the page as any click does.
TEST_F(LayoutTest, ATabShownWhereNoneWasShowsItsPage) {
  TForm form(nullptr);
  auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
  auto *first = CreateControl<TTabSheet>(&form, pages, "tbsDistribuicao");
  auto *second = CreateControl<TTabSheet>(&form, pages, "tbsLote");
  auto *third = CreateControl<TTabSheet>(&form, pages, "tbsPatrimonio");
  QStringList events;
  pages->OnChange = [&](TComponent *) { events << pages->ActivePage()->Name(); };
  form.Show();
  for (TTabSheet *s : {first, second, third}) s->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  second->SetTabVisible(true);
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_TRUE(second->Widget()->isVisible());
  third->SetTabVisible(true);
  EXPECT_EQ(pages->ActivePage(), second);
  auto *tabs = static_cast<QTabWidget *>(pages->Widget());
  tabs->setCurrentIndex(2);
  EXPECT_EQ(pages->ActivePage(), third);
  EXPECT_TRUE(third->Widget()->isVisible());
  EXPECT_EQ(events, QStringList({"tbsPatrimonio"}));
}

// The page shown chosen again shows and hides nothing; a page whose tab was hidden and shown
// again (Qt hid the page itself) comes back on the screen when it is chosen.
TEST_F(LayoutTest, ThePageShownChosenAgainChangesNothing) {
  struct Vistas : QObject {
    QStringList eventos;
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
        eventos << (e->type() == QEvent::Show ? "+" : "-") + o->objectName();
      return false;
    }
  } vistas;
  TForm form(nullptr);
  auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
  TTabSheet *sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = CreateControl<TTabSheet>(&form, pages, QString("tbs%1").arg(i));
    sheets[i]->Widget()->installEventFilter(&vistas);
  }
  form.Show();
  pages->SetActivePage(sheets[1]);
  vistas.eventos.clear();
  pages->SetActivePage(sheets[1]);
  EXPECT_EQ(vistas.eventos, QStringList());
  sheets[2]->SetTabVisible(false);
  sheets[2]->SetTabVisible(true);
  pages->SetActivePage(sheets[2]);
  EXPECT_TRUE(sheets[2]->Widget()->isVisible());
  EXPECT_FALSE(sheets[1]->Widget()->isVisible());
  EXPECT_EQ(vistas.eventos, QStringList({"-tbs1", "+tbs2"}));
}

// Tabs shown, hidden and renamed while the window is hidden: the window shown has the tab bar
// of the last change, the tabs in their order, measured to their captions as they are now,
// and measured again to a new font.
TEST_F(LayoutTest, TheTabBarChangedInAHiddenWindowShowsAsItWasLeft) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 500, 300);
  auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
  pages->SetAlign(alClient);
  TTabSheet *sheets[4];
  const QStringList captions = {"Romaneio", "Consulta de Notas", "Lote", "Patrimônio"};
  for (int i = 0; i < 4; ++i) {
    sheets[i] = CreateControl<TTabSheet>(&form, pages, QString("tbs%1").arg(i));
    sheets[i]->SetCaption(captions[i]);
  }
  form.Show();
  pages->ShowOnlyTabs(sheets[0]);
  form.Hide();
  pages->ShowOnlyTabs(sheets[3], sheets[1]);
  sheets[1]->SetCaption("Consulta");
  EXPECT_EQ(pages->ActivePage(), sheets[3]);
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  form.Show();
  QTabBar *bar = static_cast<QTabWidget *>(pages->Widget())->tabBar();
  QStringList shown;
  for (int i = 0; i < bar->count(); ++i)
    if (bar->isTabVisible(i)) shown << bar->tabText(i);
  EXPECT_EQ(shown, QStringList({"Consulta", "Patrimônio"}));
  EXPECT_EQ(bar->currentIndex(), 3);
  EXPECT_TRUE(sheets[3]->Widget()->isVisible());
  EXPECT_FALSE(sheets[0]->Widget()->isVisible());
  EXPECT_LE(bar->tabRect(1).right(), bar->tabRect(3).left());
  EXPECT_GE(bar->tabRect(1).width(), bar->fontMetrics().horizontalAdvance("Consulta"));
  EXPECT_LT(bar->tabRect(1).width(), bar->fontMetrics().horizontalAdvance("Consulta de Notas"));
  const int before = bar->tabRect(3).width();
  QFont big = pages->Widget()->font();
  big.setPointSize(big.pointSize() * 2);
  pages->Widget()->setFont(big);
  EXPECT_GE(bar->tabRect(3).width(), bar->fontMetrics().horizontalAdvance("Patrimônio"));
  EXPECT_GT(bar->tabRect(3).width(), before);
}

// One tab put for a wider one, on the screen or in a window hidden meanwhile: the bar stands at
// its tabs' width, its scroll buttons up only where the page control is too narrow for the tab.
TEST_F(LayoutTest, ATabPutForAWiderOneLeavesTheBarAtItsTabsWidth) {
  struct Case {
    int width;
    bool hiddenMeanwhile, scrolls;
  };
  for (const Case &c : {Case{600, false, false}, Case{600, true, false}, Case{110, false, true}, Case{110, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.width << (c.hiddenMeanwhile ? " hidden meanwhile" : " on the screen"));
    TForm form(nullptr);
    form.SetBounds(0, 0, c.width, 300);
    auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
    pages->SetAlign(alClient);
    auto *narrow = CreateControl<TTabSheet>(&form, pages, "tbsItau");
    narrow->SetCaption("Itaú");
    auto *wide = CreateControl<TTabSheet>(&form, pages, "tbsSicoob");
    wide->SetCaption("Banco Cooperativo do Brasil - Sicoob");
    form.Show();
    pages->ShowOnlyTabs(narrow);
    if (c.hiddenMeanwhile) form.Hide();
    pages->ShowOnlyTabs(wide);
    if (c.hiddenMeanwhile) form.Show();
    QTabBar *bar = static_cast<QTabWidget *>(pages->Widget())->tabBar();
    bool scrollButtons = false;
    for (const QToolButton *button : bar->findChildren<QToolButton *>()) scrollButtons |= button->isVisible();
    EXPECT_EQ(scrollButtons, c.scrolls);
    EXPECT_EQ(bar->width(), std::min(bar->sizeHint().width(), pages->Widget()->width()));
    EXPECT_EQ(bar->currentIndex(), 1);
  }
}

// A page control going away with its form shows none of its other pages on the way.
TEST_F(LayoutTest, APageControlGoingAwayShowsNoneOfItsOtherPages) {
  struct Shows : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::Show) ++count;
      return false;
    }
  } shows;
  auto form = std::make_unique<TForm>(nullptr);
  auto *pages = CreateControl<TPageControl>(form.get(), form.get(), "PageControl1");
  TTabSheet *last = nullptr;
  for (int i = 0; i < 3; ++i) {
    last = CreateControl<TTabSheet>(form.get(), pages, QString("tbs%1").arg(i));
    CreateControl<TEdit>(form.get(), last, QString("ed%1").arg(i))->Widget()->installEventFilter(&shows);
  }
  pages->SetActivePage(last);  // the sheets go from the last: Qt would show the one before it
  form->Show();
  ASSERT_EQ(shows.count, 1);
  form.reset();
  EXPECT_EQ(shows.count, 1);
}

// Whichever way the shown page changes (code, the user, a hidden or removed tab, an outer
// page), the page on the screen and every control on it take their paints.
TEST_F(LayoutTest, TheShownPageTakesPaintsHoweverItCameToBeShown) {
  TForm form(nullptr);
  auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
  TTabSheet *sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = CreateControl<TTabSheet>(&form, pages, QString("tbs%1").arg(i));
    CreateControl<TEdit>(&form, sheets[i], QString("ed%1").arg(i));
  }
  auto *inner = CreateControl<TPageControl>(&form, sheets[0], "PageControl2");
  auto *innerFirst = CreateControl<TTabSheet>(&form, inner, "tbsDentro1");
  CreateControl<TEdit>(&form, innerFirst, "edDentro");
  CreateControl<TTabSheet>(&form, inner, "tbsDentro2");
  auto *tabs = static_cast<QTabWidget *>(pages->Widget());
  auto *innerTabs = static_cast<QTabWidget *>(inner->Widget());
  auto takesPaints = [](QTabWidget *t) {
    QWidget *page = t->currentWidget();
    if (!page || !page->isVisible() || !page->updatesEnabled()) return false;
    for (QWidget *w : page->findChildren<QWidget *>())
      if (w->isVisible() && !w->updatesEnabled()) return false;
    return true;
  };
  form.Show();
  EXPECT_TRUE(takesPaints(tabs));
  EXPECT_TRUE(takesPaints(innerTabs));
  pages->SetActivePage(sheets[2]);
  EXPECT_TRUE(takesPaints(tabs)) << "set in code";
  tabs->setCurrentIndex(1);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_TRUE(takesPaints(tabs)) << "chosen by the user";
  sheets[1]->SetTabVisible(false);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_TRUE(takesPaints(tabs)) << "the shown tab hidden";
  EXPECT_TRUE(takesPaints(innerTabs)) << "a page control on the page shown again";
  sheets[1]->SetTabVisible(true);
  pages->SetActivePage(sheets[2]);
  sheets[2]->Free();
  EXPECT_TRUE(takesPaints(tabs)) << "the shown page removed";
  pages->SetActivePage(sheets[0]);
  inner->SetActivePage(nullptr);
  inner->SetActivePageIndex(1);
  inner->SetActivePage(innerFirst);
  EXPECT_TRUE(takesPaints(innerTabs));
}

// The controls of a page not shown are out of the window's widgets (Qt's walks of the window,
// its hide above all, pass them over) and visible to no window, yet set and read by code and
// laid out to their page; they come back into the window with their page, however it is
// chosen, and a form freed with pages unshown leaves no widget behind.
TEST_F(LayoutTest, ThePagesNotShownKeepTheirControlsOutOfTheWindowUntilShown) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const qsizetype before = QApplication::allWidgets().size();
  {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto *pages = CreateControl<TPageControl>(&form, &form, "PageControl1");
    pages->SetAlign(alClient);
    auto *first = CreateControl<TTabSheet>(&form, pages, "tbsRomaneio");
    auto *second = CreateControl<TTabSheet>(&form, pages, "tbsConsulta");
    auto *nota = CreateControl<TEdit>(&form, first, "edNota");
    auto *serie = CreateControl<TEdit>(&form, second, "edSerie");
    auto *obs = CreateControl<TMemo>(&form, second, "mmObs");
    obs->SetAlign(alClient);
    form.Show();
    QWidget *window = form.Widget();
    auto inWindow = [&](TControl *c) { return window->isAncestorOf(c->Widget()); };
    EXPECT_TRUE(inWindow(nota));
    EXPECT_FALSE(inWindow(serie));
    EXPECT_FALSE(serie->Widget()->isVisibleTo(serie->Widget()->window()));
    serie->SetText("A1");
    EXPECT_EQ(serie->Text(), "A1");
    form.SetBounds(0, 0, 520, 410);  // the waiting page is laid out to its new size
    pages->SetActivePage(second);
    EXPECT_TRUE(inWindow(serie));
    EXPECT_FALSE(inWindow(nota));
    EXPECT_TRUE(serie->Widget()->isVisible());
    EXPECT_EQ(static_cast<QLineEdit *>(serie->Widget())->text(), "A1");
    EXPECT_EQ(obs->Widget()->geometry().size(), second->Widget()->size());
    EXPECT_GT(obs->Width(), 400);
    static_cast<QTabWidget *>(pages->Widget())->setCurrentIndex(0);  // the user's click
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(inWindow(nota));
    EXPECT_TRUE(nota->Widget()->isVisible());
    EXPECT_FALSE(inWindow(serie));
    // a page taken off its page control is a plain container again
    second->SetPageControl(nullptr);
    second->SetParent(&form);
    second->SetVisible(true);
    EXPECT_TRUE(inWindow(serie));
    EXPECT_TRUE(serie->Widget()->isVisible());
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QApplication::allWidgets().size(), before);
}

TEST(ClassIdentityTest, ExactClassNamesAndDescendants) {
  TForm form(nullptr);
  auto *edit = new TEdit(&form);
  auto *mask = new TMaskEdit(&form);
  auto *memo = new TMemo(&form);
  auto *rich = new TRichEdit(&form);
  EXPECT_EQ(ClassName(edit), "TEdit");
  EXPECT_EQ(ClassName(rich), "TRichEdit");
  EXPECT_EQ(ClassName(&form), "TForm");
  for (TComponent *c : {static_cast<TComponent *>(mask), static_cast<TComponent *>(memo), static_cast<TComponent *>(rich)}) {
    EXPECT_TRUE(dynamic_cast<TCustomEdit *>(c));
    EXPECT_FALSE(dynamic_cast<TEdit *>(c));
  }
  EXPECT_TRUE(dynamic_cast<TCustomMemo *>(rich));
}

// A screen finds its controls by name among hundreds: the name as it is now, in any case,
// the first of two alike, and nothing once the component is gone.
TEST(ClassIdentityTest, OwnedComponentsAreFoundByTheirNameOfNow) {
  TForm form(nullptr);
  std::vector<TEdit *> edits;
  for (int i = 0; i < 40; ++i) edits.push_back(CreateControl<TEdit>(&form, &form, QString("Edit%1").arg(i)));
  auto *twin = CreateControl<TEdit>(&form, &form, "edit7");
  const struct {
    const char *name;
    TComponent *found;
  } before[] = {{"Edit0", edits[0]}, {"EDIT39", edits[39]}, {"edit7", edits[7]}, {"Edit40", nullptr}, {"", nullptr}};
  for (const auto &c : before) EXPECT_EQ(form.FindComponent(c.name), c.found) << c.name;
  edits[3]->SetName("edCliente");
  EXPECT_EQ(form.FindComponent("EDCLIENTE"), edits[3]);
  EXPECT_EQ(form.FindComponent("Edit3"), nullptr);
  edits[7]->Free();
  EXPECT_EQ(form.FindComponent("Edit7"), twin) << "the second of the name once the first is gone";
  auto *late = CreateControl<TEdit>(&form, &form, "edLate");
  EXPECT_EQ(form.FindComponent("edlate"), late);
  EXPECT_EQ(edits[20]->Owner(), &form);
  edits[20]->Free();
  EXPECT_EQ(form.FindComponent("Edit20"), nullptr);
  EXPECT_EQ(form.FindComponent("Edit21"), edits[21]);
}

// Renames, a component moving to another owner and a twin made or renamed late: each
// search after any of them answers as a walk of the owner's components in their order.
TEST(ClassIdentityTest, NamesFollowRenamesNewOwnersAndTwins) {
  TForm form(nullptr), other(nullptr);
  std::vector<TEdit *> edits, others;
  for (int i = 0; i < 40; ++i) {
    edits.push_back(CreateControl<TEdit>(&form, &form, QString("Edit%1").arg(i)));
    others.push_back(CreateControl<TEdit>(&other, &other, QString("Edit%1").arg(i)));
  }
  ASSERT_EQ(form.FindComponent("Edit5"), edits[5]);
  ASSERT_EQ(other.FindComponent("Edit5"), others[5]);
  edits[1]->SetName("Edit35");  // an earlier twin: found before the one that had the name
  EXPECT_EQ(form.FindComponent("edit35"), edits[1]);
  other.InsertComponent(edits[10]);  // taken over: found only by its new owner, first of its name there
  edits[30]->SetName("edit2");       // a later twin: the earlier one stays the one found
  auto *late = CreateControl<TEdit>(&form, &form, "EDIT4");
  const struct {
    TComponent *owner;
    const char *name;
    TComponent *found;
  } cases[] = {{&form, "Edit10", nullptr}, {&other, "edit10", others[10]}, {&form, "Edit2", edits[2]},
               {&form, "Edit30", nullptr}, {&form, "Edit35", edits[1]},    {&form, "Edit1", nullptr},
               {&form, "Edit4", edits[4]}, {&other, "Edit2", others[2]}};
  for (const auto &c : cases) EXPECT_EQ(c.owner->FindComponent(c.name), c.found) << c.name;
  EXPECT_EQ(edits[10]->Owner(), &other);
  others[10]->Free();
  EXPECT_EQ(other.FindComponent("Edit10"), edits[10]) << "the moved one once the first of its name is gone";
  edits[2]->SetName("edUm");
  EXPECT_EQ(form.FindComponent("Edit2"), edits[30]);
  edits[4]->Free();
  EXPECT_EQ(form.FindComponent("Edit4"), late);
  edits[1]->Free();
  EXPECT_EQ(form.FindComponent("Edit35"), edits[35]);
  EXPECT_EQ(form.FindComponent("edum"), edits[2]);
}

// The control a widget belongs to, from the widget or any widget inside it; none for a widget
// that Qt freed before its control, nor for one made later at its address. A control whose
// widget Qt freed (itself or with its Qt parent) has none: an edit takes a text and shows none,
// and the control goes without touching the widget.
TEST(ClassIdentityTest, AWidgetTellsItsControlAndAFreedOneNone) {
  TForm form(nullptr);
  auto *combo = CreateControl<TComboBox>(&form, &form, "cbModo");
  combo->SetStyle(csDropDown);
  auto *edit = CreateControl<TEdit>(&form, &form, "edNome");
  auto *panel = CreateControl<TPanel>(&form, &form, "pnDados");
  auto *inner = CreateControl<TEdit>(&form, panel, "edCodigo");
  ASSERT_TRUE(combo->Widget()->findChild<QLineEdit *>());
  EXPECT_EQ(TControl::FromWidget(combo->Widget()->findChild<QLineEdit *>()), combo);
  EXPECT_EQ(TControl::FromWidget(form.Widget()), &form);
  delete edit->Widget();
  EXPECT_EQ(edit->Widget(), nullptr);
  delete panel->Widget();
  EXPECT_EQ(panel->Widget(), nullptr);
  EXPECT_EQ(inner->Widget(), nullptr);
  inner->SetText("123");
  EXPECT_EQ(inner->Text(), "");
  inner->Free();
  panel->Free();
  std::vector<std::unique_ptr<QWidget>> made;
  for (int i = 0; i < 50; ++i) {
    made.push_back(std::make_unique<QWidget>());
    EXPECT_EQ(TControl::FromWidget(made.back().get()), nullptr);
  }
  edit->Free();
  made.push_back(std::make_unique<QWidget>());
  EXPECT_EQ(TControl::FromWidget(made.back().get()), nullptr);
}

// Only the active control of its own form is focused, whichever form is active.
TEST(ClassIdentityTest, AControlIsFocusedOnlyAsItsFormsActiveControl) {
  TForm first(nullptr), second(nullptr);
  auto *a = CreateControl<TEdit>(&first, &first, "a");
  auto *b = CreateControl<TEdit>(&first, &first, "b");
  auto *c = CreateControl<TEdit>(&second, &second, "c");
  first.Show();
  second.Show();
  first.SetActiveControl(b);
  second.SetActiveControl(c);
  EXPECT_FALSE(a->Focused());
  EXPECT_TRUE(b->Focused());
  EXPECT_TRUE(c->Focused());
  b->SetParent(&second);  // moved away: its old form lets go of it
  EXPECT_FALSE(b->Focused());
  EXPECT_EQ(first.ActiveControl(), nullptr);
}

using ClickRulesTest = ScriptedScreen;

TEST_F(ClickRulesTest, CheckBoxesAndRadioGroupsClickWhenSetInCode) {
  TForm form(nullptr);
  auto *ativos = CreateControl<TCheckBox>(&form, &form, "chkAtivos");
  auto *group = CreateControl<TRadioGroup>(&form, &form, "RadioGroup1");
  group->Items()->SetText("Sobrepor\nAcrescentar\nIgnorar");
  QStringList clicks;
  ativos->OnClick = [&](TComponent *) { clicks << QString("box:%1").arg(ativos->Checked()); };
  group->OnClick = [&](TComponent *) { clicks << QString("group:%1").arg(group->ItemIndex()); };
  ativos->SetChecked(true);
  ativos->SetChecked(true);  // no change, no click
  group->SetItemIndex(1);
  form.Show();
  static_cast<QAbstractButton *>(group->Controls(2)->Widget())->click();  // the user picks the third
  static_cast<QAbstractButton *>(ativos->Widget())->click();
  EXPECT_EQ(clicks.join(','), "box:1,group:1,group:2,box:0");
  EXPECT_EQ(group->ControlCount(), 3);  // its buttons are controls of its own
  EXPECT_FALSE(static_cast<TRadioButton *>(group->Controls(1))->Checked());
}

TEST_F(ClickRulesTest, ComboBoxChangesOnlyOnTheUsersChoice) {
  TForm form(nullptr);
  auto *combo = CreateControl<TComboBox>(&form, &form, "comboModo");
  combo->SetStyle(csDropDownList);
  combo->Items()->AddObject("Normal", 0);
  combo->Items()->AddObject("FS-DA", 1);
  QStringList events;
  combo->OnChange = [&](TComponent *) { events << QString("change:%1").arg(combo->ItemIndex()); };
  combo->OnCloseUp = [&](TComponent *) { events << "closeup"; };
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "FS-DA");
  EXPECT_EQ(combo->Items()->Objects(1).toInt(), 1);
  form.Show();
  auto *qt = static_cast<QComboBox *>(combo->Widget());
  qt->showPopup();
  qt->view()->setCurrentIndex(qt->model()->index(0, 0));
  QTest::keyClick(qt->view(), Qt::Key_Return);
  EXPECT_EQ(events.join(','), "closeup,change:0");
  form.Hide();  // the box goes with its form, its list shut: nothing closes up
  EXPECT_EQ(events.join(','), "closeup,change:0");
}

// The close-up reads the item the clerk picked, by mouse as by keyboard; a list
// closed without a choice closes up on the item it had.
TEST_F(ClickRulesTest, ComboBoxClosesUpOnTheChosenItem) {
  TForm form(nullptr);
  auto *combo = CreateControl<TComboBox>(&form, &form, "ComboPeriodo");
  combo->SetStyle(csDropDownList);
  combo->Items()->SetText("Hoje\nOntem\nPeriodo Personalizado");
  combo->SetItemIndex(0);
  QStringList events;
  combo->OnChange = [&](TComponent *) { events << QString("change:%1").arg(combo->ItemIndex()); };
  combo->OnCloseUp = [&](TComponent *) { events << QString("closeup:%1").arg(combo->ItemIndex()); };
  form.Show();
  auto *qt = static_cast<QComboBox *>(combo->Widget());
  auto pick = [&](int row, bool mouse) {
    qt->showPopup();
    const QModelIndex at = qt->model()->index(row, 0);
    qt->view()->setCurrentIndex(at);
    if (mouse)
      QTest::mouseClick(qt->view()->viewport(), Qt::LeftButton, {}, qt->view()->visualRect(at).center());
    else
      QTest::keyClick(qt->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  pick(2, true);
  pick(1, false);
  qt->showPopup();
  QTest::keyClick(qt->view(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(events.join(',').toStdString(), "closeup:2,change:2,closeup:1,change:1,closeup:1");
}

// A drop-down combo shows its edit line and takes what the clerk types, however little the
// code did with it before it was shown, in the colours it is given before and after; a list
// combo shows its item and takes no typing.
TEST_F(ClickRulesTest, ADropDownComboTakesTypingInItsColourAndAListComboShowsItsItem) {
  TForm form(nullptr);
  auto *antes = CreateControl<TComboBox>(&form, &form, "cbAntes");
  antes->SetColor(clYellow);
  auto *depois = CreateControl<TComboBox>(&form, &form, "cbDepois");
  depois->SetTop(30);
  auto *lista = CreateControl<TComboBox>(&form, &form, "cbLista");
  lista->SetTop(60);
  lista->SetStyle(csDropDownList);
  lista->Items()->SetText("Hoje\nOntem");
  lista->SetItemIndex(1);
  QStringList changes;
  for (TComboBox *c : {antes, depois}) c->OnChange = [&, c](TComponent *) { changes << c->Name() + "=" + c->Text(); };
  form.Show();
  for (TComboBox *c : {antes, depois}) EXPECT_TRUE(static_cast<QComboBox *>(c->Widget())->isEditable()) << c->Name().toStdString();
  const auto base = [](TComboBox *c) {
    QLineEdit *edit = static_cast<QComboBox *>(c->Widget())->lineEdit();
    return edit ? edit->palette().color(QPalette::Base) : QColor();
  };
  EXPECT_EQ(base(antes), ColorToQColor(clYellow));
  antes->SetColor(clLime);
  depois->SetColor(clAqua);
  for (TComboBox *c : {antes, depois, lista}) {
    auto *qt = static_cast<QComboBox *>(c->Widget());
    qt->setFocus();
    QTest::keyClicks(qt, "ab");
  }
  EXPECT_EQ(changes.join(',').toStdString(), "cbAntes=a,cbAntes=ab,cbDepois=a,cbDepois=ab");
  EXPECT_EQ(base(antes), ColorToQColor(clLime));
  EXPECT_EQ(base(depois), ColorToQColor(clAqua));
  EXPECT_FALSE(static_cast<QComboBox *>(lista->Widget())->isEditable());
  EXPECT_EQ(lista->Text(), "Ontem");
}

// A list combo's open list looks the same whether its style came before Qt made the list
// (the list then is made only when it opens) or after.
TEST_F(ClickRulesTest, AListCombosOpenListLooksTheSameWhenItsStyleCameBeforeTheList) {
  TForm form(nullptr);
  auto *antes = CreateControl<TComboBox>(&form, &form, "cbAntes");
  antes->SetStyle(csDropDownList);
  auto *depois = CreateControl<TComboBox>(&form, &form, "cbDepois");
  depois->SetTop(30);
  EXPECT_FALSE(depois->DroppedDown());
  static_cast<QComboBox *>(depois->Widget())->view();  // Qt makes the list first
  depois->SetStyle(csDropDownList);
  QList<QImage> listas;
  for (TComboBox *c : {antes, depois}) c->Items()->SetText("Hoje\nOntem\nPeriodo Personalizado");
  form.Show();
  for (TComboBox *c : {antes, depois}) {
    auto *qt = static_cast<QComboBox *>(c->Widget());
    qt->showPopup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(c->DroppedDown()) << c->Name().toStdString();
    EXPECT_TRUE(qobject_cast<QStyledItemDelegate *>(qt->view()->itemDelegate())) << c->Name().toStdString();
    listas << qt->view()->grab().toImage();
    qt->hidePopup();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(listas[0], listas[1]);
}

// A disabled button reads greyed, whatever its font's colour; a tool bar's button shows
// its whole caption.
TEST_F(ClickRulesTest, DisabledButtonsLookDisabledAndToolButtonsFitTheirCaption) {
  TForm form(nullptr);
  auto *bar = CreateControl<TToolBar>(&form, &form, "ToolBar1");
  auto *exibir = CreateControl<TSpeedButton>(&form, bar, "B_Localiza");
  exibir->Font()->SetColor(clNavy);
  exibir->Font()->SetStyle(fsBold);
  exibir->SetWidth(30);
  exibir->SetCaption("Exibir Notas");
  form.Show();
  EXPECT_GE(exibir->Widget()->width(), exibir->Widget()->sizeHint().width());
  auto navy = [&] {
    const QImage image = exibir->Widget()->grab().toImage();
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (const QColor c = image.pixelColor(x, y); c.blue() > 90 && c.red() < 40 && c.green() < 40) return true;
    return false;
  };
  EXPECT_TRUE(navy());
  exibir->SetEnabled(false);
  EXPECT_FALSE(navy()) << "a disabled button drawn in its enabled colour";
}

// A speed button measures as a plain tool button of its look, after each change of caption,
// font, glyph or layout, and one made later with the same look as the first.
TEST_F(ClickRulesTest, SpeedButtonsMeasureAsAToolButtonOfTheirLookAfterEachChange) {
  TForm form(nullptr);
  auto *bar = CreateControl<TToolBar>(&form, &form, "ToolBar1");
  const auto comoPlano = [](const QWidget *w) {
    const auto *b = static_cast<const QToolButton *>(w);
    QToolButton plano;
    plano.setFont(b->font());
    plano.setText(b->text());
    plano.setIcon(b->icon());
    plano.setIconSize(b->iconSize());
    plano.setToolButtonStyle(b->toolButtonStyle());
    plano.setAutoRaise(b->autoRaise());
    return plano.sizeHint();
  };
  QImage glifo(16, 16, QImage::Format_ARGB32);
  glifo.fill(Qt::red);
  const std::pair<const char *, std::function<void(TSpeedButton *)>> passos[] = {
      {"caption", [](TSpeedButton *b) { b->SetCaption("&Sair"); }},
      {"longer caption", [](TSpeedButton *b) { b->SetCaption("Selecionar &Todos"); }},
      {"bold", [](TSpeedButton *b) { b->Font()->SetStyle(fsBold); }},
      {"larger", [](TSpeedButton *b) { b->Font()->SetSize(12); }},
      {"glyph", [&](TSpeedButton *b) { b->Glyph()->SetImage(glifo); }},
      {"glyph on top", [](TSpeedButton *b) { b->SetLayout(blGlyphTop); }},
      {"glyph alone", [](TSpeedButton *b) { b->SetCaption({}); }},
  };
  auto *botao = CreateControl<TSpeedButton>(&form, bar, "B_Um");
  QSize antes = botao->Widget()->sizeHint();
  for (const auto &[passo, muda] : passos) {
    SCOPED_TRACE(passo);
    muda(botao);
    const QSize medida = botao->Widget()->sizeHint();
    EXPECT_NE(medida, antes) << "the step changed nothing to measure";
    EXPECT_EQ(medida, comoPlano(botao->Widget()));
    antes = medida;
    auto *outro = CreateControl<TSpeedButton>(&form, bar, QString("B_Outro%1").arg(bar->ControlCount()));
    for (const auto &[p, m] : passos) {
      m(outro);
      if (p == passo) break;
    }
    EXPECT_EQ(outro->Widget()->sizeHint(), medida);
  }
}

// Each control draws its text in its own font's colour on its own background (its parent's,
// or the colour it was given), however many controls before it took others.
TEST_F(ClickRulesTest, EachControlTakesItsFontsColourOnItsOwnBackground) {
  TForm form(nullptr);
  auto *branco = CreateControl<TPanel>(&form, &form, "Branco");
  branco->SetColor(clWhite);
  auto *amarelo = CreateControl<TPanel>(&form, &form, "Amarelo");
  amarelo->SetColor(clYellow);
  const struct {
    TWinControl *pai;
    TColor propria, cor, fundo;
  } casos[] = {{branco, clDefault, clNavy, clWhite},  {branco, clDefault, clNavy, clWhite},
               {branco, clDefault, clRed, clWhite},   {amarelo, clDefault, clRed, clYellow},
               {branco, clAqua, clRed, clAqua},       {branco, clLime, clRed, clLime},
               {branco, clDefault, clRed, clWhite}};
  int n = 0;
  for (const auto &c : casos) {
    auto *b = CreateControl<TSpeedButton>(&form, c.pai, QString("B%1").arg(++n));
    if (c.propria != clDefault) b->SetColor(c.propria);
    b->Font()->SetColor(c.cor);
    SCOPED_TRACE(n);
    const QPalette p = b->Widget()->palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), ColorToQColor(c.cor));
    EXPECT_EQ(p.color(QPalette::Window), ColorToQColor(c.fundo));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText),
              QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  }
}

// A tool bar's separator shows its groove and nothing of the button under it.
TEST_F(ClickRulesTest, AToolBarSeparatorDrawsOnlyItsGroove) {
  TForm form(nullptr);
  auto *bar = CreateControl<TToolBar>(&form, &form, "ToolBar1");
  bar->SetColor(clWhite);
  bar->SetButtonHeight(36);
  auto *divisor = CreateControl<TToolButton>(&form, bar, "Divisor");
  divisor->SetStyle(tbsSeparator);
  CreateControl<TSpeedButton>(&form, bar, "B_Sair")->SetCaption("&Sair");
  form.Show();
  const QImage image = divisor->Widget()->grab().toImage();
  ASSERT_EQ(image.width(), 8);
  const int groove = image.width() / 2 - 1;
  const QColor background = image.pixelColor(0, image.height() / 2);
  int drawn = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) != background) {
        ++drawn;
        EXPECT_TRUE(x == groove || x == groove + 1) << "a mark at " << x << "," << y;
      }
  EXPECT_GE(drawn, 10) << "no groove";
}

TEST(OwnerDrawTest, OwnerDrawnItemsAreDrawnByTheHandler) {
  TForm form(nullptr);
  auto *combo = CreateControl<TComboBox>(&form, &form, "comboModo");
  combo->SetStyle(csOwnerDrawFixed);
  combo->Items()->SetText("Normal\nFS-DA\nSVC");
  QList<int> drawn;
  combo->OnDrawItem = [&](TComponent *control, int index, const TRect &rect, TOwnerDrawState state) {
    TCanvas *canvas = static_cast<TComboBox *>(control)->Canvas();
    drawn << index;
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(rect);
    canvas->Font()->SetColor(index == 1 ? TColor(8421504) : (state & odSelected ? clWhite : clBlack));
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(rect.Left, rect.Top, combo->Items()->Strings(index));
  };
  auto *view = static_cast<QComboBox *>(combo->Widget())->view();
  QImage image(200, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 200, 20);
  option.state = QStyle::State_Enabled;
  view->itemDelegate()->paint(&painter, option, view->model()->index(1, 0));
  painter.end();
  EXPECT_EQ(drawn, QList<int>({1}));
  bool grey = false;
  for (int x = 0; x < 60 && !grey; ++x)
    for (int y = 0; y < 20 && !grey; ++y) grey = image.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(grey) << "the item text was not drawn";
}

TEST(RichEditTest, LogLinesKeepTheirColourAndStyle) {
  TForm form(nullptr);
  auto *log = CreateControl<TRichEdit>(&form, &form, "RichProgresso");
  log->SelAttributes()->SetColor(clBlack);
  log->Lines()->Add("Enviando lote...");
  log->SelAttributes()->SetColor(TColor(255));
  log->SelAttributes()->SetStyle(fsBold);
  log->Lines()->Add("Rejeição 539");
  log->SelAttributes()->SetColor(TColor(32768));
  log->Lines()->Add("Autorizado o uso");
  EXPECT_EQ(log->Lines()->Count(), 3);
  EXPECT_EQ(log->Lines()->Strings(1), "Rejeição 539");
  EXPECT_EQ(QList<int>({log->LineColor(0), log->LineColor(1), log->LineColor(2)}), QList<int>({clBlack, clRed, clGreen}));
  EXPECT_EQ(log->LineStyle(1), fsBold);
  log->Lines()->Clear();
  EXPECT_EQ(log->Lines()->Count(), 0);
}

// A memo counts the lines its text reads as, without reading them: breaks of every kind,
// rich text's line breaks, an empty text and empty lines.
TEST(MemoTest, LineCountIsTheCountOfTheLinesRead) {
  TForm form(nullptr);
  auto *memo = CreateControl<TMemo>(&form, &form, "Memo");
  auto *rich = CreateControl<TRichEdit>(&form, &form, "Rich");
  for (const QString &texto : {QString(), QString("um"), QString("um\r\ndois\rtres\n"), QString("\n\n"),
                               QString("a\r\n\r\nb")}) {
    memo->SetText(texto);
    EXPECT_EQ(memo->Lines()->Count(), memo->Lines()->ToList().size()) << texto.toStdString();
  }
  static_cast<QTextEdit *>(rich->Widget())->setHtml("<p>um<br>dois</p><table><tr><td>a</td><td>b</td></tr></table><p>fim</p>");
  EXPECT_EQ(rich->Lines()->Count(), rich->Lines()->ToList().size());
  rich->Lines()->Clear();
  for (const char *linha : {"", "Enviando lote...", "", "Processando\rretorno"}) rich->Lines()->Add(linha);
  EXPECT_EQ(rich->Lines()->Count(), rich->Lines()->ToList().size());
  EXPECT_EQ(rich->Lines()->Count(), 4);
}

// A memo wrapped at a count of characters gives its lines as it wraps them, whatever its
// width on the screen: a line breaks after its last blank within the width (the blanks
// stay on it), a longer word at the width, a hard break always; deleting a line takes out
// its characters, and a hard break with the line it ends.
TEST(MemoTest, WrappedAtColumnsItsLinesAreTheWrappedOnes) {
  TForm form(nullptr);
  auto *memo = CreateControl<TMemo>(&form, &form, "Memo");
  memo->SetWrapColumns(10);
  const struct {
    QString texto;
    QStringList linhas;
  } casos[] = {
      {"", {}},
      {"curto", {"curto"}},
      {"um dois tres quatro", {"um dois ", "tres ", "quatro"}},
      {"dezcaracte mais", {"dezcaracte ", "mais"}},
      {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"um   dois    tres\r\n\r\nfim", {"um   dois    ", "tres", "", "fim"}},
      {"oito oito\r\nnove", {"oito oito", "nove"}},
      {"   abcdefghijkl", {"   ", "abcdefghij", "kl"}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    memo->SetBounds(0, 0, 60, 40);
    memo->SetText(c.texto);
    EXPECT_EQ(memo->Lines()->ToList(), c.linhas);
    EXPECT_EQ(memo->Lines()->Count(), c.linhas.size());
    memo->SetBounds(0, 0, 3000, 40);
    form.Show();
    EXPECT_EQ(memo->Lines()->ToList(), c.linhas);
    EXPECT_EQ(memo->Text(), c.texto);
  }
  memo->SetText("um dois tres quatro\r\ncinco seis sete");
  ASSERT_EQ(memo->Lines()->ToList(), QStringList({"um dois ", "tres ", "quatro", "cinco seis ", "sete"}));
  memo->Lines()->Delete(1);
  EXPECT_EQ(memo->Text(), "um dois quatro\r\ncinco seis sete");
  memo->Lines()->Delete(1);
  EXPECT_EQ(memo->Text(), "um dois cinco seis sete");
  memo->Lines()->Delete(2);
  EXPECT_EQ(memo->Text(), "um dois cinco seis ");
  memo->Lines()->Add("oito");
  EXPECT_EQ(memo->Text(), "um dois cinco seis \r\noito");
  while (memo->Lines()->Count() > 0) memo->Lines()->Delete(0);
  EXPECT_EQ(memo->Text(), "");
  EXPECT_ANY_THROW(memo->Lines()->Delete(0));
  memo->SetWrapColumns(0);
  memo->SetText("um dois tres quatro\r\nfim");
  EXPECT_EQ(memo->Lines()->ToList(), QStringList({"um dois tres quatro", "fim"}));
  memo->Lines()->Delete(0);
  EXPECT_EQ(memo->Text(), "fim");
}

TEST(MaskEditTest, TextKeepsOrDropsTheLiteralsAsTheMaskSays) {
  TForm form(nullptr);
  auto *cep = CreateControl<TMaskEdit>(&form, &form, "edCep");
  cep->SetEditMask("99999-999;0;_");
  cep->SetText("88010400");
  EXPECT_EQ(cep->EditText(), "88010-400");
  EXPECT_EQ(cep->Text(), "88010400");
  cep->SetEditMask("99999-999;1;_");
  cep->SetText("88010-400");
  EXPECT_EQ(cep->Text(), "88010-400");
  auto *valor = CreateControl<TNumEdit>(&form, &form, "edValor");
  valor->SetValue(1234.5);
  EXPECT_EQ(valor->Text(), "1.234,50");
  valor->SetText("7.654,3");
  EXPECT_DOUBLE_EQ(valor->Value(), 7654.3);
}

TEST(LabelTest, ACarriageReturnBreaksTheLineAndTheCaptionKeepsIt) {
  TForm form(nullptr);
  auto *rotulo = CreateControl<TLabel>(&form, &form, "lblMensagem");
  rotulo->SetCaption("um\rdois\r\ntres");
  EXPECT_EQ(rotulo->Caption(), "um\rdois\r\ntres");
  EXPECT_EQ(static_cast<QLabel *>(rotulo->Widget())->text(), "um\ndois\ntres");
}

// The size an auto-sized label takes is the one Qt measures for its caption in its font,
// however often the same caption was measured before in another font.
TEST(LabelTest, AnAutoSizedLabelTakesTheSizeOfItsCaptionInItsOwnFont) {
  TForm form(nullptr);
  auto medida = [](TLabel *rotulo) {
    QLabel fresco;
    fresco.setFont(rotulo->Widget()->font());
    fresco.setText(static_cast<QLabel *>(rotulo->Widget())->text());
    return fresco.sizeHint();
  };
  auto *pequeno = CreateControl<TLabel>(&form, &form, "lblPequeno");
  pequeno->SetCaption("Valor Total");
  auto *grande = CreateControl<TLabel>(&form, &form, "lblGrande");
  grande->Font()->SetSize(16);
  grande->SetCaption("Valor Total");
  EXPECT_EQ(QSize(pequeno->Width(), pequeno->Height()), medida(pequeno));
  EXPECT_EQ(QSize(grande->Width(), grande->Height()), medida(grande));
  EXPECT_GT(grande->Width(), pequeno->Width());
  grande->Font()->SetStyle(fsBold);
  EXPECT_EQ(QSize(grande->Width(), grande->Height()), medida(grande));
  grande->Font()->SetSize(pequeno->Font()->Size());
  grande->Font()->SetStyle(0);
  EXPECT_EQ(grande->Width(), pequeno->Width());
  pequeno->SetCaption("Valor");
  EXPECT_EQ(QSize(pequeno->Width(), pequeno->Height()), medida(pequeno));
  EXPECT_LT(pequeno->Width(), grande->Width());
}

// A new control starts at its class's size with its widget placed there; over a widget of no
// such class it takes the widget's size when one was given, else what Qt measures for it.
TEST(ControlSizeTest, ANewControlStartsAtItsClassSizeOrAtItsWidgetsOwn) {
  TForm form(nullptr);
  const struct {
    TControl *control;
    QSize size;
  } casos[] = {
      {CreateControl<TEdit>(&form, &form, "edtNome"), {121, 21}},
      {CreateControl<TMemo>(&form, &form, "mmoObs"), {185, 89}},
      {CreateControl<TButton>(&form, &form, "btnOk"), {75, 25}},
      {CreateControl<TCheckBox>(&form, &form, "chkAtivo"), {97, 17}},
      {CreateControl<TRadioButton>(&form, &form, "rbSim"), {113, 17}},
      {CreateControl<TComboBox>(&form, &form, "cbTipo"), {145, 21}},
      {CreateControl<TListBox>(&form, &form, "lbItens"), {121, 97}},
      {CreateControl<TGroupBox>(&form, &form, "gbDados"), {185, 105}},
      {CreateControl<TSpeedButton>(&form, &form, "sbBusca"), {23, 22}},
      {CreateControl<TDBLookupComboBox>(&form, &form, "lcbCliente"), {145, 21}},
  };
  for (const auto &c : casos) {
    EXPECT_EQ(QSize(c.control->Width(), c.control->Height()), c.size) << c.control->Name().toStdString();
    EXPECT_EQ(c.control->Widget()->geometry(), QRect(QPoint(0, 0), c.size)) << c.control->Name().toStdString();
  }
  auto *rotulo = CreateControl<TLabel>(&form, &form, "lblVazio");
  EXPECT_EQ(QSize(rotulo->Width(), rotulo->Height()), QLabel().sizeHint());

  TWinControl medido(nullptr, new QPushButton("Confirmar a baixa"));
  EXPECT_EQ(QSize(medido.Width(), medido.Height()), QPushButton("Confirmar a baixa").sizeHint());
  auto *dado = new QPushButton("Confirmar a baixa");
  dado->resize(40, 12);
  TWinControl dimensionado(nullptr, dado);
  EXPECT_EQ(QSize(dimensionado.Width(), dimensionado.Height()), QSize(40, 12));
}

using TimerTest = ScriptedScreen;

TEST_F(TimerTest, TimersFireInTimeOrderOnTheInjectedClock) {
  TForm form(nullptr);
  auto *search = new TTimer(&form);
  search->SetInterval(60000);
  auto *status = new TTimer(&form);
  status->SetInterval(25000);
  QStringList fired;
  search->OnTimer = [&](TComponent *) { fired << QString("search@%1").arg(clock.Now()); };
  status->OnTimer = [&](TComponent *) {
    fired << QString("status@%1").arg(clock.Now());
    status->SetEnabled(false);  // a one-shot, as the status button's timer
  };
  clock.Advance(130000);
  EXPECT_EQ(fired.join(','), "status@25000,search@60000,search@120000");
  search->SetEnabled(false);
  clock.Advance(60000);
  EXPECT_EQ(fired.size(), 3);
  search->OnTimer = [](TComponent *) { throw Exception("timer failure"); };
  search->SetEnabled(true);
  dialogs.Answer(IDOK, "timer failure");
  clock.Advance(60000);  // the failure goes to the message box, not out of the clock
}

// On Qt's own clock: a timer switched off and freed inside a modal loop, before the outer
// loop deletes what it left, never fires again.
TEST(QtTimerTest, AStoppedTimerFiresNoMoreBeforeItsDeferredDelete) {
  int disparos = 0;
  QEventLoop tela;  // the loop the timer is switched off in
  QTimer::singleShot(0, &tela, [&] {
    auto *timer = new TTimer(nullptr);
    timer->SetInterval(20);
    timer->OnTimer = [&](TComponent *) { ++disparos; };
    timer->SetEnabled(false);
    delete timer;
    QEventLoop modal;  // nested: the deletes the outer loop deferred wait for it
    QTimer::singleShot(150, &modal, &QEventLoop::quit);
    modal.exec();
    tela.quit();
  });
  tela.exec();
  EXPECT_EQ(disparos, 0);
}

TEST(LocalizationTest, TheDispatcherSwitchesCaptionsHintsAndStrings) {
  TForm form(nullptr);
  form.SetName("F_DetailGrid5");
  auto *grava = CreateControl<TSpeedButton>(&form, &form, "B_Grava");
  auto *menu = new TMenuItem(&form);
  menu->SetName("Grava1");
  TsiLangDispatcher dispatcher(nullptr);
  dispatcher.SetLangNames({"Portuguese", "Spanish", "English"});
  auto *lang = new TsiLang(&form);
  lang->SetCaption("B_Grava", {"&Grava", "&Graba", "&Save"});
  lang->SetHint("B_Grava", {"Gravar e fechar a tela", "", "Save and close"});
  lang->SetCaption("Grava1", {"&Grava", "&Graba", "&Save"});
  lang->SetCaption("F_DetailGrid5", {"Detalhe", "Detalle", "Detail"});
  lang->SetString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
  lang->SetLangDispatcher(&dispatcher);
  EXPECT_EQ(grava->Caption(), "&Grava");
  dispatcher.SetActiveLanguage(3);
  EXPECT_EQ(QStringList({grava->Caption(), grava->Hint(), menu->Caption(), form.Caption(), lang->GetText("IDS_0")}),
            QStringList({"&Save", "Save and close", "&Save", "Detail", "Do you delete record?"}));
  dispatcher.SetActiveLanguage(2);
  EXPECT_EQ(grava->Hint(), "Gravar e fechar a tela");  // no Spanish text: the first language's
  dispatcher.SetActiveLanguage(7);
  EXPECT_EQ(dispatcher.ActiveLanguage(), 2);
}

TEST(LocalizationTest, TheLocalizerClampsItsLanguageToTheFile) {
  QTemporaryDir dir;
  QFile ini(dir.filePath("traducaodevexpress.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[English]\ncxSGridNoDataInfoText=<No data to display>\n[Portuguese]\ncxSGridNoDataInfoText=<Sem dados>\n");
  ini.close();
  TcxLocalizer localizer(nullptr);
  EXPECT_EQ(cxGetResourceString("cxSGridNoDataInfoText", "<No data>"), "<No data>");
  localizer.LoadFromFile(ini.fileName());
  localizer.SetLanguageIndex(5);
  localizer.SetActive(true);
  EXPECT_EQ(localizer.LanguageIndex(), 1);
  EXPECT_EQ(cxGetResourceString("cxSGridNoDataInfoText", "<No data>"), "<Sem dados>");
}

// A colour as a database or a settings file writes it: a constant's name or a number.
TEST(ColorText, NamesAndNumbersAreReadAndAnythingElseIsRefused) {
  const std::pair<const char *, TColor> casos[] = {
      {"clRed", clRed}, {"CLWINDOWTEXT", clWindowText}, {" clNavy ", clNavy}, {"8388736", TColor(0x800080)},
      {"$00FF0000", clBlue}, {"0x0000FF", clRed}, {"-16777208", clWindowText}};
  for (const auto &[texto, cor] : casos) EXPECT_EQ(StringToColor(texto), cor) << texto;
  for (const char *texto : {"", "vermelho", "clRedd", "99999999999"}) EXPECT_THROW(StringToColor(texto), EConvertError) << texto;
}

}  // namespace
