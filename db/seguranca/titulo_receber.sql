-- A receivable's settlement is what its settlement rows say (kovra_fin.baixa_de_recebimentos):
-- its received value, settlement date, type and user are written by the rows' own trigger and
-- by nobody else, so no title is settled by hand, without its movement or in another user's
-- name, nor reopened while its rows stand. A settled title keeps its values and stays. A
-- settlement row keeps its value, date, movement, title and type, and goes only by cancelling
-- its settlement (kovra_fin.cancela_baixa_banco, kovra_fin.cancela_baixa_fatura, the cheque's
-- and the conversion's undoing), which reverses what a bank movement carried; what a title
-- receives never passes its value, nor its net the value with its additions, fine and
-- interest. A bank settlement row has its receivables movement, which carries exactly its
-- rows, in the same transaction. A bank movement stays and keeps its account, day, value and
-- origin: what a cancelled settlement took from it goes back by a reversing movement
-- (kovra_fin.estorna_movimento_bancario), which only that routine writes. The rules bind
-- every login but the cluster's superuser.

-- Whether the statement being checked runs inside one of the database's own routines (they
-- run as their owner, whom no clerk's login can be): asked by triggers that run as the
-- statement's role.
CREATE OR REPLACE FUNCTION kovra.pela_rotina() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT NOT pg_has_role(session_user, current_user, 'MEMBER')
$$;

-- An amount as the clerks read it: 1.850,00.
CREATE OR REPLACE FUNCTION kovra.valor_texto(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(to_char(coalesce(v, 0), 'FM999,999,999,999,990.00'), ',.', '.,')
$$;

CREATE OR REPLACE FUNCTION kovra_fin.descricao_titulo_liquidado(t kovra_fin.titulo_receber) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT format('o título a receber %s%s', coalesce(t.numero_titulo, t.sequencial_titulo_receber::text),
                CASE WHEN t.parcela IS NOT NULL THEN '/' || t.parcela END)
$$;

CREATE OR REPLACE FUNCTION kovra_fin.protege_titulo_receber() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  titulo text;
  b record;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  titulo := kovra_fin.descricao_titulo_liquidado(CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END);
  IF TG_OP = 'DELETE' THEN
    IF OLD.data_baixa IS NOT NULL OR coalesce(OLD.valor_recebido, 0) <> 0 THEN
      RAISE EXCEPTION 'Regra do título liquidado: % tem baixa e não se exclui.', titulo USING ERRCODE = '23001';
    END IF;
    RETURN OLD;
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.data_baixa IS NOT NULL AND
     (coalesce(OLD.valor, 0), coalesce(OLD.abatimento, 0), coalesce(OLD.desconto, 0), coalesce(OLD.multa, 0),
      coalesce(OLD.mora_diaria, 0), coalesce(OLD.despesas, 0), coalesce(OLD.juros, 0), OLD.codigo_indice,
      OLD.codigo_cliente, OLD.codigo_empresa)
     IS DISTINCT FROM
     (coalesce(NEW.valor, 0), coalesce(NEW.abatimento, 0), coalesce(NEW.desconto, 0), coalesce(NEW.multa, 0),
      coalesce(NEW.mora_diaria, 0), coalesce(NEW.despesas, 0), coalesce(NEW.juros, 0), NEW.codigo_indice,
      NEW.codigo_cliente, NEW.codigo_empresa) THEN
    RAISE EXCEPTION 'Regra do título liquidado: os valores, o cliente e a empresa d% não mudam depois da baixa.',
      titulo USING ERRCODE = '23001';
  END IF;
  -- (the screens write a null received value as 0; a copy of a title may carry its type and user)
  IF TG_OP = 'INSERT' AND NEW.data_baixa IS NULL AND coalesce(NEW.valor_recebido, 0) = 0
     OR TG_OP = 'UPDATE' AND (coalesce(OLD.valor_recebido, 0), OLD.data_baixa, OLD.codigo_tipo_baixa, OLD.usuario_baixa)
                             IS NOT DISTINCT FROM
                             (coalesce(NEW.valor_recebido, 0), NEW.data_baixa, NEW.codigo_tipo_baixa, NEW.usuario_baixa) THEN
    RETURN NEW;
  END IF;
  b := kovra_fin.baixa_de_recebimentos(NEW.sequencial_titulo_receber);
  IF (coalesce(b.valor_recebido, 0), b.data_baixa, b.codigo_tipo_baixa, b.usuario_baixa)
     IS NOT DISTINCT FROM
     (coalesce(NEW.valor_recebido, 0), NEW.data_baixa, NEW.codigo_tipo_baixa, NEW.usuario_baixa) THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.data_baixa IS NOT NULL AND NEW.data_baixa IS NULL THEN
    RAISE EXCEPTION 'Regra do título liquidado: % está liquidado e só se reabre cancelando a sua baixa na liquidação.',
      titulo USING ERRCODE = '23001';
  END IF;
  RAISE EXCEPTION 'Regra do título liquidado: a baixa d% só se grava pela liquidação, com o seu movimento e o seu usuário.',
    titulo USING ERRCODE = '23001';
END $$;
DROP TRIGGER IF EXISTS protege_titulo_receber ON kovra_fin.titulo_receber;
CREATE TRIGGER protege_titulo_receber BEFORE INSERT OR UPDATE OR DELETE ON kovra_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_titulo_receber();

-- A bank settlement row and its movement are written in one transaction: checked at its end.
-- The movement is a receivables one that no reversal names as its own, and it carries exactly
-- its rows: its value, with what reversed it, is the sum of their net values.
CREATE OR REPLACE FUNCTION kovra_fin.recebimento_tem_movimento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  m kovra_fin.movimento_bancario%ROWTYPE;
  titulo text;
  carregado numeric;
  estornado numeric;
BEGIN
  -- (a row deleted again before the end has nothing to answer for)
  IF NOT kovra.regras_valem()
     OR NOT EXISTS (SELECT 1 FROM kovra_fin.recebimento_titulo r WHERE r.sequencial_recebimento = NEW.sequencial_recebimento) THEN
    RETURN NULL;
  END IF;
  titulo := coalesce((SELECT kovra_fin.descricao_titulo_liquidado(t) FROM kovra_fin.titulo_receber t
                       WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_receber),
                     'o título a receber ' || NEW.sequencial_titulo_receber);
  SELECT * INTO m FROM kovra_fin.movimento_bancario WHERE sequencial_movimento_bancario = NEW.sequencial_movimento_bancario;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Regra do título liquidado: a baixa no banco d% não tem o seu movimento bancário (%).',
      titulo, coalesce(NEW.sequencial_movimento_bancario::text, 'nenhum') USING ERRCODE = '23001';
  END IF;
  IF coalesce(m.origem, '') <> 'R' OR m.movimento_estornado IS NOT NULL THEN
    RAISE EXCEPTION 'Regra do título liquidado: a baixa no banco d% está no movimento %, que não é de uma baixa de títulos a receber.',
      titulo, m.sequencial_movimento_bancario USING ERRCODE = '23001';
  END IF;
  SELECT coalesce(sum(r.valor_liquido), 0) INTO carregado FROM kovra_fin.recebimento_titulo r
   WHERE r.sequencial_movimento_bancario = m.sequencial_movimento_bancario;
  SELECT coalesce(sum(e.valor), 0) INTO estornado FROM kovra_fin.movimento_bancario e
   WHERE e.movimento_estornado = m.sequencial_movimento_bancario;
  IF abs(coalesce(m.valor, 0) + estornado - carregado) >= 0.005 THEN
    RAISE EXCEPTION 'Regra do título liquidado: o movimento bancário % vale % e as suas baixas somam %; uma baixa no banco leva o seu movimento, do mesmo valor.',
      m.sequencial_movimento_bancario, kovra.valor_texto(coalesce(m.valor, 0) + estornado), kovra.valor_texto(carregado)
      USING ERRCODE = '23001';
  END IF;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS recebimento_tem_movimento ON kovra_fin.recebimento_titulo;
CREATE CONSTRAINT TRIGGER recebimento_tem_movimento
  AFTER INSERT OR UPDATE OF sequencial_movimento_bancario, sequencial_movimento ON kovra_fin.recebimento_titulo
  DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_tem_movimento();

CREATE OR REPLACE FUNCTION kovra_fin.protege_movimento_bancario() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RAISE EXCEPTION 'Regra do movimento bancário: o movimento % (documento %) não se exclui; o que se cancela dele volta por um estorno.',
      OLD.sequencial_movimento_bancario, coalesce(OLD.documento, '') USING ERRCODE = '23001';
  END IF;
  IF (OLD.sequencial_movimento_bancario, OLD.sequencial_conta_corrente, oracle.trunc(OLD.data), OLD.valor, OLD.codigo_empresa,
      OLD.movimento_estornado, OLD.data_estorno, OLD.usuario_estorno)
     IS DISTINCT FROM
     (NEW.sequencial_movimento_bancario, NEW.sequencial_conta_corrente, oracle.trunc(NEW.data), NEW.valor, NEW.codigo_empresa,
      NEW.movimento_estornado, NEW.data_estorno, NEW.usuario_estorno) THEN
    RAISE EXCEPTION 'Regra do movimento bancário: a conta, o dia e o valor do movimento % (documento %) não mudam; o que se cancela dele volta por um estorno.',
      OLD.sequencial_movimento_bancario, coalesce(OLD.documento, '') USING ERRCODE = '23001';
  END IF;
  IF OLD.origem IS DISTINCT FROM NEW.origem THEN
    RAISE EXCEPTION 'Regra do movimento bancário: a origem do movimento % (documento %) não muda.',
      OLD.sequencial_movimento_bancario, coalesce(OLD.documento, '') USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_movimento_bancario ON kovra_fin.movimento_bancario;
CREATE TRIGGER protege_movimento_bancario BEFORE UPDATE OR DELETE ON kovra_fin.movimento_bancario
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_movimento_bancario();

-- The reversal of what of a settlement's movement its settlement rows no longer carry (all of
-- it once the settlement is cancelled, a title's net once that title is taken out): a new
-- movement of the opposite value, on today, naming the one it reverses. Nothing when the
-- rows still carry the whole movement.
CREATE OR REPLACE FUNCTION kovra_fin.estorna_movimento_bancario(p_movimento numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  m kovra_fin.movimento_bancario%ROWTYPE;
  solto numeric;
  estorno numeric;
BEGIN
  SELECT * INTO m FROM kovra_fin.movimento_bancario WHERE sequencial_movimento_bancario = p_movimento FOR UPDATE;
  IF NOT FOUND OR m.movimento_estornado IS NOT NULL OR coalesce(m.origem, '') <> 'R' THEN
    RAISE EXCEPTION 'Regra do movimento bancário: o movimento % não é de uma baixa de títulos a receber.', p_movimento
      USING ERRCODE = '23001';
  END IF;
  solto := coalesce(m.valor, 0)
         + coalesce((SELECT sum(e.valor) FROM kovra_fin.movimento_bancario e WHERE e.movimento_estornado = p_movimento), 0)
         - coalesce((SELECT sum(r.valor_liquido) FROM kovra_fin.recebimento_titulo r
                      WHERE r.sequencial_movimento_bancario = p_movimento), 0);
  IF abs(solto) < 0.005 THEN
    RETURN NULL;
  END IF;
  estorno := nextval('kovra_fin.sq_movimento_bancario');
  INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento,
      codigo_historico, codigo_especie_movimento, especie, complemento, nominal, valor, origem, usuario_estorno,
      justificativa_estorno, data_estorno, codigo_empresa, sequencial_agencia, movimento_estornado)
  VALUES (estorno, m.sequencial_conta_corrente, oracle.trunc(oracle.sysdate()), m.documento, m.codigo_historico,
      m.codigo_especie_movimento, m.especie, 'Estorno do movimento ' || p_movimento, m.nominal, -solto, m.origem,
      upper(session_user::text), 'Cancelamento de baixa', oracle.sysdate(), m.codigo_empresa, m.sequencial_agencia,
      p_movimento);
  RETURN estorno;
END $$;
REVOKE ALL ON FUNCTION kovra_fin.estorna_movimento_bancario(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.estorna_movimento_bancario(numeric) TO kovra_user;

-- A settlement row named for the refusals: "a baixa no banco (movimento 36001) do título a
-- receber 36012-1".
CREATE OR REPLACE FUNCTION kovra_fin.descricao_recebimento(tabela text, r jsonb) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE tabela WHEN 'recebimento_titulo'
                       THEN format('a baixa no banco (movimento %s)', coalesce(r ->> 'sequencial_movimento_bancario',
                                                                               r ->> 'sequencial_movimento', 'nenhum'))
                     WHEN 'recebimento_titulo_cheque' THEN 'a baixa em cheque'
                     ELSE 'a baixa' END
         || ' d' || coalesce((SELECT kovra_fin.descricao_titulo_liquidado(t) FROM kovra_fin.titulo_receber t
                               WHERE t.sequencial_titulo_receber = (r ->> 'sequencial_titulo_receber')::numeric),
                             'o título a receber ' || coalesce(r ->> 'sequencial_titulo_receber', ''))
$$;

-- A settlement row keeps what it settled (trigger arguments: the columns that say it) and goes
-- only through the routines that cancel a settlement. Runs as the statement's role, so that it
-- tells those routines from a clerk's own statement.
CREATE OR REPLACE FUNCTION kovra_fin.protege_recebimento() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  antes jsonb := to_jsonb(OLD);
  depois jsonb;
  c text;
BEGIN
  IF NOT kovra.regras_valem() OR kovra.pela_rotina() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RAISE EXCEPTION 'Regra do título liquidado: % não se exclui; uma baixa se desfaz cancelando-a na liquidação, que estorna o que o seu movimento levou.',
      kovra_fin.descricao_recebimento(TG_TABLE_NAME, antes) USING ERRCODE = '23001';
  END IF;
  depois := to_jsonb(NEW);
  FOREACH c IN ARRAY TG_ARGV::text[] LOOP
    IF (antes -> c) IS DISTINCT FROM (depois -> c) THEN
      RAISE EXCEPTION 'Regra do título liquidado: o valor, a data, o movimento, o título e o tipo d% não mudam (%); uma baixa errada se cancela na liquidação.',
        kovra_fin.descricao_recebimento(TG_TABLE_NAME, antes), c USING ERRCODE = '23001';
    END IF;
  END LOOP;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_recebimento ON kovra_fin.recebimento_titulo;
CREATE TRIGGER protege_recebimento BEFORE UPDATE OR DELETE ON kovra_fin.recebimento_titulo FOR EACH ROW
  EXECUTE FUNCTION kovra_fin.protege_recebimento(
    'sequencial_titulo_receber', 'sequencial_movimento_bancario', 'sequencial_movimento', 'codigo_tipo_baixa', 'data',
    'valor', 'valor_bruto', 'valor_liquido', 'acrescimo1', 'acrescimo2', 'desconto1', 'desconto2', 'juros', 'despesas',
    'desconto', 'abatimento', 'codigo_indice', 'valor_cotacao');
DROP TRIGGER IF EXISTS protege_recebimento ON kovra_fin.recebimento_fatura;
CREATE TRIGGER protege_recebimento BEFORE UPDATE OR DELETE ON kovra_fin.recebimento_fatura FOR EACH ROW
  EXECUTE FUNCTION kovra_fin.protege_recebimento(
    'sequencial_titulo_receber', 'codigo_tipo_baixa', 'data', 'valor', 'valor_bruto', 'valor_liquido', 'acrescimo1',
    'acrescimo2', 'desconto1', 'desconto2', 'valor_cotacao');
DROP TRIGGER IF EXISTS protege_recebimento ON kovra_fin.recebimento_titulo_cheque;
CREATE TRIGGER protege_recebimento BEFORE UPDATE OR DELETE ON kovra_fin.recebimento_titulo_cheque FOR EACH ROW
  EXECUTE FUNCTION kovra_fin.protege_recebimento(
    'sequencial_titulo_receber', 'sequencial_cheque_pre', 'codigo_tipo_baixa', 'data', 'valor', 'valor_bruto',
    'valor_liquido', 'acrescimo1', 'acrescimo2', 'desconto1', 'desconto2');

-- What a title receives: its rows' gross values never pass its value (what the abatement
-- takes off is a deduction of the row), nor their net values the gross with the rows'
-- additions and the fine and interest the title bears on the row's day. Checked once the
-- row is in, under the title's lock, so that two clerks settling it at once add up. (The fine
-- and interest routines read the Oracle functions by name.)
CREATE OR REPLACE FUNCTION kovra_fin.recebimento_no_limite() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, oracle, pg_temp AS $$
DECLARE
  t kovra_fin.titulo_receber%ROWTYPE;
  s record;
  encargos numeric;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN NULL;
  END IF;
  SELECT * INTO t FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  SELECT coalesce(sum(x.valor_bruto), 0) bruto, coalesce(sum(x.valor_liquido), 0) liquido,
         coalesce(sum(coalesce(x.acrescimo1, 0) + coalesce(x.acrescimo2, 0)), 0) acrescimos INTO s FROM (
    SELECT valor_bruto, valor_liquido, acrescimo1, acrescimo2 FROM kovra_fin.recebimento_titulo
     WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
    UNION ALL SELECT valor_bruto, valor_liquido, acrescimo1, acrescimo2 FROM kovra_fin.recebimento_fatura
     WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
    UNION ALL SELECT valor_bruto, valor_liquido, acrescimo1, acrescimo2 FROM kovra_fin.recebimento_titulo_cheque
     WHERE sequencial_titulo_receber = t.sequencial_titulo_receber) x;
  IF s.bruto > coalesce(t.valor, 0) + 0.005 THEN
    RAISE EXCEPTION 'Regra do título liquidado: % vale % e as suas baixas somariam % (esta de %); o recebido não passa do valor do título.',
      kovra_fin.descricao_titulo_liquidado(t), kovra.valor_texto(t.valor), kovra.valor_texto(s.bruto),
      kovra.valor_texto(NEW.valor_bruto) USING ERRCODE = '23001';
  END IF;
  encargos := s.acrescimos
            + kovra_fin."pkg_titulo_receber.multa_de"(coalesce(t.valor, 0), t.data_vencimento, t.multa, NEW.data)
            + kovra_fin."pkg_titulo_receber.mora_de"(t.data_vencimento, t.mora_diaria, NEW.data);
  IF s.liquido > s.bruto + encargos + 0.005 THEN
    RAISE EXCEPTION 'Regra do título liquidado: % receberia % líquidos de % baixados com % de acréscimos, multa e juros; o líquido não passa do valor com os seus acréscimos.',
      kovra_fin.descricao_titulo_liquidado(t), kovra.valor_texto(s.liquido), kovra.valor_texto(s.bruto),
      kovra.valor_texto(encargos) USING ERRCODE = '23001';
  END IF;
  RETURN NULL;
END $$;
-- (named to fire before the title follows its rows, recebimento_atualiza_titulo)
DROP TRIGGER IF EXISTS limite_recebimento ON kovra_fin.recebimento_titulo;
CREATE TRIGGER limite_recebimento AFTER INSERT ON kovra_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_no_limite();
DROP TRIGGER IF EXISTS limite_recebimento ON kovra_fin.recebimento_fatura;
CREATE TRIGGER limite_recebimento AFTER INSERT ON kovra_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_no_limite();
DROP TRIGGER IF EXISTS limite_recebimento ON kovra_fin.recebimento_titulo_cheque;
CREATE TRIGGER limite_recebimento AFTER INSERT ON kovra_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_no_limite();

-- A reversing movement is written by its routine only. Runs as the statement's role.
CREATE OR REPLACE FUNCTION kovra_fin.estorno_pela_rotina() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF kovra.regras_valem() AND NOT kovra.pela_rotina() THEN
    RAISE EXCEPTION 'Regra do movimento bancário: o estorno do movimento % só se grava cancelando a sua baixa na liquidação.',
      NEW.movimento_estornado USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS estorno_pela_rotina ON kovra_fin.movimento_bancario;
CREATE TRIGGER estorno_pela_rotina BEFORE INSERT ON kovra_fin.movimento_bancario
  FOR EACH ROW WHEN (NEW.movimento_estornado IS NOT NULL) EXECUTE FUNCTION kovra_fin.estorno_pela_rotina();

-- The user's right to cancel a settlement (kovra_rh.funcionario.cancelar_liquidacao), which the
-- settlement screen asks before it offers the cancellation: the database asks it again.
CREATE OR REPLACE FUNCTION kovra_fin.confere_cancelar_liquidacao() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF kovra.regras_valem() AND coalesce((SELECT f.cancelar_liquidacao FROM kovra_rh.funcionario f
                                         WHERE upper(f.username) = upper(session_user::text) LIMIT 1), 0) <> 1 THEN
    RAISE EXCEPTION 'Regra do título liquidado: o usuário % não tem permissão para cancelar liquidações.', upper(session_user::text)
      USING ERRCODE = '23001';
  END IF;
END $$;

-- Cancelling a bank settlement: its rows go (given a title, that title's row only) and what
-- the movement no longer carries goes back by a reversing movement. Returns the reversal's
-- key (none when nothing was taken out).
CREATE OR REPLACE FUNCTION kovra_fin.cancela_baixa_banco(p_movimento numeric, p_titulo numeric DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM kovra_fin.confere_cancelar_liquidacao();
  DELETE FROM kovra_fin.recebimento_titulo r
   WHERE r.sequencial_movimento_bancario = p_movimento AND (p_titulo IS NULL OR r.sequencial_titulo_receber = p_titulo);
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN kovra_fin.estorna_movimento_bancario(p_movimento);
END $$;
REVOKE ALL ON FUNCTION kovra_fin.cancela_baixa_banco(numeric, numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.cancela_baixa_banco(numeric, numeric) TO kovra_user;

-- Cancelling a one-title settlement.
CREATE OR REPLACE FUNCTION kovra_fin.cancela_baixa_fatura(p_recebimento numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM kovra_fin.confere_cancelar_liquidacao();
  DELETE FROM kovra_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = p_recebimento;
END $$;
REVOKE ALL ON FUNCTION kovra_fin.cancela_baixa_fatura(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.cancela_baixa_fatura(numeric) TO kovra_user;
