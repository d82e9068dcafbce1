-- The trade bills printed on pre-printed continuous forms: the title's print state, its
-- observations and price index, the installments of the payment conditions, and the
-- rural properties of the point-of-sale sales.
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao_duplicata varchar(1) DEFAULT 'G';  -- G to print, I printed
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_baixa oracle.date;
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS abatimento numeric(15,2);


CREATE TABLE IF NOT EXISTS kovra_fin.indice (
  codigo_indice numeric(5) PRIMARY KEY,
  descricao     varchar(60)
);
ALTER TABLE kovra_fin.indice ADD COLUMN IF NOT EXISTS valor_indice numeric(15,6);  -- the index's factor

CREATE TABLE IF NOT EXISTS kovra_ven.parcela_condicao (
  codigo_condicao_pagamento numeric(6) NOT NULL,
  parcela                   numeric(3) NOT NULL,
  quantidade_dias           numeric(5) NOT NULL,
  PRIMARY KEY (codigo_condicao_pagamento, parcela)
);

CREATE SCHEMA IF NOT EXISTS kovra_coop;
CREATE TABLE IF NOT EXISTS kovra_coop.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  inscricao_produtor   varchar(20),
  inscricao_estadual   varchar(20),
  endereco             varchar(100),
  bairro               varchar(60),
  cidade               varchar(60),
  cep                  varchar(10),
  uf                   varchar(2),
  cnpj                 varchar(20)
);

ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric(6);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS imprime_duplicata varchar(100);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);  -- O: the original due date
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS desconto numeric(15,2);
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS uf_cobranca varchar(2);
-- Point-of-sale sales of a rural property, by the title they raised.
CREATE TABLE IF NOT EXISTS kovra_fin.venda_pdv (
  id_venda_pdv numeric(10) PRIMARY KEY
);
ALTER TABLE kovra_fin.venda_pdv ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10);
ALTER TABLE kovra_fin.venda_pdv ADD COLUMN IF NOT EXISTS id_propriedade numeric(10);
ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto_contratual numeric(15,2);
