#!/usr/bin/env bash
# Builds the reference database in an empty database, or brings one built before up to
# this version, keeping its rows:
#   db/load.sh DBNAME     (connection from PGHOST/PGPORT/PGUSER; KOVRA_KEY_FILE names the file
#                          of the key that the stored secrets are encrypted with)
# The changes are those of db/sqitch.plan, in its order, each in its own transaction; Sqitch
# records in the database (schema sqitch) which are in, so a change deploys once. A change
# that fails stops the deploy with its message and the database stays at the change before.
set -euo pipefail
DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
DB=$1
: "${KOVRA_KEY_FILE:?the secrets key file is named by KOVRA_KEY_FILE}"
export KOVRA_KEY_FILE
cd "$DIR"
# Sqitch's lines of the changes that fail, not those that deploy
set +e
sqitch deploy --client "$DIR/psql.sh" "$("$DIR/target.sh" "$DB")" |
  grep -v -e '\. ok$' -e '^Deploying changes to ' -e '^Adding registry tables to ' -e '^Nothing to deploy'
rc=${PIPESTATUS[0]}
set -e
[ "$rc" -eq 0 ] || echo "db/load.sh: $DB stays at the last change that deployed (cd db && sqitch status \"\$(./target.sh $DB)\")" >&2
exit "$rc"
