-- The outside NF-e emitter's pipe-delimited text: the emitter's settings of each company,
-- the stored copies of each note's text, the issuers whose notes name the producer, the
-- sources of the return and incoming kinds, and the database functions the text reads.

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe            varchar(255),
  ADD COLUMN IF NOT EXISTS ip_nfe                       varchar(60),
  ADD COLUMN IF NOT EXISTS porta_nfe                    numeric(6),
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe      numeric(1),
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe  varchar(20),
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe        numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada       numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe        numeric(1) DEFAULT 3,
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota      numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1) DEFAULT 0;
ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS sif  varchar(10),
  ADD COLUMN IF NOT EXISTS cnae varchar(10);
ALTER TABLE kovra_fis.pais ADD COLUMN IF NOT EXISTS codigo_bacen numeric(5);
ALTER TABLE kovra_fin.cliente ADD COLUMN IF NOT EXISTS id_pais numeric(10);
ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS desconto_valor       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi            numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias  numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor    numeric(10);
ALTER TABLE kovra_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS categoria            numeric(10),
  ADD COLUMN IF NOT EXISTS peso_liquido         numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto           numeric(15,3),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS observacoes          varchar(2000);
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(10);
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS detalhes             varchar(200),
  ADD COLUMN IF NOT EXISTS unidade_entrada      varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6,1),
  ADD COLUMN IF NOT EXISTS quantidade_und       numeric(15,3);

-- The item's NF-e tax figures, as the invoicing run computed them.
ALTER TABLE kovra_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS modalidade_bc_icms   varchar(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms    numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe    numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe       numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_bc_st     varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_st  numeric(7,2),
  ADD COLUMN IF NOT EXISTS base_calculo_st      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st     numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st        numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_ipi         varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi     numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe     numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe        numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_pis         varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_pis     numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_pis       numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe        numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_cofins      varchar(3),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins  numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_cofins    numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe     numeric(15,2);

CREATE TABLE IF NOT EXISTS kovra_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric(10) PRIMARY KEY,
  nfe                   text,
  data_criacao          oracle.date,
  usuario_criacao       varchar(30)
);
CREATE TABLE IF NOT EXISTS kovra_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric(10) PRIMARY KEY,
  nfe                     text,
  data_criacao            oracle.date,
  usuario_criacao         varchar(30)
);

-- Issuers whose notes begin the additional information with the producer: the producer's
-- name when set, else the company's own.
CREATE TABLE IF NOT EXISTS kovra_ven.nfe_produtor_emitente (
  cnpj           varchar(14) PRIMARY KEY,
  nome_produtor  varchar(60)
);

-- A return of purchased goods to the supplier: its transport and the incoming notes it returns.
ALTER TABLE kovra_mat.nota_devolucao
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_frete           varchar(1),
  ADD COLUMN IF NOT EXISTS placa                varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa             varchar(2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes   numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes      varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido         numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto           numeric(15,3),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10);
CREATE TABLE IF NOT EXISTS kovra_mat.item_nota_devolucao (
  id_item_nota_devolucao     numeric(10) PRIMARY KEY,
  id_nota_devolucao          numeric(10) NOT NULL,
  codigo_material            numeric(10) NOT NULL,
  quantidade                 numeric(15,4),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_natureza_operacao   numeric(6,1),
  codigo_situacao_tributaria varchar(3)
);

-- A customer's return: the incoming note it made, its carrier and the outbound note returned.
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_cliente (
  id_devolucao_cliente      numeric(10) PRIMARY KEY,
  sequencial_nota_entrada   numeric(10) NOT NULL,
  codigo_cliente            numeric(10) NOT NULL,
  sequencial_transportadora numeric(10),
  tipo_frete                varchar(1),
  sequencial_nota_saida     numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_cliente_item (
  id_devolucao_cliente_item  numeric(10) PRIMARY KEY,
  id_devolucao_cliente       numeric(10) NOT NULL,
  sequencial_produto         numeric(10) NOT NULL,
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_natureza_operacao   numeric(6,1),
  codigo_situacao_tributaria varchar(3)
);
ALTER TABLE kovra_ven.entidade
  ADD COLUMN IF NOT EXISTS rg_inscricao varchar(20),
  ADD COLUMN IF NOT EXISTS endereco     varchar(60),
  ADD COLUMN IF NOT EXISTS numero       varchar(10),
  ADD COLUMN IF NOT EXISTS bairro       varchar(60),
  ADD COLUMN IF NOT EXISTS cep          varchar(9),
  ADD COLUMN IF NOT EXISTS telefone     varchar(20);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS inscricao_subst_tributario varchar(20);
ALTER TABLE kovra_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS tipo_condicao numeric(1);
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS nota_complemento         numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric(1),
  ADD COLUMN IF NOT EXISTS categoria_serosa         numeric(1);
-- The tax lines of an incoming note (2 IPI, 3 PIS, 4 COFINS credited).
CREATE TABLE IF NOT EXISTS kovra_mat.tributacao_entrada (
  id_tributacao_entrada   numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_tipo_imposto         numeric(3) NOT NULL,
  base_calculo            numeric(15,2),
  imposto_creditado       numeric(15,2)
);
-- The notes a stand-alone note refers to (complemented or returned).
CREATE TABLE IF NOT EXISTS kovra_mat.nota_saida_referenciada (
  sequencial_nota_saida        numeric(10) NOT NULL,
  sequencial_nota_referenciada numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_nota_saida, sequencial_nota_referenciada)
);

