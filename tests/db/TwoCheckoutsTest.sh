#!/usr/bin/env bash
# Two checkouts on one machine: while another checkout's sandbox holds the demo's ports, a
# clone alone in its folder runs its demo on ports of its own, its demo database and settings
# pointing there, and signs its demo notes; its print queues carry the checkout's name, never
# the machine-wide ones another checkout has. Ports taken between the choice of the offset and
# the sandbox's start move it to a free offset, the demo's addresses with it. A step that fails
# names itself and its cause.
#   tests/db/TwoCheckoutsTest.sh SOURCE_DIR BUILD_BIN_DIR
set -euo pipefail
SRC=$1 BIN=$2
TOP=$(mktemp -d /tmp/kovra-two.XXXXXX)
ROOT=$TOP/kovra
other=
cleanup() {
  [ -z "$other" ] || kill "$other" 2>/dev/null || true
  KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" stop >/dev/null 2>&1 || true
  local var; var=$(readlink -f "$ROOT/var/pg" 2>/dev/null || true)
  [ -n "$var" ] && [ "$var" != "$ROOT/var/pg" ] && rm -rf "$var"
  rm -rf "$TOP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$ROOT/scripts" "$ROOT/build/bin" "$TOP/other"
cp "$SRC"/scripts/{pg.sh,db.sh,run.sh,fiscal-demo.sh,checkout.sh} "$ROOT/scripts/"
cp -r "$SRC/db" "$SRC/share" "$ROOT/"
printf '#!/bin/sh\n' >"$ROOT/scripts/build.sh"   # the real build is already there
chmod +x "$ROOT/scripts/build.sh"
for f in "$BIN"/*; do
  case "${f##*/}" in *.ini) cp "$f" "$ROOT/build/bin/" ;; *) ln -s "$f" "$ROOT/build/bin/" ;; esac
done
rm -f "$ROOT"/build/bin/{nfe,nfce,cte,mdfe}Config.ini "$ROOT"/build/bin/{EdocNFSe,SAT}.ini

# the other checkout's sandbox, on the demo's ports, unless something holds them already
busy() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
if ! busy 18080; then
  "$BIN/kovra-sandbox" --only webhooks --data "$TOP/other" >"$TOP/other.log" 2>&1 &
  other=$!
  for _ in $(seq 300); do grep -qx ready "$TOP/other.log" 2>/dev/null && break; sleep 0.1; done
  grep -qx ready "$TOP/other.log" || { cat "$TOP/other.log" >&2; fail "the other checkout's sandbox"; }
fi

# its print queues: a CUPS whose default queues write into another checkout's folder
mkdir "$TOP/fakebin"
cat >"$TOP/fakebin/lpstat" <<'LP'
#!/bin/sh
case "$2" in
  KOVRA_PDF) echo "device for KOVRA_PDF: cups-pdf:/kovra-00000000" ;;
  KOVRA_TEXTO) echo "device for KOVRA_TEXTO: kovra-pasta:/elsewhere/var/print" ;;
esac
LP
chmod +x "$TOP/fakebin/lpstat"
eval "$(PATH=$TOP/fakebin:$PATH "$ROOT/scripts/checkout.sh" env)"
[ "$KOVRA_PDF_QUEUE" = "KOVRA_PDF_kovra" ] || fail "the PDF queue is $KOVRA_PDF_QUEUE, not the checkout's"
[ "$KOVRA_TEXT_QUEUE" = "KOVRA_TEXTO_kovra" ] || fail "the text queue is $KOVRA_TEXT_QUEUE, not the checkout's"
[ "$KOVRA_SANDBOX_OFFSET" != 0 ] || fail "the sandbox's offset is 0 while the demo's ports are busy"
grep -qx "KOVRA_PDF_QUEUE=KOVRA_PDF_kovra" "$ROOT/var/checkout.env" || fail "the queues are not kept in var/checkout.env"
chosen=$KOVRA_SANDBOX_OFFSET

