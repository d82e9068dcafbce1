#!/usr/bin/env bash
# A print whose files cannot be written fails as the clerk sees it: on a full disk (a tmpfs of
# 64 kB filled to its last byte) the headless print of a note exits 3 with the reason in
# Portuguese, leaves no file of the job (not even an empty one) and marks nothing printed;
# once there is room, the same print goes through and marks the note.
#   tests/host/PrintToAFullDiskTest.sh SOURCE_DIR BUILD_BIN_DIR
set -euo pipefail
SRC=$1 BIN=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
# the small filesystem lives in a mount namespace of its own (a user namespace's without root)
if [ -z "${KOVRA_PRINT_NS:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then KOVRA_PRINT_NS=1 exec unshare --mount --propagation private "$0" "$@"; fi
  KOVRA_PRINT_NS=1 exec unshare --map-root-user --mount "$0" "$@"
fi
eval "$("$SRC/scripts/pg.sh" env)"
DB=kovra_disco_$$
TOP=$(mktemp -d /tmp/kovra-disco.XXXXXX)
psql_admin() { "$SRC/scripts/pg.sh" psql -X -q -t -A -v ON_ERROR_STOP=1 -d "${2:-$DB}" -c "$1"; }
cleanup() {
  umount "$TOP/cheio" 2>/dev/null || true
  psql_admin "DROP DATABASE IF EXISTS $DB WITH (FORCE)" postgres >/dev/null 2>&1 || true
  rm -rf "$TOP"
}
trap cleanup EXIT
psql_admin "CREATE DATABASE $DB TEMPLATE kovra_template" postgres >/dev/null
psql_admin "update kovra_ven.parametros set utiliza_nfe = 0" >/dev/null
mkdir "$TOP/cheio"
mount -t tmpfs -o size=64k tmpfs "$TOP/cheio"
dd if=/dev/zero of="$TOP/cheio/enche" bs=4k 2>/dev/null || true   # until the disk is full
[ "$(df --output=avail "$TOP/cheio" | tail -1 | tr -d ' ')" = 0 ] || fail "the small disk is not full"
print() {
  KOVRA_PASSWORD=faturista QT_QPA_PLATFORM=offscreen "$BIN/kovra-host" --headless --server 127.0.0.1 \
    --port "$KOVRA_PGPORT" --database "$DB" --user faturista --call ex_impressao_nota_saida_vantero --note 33001 \
    --print-to "$1" >"$TOP/out" 2>&1
}
note() { psql_admin "select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = 33001"; }
before=$(note)
rc=0
print "$TOP/cheio/notas" || rc=$?
echo "a print to a full disk: exit code $rc, $(grep -m1 'não foi impressa' "$TOP/out" || true)"
[ "$rc" = 3 ] || { cat "$TOP/out" >&2; fail "the print to a full disk ended with $rc, not 3"; }
grep -q "A nota 33001 não foi impressa: .*o disco está cheio" "$TOP/out" || { cat "$TOP/out" >&2; fail "the message does not say the disk is full"; }
[ -z "$(find "$TOP/cheio" -type f ! -name enche)" ] || fail "the failed print left files: $(find "$TOP/cheio" -type f ! -name enche | tr '\n' ' ')"
[ "$(note)" = "$before" ] || fail "the note was marked printed ($(note), before $before)"
# room again: the print goes through
rm "$TOP/cheio/enche"
print "$TOP/cheio/notas" || { cat "$TOP/out" >&2; fail "the print once there is room"; }
[ "$(ls "$TOP/cheio/notas" | wc -l)" = 4 ] || fail "the print once there is room wrote $(ls "$TOP/cheio/notas")"
[ "$(note | cut -d' ' -f1)" = I ] || fail "the printed note is not marked printed: $(note)"
echo ok
