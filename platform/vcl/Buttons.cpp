/*
 * Puts two VCL buttons on Qt's own widgets. The speed button keeps caption, glyph, layout and down
 * state in its fields and pushes them to a QToolButton, whose measured sizes are cached for the
 * whole process. A click travels from Qt's signal through Dispatch to Click, which settles the
 * group's state before the base class's Click runs. The bitmap button turns its kind into a modal
 * result, a default or cancel role and a standard icon.
 */
#include "Buttons.h"
#include "FontKey.h"
#include "Sized.h"

#include <QHash>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <optional>

namespace {

// What a tool button's measure depends on: its caption and font, and how the style draws it.
struct ButtonLook {
  QString text;
  QFont font;
  const QStyle *style;
  Qt::ToolButtonStyle look;
  Qt::ArrowType arrow;
  QToolButton::ToolButtonPopupMode popup;
  QSize iconSize;
  bool icon, menu, autoRaise;

  explicit ButtonLook(const QToolButton *b)
      : text(b->text()), font(b->font()), style(b->style()), look(b->toolButtonStyle()), arrow(b->arrowType()),
        popup(b->popupMode()), iconSize(b->iconSize()), icon(!b->icon().isNull()), menu(b->menu() != nullptr),
        autoRaise(b->autoRaise()) {}
  // Leaves the font out, so that ButtonKey can compare its string key instead of the QFont. The
  // caption is compared last, after the cheap fields.
  bool SameBut(const ButtonLook &o) const {
    return style == o.style && look == o.look && arrow == o.arrow && popup == o.popup && iconSize == o.iconSize &&
           icon == o.icon && menu == o.menu && autoRaise == o.autoRaise && text == o.text;
  }
  bool operator==(const ButtonLook &o) const { return SameBut(o) && font == o.font; }
};

// The same look with its font as a key, for the measures of every button of the process.
struct ButtonKey {
  ButtonLook look;
  QString font;
  bool operator==(const ButtonKey &o) const { return look.SameBut(o.look) && font == o.font; }
};
// Covers what ButtonKey's equality compares. look.font takes no part in either, since equal keys
// must hash alike.
size_t qHash(const ButtonKey &k, size_t seed = 0) {
  return qHashMulti(seed, k.look.text, k.font, quintptr(k.look.style), int(k.look.look), int(k.look.arrow),
                    int(k.look.popup), k.look.iconSize.width(), k.look.iconSize.height(), k.look.icon, k.look.menu,
                    k.look.autoRaise);
}

// A tool button measured as every other of its look was: screens make the same buttons again
// and again, a tool bar asks each of its buttons at every layout, and shaping a caption is dear.
class SpeedButtonWidget : public QToolButton {
public:
  QSize sizeHint() const override {
    ensurePolished();  // as Qt's own measure: the style may change the button first
    ButtonLook look(this);
    // The button's own last measure is tried first: with an unchanged look, neither the font key
    // nor the shared table is needed.
    if (known && *known == look) return hint;
    static QHash<ButtonKey, QSize> hints;
    ButtonKey key{look, FontKey(look.font)};
    auto it = hints.constFind(key);
    if (it == hints.cend()) {
      // Keeps the table bounded: at 8192 looks it is emptied whole and fills again as buttons ask.
      // This must come before the insert, or the new entry would go too.
      if (hints.size() >= 8192) hints.clear();
      it = hints.insert(std::move(key), QToolButton::sizeHint());
    }
    hint = *it;
    // key took a copy of look, so look is still whole here even when key was moved into the table.
    known.emplace(std::move(look));
    return hint;
  }

private:
  mutable std::optional<ButtonLook> known;
  mutable QSize hint;
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent *AOwner) : TGraphicControl(AOwner, Sized(new SpeedButtonWidget, 23, 22)) {
  auto *button = static_cast<QToolButton *>(Widget());
  button->setFocusPolicy(Qt::NoFocus);
  // Glyph() hands out a pointer to the picture, so changes made through it reach the widget by
  // this callback.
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
    // Without this the style's default icon size would apply, and a larger glyph would be scaled
    // down.
    button->setIconSize(glyph.Image().size());
    button->setToolButtonStyle(caption.isEmpty()                                    ? Qt::ToolButtonIconOnly
                               : layout == blGlyphTop || layout == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                  : Qt::ToolButtonTextBesideIcon);
  }
  if (Parent()) Parent()->Realign();  // a tool bar makes room for the new caption
}

void TSpeedButton::SetDown(bool value) {
  if (down == value) return;
  // A grouped button cannot be raised by itself unless allowAllUp is set; it comes up when another
  // of its group goes down.
  if (!value && groupIndex && !allowAllUp) return;
  down = value;
  auto *button = static_cast<QToolButton *>(Widget());
  // Must precede setChecked, which Qt ignores on a button that is not checkable.
  button->setCheckable(groupIndex != 0);
  button->setChecked(value);
  // A group is the speed buttons of one parent sharing a nonzero index; the same index under
  // another parent is a separate group.
  if (value && groupIndex && Parent())
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto *other = dynamic_cast<TSpeedButton *>(Parent()->Controls(i));
          other && other != this && other->groupIndex == groupIndex) {
        // Set directly: SetDown(false) would refuse to raise a grouped button without allowAllUp.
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
  // Indexed by TBitBtnKind, as icons is below: bkAbort is 7 and finds mrAbort. A new kind needs an
  // entry at the same place in both.
  static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                         mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  SetModalResult(results[value]);
  if (value == bkOK || value == bkYes) SetDefault(true);
  if (value == bkCancel || value == bkNo) SetCancel(true);
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_CustomBase, QStyle::SP_DialogOkButton,  QStyle::SP_DialogCancelButton, QStyle::SP_DialogHelpButton,
      QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton, QStyle::SP_DialogCloseButton, QStyle::SP_DialogAbortButton,
      QStyle::SP_DialogRetryButton, QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogYesToAllButton};
  // The icon goes straight to the widget, so Glyph() does not hold it and a later glyph change
  // replaces it. bkCustom keeps the present icon; its table entry only fills the place.
  if (value != bkCustom) static_cast<QPushButton *>(Widget())->setIcon(Widget()->style()->standardIcon(icons[value]));
}
