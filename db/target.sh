#!/usr/bin/env bash
# The Sqitch target of database DBNAME on the connection of PGHOST/PGPORT/PGUSER (a password
# is never in it: libpq finds it as it does for psql):   db/target.sh DBNAME
q=()
[ -z "${PGHOST:-}" ] || q+=("host=$PGHOST")
[ -z "${PGPORT:-}" ] || q+=("port=$PGPORT")
u=${PGUSER:+$PGUSER@}
printf 'db:pg://%s/%s' "$u" "$1"
[ ${#q[@]} -eq 0 ] || (IFS='&'; printf '?%s' "${q[*]}")
echo
