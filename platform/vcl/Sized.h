#pragma once
// A new widget at the size its class's controls start with, which the control takes as it
// is: Qt is not asked to measure a widget whose size is put aside at once.
template <class W>
W *Sized(W *widget, int width, int height) {
  widget->resize(width, height);
  return widget;
}
