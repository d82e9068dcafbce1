/*
 * Declares a speed button that can stay down within a group, and a push button with a glyph and a
 * predefined kind. Both own their picture and hand out a pointer to it; changing the picture
 * through that pointer updates the widget.
 */
#pragma once
#include "StdCtrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// The order matters: SetKind uses these values as indexes into its tables.
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A tool button: never takes the focus, so that the edit being typed in keeps it.
class TSpeedButton : public TGraphicControl {
public:
  explicit TSpeedButton(TComponent *AOwner);
  bool Flat() const { return flat; }
  void SetFlat(bool value);
  TPicture *Glyph() { return &glyph; }
  TButtonLayout Layout() const { return layout; }
  void SetLayout(TButtonLayout value);
  int GroupIndex() const { return groupIndex; }
  // Only stores the number; the widget becomes checkable at the next SetDown that changes the
  // state.
  void SetGroupIndex(int value) { groupIndex = value; }
  bool Down() const { return down; }
  void SetDown(bool value);
  bool AllowAllUp() const { return allowAllUp; }
  void SetAllowAllUp(bool value) { allowAllUp = value; }
  void Click() override;

protected:
  void CaptionChanged() override;

private:
  void UpdateLook();
  TPicture glyph;
  bool flat = false, down = false, allowAllUp = false;
  // 0 means no group: a click then leaves the down state alone.
  int groupIndex = 0;
  TButtonLayout layout = blGlyphLeft;
};

class TBitBtn : public TButton {
public:
  explicit TBitBtn(TComponent *AOwner);
  TPicture *Glyph() { return &glyph; }
  TBitBtnKind Kind() const { return kind; }
  void SetKind(TBitBtnKind value);
  TButtonLayout Layout() const { return layout; }
  void SetLayout(TButtonLayout value) { layout = value; }

private:
  TPicture glyph;
  TBitBtnKind kind = bkCustom;
  TButtonLayout layout = blGlyphLeft;
};
