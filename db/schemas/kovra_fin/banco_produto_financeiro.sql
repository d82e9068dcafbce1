CREATE SEQUENCE kovra_fin.sq_banco_produto_financeiro;
CREATE TABLE kovra_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(10) PRIMARY KEY,
  id_produto_financeiro       numeric(10) NOT NULL REFERENCES kovra_fin.produto_financeiro(id_produto_financeiro),
  codigo_banco                numeric(4) NOT NULL REFERENCES kovra_fin.banco(codigo_banco),
  CONSTRAINT banco_produto_financeiro_codigo_banco_id_produto_financeiro_key UNIQUE (codigo_banco, id_produto_financeiro)
);
