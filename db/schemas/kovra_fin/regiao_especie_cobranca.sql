CREATE TABLE kovra_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric(10) NOT NULL,
  id_especie_cobranca     numeric(5) NOT NULL,
  CONSTRAINT regiao_especie_cobranca_pkey PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);