-- The sources of a note's additional information: sales to public bodies, the ICMS groups'
-- observations, the cattle purchases' ICMS group, producer notes and settlement payments.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_orgao_publico numeric(1);
ALTER TABLE kovra_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS observacao varchar(500);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS descricao_exportacao varchar(120);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10);
CREATE TABLE IF NOT EXISTS kovra_pec.parametros (
  codigo_empresa numeric(6) PRIMARY KEY,
  id_grupo_icms  numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10) PRIMARY KEY,
  id_acerto                 numeric(10) NOT NULL,
  valor                     numeric(15,2),
  data_vencimento           oracle.date
);
-- The cattle species an incoming note carries, and the producer notes of a purchase with theirs.
CREATE TABLE IF NOT EXISTS kovra_pec.especie_gado (
  id_especie_gado numeric(10) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_pec.item_especie_nota (
  id_item_especie_nota       numeric(10) PRIMARY KEY,
  sequencial_nota_entrada    numeric(10) NOT NULL,
  id_especie_gado            numeric(10) NOT NULL,
  quantidade                 numeric(10),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_natureza_operacao   numeric(6,1),
  codigo_situacao_tributaria varchar(3)
);
-- Cattle lines of a purchase note described in free text, when it carries no species.
CREATE TABLE IF NOT EXISTS kovra_pec.item_descricao_nota (
  id_item_descricao_nota     numeric(10) PRIMARY KEY,
  sequencial_nota_entrada    numeric(10) NOT NULL,
  descricao                  varchar(120) NOT NULL,
  quantidade                 numeric(10),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_natureza_operacao   numeric(6,1),
  codigo_situacao_tributaria varchar(3)
);
-- The weighings of a cattle purchase, and what its settlement deducted and paid.
CREATE TABLE IF NOT EXISTS kovra_pec.pesagem_gado (
  id_pesagem_gado      numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL,
  peso_liquido         numeric(15,3),
  peso_bruto           numeric(15,3)
);
ALTER TABLE kovra_pec.acerto
  ADD COLUMN IF NOT EXISTS valor_desconto     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_funrural     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_origem  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_csll         numeric(15,2);
CREATE TABLE IF NOT EXISTS kovra_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor     numeric(10) PRIMARY KEY,
  id_ordem_compra_gado        numeric(10),
  id_propriedade_rural        numeric(10),
  numero_nota_fiscal_produtor varchar(20),
  data_emissao                oracle.date,
  valor_total                 numeric(15,2),
  aliquota_icms               numeric(7,2)
);
CREATE TABLE IF NOT EXISTS kovra_pec.item_nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(10) NOT NULL,
  id_especie_gado         numeric(10) NOT NULL,
  PRIMARY KEY (id_nota_fiscal_produtor, id_especie_gado)
);
-- A farm of an agricultural company: an outbound note of such a company to one of its farms
-- names the farm as recipient.
CREATE TABLE IF NOT EXISTS kovra_agr.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  nome                 varchar(60),
  inscricao_estadual   varchar(20),
  endereco             varchar(60),
  cep                  varchar(9)
);

-- The cattle a return to the supplier gives back, by the incoming notes it returns.
ALTER TABLE kovra_mat.nota_devolucao ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6,1);
CREATE TABLE IF NOT EXISTS kovra_mat.entrada_nota_devolucao (
  id_entrada_nota_devolucao numeric(10) PRIMARY KEY,
  id_nota_devolucao         numeric(10) NOT NULL,
  sequencial_nota_entrada   numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_pec.item_nota_devolucao (
  id_item_nota_devolucao    numeric(10) PRIMARY KEY,
  id_entrada_nota_devolucao numeric(10) NOT NULL,
  descricao                 varchar(120),
  codigo_unidade_medida     varchar(6),
  quantidade                numeric(15,4),
  valor_unitario            numeric(15,4),
  valor_total               numeric(15,2),
  situacao_tributaria_icms  varchar(3),
  situacao_tributaria_ipi   varchar(3)
);

-- What the conference DANFE shows beyond the e-document's text: the vehicle's state, the
-- goods' brand and each item's IPI.
ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS marca    varchar(60);
ALTER TABLE kovra_nfe.item_nota_fiscal
  ADD COLUMN IF NOT EXISTS valor_ipi    numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2);

-- A cattle producer's property: the notes of its purchases and returns name it as recipient.
CREATE TABLE IF NOT EXISTS kovra_pec.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY,
  nome                 varchar(60),
  inscricao_produtor   varchar(20),
  endereco             varchar(60),
  bairro               varchar(60),
  cep                  varchar(9),
  telefone             varchar(20)
);

-- The vehicle of an incoming supply: the carrier's, else the one written on the note.
ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS placa    varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
ALTER TABLE kovra_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS placa    varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
