CREATE TABLE kovra_ven.item_recepcao_produto (
  id_item_recepcao_produto  numeric(10) PRIMARY KEY,
  id_recepcao_produto       numeric(10) NOT NULL REFERENCES kovra_ven.recepcao_produto(id_recepcao_produto) ON DELETE CASCADE,
  sequencial_produto        numeric(10) REFERENCES kovra_ven.produto(sequencial_produto),
  codigo_almoxarifado       numeric(5),
  quantidade                numeric(15,4),
  peso                      numeric(15,3),
  data_abate                oracle.date,
  sif                       numeric(10),
  -- a received product that stands for another (its origin) counts as that one
  sequencial_produto_origem numeric(10)
);
CREATE INDEX item_recepcao_produto_recepcao ON kovra_ven.item_recepcao_produto (id_recepcao_produto);
