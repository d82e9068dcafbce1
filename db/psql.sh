#!/usr/bin/env bash
# The client that Sqitch runs the scripts of db/ with: each in one transaction (a change
# that fails leaves nothing behind), after the session's settings (sessao.psql) and, for
# the rows that hold secrets, the key (chave.psql). Sqitch's own scripts (its registry)
# run as they are. PostgreSQL's own psql, not Debian's wrapper around it: a deploy starts
# one per change.
DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PSQL=${PGBIN:-/usr/lib/postgresql/15/bin}/psql
[ -x "$PSQL" ] || PSQL=psql
for a in "$@"; do
  case "$a" in
    */demo/*|*/seguranca/*) exec "$PSQL" --single-transaction --file "$DIR/sessao.psql" --file "$DIR/chave.psql" "$@" ;;
    "$DIR"/*|[!/-]*.sql) exec "$PSQL" --single-transaction --file "$DIR/sessao.psql" "$@" ;;
  esac
done
exec "$PSQL" "$@"
