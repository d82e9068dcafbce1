#!/usr/bin/env bash
# Loads the reference database into an empty database:
#   db/load.sh DBNAME     (connection from PGHOST/PGPORT/PGUSER)
# Roles first, then every table file, every package stand-in, the demo data, then the
# rights of the clerks' role (rights.sql).
# Files load in name order within each folder, so later work adds files without editing a list.
set -euo pipefail
DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DB=$1
files=("$DIR/roles.sql" "$DIR"/schemas/*.sql "$DIR"/packages/*.sql "$DIR"/demo/*.sql)
{
  echo "\\set ON_ERROR_STOP 1"
  echo "SET client_min_messages = warning;"
  for f in "${files[@]}"; do echo "\\echo $(basename "$(dirname "$f")")/$(basename "$f")"; echo "\\i '$f'"; done
  # every object belongs to the application role's reach
  echo "DO \$\$ DECLARE s text; BEGIN FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'kovra%' LOOP
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kovra_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO kovra_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kovra_user', s);
      END LOOP; END \$\$;"
  # then narrowed to what the clerks need
  echo "\\echo rights.sql"; echo "\\i '$DIR/rights.sql'"
} | psql -q -X -d "$DB" -v ON_ERROR_STOP=1 >/dev/null
