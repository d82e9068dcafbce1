-- Payable titles: the title with everything its record carries, the registers its rules
-- read (species per user, parameters, contracts, the favoured party's accounts, academic
-- enrolments), its approvals, settlements, occurrences and cost apportionment.
ALTER TABLE kovra_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho                varchar(20),
  ADD COLUMN IF NOT EXISTS data_vencimento_original      oracle.date,
  ADD COLUMN IF NOT EXISTS multa                         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mora_diaria                   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto                      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_desconto                 oracle.date,
  ADD COLUMN IF NOT EXISTS data_baixa                    oracle.date,
  ADD COLUMN IF NOT EXISTS valor_pago                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo     numeric(5),
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS justificativa                 varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_baixa                 varchar(30),
  ADD COLUMN IF NOT EXISTS abatimento                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesas                      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric(5),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco           varchar(40),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric(5),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex         numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_usuario                numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric(4),
  ADD COLUMN IF NOT EXISTS desconto_diario               numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_multa                   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_mora                    numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS finalidade_cheque             varchar(100),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(1024),
  ADD COLUMN IF NOT EXISTS finalidade_titulo             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_representante          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric(10),
  ADD COLUMN IF NOT EXISTS pedido_cheque                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(20),
  ADD COLUMN IF NOT EXISTS carteira                      varchar(5),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(25),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero              numeric(4),
  ADD COLUMN IF NOT EXISTS status_pagfor                 varchar(2),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor             oracle.date,
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento          varchar(3),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(2),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto       varchar(30),
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto          oracle.date,
  ADD COLUMN IF NOT EXISTS id_contrato                   numeric(10),
  ADD COLUMN IF NOT EXISTS valor_juros                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_aprovacao            varchar(1),
  ADD COLUMN IF NOT EXISTS documento                     varchar(40),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric(6),
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento      varchar(30),
  ADD COLUMN IF NOT EXISTS data_redirecionamento         oracle.date,
  ADD COLUMN IF NOT EXISTS data_integracao               oracle.date,
  ADD COLUMN IF NOT EXISTS data_envio                    oracle.date,
  ADD COLUMN IF NOT EXISTS data_criacao                  oracle.date DEFAULT sysdate(),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(18),
  ADD COLUMN IF NOT EXISTS valor_carteira                numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS taxa_boleto                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_desconto                 varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio        oracle.date,
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio       numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada          numeric(1),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil        numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_favorecido             numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem                 numeric(10),
  ADD COLUMN IF NOT EXISTS titulo_icms_frete             numeric(1),
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor    numeric(10),
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_pagfor             varchar(40),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade    numeric(10),
  ADD COLUMN IF NOT EXISTS id_contrato_cambio            numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_venda                numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_pagar;
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa ON kovra_fin.titulo_pagar (codigo_empresa, data_baixa);
ALTER TABLE kovra_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao       varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS nome_fantasia  varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa    varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_banco   numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta   varchar(2);
ALTER TABLE kovra_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30),
  ADD COLUMN IF NOT EXISTS cifra   varchar(5);
ALTER TABLE kovra_fin.especie_titulo ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(6),
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric(5) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento         numeric(5) DEFAULT 0;
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_distribuicao    numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1  numeric(5),
  ADD COLUMN IF NOT EXISTS utiliza_academico   numeric(1) DEFAULT 0;

-- The species a user may give a payable title (the user as the database names it).
CREATE TABLE IF NOT EXISTS kovra_fin.especie_titulo_usuario (
  id_especie_titulo         numeric(5) NOT NULL,
  usuario                   varchar(30) NOT NULL,
  sequencial_especie_titulo numeric(5) GENERATED ALWAYS AS (id_especie_titulo) STORED,
  PRIMARY KEY (id_especie_titulo, usuario)
);

-- Companies a user may not work with; every other company is permitted to him.
CREATE TABLE IF NOT EXISTS kovra.empresa_usuario_negada (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
DO $$
BEGIN
  IF (SELECT relkind FROM pg_class WHERE oid = to_regclass('kovra.empresas_permitidas')) = 'v' THEN
    DROP VIEW kovra.empresas_permitidas;
  END IF;
END $$;
CREATE VIEW kovra.empresas_permitidas AS
  SELECT e.* FROM kovra_fis.empresa e
   WHERE NOT EXISTS (SELECT 1 FROM kovra.empresa_usuario_negada n
                      WHERE n.codigo_empresa = e.codigo_empresa AND upper(n.usuario) = upper(session_user));

CREATE TABLE IF NOT EXISTS kovra_fin.tipo_contrato (
  id_tipo_contrato numeric(5) PRIMARY KEY,
  descricao        varchar(60),
  tipo             varchar(2)
);
ALTER TABLE kovra_fin.contrato
  ADD COLUMN IF NOT EXISTS id_tipo_contrato  numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10);
