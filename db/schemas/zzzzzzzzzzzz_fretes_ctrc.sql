-- Road freight bills (CTRC) of a company: generated from invoiced notes or typed, priced,
-- printed on the pre-printed form, released for CT-e issue, with their transported notes
-- and cargo manifests.

-- The bill itself (the first columns came with the invoiced-notes browser).
ALTER TABLE kovra_pec.frete_ctrc
  ADD COLUMN IF NOT EXISTS serie                          varchar(5),
  ADD COLUMN IF NOT EXISTS data_retorno                   oracle.date,
  ADD COLUMN IF NOT EXISTS data_previsao_entrega          oracle.date,
  ADD COLUMN IF NOT EXISTS situacao                       varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS liberado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_cte                   varchar(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS alterado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao                  oracle.date DEFAULT sysdate(),
  ADD COLUMN IF NOT EXISTS usuario_inclusao               varchar(30) DEFAULT current_user,
  ADD COLUMN IF NOT EXISTS quempaga                       numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_preco                     numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_viagem                    varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_servico                   numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_conhecimento              varchar(1),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente          numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario       numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_consignatario      numeric(10),
  ADD COLUMN IF NOT EXISTS propriedade_rural_remetente    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS propriedade_rural_destinatario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_propriedade_remetente       numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_destinatario    numeric(10),
  ADD COLUMN IF NOT EXISTS endereco_destinatario          varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_destinatario            varchar(60),
  ADD COLUMN IF NOT EXISTS uf_destinatario                varchar(2),
  ADD COLUMN IF NOT EXISTS endereco_consignatario         varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_consignatario           varchar(60),
  ADD COLUMN IF NOT EXISTS uf_consignatario               varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_coleta               numeric(10),
  ADD COLUMN IF NOT EXISTS id_cidade_entrega              numeric(10),
  ADD COLUMN IF NOT EXISTS id_natureza_carga              numeric(10),
  ADD COLUMN IF NOT EXISTS qtde_volumes                   numeric(10),
  ADD COLUMN IF NOT EXISTS especie                        varchar(30),
  ADD COLUMN IF NOT EXISTS peso_fatura                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS m3_litros                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS total_fatura                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS unidade_medida                 numeric(1),
  ADD COLUMN IF NOT EXISTS nota_saida_transportada        numeric(10),
  ADD COLUMN IF NOT EXISTS nota_propria                   numeric(1),
  ADD COLUMN IF NOT EXISTS serie_nf_transportada          varchar(5),
  ADD COLUMN IF NOT EXISTS emissao_nf_transportada        oracle.date,
  ADD COLUMN IF NOT EXISTS total_nf_transportada          numeric(15,2),
  ADD COLUMN IF NOT EXISTS modelo_nf_transportada         varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_veiculo                 numeric(10),
  ADD COLUMN IF NOT EXISTS marca_veiculo                  varchar(15),
  ADD COLUMN IF NOT EXISTS placa                          varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa                       varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_placa                numeric(10),
  ADD COLUMN IF NOT EXISTS placa_carreta                  varchar(8),
  ADD COLUMN IF NOT EXISTS transportadora                 numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista               numeric(10),
  ADD COLUMN IF NOT EXISTS id_viagem_transportadora       numeric(10),
  ADD COLUMN IF NOT EXISTS id_preco_frete                 numeric(10),
  ADD COLUMN IF NOT EXISTS peso_frete                     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_subtotal                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sec_cat                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_despesas                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outros                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota                       numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS aliquota_reducao               numeric(7,4),
  ADD COLUMN IF NOT EXISTS situacao_tributacao_icms       varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric(10),
  ADD COLUMN IF NOT EXISTS numero_rntrc                   varchar(20),
  ADD COLUMN IF NOT EXISTS seguradora                     varchar(60),
  ADD COLUMN IF NOT EXISTS numero_apolice                 varchar(30),
  ADD COLUMN IF NOT EXISTS averbacao                      varchar(30),
  ADD COLUMN IF NOT EXISTS responsavel_seguro             numeric(1),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_frete                   numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS empresa_origem_frete           numeric(6),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida_frete    numeric(10),
  -- the receivable title of the bill's freight, once its documents are generated
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber      numeric(10),
  -- numbers (NOTA_SAIDA) of the notes the bill carries, comma separated
  ADD COLUMN IF NOT EXISTS notas_manifesto                varchar(4000);
CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_data ON kovra_pec.frete_ctrc (codigo_empresa, data_emissao);
CREATE SEQUENCE IF NOT EXISTS kovra_pec.sq_frete_ctrc;

ALTER INDEX IF EXISTS kovra_pec.frete_ctrc_nota RENAME TO frete_ctrc_nota_saida;

-- The notes whose goods a bill carries: one species per bill ("55" NF-e, "1A" paper).
CREATE TABLE IF NOT EXISTS kovra_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric(10) PRIMARY KEY,
  id_frete_ctrc            numeric(10) NOT NULL REFERENCES kovra_pec.frete_ctrc ON DELETE CASCADE,
  sequencial_nota_saida    numeric(10),
  nota_fiscal_propria      numeric(1),
  serie                    varchar(5),
  numero_documento         numeric(10),
  data_emissao             oracle.date,
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  codigo_natureza_operacao numeric(10),
  modelo_nf                varchar(2),
  chave_acesso_nfe         varchar(44)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_id_frete ON kovra_pec.frete_ctrc_nota (id_frete_ctrc);
CREATE SEQUENCE IF NOT EXISTS kovra_pec.sq_frete_ctrc_nota;

-- Cargo manifests of a bill and the notes each carries.
CREATE TABLE IF NOT EXISTS kovra_pec.manifesto_carga (
  id_manifesto_carga   numeric(10) PRIMARY KEY,
  numero_manifesto     numeric(10),
  data_emissao         oracle.date,
  situacao             varchar(1),
  usuario_emissao      varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento    oracle.date,
  motivo_cancelamento  varchar(200),
  usuario_reemissao    varchar(30),
  observacao           varchar(200),
  id_frete_ctrc        numeric(10),
  codigo_empresa       numeric(6)
);
CREATE INDEX IF NOT EXISTS manifesto_carga_frete ON kovra_pec.manifesto_carga (id_frete_ctrc);
CREATE SEQUENCE IF NOT EXISTS kovra_pec.sq_manifesto_carga;
CREATE TABLE IF NOT EXISTS kovra_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric(10) PRIMARY KEY,
  sequencial_nota_saida   numeric(10),
  valor_nota              numeric(15,2),
  id_manifesto_carga      numeric(10) NOT NULL REFERENCES kovra_pec.manifesto_carga ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS item_manifesto_carga_manifesto ON kovra_pec.item_manifesto_carga (id_manifesto_carga);
CREATE SEQUENCE IF NOT EXISTS kovra_pec.sq_item_manifesto_carga;

-- Natures of a load, with the accounts and cost objects they fix on a bill's titles.
CREATE TABLE IF NOT EXISTS kovra_pec.natureza_carga (
  id_natureza_carga      numeric(10) PRIMARY KEY,
  descricao              varchar(60),
  situacao               varchar(1) DEFAULT 'A',
  inclui_titulo_pagar    numeric(1) DEFAULT 0,
  codigo_empenho_pagar   varchar(20),
  codigo_empenho_receber varchar(20),
  objeto_custo_pagar     numeric(10),
  objeto_custo_receber   numeric(10)
);

-- The CFOP of a freight between two states, per company.
CREATE TABLE IF NOT EXISTS kovra_ven.natureza_operacao_frete (
  id_natureza_operacao_frete numeric(10) PRIMARY KEY,
  codigo_empresa             numeric(6),
  uf_remetente               varchar(2),
  uf_destinatario            varchar(2),
  codigo_natureza_operacao   numeric(10)
);

-- A carrier's trips: vehicle plate and driver.
CREATE TABLE IF NOT EXISTS kovra_ven.viagem_transportadora (
  id_viagem_transportadora  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  sequencial_transportadora numeric(10),
  data                      oracle.date,
  placa_veiculo             varchar(8),
  codigo_motorista          numeric(10)
);

-- The entity types a database user may pick from in the entity lookups.
CREATE TABLE IF NOT EXISTS kovra_ven.setup_entidade (
  id_setup_entidade numeric(10) PRIMARY KEY,
  username          varchar(30) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_ven.item_setup_entidade (
  id_setup_entidade numeric(10) NOT NULL REFERENCES kovra_ven.setup_entidade,
  id_tipo_entidade  numeric(5) NOT NULL,
  PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);

-- Vehicle brands of the fleet register; a vehicle's national carrier registration.
CREATE TABLE IF NOT EXISTS kovra_fro.marca (
  codigo_marca numeric(10) PRIMARY KEY,
  descricao    varchar(60)
);
ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_marca numeric(10),
  ADD COLUMN IF NOT EXISTS rntrc        varchar(20);

-- Freight settings of a company's sales parameters.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS fornecedor_titulo_frete      numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_ctrc              varchar(200),
  ADD COLUMN IF NOT EXISTS icms_pago_tomador            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_ctrc_empresa        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cte                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_cte   numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS serie_cte                    varchar(5),
  ADD COLUMN IF NOT EXISTS gerar_receber_frete_terceiro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS categoria_frete_saida        numeric(10),
  ADD COLUMN IF NOT EXISTS objeto_custo_receber_frete   numeric(10),
  ADD COLUMN IF NOT EXISTS especie_cobranca_frete       numeric(10),
  ADD COLUMN IF NOT EXISTS empenho_receber_de_frete     varchar(20),
  ADD COLUMN IF NOT EXISTS empenho_receber_fe_frete     varchar(20),
  ADD COLUMN IF NOT EXISTS empenho_frete                varchar(20);
-- 1: a bill's titles are always generated.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS gerar_titulo_frete_ctrc numeric(1) DEFAULT 0;
-- 1: the order category produces record 70 of the Sintegra file.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS registro_70 numeric(1) DEFAULT 0;
-- 1: a subcontracted transport may be named in a bill's observation.
ALTER TABLE kovra_ven.transportadora ADD COLUMN IF NOT EXISTS aceita_obs_subcontrato numeric(1) DEFAULT 0;
-- Tares of the gross weight of an order's items.
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS tara_producao numeric(15,3);
ALTER TABLE kovra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS tara_total numeric(15,3);
-- The brand of the load list's vehicle, named in a subcontracted transport's observation.
ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS marca_veiculo varchar(30);
