#!/usr/bin/env bash
# Builds the reference database twice, the way of BASE (a commit whose db/ loaded file by
# file; default 230c1125, the last such) and the way of the Sqitch plan as its tag @v1 stood
# (commit 3f177ddd; later changes alter the database on purpose), and compares them: every schema, table, column, constraint, index,
# sequence and its value, routine, view, trigger, policy, right and comment
# (tests/db/catalogue.sql), and the rows of every table, by count and checksum
# (tests/db/rows.sql). Says each difference by the object's name; fails on any.
#   [KOVRA_COMPARE_KEEP=1] scripts/db-compare.sh [BASE]     (1: keeps both databases, to look into a difference)
# With --time N it compares nothing but times the two loads, one after the other, N times
# each, alternating, and prints the medians and their ratio:
#   scripts/db-compare.sh --time N [BASE]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TIMES=0
[ "${1:-}" != --time ] || { TIMES=$2; shift 2; }
BASE=${1:-230c1125}
PLAN=3f177ddd
# (a cluster that runs is left alone: the tests beside this one work in it)
[ "$("$ROOT/scripts/pg.sh" status)" = running ] || "$ROOT/scripts/pg.sh" start >/dev/null
eval "$("$ROOT/scripts/pg.sh" env)"
export PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN KOVRA_KEY_FILE
[ -s "$KOVRA_KEY_FILE" ] || (umask 077; openssl rand -hex 32 >"$KOVRA_KEY_FILE")
WORK=$(mktemp -d /tmp/kovra-db-compare.XXXXXX)
OLD=kovra_cmp_old_$$ NEW=kovra_cmp_new_$$
q() { psql -X -q -t -A -d postgres -v ON_ERROR_STOP=1 -c "SET client_min_messages = warning" -c "$1" >/dev/null; }
cleanup() { [ -n "${KOVRA_COMPARE_KEEP:-}" ] || { q "DROP DATABASE IF EXISTS $OLD WITH (FORCE)" || true; q "DROP DATABASE IF EXISTS $NEW WITH (FORCE)" || true; }; rm -rf "$WORK"; }
trap cleanup EXIT

git -C "$ROOT" archive "$BASE" db | tar -x -C "$WORK"
mkdir "$WORK/plan"; git -C "$ROOT" archive "$PLAN" db | tar -x -C "$WORK/plan"
if [ "$TIMES" -gt 0 ]; then
  for i in $(seq "$TIMES"); do
    for way in old new; do
      q "DROP DATABASE IF EXISTS $OLD WITH (FORCE)"; q "CREATE DATABASE $OLD"
      load=$WORK/db/load.sh; [ $way = old ] || load=$WORK/plan/db/load.sh
      start=$(date +%s.%N); "$load" "$OLD"; end=$(date +%s.%N)
      echo "$way $(awk "BEGIN { printf \"%.2f\", $end - $start }")" | tee -a "$WORK/times"
    done
  done
  median() { grep "^$1 " "$WORK/times" | cut -d' ' -f2 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  o=$(median old) n=$(median new)
  echo "median of $TIMES: $BASE $o s, the plan at @v1 $n s, ratio $(awk "BEGIN { printf \"%.2f\", $n / $o }")"
  exit 0
fi
q "CREATE DATABASE $OLD"; q "CREATE DATABASE $NEW"
# both at once: each loads as it would alone
"$WORK/db/load.sh" "$OLD" & old=$!
"$WORK/plan/db/load.sh" "$NEW" & new=$!
wait "$old" || { echo "db-compare: the load of $BASE failed" >&2; exit 1; }
wait "$new" || { echo "db-compare: the load of the plan at @v1 failed" >&2; exit 1; }

describe() { psql -X -q -d "$1" -v ON_ERROR_STOP=1 -f "$ROOT/tests/db/catalogue.sql"; psql -X -q -d "$1" -v ON_ERROR_STOP=1 -f "$ROOT/tests/db/rows.sql" | sed 's/^/rows | /'; }
describe "$OLD" >"$WORK/old.txt"
describe "$NEW" >"$WORK/new.txt"
# lines are "kind | name | what defines it": a difference is reported by kind and name
python3 - "$WORK/old.txt" "$WORK/new.txt" "$BASE" <<'PY'
import sys
def read(p):
    d = {}
    for line in open(p, encoding='utf-8'):
        kind, name, rest = (line.rstrip('\n').split(' | ', 2) + ['', ''])[:3]
        d.setdefault((kind, name), []).append(rest)
    return d
old, new, base = read(sys.argv[1]), read(sys.argv[2]), sys.argv[3]
bad = 0
for k in sorted(set(old) | set(new)):
    if k not in new: print(f'only in {base}: {k[0]} {k[1]}'); bad += 1
    elif k not in old: print(f'only in the plan at @v1: {k[0]} {k[1]}'); bad += 1
    elif sorted(old[k]) != sorted(new[k]):
        print(f'differs: {k[0]} {k[1]}\n  {base}: {"; ".join(old[k])}\n  the plan at @v1: {"; ".join(new[k])}'); bad += 1
print(f'db-compare: {len(old)} objects and tables of {base}, {len(new)} of the plan at @v1, {bad} differences')
sys.exit(1 if bad else 0)
PY
