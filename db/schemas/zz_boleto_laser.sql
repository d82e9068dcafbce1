-- KOVRA_FIN: what a laser bank slip is composed from: the bank's and the account's
-- collection settings, the wallets, the customer's and the title's instructions, the
-- postal codes and cities of payers and beneficiaries.

ALTER TABLE kovra_fin.banco
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),     -- "P" order number, "N" note number, else the title's
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco    varchar(20),     -- beneficiary code when the bank counts ("B")
  ADD COLUMN IF NOT EXISTS digito_empresa_banco    varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_boleto       varchar(2000),   -- instruction text with placeholders
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx   text;            -- the bank's own receipt for CobreBemX slips

ALTER TABLE kovra_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(6),   -- the company that owns the account
  ADD COLUMN IF NOT EXISTS id_tipo_conta                  varchar(5),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1),
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1),
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1),
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(10),
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(2000),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1);

CREATE TABLE IF NOT EXISTS kovra_fin.carteira (
  codigo_carteira    varchar(5) PRIMARY KEY,
  descricao          varchar(60),
  carteira_impressao varchar(10),   -- what the slip prints, when it differs from the code
  especie_boleto     varchar(5),    -- "DM", "DMI", …
  tipo_cobranca      numeric(1)
);

-- Collection instructions: a customer's standing ones and those of a title. An
-- instruction that changes the abatement ("A") carries its amount as complement.
CREATE TABLE IF NOT EXISTS kovra_fin.instrucao_cobranca (
  id_instrucao_cobranca numeric(5) PRIMARY KEY,
  descricao             varchar(60),
  campo_modificacao     varchar(1),
  tipo_complemento      varchar(1)     -- "N" numeric
);
CREATE TABLE IF NOT EXISTS kovra_fin.instrucao_cliente (
  codigo_cliente        numeric(10) NOT NULL,
  id_instrucao_cobranca numeric(5) NOT NULL,
  complemento           varchar(60)
);
CREATE TABLE IF NOT EXISTS kovra_fin.instrucao_titulo (
  sequencial_titulo_receber numeric(10) NOT NULL,
  id_instrucao_cobranca     numeric(5) NOT NULL,
  complemento               varchar(60)
);

ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_vencimento_original oracle.date,
  ADD COLUMN IF NOT EXISTS desconto                 numeric(7,4),   -- percent of the value
  ADD COLUMN IF NOT EXISTS data_desconto            oracle.date,
  ADD COLUMN IF NOT EXISTS mora_diaria              numeric(15,4),
  ADD COLUMN IF NOT EXISTS multa                    numeric(7,4),   -- percent of the value
  ADD COLUMN IF NOT EXISTS codigo_indice            numeric(5),     -- price index; 1 or null: none
  ADD COLUMN IF NOT EXISTS codigo_empresa_local     numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_representante     numeric(10);

ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS nome_fantazia          varchar(100),
  ADD COLUMN IF NOT EXISTS endereco               varchar(100),
  ADD COLUMN IF NOT EXISTS numero                 varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                 varchar(60),
  ADD COLUMN IF NOT EXISTS cep                    varchar(10),
  ADD COLUMN IF NOT EXISTS endereco_cobranca      varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca        varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca        varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca           varchar(10),
  ADD COLUMN IF NOT EXISTS cidade_cobranca        varchar(60),
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(7,4);

CREATE TABLE IF NOT EXISTS kovra_fin.cidade (
  id_cidade             numeric(10) PRIMARY KEY,
  codigo                numeric(10),
  descricao             varchar(60),
  uf                    varchar(2),
  codigo_municipio_ibge numeric(7)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_cidade START 100000;
CREATE TABLE IF NOT EXISTS kovra_fin.cep (
  cep           varchar(10) PRIMARY KEY,   -- "99999-999"
  logradouro    varchar(100),
  codigo_cidade numeric(10),
  bairro        varchar(60)
);

ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS endereco         varchar(100),
  ADD COLUMN IF NOT EXISTS numero           varchar(10),
  ADD COLUMN IF NOT EXISTS bairro           varchar(60),
  ADD COLUMN IF NOT EXISTS email_financeiro varchar(100);

ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1),
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(260);

ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS calculo_multa varchar(10);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2);
