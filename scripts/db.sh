#!/usr/bin/env bash
# Builds the template database "kovra_template" from db/ (again whenever db/ changed);
# tests clone it. In the demo cluster (KOVRA_CLUSTER=demo) it also makes the demo
# database "kovra_demo" from the template, once: a clerk may have worked in it, so it is
# never dropped behind his back. When db/ changed since, the plan's new changes go into it
# (as an office's database is upgraded) and it says so; --fresh-demo rebuilds it (its rows
# are lost). The template and the demo carry the demo's rows and logins (db/load.sh --demo).
#   [KOVRA_CLUSTER=test|demo] scripts/db.sh [--fresh-demo]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/pg.sh" start
eval "$("$ROOT/scripts/pg.sh" env)"
export PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN
STAMP="$KOVRA_PGVAR/template.sum"
DEMO_STAMP="$KOVRA_PGVAR/demo.sum"
# The key that the stored secrets are encrypted with: a setting of the host's installation,
# kept outside the database in a file that only this account reads (KOVRA_KEY_FILE, where
# scripts/pg.sh env points); made once for this cluster. The databases made with it read
# their secrets only with it: another key makes the template anew.
export KOVRA_KEY_FILE
[ -s "$KOVRA_KEY_FILE" ] || (umask 077; openssl rand -hex 32 >"$KOVRA_KEY_FILE")
sum=$( (cd "$ROOT/db" && find . -type f -print0 | sort -z | xargs -0 sha256sum; sha256sum <"$KOVRA_KEY_FILE") |
      sha256sum | cut -c1-64)
q() { psql -X -q -t -A -d postgres -v ON_ERROR_STOP=1 -c "$1"; }
exists() { [ "$(q "select 1 from pg_database where datname='$1'")" = 1 ]; }

# a demo made before the demo had a stamp of its own came from the template of its day
[ -f "$DEMO_STAMP" ] || ! exists kovra_demo || sed -n 1p "$STAMP" >"$DEMO_STAMP" 2>/dev/null || true

# The database link's password is a setting; without one, a password made once for this cluster.
LINK_SECRET="$KOVRA_PGVAR/link.password"
if [ -z "${KOVRA_LINK_PASSWORD:-}" ]; then
  [ -s "$LINK_SECRET" ] || (umask 077; openssl rand -hex 24 >"$LINK_SECRET")
  KOVRA_LINK_PASSWORD=$(cat "$LINK_SECRET")
fi
export KOVRA_LINK_PASSWORD

# The demo rows are dated from the day they are loaded, and the tests read them as
# today's: the template is also made anew on another day. The day is the demo plant's
# (Goiás) on the server's clock, the day its rows are dated on and its clerks' sessions read
# whatever zone the server runs in; it is kept in the stamp's second line (not its file's
# time: a clock the tests set for another day does not reach the file system's stamps).
dia=$(q "select (now() at time zone 'America/Sao_Paulo')::date")
if ! exists kovra_template || ! exists kovra_master_template || [ "$(sed -n 1p "$STAMP" 2>/dev/null)" != "$sum" ] ||
   [ "$(sed -n 2p "$STAMP" 2>/dev/null)" != "$dia" ] ||
   # made on a clock ahead of this one (an earlier run the tests set to the same day): its
   # changes would read as deployed after the ones a test deploys now
   [ "$(psql -X -Atq -d kovra_template -c "select max(committed_at) > now() from sqitch.changes" 2>/dev/null)" = t ]; then
  rm -f "$STAMP"
  exists kovra_template && { q "ALTER DATABASE kovra_template IS_TEMPLATE false"; q "DROP DATABASE kovra_template WITH (FORCE)"; }
  q "CREATE DATABASE kovra_template"
  "$ROOT/db/load.sh" --demo kovra_template
  # the master plant's database, reached through the database link MASTER: the same schema
  exists kovra_master_template && { q "ALTER DATABASE kovra_master_template IS_TEMPLATE false"; q "DROP DATABASE kovra_master_template WITH (FORCE)"; }
  q "CREATE DATABASE kovra_master_template TEMPLATE kovra_template IS_TEMPLATE true"
  # the demo's master is kept like the demo itself; the test cluster's is made anew
  [ "${KOVRA_CLUSTER:-test}" = demo ] || ! exists kovra_master || q "DROP DATABASE kovra_master WITH (FORCE)"
  exists kovra_master || q "CREATE DATABASE kovra_master TEMPLATE kovra_master_template"
  "$ROOT/db/link.sh" kovra_template kovra_master
  psql -X -q -d kovra_template -v ON_ERROR_STOP=1 -c "SELECT kovra_ven.demo_somente_master()" >/dev/null
  q "ALTER DATABASE kovra_template IS_TEMPLATE true"
  printf '%s\n%s\n' "$sum" "$dia" >"$STAMP"
fi
[ "${KOVRA_CLUSTER:-test}" = demo ] || exit 0
if [ "${1:-}" = "--fresh-demo" ] || ! exists kovra_demo; then
  exists kovra_demo && q "DROP DATABASE kovra_demo WITH (FORCE)"
  q "CREATE DATABASE kovra_demo TEMPLATE kovra_template"
  echo "$sum" >"$DEMO_STAMP"
elif [ "$(cat "$DEMO_STAMP" 2>/dev/null)" != "$sum" ]; then
  # the plan's changes it lacks go in, as an office's upgrade; its rows stay
  changes() { psql -X -q -t -A -d kovra_demo -c "select count(*) from sqitch.changes" 2>/dev/null || echo 0; }
  before=$(changes)
  if "$ROOT/db/load.sh" --demo kovra_demo >"$KOVRA_PGVAR/demo-upgrade.log" 2>&1; then
    took="it took the plan's $(( $(changes) - before )) new change(s)"
  else
    took="the plan's new changes did not deploy into it (its log: $KOVRA_PGVAR/demo-upgrade.log)"
  fi
  echo "db.sh: db/ changed since kovra_demo was built: $took, keeping the rows entered in it (a" \
       "file of a change it already has does not reach it again). To rebuild it from db/ (losing those" \
       "rows): KOVRA_CLUSTER=demo scripts/db.sh --fresh-demo" >&2
fi
exists kovra_master || q "CREATE DATABASE kovra_master TEMPLATE kovra_master_template"

