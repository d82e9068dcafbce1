#pragma once
#include "StdCtrls.h"

// An edit with a VCL edit mask ("!99999-999;1;_"): '0' digit, '9' optional digit,
// 'L'/'l' letter, 'A'/'a' letter or digit, 'C'/'c' any character, '>' '<' case,
// '\' literal; after the first ';' whether Text keeps the literals, after the
// second the blank character.
class TCustomMaskEdit : public TCustomEdit {
public:
  explicit TCustomMaskEdit(TComponent *AOwner);
  QString EditMask() const { return editMask; }
  void SetEditMask(const QString &value);
  QString Text() const override;
  void SetText(const QString &value) override;
  // The text as shown, the literals included whether or not Text keeps them (a field's
  // display text laid into this mask).
  void SetEditText(const QString &value);
  // Raises "Invalid input value..." when typed text leaves a required position
  // of the mask blank; a mask left wholly blank passes (an empty value).
  void ValidateEdit() const;

private:
  struct TCaret {
    QString text;
    int position = 0, selectionStart = -1;
  };
  TCaret Caret() const;
  void CaretAfterShowing(const TCaret &before);
  QString editMask;
  QChar blank = '_';
  QString literalMap;  // per position: 'L' literal, 'M' mask character
  bool saveLiterals = true;
};

class TMaskEdit : public TCustomMaskEdit {
public:
  using TCustomMaskEdit::TCustomMaskEdit;
};

// The shareware set's numeric edit: right-aligned, Brazilian separators,
// a fixed number of decimals.
class TCustomNumEdit : public TCustomEdit {
public:
  explicit TCustomNumEdit(TComponent *AOwner);
  double Value() const;
  void SetValue(double value);
  int Decimals() const { return decimals; }
  void SetDecimals(int value);
  void DoExit() override;

protected:
  QString Formatted(double value) const;

private:
  int decimals = 2;
};

class TNumEdit : public TCustomNumEdit {
public:
  using TCustomNumEdit::TCustomNumEdit;
};
