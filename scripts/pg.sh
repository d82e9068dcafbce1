#!/usr/bin/env bash
# The project's own PostgreSQL 15 clusters. Never touches a cluster it did not
# create: it only ever works on the data folders below this project.
#   [KOVRA_CLUSTER=test|demo] scripts/pg.sh start | stop | status | env | psql [args]
# Two clusters, so that speed never costs a clerk's data:
#   test (the default): var/pg-test, the throw-away databases of the test runs, with
#        durability off (fsync, synchronous commit, full-page writes);
#   demo: var/pg, the demo database that scripts/run.sh gives a clerk, with
#        PostgreSQL's safe defaults.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
CLUSTER=${KOVRA_CLUSTER:-test}
case "$CLUSTER" in
  test) SUFFIX=-test; PORTBASE=55000 ;;
  demo) SUFFIX=; PORTBASE=54000 ;;
  *) echo "pg.sh: KOVRA_CLUSTER is 'test' or 'demo', not '$CLUSTER'" >&2; exit 2 ;;
esac
VAR="$ROOT/var/pg$SUFFIX"
# Run as root, the server runs as the 'postgres' account, which must reach its data
# folder through every parent folder. A checkout inside a closed folder (such as
# /root) keeps its cluster in /var/tmp instead, with var/pg pointing at it.
if [ "$(id -u)" -eq 0 ] && id postgres >/dev/null 2>&1 && ! runuser -u postgres -- test -x "$ROOT"; then
  VAR="/var/tmp/kovra-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)$SUFFIX"
  mkdir -p "$ROOT/var"
  [ "$(readlink "$ROOT/var/pg$SUFFIX" 2>/dev/null)" = "$VAR" ] || { rm -rf "$ROOT/var/pg$SUFFIX"; ln -s "$VAR" "$ROOT/var/pg$SUFFIX"; }
fi
DATA="$VAR/data"
LOG="$VAR/server.log"
# Each checkout has its own clusters on ports of their own (derived from its path; a
# port inherited from the other cluster's environment must not redirect this one). When
# another program holds it, the cluster takes the next free one, kept in $VAR/port.
PORTFILE="$VAR/port"
KOVRA_PGPORT=$(cat "$PORTFILE" 2>/dev/null || echo $((PORTBASE + 0x$(printf '%s' "$ROOT" | md5sum | cut -c1-4) % 1000)))
export KOVRA_PGPORT
ADMIN=kovra_admin

# Unix socket paths are limited to ~107 bytes; fall back to a short private folder.
SOCK="$VAR/run"
if [ ${#SOCK} -gt 80 ]; then
  SOCK="/tmp/kovra-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)$SUFFIX"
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
  # A server that runs on another clock (the tests' KOVRA_TEST_DATE, or the real one) starts
  # again on this one.
  local relogio="${KOVRA_CLOCK_SHIFT:-}"
  if running && [ "$(cat "$VAR/relogio" 2>/dev/null)" != "$relogio" ]; then
    as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
  fi
  if [ ! -f "$DATA/PG_VERSION" ]; then
    rm -rf "$DATA"
    as_owner "$PGBIN/initdb" -D "$DATA" -U "$ADMIN" -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 >"$VAR/initdb.log"
    cat >>"$DATA/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $KOVRA_PGPORT
unix_socket_directories = '$SOCK'
max_connections = 300
# Oracle's functions (orafce) resolve without a schema, as in the ERP's SQL
search_path = '"\$user", public, oracle'
include_if_exists = 'kovra.conf'
CONF
  fi
  # Settings that depend on the cluster's use, rewritten at every start so that a
  # cluster made by an earlier version of this script follows them too (the file is
  # included last and wins).
  grep -q "^include_if_exists = 'kovra.conf'" "$DATA/postgresql.conf" \
    || echo "include_if_exists = 'kovra.conf'" >>"$DATA/postgresql.conf"
  {
    echo "# Written by scripts/pg.sh at each start; edit the script, not this file."
    if [ "$CLUSTER" = test ]; then
      echo "# Throw-away databases only: a crash may corrupt them, a test run rebuilds them."
      echo "fsync = off"
      echo "synchronous_commit = off"
      echo "full_page_writes = off"
    else
      echo "fsync = on"
      echo "synchronous_commit = on"
      echo "full_page_writes = on"
    fi
    # Statements carry the clerks' data (names, tax numbers, amounts): the log keeps
    # none of their texts or values, also not of failed statements. An error's message
    # may itself carry a value ("invalid input syntax for type numeric: ..."), and the
    # server cannot log an error without its message: errors of statements stay out of
    # the log (their clerk sees them); what is logged carries its code (SQLSTATE).
    echo "log_statement = none"
    echo "log_min_duration_statement = -1"
    echo "log_min_messages = log"
    echo "log_min_error_statement = panic"
    echo "log_parameter_max_length = 0"
    echo "log_parameter_max_length_on_error = 0"
    echo "log_error_verbosity = terse"
    echo "log_line_prefix = '%m [%p] %e '"
  } >"$VAR/kovra.conf.new"
  if ! cmp -s "$VAR/kovra.conf.new" "$DATA/kovra.conf"; then
    as_owner cp "$VAR/kovra.conf.new" "$DATA/kovra.conf"
    # every one of them takes effect on a reload
    if running; then as_owner "$PGBIN/pg_ctl" -D "$DATA" reload >/dev/null; fi
  fi
  rm -f "$VAR/kovra.conf.new"
  # a killed run leaves a stale pid file; pg_ctl copes, but an unreadable one blocks it
  if ! running; then
    local tries=0
    while (exec 3<>"/dev/tcp/127.0.0.1/$KOVRA_PGPORT") 2>/dev/null; do
      tries=$((tries + 1))
      [ "$tries" -lt 1000 ] || { echo "pg.sh: no free port for the $CLUSTER cluster" >&2; exit 1; }
      KOVRA_PGPORT=$((PORTBASE + (KOVRA_PGPORT - PORTBASE + 1) % 1000))
    done
    echo "$KOVRA_PGPORT" >"$PORTFILE"
    echo "$relogio" >"$VAR/relogio"
    as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 -o "-p $KOVRA_PGPORT -k $SOCK" start >/dev/null \
      || { tail -20 "$LOG" >&2; exit 1; }
  fi
  accepting
}

# A server that is up may still be recovering from a crash: started means accepting
# connections.
accepting() {
  local i
  for ((i = 0; i < 600; i++)); do
    "$PGBIN/pg_isready" -q -h "$SOCK" -p "$KOVRA_PGPORT" -t 1 && return 0
    running || break
    sleep 0.1
  done
  echo "pg.sh: the $CLUSTER cluster does not accept connections; its log ($LOG) ends with:" >&2
  tail -20 "$LOG" >&2
  exit 1
}

cmd_stop() {
  running && as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
  return 0
}

cmd_env() {
  echo "export KOVRA_PGHOST=$SOCK KOVRA_PGPORT=$KOVRA_PGPORT KOVRA_PGADMIN=$ADMIN KOVRA_PGVAR=$VAR KOVRA_KEY_FILE=$VAR/chave-segredos"
}

case "${1:-}" in
  start) cmd_start ;;
  stop) cmd_stop ;;
  status) running && echo running || echo stopped ;;
  env) cmd_env ;;
  psql) shift; exec psql -h "$SOCK" -p "$KOVRA_PGPORT" -U "$ADMIN" -v ON_ERROR_STOP=1 "$@" ;;
  *) echo "usage: $0 start|stop|status|env|psql [args]" >&2; exit 2 ;;
esac
