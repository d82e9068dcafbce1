#!/usr/bin/env bash
# Builds the template database "kovra_template" from db/ (again whenever db/ changed)
# and the demo database "kovra_demo" from it. Tests clone the template.
#   scripts/db.sh [--fresh-demo]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/pg.sh" start
eval "$("$ROOT/scripts/pg.sh" env)"
export PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN
STAMP="$ROOT/var/pg/template.sum"
sum=$(cd "$ROOT/db" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-64)
q() { psql -X -q -t -A -d postgres -v ON_ERROR_STOP=1 -c "$1"; }
exists() { [ "$(q "select 1 from pg_database where datname='$1'")" = 1 ]; }

rebuilt=0
if ! exists kovra_template || [ "$(cat "$STAMP" 2>/dev/null)" != "$sum" ]; then
  rm -f "$STAMP"
  exists kovra_template && { q "ALTER DATABASE kovra_template IS_TEMPLATE false"; q "DROP DATABASE kovra_template WITH (FORCE)"; }
  q "CREATE DATABASE kovra_template"
  "$ROOT/db/load.sh" kovra_template
  q "ALTER DATABASE kovra_template IS_TEMPLATE true"
  echo "$sum" >"$STAMP"
  rebuilt=1
fi
if [ $rebuilt = 1 ] || [ "${1:-}" = "--fresh-demo" ] || ! exists kovra_demo; then
  exists kovra_demo && q "DROP DATABASE kovra_demo WITH (FORCE)"
  q "CREATE DATABASE kovra_demo TEMPLATE kovra_template"
fi
