-- Stand-ins of KOVRA_VEN.QUANTIDADE_NOTAS_ROMANEIO and QUANTIDADE_PEDIDOS_ROMANEIO: the live
-- notes (neither cancelled nor denied) and the orders of a load list.
CREATE OR REPLACE FUNCTION kovra_ven.quantidade_notas_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM kovra_mat.nota_saida
   WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(situacao, 'G') NOT IN ('C', 'R')
$$;
CREATE OR REPLACE FUNCTION kovra_ven.quantidade_pedidos_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio
$$;
