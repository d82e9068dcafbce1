-- Invoicing screen: load lists, orders and their notes, the billing-date control, the
-- MDF-e of a load list and the fleet. Loads after the schema files it extends (the
-- e-document settings and the billing-date table among them).

ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS calculo_faturamento        varchar(10),
  ADD COLUMN IF NOT EXISTS calculo_mora               varchar(10),
  ADD COLUMN IF NOT EXISTS forma_faturamento          varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_liberacao_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_pedido_balcao      numeric(1);

CREATE TABLE kovra_fis.pais (
  id_pais     numeric(6) PRIMARY KEY,
  codigo_pais numeric(6),
  nome        varchar(60)
);
ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS id_pais                    numeric(6),
  ADD COLUMN IF NOT EXISTS cgc                        varchar(18),
  ADD COLUMN IF NOT EXISTS cep                        varchar(9),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1) DEFAULT 2;

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS distribuicao_zirevevi          varchar(1),
  ADD COLUMN IF NOT EXISTS conferir_pesagem               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS fechamento_expedicao           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_maximo_balancao           numeric(15,3) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_minimo_balancao           numeric(15,3) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS solicita_placa_expedicao       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pesquisa_automatica_romaneio   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS incluir_linha_digitavel_danfe  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ativar_controle_dt_faturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_inicio_controle_fat       oracle.date,
  ADD COLUMN IF NOT EXISTS expedicao_manual_simplificada  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_nome_cliente              varchar(1) DEFAULT 'R',
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                 varchar(5),
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS hora_saida_faturamento         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_carga                     varchar(2),
  ADD COLUMN IF NOT EXISTS seq_produto_predominante       numeric(10),
  ADD COLUMN IF NOT EXISTS preencher_cep_automaticamente  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS consiste_exped_peso_liquido    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1),
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind          numeric(10),
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus          numeric(10),
  ADD COLUMN IF NOT EXISTS id_api_ravex                   numeric(10),
  ADD COLUMN IF NOT EXISTS id_empresa_ravex               numeric(10),
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex            numeric(10),
  ADD COLUMN IF NOT EXISTS frete_romaneio_mestre          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie_nfe                      varchar(3) DEFAULT '1';

-- The load list: every column its screen writes back, and those its search and run read.
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS data                          oracle.date,
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) DEFAULT 'A',   -- 'C' cancelled
  ADD COLUMN IF NOT EXISTS transbordo_carga              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(4000),
  ADD COLUMN IF NOT EXISTS distribuir                    varchar(1),
  ADD COLUMN IF NOT EXISTS horario_saida                 varchar(5),
  ADD COLUMN IF NOT EXISTS horario_saida_remessa         varchar(5),
  ADD COLUMN IF NOT EXISTS exportacao                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_saida                    oracle.date,
  ADD COLUMN IF NOT EXISTS local_expedicao               varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_regiao_venda           numeric(6),
  ADD COLUMN IF NOT EXISTS diferenca_peso                numeric(15,3),
  ADD COLUMN IF NOT EXISTS usuario_liberacao_peso        varchar(30),
  ADD COLUMN IF NOT EXISTS data_liberacao_peso           oracle.date,
  ADD COLUMN IF NOT EXISTS justificativa_liberacao_peso  varchar(500),
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS usuario_inclusao              varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS numero_lacre                  varchar(60),
  ADD COLUMN IF NOT EXISTS numero_certificado            varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_gancho             numeric(6),
  ADD COLUMN IF NOT EXISTS quantidade_gancheira          numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_veiculo                numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista              numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador             numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_entregador2            numeric(10),
  ADD COLUMN IF NOT EXISTS frete                         varchar(1),
  ADD COLUMN IF NOT EXISTS valor_frete_tabela            numeric(15,4),
  ADD COLUMN IF NOT EXISTS horario_lacre                 varchar(5),
  ADD COLUMN IF NOT EXISTS numero_container              varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_agencia          varchar(60),
  ADD COLUMN IF NOT EXISTS placa_carreta                 varchar(8),
  ADD COLUMN IF NOT EXISTS placa_carreta2                varchar(8),
  ADD COLUMN IF NOT EXISTS carregamento                  varchar(1),
  ADD COLUMN IF NOT EXISTS id_setor_entrega              numeric(10),
  ADD COLUMN IF NOT EXISTS pagar_descarga                numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_entrega                 numeric(1),
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete       numeric(15,2),
  ADD COLUMN IF NOT EXISTS justificativa_alteracao_frete varchar(500),
  ADD COLUMN IF NOT EXISTS usuario_fechamento_frete      varchar(30),
  ADD COLUMN IF NOT EXISTS data_fechamento_frete         oracle.date,
  ADD COLUMN IF NOT EXISTS quantidade_pallet             numeric(6),
  ADD COLUMN IF NOT EXISTS id_cte_pedido                 numeric(10),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric(10),
  ADD COLUMN IF NOT EXISTS lacre_navio                   varchar(60),
  ADD COLUMN IF NOT EXISTS lacre_inspecao                varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete       numeric(1),
  ADD COLUMN IF NOT EXISTS valor_descarga                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS sq_produto_predominante       numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS cep_inicial                   varchar(9),
  ADD COLUMN IF NOT EXISTS cep_final                     varchar(9),
  ADD COLUMN IF NOT EXISTS data_liberacao_faturamento    oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_liberacao_faturamento varchar(30),
  ADD COLUMN IF NOT EXISTS id_tipo_operacao_transp       numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_romaneio START 5000;

