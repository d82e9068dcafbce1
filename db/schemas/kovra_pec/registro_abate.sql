CREATE TABLE kovra_pec.registro_abate (
  id_registro_abate    numeric(10) PRIMARY KEY,
  especie              varchar(30),
  sequencia_abate      numeric(10),
  data_abate           oracle.date,
  id_lote_abate        numeric(10),
  codigo_empresa       numeric(5),
  sexo                 varchar(1),
  qtde_dentes          numeric(2),
  id_qualidade_carcaca numeric(10)
);
