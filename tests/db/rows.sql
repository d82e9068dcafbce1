-- One line per table: its row count and a checksum of its rows, for comparing two builds.
-- What differs between two builds by nature is left out of the checksum: the time of day
-- (dates and times count by their day: the rows are dated when they load) and the secret
-- columns (encrypted with a random salt each time), and the keys a column's default takes from
-- a sequence (an update that writes history rows meets its rows in no set order). Likewise
-- the NF-e that closing the demo's stand-alone notes generates (a trigger per note) take
-- their keys in the order the update meets the notes, which is the plan the statistics of
-- the moment choose: their keys, the access key made of them and the columns that hold
-- them elsewhere are left out, the rest of those rows still counts.
SET search_path = pg_catalog;
\pset tuples_only on
\pset format unaligned
SELECT format('SELECT %L || '' | '' || count(*) || '' '' || coalesce(md5(string_agg(r, E''\n'' ORDER BY r)), ''-'') FROM (SELECT ROW(%s)::text r FROM %I.%I) x',
              n.nspname || '.' || c.relname,
              coalesce(string_agg(CASE WHEN a.atttypid IN ('timestamp'::regtype, 'timestamptz'::regtype, 'date'::regtype)
                                         OR format_type(a.atttypid, NULL) = 'oracle.date'
                                       THEN format('date_trunc(''day'', %I::timestamp)', a.attname)
                                       ELSE format('%I', a.attname) END, ', ' ORDER BY a.attnum)
                         FILTER (WHERE NOT EXISTS (SELECT 1 FROM kovra.coluna_segredo s
                                                    WHERE s.tabela = n.nspname || '.' || c.relname AND s.coluna = a.attname)
                                  AND (n.nspname || '.' || c.relname, a.attname::text) NOT IN (VALUES
                                        ('kovra_nfe.nota_fiscal', 'id_nota_fiscal'), ('kovra_nfe.nota_fiscal', 'chave_acesso'),
                                        ('kovra_nfe.item_nota_fiscal', 'id_nota_fiscal'), ('kovra_nfe.item_nota_fiscal', 'id_item_nota_fiscal'),
                                        ('kovra_mat.nota_saida', 'id_nota_fiscal'),
                                        ('kovra_mat.historico_alteracao_nf_saida', 'valor_anterior'),
                                        ('kovra_mat.historico_alteracao_nf_saida', 'valor_novo'))
                                  AND NOT EXISTS (SELECT 1 FROM pg_attrdef d WHERE d.adrelid = c.oid AND d.adnum = a.attnum
                                                     AND pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%')), 'NULL'),
              n.nspname, c.relname)
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
 WHERE c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'sqitch') AND n.nspname !~ '^pg_'
   AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = c.oid AND d.deptype = 'e')
 GROUP BY n.nspname, c.relname
 ORDER BY n.nspname, c.relname
\gexec
