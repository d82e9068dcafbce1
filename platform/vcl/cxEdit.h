#pragma once
// The editors a grid column or a vertical-grid row takes through its Properties:
// how a value of the field is shown, which list a cell editor offers, and the
// events the editor fires. One object per column (or per row, through the
// column's OnGetProperties).
#include "Controls.h"

#include <DB.h>

#include <QIcon>

// A list of images, drawn by index (image combos, buttons).
class TImageList : public TComponent {
public:
  explicit TImageList(TComponent *AOwner = nullptr) : TComponent(AOwner) {}
  int Add(const QIcon &image);
  int Count() const { return int(images.size()); }
  // An empty icon for an index out of range.
  QIcon Images(int index) const;

private:
  std::vector<QIcon> images;
};

using TcxEditValidateEvent =
    std::function<void(TComponent *Sender, QVariant &DisplayValue, QString &ErrorText, bool &Error)>;

class TcxCustomEditProperties {
public:
  virtual ~TcxCustomEditProperties() = default;
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  // Horizontal alignment of the shown value (Alignment.Horz).
  TAlignment Alignment() const { return alignment; }
  void SetAlignment(TAlignment value) { alignment = value, alignmentSet = true; }
  bool AlignmentSet() const { return alignmentSet; }

  // The value of the field's current record as the cell shows it.
  virtual QString DisplayText(TField *field) const;
  // The choices a cell editor offers (empty: a free text editor).
  virtual QStringList ListItems() const { return {}; }
  virtual bool HasList() const { return false; }
  // The value to store for what the user typed or picked.
  virtual QVariant ValueOfText(const QString &text) const { return text; }

  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
  // Raising Error (with ErrorText) refuses the value.
  TcxEditValidateEvent OnValidate;

private:
  bool readOnly = false, alignmentSet = false;
  TAlignment alignment = taLeftJustify;
};

class TcxTextEditProperties : public TcxCustomEditProperties {};

class TcxMemoProperties : public TcxCustomEditProperties {
public:
  // Cells show the first line.
  QString DisplayText(TField *field) const override;
};

// A text with a button at its right edge; the grid draws the button in each cell whose
// Properties these are (a column's OnGetProperties gives the button to some rows only), and
// a click on it moves to the row and fires OnButtonClick (Sender: the column, index 0).
class TcxButtonEditProperties : public TcxTextEditProperties {
public:
  std::function<void(TComponent *Sender, int AButtonIndex)> OnButtonClick;
  QString ButtonCaption() const { return buttonCaption; }
  void SetButtonCaption(const QString &value) { buttonCaption = value; }
  // What the mouse resting on the button shows.
  QString ButtonHint() const { return buttonHint; }
  void SetButtonHint(const QString &value) { buttonHint = value; }
  // Only the button shows; the text is not edited.
  bool HideText() const { return hideText; }
  void SetHideText(bool value) { hideText = value; }
  QString DisplayText(TField *field) const override;

private:
  QString buttonCaption = QStringLiteral("..."), buttonHint;
  bool hideText = false;
};

// A lookup in another dataset: the field holds KeyFieldNames of the list, the
// cell shows ListFieldNames. A closed or missing list source offers no list and
// shows the cell empty.
class TcxLookupComboBoxProperties : public TcxCustomEditProperties {
public:
  TDataSource *ListSource() const { return listSource; }
  void SetListSource(TDataSource *value) { listSource = value; }
  QString KeyFieldNames() const { return keyFieldNames; }
  void SetKeyFieldNames(const QString &value) { keyFieldNames = value; }
  QString ListFieldNames() const { return listFieldNames; }
  void SetListFieldNames(const QString &value) { listFieldNames = value; }
  QString DisplayText(TField *field) const override;
  QStringList ListItems() const override;
  bool HasList() const override { return true; }
  QVariant ValueOfText(const QString &text) const override;

private:
  TDataSet *ListDataSet() const;
  QString ListField() const { return listFieldNames.section(';', 0, 0).trimmed(); }
  TDataSource *listSource = nullptr;
  QString keyFieldNames, listFieldNames;
};

struct TcxImageComboBoxItem {
  QVariant Value;
  int ImageIndex = -1;
  QString Description;
};

// Values shown as an image and a description.
class TcxImageComboBoxProperties : public TcxCustomEditProperties {
public:
  TImageList *Images() const { return images; }
  void SetImages(TImageList *value) { images = value; }
  std::vector<TcxImageComboBoxItem> &Items() { return items; }
  const std::vector<TcxImageComboBoxItem> &Items() const { return items; }
  void AddItem(const QVariant &value, int imageIndex, const QString &description) {
    items.push_back({value, imageIndex, description});
  }
  // The item whose value equals the field's (null when none).
  const TcxImageComboBoxItem *ItemOf(const QVariant &value) const;
  QString DisplayText(TField *field) const override;
  QStringList ListItems() const override;
  bool HasList() const override { return true; }
  QVariant ValueOfText(const QString &text) const override;

private:
  TImageList *images = nullptr;
  std::vector<TcxImageComboBoxItem> items;
};

// A check box held in the field as ValueChecked / ValueUnchecked ("1"/"0", "S"/"N").
class TcxCheckBoxProperties : public TcxCustomEditProperties {
public:
  QString ValueChecked() const { return valueChecked; }
  void SetValueChecked(const QString &value) { valueChecked = value; }
  QString ValueUnchecked() const { return valueUnchecked; }
  void SetValueUnchecked(const QString &value) { valueUnchecked = value; }
  bool Checked(TField *field) const { return field->Text().compare(valueChecked, Qt::CaseInsensitive) == 0; }

private:
  QString valueChecked = QStringLiteral("1"), valueUnchecked = QStringLiteral("0");
};

// Numbers shown in a FormatFloat mask (",0.00"); without one, the field's own text.
class TcxCustomNumberProperties : public TcxCustomEditProperties {
public:
  QString DisplayFormat() const { return displayFormat; }
  void SetDisplayFormat(const QString &value) { displayFormat = value; }
  QString DisplayText(TField *field) const override;

private:
  QString displayFormat;
};

class TcxCurrencyEditProperties : public TcxCustomNumberProperties {
public:
  TcxCurrencyEditProperties() { SetDisplayFormat(QStringLiteral(",0.00;-,0.00")); }
};
class TcxCalcEditProperties : public TcxCustomNumberProperties {};
class TcxSpinEditProperties : public TcxCustomNumberProperties {};

// Dates in a FormatDateTime mask ("dd/mm/yyyy" by default).
class TcxDateEditProperties : public TcxCustomEditProperties {
public:
  QString DisplayFormat() const { return displayFormat; }
  void SetDisplayFormat(const QString &value) { displayFormat = value; }
  QString DisplayText(TField *field) const override;

private:
  QString displayFormat = QStringLiteral("dd/mm/yyyy");
};
