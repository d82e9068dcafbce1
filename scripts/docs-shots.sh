#!/usr/bin/env bash
# Remakes the pictures of the clerks' guide (docs/guia/img/): the scripted walks that take
# them (those with a Foto call in tests/walk) run offscreen with KOVRA_DOCS_SHOTS set, into
# a folder emptied first, so no picture of an older screen stays behind. Fails naming each
# screen the guide shows whose picture was not made (its window did not open), and the walks
# that failed. Extra arguments go to ctest.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
IMG="$ROOT/docs/guia/img"
export QT_QPA_PLATFORM=offscreen

"$ROOT/scripts/pg.sh" start
"$ROOT/scripts/build.sh" walk_tests
"$ROOT/scripts/db.sh"

# the walks that take a picture: the test around each Foto call
walks=$(awk '/^TEST_F\(/ { test = $0; sub(/^TEST_F\(/, "", test); sub(/\).*/, "", test); sub(/, /, ".", test) }
             /\.Foto\("/ && test != "" { print test }' "$ROOT"/tests/walk/*.cpp | sort -u)
[ -n "$walks" ] || { echo "docs-shots.sh: no walk takes a picture (tests/walk: Foto)" >&2; exit 1; }
regex="^($(echo "$walks" | sed 's/\./\\./' | paste -sd '|'))\$"

rm -rf "$IMG"
mkdir -p "$IMG"
rc=0
(cd "$ROOT/build" && KOVRA_DOCS_SHOTS="$IMG" ctest -j "${KOVRA_JOBS:-3}" --output-on-failure --timeout 600 -R "$regex" "$@") \
  >"$ROOT/var/log/docs-shots.log" 2>&1 || rc=$?

# every picture a guide page links, and which page
missing=0
for page in "$ROOT"/docs/guia/*.md; do
  for img in $(grep -o '(img/[^)]*\.png)' "$page" | tr -d '()' | sort -u); do
    if [ ! -s "$ROOT/docs/guia/$img" ]; then
      echo "docs-shots.sh: a tela \"$(basename "$img" .png)\" não abriu: falta $img (${page#"$ROOT"/})" >&2
      missing=1
    fi
  done
done
for img in "$IMG"/*.png; do
  [ -e "$img" ] || continue
  grep -q "img/$(basename "$img")" "$ROOT"/docs/guia/*.md ||
    echo "docs-shots.sh: $(basename "$img") is linked by no guide page" >&2
done
if [ "$rc" -ne 0 ]; then
  echo "docs-shots.sh: walks failed (log: var/log/docs-shots.log):" >&2
  grep -E '^\s*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)' "$ROOT/var/log/docs-shots.log" >&2 || true
fi
[ "$rc" -eq 0 ] && [ "$missing" -eq 0 ] || exit 1
echo "docs-shots.sh: $(ls "$IMG" | wc -l) pictures, $(du -sk "$IMG" | cut -f1) KB in docs/guia/img" >&2
