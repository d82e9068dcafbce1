-- Stand-ins of the undo of a CT-e's invoicing (KOVRA_FIS.PKG_CTE): the CT-e leaves its trip
-- order, so that the order can be invoiced again, and is removed with its groups.

-- DESFATURAR_CTE(trip, CT-e): a CT-e of a trip.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.desfaturar_cte"(p_id_viagem numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_fis.cte_viagem_pedido SET id_cte = NULL
   WHERE id_cte = p_id_cte AND (p_id_viagem IS NULL OR p_id_viagem = 0 OR id_cte_viagem = p_id_viagem);
  DELETE FROM kovra_fis.cte WHERE id_cte = p_id_cte;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: CTe % não encontrado para desfazer o faturamento', p_id_cte;
  END IF;
END $$;

-- DESFATURAR_CTE_ROMANEIO(0, CT-e): a CT-e of a load list's trip.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.desfaturar_cte_romaneio"(p_sequencial numeric, p_id_cte numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM kovra_fis."pkg_cte.desfaturar_cte"(0, p_id_cte);
END $$;
