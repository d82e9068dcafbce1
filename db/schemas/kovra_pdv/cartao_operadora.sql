-- Card operators of a network, each an entity whose tax number a card payment names.
CREATE TABLE kovra_pdv.cartao_operadora (
  id_cartao_operadora numeric(10) PRIMARY KEY,
  descricao           varchar(60),
  id_rede_cartao      numeric(10),
  id_entidade         numeric(10)
);
