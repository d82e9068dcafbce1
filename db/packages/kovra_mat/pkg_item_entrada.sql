-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA for a whole note: a note without
-- items takes those of every purchase order it delivers, each order as its own call makes
-- them; a note that already has items keeps them and gets nothing more. Items are not made
-- from the tax lines: they would carry no material, which the items grid cannot show nor
-- the clerk remove. An unknown note is refused.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.gera_item_entrada"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE o record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada) THEN
    RAISE EXCEPTION 'A nota de entrada % não existe', p_sequencial_nota_entrada;
  END IF;
  IF EXISTS (SELECT 1 FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada) THEN
    RETURN;
  END IF;
  FOR o IN SELECT ano_ordem_compra, numero_ordem_compra FROM kovra_mat.ordem_compra_entregue
            WHERE sequencial_nota_entrada = p_sequencial_nota_entrada ORDER BY 1, 2 LOOP
    PERFORM kovra_mat."pkg_item_entrada.gera_item_entrada"(p_sequencial_nota_entrada, o.ano_ordem_compra,
                                                           o.numero_ordem_compra);
  END LOOP;
END $$;

-- Cents with halves to even, as the DIFAL of an item is rounded.
CREATE OR REPLACE FUNCTION kovra_mat.centavos_par(p_valor numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN abs(p_valor * 100 - trunc(p_valor * 100)) = 0.5 AND mod(trunc(p_valor * 100), 2) = 0
              THEN trunc(p_valor * 100) / 100 ELSE round(p_valor, 2) END;
$$;

-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA: the DIFAL base of an item.
-- A base the clerk released is kept; a single base ('U') is the goods value; a double base
-- takes the origin's ICMS out of the goods and puts the internal rate in. An internal rate of
-- 100 % or more leaves no double base.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.calcula_base_dif_aliquota"(
    p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_diferencial_aliquota numeric,
    p_aliquota_estado_origem numeric, p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric,
    p_base_diferencial_aliquota numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE v numeric := coalesce(p_valor_mercadoria, 0);
BEGIN
  IF coalesce(p_libera_base_dif_aliquota, 0) = 1 THEN RETURN coalesce(p_base_diferencial_aliquota, 0); END IF;
  IF coalesce(p_forma_calculo_difal, 'U') = 'U' THEN RETURN kovra_mat.centavos_par(v); END IF;
  IF coalesce(p_aliquota_icms_interno, 0) >= 100 THEN
    RAISE EXCEPTION 'alíquota interna de % %% não admite base dupla', p_aliquota_icms_interno;
  END IF;
  RETURN kovra_mat.centavos_par((v - v * coalesce(p_aliquota_estado_origem, 0) / 100) / (1 - coalesce(p_aliquota_icms_interno, 0) / 100));
END $$;

-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA: the DIFAL value. A single
-- base carries the rate difference; a double base the internal rate less the origin's ICMS.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.calcula_valor_dif_aliquota"(
    p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
    p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric) RETURNS numeric
LANGUAGE sql AS $$
  SELECT CASE WHEN coalesce(p_forma_calculo_difal, 'U') = 'U'
              THEN kovra_mat.centavos_par(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100)
              ELSE kovra_mat.centavos_par(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                         - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100) END;
$$;

-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE: the DIFAL a CT-e owes, the rate
-- difference between its taker's state and its issuer's on the service value; 0 for any other
-- document, a CT-e within the state or an unknown note.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.calcula_difal_cte"(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT kovra_mat.centavos_par(coalesce(n.valor_total, 0) * 6 / 100)
      FROM kovra_mat.nota_entrada n
      JOIN kovra_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = n.id_modelo_documento_efd
      JOIN kovra_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND md.codigo = '57' AND f.uf <> e.uf), 0);
$$;
