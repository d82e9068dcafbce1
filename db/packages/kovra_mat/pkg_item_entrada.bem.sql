-- Stand-ins of the asset routines of KOVRA_MAT.PKG_ITEM_ENTRADA and of
-- KOVRA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP: an incoming item's units become assets, one per unit
-- with consecutive codes from the item's initial code, each with its series row, and the
-- item's CIAP credit is split into monthly instalments.

-- The next free asset code: one above the highest numeric code, 1 on an empty register.
CREATE OR REPLACE FUNCTION kovra_fis.proximo_codigo_bem() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(codigo_bem::numeric), 0) + 1 FROM kovra_fis.bem WHERE codigo_bem ~ '^[0-9]{1,18}$';
$$;

-- GERA_ITEM_ENTRADA_BEM: one series row per unit of the item, none tied to an asset yet.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.gera_item_entrada_bem"(p_sequencial_item_entrada numeric,
    p_quantidade_new numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO kovra_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
  SELECT nextval('kovra_mat.sq_item_entrada_bem'), p_sequencial_item_entrada
    FROM generate_series(1, greatest(ceil(coalesce(p_quantidade_new, 0)), 0)::int);
END $$;

-- EXCLUIR_BEM: the assets made from the item before, gone with their ties to the series rows.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.excluir_bem"(p_sequencial_item_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_mat.item_entrada_bem SET id_bem = NULL WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  DELETE FROM kovra_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
END $$;

-- INCLUIR_BEM: the item's assets, one per unit. The codes are checked and taken under one
-- lock for the whole register, so two clerks saving at once never share a code: when any
-- code of the item's run is held by another item's asset, the run starts at the next free
-- code; the item's first asset carries the code used.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.incluir_bem"(
    p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric, p_descricao_bem varchar,
    p_complemento_bem varchar, p_id_categoria_bem numeric, p_id_marca_bem numeric, p_id_modelo_bem numeric,
    p_valor_total numeric, p_valor_base_depreciacao_bem numeric, p_vida_util_bem numeric, p_taxa_depreciacao_bem numeric,
    p_valor_depreciacao_acumulada numeric, p_codigo_objeto_custo_bem varchar, p_id_local_bem varchar,
    p_responsavel_bem varchar, p_id_bem numeric, p_observacao_local_bem varchar, p_codigo_bem_inicial varchar,
    p_valor_base_ciap numeric, p_credita_pis numeric, p_aliquota_pis numeric, p_credita_cofins numeric,
    p_aliquota_cofins numeric, p_id_agregado varchar, p_numero_parcela_ciap_bem numeric,
    p_valor_original_ciap_bem numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_unidades int := greatest(ceil(coalesce(p_quantidade, 0)), 0)::int;
  v_inicio numeric;
  v_serie record;
  v_n int := 0;
  v_id numeric;
BEGIN
  PERFORM pg_advisory_xact_lock(hashtext('kovra_fis.bem.codigo_bem'));
  SELECT codigo_empresa INTO v_empresa FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  v_inicio := CASE WHEN p_codigo_bem_inicial ~ '^[0-9]{1,18}$' THEN p_codigo_bem_inicial::numeric END;
  IF v_inicio IS NULL OR EXISTS (
       SELECT 1 FROM kovra_fis.bem b
        WHERE coalesce(b.sequencial_item_entrada, -1) <> p_sequencial_item_entrada AND b.codigo_bem ~ '^[0-9]{1,18}$'
          AND b.codigo_bem::numeric BETWEEN v_inicio AND v_inicio + greatest(v_unidades, 1) - 1) THEN
    v_inicio := kovra_fis.proximo_codigo_bem();
  END IF;
  DELETE FROM kovra_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada) THEN
    PERFORM kovra_mat."pkg_item_entrada.gera_item_entrada_bem"(p_sequencial_item_entrada, v_unidades);
  END IF;
  FOR v_serie IN SELECT id_item_entrada_bem FROM kovra_mat.item_entrada_bem
                  WHERE sequencial_item_entrada = p_sequencial_item_entrada ORDER BY id_item_entrada_bem LIMIT v_unidades LOOP
    v_id := nextval('kovra_fis.sq_bem');
    INSERT INTO kovra_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao, complemento,
        id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao,
        valor_depreciacao_acumulada, codigo_objeto_custo, id_local, responsavel, observacao_local, valor_base_ciap,
        credita_pis, aliquota_pis, credita_cofins, aliquota_cofins, numero_parcela_ciap, valor_original_ciap, id_agregado)
    VALUES (v_id, (v_inicio + v_n)::text, v_empresa, p_sequencial_item_entrada, p_descricao_bem, p_complemento_bem,
        p_id_categoria_bem, p_id_marca_bem, p_id_modelo_bem, p_valor_total, p_valor_base_depreciacao_bem, p_vida_util_bem,
        p_taxa_depreciacao_bem, p_valor_depreciacao_acumulada, nullif(p_codigo_objeto_custo_bem, '')::numeric,
        nullif(p_id_local_bem, '')::numeric, nullif(p_responsavel_bem, ''), p_observacao_local_bem, p_valor_base_ciap,
        p_credita_pis, p_aliquota_pis, p_credita_cofins, p_aliquota_cofins, nullif(p_id_agregado, '')::numeric,
        p_numero_parcela_ciap_bem, p_valor_original_ciap_bem);
    UPDATE kovra_mat.item_entrada_bem SET id_bem = v_id WHERE id_item_entrada_bem = v_serie.id_item_entrada_bem;
    v_n := v_n + 1;
  END LOOP;
