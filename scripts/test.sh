#!/usr/bin/env bash
# The whole test run on a fresh machine: packages, build, the project's cluster,
# the template database, then every test in parallel. Extra arguments go to ctest.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/pg.sh" start
"$ROOT/scripts/build.sh"
"$ROOT/scripts/db.sh"
cd "$ROOT/build"
ctest -j "${KOVRA_JOBS:-$(nproc)}" --output-on-failure --timeout 600 "$@"
