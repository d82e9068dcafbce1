-- Settlement of receivable titles: the settlement types with the species they may not settle
-- and who may use them, the bank movements and receipt rows a settlement writes, the
-- session's work rows of a settlement being staged, and the views the settlement screen reads.

-- Settlement types: what they are for, their default account and bank history.
ALTER TABLE kovra_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS receber                   numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS permite_alterar_conta     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric(5),
  ADD COLUMN IF NOT EXISTS permite_alterar_historico numeric(1) DEFAULT 1;
-- A collection species whose titles a settlement type may not settle.
CREATE TABLE IF NOT EXISTS kovra_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   numeric(5) NOT NULL,
  id_especie_cobranca numeric(5) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
-- Who may use a settlement type, and with which bank accounts: a type without rows is open
-- to every user, or to every account.
CREATE TABLE IF NOT EXISTS kovra_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric(5) NOT NULL,
  username          varchar(30) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, username)
);
CREATE TABLE IF NOT EXISTS kovra_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         numeric(5) NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);

ALTER TABLE kovra_fin.historico_bancario ADD COLUMN IF NOT EXISTS permite_alterar_especie numeric(1) DEFAULT 0;
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric(5);
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque        numeric(1) DEFAULT 0;
ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1) DEFAULT 0;

-- Where a settlement puts the fine, the interest, the discount and the abatement, with the
-- ledger accounts of the two additions and the two deductions, and what the clerk may change.
ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1               numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo2               numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto1                numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto2                numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor  numeric(1) DEFAULT 1;

-- An instruction recorded in batch: the current account of a species change, and the
-- highest instruction code a company's clerks are offered.
ALTER TABLE kovra_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS seq_conta_corrente numeric(10);
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric(5);

-- Bank movements as a settlement writes them. The title editor's history reads the older
-- key and species columns; a movement carries both names of each.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_movimento_bancario;
ALTER TABLE kovra_fin.movimento_bancario
  ALTER COLUMN documento TYPE varchar(20),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_cobranca           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho                varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_historico              numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento      numeric(5),
  ADD COLUMN IF NOT EXISTS complemento                   varchar(100),
  ADD COLUMN IF NOT EXISTS nominal                       varchar(100),
  ADD COLUMN IF NOT EXISTS valor                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_conciliacao              oracle.date,
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_estorno               varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_estorno         varchar(500),
  ADD COLUMN IF NOT EXISTS data_estorno                  oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric(6);
CREATE UNIQUE INDEX IF NOT EXISTS movimento_bancario_sequencial ON kovra_fin.movimento_bancario (sequencial_movimento_bancario);
CREATE OR REPLACE FUNCTION kovra_fin.movimento_bancario_chaves() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.sequencial_movimento_bancario := coalesce(NEW.sequencial_movimento_bancario, NEW.sequencial_movimento);
  NEW.sequencial_movimento := NEW.sequencial_movimento_bancario;
  NEW.especie := coalesce(NEW.codigo_especie_movimento::varchar, NEW.especie);
  RETURN NEW;
END $$;
CREATE TRIGGER movimento_bancario_chaves BEFORE INSERT OR UPDATE ON kovra_fin.movimento_bancario
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.movimento_bancario_chaves();

-- The settlement rows: by bank movement, by cheque, one title at a time. Each carries the
-- gross value, two additions and two deductions with their accounts and the net value; the
-- older amount columns the history reads follow them.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_recebimento_titulo;
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_recebimento_fatura;
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_recebimento_titulo_cheque;
ALTER TABLE kovra_fin.recebimento_titulo
  ALTER COLUMN sequencial_recebimento SET DEFAULT nextval('kovra_fin.sq_recebimento_titulo'),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10);
ALTER TABLE kovra_fin.recebimento_fatura
  ALTER COLUMN sequencial_recebimento_fatura SET DEFAULT nextval('kovra_fin.sq_recebimento_fatura');
ALTER TABLE kovra_fin.recebimento_titulo_cheque
  ALTER COLUMN sequencial_recebimento_cheque SET DEFAULT nextval('kovra_fin.sq_recebimento_titulo_cheque'),
  ADD COLUMN IF NOT EXISTS id_recebimento_titulo_cheque numeric(10);
DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['recebimento_titulo', 'recebimento_fatura', 'recebimento_titulo_cheque'] LOOP
    EXECUTE format('ALTER TABLE kovra_fin.%I
      ADD COLUMN IF NOT EXISTS valor_bruto numeric(12,2),
      ADD COLUMN IF NOT EXISTS acrescimo1 numeric(8,2), ADD COLUMN IF NOT EXISTS acrescimo2 numeric(8,2),
      ADD COLUMN IF NOT EXISTS desconto1 numeric(8,2), ADD COLUMN IF NOT EXISTS desconto2 numeric(8,2),
      ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric(10), ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric(10),
      ADD COLUMN IF NOT EXISTS conta_desconto1 numeric(10), ADD COLUMN IF NOT EXISTS conta_desconto2 numeric(10)', t);
  END LOOP;
END $$;
-- The cheques that paid a cheque settlement's titles.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_link_recebimento_cheque;
CREATE TABLE IF NOT EXISTS kovra_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   numeric(10) DEFAULT nextval('kovra_fin.sq_link_recebimento_cheque'),
  id_recebimento_titulo_cheque numeric(10) NOT NULL,
  sequencial_cheque_pre        numeric(10) NOT NULL,
  PRIMARY KEY (id_recebimento_titulo_cheque, sequencial_cheque_pre)
);
-- A post-dated cheque as the cheque settlement enters it: who drew it on which bank, agency
-- and account, its CMC-7 line, when it falls due, into which account it goes.
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_cheque_pre;
ALTER TABLE kovra_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS data                      oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa         numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local      numeric(6),
  ADD COLUMN IF NOT EXISTS sequencial_cobranca       numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho            varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(4),
  ADD COLUMN IF NOT EXISTS codigo_agencia            varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_agencia        numeric(10),
  ADD COLUMN IF NOT EXISTS numero_conta              varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1),
  ADD COLUMN IF NOT EXISTS cpf                       varchar(18),
  ADD COLUMN IF NOT EXISTS vencimento_original       oracle.date,
  ADD COLUMN IF NOT EXISTS vencimento                oracle.date,
  ADD COLUMN IF NOT EXISTS data_devolucao            oracle.date,
  ADD COLUMN IF NOT EXISTS numero_cobranca           numeric(10),
  ADD COLUMN IF NOT EXISTS acrescimo                 numeric(12,2),
  ADD COLUMN IF NOT EXISTS desconto                  numeric(12,2),
  ADD COLUMN IF NOT EXISTS portador                  varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_barra              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10);
-- A cheque's dates are days; the older due date that the order screens read follows the
-- cheque's due date.
CREATE OR REPLACE FUNCTION kovra_fin.cheque_pre_vencimento() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.data := trunc(NEW.data);
  NEW.vencimento_original := trunc(NEW.vencimento_original);
  NEW.vencimento := trunc(NEW.vencimento);
  NEW.data_devolucao := trunc(NEW.data_devolucao);
  IF TG_OP = 'UPDATE' AND NEW.vencimento IS NOT DISTINCT FROM OLD.vencimento
     AND NEW.data_vencimento IS DISTINCT FROM OLD.data_vencimento THEN
    NEW.vencimento := NEW.data_vencimento;
  END IF;
  NEW.vencimento := coalesce(NEW.vencimento, NEW.data_vencimento);
  NEW.data_vencimento := NEW.vencimento;
  RETURN NEW;
END $$;
CREATE TRIGGER cheque_pre_vencimento BEFORE INSERT OR UPDATE ON kovra_fin.cheque_pre
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.cheque_pre_vencimento();
-- The cheque species of a company's cheques.
ALTER TABLE kovra_fin.parametros ADD COLUMN IF NOT EXISTS sequencial_especie_cheque numeric(5);

-- The peripherals of a workstation of a company (scale, cheque reader); the settlement reads
-- the reader's type and its serial port settings.
CREATE TABLE IF NOT EXISTS kovra_pcp.parametro_balanca (
  codigo_empresa          numeric(6) NOT NULL,
  estacao                 varchar(30) NOT NULL,
  tipo_leitor             varchar(1),    -- S serial reader, L reader typing as a keyboard
  porta_leitor            varchar(30),
  bits_segundos_leitor    numeric(6),
  bits_dados_leitor       numeric(1),
  bits_parada_leitor      numeric(2,1),
  paridade_leitor         varchar(10),
  controle_fluxo_leitor   varchar(10),
  PRIMARY KEY (codigo_empresa, estacao)
);

