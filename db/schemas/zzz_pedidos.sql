-- The sales-order browser: what it lists of an order (its state, discounts, team, movement
-- between companies, cancellation), the sales teams and regions that decide who sees which
-- orders, the employee's order rights, the company's order parameters, and the rows the
-- cancellation, the route planner and the price release read.

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS fechado                        numeric(1) DEFAULT 0,   -- 1: typed to the end
  ADD COLUMN IF NOT EXISTS id_equipe_venda                numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_digitacao              varchar(30),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(10),
  ADD COLUMN IF NOT EXISTS situacao_sintegra              varchar(1),   -- H, B, N, F
  ADD COLUMN IF NOT EXISTS situacao_producao              varchar(2),   -- PL, PR, FI, ES
  ADD COLUMN IF NOT EXISTS desconto_promocional           numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_concedido             numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_especial              numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_boleto                numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                   oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento              oracle.date,
  ADD COLUMN IF NOT EXISTS sequencial_motivo_cancelamento numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_movido          numeric(6),   -- the company it was moved from
  ADD COLUMN IF NOT EXISTS situacao_movido                varchar(1),   -- the situation the source gets back on undo
  ADD COLUMN IF NOT EXISTS pedido_plataforma              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_prevista            numeric(15,4),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_origem       numeric(10),
  ADD COLUMN IF NOT EXISTS nota_devolucao                 numeric(10),  -- KOVRA_MAT.NOTA_ENTRADA of a return
  ADD COLUMN IF NOT EXISTS origem                         varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),   -- C CIF, F FOB
  ADD COLUMN IF NOT EXISTS impresso                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_pedido              varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(2000);  -- for the expedition
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON kovra_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_numero ON kovra_ven.pedido (numero_pedido);

ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_corte numeric(15,4);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_pedido;
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_item_pedido;

ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_pedidos            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualizar_regioes            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric(1) DEFAULT 0;

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_ordem_carregamento    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido       varchar(1) DEFAULT 'R',  -- R by region, E by team
  ADD COLUMN IF NOT EXISTS corte_automatico_pedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_exportacao_dados       numeric(2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alerta_pedido_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alert_pedido_dt_futura numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_aut_pedidos          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_cancelamento_pedido      numeric(4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modelo_impressao_pedido       varchar(1) DEFAULT 'A';  -- 'B': the model-B order report

-- The IPI rate of a product's fiscal classification, and whether a company's sales bear IPI.
ALTER TABLE kovra_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4) DEFAULT 0;
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS incide_ipi numeric(1) DEFAULT 0;

ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS gerar_romaneio_pedido     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS controla_numeracao_pedido numeric(1) DEFAULT 0;

-- Made-to-order production of a company.
CREATE TABLE kovra_pcp.parametros (
  codigo_empresa             numeric(6) PRIMARY KEY,
  utiliza_producao_encomenda numeric(1) DEFAULT 0
);

-- Sales teams and their members: a member sees the team's orders with VISUALIZA_PEDIDO_EQUIPE.
CREATE TABLE kovra_ven.equipe_venda (
  id_equipe_venda     numeric(10) PRIMARY KEY,
  codigo_equipe_venda numeric(10) NOT NULL,
  descricao           varchar(60),
  codigo_empresa      numeric(6)
);
CREATE TABLE kovra_ven.equipe_venda_usuario (
  id_equipe_venda         numeric(10) NOT NULL REFERENCES kovra_ven.equipe_venda,
  username                varchar(30) NOT NULL,
  visualiza_pedido_equipe numeric(1) DEFAULT 0,
  PRIMARY KEY (id_equipe_venda, username)
);

-- Sales sectors and regions, and the users of a region.
CREATE TABLE kovra_fin.setor_venda (
  sequencial_setor_venda numeric(10) PRIMARY KEY,
  descricao              varchar(60)
);
CREATE TABLE kovra_fin.regiao_venda (
  sequencial_regiao_venda numeric(10) PRIMARY KEY,
  nome                    varchar(60),
  sequencial_setor_venda  numeric(10)
);
CREATE TABLE kovra_fin.regiao_usuario (
  sequencial_regiao_venda numeric(10) NOT NULL REFERENCES kovra_fin.regiao_venda,
  usuario                 varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, usuario)
);