CREATE TABLE IF NOT EXISTS kovra_fin.contrato_cambio (
  id_contrato_cambio      numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10),
  valor_cambio            numeric(15,4)
);

-- The favoured party's bank accounts, per paying entity.
CREATE TABLE IF NOT EXISTS kovra_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10) NOT NULL,
  cnpj_cpf                   varchar(18),
  tipo_pessoa                varchar(1),
  codigo_banco               numeric(4),
  codigo_agencia             varchar(10),
  digito_agencia             varchar(2),
  conta_corrente             varchar(20),
  digito_conta               varchar(2)
);

ALTER TABLE kovra_fin.titulo_pagar_aprovacao ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON kovra_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS kovra_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar      numeric(10) NOT NULL,
  retorno                      varchar(10)
);

-- Settlements of payable titles: the amount in the title's currency and in the national one.
CREATE TABLE IF NOT EXISTS kovra_fin.pagamento_titulo (
  sequencial_pagamento    numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  sequencial_movimento    numeric(10),
  data_pagamento          oracle.date NOT NULL,
  codigo_tipo_baixa       numeric(5),
  codigo_indice           numeric(5),
  valor                   numeric(15,2) NOT NULL,
  valor_nacional          numeric(15,2),
  juros                   numeric(15,2) DEFAULT 0,
  desconto                numeric(15,2) DEFAULT 0,
  usuario                 varchar(30)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON kovra_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_pagamento_titulo;
ALTER TABLE kovra_fin.movimento_bancario ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10);

-- Occurrences: the types and what each writes on the title; the history per title.
CREATE TABLE IF NOT EXISTS kovra_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  tipo_complemento    varchar(1),   -- N number, D date, T text
  campo_modificacao   varchar(1),   -- A abatement, V due date, O observation
  tipo_modificacao    varchar(1),   -- A adds, S replaces
  atualiza_titulo     numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  id_ocorrencia_pagar     numeric(5) NOT NULL,
  data                    oracle.date DEFAULT sysdate(),
  usuario                 varchar(30) DEFAULT upper(session_user),
  complemento             varchar(100),
  observacao              varchar(1024)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON kovra_fin.historico_ocorrencia (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_historico_ocorrencia;

-- Cost apportionment of a title.
CREATE TABLE IF NOT EXISTS kovra_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  codigo_objeto_custo     numeric(10),
  codigo_empenho          varchar(20),
  valor                   numeric(15,2) NOT NULL
);
ALTER TABLE kovra_fin.custo_titulo_pagar
  ADD COLUMN IF NOT EXISTS origem       varchar(1),
  ADD COLUMN IF NOT EXISTS id_historico numeric(10);
