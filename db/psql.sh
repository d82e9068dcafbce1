#!/bin/sh
# The client that Sqitch runs the scripts of db/ with: each in one transaction (a change
# that fails leaves nothing behind), after the session's settings (sessao.psql). Sqitch's
# own scripts (its registry, by their full path elsewhere) run as they are. PostgreSQL's
# own psql, not Debian's wrapper around it, and sh: a deploy starts one per change.
DIR=${0%/*}
PSQL=${PGBIN:-/usr/lib/postgresql/15/bin}/psql
[ -x "$PSQL" ] || PSQL=psql
for a in "$@"; do
  case "$a" in
    "$DIR"/*.sql|[!/-]*.sql) exec "$PSQL" --single-transaction --file "$DIR/sessao.psql" "$@" ;;
  esac
done
exec "$PSQL" "$@"
