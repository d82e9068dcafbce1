#!/usr/bin/env bash
# This checkout's own settings of the demo, kept in var/checkout.env (edit it to choose), so
# that two checkouts on one machine run their demos at once:
#   KOVRA_SANDBOX_OFFSET  each stand-in of the sandbox on its demo port plus this (0: the
#                         demo's own ports, 18025 to 18587)
#   KOVRA_PDF_QUEUE, KOVRA_TEXT_QUEUE  the names of the checkout's two print queues
# Made on the first run: the demo's ports when they are free, else the first offset (1000,
# 2000 ...) whose ports all are; the queues KOVRA_PDF_<checkout> and KOVRA_TEXTO_<checkout>,
# named after the checkout's folder (with its path's hash too when another checkout of that
# folder name has them). A port taken since by another program moves the offset again.
#   scripts/checkout.sh env [--not N]  the settings, as an export line (--not N: offset N's
#                                     ports were found taken, whatever they answer now)
#   scripts/checkout.sh demo-ports    the demo database's addresses of the stand-ins moved to
#                                     the offset (connection from PGHOST/PGPORT/PGUSER), and
#                                     those of the build's kovra.ini beside kovra-host
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FILE="$ROOT/var/checkout.env"
INSTANCE="kovra-$(printf '%s' "$ROOT" | md5sum | cut -c1-8)"
NAME=$(basename "$ROOT" | tr -c 'A-Za-z0-9_\n-' '_')
mkdir -p "$ROOT/var"
# shellcheck disable=SC1090
[ -f "$FILE" ] && . "$FILE"

ports() { "$ROOT/build/bin/kovra-sandbox" --ports 2>/dev/null | cut -d' ' -f2; }
busy() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# our own sandbox, still up, holds its ports
ours_running() {
  local pid
  pid=$(cat "$ROOT/var/sandbox/sandbox.pid" 2>/dev/null || true)
  [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = kovra-sandbox ]
}
all_free() {
  local p
  for p in $(ports); do busy $((p + $1)) && return 1; done
  return 0
}

choose() {
  local offset=${KOVRA_SANDBOX_OFFSET:-} taken=${1:-}
  if [ -z "$offset" ] || [ "$offset" = "$taken" ] || { ! ours_running && ! all_free "$offset"; }; then
    local from=${offset:-0} o
    offset=
    for o in 0 1000 2000 3000 4000 5000 6000 7000 8000 9000; do
      [ "$o" != "$taken" ] || continue
      if all_free "$o"; then offset=$o; break; fi
    done
    [ -n "$offset" ] || { echo "checkout.sh: no free set of ports for the sandbox (offsets 0 to 9000 busy)" >&2; exit 1; }
    [ "$from" = "$offset" ] || echo "checkout.sh: the sandbox's ports at offset $from are busy; it takes offset $offset" >&2
  fi
  local pdf=${KOVRA_PDF_QUEUE:-} text=${KOVRA_TEXT_QUEUE:-}
  uri() { lpstat -v "$1" 2>/dev/null | sed -n 's/^device for [^:]*: //p' || true; }
  # the machine-wide names of before (KOVRA_PDF, KOVRA_TEXTO) give way to the checkout's own
  if [ -z "$pdf" ] || [ "$pdf" = KOVRA_PDF ]; then
    pdf=KOVRA_PDF_$NAME
    u=$(uri "$pdf")
    [ -z "$u" ] || [ "$u" = "cups-pdf:/$INSTANCE" ] || pdf="KOVRA_PDF_${NAME}_${INSTANCE#kovra-}"
  fi
  if [ -z "$text" ] || [ "$text" = KOVRA_TEXTO ]; then
    text=KOVRA_TEXTO_$NAME
    u=$(uri "$text")
    [ -z "$u" ] || [ "$u" = "kovra-pasta:$ROOT/var/print" ] || text="KOVRA_TEXTO_${NAME}_${INSTANCE#kovra-}"
  fi
  printf '# this checkout'"'"'s demo settings (scripts/checkout.sh)\nKOVRA_SANDBOX_OFFSET=%s\nKOVRA_PDF_QUEUE=%s\nKOVRA_TEXT_QUEUE=%s\n' \
    "$offset" "$pdf" "$text" >"$FILE.new"
  mv "$FILE.new" "$FILE"
  echo "export KOVRA_SANDBOX_OFFSET=$offset KOVRA_PDF_QUEUE=$pdf KOVRA_TEXT_QUEUE=$text"
}

