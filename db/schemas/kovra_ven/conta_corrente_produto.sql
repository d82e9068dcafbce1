-- Product current accounts: stock movements per product and warehouse. An order item
-- taken from another product's entry points at its entry movement.
CREATE TABLE kovra_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  sequencial_produto        numeric(10) NOT NULL REFERENCES kovra_ven.produto(sequencial_produto),
  codigo_almoxarifado       numeric(5),
  codigo_tipo_movimentacao  numeric(5),   -- KOVRA_MAT.TIPO_MOVIMENTACAO
  operacao                  varchar(1),   -- 'E' entry, 'S' exit
  documento                 varchar(30),
  data_movimento            oracle.date,
  quantidade                numeric(15,4),
  quantidade2               numeric(15,4),
  peso                      numeric(15,3)
);
