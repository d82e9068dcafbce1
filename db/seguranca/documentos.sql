-- Authorised fiscal documents and the counters that number them. An NF-e, NFC-e, CT-e or
-- MDF-e that the tax authority authorised (it holds the authority's protocol and is past
-- typing) keeps its number, series, key, protocol and stored XML: a value once there never
-- changes nor goes; its situation moves on to processing (a cancellation under way),
-- authorised again, cancelled or closed, never back to typing, and a cancelled one stays
-- so; it is never deleted, nor is the outbound note it belongs to. The numbering
-- counters only move forward. A statement that breaks a rule is refused naming the rule,
-- the table and the column. The rules bind every login but the cluster's superuser, who
-- can lift any of them anyway.

-- (PL/pgSQL keeps its plan: the rules ask at every write of a document)
CREATE OR REPLACE FUNCTION kovra.regras_valem() RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN NOT coalesce((SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user), false);
END $$;
INSERT INTO kovra.documento_autorizado (tabela, chave, situacao, protocolo, fixas) VALUES
  ('kovra_nfe.nota_fiscal', 'id_nota_fiscal', 'situacao', 'numero_protocolo',
   '{id_nota_fiscal,codigo_empresa,modelo,serie,numero,chave_acesso,numero_protocolo,arquivo_nfe,sequencial_nota_saida,'
   'numero_protocolo_cancelamento,xml_cancelamento}'),
  ('kovra_fis.cte', 'id_cte', 'situacao', 'numero_protocolo',
   '{id_cte,codigo_empresa,modelo_documento_fiscal,serie,numero_documento,chave_acesso,numero_protocolo,arquivo_cte,'
   'numero_protocolo_cancelamento,xml_cancelamento}'),
  ('kovra_fis.mdfe', 'id_mdfe', 'situacao', 'numero_protocolo',
   '{id_mdfe,codigo_empresa,modelo,serie,numero_mdfe,chave_acesso,numero_protocolo,arquivo_mdfe,'
   'numero_protocolo_cancelamento,xml_cancelamento,numero_protocolo_encerramento}'),
  ('kovra_pdv.cupom', 'id_cupom', 'situacao', 'numero_protocolo',
   '{id_cupom,codigo_empresa,serie,numero_cupom,chave_acesso,numero_protocolo,xml_sefaz,cancelamento_protocolo}');

-- Each document's rule is a trigger function of its own, written from its row above: it reads
-- the row's columns by name, so that a change of a document's situation costs what the rule
-- checks and not a copy of the whole row (its text and XML with it). Values compare as text.
CREATE OR REPLACE FUNCTION kovra.gera_protecao_documento(d kovra.documento_autorizado) RETURNS void
LANGUAGE plpgsql AS $g$
DECLARE
  funcao text := format('kovra.%I', 'protege_' || replace(d.tabela, '.', '_'));
  mudou text;
  fixas text;
