-- Purchasing as the incoming invoice reads it: purchase orders and their items, the
-- purchase process with its quotations and payment conditions, cattle orders; and the
-- invoice's own links: delivered orders, related documents, freight and attachments.

CREATE TABLE IF NOT EXISTS kovra_mat.processo_compra (
  ano_processo    numeric(4) NOT NULL,
  numero_processo numeric(10) NOT NULL,
  descricao       varchar(100),
  PRIMARY KEY (ano_processo, numero_processo)
);
CREATE TABLE IF NOT EXISTS kovra_mat.condicao_pagamento_compra (
  codigo_condicao_pagamento numeric(6) PRIMARY KEY,
  descricao                 varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_mat.cotacao_compra (
  id_cotacao_compra numeric(10) PRIMARY KEY,
  ano_processo      numeric(4) NOT NULL,
  numero_processo   numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(10) PRIMARY KEY,
  id_cotacao_compra            numeric(10) NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  codigo_condicao_pagamento    numeric(6)
);
CREATE TABLE IF NOT EXISTS kovra_mat.ordem_compra (
  ano_ordem_compra    numeric(4) NOT NULL,
  numero_ordem_compra numeric(10) NOT NULL,
  numero_ordem        varchar(20) NOT NULL,   -- the document number the clerk knows
  codigo_empresa      numeric(6),
  codigo_fornecedor   numeric(10),
  data_emissao        oracle.date,
  previsao_entrega    oracle.date,
  id_integracao       varchar(30),
  valor_total         numeric(15,2),
  codigo_indice       numeric(5),
  enviada             numeric(1) DEFAULT 0,
  aprovado            varchar(1) DEFAULT 'N',
  data_baixa          oracle.date,              -- closed by hand
  valor_descontos     numeric(15,2),
  valor_acrescimos    numeric(15,2),
  ipi                 numeric(15,2),
  frete               numeric(15,2),
  codigo_empenho      numeric(10),
  ano_processo        numeric(4),
  numero_processo     numeric(10),
  forma_pagamento     varchar(100),             -- the order's own terms, without a quotation
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);
CREATE TABLE IF NOT EXISTS kovra_mat.item_compra (
  id_item_compra         numeric(10) PRIMARY KEY,
  ano_ordem_compra       numeric(4) NOT NULL,
  numero_ordem_compra    numeric(10) NOT NULL,
  codigo_material        numeric(10) NOT NULL,
  codigo_unidade_medida  varchar(6),
  quantidade             numeric(15,4),
  quantidade_recebida    numeric(15,4) DEFAULT 0,
  valor_unitario         numeric(15,6),
  valor_total            numeric(15,2),
  frete                  numeric(15,2),
  valor_icms_st          numeric(15,2),
  valor_ipi              numeric(15,2),
  desconto_valor         numeric(15,2),
  acrescimo_valor        numeric(15,2),
  aprovado               numeric(1) DEFAULT 0
);
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS considera_desc_oc_ne numeric(1) DEFAULT 0;

-- The delivered orders with what the screen shows of each.
CREATE OR REPLACE VIEW kovra_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.numero_ordem, o.codigo_empenho,
         o.valor_total, o.data_emissao, o.codigo_fornecedor, o.ano_processo, o.numero_processo
    FROM kovra_mat.ordem_compra_entregue e
    LEFT JOIN kovra_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra
                                      AND o.numero_ordem_compra = e.numero_ordem_compra;

-- Cattle purchase orders and the invoices that pay them.
CREATE TABLE IF NOT EXISTS kovra_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(10) PRIMARY KEY,
  id_pecuarista        numeric(10),
  id_propriedade_rural numeric(10),
  data_emissao         oracle.date,
  valor_total          numeric(15,2),
  tipo_frete           varchar(1)
);
ALTER TABLE kovra_pec.pecuarista ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE kovra_pec.propriedade_rural ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_ord_comp_gado;
ALTER TABLE kovra_mat.nota_entrada_ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_nota_entrada_ord_comp_gado numeric(10) UNIQUE;

-- The documents an invoice refers to.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_documentos;
ALTER TABLE kovra_mat.nota_entrada_documentos
  ALTER COLUMN tipo_documento DROP NOT NULL,
  ADD COLUMN IF NOT EXISTS nota_entrada_relacionada      numeric(10),
  ADD COLUMN IF NOT EXISTS nota_saida_relacionada        numeric(10),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_produtor       numeric(10),
  ADD COLUMN IF NOT EXISTS id_recebimento_gado           numeric(10),
  ADD COLUMN IF NOT EXISTS tipo                          varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(10),
  ADD COLUMN IF NOT EXISTS np_modelo_documento_fiscal    numeric(2),
  ADD COLUMN IF NOT EXISTS np_especie                    varchar(5),
  ADD COLUMN IF NOT EXISTS np_chave_acesso               varchar(44),
  ADD COLUMN IF NOT EXISTS np_numero_nota_fiscal_produtor numeric(9),
  ADD COLUMN IF NOT EXISTS np_serie                      varchar(3),
  ADD COLUMN IF NOT EXISTS np_id_propriedade_rural       numeric(10),
  ADD COLUMN IF NOT EXISTS np_id_entidade                numeric(10),
  ADD COLUMN IF NOT EXISTS np_data_emissao               oracle.date,
  ADD COLUMN IF NOT EXISTS id_cte                        numeric(10),
  ADD COLUMN IF NOT EXISTS modelo                        varchar(5),
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao                  oracle.date,
  ADD COLUMN IF NOT EXISTS chave_acesso                  varchar(44);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(2);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS rateio_manual numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS permite_relacionar_romaneio numeric(1) DEFAULT 0;

-- The goods notes a freight note carried.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_frete_nota_entrada;
ALTER TABLE kovra_mat.frete_nota_entrada DROP CONSTRAINT IF EXISTS frete_nota_entrada_pkey;
ALTER TABLE kovra_mat.frete_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_frete_nota_entrada numeric(10) PRIMARY KEY,
  ALTER COLUMN sequencial_nota_entrada DROP NOT NULL;

-- Files attached to an invoice; the file's bytes are written apart from the row.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_anexos;
ALTER TABLE kovra_mat.nota_entrada_anexos
  ALTER COLUMN tipo DROP NOT NULL,
  ADD COLUMN IF NOT EXISTS descricao varchar(250),
  ADD COLUMN IF NOT EXISTS arquivo   bytea;
ALTER TABLE kovra_pec.acerto_forma_pagamento ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);

-- Cattle receptions of cattle orders, and the producer notes' series, species and issuer.
CREATE TABLE IF NOT EXISTS kovra_pec.recebimento_gado (
  id_recebimento_gado  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10),
  data_emissao         oracle.date,
  valor_frete          numeric(15,2)
);
ALTER TABLE kovra_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS serie       varchar(3),
  ADD COLUMN IF NOT EXISTS especie     varchar(5),
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
