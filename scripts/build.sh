#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/: everything, or the targets
# named as arguments (scripts/run.sh builds only the host, its modules and the sandbox).
# The progress shows on one line (a line per tenth without a terminal); the whole
# output goes to var/log/build.log, and a failure shows the failing steps' errors
# and that path. KOVRA_JOBS caps the parallel jobs (default: every core); links,
# which take the most memory, are capped further by the memory available now.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/install-deps.sh"

JOBS=${KOVRA_JOBS:-$(nproc)}
# A link that carries the whole system (a module, kovra_all, the host) takes up to about 2 GB;
# a test program or benchmark that links kovra_all, about 0.1 GB.
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
LINKS=$(( available_kb / (2 * 1024 * 1024) ))
[ "$LINKS" -lt 1 ] && LINKS=1
[ "$LINKS" -gt "$JOBS" ] && LINKS=$JOBS

LOG_DIR="$ROOT/var/log"
mkdir -p "$LOG_DIR"
LOG="$LOG_DIR/build.log"
: >"$LOG"

failed() {
  echo >&2
  echo "build.sh: $1 failed. The errors:" >&2
  # ninja's report of each failed step: from "FAILED:" to the next step or its end
  awk '/^FAILED: / { show = 1 } /^\[[0-9]+\/[0-9]+\] / && !/^FAILED/ { show = 0 } /^ninja: / { show = 0 }
       show && shown < 80 { print; shown++ }' "$LOG" >&2
  grep -q '^FAILED: ' "$LOG" || tail -n 40 "$LOG" >&2
  echo "build.sh: the whole log is $LOG" >&2
  exit 1
}

echo "build: $JOBS jobs, $LINKS links at once ($((available_kb / 1024)) MB available); log: $LOG" >&2
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVRA_LINK_JOBS="$LINKS" >>"$LOG" 2>&1 ||
  failed "configuring (cmake)"

# ninja's "[done/total]" lines as the progress
progress() {
  local tty=0 next=0 line done total= percent
  [ -t 2 ] && tty=1
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$LOG"
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      [ "${BASH_REMATCH[2]}" = "${total:-}" ] || next=0  # cmake's own re-run counts apart
      done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]} percent=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
      if [ $tty -eq 1 ]; then
        printf '\rbuild: %d/%d (%d%%) ' "$done" "$total" "$percent" >&2
      elif [ "$percent" -ge "$next" ]; then
        printf 'build: %d/%d (%d%%)\n' "$done" "$total" "$percent" >&2
        next=$((percent - percent % 10 + 10))
      fi
    elif [[ $line == "ninja: no work to do." ]]; then
      echo "build: up to date" >&2
    fi
  done
  [ $tty -eq 1 ] && echo >&2
  return 0
}

set +e
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$ROOT/build" -j "$JOBS" "${targets[@]}" 2>&1 | progress
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || failed "the build"