-- Payment terms: the days of each instalment after the billing date, as "30/60/90".
CREATE TABLE kovra_ven.condicao_pagamento (
  codigo_condicao_pagamento numeric(6) PRIMARY KEY,
  descricao                 varchar(60),
  dias                      varchar(100) NOT NULL
);

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS numero_pedido             numeric(10),
  ADD COLUMN IF NOT EXISTS situacao                  varchar(1) DEFAULT 'A',   -- 'E' pending, 'A' approved, 'F' invoiced, 'C' cancelled
  ADD COLUMN IF NOT EXISTS observacao_nota           varchar(4000),
  ADD COLUMN IF NOT EXISTS expedido                  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesa_adicional         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento        numeric(4),
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio    oracle.date,
  ADD COLUMN IF NOT EXISTS reentrega                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_anterior numeric(10);
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS obriga_conferencia_pesagem   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_nota_remessa           numeric(1) DEFAULT 0;
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS id_grupo_icms        numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_classificacao   varchar(3);
ALTER TABLE kovra_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_faturar    numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_expedido   numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_peso       numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS preco_unitario        numeric(15,4),
  ADD COLUMN IF NOT EXISTS expedido              numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS numero_lote_produto   varchar(30);
ALTER TABLE kovra_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_pedido     numeric(10);

-- ICMS groups: the CST, CFOP and rate of the products of each group.
CREATE TABLE kovra_ven.item_grupo_icms (
  id_item_grupo_icms        numeric(10) PRIMARY KEY,
  id_grupo_icms             numeric(10) NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  cfop                      varchar(5) NOT NULL,
  aliquota_icms             numeric(7,4) DEFAULT 0,
  calcula_icmsst_retido_ant numeric(1) DEFAULT 0
);

CREATE TABLE kovra_ven.transportadora (
  sequencial_transportadora     numeric(10) PRIMARY KEY,
  razao_social                  varchar(100),
  cgc                           varchar(18),
  id_entidade                   numeric(10),
  gera_mdfe_automatico          numeric(1) DEFAULT 0,
  gerar_conhecimento_transporte numeric(1) DEFAULT 0
);

CREATE TABLE kovra_ven.container (
  sequencial_container   numeric(10) PRIMARY KEY,
  sequencial_pedido      numeric(10) NOT NULL,
  numero_container       varchar(20),
  faturamento_antecipado numeric(1) DEFAULT 0,
  nota_antecipada        numeric(10)
);

