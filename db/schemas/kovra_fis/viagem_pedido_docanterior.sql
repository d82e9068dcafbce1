CREATE TABLE kovra_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric(10) PRIMARY KEY,
  id_cte_viagem_pedido         numeric(10) NOT NULL REFERENCES kovra_fis.cte_viagem_pedido(id_cte_viagem_pedido) ON DELETE CASCADE,
  chave_acesso                 varchar(44)
);
