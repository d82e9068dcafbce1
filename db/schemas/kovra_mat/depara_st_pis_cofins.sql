CREATE SEQUENCE kovra_mat.sq_depara_st_pis_cofins;
CREATE TABLE kovra_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_st_pis_cofins_de      varchar(3) NOT NULL,
  codigo_st_pis_cofins_para    varchar(3),
  CONSTRAINT depara_st_pis_cofins_sequencial_categoria_entrada_codigo_st_key UNIQUE (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);
