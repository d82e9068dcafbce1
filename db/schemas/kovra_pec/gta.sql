CREATE TABLE kovra_pec.gta (
  id_gta           numeric(10) PRIMARY KEY,
  id_recepcao_gado numeric(10) NOT NULL,
  numero_gta       varchar(20)
);
