-- What an authorised document fixes beyond its own row (db/seguranca/documentos.sql): a
-- document may count as authorised by its situation alone (an NF-e 'A' whose protocol was
-- never stored, a freight bill whose CT-e is authorised); a registered correction letter
-- keeps its number, text and protocol; the rows the authorised XML was made of (the
-- outbound note of an NF-e and its items, the notes a CT-e carries) keep what the XML says.
-- Each refusal names the rule, the table, the column and the document.

-- A document authorised by its situation alone names the situation as its protocol: the
-- rule of documentos.sql then asks only that the situation be 'A', 'C' or 'E'. The demo's
-- NF-e and one whose authority's answer was recorded without its protocol stand 'A' so.
INSERT INTO kovra.documento_autorizado (tabela, chave, situacao, protocolo, fixas) VALUES
  ('kovra_pec.frete_ctrc', 'id_frete_ctrc', 'situacao_cte', 'situacao_cte',
   '{id_frete_ctrc,codigo_empresa,numero_ctrc,serie,peso_frete,valor_subtotal,valor_sec_cat,valor_despesas,valor_pedagio,'
   'valor_outros,valor_total,base_calculo,aliquota,valor_icms,aliquota_reducao,total_fatura}')
ON CONFLICT (tabela) DO UPDATE SET chave = EXCLUDED.chave, situacao = EXCLUDED.situacao,
  protocolo = EXCLUDED.protocolo, fixas = EXCLUDED.fixas;
UPDATE kovra.documento_autorizado SET protocolo = situacao WHERE tabela = 'kovra_nfe.nota_fiscal';
DO $$
DECLARE
  d kovra.documento_autorizado;
BEGIN
  FOR d IN SELECT * FROM kovra.documento_autorizado WHERE tabela IN ('kovra_nfe.nota_fiscal', 'kovra_pec.frete_ctrc') LOOP
    EXECUTE format('DROP TRIGGER IF EXISTS protege_documento ON %s', d.tabela);
    PERFORM kovra.gera_protecao_documento(d);
  END LOOP;
END $$;
SELECT kovra.registra_documentos_autorizados();

-- A row the authorised XML was made of: refused when it would change a fixed column that
-- holds a value, come or go. `documento` names the document it belongs to.
CREATE OR REPLACE FUNCTION kovra.confere_dependente(nome text, documento text, antes jsonb, depois jsonb, fixas text[])
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  c text;
BEGIN
  IF antes IS NULL THEN
    RAISE EXCEPTION 'Regra do documento autorizado: % não se inclui, %.', nome, documento USING ERRCODE = '23001';
  ELSIF depois IS NULL THEN
    RAISE EXCEPTION 'Regra do documento autorizado: % não se exclui, %.', nome, documento USING ERRCODE = '23001';
  END IF;
  FOREACH c IN ARRAY fixas LOOP
    IF nullif(antes ->> c, '') IS NOT NULL AND (antes ->> c) IS DISTINCT FROM (depois ->> c) THEN
      RAISE EXCEPTION 'Regra do documento autorizado: %.% não muda, %.', nome, c, documento USING ERRCODE = '23001';
    END IF;
  END LOOP;
END $$;

-- The outbound note whose NF-e is on the list, named for the refusal; NULL when there is
-- none, or for the superuser, whom the rules do not bind.
CREATE OR REPLACE FUNCTION kovra.nota_com_nfe_autorizada(p_sequencial numeric, p_id_nota_fiscal numeric) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT format('a nota tem NF-e autorizada (nota %s, série %s)', n.nota_saida, n.serie)
    FROM kovra_mat.nota_saida n
   WHERE n.sequencial_nota_saida = p_sequencial AND kovra.regras_valem()
     AND EXISTS (SELECT 1 FROM kovra_nfe.nota_fiscal nf JOIN kovra.documento_protegido p
                     ON p.tabela = 'kovra_nfe.nota_fiscal' AND p.id = nf.id_nota_fiscal
                  WHERE nf.id_nota_fiscal = p_id_nota_fiscal OR nf.sequencial_nota_saida = p_sequencial)
$$;

-- The outbound note of an authorised NF-e: what the XML says of it (number, series,
-- species, the recipient and its state, values, weights, volumes, the key) stays, the note
-- stays, and its situation only moves on to printed or cancelled. Trigger arguments: the
-- fixed columns.
CREATE OR REPLACE FUNCTION kovra.protege_nota_documento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  documento text;
BEGIN
  documento := kovra.nota_com_nfe_autorizada(OLD.sequencial_nota_saida, OLD.id_nota_fiscal);
  IF documento IS NULL THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  PERFORM kovra.confere_dependente('kovra_mat.nota_saida', documento, to_jsonb(OLD),
                                   CASE TG_OP WHEN 'UPDATE' THEN to_jsonb(NEW) END, TG_ARGV::text[]);
  IF NEW.situacao IS DISTINCT FROM OLD.situacao AND NOT (coalesce(OLD.situacao, '') <> 'C' AND NEW.situacao IN ('I', 'C')) THEN
    RAISE EXCEPTION 'Regra do documento autorizado: kovra_mat.nota_saida.situacao não passa de ''%'' a ''%'', %.',
      OLD.situacao, coalesce(NEW.situacao, ''), documento USING ERRCODE = '23001';
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_nota_documento ON kovra_mat.nota_saida;
CREATE TRIGGER protege_nota_documento BEFORE UPDATE OR DELETE ON kovra_mat.nota_saida FOR EACH ROW
  EXECUTE FUNCTION kovra.protege_nota_documento(
    'sequencial_nota_saida', 'id_nota_fiscal', 'codigo_empresa', 'nota_saida', 'serie', 'especie', 'data_emissao',
    'codigo_cliente', 'codigo_fornecedor', 'uf_dest', 'uf', 'chave_acesso_nfe', 'finalidade_emissao', 'valor_total',
    'total_produtos', 'desconto', 'desconto_valor', 'valor_ipi', 'valor_icms_st', 'despesas_acessorias', 'frete',
    'valor_icms_frete', 'tipo_frete', 'quantidade_volumes', 'especie_volumes', 'peso_liquido', 'peso_bruto');

