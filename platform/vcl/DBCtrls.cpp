#include "DBCtrls.h"
#include "ShownWatcher.h"
#include "Sized.h"
#include "SysConst.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QTextEdit>
#include <QLineEdit>
#include <QSignalBlocker>

// ---------------------------------------------------------------- TFieldDataLink

void TFieldDataLink::SetFieldName(const QString &value) {
  fieldName = value;
  UpdateField();
  // whether the control takes keys depends on its field too (a record already in edit)
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::UpdateField() {
  field = Active() && !fieldName.isEmpty() ? DataSet()->FindField(fieldName) : nullptr;
  modified = false;
  Listen();
  DataChanged();
}

void TFieldDataLink::Listen() {
  // the change of any field drops a pending change, and redraws a field computed or looked up
  // from others, or no field
  if (field && field->FieldKind() == fkData && !modified)
    TakesChangesOf(field);
  else
    TakesEveryChange();
}

void TFieldDataLink::Modified() {
  if (std::exchange(modified, true)) return;
  Listen();
  Rest();
}

void TFieldDataLink::FollowWhileShown(QWidget *widget) { waitsHidden = widget; }

void TFieldDataLink::DataChanged() {
  if (waitsHidden && !waitsHidden->isVisible() && (!MayWait || MayWait())) {
    due = true;
    // painted too: a form grabbed before it is shown paints children that were never shown
    if (!std::exchange(watchingShow, true)) new ShownWatcher(waitsHidden, [this] { TakeDue(); }, true);
    return Rest();
  }
  due = false;
  Rest();
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::TakeDue() const {
  if (!std::exchange(due, false)) return;
  Rest();
  if (OnDataChange) OnDataChange();
}

void TFieldDataLink::EditingWaits(bool value) {
  if (std::exchange(editingWaits, value) == value) return;
  Rest();
}

void TFieldDataLink::Rest() const {
  // a change of the whole record would note again what is noted; one of the state would find
  // the control's state waiting, or no control to tell
  RestsAtChanges(due && !modified && !boundOnOpening, !boundOnOpening && (editingWaits || !OnEditingChange));
}

bool TFieldDataLink::CanModify() const {
  return !ControlReadOnly && field && !field->ReadOnly() && field->FieldKind() == fkData && DataSet() &&
         DataSet()->CanModify();
}

bool TFieldDataLink::Edit() {
  if (!CanModify()) return false;
  if (!Editing()) TDataLink::Edit();
  return Editing();
}

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::UpdateRecord() {
  if (!modified) return;
  if (OnUpdateData) OnUpdateData();
  modified = false;
  Listen();
  Rest();
}

void TFieldDataLink::ActiveChanged() {
  UpdateField();
  boundOnOpening = Active();
  Rest();
  if (OnActiveChange) OnActiveChange();
}

void TFieldDataLink::RecordChanged(TField *changed) {
  if (changed && changed != field) return;
  boundOnOpening = false;
  DataChanged();
  if (!std::exchange(modified, false)) return;
  Listen();
  Rest();
}

void TFieldDataLink::FieldsChanged(const std::vector<TField *> &fields) {
  // a control waiting hidden takes its field as it stands anyway
  if (due && !modified) return;
  // a calculated or looked-up field may follow any of them; the user's pending change is
  // dropped as a wholesale change drops it
  const bool follows = !field || field->FieldKind() != fkData || modified ||
                       std::find(fields.begin(), fields.end(), field) != fields.end();
  if (follows) RecordChanged(nullptr);
}

void TFieldDataLink::EditingChanged() {
  boundOnOpening = false;
  Rest();
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::UpdateData() { UpdateRecord(); }

void TFieldDataLink::LayoutChanged() {
  // An opening tells the active change and then the layout: a control whose field the active
  // change bound already shows it, and a form binds hundreds of controls to one dataset.
  if (std::exchange(boundOnOpening, false)) return Rest();
  TField *now = Active() && !fieldName.isEmpty() ? DataSet()->FindField(fieldName) : nullptr;
  if (now != field) UpdateField();
}

bool FieldAcceptsChar(const TField *field, QChar ch) {
  if (!field || ch < QChar(' ')) return true;
  switch (field->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint: return ch.isDigit() || ch == '+' || ch == '-';
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return ch.isDigit() || QStringLiteral("+-,.eE").contains(ch);
    default: return true;
  }
}

// ---------------------------------------------------------------- edits

template <class Edit>
TDBEditControl<Edit>::TDBEditControl(TComponent *AOwner) : Edit(AOwner) {
  link.OnDataChange = [this] { Show(); };
  link.OnEditingChange = [this] { EditingChange(); };
  link.OnActiveChange = [this] { EditingChange(); };
  link.OnUpdateData = [this] { WriteField(this->Text()); };
  EditingChange();
}

template <class Edit>
QString TDBEditControl<Edit>::FieldText(bool forEditing) const {
  return forEditing ? Field()->Text() : Field()->DisplayText();
}

template <class Edit>
void TDBEditControl<Edit>::ShowFieldText(bool forEditing) {
  this->SetText(FieldText(forEditing));
}

template <class Edit>
void TDBEditControl<Edit>::WriteField(const QString &text) {
  Field()->SetText(text);
}

template <class Edit>
void TDBEditControl<Edit>::ShowDueText() {
  // also set late, from within another set (DoExit's): that one's own flag is kept
  const bool was = std::exchange(showing, true);
  if (Field())
    ShowFieldText(link.CanModify() && this->Focused());
  else
    this->SetText(QString());
  showing = was;
}

template <class Edit>
void TDBEditControl<Edit>::Change() {
  if (!showing) link.Modified();
  Edit::Change();
}

template <class Edit>
void TDBEditControl<Edit>::EditingChange() {
  // A hidden edit (another page, a form not shown yet) takes its state when it is shown:
  // each change lays its text out again, and a record's Edit and Cancel reach every edit.
  if (this->Widget()->isVisible()) return ApplyEditing();
  editingPending = true;
  link.EditingWaits(true);
  if (std::exchange(watchingShow, true)) return;
  new ShownWatcher(this->Widget(), [this] {
    if (std::exchange(editingPending, false)) ApplyEditing();
  });
}

template <class Edit>
void TDBEditControl<Edit>::ApplyEditing() {
  // The Qt edit takes keys only while the record is being edited: the first key
  // of the user starts the edit (KeyPressDefault).
  editingPending = false;
  link.EditingWaits(false);
  const bool editable = !this->ReadOnly() && link.Editing() && link.CanModify();
  // a memo told its unchanged state still tells Qt's accessibility of it, at every show
  if (std::exchange(readOnlyShown, static_cast<signed char>(!editable)) == !editable) return;
  Edit::ShowReadOnly(!editable);
}

template <class Edit>
void TDBEditControl<Edit>::ShowReadOnly(bool) { EditingChange(); }

template <class Edit>
void TDBEditControl<Edit>::SetReadOnly(bool value) {
  link.ControlReadOnly = value;
  Edit::SetReadOnly(value);
}

template <class Edit>
void TDBEditControl<Edit>::DoEnter() {
  if (Field() && link.CanModify() && !link.IsModified()) Show();
  Edit::DoEnter();
}

template <class Edit>
void TDBEditControl<Edit>::DoExit() {
  try {
    link.UpdateRecord();
  } catch (...) {
    this->SelectAll();
    throw;
  }
  if (!link.IsModified() && Field()) {
    showing = true;
    ShowFieldText(false);
    showing = false;
  }
  Edit::DoExit();
}

template <class Edit>
bool TDBEditControl<Edit>::KeyDownDefault(int &key, TShiftState shift) {
  if (key == VK_DELETE || (key == VK_INSERT && (shift & ssShift))) link.Edit();
  return Edit::KeyDownDefault(key, shift);
}

template <class Edit>
bool TDBEditControl<Edit>::KeyPressDefault(QChar &key) {
  if (key == QChar(27)) {  // Esc drops the user's change
    link.Reset();
    this->SelectAll();
    key = QChar();
    return true;
  }
  const bool editingKey = key >= QChar(' ') || key == QChar(8) || key == QChar(22) || key == QChar(24) ||
                          (key == QChar('\r') && this->WantsKey(VK_RETURN));
  if (!editingKey) return false;
  if (!AcceptsChar(key) || !link.Edit()) {
    key = QChar();
    return true;
  }
  return false;
}

template class TDBEditControl<TCustomMaskEdit>;
template class TDBEditControl<TCustomMemo>;
template class TDBEditControl<TCustomNumEdit>;

TDBEdit::TDBEdit(TComponent *AOwner) : TDBEditControl(AOwner) {
  link.OnDataChange = [this] {
    FollowFieldMask();
    Show();
  };
  // a new mask is taken at once, as code may ask the edit for it
  link.FollowWhileShown(Widget());
  link.MayWait = [this] { return !OnChange && !FieldMaskChanges(); };
}

bool TDBEdit::FieldMaskChanges() const {
  // asked at every change of its record: mostly neither the field nor the edit has a mask
  const TField *field = Field();
  if (fieldMask.isEmpty() && (!field || field->EditMask().isEmpty())) return false;
  const QString wanted = field ? field->EditMask() : QString();
  return wanted != fieldMask && EditMask() == fieldMask;
}

void TDBEdit::FollowFieldMask() {
  if (!FieldMaskChanges()) return;
  fieldMask = Field() ? Field()->EditMask() : QString();
  SetEditMask(fieldMask);
}

void TDBEdit::ShowFieldText(bool forEditing) {
  const TField *field = Field();
  if (forEditing || field->EditMask().isEmpty() || field->OnGetText) return TDBEditControl::ShowFieldText(forEditing);
  // the display text is the value laid into the field's mask, literals and all: shown as it
  // reads under that mask; a mask of the edit's own lays the value into itself
  if (EditMask() == field->EditMask())
    SetEditText(field->DisplayText());
  else
    SetText(field->Text());
}

void TDBEdit::WriteField(const QString &text) {
  ValidateEdit();
  TDBEditControl::WriteField(text);
}

TDBMemo::TDBMemo(TComponent *AOwner) : TDBEditControl(AOwner) {
  link.FollowWhileShown(Widget());
  // an OnChange is told of the text when it comes
  link.MayWait = [this] { return !OnChange; };
}

TControlStrings *TDBMemo::Lines() {
  link.TakeDue();
  return TDBEditControl::Lines();
}

QString TDBMemo::Text() const {
  link.TakeDue();
  return TDBEditControl::Text();
}

void TDBMemo::SetText(const QString &value) {
  link.TakeDue();
  TDBEditControl::SetText(value);
}

int TDBMemo::SelStart() const {
  link.TakeDue();
  return TDBEditControl::SelStart();
}

void TDBMemo::SetSelStart(int value) {
  link.TakeDue();
  TDBEditControl::SetSelStart(value);
}

int TDBMemo::SelLength() const {
  link.TakeDue();
  return TDBEditControl::SelLength();
}

void TDBMemo::SetSelLength(int value) {
  link.TakeDue();
  TDBEditControl::SetSelLength(value);
}

QString TDBMemo::SelText() const {
  link.TakeDue();
  return TDBEditControl::SelText();
}

void TDBMemo::SelectAll() {
  link.TakeDue();
  TDBEditControl::SelectAll();
}

bool TDBMemo::Modified() const {
  link.TakeDue();
  return TDBEditControl::Modified();
}

void TDBMemo::SetModified(bool value) {
  link.TakeDue();
  TDBEditControl::SetModified(value);
}

QString TDBMemo::FieldText(bool) const { return Field()->AsString(); }

void TDBMemo::WriteField(const QString &text) { Field()->SetAsString(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); }

TDBDateEdit::TDBDateEdit(TComponent *AOwner) : TDBEditControl(AOwner) {
  SetEditMask(QStringLiteral("!99/99/9999;1;_"));  // typed as a date (DateTyping.h)
}

QDate TDBDateEdit::Date() const { return QDate::fromString(Text(), QStringLiteral("dd/MM/yyyy")); }

void TDBDateEdit::SetDate(const QDate &value) {
  SetText(value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QString TDBDateEdit::FieldText(bool) const {
  return Field()->IsNull() ? QString() : Field()->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TDBDateEdit::WriteField(const QString &text) {
  QString digits = text;
  digits.remove('/').remove(' ').remove('_');
  if (digits.isEmpty()) return Field()->Clear();
  const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!date.isValid()) throw EConvertError(SysConst::InvalidDate(text.trimmed()));
  Field()->SetAsDateTime(QDateTime(date, QTime(0, 0)));
}

QString TDBNumEdit::FieldText(bool) const { return Field()->IsNull() ? QString() : Formatted(Field()->AsFloat()); }

void TDBNumEdit::WriteField(const QString &text) {
  if (text.trimmed().isEmpty()) return Field()->Clear();
  Field()->SetAsFloat(Value());
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent *AOwner) : TCustomLabel(AOwner) {
  SetAutoSize(false);
  link.OnDataChange = [this] { TCustomLabel::SetCaption(Field() ? Field()->DisplayText() : QString()); };
  link.FollowWhileShown(Widget());
}

QString TDBText::Caption() const {
  link.TakeDue();
  return TCustomLabel::Caption();
}

void TDBText::SetCaption(const QString &value) {
  link.TakeDue();
  TCustomLabel::SetCaption(value);
}

// ---------------------------------------------------------------- TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent *AOwner) : TCustomCheckBox(AOwner) {
  link.OnDataChange = [this] { Show(); };
  link.FollowWhileShown(Widget());
}

TCheckBoxState TDBCheckBox::State() const {
  link.TakeDue();
  return TCustomCheckBox::State();
}

void TDBCheckBox::SetState(TCheckBoxState value) {
  link.TakeDue();
  TCustomCheckBox::SetState(value);
}

void TDBCheckBox::SetValueChecked(const QString &value) {
  valueChecked = value;
  Show();
}

void TDBCheckBox::SetValueUnchecked(const QString &value) {
  valueUnchecked = value;
  Show();
}

void TDBCheckBox::Show() {
  TCheckBoxState state = cbGrayed;
  if (TField *field = Field(); field && !field->IsNull()) {
    if (field->DataType() == ftBoolean) {
      state = field->AsBoolean() ? cbChecked : cbUnchecked;
    } else {
      const QString text = field->Text();
      auto listed = [&](const QString &values) {
        for (const QString &v : values.split(';'))
          if (text.compare(v, Qt::CaseInsensitive) == 0) return true;
        return false;
      };
      state = listed(valueChecked) ? cbChecked : listed(valueUnchecked) ? cbUnchecked : cbGrayed;
    }
  } else if (Field()) {
    state = cbUnchecked;
  }
  QSignalBlocker block(Widget());
  static_cast<QCheckBox *>(Widget())->setCheckState(state == cbChecked ? Qt::Checked
                                                    : state == cbGrayed ? Qt::PartiallyChecked
                                                                        : Qt::Unchecked);
  TCustomCheckBox::SetStateQuietly(state);
}

void TDBCheckBox::Toggled() {
  const bool wanted = State() != cbChecked;
  if (!link.Edit()) return Show();  // the box goes back to what the field holds
  TField *field = Field();
  if (field->DataType() == ftBoolean)
    field->SetAsBoolean(wanted);
  else
    field->SetText((wanted ? valueChecked : valueUnchecked).section(';', 0, 0));
  Click();
}

// ---------------------------------------------------------------- TDBComboBox

TDBComboBox::TDBComboBox(TComponent *AOwner) : TCustomComboBox(AOwner) {
  link.OnDataChange = [this] { Show(); };
  link.OnUpdateData = [this] { Field()->SetText(Text()); };
}

void TDBComboBox::SetReadOnly(bool value) {
  link.ControlReadOnly = value;
  Combo()->setEnabled(Enabled());
  if (Combo()->lineEdit()) Combo()->lineEdit()->setReadOnly(value);
}

void TDBComboBox::ShowDueText() {
  const bool was = std::exchange(showing, true);
  SetText(Field() ? Field()->Text() : QString());
  showing = was;
}

void TDBComboBox::Change() {
  if (!showing) {
    if (!link.Edit()) return Show();
    link.Modified();
  }
  TCustomComboBox::Change();
}

void TDBComboBox::Select() {
  if (!link.Edit()) return Show();
  link.Modified();
  link.UpdateRecord();
  TCustomComboBox::Select();
}

void TDBComboBox::DoExit() {
  link.UpdateRecord();
  TCustomComboBox::DoExit();
}

// ---------------------------------------------------------------- TDBLookupComboBox

// Follows the list dataset: the rows to choose from.
class TDBLookupComboBox::ListLink : public TDataLink {
public:
  explicit ListLink(TDBLookupComboBox *combo) : combo(combo) {}
  void ActiveChanged() override {
    Changed();
    builtOnOpening = Active();
  }
  void DataSetChanged() override {
    builtOnOpening = false;
    Changed();
  }
  void DataSetScrolled(int) override {}
  void RecordChanged(TField *) override {
    builtOnOpening = false;
    Changed();
  }
  // An opening tells the active change, which built the rows, and then the layout.
  void LayoutChanged() override {
    if (!std::exchange(builtOnOpening, false)) Changed();
  }
  // The rows a hidden combo was told of, built as it is shown or read.
  void Flush() {
    if (pending) combo->RebuildList();
  }
  bool pending = false;

private:
  // A hidden combo (a page not shown, a form not shown yet) builds its rows when it is shown
  // or read: a list reopened per record otherwise rebuilds every combo over it, seen or not.
  void Changed() {
    if (combo->Widget()->isVisible()) return combo->RebuildList();
    pending = true;
    if (std::exchange(watching, true)) return;
    new ShownWatcher(combo->Widget(), [this] { Flush(); }, true);
  }
  TDBLookupComboBox *combo;
  bool builtOnOpening = false, watching = false;
};

TDBLookupComboBox::TDBLookupComboBox(TComponent *AOwner)
    : TWinControl(AOwner, Sized(new QComboBox, 145, 21)), listLink(new ListLink(this)) {
  auto *combo = static_cast<QComboBox *>(Widget());
  combo->setFocusPolicy(Qt::StrongFocus);
  SetTabStop(true);
  SetColor(clWindow);
  link.OnDataChange = [this] { Show(); };
  link.FollowWhileShown(combo);
  QObject::connect(combo, &QComboBox::activated, combo, [this](int row) { Dispatch([this, row] { Choose(row); }); });
}

TDBLookupComboBox::~TDBLookupComboBox() { delete listLink; }

TDataSource *TDBLookupComboBox::ListSource() const { return listLink->DataSource(); }

void TDBLookupComboBox::SetListSource(TDataSource *value) {
  listLink->SetDataSource(value);
  RebuildList();
}

void TDBLookupComboBox::SetKeyField(const QString &value) {
  keyField = value;
  RebuildList();
}

void TDBLookupComboBox::SetListField(const QString &value) {
  listField = value;
  RebuildList();
}

void TDBLookupComboBox::RebuildList() {
  listLink->pending = false;
  std::vector<QVariant> rows;
  QStringList texts;
  TDataSet *list = listLink->DataSet();
  if (list && list->Active() && !keyField.isEmpty() && !listField.isEmpty()) {
    TField *key = list->FindField(keyField);
    std::vector<TField *> shown;
    for (const QString &name : listField.split(';'))
      if (TField *f = list->FindField(name.trimmed())) shown.push_back(f);
    if (key && !shown.empty())
      for (int recNo = 1; recNo <= list->RecordCount(); ++recNo)
        list->ReadRecord(recNo, [&] {
          QStringList parts;
          for (TField *f : shown) parts << f->DisplayText();
          rows.push_back(key->Value());
          texts << parts.join(QStringLiteral(" - "));
        });
  }
  // a list read again with the rows the combo holds (one reopened per record) leaves its
  // items alone: Qt would build its model again, item by item
  auto *combo = static_cast<QComboBox *>(Widget());
  bool same = rows == keys && combo->count() == texts.size();
  for (int i = 0; same && i < texts.size(); ++i) same = combo->itemText(i) == texts[i];
  if (!same) {
    QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(texts);
    keys = std::move(rows);
  }
  Show();
}

void TDBLookupComboBox::Show() {
  if (Field()) keyValue = Field()->Value();
  int row = -1;
  for (size_t i = 0; i < keys.size() && !keyValue.isNull(); ++i)
    if (keys[i] == keyValue || keys[i].toString() == keyValue.toString()) row = int(i);
  auto *combo = static_cast<QComboBox *>(Widget());
  QSignalBlocker block(combo);
  combo->setCurrentIndex(row);
}

QVariant TDBLookupComboBox::KeyValue() const {
  link.TakeDue();
  return keyValue;
}

void TDBLookupComboBox::SetKeyValue(const QVariant &value) {
  keyValue = value;
  if (Field() && link.Edit()) Field()->SetValue(value);
  Show();
}

QString TDBLookupComboBox::Text() const {
  link.TakeDue();
  listLink->Flush();
  return static_cast<QComboBox *>(Widget())->currentText();
}

void TDBLookupComboBox::SetReadOnly(bool value) { link.ControlReadOnly = value; }

void TDBLookupComboBox::Choose(int row) {
  link.TakeDue();
  listLink->Flush();
  if (row < 0 || row >= int(keys.size())) return;
  if (Field() && !link.Edit()) return Show();
  SetKeyValue(keys[size_t(row)]);
  Click();
  if (OnCloseUp) OnCloseUp(this);
}

void TDBLookupComboBox::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  palette.setColor(QPalette::Button, ColorToQColor(Color() == clDefault ? clWindow : Color()));
  Widget()->setPalette(palette);
}

// ---------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent *AOwner) : TCustomRadioGroup(AOwner) {
  link.OnDataChange = [this] {
    Show();
    // drawn while hidden (a grab of a form not shown): the buttons are checked for this paint,
    // which the group's own wait for its buttons may have let pass already
    if (!Widget()->isVisible() && ControlCount() > 0) TCustomRadioGroup::Buttons(0);
  };
  link.FollowWhileShown(Widget());
}

int TDBRadioGroup::ItemIndex() const {
  link.TakeDue();
  return TCustomRadioGroup::ItemIndex();
}

void TDBRadioGroup::SetItemIndex(int value) {
  link.TakeDue();
  TCustomRadioGroup::SetItemIndex(value);
}

TGroupButton *TDBRadioGroup::Buttons(int index) const {
  link.TakeDue();
  return TCustomRadioGroup::Buttons(index);
}

void TDBRadioGroup::SetValues(const QStringList &value) {
  values = value;
  Show();
}

QString TDBRadioGroup::Value() const {
  if (ItemIndex() < 0) return {};
  return values.isEmpty() ? Button(ItemIndex())->Caption() : values.value(ItemIndex());
}

void TDBRadioGroup::Show() {
  int index = -1;
  if (Field()) {
    const QString text = Field()->Text();
    for (int i = ControlCount() - 1; i >= 0 && index < 0; --i) {  // the last button of the value
      const QString value = values.isEmpty() ? Controls(i)->Caption() : values.value(i);
      if (value.compare(text, Qt::CaseInsensitive) == 0) index = i;
    }
  }
  ShowItemIndex(index);
}

void TDBRadioGroup::ButtonClicked(int index) {
  if (!link.Edit()) return Show();
  TCustomRadioGroup::ButtonClicked(index);
  Field()->SetText(Value());
}
