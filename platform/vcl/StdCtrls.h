#pragma once
#include "Controls.h"
#include "Forms.h"

class QLineEdit;
class QTextEdit;
class QComboBox;
class QListWidget;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TOwnerDrawStateItem { odSelected = 1, odGrayed = 2, odDisabled = 4, odChecked = 8, odFocused = 16,
                           odDefault = 32, odComboBoxEdit = 4096 };
using TOwnerDrawState = int;
using TDrawItemEvent = std::function<void(TComponent *Control, int Index, const TRect &Rect, TOwnerDrawState State)>;

// A label sizes itself to its caption (AutoSize, on by default), keeping its right
// edge when right-justified and its middle when centred.
class TCustomLabel : public TGraphicControl {
public:
  explicit TCustomLabel(TComponent *AOwner);
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return layout; }
  void SetLayout(TTextLayout value);
  bool AutoSize() const { return autoSize; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap; }
  void SetWordWrap(bool value);
  bool Transparent() const { return Color() == clDefault; }
  bool ClicksOnMouse() const override { return true; }

protected:
  void CaptionChanged() override;
  void ApplyFont() override;

private:
  void Adjust();
  TAlignment alignment = taLeftJustify;
  TTextLayout layout = tlTop;
  bool autoSize = true;
  bool wordWrap = false;
};

class TLabel : public TCustomLabel {
public:
  using TCustomLabel::TCustomLabel;
};

// The edits: a line edit here, a multi-line one in the memos.
class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent *AOwner);
  virtual QString Text() const;
  virtual void SetText(const QString &value);
  // The text as shown, a masked edit's literals included.
  QString EditText() const;
  // Gives the Qt edit a text set while it was hidden. Laying out the text of each hidden
  // edit of a form on every record it shows is dear, so a hidden edit keeps the text aside
  // (Text answers from it) until it is shown, painted or typed into.
  void ShowPendingText() const;
  bool ReadOnly() const { return readOnly; }
  virtual void SetReadOnly(bool value);
  int MaxLength() const { return maxLength; }
  void SetMaxLength(int value);
  TEditCharCase CharCase() const { return charCase; }
  void SetCharCase(TEditCharCase value) { charCase = value; }
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value);
  QChar PasswordChar() const { return passwordChar; }
  void SetPasswordChar(QChar value);
  virtual int SelStart() const;
  virtual void SetSelStart(int value);
  virtual int SelLength() const;
  virtual void SetSelLength(int value);
  virtual QString SelText() const;
  virtual void SelectAll();
  void Clear() { SetText(QString()); }
  virtual bool Modified() const;
  virtual void SetModified(bool value);
  TNotifyEvent OnChange;

protected:
  TCustomEdit(TComponent *AOwner, QWidget *widget);
  // The text is due (a bound edit's record moved or changed). A hidden line edit that no
  // OnChange watches works it out only when it is shown, painted, typed into or read: a
  // form's hundreds of hidden bound edits are told of every Edit, Cancel and scroll. Any
  // other edit sets it at once. Either way through ShowDueText.
  void TextDue();
  virtual void ShowDueText() {}
  // A value waiting elsewhere (a bound edit's field change, held at its link while hidden) is
  // taken before the text is read, set or shown.
  virtual void TakeDueValue() const {}
  // The text changed (typed or set): the modified flag and OnChange.
  virtual void Change();
  // The user typed: the case rule, then Change.
  void UserEdited();
  void ApplyColor() override;
  // Gives the Qt edit the read-only state (SetReadOnly's flag; a bound edit also follows
  // its record's state).
  virtual void ShowReadOnly(bool value);
  QString Cased(const QString &text) const;
  // the Qt line edit; nullptr in the multi-line edits
  QLineEdit *LineEdit() const { return Widget() ? lineEdit : nullptr; }

private:
  bool readOnly = false;
  int maxLength = 0;
  TEditCharCase charCase = ecNormal;
  TAlignment alignment = taLeftJustify;
  QChar passwordChar;
  bool modified = false;
  void TakeDueText() const;
  mutable QString pendingText;  // while the Qt edit waits for its text
  QLineEdit *lineEdit;  // asked on every text set: not cast each time
};

class TEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;
};

