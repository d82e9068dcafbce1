-- Point-of-sale coupons sent as NFC-e: the coupon, its items and receipts, the terminals'
-- parameters and payment forms, and the lot sequences.
CREATE SEQUENCE IF NOT EXISTS kovra_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS kovra_pdv.sq_numero_lote_nfe;
CREATE TABLE IF NOT EXISTS kovra_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) PRIMARY KEY,
  codigo                  varchar(2),
  descricao               varchar(60)
);
CREATE TABLE IF NOT EXISTS kovra_pdv.descricao_situacao (
  situacao  varchar(20) PRIMARY KEY,
  descricao varchar(200)
);
CREATE TABLE IF NOT EXISTS kovra_pdv.parametros (
  codigo_empresa            numeric(6) PRIMARY KEY,
  edoc_usuario              varchar(60),
  edoc_host                 varchar(100),
  edoc_porta                varchar(10),
  edoc_grupo                varchar(60),
  edoc_senha                text,          -- kept encrypted (db/seguranca)
  edoc_serie_scan           varchar(3),
  edoc_motivos_contingencia varchar(256),
  edoc_delimitador          varchar(5),
  versao_xml_nfce           varchar(5) DEFAULT '4.00',
  impressoras_edoc          varchar(256),
  nfce_impressora           varchar(100),
  forma_impressao           varchar(1),
  serie_nota                numeric(3),
  contingencia_forma        numeric(2),
  tipo_emissao_contingencia numeric(2),
  contingencia_motivo       varchar(256)
);
CREATE TABLE IF NOT EXISTS kovra_pdv.forma_pagamento (
  id_forma_pagamento numeric(10) PRIMARY KEY,
  descricao          varchar(60),
  codigo_sefaz       varchar(2),
  tipo_pagamento     numeric(2)
);
CREATE TABLE IF NOT EXISTS kovra_pdv.cupom (
  id_cupom                numeric(15) PRIMARY KEY,
  codigo_empresa          numeric(6),
  sequencial_pdv          numeric(10),
  id_modelo_documento_efd numeric(10),
  numero_cupom            numeric(10),
  serie                   numeric(3),
  data_emissao            timestamp,
  situacao                varchar(1) DEFAULT 'D',
  chave_acesso            varchar(44),
  criacao_user            varchar(30),
  tipo_emissao_nfce       numeric(2) DEFAULT 1,
  id_transmitido          numeric(1),
  txt2                    text,
  email                   varchar(256),
  cpf                     varchar(14),
  nome_consumidor         varchar(100),
  numero_protocolo        varchar(30),
  data_autorizacao        timestamp,
  log_operacao_venda      text,
  log_operacao_envio      varchar(4000),
  xml_sefaz               text,
  retorno_sefaz           text,
  valor_troco             numeric(15,2) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_pdv.cupom_item (
  id_cupom_item numeric(15) PRIMARY KEY,
  id_cupom      numeric(15) NOT NULL,
  sequencia     numeric(5),
  codigo_produto varchar(20),
  descricao     varchar(120),
  ncm           varchar(8),
  cfop          varchar(4),
  unidade       varchar(6),
  quantidade    numeric(15,4),
  valor_unitario numeric(15,4),
  valor_total   numeric(15,2),
  valor_desconto numeric(15,2),
  icms_origem   varchar(1) DEFAULT '0',
  icms_cst      varchar(3),
  pis_cst       varchar(2) DEFAULT '49',
  cofins_cst    varchar(2) DEFAULT '49'
);
CREATE TABLE IF NOT EXISTS kovra_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(15) PRIMARY KEY,
  id_cupom             numeric(15) NOT NULL,
  id_forma_pagamento   numeric(10),
  origem               varchar(1) DEFAULT 'M',
  valor                numeric(15,2),
  operacao_cartao      varchar(3),
  cancelado            varchar(3),
  administradora_cartao varchar(60),
  operadora_descricao  varchar(60),
  protocolo_autorizacao varchar(40)
);
-- A value as the NFC-e writes it: two decimals with a point.
CREATE OR REPLACE FUNCTION kovra_pdv.format_valor_nfce(p_valor numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT trim(to_char(coalesce(p_valor, 0), 'FM999999999990.00')) $$;
-- The SEFAZ card brand of a card operator's name: the first pattern it matches, else "99".
CREATE TABLE IF NOT EXISTS kovra_pdv.bandeira_cartao (
  ordem  numeric(3) PRIMARY KEY,
  padrao varchar(30) NOT NULL,
  codigo varchar(2) NOT NULL
);
INSERT INTO kovra_pdv.bandeira_cartao VALUES (1, '%VISA%', '01'), (2, '%MASTERCARD%', '02'),
  (3, '%AMERICAN%EXPRESS%', '03'), (4, '%SOROCRED%', '04'), (5, '%DINERS%CLUB%', '05'), (6, '%ELO%', '06'),
  (7, '%HIPERCARD%', '07'), (8, '%AURA%', '08'), (9, '%CABAL%', '09'), (10, '%ALELO%', '10'),
  (11, '%BANES CARD%', '11'), (12, '%CALCARD%', '12'), (13, '%CREDZ%', '13'), (14, '%DISCOVER%', '14'),
  (15, '%GOODCARD%', '15'), (16, '%GREENCARD%', '16'), (17, '%HIPER%', '17'), (18, '%JCB%', '18'),
  (19, '%MAIS%', '19'), (20, '%MAXVAN%', '20'), (21, '%POLICARD%', '21'), (22, '%REDECOMPRAS%', '22'),
  (23, '%SODEXO%', '23'), (24, '%VALECARD%', '24'), (25, '%VEROCHEQUE%', '25'), (26, '%VR%', '26'),
  (27, '%TICKET%', '27') ON CONFLICT DO NOTHING;
