#!/usr/bin/env bash
# The project's own PostgreSQL 15 cluster, under var/pg. Never touches a cluster
# it did not create: it only ever works on the data folder below this project.
#   scripts/pg.sh start | stop | status | env | psql [args]
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
VAR="$ROOT/var/pg"
# Run as root, the server runs as the 'postgres' account, which must reach its data
# folder through every parent folder. A checkout inside a closed folder (such as
# /root) keeps its cluster in /var/tmp instead, with var/pg pointing at it.
if [ "$(id -u)" -eq 0 ] && id postgres >/dev/null 2>&1 && ! runuser -u postgres -- test -x "$ROOT"; then
  VAR="/var/tmp/kovra-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)"
  mkdir -p "$ROOT/var"
  [ "$(readlink "$ROOT/var/pg" 2>/dev/null)" = "$VAR" ] || { rm -rf "$ROOT/var/pg"; ln -s "$VAR" "$ROOT/var/pg"; }
fi
DATA="$VAR/data"
LOG="$VAR/server.log"
# Each checkout has its own cluster on its own port (derived from its path).
export KOVRA_PGPORT=${KOVRA_PGPORT:-$((54000 + 0x$(printf '%s' "$ROOT" | md5sum | cut -c1-4) % 1000))}
ADMIN=kovra_admin

# Unix socket paths are limited to ~107 bytes; fall back to a short private folder.
SOCK="$VAR/run"
if [ ${#SOCK} -gt 80 ]; then
  SOCK="/tmp/kovra-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)"
fi

# PostgreSQL refuses to run as root: the server then runs as the 'postgres' account.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

prepare_dirs() {
  mkdir -p "$VAR" "$SOCK"
  chmod 700 "$SOCK"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$VAR" "$SOCK"
    [ -d "$DATA" ] && chown -R postgres:postgres "$DATA"
    # the server account must reach its folders through every parent folder
    if ! runuser -u postgres -- test -w "$VAR"; then
      echo "pg.sh: the 'postgres' account cannot write to $VAR" >&2
      exit 1
    fi
  fi
}

running() {
  [ -f "$DATA/postmaster.pid" ] && as_owner "$PGBIN/pg_ctl" -D "$DATA" status >/dev/null 2>&1
}

cmd_start() {
  prepare_dirs
  if [ ! -f "$DATA/PG_VERSION" ]; then
    rm -rf "$DATA"
    as_owner "$PGBIN/initdb" -D "$DATA" -U "$ADMIN" -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 >"$VAR/initdb.log"
    cat >>"$DATA/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $KOVRA_PGPORT
unix_socket_directories = '$SOCK'
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
# Oracle's functions (orafce) resolve without a schema, as in the ERP's SQL
search_path = '"\$user", public, oracle'
CONF
  fi
  running && return 0
  # a killed run leaves a stale pid file; pg_ctl copes, but an unreadable one blocks it
  as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 -o "-p $KOVRA_PGPORT -k $SOCK" start >/dev/null \
    || { tail -20 "$LOG" >&2; exit 1; }
}

cmd_stop() {
  running && as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
  return 0
}

cmd_env() {
  echo "export KOVRA_PGHOST=$SOCK KOVRA_PGPORT=$KOVRA_PGPORT KOVRA_PGADMIN=$ADMIN"
}

case "${1:-}" in
  start) cmd_start ;;
  stop) cmd_stop ;;
  status) running && echo running || echo stopped ;;
  env) cmd_env ;;
  psql) shift; exec psql -h "$SOCK" -p "$KOVRA_PGPORT" -U "$ADMIN" -v ON_ERROR_STOP=1 "$@" ;;
  *) echo "usage: $0 start|stop|status|env|psql [args]" >&2; exit 2 ;;
esac