-- Per-customer export of invoiced orders: the module's export procedure to call.
CREATE TABLE kovra_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric(10) PRIMARY KEY,
  codigo_cliente         numeric(10) NOT NULL,
  comando                varchar(100)
);
CREATE TABLE kovra_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL,
  situacao_envio               numeric(1) DEFAULT 0,
  nome_arquivo                 varchar(200)
);

-- Note items of an invoiced order.
CREATE SEQUENCE kovra_ven.sq_item_saida_produto;
CREATE TABLE kovra_ven.item_saida_produto (
  id_item_saida_produto      numeric(12) PRIMARY KEY,
  sequencial_nota_saida      numeric(10) NOT NULL,
  sequencial_item_pedido     numeric(10),
  sequencial_produto         numeric(10),
  quantidade                 numeric(15,4),
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_situacao_tributaria varchar(3),
  cfop                       varchar(5)
);

ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS situacao            varchar(1) DEFAULT 'A',   -- 'C' cancelled
  ADD COLUMN IF NOT EXISTS origem              varchar(1) DEFAULT 'A',   -- 'A' invoicing run, 'M' stand-alone
  ADD COLUMN IF NOT EXISTS data_saida          oracle.date,
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario_criacao     varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao        oracle.date;
CREATE SEQUENCE kovra_mat.sq_nota_saida START 1000;
-- Returned outbound notes.
CREATE TABLE kovra_mat.nota_devolucao (
  id_nota_devolucao     numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10) NOT NULL
);
-- Last NF-e number of each company and series, taken under a row lock.
CREATE TABLE kovra_mat.numeracao_nfe (
  codigo_empresa numeric(6) NOT NULL,
  serie          varchar(3) NOT NULL,
  ultimo_numero  numeric(9) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, serie)
);

ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao          oracle.date,
  ADD COLUMN IF NOT EXISTS arquivo_nfe           text;
CREATE SEQUENCE kovra_nfe.sq_nota_fiscal START 1000;
-- The company's DANFE template file (none: the fiscal component's own).
ALTER TABLE kovra_nfe.parametros ADD COLUMN IF NOT EXISTS arquivo_rtm varchar(260);

ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric(10),
  ADD COLUMN IF NOT EXISTS valor_icmsst_antecipado numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receber START 1000;

-- Taxes of each note item, as the tax routine computes them.
CREATE SEQUENCE kovra_fis.sq_tributacao_saida;
CREATE TABLE kovra_fis.tributacao_saida (
  id_tributacao_saida   numeric(12) PRIMARY KEY,
  id_item_saida_produto numeric(12) NOT NULL,
  imposto               varchar(10) NOT NULL,
  base_calculo          numeric(15,2),
  aliquota              numeric(7,4),
  imposto_debitado      numeric(15,2)
);

-- Who opened and closed each billing date, and when.
CREATE SEQUENCE kovra_fis.sq_controle_data_faturamento;
ALTER TABLE kovra_fis.controle_data_faturamento
  ADD COLUMN IF NOT EXISTS id_controle_data_faturamento numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_abertura             varchar(30),
  ADD COLUMN IF NOT EXISTS data_abertura                oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_fechamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_fechamento              oracle.date;

-- Cargo manifests of load lists.
CREATE SEQUENCE kovra_fis.sq_mdfe START 1000;
CREATE TABLE kovra_fis.mdfe (
  id_mdfe             numeric(10) PRIMARY KEY,
  codigo_empresa      numeric(6),
  sequencial_romaneio numeric(10),
  numero_mdfe         numeric(9),
  serie               numeric(3),
  situacao            varchar(1),    -- 'D' open, 'P', 'A' issued, 'G' denied, 'C' cancelled, 'E' closed
  forma_emissao       numeric(1) DEFAULT 1,
  data_emissao        oracle.date,
  valor_total         numeric(15,2),
  peso_total          numeric(15,3)
);
CREATE VIEW kovra_fis.v_mdfe AS
  SELECT m.id_mdfe, m.codigo_empresa, m.sequencial_romaneio, m.numero_mdfe, m.serie,
         m.situacao situacao_mdfe, m.forma_emissao, m.data_emissao, m.valor_total, m.peso_total
    FROM kovra_fis.mdfe m
   WHERE m.situacao <> 'C' OR NOT EXISTS (SELECT 1 FROM kovra_fis.mdfe o
                                           WHERE o.sequencial_romaneio = m.sequencial_romaneio
                                             AND o.situacao <> 'C');

