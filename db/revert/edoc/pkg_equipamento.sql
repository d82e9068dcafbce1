DROP FUNCTION IF EXISTS kovra_fro."pkg_equipamento.uf_placa"(varchar);
