/*
 * Passes text to and from Qt's clipboard; the single shared TClipboard keeps no copy of its own.
 */
#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

QString TClipboard::AsText() const { return QGuiApplication::clipboard()->text(); }

void TClipboard::SetAsText(const QString &value) { QGuiApplication::clipboard()->setText(value); }

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

TClipboard *Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
