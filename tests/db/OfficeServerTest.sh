#!/usr/bin/env bash
# The office's database set up the documented way (db/kovra-db) on a PostgreSQL cluster made
# with PostgreSQL's own initdb, as a server's administrator makes one, reached through a
# service file alone (no PGHOST, no PGPORT): a role without the rights is refused and nothing
# is made; a load that fails midway leaves no database behind; a set-up without --demo has no
# demo login nor demo company and says each step; only the clerks connect to it; a clerk the
# administrator created is an employee with the rights named, logs in through kovra-host and
# the modules load; --demo brings the demo's companies and logins, which do not open the
# office's database; an upgrade says what it deploys.
#   tests/db/OfficeServerTest.sh SOURCE_DIR BUILD_BIN_DIR
set -euo pipefail
SRC=$1 BIN=$2
PGBIN=/usr/lib/postgresql/15/bin
TOP=$(mktemp -d /tmp/kovra-office.XXXXXX)
chmod 755 "$TOP"
as_server() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
cleanup() {
  as_server "$PGBIN/pg_ctl" -D "$TOP/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$TOP"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

PORT=$((61000 + RANDOM % 4000))
while (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; do PORT=$((61000 + RANDOM % 4000)); done
mkdir "$TOP/run"
[ "$(id -u)" -ne 0 ] || chown postgres "$TOP" "$TOP/run"
as_server "$PGBIN/initdb" -D "$TOP/data" -U dba -E UTF8 --locale=C.UTF-8 --auth-local=trust \
  --auth-host=scram-sha-256 >/dev/null
as_server "$PGBIN/pg_ctl" -D "$TOP/data" -l "$TOP/run/server.log" -w \
  -o "-p $PORT -k $TOP/run -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
# the server as a service file names it, as an office's IT may keep it
printf '[escritorio]\nhost=%s\nport=%s\n' "$TOP/run" "$PORT" >"$TOP/pg_service.conf"
unset PGHOST PGPORT PGDATABASE
export PGSERVICEFILE=$TOP/pg_service.conf PGSERVICE=escritorio PGUSER=dba
KEY=$TOP/chave
q() { psql -X -q -t -A -d "${2:-postgres}" -c "$1"; }

# a role that is no superuser: refused, naming the right it lacks, nothing made
q "CREATE ROLE gerente LOGIN"
PGUSER=gerente "$SRC/db/kovra-db" create escritorio --chave "$KEY" 2>"$TOP/err" && fail "a role without rights set up"
grep -q "is not a superuser" "$TOP/err" || { cat "$TOP/err" >&2; fail "the refusal does not name the right"; }
[ -z "$(q "select 1 from pg_database where datname like 'escritorio%'")" ] || fail "the refused run made a database"

# a change that fails midway (on a copy of db/): the run fails and drops what it made
cp -r "$SRC/db" "$TOP/db"
mkdir -p "$TOP/db/deploy/falha" "$TOP/db/revert/falha" "$TOP/db/verify/falha"
echo "SELECT 1/0;" >"$TOP/db/deploy/falha/quebra.sql"
echo "SELECT 1;" >"$TOP/db/revert/falha/quebra.sql"
echo "SELECT 1;" >"$TOP/db/verify/falha/quebra.sql"
echo "falha/quebra 2026-12-31T12:00:00Z Kovra <kovra@kovra.invalid> # fails" >>"$TOP/db/sqitch.plan"
"$TOP/db/kovra-db" create escritorio --chave "$KEY" >/dev/null 2>"$TOP/err" && fail "a failing load succeeded"
grep -q "division by zero" "$TOP/err" || { cat "$TOP/err" >&2; fail "the failure does not show its cause"; }
[ -z "$(q "select 1 from pg_database where datname like 'escritorio%'")" ] || fail "the failed run left a database"
[ -z "$(q "select 1 from pg_roles where rolname = 'faturista'")" ] || fail "the failed run left a demo login"

# the office's set-up: no demo login, no demo company; the key only this account reads; each step said
"$SRC/db/kovra-db" create escritorio --chave "$KEY" 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the set-up"; }
for s in "the server: PostgreSQL 15" "created escritorio (only the clerks connect to it)" \
         "loaded the schemas into escritorio: [0-9]* s" "the database link MASTER to escritorio_master: [0-9]* s" \
         "escritorio is ready"; do
  grep -q "^kovra-db: $s" "$TOP/err" || { cat "$TOP/err" >&2; fail "the set-up does not say: $s"; }
done
[ "$(stat -c %a "$KEY")" = 600 ] || fail "the secrets key is readable by other accounts"
[ "$(q "select 1 from pg_database where datname = 'escritorio_master'")" = 1 ] || fail "no master database"
[ -z "$(q "select rolname from pg_roles where rolname in ('kovra','faturista','supervisor','operador','vendedor')")" ] \
  || fail "a demo login is on the office's server"
[ "$(q "select count(*) from kovra_fis.empresa" escritorio)" = 0 ] || fail "the office's database has demo companies"
# ... nor any other change's demo rows; but the rows every installation needs
[ "$(q "select count(*) from kovra_ger.alcada" escritorio)" = 0 ] || fail "the office's database has the demo's approval levels"
[ "$(q "select count(*) from kovra.config_kovra" escritorio)" = 1 ] || fail "the office's database has no configuration row"
[ "$(q "select mensagem from kovra.traducao_erro where padrao = 'ORA-00001'" escritorio)" = "Registro já cadastrado! Verifique os dados informados." ] \
  || fail "the office's database has not the wording of database errors"
[ "$(q "select nvl(null::numeric, 1)" escritorio)" = 1 ] || fail "orafce's functions do not resolve without a schema"
"$SRC/db/kovra-db" create escritorio --chave "$KEY" 2>"$TOP/err" && fail "a second set-up over the first"
grep -q "exists already" "$TOP/err" || fail "the second set-up does not say the database exists"

# clerks: a password the administrator gives (not the login's name, not too short), an
# employee with the rights named, and an existing role made a clerk; a login that is none
# does not connect
echo maria | "$SRC/db/kovra-db" clerk maria --banco escritorio 2>/dev/null && fail "a clerk whose password is its name"
echo "Cx-2026-maria" | "$SRC/db/kovra-db" clerk maria --banco escritorio --direitos visualizar_tudo 2>"$TOP/err" &&
  fail "a clerk with a right that does not exist"
grep -q "there is no right 'visualizar_tudo' (kovra-db rights escritorio lists them)" "$TOP/err" || { cat "$TOP/err" >&2; fail "the unknown right"; }
echo "Cx-2026-maria" | "$SRC/db/kovra-db" clerk maria --banco escritorio --nome "MARIA SOUZA" \
  --direitos visualizar_titulo_receber,liberar_expedicao 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the clerk"; }
[ "$(q "select nome || '/' || visualizar_titulo_receber || liberar_expedicao || visualizar_titulo_pagar from kovra_rh.funcionario where username = 'MARIA'" escritorio)" \
  = "MARIA SOUZA/110" ] || fail "maria is not the employee with the rights named"
connects() { PGPASSWORD=$2 psql -X -q -t -A -h 127.0.0.1 -p "$PORT" -U "$1" -d escritorio -c "select 1" 2>"$TOP/connect.err"; }
q "ALTER ROLE gerente PASSWORD 'Gr-2026-x'" >/dev/null
connects gerente Gr-2026-x && fail "a login that is no clerk connected to the office's database"
grep -q "permission denied for database" "$TOP/connect.err" || { cat "$TOP/connect.err" >&2; fail "the refusal"; }
"$SRC/db/kovra-db" clerk gerente --existing --banco escritorio 2>/dev/null || fail "an existing role made a clerk"
[ "$(q "select pg_has_role('gerente', 'kovra_user', 'member')")" = t ] || fail "gerente is no clerk"
[ "$(connects gerente Gr-2026-x)" = 1 ] || { cat "$TOP/connect.err" >&2; fail "the clerk gerente does not connect"; }

# the clerk logs in through the host, which loads its modules on the office's database
KOVRA_PASSWORD=Cx-2026-maria KOVRA_KEY_FILE=$KEY QT_QPA_PLATFORM=offscreen "$BIN/kovra-host" --headless \
  --server 127.0.0.1 --port "$PORT" --database escritorio --user maria >"$TOP/out" 2>&1 \
  || { cat "$TOP/out" >&2; fail "the clerk's login"; }
grep -q "^libfaturix.so: " "$TOP/out" || { cat "$TOP/out" >&2; fail "the modules did not load"; }

# with --demo, the demo's companies and logins
"$SRC/db/kovra-db" create demonstracao --demo --chave "$KEY" 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the demo set-up"; }
[ "$(q "select count(*) > 0 from kovra_fis.empresa" demonstracao)" = t ] || fail "the demo has no companies"
KOVRA_PASSWORD=faturista KOVRA_KEY_FILE=$KEY QT_QPA_PLATFORM=offscreen "$BIN/kovra-host" --headless \
  --server 127.0.0.1 --port "$PORT" --database demonstracao --user faturista >"$TOP/out" 2>&1 \
  || { cat "$TOP/out" >&2; fail "the demo login"; }
# the demo's logins, now on the server, do not open the office's database
connects faturista faturista && fail "a demo login connected to the office's database"

# an upgrade with nothing to deploy says so; one with a change says it and its time
"$SRC/db/kovra-db" upgrade escritorio --chave "$KEY" 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the upgrade"; }
grep -q "^kovra-db: escritorio is already at this version (its last change: " "$TOP/err" || { cat "$TOP/err" >&2; fail "the empty upgrade"; }
mkdir -p "$TOP/db/deploy/teste" "$TOP/db/revert/teste" "$TOP/db/verify/teste"
rm "$TOP/db/deploy/falha/quebra.sql"; sed -i '/^falha\/quebra /d' "$TOP/db/sqitch.plan"
echo "ALTER TABLE kovra.traducao_erro ADD COLUMN origem varchar(10);" >"$TOP/db/deploy/teste/origem.sql"
echo "ALTER TABLE kovra.traducao_erro DROP COLUMN origem;" >"$TOP/db/revert/teste/origem.sql"
echo "SELECT origem FROM kovra.traducao_erro WHERE false;" >"$TOP/db/verify/teste/origem.sql"
echo "teste/origem 2026-12-31T13:00:00Z Kovra <kovra@kovra.invalid> # a later version" >>"$TOP/db/sqitch.plan"
"$TOP/db/kovra-db" upgrade escritorio --chave "$KEY" 2>"$TOP/err" || { cat "$TOP/err" >&2; fail "the upgrade"; }
for s in "escritorio is at its change .*; deploying 1 change(s):" "  + teste/origem \.\. ok" \
         "escritorio is at this version: 1 change(s) in [0-9]* s"; do
  grep -q "^kovra-db: $s" "$TOP/err" || { cat "$TOP/err" >&2; fail "the upgrade does not say: $s"; }
done
# this version's kovra-db on a database the later one upgraded: refused, nothing deployed
"$SRC/db/kovra-db" upgrade escritorio --chave "$KEY" 2>"$TOP/err" && fail "an older kovra-db upgraded a newer database"
grep -q "escritorio carries changes of a later version of KOVRA (teste/origem)" "$TOP/err" || { cat "$TOP/err" >&2; fail "the refusal"; }
echo ok
