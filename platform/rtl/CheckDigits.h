#pragma once
// Check-digit validation of the Brazilian taxpayer numbers.
#include "Classes.h"

#include <QString>

// CPF: 11 digits, the last two being mod-11 check digits (weights 10..2, then 11..2).
class TCheckCPF : public TComponent {
public:
  using TComponent::TComponent;
  // The mask characters '.', '-', '/' and blanks are ignored; any other
  // character, another number of digits or eleven equal digits is invalid.
  bool Check(const QString &Value) const;
};

// CNPJ (formerly CGC): 14 digits, the last two being mod-11 check digits
// (weights 5..2 9..2, then 6..2 9..2).
class TCheckCGC : public TComponent {
public:
  using TComponent::TComponent;
  bool Check(const QString &Value) const;
};
