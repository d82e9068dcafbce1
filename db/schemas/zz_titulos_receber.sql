-- Receivable titles as their browser and editor keep them: the title's own columns, its
-- inconsistencies, slips, attachments, comments, negotiation, receipts, conversions and
-- commissions, and the accounting registers they are checked against.

ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_cobranca            numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_anterior     numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_bordero             numeric(10),
  ADD COLUMN IF NOT EXISTS origem                         varchar(1),    -- D P F T A M O
  ADD COLUMN IF NOT EXISTS justificativa                  varchar(500),
  ADD COLUMN IF NOT EXISTS usuario_baixa                  varchar(30),
  ADD COLUMN IF NOT EXISTS comissao                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS termo_responsabilidade         numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_reabertura             varchar(30),
  ADD COLUMN IF NOT EXISTS data_reabertura                oracle.date,
  ADD COLUMN IF NOT EXISTS data_comissao                  oracle.date,
  ADD COLUMN IF NOT EXISTS despesas                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_cobranca                numeric(10),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_representante_baixa     numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_ad                  numeric(10),
  ADD COLUMN IF NOT EXISTS data_lucro_perda               oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_indice_lucro_perda      numeric(5),
  ADD COLUMN IF NOT EXISTS valor_lucro_perda              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric(10),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(1024),
  ADD COLUMN IF NOT EXISTS codigo_cliente_emitente        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric(10),
  ADD COLUMN IF NOT EXISTS banco_correspondente           numeric(4),
  ADD COLUMN IF NOT EXISTS nosso_numero_bcocorrespondente varchar(30),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio         oracle.date,
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio        numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_cambio_faturamento       numeric(15,6),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric(10),
  ADD COLUMN IF NOT EXISTS manual                         numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 numeric(10),
  ADD COLUMN IF NOT EXISTS retornado_carteira_cobranc     numeric(1),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao             varchar(1),    -- P N A R
  ADD COLUMN IF NOT EXISTS usuario_aprovacao              varchar(30),
  ADD COLUMN IF NOT EXISTS data_aprovacao                 oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                   oracle.date,
  ADD COLUMN IF NOT EXISTS data_integracao                oracle.date,
  ADD COLUMN IF NOT EXISTS data_baixa_perda               oracle.date,
  ADD COLUMN IF NOT EXISTS tipo_remessa                   varchar(2);

-- The database stamps who made a title and when, and completes a note's title: its
-- origin, local company, original due date and title species.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_receber_criacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario_criacao := coalesce(NEW.usuario_criacao, upper(session_user::text));
  NEW.data_criacao := coalesce(NEW.data_criacao, localtimestamp(0)::oracle.date);
  IF NEW.origem IS NULL AND NEW.sequencial_nota_saida IS NOT NULL THEN NEW.origem := 'F'; END IF;
  NEW.codigo_empresa_local := coalesce(NEW.codigo_empresa_local, NEW.codigo_empresa);
  NEW.data_vencimento_original := coalesce(NEW.data_vencimento_original, NEW.data_vencimento);
  IF NEW.sequencial_especie_titulo IS NULL THEN
    NEW.sequencial_especie_titulo := (SELECT sequencial_especie_titulo FROM kovra_fin.especie_cobranca
                                       WHERE id_especie_cobranca = NEW.id_especie_cobranca);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_criacao ON kovra_fin.titulo_receber;
CREATE TRIGGER titulo_receber_criacao BEFORE INSERT ON kovra_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.titulo_receber_criacao();

-- A title's link to its note is one row; the order is filled when known.
ALTER TABLE kovra_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS id_relacionamento_titulo_receb numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_relacionamento_titulo_receb;

CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric(10) PRIMARY KEY,
  sequencial_titulo_receber      numeric(10) NOT NULL,
  mensagem                       varchar(4000)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receb_inconsistencia;

CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  nome_arquivo              varchar(200),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              oracle.date,
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  justificativa             varchar(500)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receber_boleto;

-- The single-title report of a manual title sent for approval.
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL UNIQUE,
  nome_relatorio            varchar(200),
  relatorio_aprovacao       bytea
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receber_anexo;

