#!/usr/bin/env bash
# Runs the host with both modules on the demo database, in the demo cluster (safe
# settings; never dropped here: see scripts/db.sh). Arguments go to kovra-host
# (for example --headless --user faturista, with KOVRA_PASSWORD set).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# the build's tests keep the test cluster: only the database steps take the demo one
KOVRA_CLUSTER=test "$ROOT/scripts/build.sh" >/dev/null
KOVRA_CLUSTER=demo "$ROOT/scripts/db.sh"
"$ROOT/scripts/fiscal-demo.sh"
export KOVRA_SERVER=${KOVRA_SERVER:-127.0.0.1}
export KOVRA_PORT=${KOVRA_PORT:-$(eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"; echo "$KOVRA_PGPORT")}
export KOVRA_DATABASE=${KOVRA_DATABASE:-kovra_demo}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "run.sh: no display; add --headless (or run under a desktop or Xvfb)" >&2
  exit 2
fi
# Beside it kovra-sandbox, the stand-ins of the remote services where the demo data point
# (its log, with their addresses: var/sandbox/sandbox.log); it ends with the host.
mkdir -p "$ROOT/var/sandbox"
: >"$ROOT/var/sandbox/sandbox.log"
"$ROOT/build/bin/kovra-sandbox" --with-parent --data "$ROOT/var/sandbox" >"$ROOT/var/sandbox/sandbox.log" 2>&1 &
until grep -qx ready "$ROOT/var/sandbox/sandbox.log"; do
  kill -0 $! 2>/dev/null || { echo "run.sh: the sandbox did not start:" >&2; cat "$ROOT/var/sandbox/sandbox.log" >&2; exit 1; }
  sleep 0.1
done
exec "$ROOT/build/bin/kovra-host" "$@"
