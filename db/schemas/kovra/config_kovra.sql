-- The installation's configuration: one row, any column named by the caller.
CREATE TABLE kovra.config_kovra (
  ativa_log_auditoria            numeric(1),   -- 0 = audit log on
  codigo_pais_empresa            numeric(4),
  moeda_nacional                 numeric(3),   -- currency index of the national currency
  imprime_nota_saida             varchar(100),   -- print procedures, resolved by export name
  imprime_nota_entrada           varchar(100),
  imprime_duplicata              varchar(100),
  imprime_certificado_inspecao   varchar(100),
  imprime_guia_transito          varchar(100),
  imprime_ctrc                   varchar(100),
  calculo_multa                  varchar(10),
  -- What the dot-matrix slip layouts read beyond the slip query: the cooperative installations'
  -- code and the titles' note numbers kept as observations.
  codigo_cooperativa             numeric(6),
  -- The maker's postal-code service: its address, the installation's authentication text
  -- and whether each call describes the database session (0: it does not).
  endereco_servico_cep           varchar(200),
  hash_servico_cep               text,   -- kept encrypted (db/seguranca)
  envia_info_servico_cep         numeric(1) DEFAULT 1,
  impressao_vencimento_fat       varchar(1),   -- O: the original due date
  calculo_faturamento            varchar(10),
  calculo_mora                   varchar(10),
  forma_faturamento              varchar(1),
  utiliza_liberacao_romaneio     numeric(1),
  utiliza_pedido_balcao          numeric(1),
  mascara_cnpj                   varchar(30),   -- Edit mask of tax numbers on the freight forms.
  tabela_pauta                   numeric(10),   -- list-price table; 0 none
  cnpj_abate_lumaris             varchar(18) DEFAULT '45.678.901/0001-23',
  cnpj_abate_calvisa             varchar(18) DEFAULT '56.789.012/0001-34',
  codigo_funcao_motorista        numeric(10),   -- The function of the employees who drive the company's trucks.
  recupera_ipi                   numeric(1) DEFAULT 0,
  plano_contas_unificado         numeric(1) DEFAULT 0,
  exportacao_frete               numeric(1) DEFAULT 0,
  -- The installation switches the unified incoming-invoice screen on.
  ativa_nota_entrada_unificada   numeric(1) DEFAULT 0,
  controla_formulario            numeric(3) DEFAULT 0,
  faturamento_manual             numeric(1) DEFAULT 0,
  utiliza_empresa_local          numeric(1) DEFAULT 0,
  utiliza_academico              numeric(1) DEFAULT 0,
  conta_corrente_titulo_receber  numeric(1) DEFAULT 1,
  moeda_estrangeira1             numeric(5),
  moeda_estrangeira2             numeric(5),
  conta_moeda_internacional      numeric(1) DEFAULT 0,
  utiliza_emitente_titulo        numeric(1) DEFAULT 0,
  utiliza_replicacao_dados       numeric(1) DEFAULT 0,
  controla_lucro_perda           numeric(1) DEFAULT 0,
  filtra_agente_titulo_receber   numeric(1) DEFAULT 0,
  aprovacao_pagamento            numeric(1) DEFAULT 0,
  token_plugboleto               text,   -- The system maker's access token at the slip service (a secret).
  -- Whether the stand-alone note editor shows the complement number beside the note number.
  visualiza_numero_complemento   numeric(1),
  metodo_pis_cofins              varchar(20),
  gerar_item_entrada             numeric(1) DEFAULT 0,   -- The installation's switches of the header screen.
  documento_nota_entrada         numeric(1) DEFAULT 0,
  utiliza_objeto_custo_entrada   numeric(1) DEFAULT 0,
  inicio_nova_dev_financeira     oracle.date,
  data_sistema_custo_ne          oracle.date,
  -- Entry taxes worked out automatically from a start date; a fiscal classification may keep a
  -- DIFAL form of its own against the rules.
  inicio_imposto_entrada_auto    varchar(10),
  gerar_romaneio_pedido          numeric(1) DEFAULT 1,
  controla_numeracao_pedido      numeric(1) DEFAULT 0,
  gera_doc_sequencial_bancario   numeric(1) DEFAULT 0,
  utiliza_leitor_cheque          numeric(1) DEFAULT 0,
  utiliza_exportacao             numeric(1) DEFAULT 0,
  -- '1': platform orders are grouped, and a grouped order is no longer changed.
  utiliza_pedido_plataforma      varchar(1),
  -- the federal inspection numbers of the customers' plants the sheets' closing blocks print
  sif_planta_ganfiro             varchar(10),
  sif_planta_benvira             varchar(10),
  sif_planta_hestane             varchar(10),
  imprime_nota_devolucao         varchar(100),   -- The export the returns screen prints the return notes through.
  utiliza_tabela_preco           numeric(1) DEFAULT 1,
  multi_tabela_app_pedido        numeric(1) DEFAULT 0,
  versao_estoque_comercial       numeric(1) DEFAULT 1,
  utiliza_comissao_pedido        numeric(1) DEFAULT 1,
  valor_unitario_tabela_preco    varchar(1),
  limite_itens_pedido            numeric(5) DEFAULT 0,
  total_itens_nota               numeric(5) DEFAULT 0,
  condicao_pagamento_vista       numeric(10),
  validar_cnpj_cpf               numeric(1) DEFAULT 0,
  -- 1: items are bought by grid, so a posted item keeps its material.
  compra_grade                   numeric(1) DEFAULT 0,
  carvelacp_nova_inscricao       varchar(30) DEFAULT '123.456.789.110',
  carvelacp_novo_endereco        varchar(100) DEFAULT 'RODOVIA SP 310, KM 152',
  carvelacp_nova_localidade      varchar(100) DEFAULT 'DISTRITO INDUSTRIAL - CORVAL - SP - 13560-000',
  -- The Tesmoro plant's federal inspection number, which its certificate prints for a note
  -- without a brand.
  sif_planta_tesmoro             varchar(10),
  -- The loose sheets' plant (Calvisa's loose-sheet guide and certificate) prints its SIF number
  -- in the sheet's origin establishment: a setting of the installation (no value: the loose-sheet
  -- form says so and prints nothing).
  sif_planta_avulsa              varchar(10),
  -- The Ferunda plant's federal inspection number, which its certificate and guide print for a
  -- note without a brand.
  sif_planta_ferunda             varchar(10),
  -- Roscalia's transit guide prints its plant's SIF number after "S.I.F.: ": a setting of the
  -- installation (no value: the guide says so and prints nothing).
  sif_planta_roscalia            varchar(10),
  -- The firm that Vantero's Corimba form names on the inspection line of company 9's notes.
  firma_sif_empresa_9            varchar(80) DEFAULT 'FRIGORIFICO CORIMBA LTDA',
  -- The firms named on the inspection line for the companies that print another firm's SIF.
  firma_sif_empresa_2            varchar(80) DEFAULT 'FRIGORIFICO SORVENTO S/A',
  firma_sif_empresa_6            varchar(80) DEFAULT 'IND. COM. ALIM. VERANIL LTDA',
  versao_controle_estoque        numeric(2) DEFAULT 1,
  valida_situacao_ne_fechamento  numeric(1) DEFAULT 0,
  -- The material lookup of an incoming item keeps to the supplier's own product codes.
  utiliza_material_fornecedor    numeric(1) DEFAULT 0,
  -- The installation's fiscal-post code that Roscalia's return note prints.
  codigo_posto_fiscal            varchar(20),
  inscricao_devolucao            varchar(100),
  declaracao_devolucao           varchar(200),
  utiliza_fechamento_fin_frete   numeric(1) DEFAULT 0,
  insere_titulo_automatico_nf    numeric(1) DEFAULT 0,
  inscricao_nota_sabrino         varchar(19),
  devolucao_embalagem_sabrino    varchar(104),
  inicio_baixa_oc_fechamento     oracle.date,
  firma_icms_frete               varchar(60) DEFAULT 'TRANSPORTADORA RESPONSAVEL PELO FRETE',
  gerar_titulo_frete_ctrc        numeric(1) DEFAULT 0,   -- 1: a bill's titles are always generated.
  inicio_fechamento_comissao     oracle.date,
  ini_fechamento_comissao_compra oracle.date
);
CREATE UNIQUE INDEX config_kovra_uma_linha ON kovra.config_kovra ((true));