-- The minimum order of a representative per collection species, and the species a customer
-- may use of its own.
CREATE TABLE kovra_fin.especie_cobranca_repres (
  codigo_representante numeric(10) NOT NULL,
  id_especie_cobranca  numeric(5) NOT NULL,
  pedido_minimo        numeric(15,2) DEFAULT 0,
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);
CREATE TABLE kovra_fin.especie_cobranca_cliente (
  codigo_cliente      numeric(10) NOT NULL,
  id_especie_cobranca numeric(5) NOT NULL,
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
ALTER TABLE kovra_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valida_minimo_parcelas numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_minimo_parcela   numeric(15,2);

-- Cancellation reasons; reason 1 is the system's own (an order moved to another company).
CREATE TABLE kovra_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric(5) PRIMARY KEY,
  descricao                      varchar(60)
);

-- An order's rows at the logistics integrations and the route planner's answer.
CREATE SEQUENCE kovra_ven.sq_pedido_integracao;
CREATE TABLE kovra_ven.pedido_integracao (
  id_pedido_integracao numeric(10) PRIMARY KEY DEFAULT nextval('kovra_ven.sq_pedido_integracao'),
  sequencial_pedido    numeric(10) NOT NULL,
  situacao_integracao  varchar(1)   -- P pending, E sent, R returned
);
CREATE INDEX pedido_integracao_pedido ON kovra_ven.pedido_integracao (sequencial_pedido);
CREATE TABLE kovra_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(10) PRIMARY KEY,
  id_retorno_roteirizador        numeric(10) NOT NULL,
  sequencial_pedido              numeric(10) NOT NULL,
  codigo_empresa                 numeric(6)
);

-- An order re-invoiced under a return occurrence report.
CREATE TABLE kovra_ven.boletim_pedido_refaturado (
  id_boletim_ocorrencia_dev numeric(10) NOT NULL,
  sequencial_pedido         numeric(10) NOT NULL,
  PRIMARY KEY (id_boletim_ocorrencia_dev, sequencial_pedido)
);

-- Price changes of an item and whether they were released; distribution of a platform order.
CREATE TABLE kovra_ven.item_pedido_log (
  id_item_pedido_log     numeric(10) PRIMARY KEY,
  sequencial_item_pedido numeric(10) NOT NULL,
  liberacao              numeric(1) DEFAULT 0   -- 1 released, 0 awaiting release
);
CREATE TABLE kovra_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido           numeric(10) NOT NULL
);

-- How a price table negotiates quantities: 'P' by pieces; with a varying unit sold the
-- order is a mix order.
ALTER TABLE kovra_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS tipo_qtde_negociada      varchar(1),
  ADD COLUMN IF NOT EXISTS variacao_unidade_vendida numeric(1) DEFAULT 0;

-- Allocations for sale: what of each product a company offers on a date, shared among its
-- sales regions or sales teams, with what each sold.
CREATE TABLE kovra_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(6) NOT NULL,
  data                     oracle.date NOT NULL
);
CREATE TABLE kovra_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric(10) PRIMARY KEY,
  id_disponibilidade_venda   numeric(10) NOT NULL REFERENCES kovra_ven.disponibilidade_venda,
  sequencial_produto         numeric(10) NOT NULL REFERENCES kovra_ven.produto
);
CREATE TABLE kovra_ven.disponibilidade_regiao (
  id_disponibilidade_produto numeric(10) NOT NULL REFERENCES kovra_ven.disponibilidade_produto,
  sequencial_regiao_venda    numeric(10) NOT NULL,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, sequencial_regiao_venda)
);
CREATE TABLE kovra_ven.disponibilidade_equipe_venda (
  id_disponibilidade_produto numeric(10) NOT NULL REFERENCES kovra_ven.disponibilidade_produto,
  id_equipe_venda            numeric(10) NOT NULL,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, id_equipe_venda)
);
