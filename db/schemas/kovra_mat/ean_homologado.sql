CREATE TABLE kovra_mat.ean_homologado (
  id_ean_homologado     numeric(10) PRIMARY KEY,
  contrato              varchar(12),
  faixa_produto_inicial numeric(10),
  faixa_produto_final   numeric(10),
  padrao                numeric(2)
);
