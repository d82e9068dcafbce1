#!/bin/sh
# A package's Debian changelog for a build: its version and the last commits' subjects.
#   packaging/changelog.sh PACKAGE VERSION SOURCE_DIR
set -eu
PACKAGE=$1 VERSION=$2 SRC=$3
date="Thu, 01 Jan 2027 00:00:00 +0000"
echo "$PACKAGE ($VERSION) stable; urgency=medium"
echo
echo "  * Build $VERSION."
if git -C "$SRC" rev-parse --git-dir >/dev/null 2>&1; then
  date=$(git -C "$SRC" log -1 --date='format:%a, %d %b %Y %H:%M:%S %z' --format=%cd)
  git -C "$SRC" log -12 --no-merges --format=%s | while IFS= read -r subject; do
    printf '%s\n' "$subject" | fold -s -w 72 | sed -e '1s/^/  * /' -e '2,$s/^/    /' -e 's/ *$//'
  done
fi
echo
echo " -- KOVRA <suporte@kovra.com.br>  $date"
