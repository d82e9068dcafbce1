#!/usr/bin/env bash
# A copy of the template database grown to a large plant's rows over some time, for the
# volume benchmark: kovra_volume_<size> (demo, 0.1y, 1y, 5y), made anew from kovra_template,
# which is never touched. 5y holds the headers (notes, orders, load lists, titles, incoming
# invoices) and the orders' items, not the notes' items: those of five years would take the
# disk of a shared machine.
#   scripts/bench-volume.sh 1y        (also: scripts/bench.sh --volume 1y)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
size=${1:?"uso: $0 demo|0.1y|1y|5y"}
case "$size" in
  demo) dias=0 itens=1 ;;
  0.1y) dias=36 itens=1 ;;
  1y) dias=365 itens=1 ;;
  5y) dias=1825 itens=2 ;;
  *) echo "bench-volume: tamanho desconhecido: $size (demo, 0.1y, 1y ou 5y)" >&2; exit 2 ;;
esac
"$ROOT/scripts/pg.sh" start
"$ROOT/scripts/db.sh"
eval "$("$ROOT/scripts/pg.sh" env)"
export PGHOST=$KOVRA_PGHOST PGPORT=$KOVRA_PGPORT PGUSER=$KOVRA_PGADMIN
db=kovra_volume_${size//./_}
q() { psql -X -q -t -A -d postgres -v ON_ERROR_STOP=1 -c "$1"; }
start=$(date +%s.%N)
q "DROP DATABASE IF EXISTS $db WITH (FORCE)"
q "CREATE DATABASE $db TEMPLATE kovra_template"
psql -X -q -d "$db" -v ON_ERROR_STOP=1 -v dias="$dias" -v itens="$itens" -f "$ROOT/bench/volume/volume.sql" >/dev/null
psql -X -q -d "$db" -v ON_ERROR_STOP=1 -c "VACUUM ANALYZE" >/dev/null
end=$(date +%s.%N)
psql -X -q -t -A -d "$db" -F ' ' -c "
  SELECT 'notas', count(*)::text FROM kovra_mat.nota_saida UNION ALL
  SELECT 'itens', count(*)::text FROM kovra_ven.item_saida_produto UNION ALL
  SELECT 'itens_pedido', count(*)::text FROM kovra_ven.item_pedido UNION ALL
  SELECT 'titulos_receber', count(*)::text FROM kovra_fin.titulo_receber UNION ALL
  SELECT 'titulos_pagar', count(*)::text FROM kovra_fin.titulo_pagar UNION ALL
  SELECT 'notas_entrada', count(*)::text FROM kovra_mat.nota_entrada UNION ALL
  SELECT 'tamanho', (pg_database_size(current_database()) / 1048576)::text || ' MB'" |
  sed "s/^/bench-volume: $db: /" >&2
awk -v s="$start" -v e="$end" -v d="$db" 'BEGIN { printf "bench-volume: %s grown in %.1f s\n", d, e - s }' >&2
