CREATE TABLE kovra_fin.conta_corrente (
  sequencial_conta_corrente      numeric(10) PRIMARY KEY,
  codigo_banco                   numeric(4),
  numero_conta                   varchar(20),
  digito                         varchar(2),
  nome                           varchar(60),
  sequencial_agencia             numeric(10),
  numero_boleto                  numeric(20),   -- last number used under type "C"
  nosso_numero_ini               numeric(20),
  nosso_numero_fim               numeric(20),
  flag_mensagem                  numeric(1),   -- 1: warn before the range ends
  quantidade_resta_msg           numeric(10),   -- how many numbers before the end the warning starts
  codigo_empresa                 numeric(6),   -- the company that owns the account
  id_tipo_conta                  varchar(5),
  cip                            varchar(3),
  codigo_cedente                 varchar(20),
  digito_cedente                 varchar(2),
  codigo_empresa_banco           varchar(20),
  identificacao_empresa_cobranca varchar(20),
  uso_banco_cobranca             varchar(20),
  imprime_digito_verificador     numeric(1),
  aceite_cobranca                varchar(1),
  imprime_endereco_cedente       numeric(1),
  endereco                       varchar(100),
  numero                         varchar(10),
  bairro                         varchar(60),
  cidade                         varchar(60),
  uf                             varchar(2),
  cep                            varchar(10),
  imprime_sacador_avalista       numeric(1),
  sacador_avalista               varchar(100),
  prefixo_boleto                 varchar(10),
  observacao_boleto              varchar(2000),
  utiliza_cobrebemx              numeric(1),
  tipo_remessa                   varchar(2),   -- 'PM', 'PA': the bank prints the slips
  id_conta_plugboleto            numeric(10),   -- Slip remittance through the slip service.
  usa_observacao_propria         numeric(1) DEFAULT 0,
  seq_conta_correspondente       numeric(10),
  ativa                          varchar(1) DEFAULT 'S',
  -- The slip service: the assignor account's environment, the collection parameters with the
  -- payee's certificate at the service, the slips' history and their stored PDFs.
  conta_homologada               numeric(1) DEFAULT 0,
  -- The slips of receivable titles made by the slip form: what they are composed of and what is
  -- stored with them.
  nome_beneficiario              varchar(60),
  nosso_numero_regra_padrao      numeric(1) DEFAULT 0,
  boleto_responsabilidade        varchar(1),
  codigo_convenio_pagamento      varchar(20),
  operacao_daycoval              varchar(10),
  codigo_cedente_daycoval        varchar(20),
  digito_cedente_daycoval        varchar(2),
  sacador_avalista_cnpj          varchar(18),
  linha_digitavel_recib_pagador  numeric(1) DEFAULT 0,
  gerar_obs_padrao_variaveis     numeric(1) DEFAULT 0,
  tipo_impressao_plugboleto      numeric(2)
);
