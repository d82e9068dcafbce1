#!/usr/bin/env bash
# Runs the host with both modules on the demo database, in the demo cluster (safe
# settings; never dropped here: see scripts/db.sh). Arguments go to kovra-host
# (for example --headless --user faturista, with KOVRA_PASSWORD set).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# the build's tests keep the test cluster: only the database steps take the demo one
KOVRA_CLUSTER=test "$ROOT/scripts/build.sh" >/dev/null
KOVRA_CLUSTER=demo "$ROOT/scripts/db.sh"
export KOVRA_SERVER=${KOVRA_SERVER:-127.0.0.1}
export KOVRA_PORT=${KOVRA_PORT:-$(eval "$(KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" env)"; echo "$KOVRA_PGPORT")}
export KOVRA_DATABASE=${KOVRA_DATABASE:-kovra_demo}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "run.sh: no display; add --headless (or run under a desktop or Xvfb)" >&2
  exit 2
fi
exec "$ROOT/build/bin/kovra-host" "$@"