ALTER TABLE kovra_fin.especie_titulo ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON kovra_fin.custo_titulo_pagar (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_custo_titulo_pagar;

-- Academic enrolments, read for academic titles.
CREATE SCHEMA IF NOT EXISTS kovra_acad;
CREATE TABLE IF NOT EXISTS kovra_acad.pessoa (
  id_pessoa numeric(10) PRIMARY KEY,
  nome      varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_acad.curso (
  id_curso       numeric(10) PRIMARY KEY,
  descricao      varchar(100),
  codigo_empresa numeric(6)
);
CREATE TABLE IF NOT EXISTS kovra_acad.serie (
  id_serie  numeric(10) PRIMARY KEY,
  id_curso  numeric(10) NOT NULL,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_acad.matricula (
  id_matricula           numeric(10) PRIMARY KEY,
  id_serie               numeric(10) NOT NULL,
  id_pessoa_contratante  numeric(10)
);

-- A blocked supplier stays active in the register but takes no payable title.
ALTER TABLE kovra_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0;
CREATE OR REPLACE FUNCTION kovra_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN bloqueado = 1 THEN 'B' ELSE situacao END FROM kovra_mat.fornecedor
   WHERE codigo_fornecedor = p_codigo_fornecedor
$$;
-- The species of a note's title, by the note's category and by its company's default.
ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10) GENERATED ALWAYS AS (categoria) STORED,
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo    numeric(5);
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS sequencial_especie_default numeric(5);
-- The collection place a user gives the titles of a company's notes.
CREATE TABLE IF NOT EXISTS kovra_fin.parametro_local_cobranca (
  codigo_empresa       numeric(6) NOT NULL,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric(6) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
-- The shortest due term per commitment.
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS id_parametro numeric(10) GENERATED ALWAYS AS (codigo_empresa) STORED;
CREATE TABLE IF NOT EXISTS kovra_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL,
  codigo_empenho         varchar(20) NOT NULL,
  dias_minimo_vencimento numeric(5),
  PRIMARY KEY (id_parametro, codigo_empenho)
);
-- Conversions of payable titles: the origin titles and the one they became.
CREATE TABLE IF NOT EXISTS kovra_fin.item_conversao_pagar (
  id_item_conversao_pagar  numeric(10) PRIMARY KEY,
  sequencial_conversao     numeric(10) NOT NULL,
  sequencial_titulo_origem numeric(10),
  sequencial_titulo_destino numeric(10)
);
-- The plant's and the customer's references of a sales order, listed with its payables.
ALTER TABLE kovra_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(40),
  ADD COLUMN IF NOT EXISTS numero_referencia_cliente     varchar(40);
ALTER TABLE kovra_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(60);

-- Occurrence types: whether they take a complement and which title field a value type starts
-- from (U number, R bank number, G none; V the due date); who may delete occurrences.
ALTER TABLE kovra_fin.ocorrencia_pagar ADD COLUMN IF NOT EXISTS complemento numeric(1) DEFAULT 1;
ALTER TABLE kovra_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS data_criacao            oracle.date DEFAULT sysdate(),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS origem                  varchar(1),
  ADD COLUMN IF NOT EXISTS valor_anterior          varchar(100);
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) PRIMARY KEY,
  id_historico_ocorrencia numeric(10)
);
-- The occurrence types a user may use (none listed: every type).
CREATE TABLE IF NOT EXISTS kovra_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(5) NOT NULL,
  usuario             varchar(30) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

-- A title-updating occurrence writes its complement on the title and keeps the value it
-- replaced; deleting it (newest first) puts that value back.
CREATE OR REPLACE FUNCTION kovra_fin.aplica_ocorrencia_pagar() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  o kovra_fin.ocorrencia_pagar%ROWTYPE;
  t kovra_fin.titulo_pagar%ROWTYPE;
BEGIN
  SELECT * INTO o FROM kovra_fin.ocorrencia_pagar
   WHERE id_ocorrencia_pagar = CASE WHEN TG_OP = 'DELETE' THEN OLD.id_ocorrencia_pagar ELSE NEW.id_ocorrencia_pagar END;
  IF NOT FOUND OR coalesce(o.atualiza_titulo, 0) <> 1 THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'INSERT' THEN
    SELECT * INTO t FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
    IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
      NEW.valor_anterior := t.numero_titulo;
      UPDATE kovra_fin.titulo_pagar SET numero_titulo = NEW.complemento WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
      NEW.valor_anterior := t.numero_titulo_banco;
      UPDATE kovra_fin.titulo_pagar SET numero_titulo_banco = NEW.complemento WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'D' AND o.campo_modificacao = 'V' THEN
      NEW.valor_anterior := to_char(t.data_vencimento, 'DDMMYYYY');
      UPDATE kovra_fin.titulo_pagar SET data_vencimento = to_date(NEW.complemento, 'DDMMYYYY')
       WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    END IF;
    RETURN NEW;
  END IF;
  IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
    UPDATE kovra_fin.titulo_pagar SET numero_titulo = OLD.valor_anterior WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
    UPDATE kovra_fin.titulo_pagar SET numero_titulo_banco = OLD.valor_anterior WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  ELSIF o.tipo_complemento = 'D' AND o.campo_modificacao = 'V' AND OLD.valor_anterior IS NOT NULL THEN
    UPDATE kovra_fin.titulo_pagar SET data_vencimento = to_date(OLD.valor_anterior, 'DDMMYYYY')
     WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS aplica_ocorrencia_pagar ON kovra_fin.historico_ocorrencia;
CREATE TRIGGER aplica_ocorrencia_pagar BEFORE INSERT OR DELETE ON kovra_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.aplica_ocorrencia_pagar();

