CREATE TABLE kovra_fin.regiao_usuario (
  sequencial_regiao_venda numeric(10) NOT NULL REFERENCES kovra_fin.regiao_venda(sequencial_regiao_venda),
  usuario                 varchar(30) NOT NULL,
  CONSTRAINT regiao_usuario_pkey PRIMARY KEY (sequencial_regiao_venda, usuario)
);
