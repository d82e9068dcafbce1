-- Card checkout and the bank-slip service: the registry's bearer token, the orders' payment
-- links and their card history, the slip service's ids, history and stored PDFs.
ALTER TABLE kovra_mat.integracao_api
  ALTER COLUMN usuario TYPE text,                        -- kept encrypted, as the password
  ADD COLUMN IF NOT EXISTS token          text,          -- kept encrypted (db/seguranca/segredos.sql)
  ADD COLUMN IF NOT EXISTS validade_token oracle.date;   -- until when token is valid

ALTER TABLE kovra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_integracao_api numeric(10);

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS id_link           varchar(60),
  ADD COLUMN IF NOT EXISTS url_link          varchar(300),
  ADD COLUMN IF NOT EXISTS order_number_link varchar(60),
  ADD COLUMN IF NOT EXISTS cartao_situacao   varchar(1),   -- P pending, A authorised, R refused, C cancelled
  ADD COLUMN IF NOT EXISTS data_alteracao    oracle.date,
  ADD COLUMN IF NOT EXISTS percentual_pre_autorizacao numeric(7,3);

ALTER TABLE kovra_ven.item_pedido
  ADD COLUMN IF NOT EXISTS peso_medio_estoque numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem          varchar(1);
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido        numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_historico_transacao_cartao;
ALTER TABLE kovra_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS data                oracle.date,
  ADD COLUMN IF NOT EXISTS link_preautorizacao varchar(300),
  ADD COLUMN IF NOT EXISTS motivo              varchar(10);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido ON kovra_ven.historico_transacao_cartao (sequencial_pedido);

-- What the acquirer's reply codes mean, as the history form shows them.
CREATE TABLE IF NOT EXISTS kovra_ven.motivo_autorizacao_pagamento (
  codigo_resposta varchar(10) PRIMARY KEY,
  significado     varchar(200)
);

-- The slip service: the assignor account's environment, the collection parameters with the
-- payee's certificate at the service, the slips' history and their stored PDFs.
ALTER TABLE kovra_fin.conta_corrente ADD COLUMN IF NOT EXISTS conta_homologada numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS tipo_remessa varchar(2);

CREATE TABLE IF NOT EXISTS kovra_fin.parametros_cobranca (
  codigo_empresa                numeric(6) PRIMARY KEY,
  certificado_boleto_vencimento oracle.date,
  certificado_boleto_dias_aviso numeric(4)
);

CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_historico_plugboleto;
CREATE TABLE IF NOT EXISTS kovra_fin.historico_plugboleto (
  id_historico_plugboleto   numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(10),
  data                      oracle.date,
  usuario                   varchar(30),
  json_envio                text,
  json_retorno              text,
  resultado                 varchar(20),
  mensagem                  text
);
CREATE INDEX IF NOT EXISTS historico_plugboleto_titulo ON kovra_fin.historico_plugboleto (sequencial_titulo_receber);

CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receber_boleto;
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(12) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  nome_arquivo              varchar(200),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              oracle.date,
  origem                    varchar(1),     -- M finance, A sales management
  valor_boleto              numeric(15,2),
  justificativa             varchar(400)
);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo ON kovra_fin.titulo_receber_boleto (sequencial_titulo_receber);

-- The system maker's access token at the slip service (a secret).
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS token_plugboleto text;
