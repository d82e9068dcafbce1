/*
 * Drives a Qt application as a clerk would, with clicks and keys sent to its own widgets, and
 * records failures through Google Test. The walk runs as a script on a second thread, while the
 * GUI thread keeps handling events. Looks at widgets block the script until the GUI thread has
 * answered; gestures are queued there, so one that opens a modal window does not hold the script.
 * A failed wait or lookup takes a picture and throws, which ends the walk. Step name, step number
 * and the grabbed flag are shared state that names the pictures, so a step is named before its
 * gestures.
 */
#include "Clerk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Thrown by Fail once the failure is recorded, and caught in Walk. It does not derive from
// std::exception, so the other handler there cannot report the same failure a second time.
struct WalkStopped {};

// Drops the mnemonic mark, so "&Sim" on a button compares equal to "Sim" in a walk. Callers give
// captions without the mark.
QString Plain(QString caption) { return caption.remove('&'); }

// English that must not show on a Portuguese screen: whole captions of standard buttons,
// and words of no Portuguese use (proper names and technical identifiers are not here).
const QSet<QString> EnglishCaptions{"Yes", "No", "Cancel", "OK ", "Save", "Close", "Open", "Print", "Apply", "Reset",
                                    "Help", "Abort", "Retry", "Ignore", "Discard", "Show Details...", "Hide Details..."};
// Compared with case, which is why "Certificate" and "certificate" both stand here. SaveGrab
// splits texts at whatever is not a letter, so an entry with a space or a hyphen could never
// match.
const QSet<QString> EnglishWords{"Cancel", "Save", "Close", "Open", "Print", "Printer", "Error", "Warning", "Information",
                                 "Question", "Failed", "Unknown", "Loading", "Please", "Select", "Page", "Apply",
                                 "Reset", "Help", "Abort", "Retry", "Ignore", "Discard", "Details", "Show", "Hide",
                                 "File", "Zoom", "Fit", "Width", "Next", "Previous", "Delete", "Search", "Find",
                                 "Cannot", "Could", "Invalid", "The", "Unable", "Value", "Name", "Export", "Yes",
                                 "not", "found", "readable", "does", "exist", "Certificate", "certificate", "file",
                                 "password", "expired", "signature", "schema", "request", "answered", "settings",
                                 "available", "printer", "class", "failed", "error", "Socket", "Connection", "refused",
                                 "built", "yet"};

// What a window shows in words: its title, labels, memos, captions, tabs, group titles and grid heads.
QStringList Captions(QWidget *window) {
  QStringList texts{window->windowTitle()};
  for (QWidget *w : window->findChildren<QWidget *>()) {
    // Measured against the window and not the screen: a widget on a page that is not open is left
    // out, so only what the picture shows is judged.
    if (!w->isVisibleTo(window)) continue;
    if (auto *l = qobject_cast<QLabel *>(w)) texts << l->text();
    else if (auto *t = qobject_cast<QTextEdit *>(w)) texts << t->toPlainText();
    else if (auto *b = qobject_cast<QAbstractButton *>(w)) texts << Plain(b->text());
    else if (auto *g = qobject_cast<QGroupBox *>(w)) texts << g->title();
    else if (auto *t = qobject_cast<QTabBar *>(w)) {
      for (int i = 0; i < t->count(); ++i) texts << Plain(t->tabText(i));
    } else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
      // A view without a model was ruled out in the condition above; only the heads are read here,
      // since cells hold data and not captions.
      for (int i = 0; i < v->model()->columnCount(); ++i)
        texts << v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    }
  }
  return texts;
}

// An edit's text as its control holds it. An edit not shown (another page) takes the text
// its control keeps for it when it is drawn; the modules' controls are not reachable from
// here, so it is drawn first.
QString EditText(QLineEdit *edit) {
  if (!edit->isVisible()) edit->grab();
  return edit->text();
}

