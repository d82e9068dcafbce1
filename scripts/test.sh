#!/usr/bin/env bash
# The whole test run on a fresh machine: packages, build, the project's cluster,
# the template database, then every test in parallel. Extra arguments go to ctest.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/pg.sh" start
"$ROOT/scripts/build.sh"
# KOVRA_TEST_DATE=YYYY-MM-DD runs the tests as if it were that day, from 10:00 on (UTC), or
# from the hour given after it (YYYY-MM-DDTHH:MM, UTC: 2027-01-02T01:30 is 22:30 of the 1st in
# Goiás, when the plant's day and the server's differ): the test cluster's server (started
# again on that clock), the template and every test program read the wall clock shifted by the
# same offset (the kit's preloaded clock); timers, waits, the build and the file system keep
# the real one.
if [ -n "${KOVRA_TEST_DATE:-}" ]; then
  [[ $KOVRA_TEST_DATE =~ ^([0-9]{4}-[0-9]{2}-[0-9]{2})(T([0-9]{2}:[0-9]{2}))?$ ]] &&
    alvo=$(date -u -d "${BASH_REMATCH[1]} ${BASH_REMATCH[3]:-10:00}:00" +%s 2>/dev/null) ||
    { echo "test.sh: KOVRA_TEST_DATE is a day written YYYY-MM-DD, or YYYY-MM-DDTHH:MM, not '$KOVRA_TEST_DATE'" >&2; exit 2; }
  lib="$ROOT/build/bin/libkovra_shifted_clock.so"
  [ -f "$lib" ] || { echo "test.sh: $lib is missing (scripts/build.sh builds it)" >&2; exit 1; }
  export KOVRA_CLOCK_SHIFT=$((alvo - $(date +%s))) LD_PRELOAD="$lib"
  echo "test.sh: the tests run as if it were $KOVRA_TEST_DATE ($(date '+%F %T'))" >&2
  "$ROOT/scripts/pg.sh" start
fi
"$ROOT/scripts/db.sh"
cd "$ROOT/build"
# The tests run as on a clerk's desktop at the demo plant, in Goiás's zone (the cluster keeps its
# own, UTC on a fresh machine); KOVRA_TEST_TZ=UTC runs them on a desktop in another zone, which
# must give the same answers.
export TZ=${KOVRA_TEST_TZ:-America/Sao_Paulo}
ctest -j "${KOVRA_JOBS:-$(nproc)}" --output-on-failure --timeout 600 "$@"
