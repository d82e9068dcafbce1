CREATE SEQUENCE kovra_fis.sq_cte START WITH 25900;
CREATE TABLE kovra_fis.cte (
  id_cte                         numeric(10) PRIMARY KEY,
  codigo_empresa                 numeric(6) NOT NULL,
  id_categoria_cte               numeric(10),
  id_cte_viagem_pedido           numeric(10),
  id_emitente                    numeric(10),
  modelo_documento_fiscal        varchar(2) DEFAULT '57',
  especie                        varchar(5) DEFAULT 'CTE',
  serie                          numeric(3),
  numero_documento               numeric(9),
  codigo_numerico                varchar(8),
  chave_acesso                   varchar(44),
  versao_modal                   varchar(4) DEFAULT '4.00',
  -- D typing, P processing, A authorised, G denied, C cancelled
  situacao                       varchar(1) DEFAULT 'D',
  fechado                        numeric(1) DEFAULT 0,
  forma_emissao                  numeric(1) DEFAULT 1,   -- 1 normal, 3 NFF, 4 EPEC, 5 FS-DA, 7 SVC-RS, 8 SVC-SP
  contingencia_data              oracle.date,
  contingencia_justificativa     varchar(256),
  tipo_cte                       numeric(1) DEFAULT 0,   -- 0 normal, 1 complement, 2 annulment, 3 substitute
  tipo_servico                   numeric(1) DEFAULT 0,   -- 4 multimodal
  -- 0 sender, 1 dispatcher, 2 receiver, 3 recipient, 4 other
  tomador_papel                  numeric(1) DEFAULT 0,
  remetente_id_entidade          numeric(10),
  expedidor_id_entidade          numeric(10),
  recebedor_id_entidade          numeric(10),
  destinatario_id_entidade       numeric(10),
  tomador_id_entidade            numeric(10),
  data_emissao                   oracle.date,
  cfop                           varchar(4),
  natureza_operacao              varchar(60),
  codigo_municipio_inicio        numeric(7),
  municipio_inicio               varchar(60),
  uf_inicio                      varchar(2),
  codigo_municipio_fim           numeric(7),
  municipio_fim                  varchar(60),
  uf_fim                         varchar(2),
  retira                         numeric(1) DEFAULT 1,
  -- the general observation (xObs), edited in the observations dialog
  observacoes_gerais             varchar(4000),
  valor_prestacao_servico_total  numeric(15,2),
  valor_receber                  numeric(15,2),
  icms_cst                       varchar(2),
  icms_simples_nacional          numeric(1) DEFAULT 0,
  icms_base                      numeric(15,2),
  icms_aliquota                  numeric(7,4),
  icms_valor                     numeric(15,2),
  icms_reducao_base              numeric(7,4),
  informacoes_fisco              varchar(2000),
  valor_total_carga              numeric(15,2),
  produto_predominante           varchar(60),
  rntrc                          varchar(8),
  registro_ciot                  varchar(12),
  chave_acesso_complemento       varchar(44),
  id_cte_substituido             numeric(10),
  sequencial_carta_frete         numeric(10),
  cte_importado_terceiro         numeric(1) DEFAULT 0,
  documento_emitido_fora_sistema numeric(1) DEFAULT 0,
  usuario_criacao                varchar(30),
  usuario_transmissao            varchar(30),
  data_autorizacao               oracle.date,
  numero_protocolo               varchar(20),
  arquivo_tx2                    text,
  arquivo_cte                    text,
  xml_cancelamento               text,
  data_cancelamento              oracle.date,
  numero_protocolo_cancelamento  varchar(20),
  justificativa_cancelamento     varchar(256),
  usuario_cancelamento           varchar(30),
  -- What the manager's CT-e and trip tabs and the DACTE conference read beyond the CT-e's own
  -- tables: the load mode and payment of a CT-e, the category issued outside the system, the
  -- note's own plate and load list (notes without an order) and the CNPJ
  -- mask of the stub list.
  -- 1: full-load road haul
  mrodo_lotacao                  numeric(1) DEFAULT 0,
  forma_pagamento                numeric(1) DEFAULT 0,   -- 0 paid, 1 to pay, 2 other
  -- What the document manager's CT-e text writes beyond the CT-e tables of the component
  -- manager: the oldest layout's payment, referenced key, pick-up place, delivery forecast and
  -- road driver; the interstate ICMS split (DIFA); the exempted ICMS and its benefit code; the
  -- previous documents of a CT-e or of its trip order with the role of their issuer; and the
  -- vehicles' registry, weights, body and owner.
  chave_acesso_referenciado      varchar(44),
  retirada_diferente             numeric(1) DEFAULT 0,
  retirada_cnpj                  varchar(18),
  retirada_razao_social          varchar(60),
  retirada_endereco              varchar(60),
  retirada_numero                varchar(10),
  retirada_bairro                varchar(60),
  retirada_cidade_cod_ibge       numeric(7),
  retirada_cidade                varchar(60),
  retirada_uf                    varchar(2),
  mrodo_data_previsao_entrega    oracle.date,
  mrodo_motorista_nome           varchar(60),
  mrodo_cpf                      varchar(14),
  difa_base_calc_uf_destino      numeric(15,2),
  difa_aliquota_uf_destino       numeric(7,4),
  difa_aliquota_interestadual    numeric(7,4),
  difa_percentual_partilha       numeric(7,4),
  difa_valor_icms_uf_destino     numeric(15,2),
  difa_valor_icms_uf_inicio      numeric(15,2),
  difa_percentual_combate_pobre  numeric(7,4),
  difa_valor_combate_pobreza     numeric(15,2),
  valor_desoneracao_icms         numeric(15,2),
  codigo_beneficio_icms          varchar(10),
  emissor_doc_anterior_papel     numeric(1),
  -- The rest of what the document manager's CT-e text reads: the substitute CT-e's reference
  -- to the taker's own document, the annulled CT-e, the issuer's address complement, the
  -- taker's ICMS standing and the addressee's SUFRAMA registration, and the carried
  -- documents' delivery forecast, PIN and tax totals.
  -- Added after kovra_fis.v_cte is made, so that view (c.*) keeps its columns.
  ctesub_ch_acesso_cte_original  varchar(44),
  ctesub_tomador_icms            numeric(1),
  ctesub_chv_nfe_emitido_tomador numeric(1),
  ctesub_ch_acesso_nfe           varchar(44),
  ctesub_chv_cte_emitido_tomador numeric(1),
  ctesub_ch_acesso_cte           varchar(44),
  ctesub_inf_nfe_cte_tomador     numeric(1),
  ctesub_cnpj                    varchar(18),
  ctesub_modelo_documento        varchar(2),
  ctesub_serie                   varchar(3),
  ctesub_numero_documento        varchar(9),
  ctesub_valor_documento         numeric(15,2),
  ctesub_data_emissao            oracle.date,
  ctesub_ch_acesso_anulacao      varchar(44),
  cteanu_ch_acesso_anulada       varchar(44),
  cteanu_data_declara_nao_icms   oracle.date,
  sequencial_nota_saida          numeric(10),
  subcontratado_adiantamento     numeric(15,2)
);
CREATE INDEX cte_viagem_pedido_idx ON kovra_fis.cte (id_cte_viagem_pedido);