# Every address of a stand-in in the demo's rows (127.0.0.1:PORT in a text, or a port column
# holding the port) follows the offset; the offset applied is kept as a setting of the database.
demo_ports() {
  local db=kovra_demo list
  list=$(ports | paste -sd, -)
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" >/dev/null <<SQL
SELECT set_config('kovra.portas', '$list', false), set_config('kovra.deslocamento', '${KOVRA_SANDBOX_OFFSET:-0}', false);
DO \$\$
DECLARE
  antes int := coalesce(nullif((SELECT split_part(c, '=', 2) FROM pg_db_role_setting, unnest(setconfig) c
                                WHERE setdatabase = (SELECT oid FROM pg_database WHERE datname = current_database())
                                  AND setrole = 0 AND c LIKE 'kovra.deslocamento_sandbox=%'), ''), '0')::int;
  agora int := current_setting('kovra.deslocamento')::int;
  portas int[] := string_to_array(current_setting('kovra.portas'), ',')::int[];
  c record;
  p int;
  texto text;
  numeros text;
BEGIN
  IF antes = agora THEN RETURN; END IF;
  numeros := (SELECT string_agg((x + antes)::text, ',') FROM unnest(portas) x);
  FOR c IN SELECT table_schema s, table_name t, column_name n, data_type d FROM information_schema.columns
           JOIN information_schema.tables USING (table_schema, table_name)
           WHERE table_schema LIKE 'kovra%' AND table_type = 'BASE TABLE'
             AND (data_type IN ('text', 'character varying')
                  OR (data_type IN ('numeric', 'integer', 'bigint', 'smallint') AND column_name LIKE '%port%')) LOOP
    BEGIN
      IF c.d IN ('text', 'character varying') THEN
        texto := format('%I', c.n);
        FOREACH p IN ARRAY portas LOOP
          texto := format('replace(%s, %L, %L)', texto, '127.0.0.1:' || (p + antes), '127.0.0.1:' || (p + agora));
        END LOOP;
        EXECUTE format('UPDATE %I.%I SET %I = %s WHERE %I ~ %L', c.s, c.t, c.n, texto, c.n, '127\.0\.0\.1:[0-9]');
        IF c.n LIKE '%port%' THEN
          EXECUTE format('UPDATE %I.%I SET %I = (%I::int + %s)::text WHERE %I = ANY (string_to_array(%L, %L))',
                         c.s, c.t, c.n, c.n, agora - antes, c.n, numeros, ',');
        END IF;
      ELSE
        EXECUTE format('UPDATE %I.%I SET %I = %I + %s WHERE %I = ANY (string_to_array(%L, %L)::int[])',
                       c.s, c.t, c.n, c.n, agora - antes, c.n, numeros, ',');
      END IF;
    EXCEPTION WHEN OTHERS THEN
      RAISE NOTICE '%.%.%: %', c.s, c.t, c.n, SQLERRM;  -- a protected row keeps its address
    END;
  END LOOP;
  EXECUTE format('ALTER DATABASE %I SET kovra.deslocamento_sandbox = %L', current_database(), agora);
END
\$\$;
SQL
}

# The same in the settings file the build put beside the host; the offset applied is its last line.
demo_ini() {
  local file=$1 before now=${KOVRA_SANDBOX_OFFSET:-0} p args=()
  [ -f "$file" ] || return 0
  before=$(sed -n 's/^; sandbox offset \([0-9]*\)$/\1/p' "$file")
  before=${before:-0}
  [ "$before" = "$now" ] && return 0
  for p in $(ports); do args+=(-e "s/127\.0\.0\.1:$((p + before))\b/127.0.0.1:$((p + now))/g"); done
  sed -i "${args[@]}" -e '/^; sandbox offset [0-9]*$/d' "$file"
  echo "; sandbox offset $now" >>"$file"
}

case "${1:-}" in
  env) [ "${2:-}" != --not ] || [ -n "${3:-}" ] || { echo "usage: $0 env [--not OFFSET]" >&2; exit 2; }
       choose "${3:-}" ;;
  demo-ports) demo_ports; demo_ini "$ROOT/build/bin/kovra.ini" ;;
  *) echo "usage: $0 env [--not OFFSET]|demo-ports" >&2; exit 2 ;;
esac
