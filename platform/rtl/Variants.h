#pragma once
#include <QVariant>

// Null is an invalid variant or one holding a null value of its type.
inline bool VarIsNull(const QVariant &V) { return !V.isValid() || V.isNull(); }
