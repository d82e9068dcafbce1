-- One line per object of the database and what defines it, for comparing two builds of it:
-- kind, name, description. Sqitch's registry (schema sqitch) is not the application's.
SET search_path = pg_catalog;
\pset tuples_only on
\pset format unaligned
\pset fieldsep ' | '
CREATE TEMP VIEW ns AS SELECT oid, nspname FROM pg_namespace
 WHERE nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast', 'sqitch') AND nspname !~ '^pg_(temp|toast_temp)';
CREATE TEMP VIEW ext AS SELECT classid, objid FROM pg_depend WHERE deptype = 'e';
WITH o(kind, name, descr) AS (
  SELECT 'schema', nspname, concat_ws(' ', pg_get_userbyid(nspowner), nspacl::text) FROM pg_namespace WHERE oid IN (SELECT oid FROM ns)
  UNION ALL SELECT 'extension', extname, concat_ws(' ', extversion, extnamespace::regnamespace) FROM pg_extension
  UNION ALL SELECT 'relation', n.nspname || '.' || c.relname,
         concat_ws(' ', c.relkind::text, c.relpersistence::text, c.reloptions::text, c.relacl::text, 'rls=' || c.relrowsecurity, 'force=' || c.relforcerowsecurity,
                   pg_get_userbyid(c.relowner))
    FROM pg_class c JOIN ns n ON n.oid = c.relnamespace
   WHERE c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f', 'c') AND (c.oid, 'pg_class'::regclass) NOT IN (SELECT objid, classid FROM ext)
  UNION ALL SELECT 'column', n.nspname || '.' || c.relname || '.' || a.attname,
         concat_ws(' ', format_type(a.atttypid, a.atttypmod), 'position=' || rank() OVER (PARTITION BY c.oid ORDER BY a.attnum),
                   CASE WHEN a.attnotnull THEN 'NOT NULL' END, 'default=' || pg_get_expr(d.adbin, d.adrelid),
                   nullif(a.attidentity::text, ''), nullif(a.attgenerated::text, ''), a.attcollation::regcollation::text, a.attacl::text)
    FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN ns n ON n.oid = c.relnamespace
    LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
   WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND a.attnum > 0 AND NOT a.attisdropped
     AND (c.oid, 'pg_class'::regclass) NOT IN (SELECT objid, classid FROM ext)
  UNION ALL SELECT 'constraint', n.nspname || '.' || c.relname || '.' || k.conname,
         concat_ws(' ', k.contype::text, pg_get_constraintdef(k.oid), CASE WHEN k.condeferrable THEN 'deferrable' END)
    FROM pg_constraint k JOIN pg_class c ON c.oid = k.conrelid JOIN ns n ON n.oid = c.relnamespace
  UNION ALL SELECT 'index', n.nspname || '.' || i.relname, pg_get_indexdef(i.oid)
    FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid JOIN ns n ON n.oid = i.relnamespace
   WHERE (x.indrelid, 'pg_class'::regclass) NOT IN (SELECT objid, classid FROM ext)
  UNION ALL SELECT 'sequence', s.schemaname || '.' || s.sequencename,
         concat_ws(' ', s.data_type, s.start_value, s.min_value, s.max_value, s.increment_by, s.cycle, s.cache_size, 'value=' || s.last_value)
    FROM pg_sequences s WHERE s.schemaname IN (SELECT nspname FROM ns)
  UNION ALL SELECT 'routine', p.oid::regprocedure::text,
         concat_ws(' ', md5(pg_get_functiondef(p.oid)), p.proacl::text, pg_get_userbyid(p.proowner))
    FROM pg_proc p JOIN ns n ON n.oid = p.pronamespace
   WHERE (p.oid, 'pg_proc'::regclass) NOT IN (SELECT objid, classid FROM ext) AND p.prokind <> 'a'
  UNION ALL SELECT 'view', n.nspname || '.' || c.relname, md5(pg_get_viewdef(c.oid))
    FROM pg_class c JOIN ns n ON n.oid = c.relnamespace WHERE c.relkind IN ('v', 'm')
     AND (c.oid, 'pg_class'::regclass) NOT IN (SELECT objid, classid FROM ext)
  UNION ALL SELECT 'trigger', concat(t.tgrelid::regclass, '.', t.tgname), concat_ws(' ', pg_get_triggerdef(t.oid), t.tgenabled::text)
    FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN ns n ON n.oid = c.relnamespace WHERE NOT t.tgisinternal
  UNION ALL SELECT 'policy', concat(p.polrelid::regclass, '.', p.polname),
         concat_ws(' ', p.polcmd::text, p.polpermissive, p.polroles::regrole[]::text, pg_get_expr(p.polqual, p.polrelid), pg_get_expr(p.polwithcheck, p.polrelid))
    FROM pg_policy p
  UNION ALL SELECT 'operator', o.oid::regoperator::text, o.oprcode::text FROM pg_operator o JOIN ns n ON n.oid = o.oprnamespace
   WHERE (o.oid, 'pg_operator'::regclass) NOT IN (SELECT objid, classid FROM ext)
  UNION ALL SELECT 'default rights', concat_ws(' ', coalesce(d.defaclnamespace::regnamespace::text, '*'), d.defaclobjtype::text), d.defaclacl::text
    FROM pg_default_acl d
  UNION ALL SELECT 'foreign server', s.srvname, concat_ws(' ', s.srvoptions::text, s.srvacl::text) FROM pg_foreign_server s
  UNION ALL SELECT 'comment', concat_ws(' ', (pg_identify_object(d.classoid, d.objoid, d.objsubid)).type, (pg_identify_object(d.classoid, d.objoid, d.objsubid)).identity),
         d.description
    FROM pg_description d WHERE (d.classoid, d.objoid) NOT IN (SELECT classid, objid FROM ext)
     AND (pg_identify_object(d.classoid, d.objoid, d.objsubid)).schema IN (SELECT nspname FROM ns)
)
SELECT kind, name, coalesce(descr, '') FROM o ORDER BY 1, 2, 3;
