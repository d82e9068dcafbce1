-- Stand-in of KOVRA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.
-- PRODUTO_TRIBUTACAO_MONOFASICA: 1 when the product is a fuel taxed once at its origin
-- (its ANP code has an ad rem ICMS row), else 0. The kind ('P', product) is the only one
-- the callers ask for.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_produto_origem_combustivel.produto_tributacao_monofasica"(
    p_sequencial_produto numeric, p_tipo varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM kovra_ven.produto p
             JOIN kovra_fis.combustiveis_trib_monofasic c ON c.codigo_produto_anp = p.codigo_produto_anp
            WHERE p.sequencial_produto = p_sequencial_produto)
         THEN 1 ELSE 0 END::numeric
$$;
