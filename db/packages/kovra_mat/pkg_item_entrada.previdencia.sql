-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA: the principal
-- retention (base times rate) and the additional one (the sum over the 15, 20 and 25 years'
-- bases times their rates), each to cents half to even. The two in/out values come in as 0.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.calcular_impostos_previdencia"(
    p_prev_base_calculo numeric, p_prev_aliquota numeric, INOUT p_valor_principal numeric,
    p_prev_base_15_anos numeric, p_prev_aliquota_15_anos numeric, p_prev_base_20_anos numeric,
    p_prev_aliquota_20_anos numeric, p_prev_base_25_anos numeric, p_prev_aliquota_25_anos numeric,
    INOUT p_valor_adicional numeric)
LANGUAGE plpgsql AS $$
BEGIN
  p_valor_principal := kovra_mat.centavos_par(coalesce(p_prev_base_calculo, 0) * coalesce(p_prev_aliquota, 0) / 100);
  p_valor_adicional := kovra_mat.centavos_par(
      (coalesce(p_prev_base_15_anos, 0) * coalesce(p_prev_aliquota_15_anos, 0)
       + coalesce(p_prev_base_20_anos, 0) * coalesce(p_prev_aliquota_20_anos, 0)
       + coalesce(p_prev_base_25_anos, 0) * coalesce(p_prev_aliquota_25_anos, 0)) / 100);
END $$;
