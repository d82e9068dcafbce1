#pragma once
#include "ComCtrls.h"
#include "Mask.h"

#include <DB.h>

// The link of a data-aware control to one field of a data source: shows the
// field of the current record, follows scrolling and the dataset's state, and
// writes what the user changed when the control is left or the record posted.
class TFieldDataLink : public TDataLink {
public:
  TFieldDataLink() = default;
  QString FieldName() const { return fieldName; }
  void SetFieldName(const QString &value);
  TField *Field() const { return field; }
  // The field can take the user's change now or after an Edit.
  bool CanModify() const;
  // Puts the dataset into edit state (AutoEdit allowing); true when editing.
  bool Edit();
  bool IsModified() const { return modified; }
  void Modified();
  // Shows the field's value again, dropping the user's change.
  void Reset();
  // Writes a pending change into the field (the field's conversion error travels up).
  void UpdateRecord();
  bool ControlReadOnly = false;
  // A control whose every read and write takes its field's due value first (TakeDue): while
  // its widget is hidden (another page, a form not shown yet) a change of its field is only
  // noted, and shown when the widget is shown or painted or the control is read. A form binds
  // hundreds of controls to one record, and most of them are on pages not shown. MayWait, where
  // set, can keep a change from waiting (a control whose OnChange watches it).
  void FollowWhileShown(QWidget *widget);
  void TakeDue() const;
  std::function<bool()> MayWait;
  // The control's editing state waits for its widget to be shown: a further change of the
  // record's state brings it nothing until then.
  void EditingWaits(bool value);

  std::function<void()> OnDataChange;
  std::function<void()> OnUpdateData;
  // set when the control is made: a link without one passes changes of the editing state by
  std::function<void()> OnEditingChange;
  std::function<void()> OnActiveChange;

protected:
  void ActiveChanged() override;
  void DataSetChanged() override { RecordChanged(nullptr); }
  void RecordChanged(TField *changed) override;
  void FieldsChanged(const std::vector<TField *> &fields) override;
  void EditingChanged() override;
  void UpdateData() override;
  void LayoutChanged() override;

private:
  void UpdateField();
  // Only its own field's changes reach a link with a data field and no pending change.
  void Listen();
  // The field's value is to be shown: now, or when the hidden widget is shown or read.
  void DataChanged();
  // Tells the source which changes of the whole record or of its state would find this link
  // with nothing to do: a value noted and not taken yet, an editing state waiting.
  void Rest() const;
  QString fieldName;
  TField *field = nullptr;
  bool modified = false;
  bool editing = false;
  bool boundOnOpening = false;  // the active change of an opening bound the field already
  QWidget *waitsHidden = nullptr;
  bool watchingShow = false;
  bool editingWaits = false;
  mutable bool due = false;
};

// The common part of the controls bound to one field.
class TDBControlBinding {
public:
  TDataSource *DataSource() const { return link.DataSource(); }
  void SetDataSource(TDataSource *value) { link.SetDataSource(value); }
  QString DataField() const { return link.FieldName(); }
  void SetDataField(const QString &value) { link.SetFieldName(value); }
  TField *Field() const { return link.Field(); }
  TFieldDataLink *DataLink() { return &link; }

protected:
  TFieldDataLink link;
};

// Whether a typed character can go into a field of that type.
bool FieldAcceptsChar(const TField *field, QChar ch);

// The edits bound to a field (text, memo, date, number): typing puts the
// dataset into edit state, leaving the control (or posting) writes the text
// through the field; a text the field cannot take raises its conversion error
// there, the field keeps its value and the control keeps the focus.
template <class Edit>
class TDBEditControl : public Edit, public TDBControlBinding {
public:
  explicit TDBEditControl(TComponent *AOwner);
  void SetReadOnly(bool value) override;
  void DoEnter() override;
  void DoExit() override;
  bool KeyDownDefault(int &key, TShiftState shift) override;
  bool KeyPressDefault(QChar &key) override;

protected:
  void Change() override;
  // The field as the control shows it (focused and editable: the edit text).
  virtual QString FieldText(bool forEditing) const;
  // Puts the field's text into the control: SetText(FieldText(forEditing)).
  virtual void ShowFieldText(bool forEditing);
  virtual void WriteField(const QString &text);
  virtual bool AcceptsChar(QChar ch) const { return FieldAcceptsChar(Field(), ch); }
  void ShowReadOnly(bool value) override;
  // The field's text is due: set when the edit is shown or read (TextDue).
  void Show() { this->TextDue(); }
  void ShowDueText() override;

private:
  void EditingChange();
  void ApplyEditing();
  bool showing = false;
  bool editingPending = false;  // hidden: the Qt edit's state waits for it to be shown
  bool watchingShow = false;
  signed char readOnlyShown = -1;  // what the Qt edit was last told (-1: nothing yet)
};

// Takes its field's EditMask unless a mask was set on the control; text that
// does not fit the mask is refused (ValidateEdit) and the field keeps its value.
// A hidden edit no OnChange watches takes its field's change when it is shown, painted or read.
class TDBEdit : public TDBEditControl<TCustomMaskEdit> {
public:
  explicit TDBEdit(TComponent *AOwner);

protected:
  void ShowFieldText(bool forEditing) override;
  void WriteField(const QString &text) override;
  void TakeDueValue() const override { link.TakeDue(); }

private:
  // the field brings a mask the edit is to take
  bool FieldMaskChanges() const;
  void FollowFieldMask();
  QString fieldMask;  // the mask taken from the field, while the control has no own one
};

