-- What the invoicing run and the print contract of the invoiced notes write beyond the
-- notes: the entity's current account entries of a note, whose document becomes the
-- printed number, and the payable titles bound to a note (a split load list's notes).
CREATE TABLE IF NOT EXISTS kovra_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  codigo_empresa             numeric(6),
  sequencial_nota_saida      numeric(10),
  documento                  varchar(20),
  data_movimento             oracle.date,
  historico                  varchar(200),
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_nota ON kovra_ven.conta_corrente_entidade (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_conta_corrente_entidade START 1000;

CREATE TABLE IF NOT EXISTS kovra_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(10) PRIMARY KEY,
  codigo_empresa          numeric(6),
  numero_titulo           varchar(40),
  codigo_fornecedor       numeric(10),
  data_emissao            oracle.date,
  data_vencimento         oracle.date,
  valor                   numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fin.relacionamento_titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES kovra_fin.titulo_pagar ON DELETE CASCADE,
  sequencial_nota_saida   numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_titulo_pagar, sequencial_nota_saida)
);

-- The letters of a text (no digits, blanks or signs).
CREATE OR REPLACE FUNCTION kovra.so_caracter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(p_texto, '[^[:alpha:]]', '', 'g'), '') $$;

-- Freight prices of a company by destination city (KOVRA_FIN.CIDADE, as a postal code gives
-- it) and freight type (1 meat, 2 meal, 3 tallow): the price per tonne, the toll and the ICMS
-- rate on the freight.
CREATE TABLE IF NOT EXISTS kovra_pec.preco_frete (
  id_preco_frete     numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(6) NOT NULL,
  codigo_cidade      numeric(10),
  complemento_cidade varchar(100),
  tipo_frete         numeric(1),
  valor_frete        numeric(15,4),
  valor_pedagio      numeric(15,2),
  aliquota_icms      numeric(7,4)
);
CREATE INDEX IF NOT EXISTS preco_frete_cidade ON kovra_pec.preco_frete (codigo_empresa, codigo_cidade);

-- 'A': the notes of the category are due on presentation ("C/APRES.").
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS vencimento_nota varchar(1);
-- A title of the advance ICMS-ST keeps the prefix "ICMS Antecipado / " before its number.
ALTER TABLE kovra_fin.titulo_receber ALTER COLUMN numero_titulo TYPE varchar(40);
-- 1: a title of an advance payment, which a note printed with series '1' leaves unnumbered.
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) DEFAULT 0;

-- ICMS groups by code: the code stands in brackets before a group's observation on a note.
CREATE TABLE IF NOT EXISTS kovra_ven.grupo_icms (
  id_grupo_icms     numeric(10) PRIMARY KEY,
  codigo_grupo_icms varchar(10) NOT NULL,
  descricao         varchar(60)
);
-- The substitution of a group row, in percent: value-added margin, reduction of the
-- substitution base, proportional annulment and the destination's internal rate.
ALTER TABLE kovra_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS margem_lucro          numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_substituicao  numeric(7,4),
  ADD COLUMN IF NOT EXISTS anulacao_proporcional numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_interno          numeric(7,4);
-- 1: the seller collects the ICMS of the buyer's resale (010, 030, 070).
ALTER TABLE kovra_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) DEFAULT 0;

-- Product lines, each of a group of lines.
CREATE TABLE IF NOT EXISTS kovra_ven.grupo_linha (
  id_grupo_linha numeric(10) PRIMARY KEY,
  descricao      varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_ven.linha_produto (
  id_linha_produto numeric(10) PRIMARY KEY,
  id_grupo_linha   numeric(10) REFERENCES kovra_ven.grupo_linha,
  descricao        varchar(60) NOT NULL
);
-- What a note prints of a product: its observation and line; PIS/COFINS collected in
-- advance (1); its freight type ('C' meat or none, 'F' meal, 'S' tallow); and the ICMS-ST
-- retained on its purchase: the base per unit and the rate.
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS observacao              varchar(200),
  ADD COLUMN IF NOT EXISTS id_linha_produto        numeric(10),
  ADD COLUMN IF NOT EXISTS substituicao_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_frete              varchar(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_retencao numeric(15,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_retencao  numeric(7,4);

-- What a company's note layouts print: the note's kind (1) and its IPI (1); the freight
-- discounted from the items (1); the CFOPs of the freight within and between states, and
-- the supplier the freight is paid to.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_frete_item numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cfop_frete_de       varchar(5),
  ADD COLUMN IF NOT EXISTS cfop_frete_fe       varchar(5),
  ADD COLUMN IF NOT EXISTS fornecedor_frete    numeric(10);