# the chosen offset's ports taken by the time the sandbox starts (another checkout's sandbox
# starting at the same moment): its first start cannot bind, the run moves it
rm "$ROOT/build/bin/kovra-sandbox"
cat >"$ROOT/build/bin/kovra-sandbox" <<SB
#!/bin/sh
case " \$* " in *" --ports "*) exec "$BIN/kovra-sandbox" "\$@" ;; esac
if [ ! -e "$TOP/bound-once" ]; then
  : >"$TOP/bound-once"
  echo "kovra-sandbox: could not bind to 127.0.0.1:\$((18080 + $chosen))" >&2
  exit 1
fi
exec "$BIN/kovra-sandbox" "\$@"
SB
chmod +x "$ROOT/build/bin/kovra-sandbox"

export KOVRA_PASSWORD=faturista QT_QPA_PLATFORM=offscreen
"$ROOT/scripts/run.sh" --headless --user faturista >"$TOP/out" 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the run"; }
for s in "the build" "the demo database" "the demo certificates" "the sandbox"; do
  grep -q "^run.sh: $s.*: [0-9]* s (log: " "$TOP/err" || { cat "$TOP/err" >&2; fail "the run does not report '$s'"; }
done
# shellcheck disable=SC1091
. "$ROOT/var/checkout.env"
[ "$KOVRA_SANDBOX_OFFSET" != "$chosen" ] || fail "the sandbox stayed at offset $chosen, whose ports were taken"
grep -q "^run.sh: the sandbox's ports at offset $chosen were taken meanwhile; it moves to offset $KOVRA_SANDBOX_OFFSET" "$TOP/err" ||
  { cat "$TOP/err" >&2; fail "the run does not say the sandbox moved"; }
port=$((18080 + KOVRA_SANDBOX_OFFSET))
grep -qx "webhooks http://127.0.0.1:$port/webhooks" "$ROOT/var/sandbox/sandbox.log" ||
  { cat "$ROOT/var/sandbox/sandbox.log" >&2; fail "the sandbox is not on the checkout's ports"; }
psql_demo() { KOVRA_CLUSTER=demo "$ROOT/scripts/pg.sh" psql -X -q -t -A -d kovra_demo -c "$1"; }
[ "$(psql_demo "select url from kovra_mat.integracao_api where id_integracao_api = 1")" = \
  "http://127.0.0.1:$port/webhooks" ] || fail "the demo database points at another checkout's sandbox"
grep -q "127.0.0.1:$((18443 + KOVRA_SANDBOX_OFFSET))/ws" "$ROOT/build/bin/nfeConfig.ini" ||
  fail "nfeConfig.ini points at another checkout's tax authority"
grep -q "127.0.0.1:$((18094 + KOVRA_SANDBOX_OFFSET))/" "$ROOT/build/bin/kovra.ini" ||
  fail "kovra.ini points at another checkout's bank-slip service"
[ "$(psql_demo "select count(*) from kovra_nfe.nota_fiscal where arquivo_nfe like '%<Signature %'")" -gt 0 ] ||
  { cat "$TOP/err" >&2; fail "the demo's notes are not signed"; }

# a step that fails names itself and shows its cause
mv "$ROOT/share/schemas" "$ROOT/share/schemas.away"
"$ROOT/scripts/run.sh" --headless --user faturista >/dev/null 2>"$TOP/err" && fail "a run without the schemas"
grep -q "^run.sh: the demo certificates failed" "$TOP/err" || { cat "$TOP/err" >&2; fail "the failing step is not named"; }
grep -q "the fiscal schemas are missing from $ROOT/share/schemas" "$TOP/err" ||
  { cat "$TOP/err" >&2; fail "the failure does not say the schemas are missing"; }
grep -q "an older" "$TOP/err" && { cat "$TOP/err" >&2; fail "the failure hints at an older db/"; }
echo ok
