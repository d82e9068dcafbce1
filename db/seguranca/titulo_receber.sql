-- A receivable's settlement is what its settlement rows say (kovra_fin.baixa_de_recebimentos):
-- its received value, settlement date, type and user are written by the rows' own trigger and
-- by nobody else, so no title is settled by hand, without its movement or in another user's
-- name, nor reopened while its rows stand. A settled title keeps its values and stays. A bank
-- settlement row has its bank movement in the same transaction. A bank movement stays and
-- keeps its account, day and value: what a cancelled settlement took from it goes back by a
-- reversing movement (kovra_fin.estorna_movimento_bancario). The rules bind every login but
-- the cluster's superuser.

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
CREATE OR REPLACE FUNCTION kovra_fin.recebimento_tem_movimento() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- (a row deleted again before the end has nothing to answer for)
  IF kovra.regras_valem()
     AND EXISTS (SELECT 1 FROM kovra_fin.recebimento_titulo r WHERE r.sequencial_recebimento = NEW.sequencial_recebimento)
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.movimento_bancario m
                      WHERE m.sequencial_movimento_bancario = NEW.sequencial_movimento_bancario) THEN
    RAISE EXCEPTION 'Regra do título liquidado: a baixa no banco d% não tem o seu movimento bancário (%).',
      coalesce((SELECT kovra_fin.descricao_titulo_liquidado(t) FROM kovra_fin.titulo_receber t
                 WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_receber),
               'o título a receber ' || NEW.sequencial_titulo_receber),
      coalesce(NEW.sequencial_movimento_bancario::text, 'nenhum') USING ERRCODE = '23001';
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