CREATE TABLE IF NOT EXISTS kovra_fin.comentario_titulo_receber (
  id_comentario_titulo_receber  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  id_ocorrencia_titulo_receber  numeric(10),
  sequencial_cheque_pre         numeric(10),
  data_ocorrencia               oracle.date,
  data_prox_ocorrencia          oracle.date,
  comentario                    text,
  usuario                       varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_comentario_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_receber_observacao;

-- Who may delete collection comments, per company.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric(5);
CREATE TABLE IF NOT EXISTS kovra_ven.parametros_usuario_cobranca (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Negotiation of titles with a bank or a factoring company.
CREATE TABLE IF NOT EXISTS kovra_fin.factoring (
  codigo_factoring numeric(10) PRIMARY KEY,
  razao_social     varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_fin.bordero (
  sequencial_bordero        numeric(10) PRIMARY KEY,
  data                      oracle.date,
  codigo_banco              numeric(4),
  sequencial_conta_corrente numeric(10),
  codigo_factoring          numeric(10),
  codigo_empresa_coligada   numeric(6),
  taxa                      numeric(15,4),
  custo_registro            numeric(15,2),
  valor_bruto               numeric(15,2),
  valor_juros               numeric(15,2),
  valor_tarifa              numeric(15,2),
  recompra                  numeric(15,2),
  outras_taxas              numeric(15,2),
  valor_liquido             numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fin.carteira_cobranca (
  codigo_carteira numeric(5) PRIMARY KEY,
  descricao       varchar(60)
);

-- Remittance and return files that carried the instructions.
CREATE TABLE IF NOT EXISTS kovra_fin.remessa (
  sequencial_remessa numeric(10) PRIMARY KEY,
  numero_remessa     numeric(10),
  data_remessa       oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.retorno (
  sequencial_retorno numeric(10) PRIMARY KEY,
  data_retorno       oracle.date
);

-- The instruction catalogue and a title's instructions, as the editor's tab keeps them.
ALTER TABLE kovra_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS complemento            numeric(1) DEFAULT 0,   -- 1: takes a complement
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS necessita_aprovacao    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS atualiza_titulo        numeric(1) DEFAULT 0;
-- Users allowed on an instruction; an instruction without rows is open to everyone.
CREATE TABLE IF NOT EXISTS kovra_fin.instrucao_cobranca_usuario (
  id_instrucao_cobranca numeric(5) NOT NULL,
  username              varchar(30) NOT NULL,
  PRIMARY KEY (id_instrucao_cobranca, username)
);
ALTER TABLE kovra_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS sequencial_instrucao_receber numeric(10),
  ADD COLUMN IF NOT EXISTS data                         oracle.date,
  ADD COLUMN IF NOT EXISTS data_criacao                 oracle.date,
  ADD COLUMN IF NOT EXISTS usuario                      numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_criacao              varchar(30),
  ADD COLUMN IF NOT EXISTS observacao                   varchar(1024),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao           varchar(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_remessa           numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_retorno           numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_instrucao_titulo;
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao    numeric(10) PRIMARY KEY,
  sequencial_instrucao_receber numeric(10),
  tipo                         varchar(1),   -- V visto, A approval
  usuario                      varchar(30),
  data                         oracle.date
);

-- Receipts of titles: bank movements, post-dated cheques, invoice receipts.
CREATE TABLE IF NOT EXISTS kovra_fin.tipo_baixa (
  codigo_tipo_baixa      numeric(5) PRIMARY KEY,
  descricao              varchar(60),
  tipo                   varchar(1),
  gerar_estorno_comissao numeric(1)
);
CREATE TABLE IF NOT EXISTS kovra_fin.movimento_bancario (
  sequencial_movimento      numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10),
  data                      oracle.date,
  documento                 numeric(15),
  especie                   varchar(5)
);
CREATE TABLE IF NOT EXISTS kovra_fin.recebimento_titulo (
  sequencial_recebimento    numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  sequencial_movimento      numeric(10),
  codigo_tipo_baixa         numeric(5),
  data                      oracle.date,
  codigo_indice             numeric(5),
  valor                     numeric(15,2),
  juros                     numeric(15,2),
  despesas                  numeric(15,2),
  desconto                  numeric(15,2),
  abatimento                numeric(15,2),
  valor_liquido             numeric(15,2),
  valor_cotacao             numeric(15,6),
  usuario                   varchar(30),
  data_criacao              oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.recebimento_titulo_cheque (
  sequencial_recebimento_cheque numeric(10) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  sequencial_cheque_pre         numeric(10),
  codigo_tipo_baixa             numeric(5),
  data                          oracle.date,
  numero_cheque                 numeric(10),
  codigo_banco                  numeric(4),
  agencia                       varchar(10),
  conta                         varchar(20),
  valor                         numeric(15,2),
  valor_liquido                 numeric(15,2),
  usuario                       varchar(30)
);
CREATE TABLE IF NOT EXISTS kovra_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric(10) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  codigo_tipo_baixa             numeric(5),
  data                          oracle.date,
  data_pagamento                oracle.date,
  comprovante_retencao          varchar(30),
  numero_fatura                 varchar(30),
  valor                         numeric(15,2),
  valor_liquido                 numeric(15,2),
  valor_cotacao                 numeric(15,6),
  observacao                    varchar(1000),
  origem_lancamento             varchar(3),
  usuario                       varchar(30)
);
CREATE TABLE IF NOT EXISTS kovra_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  codigo_tipo_baixa         numeric(5),
  situacao                  varchar(1),   -- P awaiting approval
  data                      oracle.date,
  valor                     numeric(15,2),
  valor_liquido             numeric(15,2),
  observacao                varchar(1000),
  usuario                   varchar(30)
);
CREATE TABLE IF NOT EXISTS kovra_fin.cancelamento_baixa_receber (
  id_cancelamento           numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  data_cancelamento         oracle.date,
  usuario                   varchar(30),
  data_baixa                oracle.date,
  valor                     numeric(15,2)
);
CREATE OR REPLACE VIEW kovra_fin.v_cancelamento_tit_receber AS
  SELECT c.sequencial_titulo_receber, t.numero_titulo, c.data_cancelamento, c.usuario, c.data_baixa, c.valor
    FROM kovra_fin.cancelamento_baixa_receber c JOIN kovra_fin.titulo_receber t USING (sequencial_titulo_receber);

-- Conversions of titles into new titles.
CREATE TABLE IF NOT EXISTS kovra_fin.conversao_titulo_receber (
  sequencial_conversao numeric(10) PRIMARY KEY,
  data                 oracle.date,
  codigo_tipo_baixa    numeric(5)
);
CREATE TABLE IF NOT EXISTS kovra_fin.item_conversao_receber (
  sequencial_conversao      numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL,
  tipo                      varchar(1) NOT NULL,   -- O origin, D destination
  PRIMARY KEY (sequencial_conversao, sequencial_titulo_receber)
);
CREATE OR REPLACE VIEW kovra_fin.v_titulo_receber AS SELECT * FROM kovra_fin.titulo_receber;

-- Agent commissions of titles.
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_conta_corrente_agente (
  id_conta_corrente_agente  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  codigo_empresa            numeric(6),
  codigo_representante      numeric(10),
  data_criacao              oracle.date,
  data_liberacao            oracle.date,
  status                    varchar(20),
  documento                 varchar(30),
  valor_base                numeric(15,2),
  aliquota                  numeric(7,4),
  valor_comissao            numeric(15,2),
  operacao                  varchar(1)
);
CREATE OR REPLACE VIEW kovra_fin.v_titulo_conta_corrente_agente AS
  SELECT a.*, r.razao_social FROM kovra_fin.titulo_conta_corrente_agente a
    LEFT JOIN kovra_fin.representante r ON r.codigo_representante = a.codigo_representante;

CREATE OR REPLACE VIEW kovra_fin.v_relacionamento_titulo_receb AS
  SELECT r.sequencial_titulo_receber, n.nota_saida numero_documento
    FROM kovra_fin.relacionamento_titulo_receber r LEFT JOIN kovra_mat.nota_saida n USING (sequencial_nota_saida);

-- Supplier advances reimbursed by receivable titles.
CREATE TABLE IF NOT EXISTS kovra_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10) PRIMARY KEY,
  data_criacao               oracle.date,
  valor_adiantamento         numeric(15,2),
  valor_pago                 numeric(15,2)   -- compensated through its payable title
);
CREATE TABLE IF NOT EXISTS kovra_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric(10) NOT NULL,
  sequencial_titulo_receber  numeric(10) NOT NULL,
  PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);

