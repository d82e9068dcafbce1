#pragma once
#include <QString>

class TClipboard {
public:
  QString AsText() const;
  void SetAsText(const QString &value);
  void Clear();
  bool HasText() const { return !AsText().isEmpty(); }
};

// The system clipboard (the VCL's Clipboard function).
TClipboard *Clipboard();
