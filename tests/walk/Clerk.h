#pragma once
// The scripted clerk: walks the host's windows as a clerk does, finding menus, windows,
// buttons, edits and grids by their object names through Qt alone (the modules show
// nothing else of themselves). The walk runs on a thread of its own; every look and
// every gesture is carried out on the screens' thread, so that a modal window runs its
// own loop exactly as under a clerk's hands, and a message (a message box, or the
// module's error form) is answered by looking at the active modal window.
//
// A walk is a list of steps. Each step has a name; its grab is saved as NN-name.png in
// the grab folder, and a failure names the step, saves what the screen showed and ends
// the walk. Every wait has a time-out, and a message box that shows up where none was
// expected ends the walk with its text.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractItemView;

class Clerk {
public:
  explicit Clerk(QString grabDir);

  // Runs the walk while this (the screens') thread serves it. Afterwards every window the
  // walk left open is closed.
  void Walk(const std::function<void(Clerk &)> &walk);

  // ---- steps
  // Names the step that follows (and grabs the screen as it stands at its end).
  void Step(const QString &name);
  // Ends the step: grabs the active window into NN-name.png and checks it shows no English.
  void Grab();
  [[noreturn]] void Fail(const QString &what);
  // A picture for the clerks' guide: when KOVRA_DOCS_SHOTS names a folder, the active window
  // is saved there as <name>.png, cropped to the window, in a palette of 256 colours (small
  // enough to keep in the repository); without that variable it does nothing.
  void Foto(const QString &name);

  // ---- gestures (each returns once its handler ran or opened a modal window)
  // Triggers the main window's action of that object name (menu item).
  void Menu(const QString &action);
  // A button, or a label that takes clicks (a link).
  void Click(const QString &window, const QString &button);
  // Replaces the text of an edit by typing it, then leaves the edit (Tab); into a date box
  // its digits and slashes, from its first section.
  void Type(const QString &window, const QString &edit, const QString &text);
  // Chooses an item of a combo box with the mouse (drop-down, click on the item).
  void Choose(const QString &window, const QString &combo, const QString &item);
  // Clicks the tab of that caption (blanks around it aside) of a page control.
  void Tab(const QString &window, const QString &pages, const QString &caption);
  // Ticks or unticks a check box.
  void Check(const QString &window, const QString &box, bool checked);
  // Clicks the option of that caption (without its "&") in a radio group.
  void Pick(const QString &window, const QString &group, const QString &caption);
  // A column is named by its caption; a caption shown under several bands as "caption#n",
  // the n-th of them from the left.
  // Clicks the cell of the row whose `keyColumn` reads `key` in the grid's column
  // `column` (a check cell is ticked so); a double click when asked, with the keys held
  // (Ctrl adds a row to the marked ones).
  void ClickCell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                 const QString &column, bool doubleClick = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types into that cell as into an edit: the cell clicked, its editor opened (F2), the text
  // replaced and confirmed (Return).
  void TypeInCell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                  const QString &column, const QString &text);
  // Clicks the button at the right edge of that cell (a cell that opens something).
  void ClickCellButton(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                       const QString &column);
  // Clicks the box at the left end of the row whose `keyColumn` reads `key`, which opens or
  // closes the level beneath it.
  void ClickRowExpander(const QString &window, const QString &grid, const QString &keyColumn, const QString &key);
  // Presses a key on the focused widget of the window.
  void Key(const QString &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Presses the button of that caption in the modal window that shows (a dialog without a
  // name of its own, such as a printer's set-up), after grabbing it.
  void Press(const QString &button);
  // Closes a window as its title bar's close button does.
  void Close(const QString &window);

  // ---- what the clerk sees
  // Waits for a visible window of that object name (a form or a dialog).
  QWidget *Window(const QString &name, int timeoutMs = 30000);
  // Waits until no window of that name shows.
  void Gone(const QString &name, int timeoutMs = 30000);
  // Waits for a message whose text contains `contains`, records and grabs it, presses the
  // button of that caption and returns the whole text (title, text, details).
  QString Answer(const QString &contains, const QString &button, int timeoutMs = 60000);
  // The texts of a grid's column, row by row, as shown (or all columns with an empty name).
  QStringList Column(const QString &window, const QString &grid, const QString &column);
  // The captions of a grid's visible columns.
  QStringList Headers(const QString &window, const QString &grid);
  // The texts of a grid's column (its caption among them) wider than the column, and the
  // caption of the last column when it reaches past the grid's edge; none of a hidden column.
  QStringList Cut(const QString &window, const QString &grid, const QString &column);
  // Waits until the grid's column holds `value` in some row.
  void SeeInGrid(const QString &window, const QString &grid, const QString &column, const QString &value,
                 int timeoutMs = 20000);
  // The row of `key` in `keyColumn`, read in `column`.
  QString Cell(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
               const QString &column);
  // Whether the row of `key` in `keyColumn` is ticked in the grid's tick column (the one
  // without a title).
  bool Ticked(const QString &window, const QString &grid, const QString &keyColumn, const QString &key);
  // The text a label, edit, memo, button or check box shows.
  QString Text(const QString &window, const QString &widget);
  bool Enabled(const QString &window, const QString &widget);
  bool Visible(const QString &window, const QString &widget);
  // Waits until `ready` holds (looked at on the screens' thread); a message box that shows
  // meanwhile ends the walk with its text, unless one is expected.
  void WaitFor(const std::function<bool()> &ready, const QString &what, int timeoutMs, bool messageExpected = false);
  // The text of the message the screen shows now, if any (not answered).
  QString Showing();
  // Every message answered so far, as Answer returned it.
  const QStringList &Messages() const { return messages; }

  // Runs f on the screens' thread and returns its value.
  template <class F> auto Gui(F f) -> decltype(f());

private:
  void RunOnGui(const std::function<void()> &f);
  void PostToGui(const std::function<void()> &f);
  QWidget *Find(const QString &window, const QString &widget);
  QAbstractItemView *Grid(const QString &window, const QString &grid);
  void ClickCellAt(const QString &window, const QString &grid, const QString &keyColumn, const QString &key,
                   const QString &column, bool doubleClick, Qt::KeyboardModifiers modifiers,
                   const std::function<QPoint(const QRect &)> &where);
  void SaveGrab(QWidget *w, const QString &file);
  // The window a clerk looks at: the modal one, else the active one, else the last shown.
  static QWidget *Shown();
  void CloseEverything();

  QString grabDir;
  QString step;
  int stepNumber = 0;
  bool grabbed = true;
  QStringList messages;
};

template <class F> auto Clerk::Gui(F f) -> decltype(f()) {
  if constexpr (std::is_void_v<decltype(f())>) {
    RunOnGui(f);
  } else {
    decltype(f()) value{};
    RunOnGui([&] { value = f(); });
    return value;
  }
}