-- Banks that carry other banks' titles, accounts and currencies.
ALTER TABLE kovra_fin.banco ADD COLUMN IF NOT EXISTS banco_correspondente numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS codigo_banco numeric(4);
ALTER TABLE kovra_fin.representante ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE kovra_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric(10),
  ADD COLUMN IF NOT EXISTS ativa                    varchar(1) DEFAULT 'S';
ALTER TABLE kovra_fin.indice
  ADD COLUMN IF NOT EXISTS cifra   varchar(5),
  ADD COLUMN IF NOT EXISTS mascara varchar(30);
CREATE TABLE IF NOT EXISTS kovra_fin.cotacao_indice (
  codigo_indice numeric(5) NOT NULL,
  data          oracle.date NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);
CREATE TABLE IF NOT EXISTS kovra_fin.feriado (
  data           oracle.date NOT NULL,
  codigo_empresa numeric(6),   -- null: every company
  descricao      varchar(60)
);

-- Company parameters of receivables.
ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_especie_cobranca     numeric(5) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_mora                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS obrig_aprov_receber_manuais numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_objeto_custo    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric(10),
  ADD COLUMN IF NOT EXISTS separador_sufixo_parcela    varchar(1),
  ADD COLUMN IF NOT EXISTS formato_sufixo_parcela      varchar(10);

ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS utiliza_empresa_local          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1             numeric(5),
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2             numeric(5),
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_lucro_perda           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS filtra_agente_titulo_receber   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento            numeric(1) DEFAULT 0;