// The point is in the target's own coordinates, so for grids and lists the target must be the
// viewport and not the view. sendEvent delivers synchronously: what the click sets off has run, or
// its modal loop has ended, before the next event goes out.
void SendClick(QWidget *target, const QPoint &at, bool doubleClick, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  auto send = [&](QEvent::Type type) {
    // The fifth argument is the set of buttons still held after the event: none on a release, the
    // left one on a press.
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  // A double click is press, release, double click, release, the order in which Qt delivers a real
  // one. The first pair alone already counts as a single click, so handlers of both kinds run.
  if (doubleClick) {
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
  }
}

// Line edits insert the event's text and not its key code, so typed characters must come with
// their text. Shortcuts and control keys such as Ctrl+A or Tab leave it empty.
void SendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// A message the screen shows: a message box, or the module's error form (its text in a memo).
QWidget *ActiveMessage() {
  QWidget *w = QApplication::activeModalWidget();
  // An ordinary modal dialog gives null here, which lets callers tell a message from a window that
  // is merely modal.
  return qobject_cast<QMessageBox *>(w) || (w && w->objectName() == "F_Erro") ? w : nullptr;
}

// Gathers the words of a message in one string, title first, one part to a line: a box titled
// "Aviso" with the text "Sem saldo" gives "Aviso", a line break and "Sem saldo". Answer searches
// this whole string, so a match in the title or in the details counts too. The argument must not
// be null.
QString MessageText(QWidget *message) {
  if (auto *box = qobject_cast<QMessageBox *>(message)) {
    QString text = box->windowTitle() + "\n" + box->text();
    if (!box->informativeText().isEmpty()) text += "\n" + box->informativeText();
    if (!box->detailedText().isEmpty()) text += "\n" + box->detailedText();
    return text;
  }
  // The error form has no accessors of its own for its text, so it is read from its visible memos
  // and then its visible labels.
  QStringList texts{message->windowTitle()};
  for (QTextEdit *memo : message->findChildren<QTextEdit *>())
    if (memo->isVisibleTo(message)) texts << memo->toPlainText();
  for (QLabel *label : message->findChildren<QLabel *>())
    if (label->isVisibleTo(message) && !label->text().isEmpty()) texts << label->text();
  return texts.join("\n");
}

// The order matters to CloseEverything, which falls back on the last button of this list.
QList<QAbstractButton *> MessageButtons(QWidget *message) {
  if (auto *box = qobject_cast<QMessageBox *>(message)) return box->buttons();
  QList<QAbstractButton *> buttons;
  for (QAbstractButton *b : message->findChildren<QAbstractButton *>())
    if (b->isVisibleTo(message)) buttons << b;
  return buttons;
}

// "caption#n": the n-th column of a caption that shows under several bands, from the left.
int ColumnOf(QAbstractItemView *view, const QString &caption) {
  // Heads and caption are both trimmed before they are compared, so padding in a grid's heads does
  // no harm.
  QString titulo = caption.trimmed();
  int n = 1;
  // For "Valor#2" the mark is at 5, k becomes 2 and the title "Valor". A mark at position 0, or
  // one not followed by a number, belongs to the caption itself and the whole text is sought.
  if (const qsizetype marca = caption.lastIndexOf('#'); marca > 0) {
    bool numero = false;
    const int k = caption.mid(marca + 1).toInt(&numero);
    if (numero) {
      n = k;
      titulo = caption.left(marca).trimmed();
    }
  }
  // The count drops only on a matching head, as the comparison comes first. With "Valor#2" the
  // first "Valor" takes n from 2 to 1 and the second takes it to 0 and is returned. A count of 0
  // would go to -1 and find nothing.
  for (int i = 0; i < view->model()->columnCount(); ++i)
    if (view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == titulo && --n == 0)
      return i;
  // Callers must test for -1 before they use the column, unless SeeInGrid has already found a
  // value in it.
  return -1;
}

}  // namespace

// The folder is emptied, with whatever is in it, so that pictures of an earlier run do not mix
// with this one. It must therefore be a folder used for nothing else. The member is named through
// this because the parameter of the same name has been moved from.
Clerk::Clerk(QString grabDir) : grabDir(std::move(grabDir)) {
  QDir(this->grabDir).removeRecursively();
  QDir().mkpath(this->grabDir);
}