// A hidden memo no OnChange watches takes its field's text when it is shown, painted or read.
class TDBMemo : public TDBEditControl<TCustomMemo> {
public:
  explicit TDBMemo(TComponent *AOwner);
  TControlStrings *Lines() override;
  QString Text() const override;
  void SetText(const QString &value) override;
  int SelStart() const override;
  void SetSelStart(int value) override;
  int SelLength() const override;
  void SetSelLength(int value) override;
  QString SelText() const override;
  void SelectAll() override;
  bool Modified() const override;
  void SetModified(bool value) override;

protected:
  QString FieldText(bool forEditing) const override;
  void WriteField(const QString &text) override;
};

// A date edit of the RxLib kind: "dd/mm/yyyy" typed over a mask; empty is null.
class TDBDateEdit : public TDBEditControl<TCustomMaskEdit> {
public:
  explicit TDBDateEdit(TComponent *AOwner);
  QDate Date() const;
  void SetDate(const QDate &value);

protected:
  QString FieldText(bool forEditing) const override;
  void WriteField(const QString &text) override;
  bool AcceptsChar(QChar ch) const override { return ch.isDigit(); }
};

class TDBNumEdit : public TDBEditControl<TCustomNumEdit> {
public:
  using TDBEditControl::TDBEditControl;

protected:
  QString FieldText(bool forEditing) const override;
  void WriteField(const QString &text) override;
};

// The field's display text (the VCL's TDBText).
class TDBText : public TCustomLabel, public TDBControlBinding {
public:
  explicit TDBText(TComponent *AOwner);
  QString Caption() const override;
  void SetCaption(const QString &value) override;
};

// Checked when the field holds ValueChecked (a Boolean field: true); clicking
// writes the value at once.
class TDBCheckBox : public TCustomCheckBox, public TDBControlBinding {
public:
  explicit TDBCheckBox(TComponent *AOwner);
  QString ValueChecked() const { return valueChecked; }
  void SetValueChecked(const QString &value);
  QString ValueUnchecked() const { return valueUnchecked; }
  void SetValueUnchecked(const QString &value);
  bool ReadOnly() const { return link.ControlReadOnly; }
  void SetReadOnly(bool value) { link.ControlReadOnly = value; }
  // the state of its field's value, also while it waits hidden
  TCheckBoxState State() const override;
  void SetState(TCheckBoxState value) override;

protected:
  void Toggled() override;

private:
  void Show();
  QString valueChecked = QStringLiteral("True"), valueUnchecked = QStringLiteral("False");
};

// The field's text among the items; a choice is written at once.
class TDBComboBox : public TCustomComboBox, public TDBControlBinding {
public:
  explicit TDBComboBox(TComponent *AOwner);
  bool ReadOnly() const { return link.ControlReadOnly; }
  void SetReadOnly(bool value);
  void DoExit() override;

protected:
  void Change() override;
  void Select() override;
  void ShowDueText() override;

private:
  void Show() { TextDue(); }
  bool showing = false;
};

// Shows, for the field's value, the ListField of the row of ListSource whose
// KeyField holds it; a choice writes that row's key into the field.
class TDBLookupComboBox : public TWinControl, public TDBControlBinding {
public:
  explicit TDBLookupComboBox(TComponent *AOwner);
  ~TDBLookupComboBox() override;
  TDataSource *ListSource() const;
  void SetListSource(TDataSource *value);
  QString KeyField() const { return keyField; }
  void SetKeyField(const QString &value);
  QString ListField() const { return listField; }
  void SetListField(const QString &value);  // "NOME" or "NOME;CIDADE"
  QVariant KeyValue() const;
  void SetKeyValue(const QVariant &value);
  QString Text() const;
  bool ReadOnly() const { return link.ControlReadOnly; }
  void SetReadOnly(bool value);
  TNotifyEvent OnCloseUp;
  // The user picked the list row with that index.
  void Choose(int row);
  void RebuildList();

protected:
  void ApplyColor() override;

private:
  void Show();
  class ListLink;
  ListLink *listLink;
  QString keyField, listField;
  QVariant keyValue;
  std::vector<QVariant> keys;
};

// The item whose value (Values, or the caption when Values is empty) the field
// holds; a click writes the value at once.
class TDBRadioGroup : public TCustomRadioGroup, public TDBControlBinding {
public:
  explicit TDBRadioGroup(TComponent *AOwner);
  QStringList Values() const { return values; }
  void SetValues(const QStringList &value);
  QString Value() const;
  // the item of its field's value, also while it waits hidden
  int ItemIndex() const override;
  void SetItemIndex(int value) override;
  TGroupButton *Buttons(int index) const override;
  bool ReadOnly() const { return link.ControlReadOnly; }
  void SetReadOnly(bool value) { link.ControlReadOnly = value; }
  void ButtonClicked(int index) override;

private:
  void Show();
  QStringList values;
};
