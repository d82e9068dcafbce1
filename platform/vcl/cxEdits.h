#pragma once
#include "DBCtrls.h"

class QAction;

// The DevExpress editors the screen routines tell apart by class. Each keeps the
// behaviour of the VCL control of the same kind and adds the editor's ReadOnly.
class TcxDateEdit : public TDateTimePicker {
public:
  using TDateTimePicker::TDateTimePicker;
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value);
  // Empties the date: the editor shows nothing and Date() is 30/12/1899, the date 0 of the
  // original, until a date is typed or set.
  void Clear();

private:
  bool readOnly = false;
};

class TcxRadioGroup : public TCustomRadioGroup {
public:
  using TCustomRadioGroup::TCustomRadioGroup;
};

// The date editor may show a clear button at its right end. Clicking it (or calling
// ClearDate) empties the date as typing would: the record goes into edit and the field
// becomes null; while the editor is read-only, disabled or its record cannot be edited,
// it changes nothing.
class TcxDBDateEdit : public TDBDateEdit {
public:
  using TDBDateEdit::TDBDateEdit;
  bool ShowClearButton() const { return clearButton != nullptr; }
  void SetShowClearButton(bool value);
  void ClearDate();

private:
  QAction *clearButton = nullptr;
};

class TcxDBCurrencyEdit : public TDBNumEdit {
public:
  using TDBNumEdit::TDBNumEdit;
};

class TcxDBCalcEdit : public TDBNumEdit {
public:
  using TDBNumEdit::TDBNumEdit;
};

class TcxDBSpinEdit : public TDBNumEdit {
public:
  explicit TcxDBSpinEdit(TComponent *AOwner) : TDBNumEdit(AOwner) { SetDecimals(0); }
};

class TcxDBMemo : public TDBMemo {
public:
  using TDBMemo::TDBMemo;
};

// The rich-text editor bound to a text field: the field holds the text as typed
// (plain text; styles the user applies are not stored).
class TcxDBRichEdit : public TDBMemo {
public:
  using TDBMemo::TDBMemo;
};

// An on/off switch: a check box whose OnClick fires when it is switched.
class TdxToggleSwitch : public TCustomCheckBox {
public:
  using TCustomCheckBox::TCustomCheckBox;
};

class TcxDBCheckBox : public TDBCheckBox {
public:
  explicit TcxDBCheckBox(TComponent *AOwner) : TDBCheckBox(AOwner) {
    SetValueChecked(QStringLiteral("1"));
    SetValueUnchecked(QStringLiteral("0"));
  }
};

class TcxDBRadioGroup : public TDBRadioGroup {
public:
  using TDBRadioGroup::TDBRadioGroup;
};