BEGIN
  SELECT string_agg(format('OLD.%1$I::text IS DISTINCT FROM NEW.%1$I::text', c), ' OR ' ORDER BY n)
    INTO mudou FROM unnest(d.fixas || d.situacao) WITH ORDINALITY u(c, n);
  SELECT string_agg(format(
           '    IF nullif(OLD.%1$I::text, '''') IS NOT NULL AND OLD.%1$I::text IS DISTINCT FROM NEW.%1$I::text THEN'
           ' RAISE EXCEPTION ''Regra do documento autorizado: %%.%% não muda depois da autorização.'', nome, %2$L'
           ' USING ERRCODE = ''23001''; END IF;', c, c), E'\n' ORDER BY n)
    INTO fixas FROM unnest(d.fixas) WITH ORDINALITY u(c, n);
  EXECUTE format($f$
CREATE OR REPLACE FUNCTION %1$s() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $b$
DECLARE
  nome constant text := %2$L;
  protegido boolean := false;
  qualifica boolean := false;
  mudou boolean := false;
  de text;
  para text;
BEGIN
  IF TG_OP <> 'INSERT' THEN
    protegido := EXISTS (SELECT 1 FROM kovra.documento_protegido p WHERE p.tabela = nome AND p.id = OLD.%3$I::numeric);
  END IF;
  IF TG_OP <> 'DELETE' THEN
    qualifica := NEW.%4$I::text IN ('A', 'C', 'E') AND nullif(NEW.%5$I::text, '') IS NOT NULL;
  END IF;
  -- neither protected nor to be: nothing to check or record
  IF NOT (protegido OR qualifica) THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF NOT kovra.regras_valem() THEN
    -- (asked here only: the rules below compare each column themselves)
    IF TG_OP = 'UPDATE' THEN
      mudou := %6$s;
    END IF;
    IF protegido AND (TG_OP = 'DELETE' OR mudou) THEN
      DELETE FROM kovra.documento_protegido p WHERE p.tabela = nome AND p.id = OLD.%3$I::numeric;
    END IF;
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;

  IF protegido THEN
    IF TG_OP = 'DELETE' THEN
      RAISE EXCEPTION 'Regra do documento autorizado: %% não se exclui depois da autorização (%%.%% preenchido).',
        nome, nome, %5$L USING ERRCODE = '23001';
    END IF;
%7$s
    de := OLD.%4$I::text;
    para := coalesce(NEW.%4$I::text, '');
    IF para <> de AND NOT (de IN ('A', 'P', 'E') AND para IN ('A', 'P', 'C', 'E')) THEN
      RAISE EXCEPTION 'Regra do documento autorizado: %%.%% não passa de ''%%'' a ''%%'' depois da autorização.',
        nome, %4$L, de, para USING ERRCODE = '23001';
    END IF;
  END IF;
  IF qualifica THEN
    INSERT INTO kovra.documento_protegido (tabela, id) VALUES (nome, NEW.%3$I::numeric) ON CONFLICT DO NOTHING;
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $b$
$f$, funcao, d.tabela, d.chave, d.situacao, d.protocolo, mudou, fixas);
  EXECUTE format('CREATE TRIGGER protege_documento BEFORE INSERT OR UPDATE OR DELETE ON %s FOR EACH ROW '
                 'EXECUTE FUNCTION %s()', d.tabela, funcao);
END $g$;

-- Puts every document that stands authorised, cancelled or closed with its protocol on the
-- list (the end of the demo load).
CREATE OR REPLACE FUNCTION kovra.registra_documentos_autorizados() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  d kovra.documento_autorizado;
BEGIN
  FOR d IN SELECT * FROM kovra.documento_autorizado LOOP
    EXECUTE format('INSERT INTO kovra.documento_protegido (tabela, id) SELECT %L, %I FROM %s'
                   ' WHERE %I IN (''A'', ''C'', ''E'') AND nullif(%I, '''') IS NOT NULL ON CONFLICT DO NOTHING',
                   d.tabela, d.chave, d.tabela, d.situacao, d.protocolo);
  END LOOP;
END $$;

SELECT kovra.gera_protecao_documento(d) FROM kovra.documento_autorizado d;

-- The outbound note of an authorised NF-e stays with it.
CREATE OR REPLACE FUNCTION kovra.protege_nota_documento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF kovra.regras_valem() AND EXISTS (
       SELECT 1 FROM kovra_nfe.nota_fiscal nf JOIN kovra.documento_protegido p
           ON p.tabela = 'kovra_nfe.nota_fiscal' AND p.id = nf.id_nota_fiscal
        WHERE nf.id_nota_fiscal = OLD.id_nota_fiscal OR nf.sequencial_nota_saida = OLD.sequencial_nota_saida)
     AND (TG_OP = 'DELETE' OR NEW.id_nota_fiscal IS DISTINCT FROM OLD.id_nota_fiscal
          OR NEW.sequencial_nota_saida IS DISTINCT FROM OLD.sequencial_nota_saida) THEN
    IF TG_OP = 'DELETE' THEN
      RAISE EXCEPTION 'Regra do documento autorizado: kovra_mat.nota_saida não se exclui, a nota tem NF-e autorizada '
        '(kovra_nfe.nota_fiscal.numero_protocolo preenchido).' USING ERRCODE = '23001';
    END IF;
    RAISE EXCEPTION 'Regra do documento autorizado: kovra_mat.nota_saida.% não muda, a nota tem NF-e autorizada.',
      CASE WHEN NEW.id_nota_fiscal IS DISTINCT FROM OLD.id_nota_fiscal THEN 'id_nota_fiscal' ELSE 'sequencial_nota_saida' END
      USING ERRCODE = '23001';
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER protege_nota_documento BEFORE UPDATE OF id_nota_fiscal, sequencial_nota_saida OR DELETE
  ON kovra_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION kovra.protege_nota_documento();
INSERT INTO kovra.contador_numeracao (tabela, coluna, apagavel, chaves) VALUES
  ('kovra_mat.numeracao_nfe', 'ultimo_numero', false, '{codigo_empresa,serie}'),
  ('kovra_fin.banco', 'numero_boleto', true, '{}'),
  ('kovra_fin.conta_corrente', 'numero_boleto', true, '{}');

CREATE OR REPLACE FUNCTION kovra.protege_contador() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  n kovra.contador_numeracao;
  nome text := TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME;
  antes jsonb := to_jsonb(OLD);
  depois jsonb;
  c varchar;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  FOR n IN SELECT * FROM kovra.contador_numeracao WHERE tabela = nome LOOP
    IF TG_OP = 'DELETE' THEN
      IF NOT n.apagavel THEN
        RAISE EXCEPTION 'Regra da numeração: %.% não se exclui, a numeração recomeçaria.', nome, n.coluna USING ERRCODE = '23001';
      END IF;
      CONTINUE;
    END IF;
    depois := to_jsonb(NEW);
    IF (antes ->> n.coluna) IS NOT NULL AND
       ((depois ->> n.coluna) IS NULL OR (depois ->> n.coluna)::numeric < (antes ->> n.coluna)::numeric) THEN
      RAISE EXCEPTION 'Regra da numeração: %.% só avança.', nome, n.coluna USING ERRCODE = '23001';
    END IF;
    FOREACH c IN ARRAY n.chaves LOOP
      IF (antes ->> c) IS DISTINCT FROM (depois ->> c) THEN
        RAISE EXCEPTION 'Regra da numeração: %.% não muda, a numeração recomeçaria.', nome, c USING ERRCODE = '23001';
      END IF;
    END LOOP;
  END LOOP;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT DISTINCT tabela FROM kovra.contador_numeracao LOOP
    EXECUTE format('CREATE TRIGGER protege_contador BEFORE UPDATE OR DELETE ON %s FOR EACH ROW '
                   'EXECUTE FUNCTION kovra.protege_contador()', t.tabela);
  END LOOP;
END $$;
