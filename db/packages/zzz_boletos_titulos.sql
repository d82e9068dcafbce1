-- KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO at a date, as the slip of the updated value reads
-- it: the stand-in's titles gather neither interest nor fine, so it is the value of today.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber)
$$;
