-- The slips of receivable titles made by the slip form: what they are composed of and what is
-- stored with them.
ALTER TABLE kovra_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nome_beneficiario             varchar(60),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade       varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento     varchar(20),
  ADD COLUMN IF NOT EXISTS operacao_daycoval             varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente_daycoval       varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente_daycoval       varchar(2),
  ADD COLUMN IF NOT EXISTS sacador_avalista_cnpj         varchar(18),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto     numeric(2);
ALTER TABLE kovra_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS operacao_daycoval             varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente_daycoval       varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente_daycoval       varchar(2);
ALTER TABLE kovra_fin.agencia ADD COLUMN IF NOT EXISTS posto_agencia varchar(10);
ALTER TABLE kovra_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_convenio_plugboleto       numeric(10);  -- the species's agreement at the slip service
ALTER TABLE kovra_fin.carteira ADD COLUMN IF NOT EXISTS dias_protesto numeric(3);
ALTER TABLE kovra_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1);  -- S subtracts
-- Instructions a bank is not sent.
CREATE TABLE IF NOT EXISTS kovra_fin.instrucao_banco (
  codigo_banco          numeric(4) NOT NULL,
  id_instrucao_cobranca numeric(10) NOT NULL,
  nao_enviar            numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_banco, id_instrucao_cobranca)
);

-- The slip's typed line on the title, its instruction lines and full text with the stored slip:
-- written together with the slip.
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(60);
ALTER TABLE kovra_fin.titulo_receber_boleto
  ADD COLUMN IF NOT EXISTS linha_instrucao_1 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_2 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_3 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_4 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_5 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_6 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_7 varchar(70),
  ADD COLUMN IF NOT EXISTS linha_instrucao_8 varchar(70),
  ADD COLUMN IF NOT EXISTS mensagem_completa text;

-- "V": the clerk's e-document slips open in the viewer instead of going to the printer.
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

-- The credit-bureau (PEFIN) items whose slip is stored on the item.
CREATE TABLE IF NOT EXISTS kovra_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10),
  boleto_impresso           bytea,
  nome_arquivo              varchar(200),
  linha_digitavel           varchar(60),
  linha_instrucao_1 varchar(70), linha_instrucao_2 varchar(70), linha_instrucao_3 varchar(70),
  linha_instrucao_4 varchar(70), linha_instrucao_5 varchar(70), linha_instrucao_6 varchar(70),
  linha_instrucao_7 varchar(70), linha_instrucao_8 varchar(70),
  local_pagamento           varchar(70)
);
-- The credit-bureau communications: an item of type "B" carries a slip for the titles it
-- gathers (its documents); the slip is made on a temporary title drawn for the item.
CREATE TABLE IF NOT EXISTS kovra_fin.serasa_pefin (
  id_serasa_pefin    numeric(10) PRIMARY KEY,
  numero_remessa     numeric(10),
  data_fechamento    oracle.date,
  usuario_fechamento varchar(30)
);
ALTER TABLE kovra_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS id_serasa_pefin           numeric(10),
  ADD COLUMN IF NOT EXISTS indicador_tipo_comunicado varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao              oracle.date,
  ADD COLUMN IF NOT EXISTS data_vencimento           oracle.date,
  ADD COLUMN IF NOT EXISTS data_base                 oracle.date,
  ADD COLUMN IF NOT EXISTS valor_boleto              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(4),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS numero_titulo             varchar(20),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco       varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado  numeric(10);
CREATE TABLE IF NOT EXISTS kovra_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL,
  PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);

-- A conversion made by a substitute or complementary slip (origin "B") names its source and
-- the title it generated on each of its items.
ALTER TABLE kovra_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS sequencial_titulo_origem  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_destino numeric(10),
  ADD COLUMN IF NOT EXISTS origem                    varchar(1);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_conversao_titulo_receber START 1000;