-- Apportionment: the line's note, who may change the lines, the cost objects of each
-- employee, the cost objects a commitment may carry in a company, the accounting histories
-- and the apportionment tables a title may be filled from.
ALTER TABLE kovra_fin.custo_titulo_pagar ADD COLUMN IF NOT EXISTS observacao varchar(500);
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
CREATE TABLE IF NOT EXISTS kovra_ger.empenho_conta (
  codigo_empenho      varchar(20) NOT NULL,
  codigo_empresa      numeric(6) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS kovra_fis.historico (
  id_historico     numeric(10) PRIMARY KEY,
  codigo_historico numeric(10) NOT NULL UNIQUE,
  descricao        varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY,
  descricao        varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10) PRIMARY KEY,
  id_tabela_rateio      numeric(10) NOT NULL REFERENCES kovra_ger.tabela_rateio,
  codigo_empenho        varchar(20) NOT NULL,
  codigo_objeto_custo   numeric(10),
  percentual            numeric(7,4) NOT NULL
);

-- The account a commitment posts to in a company: the commitment's code where the company,
-- or a company it is a branch of, has an account of that number.
CREATE OR REPLACE FUNCTION kovra_fin.procura_conta_empenho(p_codigo_empenho varchar, p_codigo_empresa numeric,
    p_codigo_objeto_custo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT min(c.conta) FROM kovra_fis.conta_contabil c
   WHERE c.conta = p_codigo_empenho
     AND (c.codigo_empresa = p_codigo_empresa
          OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM kovra_fis.filial f WHERE f.codigo_empresa_filial = p_codigo_empresa))
$$;

-- Stand-in of KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR: the title's lines
-- made anew from the table's percentages of its value, the last line taking the cents left.
CREATE OR REPLACE FUNCTION kovra_ger."pkg_tabela_rateio_item.incluir_custo_titulo_pagar"(p_id_tabela_rateio numeric,
    p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_ultimo numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio) THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada!', p_id_tabela_rateio;
  END IF;
  SELECT valor INTO v_valor FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
      codigo_objeto_custo, valor, origem)
  SELECT nextval('kovra_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, i.codigo_empenho, i.codigo_objeto_custo,
         round(v_valor * i.percentual / 100, 2), 'T'
    FROM kovra_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio ORDER BY i.id_tabela_rateio_item;
  SELECT max(id_custo_titulo_pagar) INTO v_ultimo FROM kovra_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  UPDATE kovra_fin.custo_titulo_pagar SET valor = valor + (v_valor - (SELECT sum(valor) FROM kovra_fin.custo_titulo_pagar
           WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar))
   WHERE id_custo_titulo_pagar = v_ultimo;
END $$;

-- Settlement history: a settlement's charges and discounts, gross amount, quotation, note and
-- modality; settlements by invoice (and those waiting for approval), a goods return's note
-- that paid one, and reversals with the movement they reversed and the one they made.
ALTER TABLE kovra_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS moeda_pagamento            numeric(5) GENERATED ALWAYS AS (codigo_indice) STORED,
  ADD COLUMN IF NOT EXISTS acrescimo1                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_bruto                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cotacao              numeric(15,6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao                 varchar(500),
  ADD COLUMN IF NOT EXISTS data_criacao               oracle.date DEFAULT sysdate(),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10);
ALTER TABLE kovra_fin.movimento_bancario ADD COLUMN IF NOT EXISTS situacao varchar(1);
CREATE TABLE IF NOT EXISTS kovra_fin.pagamento_fatura (
  id_pagamento_fatura       numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar   numeric(10) NOT NULL,
  sequencial_especie_titulo numeric(5),
  numero_titulo             varchar(30),
  data                      oracle.date NOT NULL,
  codigo_tipo_baixa         numeric(5),
  valor_bruto               numeric(15,2),
  valor_liquido             numeric(15,2) NOT NULL,
  acrescimo1                numeric(15,2) DEFAULT 0,
  acrescimo2                numeric(15,2) DEFAULT 0,
  desconto1                 numeric(15,2) DEFAULT 0,
  desconto2                 numeric(15,2) DEFAULT 0,
  origem_lancamento         varchar(3),
  observacao                varchar(500),
  usuario                   varchar(30),
  data_criacao              oracle.date DEFAULT sysdate()
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON kovra_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS kovra_ger.pagamento_fatura_wf (LIKE kovra_fin.pagamento_fatura INCLUDING DEFAULTS);
ALTER TABLE kovra_ger.pagamento_fatura_wf ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'P';
CREATE TABLE IF NOT EXISTS kovra_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric(10) PRIMARY KEY,
  id_nota_devolucao            numeric(10) NOT NULL,
  id_pagamento_fatura          numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_fin.estorno_pagamento (
  id_estorno_pagamento   numeric(10) PRIMARY KEY,
  data                   oracle.date NOT NULL,
  id_movimento_estornado numeric(10),
  id_movimento_gerado    numeric(10),
  usuario_criacao        varchar(30),
  data_criacao           oracle.date DEFAULT sysdate()
);
CREATE TABLE IF NOT EXISTS kovra_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric(10) PRIMARY KEY,
  id_estorno_pagamento        numeric(10) NOT NULL REFERENCES kovra_fin.estorno_pagamento,
  sequencial_titulo_pagar     numeric(10) NOT NULL,
  codigo_tipo_baixa           numeric(5),
  moeda_pagamento             numeric(5),
  valor_bruto                 numeric(15,2),
  valor_liquido               numeric(15,2) NOT NULL,
  acrescimo1                  numeric(15,2) DEFAULT 0,
  acrescimo2                  numeric(15,2) DEFAULT 0,
  desconto1                   numeric(15,2) DEFAULT 0,
  desconto2                   numeric(15,2) DEFAULT 0,
  valor_cotacao               numeric(15,6) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON kovra_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Cancelled electronic payments and cancelled settlements of a title, and how many
-- approvals a company's titles go through.
CREATE TABLE IF NOT EXISTS kovra_fin.pagamento_eletronico (
  sequencial_pagamento numeric(10) PRIMARY KEY,
  numero_pagamento     numeric(10),
  data_pagamento       oracle.date
);
ALTER TABLE kovra_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2);
CREATE TABLE IF NOT EXISTS kovra_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar          numeric(10) NOT NULL,
  sequencial_pagamento             numeric(10),
  id_titulo_pagar_modalidade       numeric(10),
  retorno                          varchar(1),
  data_baixa                       oracle.date,
  usuario_cancelamento             varchar(30),
  data_cancelamento                oracle.date DEFAULT sysdate()
);
CREATE TABLE IF NOT EXISTS kovra_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liquida numeric(10) PRIMARY KEY,
  tipo                              varchar(1) NOT NULL,   -- P payable, R receivable
  id_documento                      numeric(10) NOT NULL,
  data                              oracle.date,
  valor                             numeric(15,2),
  usuario                           varchar(30),
  data_criacao                      oracle.date DEFAULT sysdate()
);
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira numeric(2) DEFAULT 1;

