#pragma once
#include "ExtCtrls.h"

#include <QDateTime>
#include <QTextCharFormat>

class QTabWidget;
class QDateTimeEdit;
class QProgressBar;

// Lays its visible controls out from the left, in the order of their Left; a button
// is widened to show its whole caption and glyph. Of two controls at the same Left, the one
// just moved goes first (the one added last goes last), except while alignment is disabled:
// then the bar is laid out at the last EnableAlign, ties in the order the controls were added.
class TToolBar : public TWinControl {
public:
  explicit TToolBar(TComponent *AOwner);
  int ButtonHeight() const { return buttonHeight; }
  void SetButtonHeight(int value);
  int ButtonWidth() const { return buttonWidth; }
  void SetButtonWidth(int value);
  bool Flat() const { return flat; }
  void SetFlat(bool value) { flat = value; }
  bool ShowCaptions() const { return showCaptions; }
  void SetShowCaptions(bool value) { showCaptions = value; }
  int Indent() const { return indent; }
  void SetIndent(int value);
  void ChildMoved(TControl *child) override;
  void InsertControl(TControl *control) override;
  void Realign() override;

private:
  TControl *moved = nullptr;  // wins a tie of Left: it was just put there
  int buttonHeight = 22, buttonWidth = 23, indent = 0;
  bool flat = true, showCaptions = false, arranging = false;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
public:
  explicit TToolButton(TComponent *AOwner);
  TToolButtonStyle Style() const { return style; }
  void SetStyle(TToolButtonStyle value);
  int ImageIndex() const { return imageIndex; }
  void SetImageIndex(int value) { imageIndex = value; }

protected:
  void CaptionChanged() override;

private:
  TToolButtonStyle style = tbsButton;
  int imageIndex = -1;
};

class TPageControl;

// A page of a page control. Visible means it is the page shown, as in the VCL;
// TabVisible is whether its tab is there at all.
//
// Its controls sit on a client widget that leaves the window while the page is not shown (on a
// hidden shelf of its own, outside every window), so that Qt's walks of the window — its hide
// above all, which visits every descendant — pass over the pages not shown. The controls stay
// reachable and settable by code there, none of their widgets visible to any window.
class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent *AOwner);
  ~TTabSheet() override;
  QWidget *ClientWidget() const override { return client; }
  TRect AlignRect() const override;
  TPageControl *PageControl() const;
  void SetPageControl(TPageControl *value);
  int PageIndex() const;
  bool TabVisible() const { return tabVisible; }
  void SetTabVisible(bool value);
  void SetVisible(bool value) override;
  // The page control shows or hides it: its controls come into the window before it shows
  // and leave before it hides.
  void SetShown(bool value);
  // Its controls in the window (a page not shown keeps them on its shelf).
  bool InWindow() const;
  void SetInWindow(bool value);

protected:
  void CaptionChanged() override;

private:
  bool tabVisible = true;
  QWidget *client = nullptr;
  QWidget *shelf = nullptr;  // hidden, on a window of its own that is never shown
};

using TTabChangingEvent = std::function<void(TComponent *Sender, bool &AllowChange)>;

class TPageControl : public TWinControl {
public:
  explicit TPageControl(TComponent *AOwner);
  ~TPageControl() override;
  int PageCount() const { return int(pages.size()); }
  TTabSheet *Pages(int index) const { return pages.at(size_t(index)); }
  TTabSheet *ActivePage() const { return activePage; }
  // Changing the page in code fires neither OnChanging nor OnChange.
  void SetActivePage(TTabSheet *value);
  int ActivePageIndex() const;
  void SetActivePageIndex(int value);
  // Leaves only the tabs of Active (and Also), Active the page shown; no tab with Active null.
  // Active is shown and chosen before the other tabs go: hiding the page shown first would
  // show another page on the way, every control on it shown and hidden again.
  void ShowOnlyTabs(TTabSheet *Active, TTabSheet *Also = nullptr);
  void InsertControl(TControl *control) override;
  void RemoveControl(TControl *control) override;
  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // The sheets tell their page control.
  void SheetChanged(TTabSheet *sheet);
  void UserSelected(int tabIndex);

private:
  QTabWidget *Tabs() const;
  void Rebuild();
  // Qt's tab bar told the tabs' visibility and the current tab at once, laid out once
  void ApplyTabs();
  std::vector<TTabSheet *> pages;
  TTabSheet *activePage = nullptr;
  bool tabsHeld = false;  // the sheets' changes wait for ApplyTabs
};

