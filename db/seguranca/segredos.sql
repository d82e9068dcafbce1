-- Stored secrets: the passwords and codes the modules hand to outside services. Each is
-- kept encrypted with the key of the host's installation, which is no part of the database:
-- the host hands it to its session as the setting kovra.chave_segredos (the load too, for
-- the demo's). The clerks' role may not read the columns (db/rights.sql); a module reads
-- one value through kovra.segredo, and the CSRT never leaves the database
-- (kovra_nfe.hash_csrt).
CREATE SCHEMA IF NOT EXISTS cripto;
REVOKE ALL ON SCHEMA cripto FROM PUBLIC;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA cripto;
INSERT INTO kovra.coluna_segredo (tabela, coluna, chave, empresa, entregue) VALUES
  ('kovra_nfe.parametros', 'senha_certificado', 'codigo_empresa', true, true),
  ('kovra_nfe.parametros', 'edoc_senha', 'codigo_empresa', true, true),
  ('kovra_nfe.parametros', 'senha_email', 'codigo_empresa', true, true),
  ('kovra_nfe.parametros', 'xml_senha', 'codigo_empresa', true, true),
  ('kovra_nfe.parametros', 'codigo_csrt_resp_tecnico', 'codigo_empresa', true, false),
  ('kovra_pdv.parametros', 'edoc_senha', 'codigo_empresa', true, true),
  ('kovra_fis.empresa', 'senha_faturamento', 'codigo_empresa', true, true),
  ('kovra_fis.seguradora', 'senha_web_service', 'id_seguradora', false, true),
  ('kovra_mat.integracao_api', 'senha', 'id_integracao_api', false, true),
  ('kovra_mat.integracao_api', 'usuario', 'id_integracao_api', false, true),
  ('kovra_mat.integracao_api', 'token', 'id_integracao_api', false, true),
  ('kovra_ven.parametros', 'web_service_senha', 'codigo_empresa', true, true),
  ('kovra_ven.parametros', 'senha_safe_trace', 'codigo_empresa', true, true),
  ('kovra.config_kovra', 'token_plugboleto', NULL, false, true),
  ('kovra.config_kovra', 'hash_servico_cep', NULL, false, true);

-- The key this session was handed; p_segredo names the secret for the message.
CREATE OR REPLACE FUNCTION kovra.chave_segredos(p_segredo text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  k text := nullif(current_setting('kovra.chave_segredos', true), '');
BEGIN
  IF k IS NULL THEN
    RAISE EXCEPTION 'Regra dos segredos: % só se abre com a chave desta instalação, que não foi entregue a esta sessão.',
      p_segredo USING ERRCODE = '28000';
  END IF;
  RETURN k;
END $$;

-- A value as it is stored: encrypted, once (a value already encrypted stays as it is).
CREATE OR REPLACE FUNCTION kovra.cifra_segredo(p_valor text, p_segredo text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_valor IS NULL OR p_valor = '' THEN RETURN NULL; END IF;
  IF p_valor LIKE 'cifra:%' THEN RETURN p_valor; END IF;
  RETURN 'cifra:' || translate(encode(cripto.pgp_sym_encrypt(p_valor, kovra.chave_segredos(p_segredo), 'cipher-algo=aes256'),
                                      'base64'), E'\n', '');
END $$;

-- A stored value in clear. The messages name the secret, never its value or the key.
CREATE OR REPLACE FUNCTION kovra.decifra_segredo(p_valor text, p_segredo text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  k text;
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  IF p_valor NOT LIKE 'cifra:%' THEN
    RAISE EXCEPTION 'Regra dos segredos: % está gravado sem cifra; grave-o de novo.', p_segredo;
  END IF;
  k := kovra.chave_segredos(p_segredo);
  BEGIN
    RETURN cripto.pgp_sym_decrypt(decode(substr(p_valor, 7), 'base64'), k);
  EXCEPTION WHEN OTHERS THEN
    RAISE EXCEPTION 'Regra dos segredos: a chave entregue a esta sessão não abre %.', p_segredo USING ERRCODE = '28000';
  END;
END $$;

-- Row trigger of every table with secrets: what is written in clear is stored encrypted.
CREATE OR REPLACE FUNCTION kovra.cifra_segredos() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  c text;
  v text;
BEGIN
  FOREACH c IN ARRAY TG_ARGV LOOP
    v := to_jsonb(NEW) ->> c;
    IF v IS NOT NULL AND v NOT LIKE 'cifra:%' THEN
      NEW := jsonb_populate_record(NEW, jsonb_build_object(c,
               kovra.cifra_segredo(v, format('%s.%s.%s', TG_TABLE_SCHEMA, TG_TABLE_NAME, c))));
    END IF;
  END LOOP;
  RETURN NEW;
END $$;

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT tabela, array_agg(coluna::text ORDER BY coluna) colunas FROM kovra.coluna_segredo GROUP BY tabela LOOP
    EXECUTE format('CREATE TRIGGER cifra_segredos BEFORE INSERT OR UPDATE OF %s ON %s FOR EACH ROW '
                   'EXECUTE FUNCTION kovra.cifra_segredos(%s)',
                   (SELECT string_agg(quote_ident(c), ', ') FROM unnest(t.colunas) c), t.tabela,
                   (SELECT string_agg(quote_literal(c), ', ') FROM unnest(t.colunas) c));
    -- what the schema files themselves wrote
    EXECUTE format('UPDATE %s SET %s', t.tabela,
                   (SELECT string_agg(format('%I = %I', c, c), ', ') FROM unnest(t.colunas) c));
  END LOOP;
END $$;

-- Who may read a secret: an ERP user (a member of kovra_user), and for a company's secret
-- only of a company this session may use.
CREATE OR REPLACE FUNCTION kovra.confere_segredo(p_segredo text, p_empresa numeric) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT pg_has_role(session_user, 'kovra_user', 'MEMBER') THEN
    RAISE EXCEPTION 'Regra dos segredos: o usuário % não tem direito de ler %.', session_user, p_segredo
      USING ERRCODE = '42501';
  END IF;
  IF p_empresa IS NOT NULL AND NOT EXISTS (SELECT 1 FROM kovra.empresas_permitidas e WHERE e.codigo_empresa = p_empresa) THEN
    RAISE EXCEPTION 'Regra dos segredos: % da empresa % não se lê nesta sessão, que não trabalha com essa empresa.',
      p_segredo, p_empresa USING ERRCODE = '42501';
  END IF;
END $$;

-- The one value a module's call needs: the secret named 'schema.table.column' of the row
-- p_chave (a company's code, an insurer, an integration; none for a table of one row), in
-- clear. Null when the row or the value is missing.
CREATE OR REPLACE FUNCTION kovra.segredo(p_segredo varchar, p_chave numeric) RETURNS varchar
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  s kovra.coluna_segredo;
  v text;
BEGIN
  SELECT * INTO s FROM kovra.coluna_segredo c WHERE c.tabela || '.' || c.coluna = p_segredo;
  IF NOT FOUND OR NOT s.entregue THEN
    RAISE EXCEPTION 'Regra dos segredos: % não é um segredo que se entregue.', p_segredo USING ERRCODE = '42501';
  END IF;
  PERFORM kovra.confere_segredo(p_segredo, CASE WHEN s.empresa THEN p_chave END);
  IF s.chave IS NULL THEN
    EXECUTE format('SELECT %I FROM %s LIMIT 1', s.coluna, s.tabela) INTO v;
  ELSE
    EXECUTE format('SELECT %I FROM %s WHERE %I = $1', s.coluna, s.tabela, s.chave) INTO v USING p_chave;
  END IF;
  RETURN kovra.decifra_segredo(v, p_segredo);
END $$;

-- The technical responsible's hash of a document (hashCSRT of NF-e, CT-e and MDF-e): SHA-1
-- of the company's CSRT followed by the document's access key, in Base64. Null when the
-- company does not send it (envia_hash_resp_tecnico not 1), has no CSRT, or the key is blank.
CREATE OR REPLACE FUNCTION kovra_nfe.hash_csrt(p_empresa numeric, p_chave_acesso varchar) RETURNS varchar
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  espacos constant text := E' \t\n\r\f\v';
  chave text := btrim(p_chave_acesso, espacos);
  envia numeric;
  cifrado text;
  csrt text;
BEGIN
  IF chave IS NULL OR chave = '' THEN RETURN NULL; END IF;
  PERFORM kovra.confere_segredo('kovra_nfe.parametros.codigo_csrt_resp_tecnico', p_empresa);
  SELECT coalesce(p.envia_hash_resp_tecnico, 0), p.codigo_csrt_resp_tecnico INTO envia, cifrado
    FROM kovra_nfe.parametros p WHERE p.codigo_empresa = p_empresa;
  IF envia IS DISTINCT FROM 1 THEN RETURN NULL; END IF;
  csrt := btrim(kovra.decifra_segredo(cifrado, 'kovra_nfe.parametros.codigo_csrt_resp_tecnico'), espacos);
  IF csrt IS NULL OR csrt = '' THEN RETURN NULL; END IF;
  RETURN encode(cripto.digest(convert_to(csrt || chave, 'UTF8'), 'sha1'), 'base64');
END $$;
