#!/usr/bin/env bash
# The fuzzing targets of fuzz/ (libFuzzer, address and undefined-behaviour sanitizers).
#   scripts/fuzz.sh build                    builds them with clang into build-fuzz/
#   scripts/fuzz.sh run TARGET [SECONDS]     runs one for that long (60 s) on its seed corpus
# New inputs go to a scratch folder, so the corpus in fuzz/corpus stays as committed;
# an input that fails is kept under build-fuzz/findings/TARGET/.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build-fuzz"
# The targets read no clock, and a clock set for another day (scripts/test.sh's
# KOVRA_TEST_DATE) hangs the fuzzer's threads: they run on the real one.
unset LD_PRELOAD KOVRA_CLOCK_SHIFT
case "${1:-}" in
  build)
    cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$BUILD" -j "${KOVRA_JOBS:-$(nproc)}"
    ;;
  run)
    target=${2:?target name}
    seconds=${3:-60}
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$BUILD/findings/$target"
    "$BUILD/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -seed=1 \
      -artifact_prefix="$BUILD/findings/$target/" "$scratch" "$ROOT/fuzz/corpus/$target"
    ;;
  *)
    echo "usage: $0 build | run TARGET [SECONDS]" >&2
    exit 2
    ;;
esac
