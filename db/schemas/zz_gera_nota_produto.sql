-- Items of hand-made outbound notes and the representative's split of an order: list
-- prices, substitute products, ICMS groups by category and destination, discounts of a
-- note, the shares of an order with their items, and the payment conditions a customer's
-- situation allows.

ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta      numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida       varchar(1),     -- 'U' sold by unit, 'P' by weight
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS desconto                  numeric(7,3),   -- percent
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao  varchar(10);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON kovra_ven.item_saida_produto (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON kovra_ven.item_pedido_lote (sequencial_item_pedido);
CREATE INDEX IF NOT EXISTS item_pedido_lote_saida ON kovra_ven.item_pedido_lote (id_item_saida_produto);

ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto numeric(7,3);   -- percent
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3);   -- average gross weight per unit

-- The ICMS group's row of an order category and a destination region (kovra_mat.estado.codigo_regiao_uf).
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS destino                     varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao    varchar(10);

-- Substitute products: PRODUTO_SUBSTITUIDO may be shipped in place of SEQUENCIAL_PRODUTO.
CREATE TABLE IF NOT EXISTS kovra_ven.grupo_produto (
  sequencial_produto  numeric(10) NOT NULL,
  produto_substituido numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_produto, produto_substituido)
);

CREATE TABLE IF NOT EXISTS kovra_ven.item_preco (
  sequencial_tabela_preco numeric(10) NOT NULL,
  sequencial_produto      numeric(10) NOT NULL,
  preco                   numeric(15,4),
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS tabela_pauta numeric(10);   -- list-price table; 0 none

CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric(10) PRIMARY KEY,
  sequencial_nota_saida  numeric(10) NOT NULL,
  valor                  numeric(15,2)
);
ALTER TABLE kovra_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Shares of a representative's order.
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_distribuicao_zirevevi;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_distribuicao_zirevevi_item;
ALTER TABLE kovra_ven.distribuicao_zirevevi
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca           numeric(5);
CREATE INDEX IF NOT EXISTS distribuicao_zirevevi_pedido ON kovra_ven.distribuicao_zirevevi (sequencial_pedido);
CREATE TABLE IF NOT EXISTS kovra_ven.distribuicao_zirevevi_item (
  id_distribuicao_zirevevi_item numeric(10) PRIMARY KEY,
  id_distribuicao_zirevevi      numeric(10) NOT NULL REFERENCES kovra_ven.distribuicao_zirevevi ON DELETE CASCADE,
  sequencial_produto            numeric(10),
  quantidade                    numeric(15,4),
  valor_unitario                numeric(15,4),
  peso_zirevevi                 numeric(15,3)
);
ALTER TABLE kovra_ven.distribuicao_zirevevi_item ADD COLUMN IF NOT EXISTS peso_zirevevi numeric(15,3);

-- Payment conditions: the key the shares keep, and the ones each customer situation allows.
ALTER TABLE kovra_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(10);
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric(10),
  ADD COLUMN IF NOT EXISTS nome_fantazia               varchar(60);
CREATE TABLE IF NOT EXISTS kovra_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
ALTER TABLE kovra_fin.representante ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60);
ALTER TABLE kovra_fin.representante ADD COLUMN IF NOT EXISTS telefone varchar(20);   -- printed beside the salesman on the notes
-- A charge type of kind 'CO' (bank slip) needs its bank account per charge type.
CREATE TABLE IF NOT EXISTS kovra_fin.conta_corrente_especie (
  id_especie_cobranca       numeric(5) NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);

-- Orders as the screens read them, with the columns added above.
CREATE OR REPLACE VIEW kovra_ven.v_pedido AS SELECT p.* FROM kovra_ven.pedido p;
