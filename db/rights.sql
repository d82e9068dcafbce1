-- What the clerks' role kovra_user may do beyond the blanket grants of load.sh: only what
-- the modules need, so that one clerk's login can neither read nor change another
-- session's state, the audit trail, the configuration or another user's preferences.
-- Loaded last, once every table exists.

-- Session-private rows (the tables that stand for Oracle's temporary tables, and the
-- connection parameters the host publishes for DBSync): each session reads, changes
-- and deletes its own rows only, and writes rows of its own only. The views of the
-- ERP's names filter the same way; as security barriers, no function of the clerk's
-- sees the rows they filter out.
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT c.oid::regclass AS tabela FROM pg_class c
             JOIN pg_namespace n ON n.oid = c.relnamespace
             JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'sessao'
             JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum
            WHERE n.nspname LIKE 'kovra%' AND c.relkind = 'r'
              AND pg_get_expr(d.adbin, d.adrelid) LIKE '%sessao_atual()%' LOOP
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t.tabela);
    EXECUTE format('CREATE POLICY da_sessao ON %s USING (sessao = kovra.sessao_atual()) '
                   'WITH CHECK (sessao = kovra.sessao_atual())', t.tabela);
  END LOOP;
  FOR t IN SELECT c.oid::regclass AS visao FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE n.nspname LIKE 'kovra%' AND c.relkind = 'v'
              AND pg_get_viewdef(c.oid) LIKE '%sessao_atual()%' LOOP
    EXECUTE format('ALTER VIEW %s SET (security_barrier = true)', t.visao);
  END LOOP;
END $$;

-- The audit log takes new rows, in the clerk's own name, and nothing else.
REVOKE ALL ON kovra.log_kovra FROM kovra_user;
GRANT INSERT ON kovra.log_kovra TO kovra_user;
ALTER TABLE kovra.log_kovra ENABLE ROW LEVEL SECURITY;
CREATE POLICY no_proprio_nome ON kovra.log_kovra FOR INSERT
  WITH CHECK (usuario = upper(session_user::text));

-- Configuration, rights and error wording are the administrator's.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra.config_kovra, kovra.parameters, kovra.permissao_usuario, kovra.traducao_erro,
     kovra_nfe.parametros, kovra_fin.parametros
  FROM kovra_user;

-- Preferences: everybody's may be read, only one's own written.
ALTER TABLE kovra.preferencia_usuario ENABLE ROW LEVEL SECURITY;
CREATE POLICY le_todas ON kovra.preferencia_usuario FOR SELECT USING (true);
CREATE POLICY grava_proprias ON kovra.preferencia_usuario FOR INSERT
  WITH CHECK (username = upper(session_user::text));
CREATE POLICY altera_proprias ON kovra.preferencia_usuario FOR UPDATE
  USING (username = upper(session_user::text)) WITH CHECK (username = upper(session_user::text));
CREATE POLICY exclui_proprias ON kovra.preferencia_usuario FOR DELETE
  USING (username = upper(session_user::text));

-- The carrier operation types are the administrator's list.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_ven.tipo_operacao_transp, kovra_ven.parametro_exportacao FROM kovra_user;