-- What the header's lookups list of contracts and enrolments.
ALTER TABLE kovra_fin.contrato
  ADD COLUMN IF NOT EXISTS data_emissao    oracle.date,
  ADD COLUMN IF NOT EXISTS data_vencimento oracle.date,
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2);
ALTER TABLE kovra_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(10);
ALTER TABLE kovra_acad.matricula
  ADD COLUMN IF NOT EXISTS ano      numeric(4),
  ADD COLUMN IF NOT EXISTS situacao varchar(20);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1) DEFAULT 0;

-- What the "Nota Entrada" / "Compensação" page, the conversions and the advance titles
-- of a title read: settlements paid with advance titles, the conversions' headers, the
-- trip advances (an advance of a trip is not compensated here), the company's occurrence
-- that compensates an advance, a cattle settlement's date, the purchase orders of a note.
CREATE TABLE IF NOT EXISTS kovra_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar           numeric(10) NOT NULL,   -- the title paid
  sequencial_titulo_adiantamento    numeric(10) NOT NULL,   -- the advance title that paid it
  codigo_fornecedor                 numeric(10),
  valor_pago                        numeric(15,2)
);
CREATE TABLE IF NOT EXISTS kovra_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(6),
  data                 oracle.date,
  valor                numeric(15,2)
);
ALTER TABLE kovra_fin.item_conversao_pagar ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE TABLE IF NOT EXISTS kovra_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor numeric(10)
);
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(10);
ALTER TABLE kovra_pec.acerto ADD COLUMN IF NOT EXISTS data_acerto oracle.date;
-- KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA: the purchase orders a note
-- delivers, as "year/number" joined by ", ".
CREATE OR REPLACE FUNCTION kovra_mat."pkg_ordem_compra_entregue.concatena_ordem_compra"(p_sequencial_nota_entrada numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, ', '
                    ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)::varchar
    FROM kovra_mat.ordem_compra_entregue o WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;

