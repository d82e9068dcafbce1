-- An insert that takes its key from a sequence never meets a demo row: every sequence
-- starts above the greatest value of the columns it numbers (the column that owns it,
-- else those named after it: sq_x numbers id_x, sequencial_x or x).
DO $$ DECLARE s record; c record; maior numeric; v numeric; BEGIN
  FOR s IN SELECT q.schemaname, q.sequencename, coalesce(q.last_value, q.start_value - 1) atual, q.max_value
             FROM pg_sequences q WHERE q.schemaname LIKE 'kovra%' AND q.schemaname NOT LIKE '%@%' LOOP
    maior := s.atual;
    FOR c IN SELECT DISTINCT n.nspname, t.relname, a.attname
               FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid JOIN pg_namespace n ON n.oid = t.relnamespace
              WHERE t.relkind = 'r' AND n.nspname LIKE 'kovra%' AND a.attnum > 0 AND NOT a.attisdropped
                AND format_type(a.atttypid, NULL) IN ('numeric', 'integer', 'bigint', 'smallint')
                AND (a.attname IN ('id_' || substr(s.sequencename, 4), 'sequencial_' || substr(s.sequencename, 4),
                                   substr(s.sequencename, 4))
                     AND s.sequencename LIKE 'sq\_%'
                     OR EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass
                                   AND d.objid = format('%I.%I', s.schemaname, s.sequencename)::regclass
                                   AND d.refobjid = t.oid AND d.refobjsubid = a.attnum AND d.deptype IN ('a', 'i'))) LOOP
      EXECUTE format('SELECT max(%I) FROM %I.%I', c.attname, c.nspname, c.relname) INTO v;
      IF v > maior AND v < s.max_value THEN maior := v; END IF;
    END LOOP;
    IF maior > s.atual THEN PERFORM setval(format('%I.%I', s.schemaname, s.sequencename)::regclass, floor(maior)::bigint); END IF;
  END LOOP; END $$;