-- Who may see every title, change titles and delete instructions.
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_titulo              varchar(1) DEFAULT '0',
  ADD COLUMN IF NOT EXISTS visualizar_titulo_receber   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes  numeric(1) DEFAULT 0;

-- Accounting: accounts (empenhos) in groups, the ledger of each company with the cost
-- objects allowed on each account, branches, and the accounting parameters.
CREATE TABLE IF NOT EXISTS kovra_ger.grupo_empenho (
  codigo_grupo_empenho numeric(5) PRIMARY KEY,
  descricao            varchar(60),
  tipo                 varchar(1)   -- R revenue, I non-operating, D expense
);
CREATE TABLE IF NOT EXISTS kovra_ger.empenho (
  codigo_empenho           varchar(20) PRIMARY KEY,
  descricao                varchar(100),
  codigo_grupo_empenho     numeric(5),
  ativo                    numeric(1) DEFAULT 1,
  tipo_empenho_financeiro  numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS kovra_ger.objeto_custo (
  codigo_objeto_custo numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  ativo               numeric(1) DEFAULT 1
);
CREATE TABLE IF NOT EXISTS kovra_fis.conta_contabil (
  codigo_conta_contabil numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6) NOT NULL,
  conta                 varchar(20) NOT NULL,
  descricao             varchar(100),
  possui_centro_custo   numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL,
  codigo_objeto_custo   numeric(10) NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS kovra_fis.filial (
  codigo_empresa        numeric(6) NOT NULL,
  codigo_empresa_filial numeric(6) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
CREATE TABLE IF NOT EXISTS kovra_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(200)
);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);

-- Export references of the order a title's note serves.
ALTER TABLE kovra_ven.container
  ADD COLUMN IF NOT EXISTS numero_invoice                varchar(30),
  ADD COLUMN IF NOT EXISTS numero_ordem_venda            numeric(10),
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
  ADD COLUMN IF NOT EXISTS numero_referencia_cliente     varchar(30);
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON kovra_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS recebimento_titulo_cheque_titulo ON kovra_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS recebimento_fatura_titulo ON kovra_fin.recebimento_fatura (sequencial_titulo_receber);