-- The settlement transactions through which a receivable paid a payable (a compensation).
CREATE TABLE IF NOT EXISTS kovra_fin.transacao_liquidacao (
  id_transacao_liquidacao numeric(10) PRIMARY KEY,
  data                    oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa numeric(10) PRIMARY KEY,
  id_transacao_liquidacao numeric(10) NOT NULL,
  codigo_tipo_baixa       numeric(5) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_fin.transacao_titulo_pagar (
  id_transacao_pagamento  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_fin.transacao_receber_pagar (
  id_transacao_receber_pagar    numeric(10) PRIMARY KEY,
  id_transacao_liquidacao       numeric(10) NOT NULL,
  sequencial_recebimento_fatura numeric(10) NOT NULL,
  id_transacao_pagamento        numeric(10) NOT NULL
);
-- "CD": a settlement by compensation with a receivable.
ALTER TABLE kovra_fin.tipo_baixa ALTER COLUMN tipo TYPE varchar(2);

-- A deleted title takes its own rows with it: its apportionment, modalities, occurrences,
-- attachments and the due-date rows of notes that pointed at it.
CREATE OR REPLACE FUNCTION kovra_fin.exclui_filhos_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_mat.vencimentos_nota WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS exclui_filhos_titulo_pagar ON kovra_fin.titulo_pagar;
CREATE TRIGGER exclui_filhos_titulo_pagar BEFORE DELETE ON kovra_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.exclui_filhos_titulo_pagar();

-- The payment modalities of a title: the paying bank, its launch form and amount, the payee
-- and his account, PIX, the slip and the tributes a launch form needs.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_titulo_pagar_modalidade;
ALTER TABLE kovra_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS valor                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_banco_modalidade       numeric(4),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
  ADD COLUMN IF NOT EXISTS finalidade_ted                varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_compensacao            varchar(3),
  ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento    varchar(2),
  ADD COLUMN IF NOT EXISTS comp_tipo_servico             varchar(3),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(5),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(40),
  ADD COLUMN IF NOT EXISTS hora_consulta_saldo           varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_filial                 varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric(5),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                     varchar(100),
  ADD COLUMN IF NOT EXISTS pix_qrcode                    varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_barra_boleto           varchar(60),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto        varchar(60),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS moeda                         varchar(1),
  ADD COLUMN IF NOT EXISTS data_vencimento_boleto        oracle.date,
  ADD COLUMN IF NOT EXISTS data_pagamento_boleto         oracle.date,
  ADD COLUMN IF NOT EXISTS razao_social_pagador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador              varchar(20),
  ADD COLUMN IF NOT EXISTS razao_social_sacador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador              varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_rastreamento           varchar(30),
  ADD COLUMN IF NOT EXISTS reconhecimento_divida         varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao        varchar(5),
  ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss   numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_contribuinte             varchar(2),
  ADD COLUMN IF NOT EXISTS id_contribuinte               varchar(20),
  ADD COLUMN IF NOT EXISTS nome_contribuinte             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_receita_tributo        varchar(10),
  ADD COLUMN IF NOT EXISTS numero_referencia_tributo     varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_divida_ativa           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_parcela_notificacao    varchar(20),
  ADD COLUMN IF NOT EXISTS exercicio                     varchar(4),
  ADD COLUMN IF NOT EXISTS renavam                       varchar(20),
  ADD COLUMN IF NOT EXISTS novo_renavam                  varchar(20),
  ADD COLUMN IF NOT EXISTS unidade_federativa            varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio              varchar(10),
  ADD COLUMN IF NOT EXISTS placa                         varchar(10),
  ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_honorario               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outras_entidades        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pagamento_fgts                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_fgts                       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_conect_social    varchar(20),
  ADD COLUMN IF NOT EXISTS digito_lacre_conect_social    varchar(2);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo ON kovra_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
ALTER TABLE kovra_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10);
ALTER TABLE kovra_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;
ALTER TABLE kovra_mat.fornecedor
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix  varchar(100);
ALTER TABLE kovra_fin.banco
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico numeric(1),
  ADD COLUMN IF NOT EXISTS leiaute_pagfor               varchar(20);
CREATE TABLE IF NOT EXISTS kovra_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) PRIMARY KEY,
  codigo                      varchar(10) NOT NULL,
  descricao                   varchar(500)
);