// Called on the GUI thread, which it keeps until the script is done. The script cannot run here
// itself: a gesture that opens a modal window would then never return to the line that answers it.
void Clerk::Walk(const std::function<void(Clerk &)> &walk) {
  std::atomic<bool> done{false};
  std::thread script([&] {
    try {
      walk(*this);
      // Step takes the picture of the step before it, so the last step has none yet when the walk
      // ends.
      if (!grabbed) Grab();
    } catch (const WalkStopped &) {
    } catch (const std::exception &e) {
      ADD_FAILURE() << "passo \"" << step.toStdString() << "\": " << e.what();
    }
    try {
      // Must come before done is set. A modal window left open keeps the GUI thread inside that
      // window's own loop, and the loop below could not look at done until the window closes.
      // Exceptions are swallowed, as one that left the thread would end the program.
      CloseEverything();
    } catch (...) {
    }
    // Set last, when the script asks nothing more of the GUI thread. If the loop below ended
    // earlier, a blocking look would wait for a thread that is itself waiting in join.
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  script.join();
  // Handles what was still queued when the loop ended, so that it does not run in the middle of
  // whatever follows the walk.
  QCoreApplication::processEvents();
}

// Runs f on the GUI thread and returns when it has finished. Since the caller waits, f may capture
// locals by reference. It must not open a modal window, or the script would stay blocked until
// that window closes.
void Clerk::RunOnGui(const std::function<void()> &f) {
  // A blocking queued call from the GUI thread to itself would deadlock, so it is run directly.
  if (QThread::currentThread() == qApp->thread()) return f();  // a look inside a look
  std::exception_ptr error;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        try {
          f();
        } catch (...) {
          // An exception must not travel through Qt's event loop; it is kept here and thrown again
          // on the script's thread, where Walk can catch it.
          error = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (error) std::rethrow_exception(error);
}

// For gestures. The function may still be running after this returns, so it must capture by value,
// and widgets through QPointer where they may be destroyed meanwhile. Calls queued to the same
// object run in order, so the empty look after it cannot be answered before f has at least begun.
void Clerk::PostToGui(const std::function<void()> &f) {
  QMetaObject::invokeMethod(qApp, f, Qt::QueuedConnection);
  // the gesture has run, or waits in the modal window it opened (whose loop serves us)
  RunOnGui([] {});
}

// Asks ready on the GUI thread about every 50 ms. It returns at the first yes and otherwise throws
// through Fail, so code after a call may rely on the condition having held.
void Clerk::WaitFor(const std::function<bool()> &ready, const QString &what, int timeoutMs, bool messageExpected) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    QString message;
    const bool ok = Gui([&] {
      // Asked before the message is looked for: a condition that holds wins even with a message on
      // the screen.
      if (ready()) return true;
      // A message that nobody expects would block the windows beneath it, so the wait ends at once
      // with its text instead of running out its time. Fail is called outside this look, on the
      // script's thread.
      if (QWidget *shown = ActiveMessage(); shown && !messageExpected) message = MessageText(shown).replace("\n", ": ");
      return false;
    });
    if (ok) return;
    if (!message.isEmpty()) Fail(QString("esperava %1, mas a tela mostra a mensagem \"%2\"").arg(what, message));
    // The time is checked after the look, so even a timeout of 0 looks once.
    if (std::chrono::steady_clock::now() > end) Fail(QString("esperou em vão %1").arg(what));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// Closes the step before with its picture, taken while the screen still shows its result, and only
// then changes the name. The name becomes part of the picture's file name and must be valid there.
void Clerk::Step(const QString &name) {
  if (!grabbed) Grab();
  step = name;
  ++stepNumber;
  grabbed = false;
}

// Touches widgets, so it must run on the GUI thread. Its failures do not stop the walk: one
// picture can report several English texts and the walk goes on.
void Clerk::SaveGrab(QWidget *w, const QString &file) {
  const QString path = QDir(grabDir).filePath(file);
  if (!w->grab().save(path)) ADD_FAILURE() << "não gravou " << path.toStdString();
  for (const QString &text : Captions(w)) {
    if (EnglishCaptions.contains(text.trimmed())) {
      ADD_FAILURE() << file.toStdString() << ": em inglês \"" << text.toStdString() << "\"";
      // Goes on to the next text, otherwise "Cancel" would be reported twice, as a caption and as
      // a word.
      continue;
    }
    // loanwords of the system's own captions, in Brazilian use as they are
    for (const QString &word : QString(text).remove("Home Page").split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
      if (EnglishWords.contains(word))
        ADD_FAILURE() << file.toStdString() << ": em inglês \"" << word.toStdString() << "\" em \"" << text.toStdString() << "\"";
  }
}

// The modal window comes first because it is the one that takes the clerk's input; the active
// window counts only when there is none. May return null, which callers check.
QWidget *Clerk::Shown() {
  QWidget *w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  if (!w)
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->isWindow() && !(top->windowFlags() & Qt::Popup)) w = top;
  return w;
}

void Clerk::Grab() {
  // Set first, so that Step and Walk do not picture the same step again, even if no window was
  // there to be taken.
  grabbed = true;
  // The number is padded to two digits, so the files sort in the order of the walk: step 3 named
  // "abre" gives "03-abre.png".
  const QString file = QString("%1-%2.png").arg(stepNumber, 2, 10, QChar('0')).arg(step);
  Gui([&] {
    if (QWidget *w = Shown()) SaveGrab(w, file);
  });
}

// Takes a picture for a folder named by the environment. Without that variable it does nothing, so
// walks can call it freely in ordinary runs. It leaves the grabbed flag alone: the step still gets
// its own picture.
void Clerk::Foto(const QString &name) {
  const QString folder = qEnvironmentVariable("KOVRA_DOCS_SHOTS");
  if (folder.isEmpty()) return;
  const QString path = QDir(folder).filePath(name + ".png");
  Gui([&] {
    QWidget *w = Shown();
    if (!w) {
      ADD_FAILURE() << "foto " << name.toStdString() << ": nenhuma janela aberta";
      return;
    }
    // no dithering: flat screen colours keep their pixels, and the file stays small
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // For PNG the 0 asks for the strongest compression, not for poor quality; the format loses
    // nothing.
    if (!image.save(path, "PNG", 0)) ADD_FAILURE() << "foto " << name.toStdString() << ": não gravou " << path.toStdString();
  });
}

// Never returns: it ends in a throw, on which callers rely when they use what they looked up
// without a further check.
void Clerk::Fail(const QString &what) {
  ADD_FAILURE() << "passo " << stepNumber << " \"" << step.toStdString() << "\": " << what.toStdString();
  // Renamed before the picture is taken, so the failing screen gets a file of its own, such as
  // "03-abre-FALHA.png".
  step += "-FALHA";
  Grab();
  throw WalkStopped{};
}

// Looks up by object name and must run on the GUI thread. Gives null when no visible window has
// the name. An empty widget name asks for the window itself. If several visible windows share the
// name, the last one listed wins.
QWidget *Clerk::Find(const QString &window, const QString &widget) {
  QWidget *top = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == window && w->isVisible()) top = w;
  if (!top || widget.isEmpty()) return top;
  for (QWidget *w : top->findChildren<QWidget *>(widget))
    if (w->isVisibleTo(top)) return w;
  // No visible widget has the name, so a hidden one is returned if there is one. Callers can then
  // say that it does not show, rather than that it does not exist.
  return top->findChild<QWidget *>(widget);
}

// Most gestures start here, so a walk need not wait for a window on its own. One that is already
// visible is returned on the first look. The result is a plain pointer to a widget the application
// may destroy, so it should not be kept across gestures.
QWidget *Clerk::Window(const QString &name, int timeoutMs) {
  QWidget *found = nullptr;
  WaitFor([&] { return (found = Find(name, {})) != nullptr; }, "a janela " + name, timeoutMs);
  Gui([&] { found->activateWindow(); });
  return found;
}

// Find sees visible windows only, so a window that was hidden and not destroyed counts as gone
// too.
void Clerk::Gone(const QString &name, int timeoutMs) {
  WaitFor([&] { return Find(name, {}) == nullptr; }, "que a janela " + name + " fechasse", timeoutMs);
}

// Menu items are sought by object name below every top-level window, not by their caption. There
// is no wait here: the item must exist and be enabled when this is called.
void Clerk::Menu(const QString &action) {
  QAction *found = nullptr;
  const QString problem = Gui([&]() -> QString {
    for (QWidget *top : QApplication::topLevelWidgets())
      for (QAction *a : top->findChildren<QAction *>(action)) found = a;
    if (!found) return "não há o item de menu " + action;
    // Triggering a disabled action does nothing and says nothing; the check turns that into a
    // failure with a name.
    if (!found->isEnabled()) return "o item de menu " + Plain(found->text()) + " está desabilitado";
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([found] { found->trigger(); });
}

// First looks, so that a button that is missing, hidden or disabled fails with its own message,
// and then clicks in a separate gesture, since the click may open a modal window.
void Clerk::Click(const QString &window, const QString &button) {
  Window(window);
  QPointer<QAbstractButton> b;
  QPointer<QLabel> link;
  const QString problem = Gui([&]() -> QString {
    b = qobject_cast<QAbstractButton *>(Find(window, button));
    // a link is a label that takes the click itself
    if (!b && (link = qobject_cast<QLabel *>(Find(window, button)))) {
      if (!link->isVisibleTo(link->window())) return QString("o link %1 (\"%2\") não aparece").arg(button, link->text());
      if (!link->isEnabled()) return QString("o link %1 (\"%2\") está desabilitado").arg(button, link->text());
      return {};
    }
    if (!b) return QString("não há o botão %1 em %2").arg(button, window);
    if (!b->isVisibleTo(b->window())) return QString("o botão %1 (\"%2\") não aparece").arg(button, Plain(b->text()));
    if (!b->isEnabled()) return QString("o botão %1 (\"%2\") está desabilitado").arg(button, Plain(b->text()));
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([b, link] {
    if (b) b->click();
    if (link) {
      // The label is sent only a release, at its middle; no press comes before it.
      const QPointF centro = QRectF(link->rect()).center();
      QMouseEvent solta(QEvent::MouseButtonRelease, centro, link->mapToGlobal(centro), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(link, &solta);
    }
  });
}

// Replaces a field's content key by key, so the control's own key handling, masks and change
// signals run as they do for a clerk. The name may be that of the edit itself or of a control that
// holds one.
void Clerk::Type(const QString &window, const QString &edit, const QString &text) {
  Window(window);
  QPointer<QWidget> target;
  QPointer<QDateTimeEdit> date;
  const QString problem = Gui([&]() -> QString {
    QWidget *w = Find(window, edit);
    if (!w) return QString("não há o campo %1 em %2").arg(edit, window);
    // a date box takes its keys itself, section by section, not through the line inside it
    date = qobject_cast<QDateTimeEdit *>(w);
    // A wrapper is searched for a date box before a line edit. A date box contains a line edit of
    // its own, and the other order would pick that inner line.
    if (!date && !qobject_cast<QLineEdit *>(w)) date = w->findChild<QDateTimeEdit *>();
    QLineEdit *line = date ? nullptr : qobject_cast<QLineEdit *>(w);
    if (!date && !line) line = w->findChild<QLineEdit *>();
    // With neither a date box nor a line edit the keys go to the widget itself, as for a memo.
    target = date ? static_cast<QWidget *>(date) : line ? static_cast<QWidget *>(line) : w;
    if (!target->isEnabled()) return QString("o campo %1 está desabilitado").arg(edit);
    if ((line && line->isReadOnly()) || (date && date->isReadOnly()))
      return QString("o campo %1 é só de leitura").arg(edit);
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([target, date, text] {
    if (!target) return;
    target->window()->activateWindow();
    target->setFocus(Qt::TabFocusReason);
    if (date) {
      // its first section chosen, the digits fill one section after the other
      date->setSelectedSection(date->sectionAt(0));
    } else {
      // Selects all and deletes, so the old text does not stay in front of the new one. A date box
      // skips this, since its sections are overwritten.
      SendKey(target, Qt::Key_A, Qt::ControlModifier);
      SendKey(target, Qt::Key_Delete, Qt::NoModifier);
    }
    for (const QChar c : text) {
      // A date given as "05/03/2024" passes whole, while spaces, dots or hyphens are dropped.
      if (date && !c.isDigit() && c != '/') continue;  // the slashes too, as a clerk writes a date
      // For ASCII letters and digits Qt's key code is the upper-case character: "a" gives 65,
      // Key_A, and "5" gives 53, Key_5. Others, such as "ã", go as an unknown key and are typed by
      // their text alone.
      const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
      // Checked before each key, because a handler of the last one may have closed the window and
      // destroyed the edit.
      if (target) SendKey(target, key, Qt::NoModifier, QString(c));
    }
    // Leaving the field is part of the typing: a line edit reports the end of editing when it
    // loses focus.
    if (target) SendKey(target, Qt::Key_Tab, Qt::NoModifier);
  });
}

// Picks the item in the open list rather than setting the index, so the signals of a user's choice
// are sent and not only those of a changed index.
void Clerk::Choose(const QString &window, const QString &combo, const QString &item) {
  Window(window);
  QPointer<QComboBox> box;
  int index = -1;
  const QString problem = Gui([&]() -> QString {
    box = qobject_cast<QComboBox *>(Find(window, combo));
    if (!box) return QString("não há a lista %1 em %2").arg(combo, window);
    index = box->findText(item);
    if (index < 0) {
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      // Lists what the box does hold, so a changed caption can be read from the failure.
      return QString("a lista %1 não tem \"%2\" (tem: %3)").arg(combo, item, items.join(", "));
    }
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([box] {
    if (box) box->showPopup();
  });
  // A gesture of its own, after the list has been shown: the item's rectangle is only of use once
  // the view is laid out.
  PostToGui([box, index] {
    if (!box) return;
    QAbstractItemView *view = box->view();
    // The combo may show a column other than the first of its model, so its own column is used to
    // reach the item.
    const QModelIndex at = view->model()->index(index, box->modelColumn(), view->rootIndex());
    view->scrollTo(at);
    // Made current before the click, because the open list takes its current item when the mouse
    // is released.
    view->setCurrentIndex(at);
    SendClick(view->viewport(), view->visualRect(at).center(), false);
  });
}

void Clerk::Tab(const QString &window, const QString &pages, const QString &caption) {
  Window(window);
  QPointer<QTabBar> bar;
  QPoint at;
  const QString problem = Gui([&]() -> QString {
    QWidget *w = Find(window, pages);
    // The name may be that of the tab bar or of the tab widget that holds it.
    bar = w ? (qobject_cast<QTabBar *>(w) ? qobject_cast<QTabBar *>(w) : w->findChild<QTabBar *>()) : nullptr;
    if (!bar) return QString("não há as abas %1 em %2").arg(pages, window);
    QStringList tabs;
    for (int i = 0; i < bar->count(); ++i) {
      tabs << Plain(bar->tabText(i)).trimmed();
      // Hidden tabs go into the list for the failure text but give no point to click, so asking
      // for one fails like asking for a missing one.
      if (tabs.last() == caption.trimmed() && bar->isTabVisible(i)) at = bar->tabRect(i).center();
    }
    if (at.isNull()) return QString("as abas %1 não têm \"%2\" (têm: %3)").arg(pages, caption, tabs.join(", "));
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([bar, at] {
    if (bar) SendClick(bar, at, false);
  });
}

void Clerk::Check(const QString &window, const QString &box, bool checked) {
  Window(window);
  QPointer<QAbstractButton> b;
  const QString problem = Gui([&]() -> QString {
    b = qobject_cast<QAbstractButton *>(Find(window, box));
    if (!b) return QString("não há a caixa %1 em %2").arg(box, window);
    if (!b->isEnabled()) return QString("a caixa %1 está desabilitada").arg(box);
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([b, checked] {
    // Clicks only when the state differs, so a second call with the same value changes nothing. It
    // clicks rather than sets the state, so that handlers of the click run too.
    if (b && b->isChecked() != checked) b->click();
  });
}

// Chooses an option by the caption the clerk reads, since only the group is known by name. If two
// options share a caption, the last one found is taken.
void Clerk::Pick(const QString &window, const QString &group, const QString &caption) {
  Window(window);
  QPointer<QAbstractButton> b;
  const QString problem = Gui([&]() -> QString {
    QWidget *g = Find(window, group);
    if (!g) return QString("não há o grupo %1 em %2").arg(group, window);
    for (auto *option : g->findChildren<QAbstractButton *>())
      if (Plain(option->text()) == caption) b = option;
    if (!b) return QString("o grupo %1 não tem a opção \"%2\"").arg(group, caption);
    if (!b->isEnabled()) return QString("a opção \"%1\" está desabilitada").arg(caption);
    return {};
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([b] {
    if (b) b->click();
  });
}

// Must run on the GUI thread. Gives the view itself or the first one inside the named control, and
// null when there is none.
QAbstractItemView *Clerk::Grid(const QString &window, const QString &grid) {
  QWidget *w = Find(window, grid);
  if (!w) return nullptr;
  if (auto *view = qobject_cast<QAbstractItemView *>(w)) return view;
  return w->findChild<QAbstractItemView *>();
}

void Clerk::ClickCell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                      const QString &column, bool doubleClick, Qt::KeyboardModifiers modifiers) {
  ClickCellAt(window, grid, keyColumn, key, column, doubleClick, modifiers, [](const QRect &r) { return r.center(); });
}

// Goes through the view's own editor, so its delegate validates and stores the text. The view must
// open that editor on F2.
void Clerk::TypeInCell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                       const QString &column, const QString &text) {
  ClickCell(window, grid, keyColumn, key, column);
  PostToGui([this, window, grid] {
    if (QAbstractItemView *view = Grid(window, grid)) SendKey(view, Qt::Key_F2, Qt::NoModifier);
  });
  QPointer<QLineEdit> editor;
  WaitFor(
      [&] {
        QAbstractItemView *view = Grid(window, grid);
        editor = view ? qobject_cast<QLineEdit *>(QApplication::focusWidget()) : nullptr;
        // The focused edit must lie inside the grid; without this, an edit elsewhere in the window
        // could receive the text.
        if (editor && !view->isAncestorOf(editor)) editor = nullptr;
        return !editor.isNull();
      },
      QString("o editor da célula %1 de %2").arg(column, grid), 10000);
  PostToGui([editor, text] {
    if (!editor) return;
    SendKey(editor, Qt::Key_A, Qt::ControlModifier);
    SendKey(editor, Qt::Key_Delete, Qt::NoModifier);
    for (const QChar c : text) {
      const int k = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
      if (editor) SendKey(editor, k, Qt::NoModifier, QString(c));
    }
    // Return closes the editor and commits the text to the model; until then the grid holds the
    // old value.
    if (editor) SendKey(editor, Qt::Key_Return, Qt::NoModifier);
  });
}

void Clerk::ClickCellButton(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                            const QString &column) {
  ClickCellAt(window, grid, keyColumn, key, column, false, Qt::NoModifier,
              [](const QRect &r) { return QPoint(r.right() - 6, r.center().y()); });
}

void Clerk::ClickRowExpander(const QString &window, const QString &grid, const QString &keyColumn, const QString &key) {
  ClickCellAt(window, grid, keyColumn, key, keyColumn, false, Qt::NoModifier,
              [](const QRect &r) { return QPoint(4, r.center().y()); });
}

// The common way of the cell clicks: finds the row by its key, brings the cell into view and lets
// where choose the point in its rectangle. With repeated keys the first row is taken.
void Clerk::ClickCellAt(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                        const QString &column, bool doubleClick, Qt::KeyboardModifiers modifiers,
                        const std::function<QPoint(const QRect &)> &where) {
  // Waits for the row, so a grid that is still filling is no failure. It also ensures that the
  // grid and its key column exist, which the look below relies on.
  SeeInGrid(window, grid, keyColumn, key);
  QPointer<QAbstractItemView> view;
  QPoint at;
  const QString problem = Gui([&]() -> QString {
    view = Grid(window, grid);
    const int keyAt = ColumnOf(view, keyColumn), columnAt = ColumnOf(view, column);
    if (columnAt < 0) {
      QStringList heads;
      for (int i = 0; i < view->model()->columnCount(); ++i)
        heads << view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
      return QString("a grade %1 não tem a coluna \"%2\" (tem: %3)").arg(grid, column, heads.join(", "));
    }
    for (int row = 0; row < view->model()->rowCount(); ++row)
      if (view->model()->index(row, keyAt).data().toString().trimmed() == key) {
        const QModelIndex cell = view->model()->index(row, columnAt);
        // Must come before the rectangle is asked for: scrolling moves the cell, and a click at
        // its former place would hit another row.
        view->scrollTo(cell);
        at = where(view->visualRect(cell));
        return {};
      }
    return QString("a grade %1 não tem %2 em \"%3\"").arg(grid, key, keyColumn);
  });
  if (!problem.isEmpty()) Fail(problem);
  PostToGui([view, at, doubleClick, modifiers] {
    // a press of the mouse focuses the grid, as Qt does for a real one (a sent event does not)
    if (view && (view->focusPolicy() & Qt::ClickFocus) && !view->hasFocus()) view->setFocus(Qt::MouseFocusReason);
    if (view) SendClick(view->viewport(), at, doubleClick, modifiers);
  });
}

// The key goes to whatever has the focus inside the window, or to the window itself if nothing
// has. This is decided when the gesture runs, after earlier gestures have moved the focus.
void Clerk::Key(const QString &window, int key, Qt::KeyboardModifiers modifiers) {
  Window(window);
  PostToGui([this, window, key, modifiers] {
    QWidget *top = Find(window, {});
    if (!top) return;
    QWidget *focus = top->focusWidget() ? top->focusWidget() : top;
    SendKey(focus, key, modifiers);
  });
}

// For modal windows whose object name the walk does not know: the button's caption is enough. A
// message box is such a window too, but its text is neither checked nor recorded here, as Answer
// does.
void Clerk::Press(const QString &button) {
  QPointer<QAbstractButton> pressed;
  WaitFor(
      [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) return false;
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>())
          if (b->isVisibleTo(modal) && b->isEnabled() && Plain(b->text()) == button) pressed = b;
        if (pressed)
          SaveGrab(modal, QString("%1-%2-%3.png").arg(stepNumber, 2, 10, QChar('0')).arg(step, Plain(button).toLower()));
        return !pressed.isNull();
      },
      "uma janela com o botão " + button, 30000);
  PostToGui([pressed] {
    if (pressed) pressed->click();
  });
}

void Clerk::Close(const QString &window) {
  // Held through QPointer, since the window may be destroyed before the queued close runs.
  QPointer<QWidget> w = Window(window);
  PostToGui([w] {
    if (w) w->close();
  });
}

// Waits for a message, checks its words, presses the button and returns the full text for further
// checks. The text need only contain the given words, but the button's caption must match whole.
QString Clerk::Answer(const QString &contains, const QString &button, int timeoutMs) {
  QPointer<QWidget> box;
  WaitFor([&] { return (box = ActiveMessage()) != nullptr; }, "a mensagem \"" + contains + "\"", timeoutMs, true);
  QString text;
  QPointer<QAbstractButton> pressed;
  QStringList buttons;
  Gui([&] {
    text = MessageText(box);
    for (QAbstractButton *b : MessageButtons(box)) {
      buttons << Plain(b->text());
      if (Plain(b->text()) == button) pressed = b;
    }
    // Numbered over the whole list of messages and not within the step: the third message, met in
    // step 7 "grava", gives "07-grava-mensagem3.png".
    SaveGrab(box, QString("%1-%2-mensagem%3.png").arg(stepNumber, 2, 10, QChar('0')).arg(step).arg(messages.size() + 1));
  });
  // Recorded before the checks, so the list also holds a message that turned out to be the wrong
  // one.
  messages << text;
  if (!text.contains(contains)) Fail(QString("esperava a mensagem \"%1\", veio \"%2\"").arg(contains, text));
  if (!pressed) Fail(QString("a mensagem \"%1\" não tem o botão %2 (tem: %3)").arg(text, button, buttons.join(", ")));
  PostToGui([pressed] {
    if (pressed) pressed->click();
  });
  // Without this wait the next call could still find the old box and take it for a new message.
  // Messages are allowed here because the box itself is one until it closes, and the answer may
  // bring up another.
  WaitFor([&] { return box.isNull() || !box->isVisible(); }, "que a mensagem fechasse", 10000, true);
  return text;
}

// Looks once and does not wait; an empty string means that no message is open at this moment.
QString Clerk::Showing() {
  return Gui([] {
    QWidget *shown = ActiveMessage();
    return shown ? MessageText(shown) : QString();
  });
}

// Gives one text per row, in the order of the model's rows, untrimmed. An empty column name asks
// for whole rows, their cells joined by " | ". An empty grid gives an empty list, but a missing
// grid or column fails the walk.
QStringList Clerk::Column(const QString &window, const QString &grid, const QString &column) {
  Window(window);
  QString problem;
  const QStringList values = Gui([&] {
    QStringList texts;
    QAbstractItemView *view = Grid(window, grid);
    if (!view) {
      problem = QString("não há a grade %1 em %2").arg(grid, window);
      return texts;
    }
    const int at = column.isEmpty() ? -1 : ColumnOf(view, column);
    if (!column.isEmpty() && at < 0) {
      problem = QString("a grade %1 não tem a coluna \"%2\"").arg(grid, column);
      return texts;
    }
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      if (at >= 0) {
        texts << view->model()->index(row, at).data().toString();
        continue;
      }
      QStringList cells;
      for (int c = 0; c < view->model()->columnCount(); ++c) cells << view->model()->index(row, c).data().toString();
      texts << cells.join(" | ");
    }
    return texts;
  });
  // The look only notes the problem; failing waits until the script's thread has it back.
  if (!problem.isEmpty()) Fail(problem);
  return values;
}

// Lists the texts of a column that are wider than their place, so an empty list means that nothing
// was found cut. Unlike the other readers of grids it needs a table view, whose header knows the
// widths.
QStringList Clerk::Cut(const QString &window, const QString &grid, const QString &column) {
  Window(window);
  QString problem;
  const QStringList cut = Gui([&] {
    QStringList texts;
    auto *view = qobject_cast<QTableView *>(Grid(window, grid));
    const int at = view ? ColumnOf(view, column) : -1;
    if (at < 0) {
      problem = QString("não há a coluna \"%1\" na grade %2 de %3").arg(column, grid, window);
      return texts;
    }
    const QHeaderView *header = view->horizontalHeader();
    // A hidden column shows nothing, so nothing in it can be cut.
    if (header->isSectionHidden(at)) return texts;
    const int room = header->sectionSize(at) - 6;  // the cell's margins
    // the last column, which the view stretches to its edge, reaching past it shows its
    // cells only in part
    const bool ultima = header->visualIndex(at) == header->count() - 1 - header->hiddenSectionCount();
    if ((ultima && header->sectionViewportPosition(at) + header->sectionSize(at) > view->viewport()->width()) ||
        header->fontMetrics().horizontalAdvance(column) > room)
      texts << column;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      const QString text = view->model()->index(row, at).data().toString();
      // In a column 80 wide the room is 74: a text that measures 74 fits and one of 75 is
      // reported.
      if (view->fontMetrics().horizontalAdvance(text) > room) texts << text;
    }
    return texts;
  });
  if (!problem.isEmpty()) Fail(problem);
  return cut;
}

// A missing grid gives an empty list here and not a failure, unlike Column.
QStringList Clerk::Headers(const QString &window, const QString &grid) {
  Window(window);
  return Gui([&] {
    QStringList heads;
    if (QAbstractItemView *view = Grid(window, grid))
      for (int i = 0; i < view->model()->columnCount(); ++i)
        heads << view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return heads;
  });
}

// Waits until a row holds the value, which must equal the whole trimmed cell. Other gestures use
// it to let a search finish before they touch the row.
void Clerk::SeeInGrid(const QString &window, const QString &grid, const QString &column, const QString &value,
                      int timeoutMs) {
  Window(window);
  WaitFor(
      [&] {
        QAbstractItemView *view = Grid(window, grid);
        const int at = view ? ColumnOf(view, column) : -1;
        // A grid or column that is not there counts as not yet there, so one created late is
        // waited for too.
        if (at < 0) return false;
        for (int row = 0; row < view->model()->rowCount(); ++row)
          if (view->model()->index(row, at).data().toString().trimmed() == value) return true;
        return false;
      },
      QString("%1 na coluna \"%2\" da grade %3").arg(value, column, grid), timeoutMs);
}

QString Clerk::Cell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                    const QString &column) {
  // Both lists have one entry per row, so the same position means the same row. They come from two
  // separate looks, so the grid must not be changing meanwhile.
  const QStringList keys = Column(window, grid, keyColumn), values = Column(window, grid, column);
  for (int i = 0; i < keys.size(); ++i)
    if (keys[i].trimmed() == key) return values.value(i);
  // Needs no return after it, since Fail throws.
  Fail(QString("a grade %1 não tem %2 em \"%3\"").arg(grid, key, keyColumn));
}

bool Clerk::Ticked(const QString &window, const QString &grid, const QString &keyColumn, const QString &key) {
  SeeInGrid(window, grid, keyColumn, key);
  return Gui([&] {
    QAbstractItemView *view = Grid(window, grid);
    // The tick column is the first one with a blank head, which is what an empty caption finds.
    const int keyAt = ColumnOf(view, keyColumn), tickAt = ColumnOf(view, "");
    for (int row = 0; row < view->model()->rowCount(); ++row)
      if (view->model()->index(row, keyAt).data().toString().trimmed() == key) {
        const QModelIndex cell = view->model()->index(row, tickAt);
        // Accepts both ways a grid may hold a tick: a check state, or a cell whose shown value is
        // "1".
        return cell.data(Qt::CheckStateRole).toInt() == Qt::Checked || cell.data().toString() == "1";
      }
    return false;
  });
}

// Reads a widget by its kind: first as what it is itself, then through the edit, memo or label
// inside it. The order decides: a control that holds both an edit and a label answers with the
// edit's text.
QString Clerk::Text(const QString &window, const QString &widget) {
  Window(window);
  QString problem;
  const QString text = Gui([&]() -> QString {
    QWidget *w = Find(window, widget);
    if (!w) {
      problem = QString("não há %1 em %2").arg(widget, window);
      return {};
    }
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return Plain(b->text());
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return EditText(e);
    if (auto *t = qobject_cast<QTextEdit *>(w)) return t->toPlainText();
    if (auto *e = w->findChild<QLineEdit *>()) return EditText(e);
    if (auto *t = w->findChild<QTextEdit *>()) return t->toPlainText();
    if (auto *l = w->findChild<QLabel *>()) return l->text();
    return w->windowTitle();
  });
  if (!problem.isEmpty()) Fail(problem);
  return text;
}

// A missing widget answers false and does not fail the walk, so a mistyped name looks like a
// disabled control. A widget within a disabled parent counts as disabled too.
bool Clerk::Enabled(const QString &window, const QString &widget) {
  Window(window);
  return Gui([&] {
    QWidget *w = Find(window, widget);
    return w && w->isEnabled();
  });
}

// Here too a missing widget gives false, just like a hidden one.
bool Clerk::Visible(const QString &window, const QString &widget) {
  Window(window);
  return Gui([&] {
    QWidget *w = Find(window, widget);
    return w && w->isVisibleTo(w->window());
  });
}

// Whatever the walk left open goes as a clerk would close it: message boxes by "Não" (or
// their escape), windows by their close button, until only the main window shows; a
// window that keeps asking whether to close ("Deseja Sair?") is at last told "Sim".
void Clerk::CloseEverything() {
  // The rounds are limited so that a window that refuses to close cannot keep this going for ever:
  // 200 rounds sleep about 6 seconds in all.
  for (int round = 0; round < 200; ++round) {
    // The first 20 rounds, at least 0.6 seconds of pauses, refuse. After them the answer turns to
    // "Sim", for a window that stays open as long as its question is refused.
    const QString refusal = round < 20 ? "Não" : "Sim";
    const bool more = Gui([&] {
      if (QWidget *shown = ActiveMessage()) {
        QAbstractButton *choice = nullptr;
        const QList<QAbstractButton *> buttons = MessageButtons(shown);
        for (QAbstractButton *b : buttons)
          if (Plain(b->text()) == refusal) choice = b;
        // Without a button of the wanted caption the box's escape button is taken, and failing
        // that the last button.
        if (auto *box = qobject_cast<QMessageBox *>(shown); box && !choice) choice = box->escapeButton();
        if (!choice && !buttons.isEmpty()) choice = buttons.last();
        // Clicked by a timer and not here: this look blocks the script, and a click that opened
        // another message would not return until that one was answered.
        if (choice) QTimer::singleShot(0, choice, &QAbstractButton::click);
        return true;
      }
      if (QWidget *modal = QApplication::activeModalWidget()) {
        QTimer::singleShot(0, modal, &QWidget::close);
        return true;
      }
      for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && top->objectName() != "MainWindow" &&
            !(top->windowFlags() & Qt::Popup)) {
          QTimer::singleShot(0, top, &QWidget::close);
          return true;
        }
      return false;
    });
    if (!more) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}
