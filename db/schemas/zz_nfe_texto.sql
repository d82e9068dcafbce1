-- What the e-document manager's NF-e text reads beyond the component manager's views:
-- the layout generation of each company, the batch numbers, the entities allowed to
-- download the XML, the note's payment, card transactions with their brand and acquirer,
-- containers of indirect export, and the box packing of one installation.

ALTER TABLE kovra_nfe.parametros
  ADD COLUMN IF NOT EXISTS versao_xml          varchar(5) DEFAULT '4.00',   -- "3.10" writes the older layout
  ADD COLUMN IF NOT EXISTS versao_procedimento varchar(20);
CREATE SEQUENCE IF NOT EXISTS kovra_nfe.sq_numero_lote;

CREATE TABLE IF NOT EXISTS kovra_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal ON DELETE CASCADE,
  id_entidade    numeric(10) NOT NULL,
  PRIMARY KEY (id_nota_fiscal, id_entidade)
);

ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz    varchar(2),    -- the layout's payment code ('17' PIX …)
  ADD COLUMN IF NOT EXISTS descricao_pagamento varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_devolucao      varchar(1);    -- 'V' a return of value only

-- Card transactions: the brand's name and the authorisation; the acquirer of a card species.
ALTER TABLE kovra_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS bandeira           varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_autorizacao varchar(20);
CREATE TABLE IF NOT EXISTS kovra_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(10) PRIMARY KEY,
  nome                    varchar(60),
  cnpj                    varchar(14)
);
ALTER TABLE kovra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_credenciadora_cartao numeric(10);

-- Containers whose goods leave through another exporter: the exporter's note and registration.
ALTER TABLE kovra_ven.container ADD COLUMN IF NOT EXISTS exportacao_indireta numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_ven.container_export_indireta (
  sequencial_container numeric(10) NOT NULL,
  chave_nfe            varchar(44),
  numero_re            varchar(20)
);
CREATE INDEX IF NOT EXISTS container_export_indireta_container
  ON kovra_ven.container_export_indireta (sequencial_container);

-- Box packing: the installation whose notes go by the box (KOVRA.PARAMETERS.name), and
-- the product's units per box and EAN.
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS instalacao_venda_caixa varchar(100) DEFAULT 'MURTELLO';
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(10),
  ADD COLUMN IF NOT EXISTS ean              varchar(14);
