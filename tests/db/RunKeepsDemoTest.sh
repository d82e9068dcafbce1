#!/usr/bin/env bash
# scripts/run.sh twice with a change of db/ in between: a row entered in the demo
# survives, the run names the command that rebuilds the demo, the demo cluster keeps
# PostgreSQL's safe settings, its log holds no statement text nor a value of an error, the
# demo's secrets (the demo certificate's password among them) are encrypted with a key only
# this account reads, and the cluster reports started after a crash only once it accepts
# connections. Runs on a copy of the scripts and of db/ in a folder of its own (so a cluster
# of its own), with the real build.
#   tests/db/RunKeepsDemoTest.sh SOURCE_DIR BUILD_BIN_DIR
set -euo pipefail
SRC=$1 BIN=$2
# the checkout's copy alone in its folder: it carries the fiscal schemas it needs
TOP=$(mktemp -d /tmp/kovra-run-check.XXXXXX)
ROOT=$TOP/kovra
mkdir "$ROOT"
ln -s "$SRC/share" "$ROOT/share"
export KOVRA_CLUSTER=demo
cleanup() {
  "$ROOT/scripts/pg.sh" stop || true
  local var; var=$(readlink -f "$ROOT/var/pg" 2>/dev/null || true)
  [ -n "$var" ] && [ "$var" != "$ROOT/var/pg" ] && rm -rf "$var"
  rm -rf "$TOP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$ROOT/scripts" "$ROOT/build"
cp "$SRC"/scripts/{pg.sh,db.sh,run.sh,fiscal-demo.sh,checkout.sh} "$ROOT/scripts/"
# The copy's cluster gets a free port above the range the servers of tests running
# beside it draw theirs from.
export KOVRA_PGPORT=$((61000 + RANDOM % 4000))
while (exec 3<>"/dev/tcp/127.0.0.1/$KOVRA_PGPORT") 2>/dev/null; do KOVRA_PGPORT=$((61000 + RANDOM % 4000)); done
printf '#!/bin/sh\n' >"$ROOT/scripts/build.sh"   # the real build is already there
chmod +x "$ROOT/scripts/build.sh"
cp -r "$SRC/db" "$ROOT/db"
# The real build's programs, but the sandbox on free ports: the demo's fixed ones may be
# taken by a running demo or anything else.
mkdir -p "$ROOT/build/bin"
ln -s "$BIN"/* "$ROOT/build/bin/"
rm "$ROOT/build/bin/kovra-sandbox"
# the fiscal demo writes its settings beside the programs: the copy's own, not the build's
rm -f "$ROOT"/build/bin/{nfe,nfce,cte,mdfe}Config.ini "$ROOT"/build/bin/{EdocNFSe,SAT}.ini
printf '#!/bin/sh\nexec "%s/kovra-sandbox" --free-ports "$@"\n' "$BIN" >"$ROOT/build/bin/kovra-sandbox"
chmod +x "$ROOT/build/bin/kovra-sandbox"

export KOVRA_PASSWORD=faturista QT_QPA_PLATFORM=offscreen
"$ROOT/scripts/run.sh" --headless --user faturista >/dev/null 2>"$ROOT/first.err" \
  || { cat "$ROOT/first.err" >&2; fail "first run"; }
psql_demo() { "$ROOT/scripts/pg.sh" psql -X -q -t -A -d kovra_demo -c "$1"; }
# with nothing beside the checkout, the demo's authorised notes carry signed XML
[ "$(psql_demo "select count(*) from kovra_nfe.nota_fiscal where arquivo_nfe like '%<Signature %'")" -gt 0 ] \
  || { cat "$ROOT/first.err" >&2; fail "the demo's notes are not signed"; }
psql_demo "insert into kovra.traducao_erro (padrao, mensagem) values ('RUN-CHECK', 'entered by a clerk')"
[ "$(psql_demo "show fsync")" = on ] || fail "demo cluster runs without fsync"
[ "$(psql_demo "show synchronous_commit")" = on ] || fail "demo cluster without synchronous commit"
[ "$(psql_demo "show full_page_writes")" = on ] || fail "demo cluster without full-page writes"
# a failing statement with a value in it must not reach the log, nor an error whose message carries one
psql_demo "select 'SECRET-VALUE-4711' from kovra.no_such_table" 2>/dev/null && fail "the failing statement ran"
psql_demo "select 'SECRET-VALUE-4712'::numeric" 2>/dev/null && fail "the failing conversion ran"
# the demo's secrets are stored encrypted with a key only this account reads, which the host
# (it logged in above) handed to its session
KEY="$ROOT/var/pg/chave-segredos"
[ "$(stat -c %a "$KEY")" = 600 ] || fail "the secrets key file is readable by other accounts"
case "$(psql_demo "select edoc_senha from kovra_nfe.parametros where edoc_senha is not null limit 1")" in
  cifra:*) ;;
  *) fail "a demo secret is stored in clear" ;;
esac
[ "$(psql_demo "select caminho_certificado from kovra_nfe.parametros where codigo_empresa = 1")" \
  = "$ROOT/var/fiscal/empresa-1-a1.pfx" ] || fail "the demo company has not the demo certificate"
case "$(psql_demo "select senha_certificado from kovra_nfe.parametros where codigo_empresa = 1")" in
  cifra:*) ;;
  *) fail "the demo certificate's password is stored in clear" ;;
esac
# right after a crash (a backend killed: the server recovers), start reports success only once
# the server accepts connections
# (a machine loaded by other tests may take seconds to start the sleeper)
"$ROOT/scripts/pg.sh" psql -X -q -d kovra_demo -c "select pg_sleep(120)" >/dev/null 2>&1 &
sleeper=$!
for _ in $(seq 600); do
  pid=$(psql_demo "select pid from pg_stat_activity where query like 'select pg_sleep(120)%' and pid <> pg_backend_pid()")
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || fail "no backend to kill"
kill -KILL "$pid"
"$ROOT/scripts/pg.sh" start || fail "start after a crash"
[ "$(psql_demo "select 1")" = 1 ] || fail "start reported success before the server accepted connections"
wait "$sleeper" 2>/dev/null || true

echo "-- a change of db/" >>"$ROOT/db/demo/framework/kovra.sql"
"$ROOT/scripts/run.sh" --headless --user faturista >/dev/null 2>"$ROOT/second.err" \
  || { cat "$ROOT/second.err" >&2; fail "second run"; }
[ "$(psql_demo "select mensagem from kovra.traducao_erro where padrao = 'RUN-CHECK'")" = "entered by a clerk" ] \
  || fail "the row entered in the demo is gone"
grep -q "KOVRA_CLUSTER=demo scripts/db.sh --fresh-demo" "$ROOT/second.err" \
  || { cat "$ROOT/second.err" >&2; fail "the second run does not name the command that rebuilds the demo"; }
grep -q "SECRET-VALUE-4711" "$ROOT/var/pg/server.log" && fail "the log holds a statement text"
grep -q "SECRET-VALUE-4712" "$ROOT/var/pg/server.log" && fail "the log holds a value of an error's message"
grep -q "$(cat "$KEY")" "$ROOT/var/pg/server.log" && fail "the log holds the secrets key"

# the rebuild that the message names does rebuild
"$ROOT/scripts/db.sh" --fresh-demo
[ -z "$(psql_demo "select 1 from kovra.traducao_erro where padrao = 'RUN-CHECK'")" ] || fail "--fresh-demo kept the row"
echo "ok"
