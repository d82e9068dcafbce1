CREATE SEQUENCE kovra_ven.sq_romaneio START WITH 5000;
CREATE TABLE kovra_ven.romaneio (
  sequencial_romaneio           numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6),
  data_emissao                  oracle.date,
  id_pesagem                    numeric(10),   -- KOVRA_PEC.PESAGEM of the truck
  sequencial_romaneio_mestre    numeric(10),   -- master load list of a child one
  -- The load list: every column its screen writes back, and those its search and run read.
  data                          oracle.date,
  situacao                      varchar(1) DEFAULT 'A',   -- 'C' cancelled
  transbordo_carga              numeric(1) DEFAULT 0,
  possui_romaneio_transbordo    numeric(1) DEFAULT 0,
  observacoes                   varchar(4000),
  distribuir                    varchar(1),
  horario_saida                 varchar(5),
  horario_saida_remessa         varchar(5),
  exportacao                    numeric(1) DEFAULT 0,
  data_saida                    oracle.date,
  local_expedicao               varchar(1),
  codigo_regiao_venda           numeric(6),
  diferenca_peso                numeric(15,3),
  usuario_liberacao_peso        varchar(30),
  data_liberacao_peso           oracle.date,
  justificativa_liberacao_peso  varchar(500),
  valor_frete                   numeric(15,4),
  usuario_inclusao              varchar(30),
  placa_veiculo                 varchar(8),
  uf_placa                      varchar(2),
  numero_lacre                  varchar(60),
  numero_certificado            varchar(30),
  sequencial_transportadora     numeric(10),
  quantidade_gancho             numeric(6),
  quantidade_gancheira          numeric(6),
  codigo_veiculo                numeric(10),
  codigo_motorista              numeric(10),
  codigo_entregador             numeric(10),
  codigo_entregador2            numeric(10),
  frete                         varchar(1),
  valor_frete_tabela            numeric(15,4),
  horario_lacre                 varchar(5),
  numero_container              varchar(20),
  numero_lacre_agencia          varchar(60),
  placa_carreta                 varchar(8),
  placa_carreta2                varchar(8),
  carregamento                  varchar(1),
  id_setor_entrega              numeric(10),
  pagar_descarga                numeric(1),
  pagar_entrega                 numeric(1),
  despesa_adicional_frete       numeric(15,2),
  justificativa_alteracao_frete varchar(500),
  usuario_fechamento_frete      varchar(30),
  data_fechamento_frete         oracle.date,
  quantidade_pallet             numeric(6),
  id_cte_pedido                 numeric(10),
  selo_fiscal_numero            varchar(20),
  selo_fiscal_digito            varchar(2),
  selo_fiscal_serie             varchar(5),
  sequencial_nota_entrada       numeric(10),
  lacre_navio                   varchar(60),
  lacre_inspecao                varchar(60),
  codigo_modalidade_frete       numeric(1),
  valor_descarga                numeric(15,2),
  valor_pedagio                 numeric(15,2),
  valor_seguro                  numeric(15,2),
  sq_produto_predominante       numeric(10),
  tipo_carga                    varchar(2),
  cep_inicial                   varchar(9),
  cep_final                     varchar(9),
  data_liberacao_faturamento    oracle.date,
  usuario_liberacao_faturamento varchar(30),
  id_tipo_operacao_transp       numeric(10),
  codigo_setor_entrega          numeric(10),
  km_total_viagem_roteirizacao  numeric(15,2),   -- from the route planner
  id_viagem_trafegus            numeric(15),
  polyline_roteirizador         text,
  -- The SMP the cargo-risk service registered for a load list: its number, a slash, its year.
  id_integracao_apisul          varchar(30),
  -- Load-list assembly on the invoicing screen: the header columns the release
  -- writes, the parameters it reads, the order's delivery data and the debts that
  -- make a customer a defaulter.
  usuario_visto                 varchar(30),
  sequencial_regiao_venda       numeric(10),
  codigo_objeto_custo           numeric(10),
  expedido                      numeric(1) DEFAULT 0,
  nome_motorista                varchar(60),
  data_fechamento_remessa       oracle.date,
  usuario_fechamento_remessa    varchar(30),
  id_armazem_exportacao         numeric(10),
  arquivo_importado             bytea,
  status_monitoramento          varchar(1),   -- P to send, A or M sent (kept by the monitoring)
  protocolo_envio_moni          numeric(15),
  tipo_transporte               varchar(2),
  -- The titles of closed load lists that the instruction screen offers: a load list is closed
  -- once it has its settlement date, its items name their orders, a title species says
  -- whether its titles go to the bank, an instruction whether it goes in a remittance.
  data_baixa                    oracle.date,
  liberado                      numeric(1) DEFAULT 0,
  km_inicial                    numeric(12,2),   -- The odometer at the load list's departure and return.
  km_final                      numeric(12,2),
  -- The brand of the load list's vehicle, named in a subcontracted transport's observation.
  marca_veiculo                 varchar(30),
  -- Trip monitoring with the route planner of layouts "X" and "R": the ids the provider gave
  -- each object (an object is known to it while its id is not null), the vehicles' owners,
  -- the routes that came back as load lists, and the copies of the load list's SOAP trip.
  id_viagem_monitoramento       varchar(30),
  id_integracao_ravex           varchar(30),   -- the route it came from
  id_retorno_roteirizador       numeric(10),
  vale                          numeric(1),
  sobra                         numeric(1),
  em_expedicao                  numeric(1),
  impresso_faturamento          numeric(1),
  impresso_estoque              numeric(1),
  nao_possui_bo                 numeric(1),
  nao_possui_cheque             numeric(1),
  expedicao_palm                numeric(1),
  xml_envio_monitoramento       text,
  xml_retorno_monitoramento     text,
  data_envio_monitoramento      oracle.date,
  usuario_envio_monitoramento   varchar(30),
  data_cancelamento_moni        oracle.date,
  usuario_cancelamento_moni     varchar(30)
);
CREATE INDEX romaneio_data ON kovra_ven.romaneio (data);
CREATE INDEX romaneio_mestre ON kovra_ven.romaneio (sequencial_romaneio_mestre);
CREATE INDEX romaneio_pesagem ON kovra_ven.romaneio (id_pesagem);