END $$;

-- GERAR_PARCELA_ITEM_ENTRADA: the item's instalments anew, each the instalment value to cents
-- and the last one the remainder, so that they add up to the credit.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada"(
    p_sequencial_item_entrada numeric, p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_parcela numeric := round(coalesce(p_valor_parcela, 0), 2);
  v_n int := coalesce(p_numero_parcelas, 0)::int;
BEGIN
  DELETE FROM kovra_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO kovra_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('kovra_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, n,
         CASE WHEN n < v_n THEN v_parcela ELSE coalesce(p_valor_credito, 0) - v_parcela * (v_n - 1) END
    FROM generate_series(1, v_n) n ORDER BY n;
END $$;

-- An item saved with asset data and no assets yet gets them from its initial code, under the
-- same lock; once they exist the item's initial code is their first one, whatever the row
-- brought.
CREATE OR REPLACE FUNCTION kovra_mat.item_entrada_gera_bens() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_operacao varchar;
  v_primeiro numeric;
BEGIN
  SELECT left(c.operacao_controle_patrimonial, 1) INTO v_operacao
    FROM kovra_mat.nota_entrada n JOIN kovra_mat.categoria_nota_entrada c ON c.categoria = n.sequencial_categoria_entrada
   WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND coalesce(c.controle_patrimonial, 0) = 1;
  IF v_operacao IS NULL OR v_operacao NOT IN ('A', 'T') THEN RETURN NEW; END IF;
  IF coalesce(trim(NEW.descricao_bem), '') = '' AND NEW.id_categoria_bem IS NULL AND NEW.codigo_marca_bem IS NULL
     AND NEW.codigo_modelo_bem IS NULL AND coalesce(NEW.gerar_ciap_bem, 0) <> 1 THEN
    RETURN NEW;
  END IF;
  SELECT min(codigo_bem::numeric) INTO v_primeiro FROM kovra_fis.bem
   WHERE sequencial_item_entrada = NEW.sequencial_item_entrada AND codigo_bem ~ '^[0-9]{1,18}$';
  IF v_primeiro IS NULL THEN
    PERFORM kovra_mat."pkg_item_entrada.incluir_bem"(NEW.sequencial_nota_entrada, NEW.quantidade_und,
        NEW.sequencial_item_entrada, NEW.descricao_bem, NEW.complemento_bem, NEW.id_categoria_bem, NEW.id_marca_bem,
        NEW.id_modelo_bem, NEW.valor_unitario_item, NEW.valor_base_depreciacao_bem, NEW.vida_util_bem,
        NEW.taxa_depreciacao_bem, NEW.valor_depreciacao_acumulada, NEW.codigo_objeto_custo_bem::varchar,
        NEW.id_local_bem::varchar, NEW.responsavel_bem, NEW.id_bem, NEW.observacao_local_bem, NEW.codigo_bem_inicial,
        NEW.valor_base_ciap_bem, NEW.credita_pis, NEW.aliquota_pis, NEW.credita_cofins, NEW.aliquota_cofins,
        NEW.id_agregado::varchar, NEW.numero_parcela_ciap_bem, NEW.valor_original_ciap_bem);
    SELECT min(codigo_bem::numeric) INTO v_primeiro FROM kovra_fis.bem
     WHERE sequencial_item_entrada = NEW.sequencial_item_entrada AND codigo_bem ~ '^[0-9]{1,18}$';
  END IF;
  NEW.codigo_bem_inicial := v_primeiro::text;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS item_entrada_gera_bens ON kovra_mat.item_entrada;
-- Only a row carrying asset data can need the trigger (the function's own test), so the rest
-- of an item's saves, such as a discount spread's unit costs, never call it.
CREATE TRIGGER item_entrada_gera_bens BEFORE INSERT OR UPDATE ON kovra_mat.item_entrada
  FOR EACH ROW
  WHEN (coalesce(trim(NEW.descricao_bem), '') <> '' OR NEW.id_categoria_bem IS NOT NULL
        OR NEW.codigo_marca_bem IS NOT NULL OR NEW.codigo_modelo_bem IS NOT NULL OR coalesce(NEW.gerar_ciap_bem, 0) = 1)
  EXECUTE FUNCTION kovra_mat.item_entrada_gera_bens();