-- Fleet.
CREATE TABLE kovra_fro.tipo_frota (
  id_tipo_frota              numeric(6) PRIMARY KEY,
  descricao                  varchar(60),
  peso_maximo_frota_balancao numeric(15,3),
  peso_minimo_frota_balancao numeric(15,3)
);
CREATE TABLE kovra_fro.equipamento (
  codigo_equipamento numeric(10) PRIMARY KEY,
  descricao          varchar(100),
  numero_placa       varchar(8),
  placa_carreta      varchar(8),
  uf_placa           varchar(2),
  capacidade_carga   numeric(15,3),
  ativo_inativo      varchar(1) DEFAULT 'A',
  id_tipo_frota      numeric(6)
);

ALTER TABLE kovra_pec.pesagem
  ADD COLUMN IF NOT EXISTS peso_liquido     numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_veiculo   numeric(10),
  ADD COLUMN IF NOT EXISTS data_tara        oracle.date;

-- The supervisors' rights read after a second person confirms.
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_cliente_dev_romaneio  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS libera_pedido_sem_sintegra    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS libera_carregamento_divergente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS liberar_expedicao             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS encerrar_item_expedicao       numeric(1) DEFAULT 0;

-- Retained ICMS ST of incoming items, read by the check before invoicing.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2);

-- Collection species: 'CO' bank slip, 'CA' trade bill; bound to the account that remits them.
CREATE TABLE kovra_fin.especie_cobranca (
  id_especie_cobranca       numeric(5) PRIMARY KEY,
  descricao                 varchar(60),
  tipo                      varchar(2),
  sequencial_conta_corrente numeric(10)
);
ALTER TABLE kovra_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);   -- 'PM', 'PA': the bank prints the slips

-- Quantities of export orders as declared for customs.
CREATE TABLE kovra_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric(10) PRIMARY KEY,
  sequencial_pedido         numeric(10) NOT NULL,
  sequencial_produto        numeric(10) NOT NULL,
  quantidade_exportada      numeric(15,3)
);
-- Distribution of a representative's order among his customers.
CREATE TABLE kovra_ven.distribuicao_zirevevi (
  id_distribuicao_zirevevi numeric(10) PRIMARY KEY,
  sequencial_pedido        numeric(10) NOT NULL,
  codigo_cliente           numeric(10),
  quantidade               numeric(15,4)
);

-- Sales representatives (agents) of the orders.
CREATE TABLE kovra_fin.representante (
  codigo_representante numeric(10) PRIMARY KEY,
  razao_social         varchar(100)
);
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS data_chegada oracle.date;
-- An early note is tied to the order it invoiced in advance.
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric(10);

-- Price tables of the orders; an index other than 1 values the titles at a base date.
CREATE TABLE kovra_ven.tabela_preco (
  sequencial_tabela_preco numeric(10) PRIMARY KEY,
  descricao               varchar(60),
  codigo_indice           numeric(3) DEFAULT 1
);
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric(10);

-- The invoicing screen's search counts each order's notes and items.
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON kovra_mat.nota_saida (sequencial_pedido);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON kovra_mat.nota_saida (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS pedido_romaneio ON kovra_ven.pedido (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS item_pedido_pedido ON kovra_ven.item_pedido (sequencial_pedido);
CREATE INDEX IF NOT EXISTS romaneio_data ON kovra_ven.romaneio (data);
CREATE INDEX IF NOT EXISTS romaneio_mestre ON kovra_ven.romaneio (sequencial_romaneio_mestre);
