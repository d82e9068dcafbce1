CREATE TABLE kovra_ven.devolucao_cliente_item (
  id_devolucao_cliente_item      numeric(10) PRIMARY KEY,
  id_devolucao_cliente           numeric(10) NOT NULL,
  sequencial_produto             numeric(10) NOT NULL,
  peso                           numeric(15,3),
  valor_unitario                 numeric(15,4),
  valor_total                    numeric(15,2),
  codigo_natureza_operacao       numeric(6,1),
  codigo_situacao_tributaria     varchar(3),
  id_devolucao_cliente_nota      numeric(10) REFERENCES kovra_ven.devolucao_cliente_nota(id_devolucao_cliente_nota),
  quantidade                     numeric(15,4),
  codigo_almoxarifado            numeric(10),
  sequencial_conta_corrente      numeric(10),
  sequencial_conta_corrente_canc numeric(10)
);
CREATE INDEX devolucao_cliente_item_nota ON kovra_ven.devolucao_cliente_item (id_devolucao_cliente_nota);
