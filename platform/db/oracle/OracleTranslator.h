// The translation itself, without the cache.
#pragma once

#include "OracleDialect.h"

namespace oracle {

// Schema names whose dotted names are routine calls: exact names and prefixes, upper case.
struct KnownSchemas {
  QStringList exact;
  QStringList prefixes;
  bool Contains(QStringView name) const;
};

Translation TranslateText(const QString &oracleSql, const KnownSchemas &schemas);

} // namespace oracle
