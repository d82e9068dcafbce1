-- Stand-ins of KOVRA_FIS.PKG_CTE as the manager calls them.

-- CANCELAR_CTE(id_cte, date, situation): a denied ('G') or cancelled ('C') CT-e gives
-- up its trip order, so that the order's freight can be billed again.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.cancelar_cte"(p_id_cte numeric, p_data oracle.date, p_situacao varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_fis.cte_viagem_pedido SET id_cte = NULL WHERE id_cte = p_id_cte;
  UPDATE kovra_fis.cte SET situacao = p_situacao,
         data_cancelamento = CASE WHEN p_situacao = 'C' THEN coalesce(data_cancelamento, p_data) ELSE data_cancelamento END
   WHERE id_cte = p_id_cte;
END $$;

CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.descricao_situacao"(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' ELSE p_situacao END
$$;

CREATE OR REPLACE FUNCTION kovra_fis."pkg_cte.descricao_forma_emissao"(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 3 THEN 'NFF' WHEN 4 THEN 'EPEC' WHEN 5 THEN 'FS-DA'
                      WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP' ELSE '' END
$$;
