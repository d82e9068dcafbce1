CREATE SEQUENCE kovra_mat.sq_depara_situacao_tributaria_ipi;
CREATE TABLE kovra_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_situacao_ipi_de       varchar(3) NOT NULL,
  codigo_situacao_ipi_para     varchar(3),
  CONSTRAINT depara_situacao_tributaria_ip_sequencial_categoria_entrada__key UNIQUE (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);
