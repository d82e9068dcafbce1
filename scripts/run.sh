#!/usr/bin/env bash
# Runs the host with both modules on the demo database, in the demo cluster (safe
# settings; never dropped here: see scripts/db.sh). Arguments go to kovra-host
# (for example --headless --user faturista, with KOVRA_PASSWORD set).
# Each step says its name, its time and its log as it ends; a step that fails names itself
# and shows the end of its log. The sandbox's ports and the print queues' names are this
# checkout's own (var/checkout.env, scripts/checkout.sh), so two checkouts run at once.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LOGS="$ROOT/var/log"
mkdir -p "$LOGS"

# step NAME LOG COMMAND...: the command's output into LOG; its time and LOG when it ends
step() {
  local name=$1 log=$2 start=$SECONDS rc=0
  shift 2
  "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "run.sh: $name failed (exit code $rc, after $((SECONDS - start)) s); the end of its log, $log:" >&2
    tail -n 15 "$log" | sed 's/^/  /' >&2
    return "$rc"
  fi
  echo "run.sh: $name: $((SECONDS - start)) s (log: $log)" >&2
}

# the build's tests keep the test cluster: only the database steps take the demo one; the
# host needs its modules and the sandbox, not the test programs (scripts/test.sh builds them).
# The build shows its own progress and names its log.
start=$SECONDS
KOVRA_CLUSTER=test "$ROOT/scripts/build.sh" kovra-host kovra-sandbox kovra-demo-notas ||
  { echo "run.sh: the build failed (its log: $LOGS/build.log)" >&2; exit 1; }
echo "run.sh: the build: $((SECONDS - start)) s (log: $LOGS/build.log)" >&2

settings=$("$ROOT/scripts/checkout.sh" env) || { echo "run.sh: the checkout's settings (scripts/checkout.sh) failed" >&2; exit 1; }
eval "$settings"
export KOVRA_TAXAUTHORITY_PORT=$((18443 + KOVRA_SANDBOX_OFFSET))
demo_ports() {
  eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"
  PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN "$ROOT/scripts/checkout.sh" demo-ports
}
demo_database() {
  KOVRA_CLUSTER=demo "$ROOT/scripts/db.sh"
  demo_ports
}
step "the demo database" "$LOGS/run-database.log" demo_database || exit 1
# db.sh's word that db/ changed since the demo was made is for the clerk
grep -h '^db.sh: ' "$LOGS/run-database.log" >&2 || true
step "the demo certificates" "$LOGS/run-certificates.log" "$ROOT/scripts/fiscal-demo.sh" || exit 1
grep -h '^fiscal-demo.sh: ' "$LOGS/run-certificates.log" >&2 || true
eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"
export KOVRA_SERVER=${KOVRA_SERVER:-127.0.0.1}
export KOVRA_PORT=${KOVRA_PORT:-$KOVRA_PGPORT}
export KOVRA_DATABASE=${KOVRA_DATABASE:-kovra_demo}
# the key of the demo database's stored secrets (made with it by scripts/db.sh, readable by
# this account only), which the host hands to its session
export KOVRA_KEY_FILE
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "run.sh: no display; add --headless (or run under a desktop or Xvfb)" >&2
  exit 2
fi

# The login window proposes this checkout's last login, company and printer, not another's.
export KOVRA_PREFERENCIAS=${KOVRA_PREFERENCIAS:-$ROOT/var/kovra-host.conf}

# Printing: the checkout's PDF queue is the host's printer and its text queue the text
# printer's, both writing into var/print/ (scripts/cups.sh). Without CUPS the host
# still runs, and says so when asked to print.
if step "the printers ($KOVRA_PDF_QUEUE, $KOVRA_TEXT_QUEUE)" "$LOGS/run-printers.log" "$ROOT/scripts/cups.sh"; then
  export PRINTER=${PRINTER:-$KOVRA_PDF_QUEUE}
  export KOVRA_TEXT_PRINTER=${KOVRA_TEXT_PRINTER:-$KOVRA_TEXT_QUEUE}
else
  echo "run.sh: printing is not set up; the host runs without printers" >&2
fi

# Beside it kovra-sandbox, the stand-ins of the remote services where the demo data point
# (its log, with their addresses: var/sandbox/sandbox.log); it ends with the host that
# started it. A second run while one is up (a headless call beside the desktop host)
# uses the running one.
mkdir -p "$ROOT/var/sandbox"
PIDFILE="$ROOT/var/sandbox/sandbox.pid"
SANDBOX_LOG="$ROOT/var/sandbox/sandbox.log"
running=$(cat "$PIDFILE" 2>/dev/null || true)
if [ -n "$running" ] && [ "$(cat "/proc/$running/comm" 2>/dev/null)" = kovra-sandbox ] &&
   grep -qx ready "$SANDBOX_LOG" 2>/dev/null; then
  echo "run.sh: the sandbox: the one already running (pid $running; log: $SANDBOX_LOG)" >&2
else
  # Its ports are checked as it starts: taken since the offset was chosen (another checkout's
  # sandbox starting at the same time), it moves to a free offset, and the demo's addresses
  # with it.
  start=$SECONDS
  for attempt in 1 2 3; do
    : >"$SANDBOX_LOG"
    "$ROOT/build/bin/kovra-sandbox" --with-parent --port-offset "$KOVRA_SANDBOX_OFFSET" --data "$ROOT/var/sandbox" \
      >"$SANDBOX_LOG" 2>&1 &
    echo $! >"$PIDFILE"
    until grep -qx ready "$SANDBOX_LOG" || ! kill -0 $! 2>/dev/null; do sleep 0.1; done
    grep -qx ready "$SANDBOX_LOG" && break
    wait $! 2>/dev/null || true
    if [ "$attempt" -lt 3 ] && grep -q "could not bind" "$SANDBOX_LOG"; then
      taken=$KOVRA_SANDBOX_OFFSET
      eval "$("$ROOT/scripts/checkout.sh" env --not "$taken")"
      export KOVRA_TAXAUTHORITY_PORT=$((18443 + KOVRA_SANDBOX_OFFSET))
      echo "run.sh: the sandbox's ports at offset $taken were taken meanwhile; it moves to offset $KOVRA_SANDBOX_OFFSET" >&2
      step "the demo database's addresses" "$LOGS/run-database.log" demo_ports || exit 1
      step "the demo certificates" "$LOGS/run-certificates.log" "$ROOT/scripts/fiscal-demo.sh" || exit 1
      continue
    fi
    echo "run.sh: the sandbox failed to start (log: $SANDBOX_LOG):" >&2
    sed 's/^/  /' "$SANDBOX_LOG" >&2
    exit 1
  done
  echo "run.sh: the sandbox (ports at offset $KOVRA_SANDBOX_OFFSET): $((SECONDS - start)) s (log: $SANDBOX_LOG)" >&2
fi
exec "$ROOT/build/bin/kovra-host" "$@"
