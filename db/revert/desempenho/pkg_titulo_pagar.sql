-- VALOR_ABERTO and VALOR_ATUALIZADO as they stood before, then the two they now read dropped.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_aberto"(p_sequencial numeric, p_data oracle.date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0::numeric
              ELSE greatest(coalesce(t.valor, 0) + coalesce(t.despesas, 0) - coalesce(t.abatimento, 0)
                            - kovra_fin."pkg_titulo_pagar.valor_liquidado"(t.sequencial_titulo_pagar, p_data, t.codigo_indice),
                            0) END
    FROM kovra_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_atualizado"(p_sequencial numeric, p_data oracle.date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(a.aberto + CASE WHEN a.aberto > 0 AND trunc(t.data_vencimento) < trunc(p_data)
                               THEN coalesce(t.multa, 0) + coalesce(t.mora_diaria, 0) * (trunc(p_data)::date - trunc(t.data_vencimento)::date)
                               ELSE 0 END, 2)
    FROM kovra_fin.titulo_pagar t,
         LATERAL (SELECT kovra_fin."pkg_titulo_pagar.valor_aberto"(t.sequencial_titulo_pagar, p_data) aberto) a
   WHERE t.sequencial_titulo_pagar = p_sequencial
$$;
DROP FUNCTION IF EXISTS kovra_fin."pkg_titulo_pagar.valores_do_dia"(numeric, numeric, oracle.date, numeric, numeric, numeric, oracle.date, numeric, numeric, oracle.date);
DROP FUNCTION IF EXISTS kovra_fin."pkg_titulo_pagar.aberto_de"(oracle.date, numeric, numeric, numeric, numeric);
DROP FUNCTION IF EXISTS kovra_fin."pkg_titulo_pagar.atualizado_de"(numeric, oracle.date, numeric, numeric, oracle.date);
