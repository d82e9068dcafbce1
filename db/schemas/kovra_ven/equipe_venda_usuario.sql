CREATE TABLE kovra_ven.equipe_venda_usuario (
  id_equipe_venda         numeric(10) NOT NULL REFERENCES kovra_ven.equipe_venda(id_equipe_venda),
  username                varchar(30) NOT NULL,
  visualiza_pedido_equipe numeric(1) DEFAULT 0,
  CONSTRAINT equipe_venda_usuario_pkey PRIMARY KEY (id_equipe_venda, username)
);
