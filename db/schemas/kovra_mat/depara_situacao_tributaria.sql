CREATE SEQUENCE kovra_mat.sq_depara_situacao_tributaria;
CREATE TABLE kovra_mat.depara_situacao_tributaria (
  id_depara_st                 numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_st_de                 varchar(4) NOT NULL,
  codigo_st_para               varchar(4),
  CONSTRAINT depara_situacao_tributaria_sequencial_categoria_entrada_cod_key UNIQUE (sequencial_categoria_entrada, codigo_st_de)
);