CREATE OR REPLACE FUNCTION kovra_fin.recebimento_valores() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.valor_bruto := coalesce(NEW.valor_bruto, NEW.valor);
  NEW.valor := NEW.valor_bruto;
  NEW.usuario := coalesce(NEW.usuario, upper(session_user::text));
  IF TG_TABLE_NAME = 'recebimento_titulo' THEN
    NEW.sequencial_movimento_bancario := coalesce(NEW.sequencial_movimento_bancario, NEW.sequencial_movimento);
    NEW.sequencial_movimento := NEW.sequencial_movimento_bancario;
    NEW.juros := coalesce(NEW.acrescimo1, NEW.juros);
    NEW.despesas := coalesce(NEW.acrescimo2, NEW.despesas);
    NEW.desconto := coalesce(NEW.desconto1, NEW.desconto);
    NEW.abatimento := coalesce(NEW.desconto2, NEW.abatimento);
    NEW.data_criacao := coalesce(NEW.data_criacao, oracle.sysdate());
  ELSIF TG_TABLE_NAME = 'recebimento_titulo_cheque' THEN
    NEW.id_recebimento_titulo_cheque := coalesce(NEW.id_recebimento_titulo_cheque, NEW.sequencial_recebimento_cheque);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();

-- A title's received value, settlement date, type and user follow its settlement rows: the
-- received value is the sum of their net values; the title is settled once their gross
-- values cover its value less the abatement, by the type and on the date of the latest
-- row; with no row left it is open again.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_segue_recebimentos(p_titulo numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  ultimo record;
  t record;
BEGIN
  SELECT sum(valor_liquido) liquido, sum(valor_bruto) bruto, count(*) linhas INTO r FROM (
    SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo
  ) x;
  SELECT data, codigo_tipo_baixa, usuario INTO ultimo FROM (
    SELECT data, codigo_tipo_baixa, usuario, 1 o FROM kovra_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT data, codigo_tipo_baixa, usuario, 2 FROM kovra_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT data, codigo_tipo_baixa, usuario, 3 FROM kovra_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo
  ) x ORDER BY data DESC, o LIMIT 1;
  SELECT valor, abatimento INTO t FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN RETURN; END IF;
  IF r.linhas = 0 THEN
    UPDATE kovra_fin.titulo_receber SET valor_recebido = NULL, data_baixa = NULL, codigo_tipo_baixa = NULL, usuario_baixa = NULL
     WHERE sequencial_titulo_receber = p_titulo;
  ELSIF coalesce(r.bruto, 0) >= coalesce(t.valor, 0) - coalesce(t.abatimento, 0) - 0.005 THEN
    UPDATE kovra_fin.titulo_receber SET valor_recebido = r.liquido, data_baixa = trunc(ultimo.data),
           codigo_tipo_baixa = ultimo.codigo_tipo_baixa, usuario_baixa = ultimo.usuario
     WHERE sequencial_titulo_receber = p_titulo;
  ELSE
    UPDATE kovra_fin.titulo_receber SET valor_recebido = r.liquido, data_baixa = NULL, codigo_tipo_baixa = NULL,
           usuario_baixa = NULL
     WHERE sequencial_titulo_receber = p_titulo;
  END IF;
END $$;
CREATE OR REPLACE FUNCTION kovra_fin.recebimento_atualiza_titulo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN PERFORM kovra_fin.titulo_segue_recebimentos(OLD.sequencial_titulo_receber); END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN PERFORM kovra_fin.titulo_segue_recebimentos(NEW.sequencial_titulo_receber); END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();

-- Cancelling a conversion: each origin title loses its conversion settlement, each new
-- title goes.
CREATE OR REPLACE FUNCTION kovra_fin.item_conversao_desfaz() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_fin.recebimento_fatura f
   WHERE f.sequencial_titulo_receber = OLD.sequencial_titulo_origem
     AND f.codigo_tipo_baixa IN (SELECT codigo_tipo_baixa FROM kovra_fin.tipo_baixa WHERE tipo = 'V');
  DELETE FROM kovra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.item_conversao_receber i
                      WHERE i.sequencial_titulo_destino = OLD.sequencial_titulo_destino
                        AND i.sequencial_conversao <> OLD.sequencial_conversao);
  RETURN OLD;
