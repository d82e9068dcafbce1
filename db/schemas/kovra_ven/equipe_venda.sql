-- Sales teams and their members: a member sees the team's orders with VISUALIZA_PEDIDO_EQUIPE.
CREATE TABLE kovra_ven.equipe_venda (
  id_equipe_venda     numeric(10) PRIMARY KEY,
  codigo_equipe_venda numeric(10) NOT NULL,
  descricao           varchar(60),
  codigo_empresa      numeric(6)
);
