-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA: the note's items from its tax lines.
-- The call is recorded in KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.gera_item_entrada"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_ITEM_ENTRADA', p_sequencial_nota_entrada);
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
  IF coalesce(p_forma_calculo_difal, 'U') = 'U' THEN RETURN round(v, 2); END IF;
  IF coalesce(p_aliquota_icms_interno, 0) >= 100 THEN
    RAISE EXCEPTION 'alíquota interna de % %% não admite base dupla', p_aliquota_icms_interno;
  END IF;
  RETURN round((v - v * coalesce(p_aliquota_estado_origem, 0) / 100) / (1 - coalesce(p_aliquota_icms_interno, 0) / 100), 2);
END $$;

-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA: the DIFAL value. A single
-- base carries the rate difference; a double base the internal rate less the origin's ICMS.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.calcula_valor_dif_aliquota"(
    p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
    p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric) RETURNS numeric
LANGUAGE sql AS $$
  SELECT CASE WHEN coalesce(p_forma_calculo_difal, 'U') = 'U'
              THEN round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100, 2)
              ELSE round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                         - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100, 2) END;
$$;
