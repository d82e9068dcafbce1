-- The state a plate is registered in, by the vehicle register (tractor or trailer plate),
-- the plate compared without its "-", blanks and dots.
CREATE OR REPLACE FUNCTION kovra_fro."pkg_equipamento.uf_placa"(p_placa varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT max(e.uf_placa) FROM kovra_fro.equipamento e
   WHERE translate(upper(p_placa), '- .', '') IN (translate(upper(e.numero_placa), '- .', ''),
                                                 translate(upper(e.placa_carreta), '- .', ''))
$$;
GRANT EXECUTE ON FUNCTION kovra_fro."pkg_equipamento.uf_placa"(varchar) TO kovra_user;
