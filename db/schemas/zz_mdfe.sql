-- Cargo manifests: the manifest's own columns, its vehicles (up to four, the first the
-- traction unit) and the groups its TX2 text is written from.
ALTER TABLE kovra_fis.mdfe
  ADD COLUMN IF NOT EXISTS chave_acesso              varchar(44),
  ADD COLUMN IF NOT EXISTS modelo                    numeric(2) DEFAULT 58,
  ADD COLUMN IF NOT EXISTS tipo_emitente             numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_transportador        varchar(3),
  ADD COLUMN IF NOT EXISTS modal                     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS uf_inicio                 varchar(2),
  ADD COLUMN IF NOT EXISTS uf_fim                    varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_unidade            varchar(2) DEFAULT '01',
  ADD COLUMN IF NOT EXISTS tipo_carga                numeric(2) DEFAULT 5,
  ADD COLUMN IF NOT EXISTS produto_predominante      varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_ean                varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_classificacao_fiscal numeric(10),
  ADD COLUMN IF NOT EXISTS cep_carregamento          varchar(10),
  ADD COLUMN IF NOT EXISTS cep_descarregamento       varchar(10),
  ADD COLUMN IF NOT EXISTS informacoes_fisco         varchar(2000),
  ADD COLUMN IF NOT EXISTS informacao_complementar   varchar(5000),   -- infCpl, edited in the observations dialog
  ADD COLUMN IF NOT EXISTS rntrc                     varchar(20),
  ADD COLUMN IF NOT EXISTS processo_emissao_versao   varchar(10) DEFAULT '3.00',
  ADD COLUMN IF NOT EXISTS situacao_fechamento       varchar(1),
  ADD COLUMN IF NOT EXISTS arquivo_tx2               text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe              text,
  ADD COLUMN IF NOT EXISTS numero_protocolo          varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao          oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_transmissao       varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data         oracle.date,
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(256),
  ADD COLUMN IF NOT EXISTS xml_cancelamento          text,
  ADD COLUMN IF NOT EXISTS data_cancelamento         oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento      varchar(30);

DO $$
BEGIN
  FOR i IN 1..4 LOOP
    EXECUTE format('ALTER TABLE kovra_fis.mdfe'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo numeric(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_placa varchar(8),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tara numeric(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_kg numeric(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_m3 numeric(10),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_uf varchar(2),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario numeric(1) DEFAULT 0,'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo varchar(1),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_documento varchar(18),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntrc varchar(20),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome varchar(60),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie varchar(20),'
      ' ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf varchar(2)', i);
  END LOOP;
END $$;

CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_mdfe_numero_lote START 1;

DROP VIEW IF EXISTS kovra_fis.v_mdfe;
CREATE VIEW kovra_fis.v_mdfe AS
  SELECT m.*, m.situacao situacao_mdfe
    FROM kovra_fis.mdfe m
   WHERE m.situacao <> 'C' OR NOT EXISTS (SELECT 1 FROM kovra_fis.mdfe o
                                           WHERE o.sequencial_romaneio = m.sequencial_romaneio
                                             AND o.situacao <> 'C');

CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_documento (
  id_mdfe        numeric(10) NOT NULL,
  id_nota_fiscal numeric(10),
  id_cte         numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_mdfe_documento START 1000;
ALTER TABLE kovra_fis.mdfe_documento
  ADD COLUMN IF NOT EXISTS id_mdfe_documento             numeric(10) DEFAULT nextval('kovra_fis.sq_mdfe_documento'),
  ADD COLUMN IF NOT EXISTS modelo_tipo                   numeric(1),   -- 1 CT-e, 2 CT, 3 NF-e, 4 NF
  ADD COLUMN IF NOT EXISTS municipio_descarregamento_id  numeric(10),
  ADD COLUMN IF NOT EXISTS chave_acesso                  varchar(44),
  ADD COLUMN IF NOT EXISTS cnpj                          varchar(18),
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS numero                        numeric(9),
  ADD COLUMN IF NOT EXISTS serie                         numeric(3),
  ADD COLUMN IF NOT EXISTS data_emissao                  oracle.date,
  ADD COLUMN IF NOT EXISTS valor                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS pin                           varchar(9);

CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric(10) PRIMARY KEY,
  id_mdfe                    numeric(10) NOT NULL,
  id_cidade                  numeric(10)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric(10) PRIMARY KEY,
  id_mdfe             numeric(10) NOT NULL,
  uf                  varchar(2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_lacre (
  id_mdfe_lacre numeric(10) PRIMARY KEY,
  id_mdfe       numeric(10) NOT NULL,
  numero_lacre  varchar(20)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_mdfe_motorista START 1000;
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_motorista (
  id_mdfe_motorista numeric(10) PRIMARY KEY DEFAULT nextval('kovra_fis.sq_mdfe_motorista'),
  id_mdfe           numeric(10) NOT NULL,
  nome              varchar(60),
  cpf               varchar(14)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric(10) PRIMARY KEY,
  id_mdfe              numeric(10) NOT NULL,
  cnpj_fornecedor      varchar(18),
  cnpj_pagador         varchar(18),
  numero_compra        varchar(20),
  valor                numeric(15,2),
  tipo                 varchar(2),
  combinacao_veicular  numeric(2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_ciot (
  id_mdfe_ciot   numeric(10) PRIMARY KEY,
  id_mdfe        numeric(10) NOT NULL,
  registro_ciot  varchar(12),
  cnpj           varchar(18)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_contratante (
  id_mdfe_contratante numeric(10) PRIMARY KEY,
  id_mdfe             numeric(10) NOT NULL,
  cpf                 varchar(14),
  cnpj                varchar(18),
  nome                varchar(60),
  id_estrangeiro      varchar(20),
  numero_contrato     varchar(20),
  valor_contrato_global numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_seguro (
  id_mdfe_seguro      numeric(10) PRIMARY KEY,
  id_mdfe             numeric(10) NOT NULL,
  responsavel_seguro  numeric(1),
  cnpj_responsavel    varchar(18),
  nome_seguradora     varchar(30),
  cnpj_seguradora     varchar(18),
  numero_apolice      varchar(20)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(10) PRIMARY KEY,
  id_mdfe_seguro           numeric(10) NOT NULL,
  numero_averbacao         varchar(40)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric(10) PRIMARY KEY,
  id_mdfe                 numeric(10) NOT NULL,
  id_entidade             numeric(10),
  valor_contrato          numeric(15,2),
  alto_desempenho         numeric(1) DEFAULT 0,
  tipo_pagamento          numeric(1),     -- 0 cash, 1 by instalments
  chave_pix               varchar(60),
  codigo_banco            varchar(3),
  agencia                 varchar(10),
  agencia_digito          varchar(2),
  cnpj_ipef               varchar(18),
  valor_adiantamento      numeric(15,2),
  antecipa_adiantamento   numeric(1),
  tipo_antecipacao        numeric(1)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric(10) PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric(10) NOT NULL,
  tipo_componente               numeric(2),
  valor                         numeric(15,2),
  descricao                     varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(10) PRIMARY KEY,
  id_mdfe_pagamento_frete numeric(10) NOT NULL,
  data_vencimento         oracle.date,
  valor                   numeric(15,2)
);
