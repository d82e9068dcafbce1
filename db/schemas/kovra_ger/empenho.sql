CREATE TABLE kovra_ger.empenho (
  codigo_empenho          varchar(20) PRIMARY KEY,
  descricao               varchar(100),
  codigo_grupo_empenho    numeric(5),
  ativo                   numeric(1) DEFAULT 1,
  tipo_empenho_financeiro numeric(1) DEFAULT 1,
  codigo_conta_contabil   numeric(10)   -- the account a commitment stands for, and a material's family and group
);
