#pragma once
#include "StdCtrls.h"

#include <map>

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TCustomPanel : public TWinControl {
public:
  explicit TCustomPanel(TComponent *AOwner);
  TPanelBevel BevelOuter() const { return bevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  TPanelBevel BevelInner() const { return bevelInner; }
  void SetBevelInner(TPanelBevel value);
  int BevelWidth() const { return bevelWidth; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth; }
  void SetBorderWidth(int value);
  TFormBorderStyle BorderStyle() const { return borderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value);
  TRect AlignRect() const override;
  bool ClicksOnMouse() const override { return true; }
  void Paint(QPainter *painter);

protected:
  void CaptionChanged() override { Refresh(); }
  void ApplyColor() override;

private:
  int Inset() const;
  TPanelBevel bevelOuter = bvRaised, bevelInner = bvNone;
  int bevelWidth = 1, borderWidth = 0;
  TFormBorderStyle borderStyle = bsNone;
  TAlignment alignment = taCenter;
};

class TPanel : public TCustomPanel {
public:
  using TCustomPanel::TCustomPanel;
};

// A notebook (the VCL's TNotebook): a stack of pages without tabs, of which only the page
// at PageIndex shows. Pages are added with AddPage, in order, and fill the notebook.
class TPage : public TCustomPanel {
public:
  explicit TPage(TComponent *AOwner);
};

class TNotebook : public TCustomPanel {
public:
  explicit TNotebook(TComponent *AOwner);
  TPage *AddPage(const QString &name);
  int PageCount() const { return int(pages.size()); }
  TPage *Pages(int index) const { return pages.at(size_t(index)); }
  int PageIndex() const { return pageIndex; }
  // An index out of range leaves the page shown as it is.
  void SetPageIndex(int value);

private:
  std::vector<TPage *> pages;
  int pageIndex = -1;
};

class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent *AOwner);
  TBevelShape Shape() const { return shape; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style; }
  void SetStyle(TBevelStyle value);
  void Paint(QPainter *painter);

private:
  TBevelShape shape = bsBox;
  TBevelStyle style = bsLowered;
};

class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent *AOwner);
  TPicture *Picture() { return &picture; }
  bool Stretch() const { return stretch; }
  void SetStretch(bool value);
  bool Center() const { return center; }
  void SetCenter(bool value);
  bool Proportional() const { return proportional; }
  void SetProportional(bool value);
  bool Transparent() const { return transparent; }
  void SetTransparent(bool value) { transparent = value; }
  bool AutoSize() const { return autoSize; }
  void SetAutoSize(bool value);
  bool ClicksOnMouse() const override { return true; }
  void Paint(QPainter *painter);

private:
  TPicture picture;
  bool stretch = false, center = false, proportional = false, transparent = false, autoSize = false;
};

// Drags the border between two aligned controls.
class TSplitter : public TGraphicControl {
public:
  explicit TSplitter(TComponent *AOwner);
  int MinSize() const { return minSize; }
  void SetMinSize(int value) { minSize = value; }
  TNotifyEvent OnMoved;
  // The user dragged the splitter by that many pixels.
  void MoveBy(int delta);

private:
  TControl *Neighbour() const;
  int minSize = 30;
};

class TGroupButton;

// A group box of radio buttons built from its items; setting ItemIndex fires
// OnClick, as in the VCL.
class TCustomRadioGroup : public TCustomGroupBox {
public:
  explicit TCustomRadioGroup(TComponent *AOwner);
  TControlStrings *Items() { return &items; }
  virtual int ItemIndex() const { return itemIndex; }
  virtual void SetItemIndex(int value);
  int Columns() const { return columns; }
  void SetColumns(int value);
  void Realign() override;
  // One of the buttons was clicked by the user.
  virtual void ButtonClicked(int index);
  // The button of an item (the VCL's Buttons[i]); items set later make new buttons.
  virtual TGroupButton *Buttons(int index) const;

protected:
  void SetItemsList(const QStringList &list);
  TGroupButton *Button(int index) const { return buttons.at(size_t(index)); }
  // The item the group stands for, no click: ItemIndex says it at once, while a hidden group
  // checks its button only when it is shown or painted or its buttons are asked for.
  void ShowItemIndex(int value);

private:
  friend class TGroupButton;
  // The buttons checked as ItemIndex says (quietly when it comes from ShowItemIndex).
  void CheckButtons(bool quietly) const;
  TControlStrings items;
  QStringList captions;
  std::vector<TGroupButton *> buttons;
  int itemIndex = -1;
  mutable int checkedIndex = -1;  // the button checked in the widgets
  int columns = 1;
  mutable bool updating = false, quiet = false;
  bool watchingShow = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
  using TCustomRadioGroup::TCustomRadioGroup;
};

class TGroupButton : public TRadioButton {
public:
  TGroupButton(TCustomRadioGroup *group, int index);
  void Click() override;

private:
  TCustomRadioGroup *group;
  int index;
};

class TTimer;

// Where the timers get their time: Qt's timers in production, a clock that the
// test advances by hand.
class TTimerClock {
public:
  virtual ~TTimerClock() = default;
  virtual void Start(TTimer *timer, int interval) = 0;
  virtual void Stop(TTimer *timer) = 0;
};
TTimerClock *TimerClock();
// Installs a clock for timers started from now on; nullptr puts Qt's back.
TTimerClock *SetTimerClock(TTimerClock *clock);

class TManualTimerClock : public TTimerClock {
public:
  TManualTimerClock();  // installs itself while it lives
  ~TManualTimerClock() override;
  // Moves the time forward, firing every timer that falls due on the way, in order.
  void Advance(int milliseconds);
  long long Now() const { return now; }
  bool Running(const TTimer *timer) const { return due.count(const_cast<TTimer *>(timer)) > 0; }
  void Start(TTimer *timer, int interval) override;
  void Stop(TTimer *timer) override;

private:
  TTimerClock *previous;
  long long now = 0;
  std::map<TTimer *, long long> due;
};

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent *AOwner);
  ~TTimer() override;
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  int Interval() const { return interval; }
  void SetInterval(int value);
  TNotifyEvent OnTimer;
  // The clock says the interval has passed: OnTimer inside the wrapper.
  void Fire();

private:
  void Update();
  bool enabled = true;
  int interval = 1000;
  TTimerClock *startedOn = nullptr;
};
