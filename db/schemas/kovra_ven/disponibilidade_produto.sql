CREATE TABLE kovra_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric(10) PRIMARY KEY,
  id_disponibilidade_venda   numeric(10) NOT NULL REFERENCES kovra_ven.disponibilidade_venda(id_disponibilidade_venda),
  sequencial_produto         numeric(10) NOT NULL REFERENCES kovra_ven.produto(sequencial_produto)
);