END $$;
CREATE TRIGGER item_conversao_desfaz AFTER DELETE ON kovra_fin.item_conversao_receber
  FOR EACH ROW WHEN (OLD.origem IS DISTINCT FROM 'B') EXECUTE FUNCTION kovra_fin.item_conversao_desfaz();

-- The rows of a settlement being staged (WORK_RECEBIMENTO): Oracle keeps them in a table of
-- the user's own schema; here they are the session's own, as KOVRA.CLAUSULA_IN, so two
-- sessions of one user never see each other's, and no statement of the screen is DDL.
CREATE TABLE kovra_fin.work_recebimento_sessao (
  sessao                        text NOT NULL DEFAULT kovra.sessao_atual(),
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre         numeric,
  sequencial_titulo_receber     numeric,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             numeric(5),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          oracle.date,
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512)
);
CREATE INDEX work_recebimento_sessao_i ON kovra_fin.work_recebimento_sessao (sessao);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_fin.work_recebimento_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
-- Under the table's own name, which the screen names without a schema.
CREATE VIEW public.work_recebimento AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM kovra_fin.work_recebimento_sessao
   WHERE sessao = kovra.sessao_atual();

-- The cheques of the cheque settlements, with their settled value and the names the
-- settlement shows beside their codes.
CREATE OR REPLACE VIEW kovra_fin.v_cheque_pre AS
  SELECT c.*, (SELECT sum(r.valor_liquido) FROM kovra_fin.link_recebimento_cheque l
                 JOIN kovra_fin.recebimento_titulo_cheque r ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
                WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre) valor_baixado,
         b.nome banco, cl.razao_social cliente, em.descricao empenho, e.codigo_especie, e.descricao descricao_especie
    FROM kovra_fin.cheque_pre c
    LEFT JOIN kovra_fin.banco b ON b.codigo_banco = c.codigo_banco
    LEFT JOIN kovra_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
    LEFT JOIN kovra_ger.empenho em ON em.codigo_empenho = c.codigo_empenho
    LEFT JOIN kovra_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo;

-- A conversion into new titles: the customer it was made for, a key of its own on each item
-- (an origin item names the converted title, a destination item the new one), and what a new
-- title carries besides the older columns.
ALTER TABLE kovra_fin.conversao_titulo_receber ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fin.sq_item_conversao_receber;
ALTER TABLE kovra_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS sequencial_item_conversao numeric(10) DEFAULT nextval('kovra_fin.sq_item_conversao_receber');
ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric(6),
  ADD COLUMN IF NOT EXISTS juros                 numeric(12,2),
  ADD COLUMN IF NOT EXISTS juros_banco           numeric(12,2),
  ADD COLUMN IF NOT EXISTS juros_cheque          numeric(12,2),
  ADD COLUMN IF NOT EXISTS juros_dinheiro        numeric(12,2);

-- The goods-return mode of the instruction screen: the instructions a company's returns
-- propose by kind and extent, on species with or without electronic collection, and the
-- instructions linked to each return.
ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral     numeric(5),
  ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito    numeric(5),
  ADD COLUMN IF NOT EXISTS instrucao_integral_deposito   numeric(5),
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio       numeric(5),
  ADD COLUMN IF NOT EXISTS classificacao_com_envio       numeric(5),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio numeric(5),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric(5);
ALTER TABLE kovra_fin.especie_cobranca ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric(10) NOT NULL,
  sequencial_instrucao_receber numeric(10) NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);

-- The titles of closed load lists that the instruction screen offers: a load list is closed
-- once it has its settlement date, its items name their orders, a title species says
-- whether its titles go to the bank, an instruction whether it goes in a remittance.
ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS data_baixa oracle.date;
ALTER TABLE kovra_ven.item_romaneio ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE INDEX IF NOT EXISTS item_romaneio_pedido ON kovra_ven.item_romaneio (sequencial_pedido);
ALTER TABLE kovra_fin.especie_titulo ADD COLUMN IF NOT EXISTS remessa_bancaria numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS gera_remessa numeric(1) DEFAULT 0;
