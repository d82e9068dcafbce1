CREATE SEQUENCE kovra_ven.sq_pedido;
CREATE TABLE kovra_ven.pedido (
  sequencial_pedido              numeric(10) PRIMARY KEY,
  codigo_empresa                 numeric(6),
  codigo_cliente                 numeric(10),
  sequencial_categoria_pedido    numeric(10),
  data_emissao                   oracle.date,
  sequencial_romaneio            numeric(10),
  situacao_sefaz_faturamento     varchar(1),   -- "H" enabled, "B" blocked
  situacao_sefaz_remessa         varchar(1),
  situacao_sefaz_expedicao       varchar(1),
  numero_pedido                  numeric(10),
  -- 'E' pending, 'A' approved, 'F' invoiced, 'C' cancelled
  situacao                       varchar(1) DEFAULT 'A',
  observacao_nota                varchar(4000),
  expedido                       numeric(1) DEFAULT 1,
  cobrar_frete_venda             numeric(1) DEFAULT 0,
  despesa_adicional              numeric(15,2),
  id_especie_cobranca            numeric(5),
  codigo_condicao_pagamento      numeric(6),
  codigo_representante           numeric(10),
  ordem_carregamento             numeric(4),
  usuario_inclusao_romaneio      varchar(30),
  data_inclusao_romaneio         oracle.date,
  reentrega                      numeric(1) DEFAULT 0,
  sequencial_romaneio_anterior   numeric(10),
  data_chegada                   oracle.date,
  sequencial_tabela_preco        numeric(10),
  valor_frete                    numeric(15,4),   -- charged to the customer, per kg
  valor_frete_pagar              numeric(15,2),   -- the order's share of the carrier's freight
  rateio_frete                   numeric(1),   -- takes part in the apportionment (null: yes)
  frete_valor_servico_retencao   numeric(15,2),
  frete_base_icms_retencao       numeric(15,2),
  frete_aliquota_icms_retencao   numeric(7,2),
  frete_valor_icms_retencao      numeric(15,2),
  frete_cfop_retencao            numeric(6),
  quantidade_pallet              numeric(6),
  local_entrega                  varchar(60),
  rota_monitoramento_id          varchar(60),   -- the provider's route, set outside
  rota_monitoramento_poi         varchar(60),   -- the order's point on that route
  codigo_modalidade_frete        numeric(1),
  sequencial_regiao_venda        numeric(10),
  data_entrega                   oracle.date,
  endereco_entrega               varchar(100),
  numero_entrega                 varchar(10),
  bairro_entrega                 varchar(60),
  cidade_entrega                 varchar(60),
  uf_entrega                     varchar(2),
  cep_entrega                    varchar(9),
  -- Supplier Pay: the order's transaction and the date its invoicing was cancelled there.
  supplier_codigo_transacao      varchar(60),
  tipo_mercado                   varchar(1),
  data_impressao_nota            oracle.date,
  reimprimir_nota                numeric(1),
  -- An order carries its billing date while it stands invoiced: the invoicing run dates the
  -- orders it invoices, and undoing the invoicing or cancelling the order's last live note
  -- takes the date back.
  data_faturamento               oracle.date,
  local_expedicao                varchar(1),   -- 'A' through a warehouse
  codigo_cliente_remessa         numeric(10),
  -- What the Roscalia note layouts read besides the frame's note: the customer's order
  -- reference, the load list's transport kind, the freight ICMS, the rural property a note may
  -- be sold from, the titles by order and the due date the configuration prints.
  pedido_cliente                 varchar(15),
  id_link                        varchar(60),
  url_link                       varchar(300),
  order_number_link              varchar(60),
  cartao_situacao                varchar(1),   -- P pending, A authorised, R refused, C cancelled
  data_alteracao                 oracle.date,
  percentual_pre_autorizacao     numeric(7,3),
  fechado                        numeric(1) DEFAULT 0,   -- 1: typed to the end
  id_equipe_venda                numeric(10),
  usuario_digitacao              varchar(30),
  id_contrato                    numeric(10),
  situacao_sintegra              varchar(1),   -- H, B, N, F
  situacao_producao              varchar(2),   -- PL, PR, FI, ES
  desconto_promocional           numeric(15,2),
  desconto_concedido             numeric(15,2),
  desconto_especial              numeric(15,2),
  desconto_boleto                numeric(15,2),
  usuario_criacao                varchar(30),
  data_criacao                   oracle.date,
  usuario_alteracao              varchar(30),
  usuario_cancelamento           varchar(30),
  data_cancelamento              oracle.date,
  sequencial_motivo_cancelamento numeric(5),
  codigo_empresa_movido          numeric(6),   -- the company it was moved from
  situacao_movido                varchar(1),   -- the situation the source gets back on undo
  pedido_plataforma              numeric(1) DEFAULT 0,
  quantidade_prevista            numeric(15,4),
  sequencial_pedido_origem       numeric(10),
  nota_devolucao                 numeric(10),   -- KOVRA_MAT.NOTA_ENTRADA of a return
  origem                         varchar(1),
  tipo_frete                     varchar(1),   -- C CIF, F FOB
  impresso                       numeric(1) DEFAULT 0,
  observacao_pedido              varchar(2000),
  observacao                     varchar(2000),   -- for the expedition
  sequencial_condicao_pagamento  numeric(10),
  desconto_duplicata             numeric(15,2) DEFAULT 0,
  forma_pedido                   varchar(1),
  mercado                        varchar(1) DEFAULT 'I',
  sequencial_local_entrega       numeric(10),
  id_secao_comercial             numeric(10),
  sequencial_porto               numeric(10),
  condicao_desconto_valor        numeric(15,4),
  condicao_desconto_acrescer     numeric(1),
  data_embarque                  oracle.date,
  numero_reservado_nota          numeric(9),
  serie_reservado_nota           varchar(3),
  obs_cont                       varchar(2000),
  distribuicao_rede              numeric(1) DEFAULT 0,
  distribuir_pedido_filho        numeric(1) DEFAULT 0,
  comissao                       numeric(7,4) DEFAULT 0,
  sequencial_cota                numeric(10),
  sequencial_redespacho          numeric(10),
  preferencia_faturamento        varchar(1),
  codigo_natureza_operacao       numeric(10),
  codigo_natureza_remessa        numeric(10),
  sequencial_setor_venda         numeric(10),
  observacao_corpo_nota          varchar(2000),
  observacao_certificado         varchar(2000),
  observacao_frete               varchar(2000),
  observacao_nota_remessa        varchar(2000),
  revalidar_pedido               numeric(1) DEFAULT 0,
  bloqueia_forma_expedicao       numeric(1) DEFAULT 0,
  sequencial_transportadora      numeric(10),   -- the carrier the order was sold with
  id_entrega_monitoramento       varchar(30),
  id_integracao_ravex            varchar(30)
);
CREATE INDEX pedido_cliente_entrega ON kovra_ven.pedido (codigo_cliente, data_entrega);
CREATE INDEX pedido_empresa_emissao ON kovra_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX pedido_numero ON kovra_ven.pedido (numero_pedido);
CREATE INDEX pedido_romaneio ON kovra_ven.pedido (sequencial_romaneio);
