#!/usr/bin/env bash
# Runs the host with both modules on the demo database, in the demo cluster (safe
# settings; never dropped here: see scripts/db.sh). Arguments go to kovra-host
# (for example --headless --user faturista, with KOVRA_PASSWORD set).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
step="starting"
trap 'echo "run.sh: $step failed (exit code $?); see the messages above" >&2' ERR

# the build's tests keep the test cluster: only the database steps take the demo one; the
# host needs its modules and the sandbox, not the test programs (scripts/test.sh builds them)
step="the build (scripts/build.sh; its log: var/log/build.log)"
KOVRA_CLUSTER=test "$ROOT/scripts/build.sh" kovra-host kovra-sandbox kovra-demo-notas
step="the demo database (scripts/db.sh)"
KOVRA_CLUSTER=demo "$ROOT/scripts/db.sh"
step="the demo certificate (scripts/fiscal-demo.sh)"
"$ROOT/scripts/fiscal-demo.sh"
export KOVRA_SERVER=${KOVRA_SERVER:-127.0.0.1}
export KOVRA_PORT=${KOVRA_PORT:-$(eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"; echo "$KOVRA_PGPORT")}
export KOVRA_DATABASE=${KOVRA_DATABASE:-kovra_demo}
# the key of the demo database's stored secrets (made with it by scripts/db.sh, readable by
# this account only), which the host hands to its session
export KOVRA_KEY_FILE=${KOVRA_KEY_FILE:-$(eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"; echo "$KOVRA_KEY_FILE")}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "run.sh: no display; add --headless (or run under a desktop or Xvfb)" >&2
  exit 2
fi

# Printing: the PDF queue KOVRA_PDF is the host's printer and KOVRA_TEXTO the text
# printer's, both writing into var/print/ (scripts/cups.sh). Without CUPS the host
# still runs, and says so when asked to print.
step="the printers (scripts/cups.sh)"
if "$ROOT/scripts/cups.sh"; then
  export PRINTER=${PRINTER:-KOVRA_PDF}
  export KOVRA_TEXT_PRINTER=${KOVRA_TEXT_PRINTER:-KOVRA_TEXTO}
else
  echo "run.sh: printing is not set up; the host runs without printers" >&2
fi

# Beside it kovra-sandbox, the stand-ins of the remote services where the demo data point
# (its log, with their addresses: var/sandbox/sandbox.log); it ends with the host that
# started it. A second run while one is up (a headless call beside the desktop host)
# uses the running one.
step="the sandbox (kovra-sandbox; its log: var/sandbox/sandbox.log)"
mkdir -p "$ROOT/var/sandbox"
PIDFILE="$ROOT/var/sandbox/sandbox.pid"
running=$(cat "$PIDFILE" 2>/dev/null || true)
if [ -n "$running" ] && [ "$(cat "/proc/$running/comm" 2>/dev/null)" = kovra-sandbox ] &&
   grep -qx ready "$ROOT/var/sandbox/sandbox.log" 2>/dev/null; then
  echo "run.sh: using the sandbox already running (pid $running)" >&2
else
  : >"$ROOT/var/sandbox/sandbox.log"
  "$ROOT/build/bin/kovra-sandbox" --with-parent --data "$ROOT/var/sandbox" >"$ROOT/var/sandbox/sandbox.log" 2>&1 &
  echo $! >"$PIDFILE"
  until grep -qx ready "$ROOT/var/sandbox/sandbox.log"; do
    kill -0 $! 2>/dev/null || { echo "run.sh: the sandbox did not start:" >&2; cat "$ROOT/var/sandbox/sandbox.log" >&2; exit 1; }
    sleep 0.1
  done
fi
trap - ERR
exec "$ROOT/build/bin/kovra-host" "$@"
