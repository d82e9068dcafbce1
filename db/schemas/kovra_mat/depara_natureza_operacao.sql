-- The category's translations of the supplier's CFOP and tax situations.
CREATE SEQUENCE kovra_mat.sq_depara_natureza_operacao;
CREATE TABLE kovra_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada  numeric(10) NOT NULL,
  codigo_natureza_operacao_de   varchar(6) NOT NULL,
  codigo_natureza_operacao_para varchar(6),
  CONSTRAINT depara_natureza_operacao_sequencial_categoria_entrada_codig_key UNIQUE (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);
