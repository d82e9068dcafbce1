#!/usr/bin/env bash
# The change plan on a copy of the template database: Sqitch's verify passes; every change
# after @v1 reverts (each revert script takes back what its deploy made) and deploys again to
# the same catalogue; deploying the plan again changes nothing; an installed database takes a later change that alters a
# table and keeps the table's rows; a revert to the tag before takes back exactly that
# change; a change that fails stops the deploy with its message, the database staying at
# the change before it.
#   tests/db/PlanTest.sh SOURCE_DIR
set -euo pipefail
SRC=$1
eval "$("$SRC/scripts/pg.sh" env)"
export PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN KOVRA_KEY_FILE
DB=kovra_plan_$$
WORK=$(mktemp -d /tmp/kovra-plan.XXXXXX)
q() { psql -X -q -t -A -d "$1" -v ON_ERROR_STOP=1 -c "$2"; }
cleanup() { q postgres "DROP DATABASE IF EXISTS $DB WITH (FORCE)" >/dev/null || true; rm -rf "$WORK"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
q postgres "CREATE DATABASE $DB TEMPLATE kovra_template" >/dev/null
cp -r "$SRC/db" "$WORK/db"
cd "$WORK/db"
TARGET=$(./target.sh "$DB")
sq() { sqitch "$1" --client "$WORK/db/psql.sh" "${@:2}" "$TARGET"; }
changes() { q "$DB" "SELECT string_agg(change, ' ' ORDER BY committed_at, change) FROM sqitch.changes"; }

sq verify >"$WORK/verify.out" 2>&1 || { cat "$WORK/verify.out" >&2; fail "sqitch verify on the template"; }

# the catalogue without the sequences' positions: a deploy that inserts rows takes numbers,
# and a revert does not give them back
catalogue() { psql -X -q -d "$DB" -v ON_ERROR_STOP=1 -f "$SRC/tests/db/catalogue.sql" | sed -E '/^ *sequence /s/ value=[0-9]*$//'; }

# every change after @v1 back, then forward again: the same catalogue, the same changes
catalogue >"$WORK/catalogue.txt"
before=$(changes)
# the template carries the demo: its rows go back and come again with the changes
sq revert -y --to @v1 --set demo=1 >"$WORK/revert.out" 2>&1 || { cat "$WORK/revert.out" >&2; fail "reverting the changes after @v1"; }
# the changes of the plan up to @v1, by name, against those the database has
names() { q "$DB" "SELECT string_agg(change, ' ' ORDER BY change COLLATE \"C\") FROM sqitch.changes"; }
at_v1=$(awk '/^@v1 /{exit} /^[^@%#[:space:]]/{print $1}' sqitch.plan | LC_ALL=C sort | paste -sd' ')
[ "$(names)" = "$at_v1" ] || fail "the revert to @v1 did not leave the changes up to @v1: $(names)"
"$WORK/db/load.sh" --demo "$DB" || fail "deploying the changes after @v1 again"
[ "$(changes)" = "$before" ] || fail "deploying after @v1 again deployed other changes: $(changes)"
catalogue >"$WORK/catalogue-again.txt"
diff "$WORK/catalogue.txt" "$WORK/catalogue-again.txt" >&2 \
  || fail "the changes after @v1, reverted and deployed again, give another catalogue (- the template, + again)"

# again: nothing to deploy, nothing changed
describe() { psql -X -q -d "$DB" -v ON_ERROR_STOP=1 -f "$SRC/tests/db/catalogue.sql"; psql -X -q -d "$DB" -v ON_ERROR_STOP=1 -f "$SRC/tests/db/rows.sql"; }
describe >"$WORK/before.txt"
before=$(changes)
"$WORK/db/load.sh" "$DB" || fail "deploying the plan again"
[ "$(changes)" = "$before" ] || fail "deploying the plan again deployed changes"
describe >"$WORK/after.txt"
diff "$WORK/before.txt" "$WORK/after.txt" >&2 || fail "deploying the plan again changed the database"

# an office's row, then the next version alters its table
q "$DB" "INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES ('PLAN-CHECK', 'da versão instalada')" >/dev/null
mkdir -p deploy/teste revert/teste verify/teste
# the installed version ends at a tag of its own, whatever the plan holds after @v1
echo "@instalada $(date -u +%Y-%m-%dT%H:%M:%SZ) Kovra <kovra@kovra.invalid> # the version installed" >>sqitch.plan
cat >deploy/teste/traducao_erro_origem.sql <<'SQL'
ALTER TABLE kovra.traducao_erro ADD COLUMN origem varchar(30) DEFAULT 'instalada' NOT NULL;
SQL
echo "ALTER TABLE kovra.traducao_erro DROP COLUMN origem;" >revert/teste/traducao_erro_origem.sql
echo "SELECT origem FROM kovra.traducao_erro WHERE false;" >verify/teste/traducao_erro_origem.sql
echo "teste/traducao_erro_origem 2026-12-31T13:00:00Z Kovra <kovra@kovra.invalid> # where a translation came from" >>sqitch.plan
"$WORK/db/load.sh" "$DB" || fail "deploying the later change"
[ "$(q "$DB" "SELECT mensagem || '/' || origem FROM kovra.traducao_erro WHERE padrao = 'PLAN-CHECK'")" = "da versão instalada/instalada" ] \
  || fail "the row is not there after the change that altered its table"
[ "$(changes)" = "$before teste/traducao_erro_origem" ] || fail "the later change is not the one deployed: $(changes)"

# back to the tag: exactly the later change goes
sq revert -y --to @instalada >/dev/null || fail "revert to @instalada"
[ "$(changes)" = "$before" ] || fail "the revert to @instalada took back other changes: $(changes)"
[ -z "$(q "$DB" "SELECT 1 FROM pg_attribute WHERE attrelid = 'kovra.traducao_erro'::regclass AND attname = 'origem' AND NOT attisdropped")" ] \
  || fail "the reverted column is still there"
[ "$(q "$DB" "SELECT mensagem FROM kovra.traducao_erro WHERE padrao = 'PLAN-CHECK'")" = "da versão instalada" ] || fail "the revert lost the row"

# a change that fails: the deploy stops there, naming it; the change before it stays
"$WORK/db/load.sh" "$DB" || fail "deploying the later change again"
cat >deploy/teste/tabela_boa.sql <<'SQL'
CREATE TABLE kovra.teste_plano_boa (id numeric(10) PRIMARY KEY);
SQL
cat >deploy/teste/tabela_ma.sql <<'SQL'
CREATE TABLE kovra.teste_plano_ma (id numeric(10) PRIMARY KEY);
INSERT INTO kovra.teste_plano_ma VALUES (1), (1);
SQL
for c in tabela_boa tabela_ma; do
  echo "DROP TABLE kovra.teste_plano_${c#tabela_};" >"revert/teste/$c.sql"
  echo "SELECT 'kovra.teste_plano_${c#tabela_}'::regclass;" >"verify/teste/$c.sql"
  echo "teste/$c 2026-12-31T13:00:00Z Kovra <kovra@kovra.invalid> # $c" >>sqitch.plan
done
if "$WORK/db/load.sh" "$DB" 2>"$WORK/fail.err"; then fail "the deploy of a failing change succeeded"; fi
grep -q "teste/tabela_ma" "$WORK/fail.err" || { cat "$WORK/fail.err" >&2; fail "the failure does not name the change"; }
grep -q "duplicate key" "$WORK/fail.err" || { cat "$WORK/fail.err" >&2; fail "the failure does not give the database's message"; }
[ "$(changes)" = "$before teste/traducao_erro_origem teste/tabela_boa" ] || fail "not at the change before the failing one: $(changes)"
[ -n "$(q "$DB" "SELECT to_regclass('kovra.teste_plano_boa')")" ] || fail "the change before the failing one is gone"
[ -z "$(q "$DB" "SELECT to_regclass('kovra.teste_plano_ma')")" ] || fail "the failing change left its table"
sq status >"$WORK/status.out" 2>&1 || true; grep -q "teste/tabela_boa" "$WORK/status.out" || { cat "$WORK/status.out" >&2; fail "sqitch status does not say the last change deployed"; }
echo "PlanTest: ok"
