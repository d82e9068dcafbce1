#!/usr/bin/env bash
# Loads the reference database into an empty database:
#   db/load.sh DBNAME     (connection from PGHOST/PGPORT/PGUSER; KOVRA_KEY_FILE names the file
#                          of the key that the stored secrets are encrypted with)
# Roles first, then every table file, every package stand-in, the security rules, the demo
# data, then the rights of the clerks' role (rights.sql).
# Files load in name order within each folder, so later work adds files without editing a list.
set -euo pipefail
DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DB=$1
: "${KOVRA_KEY_FILE:?the secrets key file is named by KOVRA_KEY_FILE}"
export KOVRA_KEY_FILE
files=("$DIR/roles.sql" "$DIR"/schemas/*.sql "$DIR"/packages/*.sql "$DIR"/seguranca/*.sql "$DIR"/demo/*.sql)
{
  echo "\\set ON_ERROR_STOP 1"
  echo "SET client_min_messages = warning;"
  # the demo's secrets are written in clear and encrypted on their way in, with the key of
  # this installation, read from its file by psql (never on a command line)
  echo "\\set chave \`cat \"\$KOVRA_KEY_FILE\"\`"
  echo "SELECT set_config('kovra.chave_segredos', :'chave', false) \\g /dev/null"
  echo "\\unset chave"
  for f in "${files[@]}"; do echo "\\echo $(basename "$(dirname "$f")")/$(basename "$f")"; echo "\\i '$f'"; done
  # An insert that takes its key from a sequence never meets a demo row: every sequence
  # starts above the greatest value of the columns it numbers (the column that owns it,
  # else those named after it: sq_x numbers id_x, sequencial_x or x).
  echo "\\echo demo sequences"
  echo "DO \$\$ DECLARE s record; c record; maior numeric; v numeric; BEGIN
        FOR s IN SELECT q.schemaname, q.sequencename, coalesce(q.last_value, q.start_value - 1) atual, q.max_value
                   FROM pg_sequences q WHERE q.schemaname LIKE 'kovra%' AND q.schemaname NOT LIKE '%@%' LOOP
          maior := s.atual;
          FOR c IN SELECT DISTINCT n.nspname, t.relname, a.attname
                     FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid JOIN pg_namespace n ON n.oid = t.relnamespace
                    WHERE t.relkind = 'r' AND n.nspname LIKE 'kovra%' AND a.attnum > 0 AND NOT a.attisdropped
                      AND format_type(a.atttypid, NULL) IN ('numeric', 'integer', 'bigint', 'smallint')
                      AND (a.attname IN ('id_' || substr(s.sequencename, 4), 'sequencial_' || substr(s.sequencename, 4),
                                         substr(s.sequencename, 4))
                           AND s.sequencename LIKE 'sq\\_%'
                           OR EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                         AND d.objid = format('%I.%I', s.schemaname, s.sequencename)::regclass
                                         AND d.refobjid = t.oid AND d.refobjsubid = a.attnum AND d.deptype IN ('a', 'i'))) LOOP
            EXECUTE format('SELECT max(%I) FROM %I.%I', c.attname, c.nspname, c.relname) INTO v;
            IF v > maior AND v < s.max_value THEN maior := v; END IF;
          END LOOP;
          IF maior > s.atual THEN PERFORM setval(format('%I.%I', s.schemaname, s.sequencename)::regclass, floor(maior)::bigint); END IF;
        END LOOP; END \$\$;"
  # every object belongs to the application role's reach
  echo "DO \$\$ DECLARE s text; BEGIN FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'kovra%' LOOP
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kovra_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO kovra_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kovra_user', s);
      END LOOP; END \$\$;"
  # then narrowed to what the clerks need
  echo "\\echo rights.sql"; echo "\\i '$DIR/rights.sql'"
} | psql -q -X -d "$DB" -v ON_ERROR_STOP=1 >/dev/null
