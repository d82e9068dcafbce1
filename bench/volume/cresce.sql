-- The routine that grows one table of a copy of the demo database (never the template):
-- bench_volume.cresce copies the table's own rows, in key order and round again, into `total`
-- new rows keyed above its greatest key, `por_dia` of them a day up to `ate`. Every date and
-- time column of a copy moves by the distance from its seed's date column `data` to the
-- copy's day (a table without a date of its own, `data` null, keeps them), so that a title
-- keeps its term and a note its departure. `troca` gives a column an expression of its own
-- over g (the copy's number, from 1), k (its key), d (its dates' move) and s (the seed row):
-- the keys of the rows above it, numbers that must not repeat. The copies are written in the
-- order of g, as a plant writes its rows: a day's together, an order's items side by side.
-- Returns the key before the first copy, from which the rows below it reach these.
CREATE SCHEMA IF NOT EXISTS bench_volume;

CREATE OR REPLACE FUNCTION bench_volume.cresce(tabela regclass, chave text, data text, total bigint, por_dia int,
                                               troca jsonb DEFAULT '{}', ate date DEFAULT current_date)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  base numeric;
  sementes bigint;
  colunas text;
  valores text;
  primeiro_dia date := ate - ((total - 1) / por_dia)::int;
BEGIN
  EXECUTE format('SELECT coalesce(max(%I), 0), count(*) FROM %s', chave, tabela) INTO base, sementes;
  IF total <= 0 OR sementes = 0 THEN RETURN base; END IF;
  SELECT string_agg(format('%I', a.attname), ', ' ORDER BY a.attnum),
         string_agg(CASE
                      WHEN a.attname = chave THEN 'k'
                      WHEN troca ? a.attname THEN '(' || (troca ->> a.attname) || ')'
                      WHEN format_type(a.atttypid, NULL) IN ('oracle.date', 'date', 'timestamp without time zone',
                                                             'timestamp with time zone')
                        THEN format('s.%I + d', a.attname)
                      ELSE format('s.%I', a.attname)
                    END, ', ' ORDER BY a.attnum)
    INTO colunas, valores
    FROM pg_attribute a
   WHERE a.attrelid = tabela AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = '';
  EXECUTE format(
    'INSERT INTO %1$s (%2$s)
     SELECT %3$s
       FROM (SELECT t.*, row_number() OVER (ORDER BY t.%4$I) - 1 AS n FROM %1$s t) s
       JOIN LATERAL (SELECT g, $1 + g AS k,
                            coalesce(($2 + ((g - 1) / $3)::int) - %5$s, 0) * interval ''1 day'' AS d
                       FROM generate_series(s.n + 1, $4, $5) g) x ON true
      ORDER BY g',
    tabela, colunas, valores, chave, CASE WHEN data IS NULL THEN 'NULL::date' ELSE format('s.%I::date', data) END)
    USING base, primeiro_dia, por_dia, total, sementes;
  RETURN base;
END $$;
