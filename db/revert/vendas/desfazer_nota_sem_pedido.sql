-- Back to the one routine in which a missing order undoes the whole load list (its full body
-- is in git; the shared body of the two stays).
DROP FUNCTION IF EXISTS kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric);
DROP FUNCTION IF EXISTS kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric, numeric);
CREATE FUNCTION kovra_ven."pkg_nota_saida.desfazer_faturamento"(p_seq_romaneio numeric,
                                                                p_sequencial_pedido numeric DEFAULT NULL)
RETURNS void LANGUAGE sql AS $$
  SELECT kovra_ven."pkg_nota_saida.desfaz_notas"(p_seq_romaneio, p_sequencial_pedido, p_sequencial_pedido IS NULL)
$$;
GRANT EXECUTE ON FUNCTION kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric, numeric) TO kovra_user;
