SELECT kovra_fro."pkg_equipamento.uf_placa"('ABC1234');
