#include "Buttons.h"
#include "Sized.h"

#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TSpeedButton::TSpeedButton(TComponent *AOwner) : TGraphicControl(AOwner, Sized(new QToolButton, 23, 22)) {
  auto *button = static_cast<QToolButton *>(Widget());
  button->setFocusPolicy(Qt::NoFocus);
  glyph.OnChange = [this] { UpdateLook(); };
  QObject::connect(button, &QToolButton::clicked, button, [this] { Dispatch([this] { Click(); }); });
}

void TSpeedButton::CaptionChanged() { UpdateLook(); }

void TSpeedButton::SetFlat(bool value) {
  flat = value;
  static_cast<QToolButton *>(Widget())->setAutoRaise(value);
}

void TSpeedButton::SetLayout(TButtonLayout value) {
  layout = value;
  UpdateLook();
}

void TSpeedButton::UpdateLook() {
  auto *button = static_cast<QToolButton *>(Widget());
  button->setText(caption);
  if (glyph.Empty()) {
    button->setIcon(QIcon());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    button->setIcon(QIcon(QPixmap::fromImage(glyph.Image())));
    button->setIconSize(glyph.Image().size());
    button->setToolButtonStyle(caption.isEmpty()                                    ? Qt::ToolButtonIconOnly
                               : layout == blGlyphTop || layout == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                  : Qt::ToolButtonTextBesideIcon);
  }
  if (Parent()) Parent()->Realign();  // a tool bar makes room for the new caption
}

void TSpeedButton::SetDown(bool value) {
  if (down == value) return;
  if (!value && groupIndex && !allowAllUp) return;
  down = value;
  auto *button = static_cast<QToolButton *>(Widget());
  button->setCheckable(groupIndex != 0);
  button->setChecked(value);
  if (value && groupIndex && Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto *other = dynamic_cast<TSpeedButton *>(Parent()->Controls(i));
          other && other != this && other->groupIndex == groupIndex) {
        other->down = false;
        static_cast<QToolButton *>(other->Widget())->setChecked(false);
      }
}

void TSpeedButton::Click() {
  if (groupIndex) SetDown(allowAllUp ? !down : true);
  TGraphicControl::Click();
}

TBitBtn::TBitBtn(TComponent *AOwner) : TButton(AOwner) {
  glyph.OnChange = [this] {
    static_cast<QPushButton *>(Widget())->setIcon(glyph.Empty() ? QIcon() : QIcon(QPixmap::fromImage(glyph.Image())));
  };
}

void TBitBtn::SetKind(TBitBtnKind value) {
  kind = value;
  static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                         mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  SetModalResult(results[value]);
  if (value == bkOK || value == bkYes) SetDefault(true);
  if (value == bkCancel || value == bkNo) SetCancel(true);
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_CustomBase, QStyle::SP_DialogOkButton,  QStyle::SP_DialogCancelButton, QStyle::SP_DialogHelpButton,
      QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton, QStyle::SP_DialogCloseButton, QStyle::SP_DialogAbortButton,
      QStyle::SP_DialogRetryButton, QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogYesToAllButton};
  if (value != bkCustom) static_cast<QPushButton *>(Widget())->setIcon(Widget()->style()->standardIcon(icons[value]));
}
