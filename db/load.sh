#!/usr/bin/env bash
# Builds the reference database in an empty database, or brings one built before up to
# this version, keeping its rows:
#   db/load.sh [--demo] [--steps] DBNAME
# (connection from libpq's environment, as psql takes it: PGHOST, PGPORT, PGUSER, PGSERVICE;
# KOVRA_KEY_FILE names the file of the key that the stored secrets are encrypted with.)
# The changes are those of db/sqitch.plan, in its order, each in its own transaction; Sqitch
# records in the database (schema sqitch) which are in, so a change deploys once. A change
# that fails stops the deploy with its message and the database stays at the change before.
# --demo: with the demo, whose rows and logins are in db/demo/ (the package kovra-demo): the
# demo's changes of the plan load their rows, then the demo's own plan (db/demo/sqitch.plan)
# deploys. Without it those changes load nothing. --steps: says each change as it deploys.
set -euo pipefail
DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DEMO= STEPS=
while [ $# -gt 1 ]; do
  case "$1" in
    --demo) DEMO=1 ;;
    --steps) STEPS=1 ;;
    *) break ;;
  esac
  shift
done
DB=$1
: "${KOVRA_KEY_FILE:?the secrets key file is named by KOVRA_KEY_FILE}"
export KOVRA_KEY_FILE
TARGET=$("$DIR/target.sh" "$DB")
if [ -n "$DEMO" ] && [ ! -f "$DIR/demo/roles.sql" ]; then
  echo "db/load.sh: the demo is not installed ($DIR/demo/ is missing): apt-get install kovra-demo" >&2
  exit 1
fi

# Sqitch's lines of the changes that fail, and with --steps those that deploy
deploy() {
  local rc
  set +e
  sqitch deploy --client "$DIR/psql.sh" "$@" "$TARGET" |
    if [ -n "$STEPS" ]; then grep -v -e '^Deploying changes to ' -e '^Adding registry tables to ' -e '^Nothing to deploy'
    else grep -v -e '\. ok$' -e '^Deploying changes to ' -e '^Adding registry tables to ' -e '^Nothing to deploy'; fi
  rc=${PIPESTATUS[0]}
  set -e
  return "$rc"
}
rc=0
(cd "$DIR" && deploy ${DEMO:+--set demo=1}) || rc=$?
# the demo's own changes, after the schema's
if [ "$rc" -eq 0 ] && [ -n "$DEMO" ] && [ -f "$DIR/demo/sqitch.plan" ]; then
  (cd "$DIR/demo" && deploy --set demo=1) || rc=$?
fi
[ "$rc" -eq 0 ] || echo "db/load.sh: $DB stays at the last change that deployed (cd db && sqitch status \"\$(./target.sh $DB)\")" >&2
exit "$rc"