class TCustomMemo : public TCustomEdit {
public:
  explicit TCustomMemo(TComponent *AOwner);
  virtual TControlStrings *Lines() { return &lines; }
  QString Text() const override;
  void SetText(const QString &value) override;
  int SelStart() const override;
  void SetSelStart(int value) override;
  int SelLength() const override;
  void SetSelLength(int value) override;
  QString SelText() const override;
  void SelectAll() override;
  bool WantReturns() const { return wantReturns; }
  void SetWantReturns(bool value) { wantReturns = value; }
  bool WantTabs() const { return wantTabs; }
  void SetWantTabs(bool value) { wantTabs = value; }
  bool WordWrap() const { return wordWrap; }
  void SetWordWrap(bool value);
  // Word wrap at a count of characters rather than at the control's width, so that Lines
  // are the same on any screen and offscreen (0: at the width, Lines the hard lines).
  int WrapColumns() const { return wrapColumns; }
  void SetWrapColumns(int value);
  TScrollStyle ScrollBars() const { return scrollBars; }
  void SetScrollBars(TScrollStyle value);
  TFormBorderStyle BorderStyle() const { return borderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  bool WantsKey(int key) const override;

protected:
  void ShowReadOnly(bool value) override;
  QTextEdit *TextEdit() const;
  TControlStrings lines;

private:
  bool wantReturns = true, wantTabs = false, wordWrap = true;
  TScrollStyle scrollBars = ssNone;
  TFormBorderStyle borderStyle = bsSingle;
  int lineBreaks = -1;  // the text's characters that read as line breaks; -1: to be counted
  int wrapColumns = 0;
  struct TWrappedLine {
    int start, length;  // in the plain text; the blanks a line breaks at stay on it
    bool hardBreak;     // the line ends its paragraph
  };
  bool Wraps() const { return wordWrap && wrapColumns > 0; }
  std::vector<TWrappedLine> WrappedLines() const;
};

class TMemo : public TCustomMemo {
public:
  using TCustomMemo::TCustomMemo;
};

class TButton : public TWinControl {
public:
  explicit TButton(TComponent *AOwner);
  QString Caption() const override { return caption; }
  TModalResult ModalResult() const { return modalResult; }
  void SetModalResult(TModalResult value) { modalResult = value; }
  bool Default() const { return isDefault; }
  void SetDefault(bool value) { isDefault = value; }
  bool Cancel() const { return isCancel; }
  void SetCancel(bool value) { isCancel = value; }
  // Sets the form's ModalResult to the button's, then OnClick.
  void Click() override;

protected:
  void CaptionChanged() override;

private:
  TModalResult modalResult = mrNone;
  bool isDefault = false, isCancel = false;
};

class TCustomCheckBox : public TWinControl {
public:
  explicit TCustomCheckBox(TComponent *AOwner);
  bool Checked() const { return State() == cbChecked; }
  // Fires OnClick when the state changes, as the VCL does.
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  virtual TCheckBoxState State() const { return state; }
  virtual void SetState(TCheckBoxState value);
  bool AllowGrayed() const { return allowGrayed; }
  void SetAllowGrayed(bool value);

protected:
  void CaptionChanged() override;
  // The user toggled the box.
  virtual void Toggled();
  // Shows a state without firing OnClick (a data-aware box following its field).
  void SetStateQuietly(TCheckBoxState value) { state = value; }

private:
  TCheckBoxState state = cbUnchecked;
  bool allowGrayed = false;
};

class TCheckBox : public TCustomCheckBox {
public:
  using TCustomCheckBox::TCustomCheckBox;
};

// Radio buttons of one parent exclude one another.
class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent *AOwner);
  bool Checked() const { return checked; }
  // Checking fires OnClick and unchecks the siblings; unchecking may leave none checked.
  void SetChecked(bool value);

protected:
  void CaptionChanged() override;

private:
  bool checked = false;
};

class TCustomComboBox : public TWinControl {
public:
  explicit TCustomComboBox(TComponent *AOwner);
  TControlStrings *Items() { return &items; }
  int ItemIndex() const;
  void SetItemIndex(int value);  // no OnChange, as in the VCL
  virtual QString Text() const;
  virtual void SetText(const QString &value);
  TComboBoxStyle Style() const { return style; }
  void SetStyle(TComboBoxStyle value);
  int DropDownCount() const { return dropDownCount; }
  void SetDropDownCount(int value);
  TEditCharCase CharCase() const { return charCase; }
  void SetCharCase(TEditCharCase value) { charCase = value; }
  bool Sorted() const { return sorted; }
  void SetSorted(bool value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  // The canvas of an owner-drawn item, while OnDrawItem runs.
  TCanvas *Canvas() const { return canvas; }
  bool WantsKey(int key) const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  // The list closed; an item chosen from it (mouse or Enter) is already ItemIndex,
  // and OnChange follows.
  TNotifyEvent OnCloseUp;
  TNotifyEvent OnDropDown;
  TDrawItemEvent OnDrawItem;

  // Called by the Qt side.
  void DrawItem(QPainter *painter, int index, const QRect &rect, TOwnerDrawState state);
  void ClosedUp();
  void DroppingDown();

protected:
  virtual void Change();
  virtual void Select();
  QComboBox *Combo() const;
  void ApplyColor() override;
  // The text is due (a bound combo's record moved or changed): a hidden combo sets it only
  // when it is shown, painted, dropped down or read, a shown one at once; through ShowDueText.
  void TextDue();
  virtual void ShowDueText() {}

private:
  void TakeDueText() const;
  void SetItemsList(const QStringList &list);
  TControlStrings items;
  TComboBoxStyle style = csDropDown;
  int dropDownCount = 8;
  TEditCharCase charCase = ecNormal;
  bool sorted = false;
  TCanvas *canvas = nullptr;
};

class TComboBox : public TCustomComboBox {
public:
  using TCustomComboBox::TCustomComboBox;
};

class TListBox : public TWinControl {
public:
  explicit TListBox(TComponent *AOwner);
  TControlStrings *Items() { return &items; }
  int Count() const { return items.Count(); }
  int ItemIndex() const;
  void SetItemIndex(int value);
  bool MultiSelect() const { return multiSelect; }
  void SetMultiSelect(bool value);
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  int SelCount() const;
  bool Sorted() const { return sorted; }
  void SetSorted(bool value);
  void Clear() { items.Clear(); }

protected:
  QListWidget *List() const;
  void ApplyColor() override;

private:
  TControlStrings items;
  bool multiSelect = false, sorted = false;
};

class TCustomGroupBox : public TWinControl {
public:
  explicit TCustomGroupBox(TComponent *AOwner);
  TRect AlignRect() const override;

protected:
  TCustomGroupBox(TComponent *AOwner, QWidget *widget);
  void CaptionChanged() override;
};

class TGroupBox : public TCustomGroupBox {
public:
  using TCustomGroupBox::TCustomGroupBox;
};