-- Its items: what the XML's items say (product, quantity, values, taxes) stays, and no item
-- comes or goes. Trigger arguments: the fixed columns.
CREATE OR REPLACE FUNCTION kovra.protege_item_nota_documento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  documento text;
  n record;
BEGIN
  FOR n IN SELECT sequencial_nota_saida, id_nota_fiscal FROM kovra_mat.nota_saida
            WHERE sequencial_nota_saida IN (CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_nota_saida END,
                                            CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_nota_saida END) LOOP
    documento := coalesce(documento, kovra.nota_com_nfe_autorizada(n.sequencial_nota_saida, n.id_nota_fiscal));
  END LOOP;
  IF documento IS NOT NULL THEN
    PERFORM kovra.confere_dependente(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, documento,
                                     CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END,
                                     CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END, TG_ARGV::text[]);
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_item_nota_documento ON kovra_ven.item_saida_produto;
CREATE TRIGGER protege_item_nota_documento BEFORE INSERT OR UPDATE OR DELETE ON kovra_ven.item_saida_produto FOR EACH ROW
  EXECUTE FUNCTION kovra.protege_item_nota_documento(
    'id_item_saida_produto', 'sequencial_nota_saida', 'sequencial_produto', 'quantidade', 'peso', 'valor_unitario',
    'valor_total', 'codigo_situacao_tributaria', 'cfop', 'desconto', 'codigo_ncm', 'base_calculo_icms',
    'aliquota_icms_nfe', 'valor_icms_nfe', 'base_calculo_st', 'aliquota_icms_st', 'valor_icms_st', 'base_calculo_ipi',
    'aliquota_ipi_nfe', 'valor_ipi_nfe', 'base_calculo_pis', 'percentual_pis', 'valor_pis_nfe', 'base_calculo_cofins',
    'percentual_cofins', 'valor_cofins_nfe');

-- The notes and documents an authorised CT-e carries: none comes or goes, none changes.
-- Trigger arguments: the fixed columns.
CREATE OR REPLACE FUNCTION kovra.protege_documento_cte() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  documento text;
BEGIN
  SELECT format('o CT-e %s, série %s, está autorizado', c.numero_documento, c.serie) INTO documento
    FROM kovra_fis.cte c JOIN kovra.documento_protegido p ON p.tabela = 'kovra_fis.cte' AND p.id = c.id_cte
   WHERE c.id_cte IN (CASE WHEN TG_OP <> 'INSERT' THEN OLD.id_cte END, CASE WHEN TG_OP <> 'DELETE' THEN NEW.id_cte END)
     AND kovra.regras_valem()
   LIMIT 1;
  IF documento IS NOT NULL THEN
    PERFORM kovra.confere_dependente('kovra_fis.cte_documento', documento,
                                     CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END,
                                     CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END, TG_ARGV::text[]);
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_documento_cte ON kovra_fis.cte_documento;
CREATE TRIGGER protege_documento_cte BEFORE INSERT OR UPDATE OR DELETE ON kovra_fis.cte_documento FOR EACH ROW
  EXECUTE FUNCTION kovra.protege_documento_cte(
    'id_cte_documento', 'id_cte', 'modelo', 'chave_acesso', 'serie', 'numero', 'data_emissao', 'valor_total', 'cfop',
    'id_nota_fiscal', 'base_calculo_icms', 'valor_icms', 'base_calculo_st', 'valor_st', 'valor_produtos');

-- A correction letter, once the authority registered it (its protocol there): its note,
-- number, text, protocol, date and XML stay, and it stays. Trigger arguments: the fixed columns.
CREATE OR REPLACE FUNCTION kovra.protege_carta_correcao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  documento text;
BEGIN
  IF NOT kovra.regras_valem() OR nullif(OLD.numero_protocolo, '') IS NULL THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  SELECT format('a carta de correção %s da NF-e %s, série %s, está registrada', OLD.sequencial_evento, nf.numero, nf.serie)
    INTO documento FROM kovra_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = OLD.id_nota_fiscal;
  PERFORM kovra.confere_dependente('kovra_nfe.nota_fiscal_cce',
                                   coalesce(documento, format('a carta de correção %s está registrada', OLD.sequencial_evento)),
                                   to_jsonb(OLD), CASE TG_OP WHEN 'UPDATE' THEN to_jsonb(NEW) END, TG_ARGV::text[]);
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_carta_correcao ON kovra_nfe.nota_fiscal_cce;
CREATE TRIGGER protege_carta_correcao BEFORE UPDATE OR DELETE ON kovra_nfe.nota_fiscal_cce FOR EACH ROW
  EXECUTE FUNCTION kovra.protege_carta_correcao(
    'id_nota_fiscal_cce', 'id_nota_fiscal', 'sequencial_evento', 'texto_correcao', 'numero_protocolo',
    'data_registro_evento', 'xml');
