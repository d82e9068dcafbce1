#!/usr/bin/env bash
# Every benchmark against the project's test cluster, then one table of what each printed:
# figure, measured (the median of its rounds, with their spread), goal and verdict.
# Arguments name benchmark programs to run (default: every *_bench built in build/bin);
# --table prints the table of the last run again without running anything;
# --volume SIZE grows the volume benchmark's database instead (scripts/bench-volume.sh).
# Needs a build (scripts/build.sh builds the benchmarks too) and the cluster
# (scripts/pg.sh start; scripts/db.sh).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN="$ROOT/build/bin"
OUT="$ROOT/var/log/bench"
mkdir -p "$OUT"

[ "${1:-}" != "--volume" ] || { shift; exec "$ROOT/scripts/bench-volume.sh" "$@"; }
run=1
if [ "${1:-}" = "--table" ]; then run=0; shift; fi
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in "$BIN"/*_bench; do [ -x "$p" ] && programs+=("$(basename "$p")"); done
fi
[ ${#programs[@]} -gt 0 ] || { echo "bench: nenhum benchmark em $BIN (rode scripts/build.sh)" >&2; exit 1; }

[ $run -eq 0 ] || echo "bench: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); output in $OUT" >&2
failed=0
for p in "${programs[@]}"; do
  [ $run -eq 1 ] || break
  echo "bench: $p" >&2
  if ! "$BIN/$p" > "$OUT/$p.txt" 2> "$OUT/$p.err"; then
    echo "bench: $p failed, see $OUT/$p.err" >&2
    failed=1
  fi
done

# Lines such as "BM_A / BM_B = 1.05x real (5 rounds, 1.01x to 1.09x), ... (goal at most 1.1x)"
# or "Cached/1 = 0.18 us real (5 rounds, ...) (goal at most 0.2 us)".
printf '%-22s %-56s %-30s %-10s %s\n' program figure measured goal verdict
for p in "${programs[@]}"; do
  [ -f "$OUT/$p.txt" ] || continue
  sed 's/\x1b\[[0-9;]*m//g' "$OUT/$p.txt" | grep -aE ' = [0-9.]+(x| [a-z]+) real.*goal at most' |
  while IFS= read -r line; do
    figure=$(echo "${line%% = *}" | tr -s ' ')
    rest=${line#* = }
    value=$(echo "$rest" | grep -oE '^[0-9.]+' || true)
    unit=$(echo "$rest" | sed -E 's/^[0-9.]+ ?([a-zx]*).*/\1/')
    spread=$(echo "$rest" | grep -oE '\([0-9]+ rounds, [^)]*\)' || true)
    goal=$(echo "$line" | grep -oE 'goal at most [0-9.]+' | grep -oE '[0-9.]+$' || true)
    verdict=$(awk -v v="$value" -v g="$goal" 'BEGIN { print (v <= g) ? "met" : "NOT MET" }')
    printf '%-22s %-56s %-30s %-10s %s\n' "$p" "$figure" "$value$unit ${spread}" "$goal$unit" "$verdict"
  done
done
exit $failed
