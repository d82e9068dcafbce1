-- Incoming invoices keyed by the fiscal desk: the note, its category and what its save
-- checks read.
ALTER TABLE kovra_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_cliente               numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS nota_saida                   numeric(9),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric(20),
  ADD COLUMN IF NOT EXISTS documento                    varchar(30),
  ADD COLUMN IF NOT EXISTS numero_complemento           numeric(9),
  ADD COLUMN IF NOT EXISTS uf_destino                   varchar(2),
  ADD COLUMN IF NOT EXISTS nota_complemento             numeric(9),
  ADD COLUMN IF NOT EXISTS serie_complemento            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_funcionario           numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev    numeric(10),
  ADD COLUMN IF NOT EXISTS placa_veiculo                varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_frete                   varchar(1),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto          numeric(10),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte     numeric(10),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_agente     numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_animal       numeric(10),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd      numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes              varchar(30),
  ADD COLUMN IF NOT EXISTS quantidade_volumes           numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_controle_timbrado         numeric(10),
  ADD COLUMN IF NOT EXISTS forma_pagamento              varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(3),
  ADD COLUMN IF NOT EXISTS rateio_manual                numeric(1),
  ADD COLUMN IF NOT EXISTS id_contrato                  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar      numeric(10),
  ADD COLUMN IF NOT EXISTS vencimento_parcela           oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao          numeric(2),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao          varchar(2),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade   numeric(10),
  ADD COLUMN IF NOT EXISTS origem_frete                 numeric(10),   -- KOVRA_FIN.CIDADE
  ADD COLUMN IF NOT EXISTS destino_frete                numeric(10),
  ADD COLUMN IF NOT EXISTS regra_financeira_devolucao   varchar(1),
  ADD COLUMN IF NOT EXISTS informacoes_adicionais_fisco varchar(2000),
  ADD COLUMN IF NOT EXISTS frete                        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS substituicao_icms            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ressarcimento          numeric(15,2),
  ADD COLUMN IF NOT EXISTS conferida                    varchar(1),
  ADD COLUMN IF NOT EXISTS senha                        numeric(10),
  ADD COLUMN IF NOT EXISTS voucher                      numeric(1),
  ADD COLUMN IF NOT EXISTS voucher_utilizado            numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia    varchar(30),
  ADD COLUMN IF NOT EXISTS data_baixa_divergencia       oracle.date,
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(500),
  ADD COLUMN IF NOT EXISTS qbcmonoreten                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten               numeric(15,2),
  ADD COLUMN IF NOT EXISTS importacao_albiron_api       numeric(10);   -- set by the accounting API
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_senha_nota;

-- The category's switches: return (the issuer is a customer), printed by the company,
-- complement, reception, animal orders, user restriction …
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS ativa                         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS devolucao                     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_complemento              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS solicita_numero_recepcao      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_equipamento_item     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS frete                         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS registro_88_grf               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS credito_ciap                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS importacao                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_pagar      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS livro_fiscal                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS contabilizar                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem  numeric(1) DEFAULT 0;
-- The users a restricted category is open to.
CREATE TABLE IF NOT EXISTS kovra_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric(10) NOT NULL,
  username                     varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_categoria_entrada, username)
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_parametros (
  codigo_empresa               numeric(6) PRIMARY KEY,
  mascara_numero_documento     varchar(30),
  utiliza_console_divergencia  numeric(1) DEFAULT 0,
  permite_varias_ordens_compra numeric(1) DEFAULT 1
);

ALTER TABLE kovra_mat.fornecedor
  ADD COLUMN IF NOT EXISTS cgc_matriz                    varchar(18),
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS forma_calculo_difal           varchar(1),
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento      numeric(1),
  ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric(1);
ALTER TABLE kovra_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2);
ALTER TABLE kovra_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1) DEFAULT 0;
-- Receptions are found by the note's number, series and the supplier's entity.
ALTER TABLE kovra_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(9),
  ADD COLUMN IF NOT EXISTS id_entidade         numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_documento      varchar(1);

-- Paraguayan fiscal stamps ("timbrado") of suppliers' documents.
CREATE TABLE IF NOT EXISTS kovra_fis.controle_timbrado (
  id_controle_timbrado numeric(10) PRIMARY KEY,
  numero_timbrado      varchar(20) NOT NULL,
  codigo_fornecedor    numeric(10),
  data_validade        oracle.date
);

-- Purchase orders delivered by a note.
CREATE TABLE IF NOT EXISTS kovra_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric(10) NOT NULL,
  ano_ordem_compra        numeric(4) NOT NULL,
  numero_ordem_compra     numeric(10) NOT NULL,
  data_emissao            oracle.date,
  PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
);

-- The issuer of a rural producer's note: the property's CNPJ, else its cattle producer's,
-- else its entity's.
CREATE TABLE IF NOT EXISTS kovra_pec.pecuarista (
  id_pecuarista numeric(10) PRIMARY KEY,
  cpf_cnpj      varchar(18),
  cnpj          varchar(18),
  possui_cnpj   numeric(1) DEFAULT 0
);
ALTER TABLE kovra_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(18),
  ADD COLUMN IF NOT EXISTS id_pecuarista    numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade      numeric(10);
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS fluxo_entrada varchar(2);
-- The installation switches the unified incoming-invoice screen on.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1) DEFAULT 0;


-- What the browser shows beside a note: the key's last recipient-manifest event, the
-- destined document the tax authority listed for it, the CT-e integration's items, the
-- ICMS transfers a note carries.
CREATE TABLE IF NOT EXISTS kovra_nfe.historico_manifesto (
  id_historico_manifesto numeric(10) PRIMARY KEY,
  chave_acesso           varchar(44) NOT NULL,
  codigo_evento          varchar(2) NOT NULL,
  data_evento            timestamp DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave ON kovra_nfe.historico_manifesto (chave_acesso);
CREATE TABLE IF NOT EXISTS kovra_fis.mde_consultaretorno (
  id_mdeconsultaretorno numeric(10) PRIMARY KEY,
  chave                 varchar(44) NOT NULL UNIQUE,
  situacao_nfe          varchar(2),
  tipo_consulta         varchar(5),
  arquivo_xml_invalido  numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_ven.item_multicte (
  id_item_multicte numeric(10) PRIMARY KEY,
  cte_chave_acesso varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS item_multicte_chave ON kovra_ven.item_multicte (cte_chave_acesso);
CREATE TABLE IF NOT EXISTS kovra_mat.entrada_transferencia (
  id_entrada_transferencia numeric(10) PRIMARY KEY,
  sequencial_nota_entrada  numeric(10) NOT NULL
);
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON kovra_mat.entrada_transferencia (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_entrada ON kovra_ven.devolucao_cliente (sequencial_nota_entrada);
-- The header save's check for the same number already entered by the company: without it
-- every save reads all the company's notes.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON kovra_mat.nota_entrada (nota_entrada, codigo_empresa);
-- The company deducts ICMS and FECP from the PIS and COFINS bases.
ALTER TABLE kovra_fis.empresa
  ADD COLUMN IF NOT EXISTS deduz_icms_pis         numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins      numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis    numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);
