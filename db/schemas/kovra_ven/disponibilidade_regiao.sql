CREATE TABLE kovra_ven.disponibilidade_regiao (
  id_disponibilidade_produto numeric(10) NOT NULL REFERENCES kovra_ven.disponibilidade_produto(id_disponibilidade_produto),
  sequencial_regiao_venda    numeric(10) NOT NULL,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  CONSTRAINT disponibilidade_regiao_pkey PRIMARY KEY (id_disponibilidade_produto, sequencial_regiao_venda)
);