enum TDateTimeKind { dtkDate, dtkTime, dtkDateTime };

class TDateTimePicker : public TWinControl {
public:
  explicit TDateTimePicker(TComponent *AOwner);
  QDate Date() const;
  void SetDate(const QDate &value);
  QTime Time() const;
  void SetTime(const QTime &value);
  QDateTime DateTime() const;
  void SetDateTime(const QDateTime &value);
  TDateTimeKind Kind() const { return kind; }
  void SetKind(TDateTimeKind value);
  QString Format() const { return format; }
  void SetFormat(const QString &value);  // "dd/MM/yyyy", "HH:mm"
  bool ShowCheckbox() const { return showCheckbox; }
  void SetShowCheckbox(bool value) { showCheckbox = value; }
  bool Checked() const { return checked; }
  void SetChecked(bool value) { checked = value; }
  void SetMinDate(const QDate &value);
  void SetMaxDate(const QDate &value);
  TNotifyEvent OnChange;

protected:
  QDateTimeEdit *Editor() const;
  void ApplyColor() override;

private:
  TDateTimeKind kind = dtkDate;
  QString format;
  bool showCheckbox = false, checked = true;
};

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent *AOwner);
  int Min() const { return min; }
  void SetMin(int value);
  int Max() const { return max; }
  void SetMax(int value);
  int Position() const { return position; }
  void SetPosition(int value);
  int Step() const { return step; }
  void SetStep(int value) { step = value; }
  void StepIt() { SetPosition(position + step); }
  void StepBy(int delta) { SetPosition(position + delta); }

private:
  QProgressBar *Bar() const;
  int min = 0, max = 100, position = 0, step = 10;
};

class TStatusBar;

class TStatusPanel {
public:
  QString Text() const { return text; }
  void SetText(const QString &value);
  int Width() const { return width; }
  void SetWidth(int value);

private:
  friend class TStatusBar;
  TStatusBar *bar = nullptr;
  QString text;
  int width = 50;
};

class TStatusBar : public TWinControl {
public:
  explicit TStatusBar(TComponent *AOwner);
  ~TStatusBar() override;
  int PanelCount() const { return int(panels.size()); }
  TStatusPanel *Panels(int index) const { return panels.at(size_t(index)); }
  TStatusPanel *AddPanel();
  bool SimplePanel() const { return simplePanel; }
  void SetSimplePanel(bool value);
  QString SimpleText() const { return simpleText; }
  void SetSimpleText(const QString &value);
  void PanelsChanged();
  void Paint(QPainter *painter);

private:
  std::vector<TStatusPanel *> panels;
  bool simplePanel = false;
  QString simpleText;
};

// The attributes of the text the rich edit adds next (the VCL's SelAttributes).
class TTextAttributes {
public:
  TColor Color() const { return color; }
  void SetColor(TColor value) { color = value; }
  TFontStyles Style() const { return style; }
  void SetStyle(TFontStyles value) { style = value; }
  int Size() const { return size; }
  void SetSize(int value) { size = value; }
  QString Name() const { return name; }
  void SetName(const QString &value) { name = value; }
  QTextCharFormat Format() const;

private:
  TColor color = clWindowText;
  TFontStyles style = 0;
  int size = 0;
  QString name;
};

// A memo whose lines can carry colour and style: the progress logs.
class TCustomRichEdit : public TCustomMemo {
public:
  explicit TCustomRichEdit(TComponent *AOwner);
  TTextAttributes *SelAttributes() { return &selAttributes; }
  TTextAttributes *DefAttributes() { return &defAttributes; }
  // The colour and style a line was written with (for checks and copies).
  TColor LineColor(int line) const;
  TFontStyles LineStyle(int line) const;

private:
  void AppendLine(const QString &text);
  TTextAttributes selAttributes, defAttributes;
};

class TRichEdit : public TCustomRichEdit {
public:
  using TCustomRichEdit::TCustomRichEdit;
};
