-- A payable's approval and payment are the treasury's: its approval state
-- (kovra_fin.titulo_pagar.situacao_aprovacao: empty or 'N' pending, 'V' endorsed, 'A' approved)
-- and its history (kovra_fin.titulo_pagar_aprovacao) move only through kovra_fin.vista_titulo_pagar
-- and kovra_fin.aprova_titulo_pagar, which check the login's approval level for the title's
-- species (kovra_ger.alcada_hierarquia), and back only through
-- kovra_fin.desfaz_aprovacao_titulo_pagar. While a title is endorsed, approved or paid, its
-- supplier, favoured party, due dates, number, currency and values are fixed. A payment row, the
-- title's paid value and its settlement are written only by kovra_fin.paga_titulo_pagar, in the
-- login's name and with its bank movement, the title locked so that two sessions never pay it
-- past its value. Each routine leaves a leave (kovra_fin.licenca_titulo_pagar) for its own
-- writes and takes it away before it returns. The rules bind every login but the cluster's
-- superuser.

REVOKE ALL ON kovra_fin.licenca_titulo_pagar FROM PUBLIC, kovra_user;

-- Whether the running routine left its leave for this title.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_pagar_licenciado(p_titulo numeric, p_acao varchar) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM kovra_fin.licenca_titulo_pagar l
                  WHERE l.sequencial_titulo_pagar = p_titulo AND l.acao = p_acao AND l.transacao = pg_current_xact_id())
$$;

CREATE OR REPLACE FUNCTION kovra_fin.licencia_titulo_pagar(p_titulo numeric, p_acao varchar, p_dada boolean) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  DELETE FROM kovra_fin.licenca_titulo_pagar l WHERE l.sequencial_titulo_pagar = p_titulo AND l.acao = p_acao;
  IF p_dada THEN
    INSERT INTO kovra_fin.licenca_titulo_pagar (sequencial_titulo_pagar, acao) VALUES (p_titulo, p_acao);
  END IF;
END $$;
REVOKE ALL ON FUNCTION kovra_fin.licencia_titulo_pagar(numeric, varchar, boolean) FROM PUBLIC;

-- The state of a title in the words of its refusals.
CREATE OR REPLACE FUNCTION kovra_fin.estado_titulo_pagar(p_titulo numeric) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN t.pago THEN 'pago' WHEN a.situacao_aprovacao = 'A' THEN 'aprovado' ELSE 'vistado' END
    FROM kovra_fin.titulo_pagar_travado(p_titulo) t, kovra_fin.titulo_pagar a
   WHERE a.sequencial_titulo_pagar = p_titulo
$$;

CREATE OR REPLACE FUNCTION kovra_fin.protege_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t record;
  titulo text;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'INSERT' THEN
    titulo := format('o título a pagar %s', coalesce(NEW.numero_titulo, NEW.sequencial_titulo_pagar::text));
    IF coalesce(NEW.situacao_aprovacao, 'N') <> 'N' OR NEW.usuario_aprovacao_pagto IS NOT NULL
       OR NEW.data_aprovacao_pagto IS NOT NULL THEN
      RAISE EXCEPTION 'Regra da aprovação do título a pagar: % nasce pendente; o visto e a aprovação só se dão pela aprovação da tesouraria.',
        titulo USING ERRCODE = '23001';
    END IF;
    IF NEW.data_baixa IS NOT NULL OR coalesce(NEW.valor_pago, 0) <> 0 OR NEW.usuario_baixa IS NOT NULL
       OR NEW.codigo_tipo_baixa IS NOT NULL THEN
      RAISE EXCEPTION 'Regra do título pago: % nasce em aberto; o valor pago e a baixa só se gravam pelo pagamento da tesouraria.',
        titulo USING ERRCODE = '23001';
    END IF;
    RETURN NEW;
  END IF;
  t := kovra_fin.titulo_pagar_travado(OLD.sequencial_titulo_pagar);
  IF TG_OP = 'DELETE' THEN
    IF t.pago THEN
      RAISE EXCEPTION 'Regra do título pago: % está pago e não se exclui.', t.descricao USING ERRCODE = '23001';
    END IF;
    RETURN OLD;
  END IF;
  IF (OLD.situacao_aprovacao, OLD.usuario_aprovacao_pagto, OLD.data_aprovacao_pagto)
     IS DISTINCT FROM (NEW.situacao_aprovacao, NEW.usuario_aprovacao_pagto, NEW.data_aprovacao_pagto)
     AND NOT kovra_fin.titulo_pagar_licenciado(OLD.sequencial_titulo_pagar, 'A') THEN
    RAISE EXCEPTION 'Regra da aprovação do título a pagar: a situação de aprovação d% só muda pelo visto, pela aprovação ou pelo seu desfazer na tesouraria.',
      t.descricao USING ERRCODE = '23001';
  END IF;
  IF (OLD.data_baixa, coalesce(OLD.valor_pago, 0), OLD.usuario_baixa, OLD.codigo_tipo_baixa)
     IS DISTINCT FROM (NEW.data_baixa, coalesce(NEW.valor_pago, 0), NEW.usuario_baixa, NEW.codigo_tipo_baixa)
     AND NOT kovra_fin.titulo_pagar_licenciado(OLD.sequencial_titulo_pagar, 'P') THEN
    IF t.pago THEN
      RAISE EXCEPTION 'Regra do título pago: % está pago: o seu valor e a sua baixa não mudam; um pagamento se cancela por estorno.',
        t.descricao USING ERRCODE = '23001';
    END IF;
    RAISE EXCEPTION 'Regra do título pago: o valor pago e a baixa d% só se gravam pelo pagamento da tesouraria.',
      t.descricao USING ERRCODE = '23001';
  END IF;
  IF t.pago AND OLD.valor IS DISTINCT FROM NEW.valor THEN
    RAISE EXCEPTION 'Regra do título pago: % está pago: o seu valor e a sua baixa não mudam; um pagamento se cancela por estorno.',
      t.descricao USING ERRCODE = '23001';
  END IF;
  IF (t.pago OR t.aprovado)
     AND (OLD.codigo_fornecedor, OLD.codigo_favorecido, oracle.trunc(OLD.data_vencimento),
          oracle.trunc(OLD.data_vencimento_original), OLD.numero_titulo, OLD.codigo_indice, OLD.valor,
          coalesce(OLD.desconto, 0), coalesce(OLD.abatimento, 0), coalesce(OLD.despesas, 0), coalesce(OLD.multa, 0),
          coalesce(OLD.mora_diaria, 0), coalesce(OLD.valor_juros, 0), coalesce(OLD.taxa_boleto, 0),
          coalesce(OLD.desconto_diario, 0))
         IS DISTINCT FROM
         (NEW.codigo_fornecedor, NEW.codigo_favorecido, oracle.trunc(NEW.data_vencimento),
          oracle.trunc(NEW.data_vencimento_original), NEW.numero_titulo, NEW.codigo_indice, NEW.valor,
          coalesce(NEW.desconto, 0), coalesce(NEW.abatimento, 0), coalesce(NEW.despesas, 0), coalesce(NEW.multa, 0),
          coalesce(NEW.mora_diaria, 0), coalesce(NEW.valor_juros, 0), coalesce(NEW.taxa_boleto, 0),
          coalesce(NEW.desconto_diario, 0)) THEN
    RAISE EXCEPTION 'Regra do título a pagar aprovado: % está %: o fornecedor, o vencimento, o número e os valores não mudam; %.',
      t.descricao, kovra_fin.estado_titulo_pagar(OLD.sequencial_titulo_pagar),
      CASE WHEN t.pago THEN 'um pagamento se cancela por estorno' ELSE 'desfaça a aprovação antes' END
      USING ERRCODE = '23001';
  END IF;
  IF (OLD.codigo_banco_fornecedor, OLD.codigo_agencia_fornecedor, OLD.digito_agencia_fornecedor,
      OLD.conta_corrente_fornecedor, OLD.digito_conta_fornecedor, OLD.id_conta_corrente_entidade)
     IS DISTINCT FROM
     (NEW.codigo_banco_fornecedor, NEW.codigo_agencia_fornecedor, NEW.digito_agencia_fornecedor,
      NEW.conta_corrente_fornecedor, NEW.digito_conta_fornecedor, NEW.id_conta_corrente_entidade) THEN
    PERFORM kovra_fin.confere_conta_fornecedor(OLD.sequencial_titulo_pagar);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_titulo_pagar ON kovra_fin.titulo_pagar;
CREATE TRIGGER protege_titulo_pagar BEFORE INSERT OR UPDATE OR DELETE ON kovra_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_titulo_pagar();

-- The approval history is the routines' record.
CREATE OR REPLACE FUNCTION kovra_fin.protege_aprovacao_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  titulo numeric := CASE TG_OP WHEN 'DELETE' THEN OLD.sequencial_titulo_pagar ELSE NEW.sequencial_titulo_pagar END;
BEGIN
  IF kovra.regras_valem() AND NOT (kovra_fin.titulo_pagar_licenciado(titulo, 'A')
                                   AND (TG_OP = 'INSERT' OR OLD.sequencial_titulo_pagar = titulo)) THEN
    RAISE EXCEPTION 'Regra da aprovação do título a pagar: o histórico de aprovação d% só se grava pelo visto e pela aprovação na tesouraria.',
      coalesce((kovra_fin.titulo_pagar_travado(titulo)).descricao, 'o título a pagar ' || titulo) USING ERRCODE = '23001';
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_aprovacao_titulo_pagar ON kovra_fin.titulo_pagar_aprovacao;
CREATE TRIGGER protege_aprovacao_titulo_pagar BEFORE INSERT OR UPDATE OR DELETE ON kovra_fin.titulo_pagar_aprovacao
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_aprovacao_titulo_pagar();

-- A payment row is the payment routine's.
CREATE OR REPLACE FUNCTION kovra_fin.protege_novo_pagamento_titulo() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF kovra.regras_valem() AND NOT kovra_fin.titulo_pagar_licenciado(NEW.sequencial_titulo_pagar, 'P') THEN
    RAISE EXCEPTION 'Regra do título pago: um pagamento d% só se grava pelo pagamento da tesouraria, com o seu movimento bancário e no nome de quem paga.',
      coalesce((kovra_fin.titulo_pagar_travado(NEW.sequencial_titulo_pagar)).descricao,
               'o título a pagar ' || NEW.sequencial_titulo_pagar) USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_novo_pagamento_titulo ON kovra_fin.pagamento_titulo;
CREATE TRIGGER protege_novo_pagamento_titulo BEFORE INSERT ON kovra_fin.pagamento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_novo_pagamento_titulo();

-- The title locked for a routine of the treasury: it exists, the login may use its company.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_da_tesouraria(p_titulo numeric) RETURNS kovra_fin.titulo_pagar
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t kovra_fin.titulo_pagar%ROWTYPE;
BEGIN
  SELECT * INTO t FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo FOR UPDATE;
  IF NOT FOUND OR NOT EXISTS (SELECT 1 FROM kovra.empresas_permitidas e WHERE e.codigo_empresa = t.codigo_empresa) THEN
    RAISE EXCEPTION 'Tesouraria: o título a pagar % não existe ou é de uma empresa não permitida para o usuário %.',
      p_titulo, upper(session_user::text) USING ERRCODE = '23001';
  END IF;
  RETURN t;
END $$;
REVOKE ALL ON FUNCTION kovra_fin.titulo_da_tesouraria(numeric) FROM PUBLIC;

-- The login's approval level for the species: 'A' approves (and endorses), 'V' endorses; null without one.
CREATE OR REPLACE FUNCTION kovra_fin.alcada_do_usuario(p_especie numeric) RETURNS varchar
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT max(h.tipo_aprovacao)::varchar
    FROM kovra_ger.alcada_hierarquia h
    JOIN kovra_rh.funcionario f ON f.codigo_funcionario = h.codigo_funcionario
    JOIN kovra_ger.alcada a ON a.id_alcada = h.id_alcada
    JOIN kovra_ger.tipo_alcada ta ON ta.id_tipo_alcada = a.id_tipo_alcada
   WHERE upper(f.username) = upper(session_user::text) AND h.tipo_aprovacao IN ('V', 'A')
     AND ta.sequencial_especie_titulo = p_especie
$$;
GRANT EXECUTE ON FUNCTION kovra_fin.alcada_do_usuario(numeric) TO kovra_user;

-- One step of the approval: 'V' visto, 'A' approval, 'P' back to pending (their undo).
CREATE OR REPLACE FUNCTION kovra_fin.passo_aprovacao_titulo_pagar(p_titulo numeric, p_passo varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t kovra_fin.titulo_pagar%ROWTYPE;
  v_descricao text;
  v_alcada varchar;
  v_situacao varchar;
  v_usuario varchar := upper(session_user::text);
BEGIN
  t := kovra_fin.titulo_da_tesouraria(p_titulo);
  v_descricao := (kovra_fin.titulo_pagar_travado(p_titulo)).descricao;
  v_situacao := coalesce(nullif(t.situacao_aprovacao, 'N'), 'P');
  v_alcada := kovra_fin.alcada_do_usuario(t.sequencial_especie_titulo);
  IF (kovra_fin.titulo_pagar_travado(p_titulo)).pago THEN
    RAISE EXCEPTION 'Tesouraria: % está pago; a sua aprovação não muda mais.', v_descricao USING ERRCODE = '23001';
  END IF;
  IF v_alcada IS NULL OR (v_alcada = 'V' AND (p_passo = 'A' OR v_situacao = 'A')) THEN
    RAISE EXCEPTION 'Tesouraria: o usuário % não tem alçada % para a espécie d% (Alçadas de aprovação).', v_usuario,
      CASE WHEN p_passo = 'V' THEN 'de visto' ELSE 'de aprovação' END, v_descricao USING ERRCODE = '23001';
  END IF;
  IF p_passo = 'V' AND v_situacao <> 'P' OR p_passo = 'A' AND v_situacao = 'A' THEN
    RAISE EXCEPTION 'Tesouraria: % já está %.', v_descricao, CASE v_situacao WHEN 'A' THEN 'aprovado' ELSE 'vistado' END
      USING ERRCODE = '23001';
  END IF;
  IF p_passo = 'P' AND v_situacao = 'P' THEN
    RAISE EXCEPTION 'Tesouraria: % não tem visto nem aprovação a desfazer.', v_descricao USING ERRCODE = '23001';
  END IF;
  IF p_passo = 'A' THEN
    IF v_situacao <> 'V' AND coalesce((SELECT max(p.qtde_aprovacao_financeira) FROM kovra_fin.parametros p
                                      WHERE p.codigo_empresa = t.codigo_empresa), 1) > 1 THEN
      RAISE EXCEPTION 'Tesouraria: % precisa do visto antes da aprovação.', v_descricao USING ERRCODE = '23001';
    END IF;
    IF upper(coalesce(t.usuario_criacao, '')) = v_usuario
       AND coalesce((SELECT max(p.permite_aprovacao_criador) FROM kovra_fin.parametros p
                      WHERE p.codigo_empresa = t.codigo_empresa), 0) <> 1 THEN
      RAISE EXCEPTION 'Tesouraria: % foi criado pelo usuário %, que não o aprova.', v_descricao, v_usuario
        USING ERRCODE = '23001';
    END IF;
  END IF;
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'A', true);
  UPDATE kovra_fin.titulo_pagar
     SET situacao_aprovacao = CASE p_passo WHEN 'P' THEN 'N' ELSE p_passo END,
         usuario_aprovacao_pagto = CASE p_passo WHEN 'A' THEN v_usuario END,
         data_aprovacao_pagto = CASE p_passo WHEN 'A' THEN oracle.sysdate() END
   WHERE sequencial_titulo_pagar = p_titulo;
  INSERT INTO kovra_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, tipo, usuario, data, sequencial_titulo_pagar)
  VALUES (nextval('kovra_fin.sq_titulo_pagar_aprovacao'), p_passo, v_usuario, oracle.sysdate(), p_titulo);
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'A', false);
END $$;
REVOKE ALL ON FUNCTION kovra_fin.passo_aprovacao_titulo_pagar(numeric, varchar) FROM PUBLIC;

CREATE OR REPLACE FUNCTION kovra_fin.vista_titulo_pagar(p_titulo numeric) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT kovra_fin.passo_aprovacao_titulo_pagar(p_titulo, 'V')
$$;
CREATE OR REPLACE FUNCTION kovra_fin.aprova_titulo_pagar(p_titulo numeric) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT kovra_fin.passo_aprovacao_titulo_pagar(p_titulo, 'A')
$$;
CREATE OR REPLACE FUNCTION kovra_fin.desfaz_aprovacao_titulo_pagar(p_titulo numeric) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT kovra_fin.passo_aprovacao_titulo_pagar(p_titulo, 'P')
$$;
REVOKE ALL ON FUNCTION kovra_fin.vista_titulo_pagar(numeric), kovra_fin.aprova_titulo_pagar(numeric),
  kovra_fin.desfaz_aprovacao_titulo_pagar(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.vista_titulo_pagar(numeric), kovra_fin.aprova_titulo_pagar(numeric),
  kovra_fin.desfaz_aprovacao_titulo_pagar(numeric) TO kovra_user;

-- The first of several parcels of a carrier's plan, approved as the incoming invoice writes it
-- (the plan's criterion decides whether it asks so): the parcel written in this transaction
-- (the row is seen and its transaction still runs), the first of its note.
CREATE OR REPLACE FUNCTION kovra_fin.aprova_parcela_transportadora(p_titulo numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t record;
BEGIN
  SELECT p.*, pg_xact_status(((pg_current_xact_id()::text::bigint >> 32 << 32) | p.xmin::text::bigint)::text::xid8)
                = 'in progress' nova INTO t
    FROM kovra_fin.titulo_pagar p WHERE p.sequencial_titulo_pagar = p_titulo FOR UPDATE;
  IF NOT FOUND OR coalesce(t.situacao_aprovacao, 'N') = 'A' THEN
    RETURN;
  END IF;
  IF NOT t.nova OR coalesce(t.origem, '') <> 'M' OR coalesce(t.valor_pago, 0) <> 0
     OR NOT EXISTS (SELECT 1 FROM kovra_mat.fornecedor f
                      JOIN kovra_ven.transportadora tr ON tr.id_entidade = f.id_entidade
                     WHERE f.codigo_fornecedor = t.codigo_fornecedor
                       AND (SELECT count(*) FROM kovra_ven.transp_parametros_parcelas x
                             WHERE x.id_transp_parametros_regras = tr.id_transp_parametros_regras) > 1)
     OR EXISTS (SELECT 1 FROM kovra_fin.titulo_pagar o
                 WHERE o.sequencial_nota_entrada = t.sequencial_nota_entrada
                   AND o.sequencial_titulo_pagar <> t.sequencial_titulo_pagar
                   AND (o.data_vencimento, o.sequencial_titulo_pagar) < (t.data_vencimento, t.sequencial_titulo_pagar)) THEN
    RAISE EXCEPTION 'Regra da aprovação do título a pagar: o título a pagar % não é a primeira parcela, gravada agora, do plano de uma transportadora que a aprova.',
      coalesce(t.numero_titulo, p_titulo::text) USING ERRCODE = '23001';
  END IF;
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'A', true);
  UPDATE kovra_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = p_titulo;
  INSERT INTO kovra_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, tipo, usuario, data, sequencial_titulo_pagar)
  VALUES (nextval('kovra_fin.sq_titulo_pagar_aprovacao'), 'A', upper(session_user::text), oracle.sysdate(), p_titulo);
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'A', false);
END $$;
REVOKE ALL ON FUNCTION kovra_fin.aprova_parcela_transportadora(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.aprova_parcela_transportadora(numeric) TO kovra_user;

-- The payment of a title by one of its modalities from an account of its company: the
-- modality's value (a slip's only when the line typed is the slip's own), at most what is
-- still open; today's movement on the account (a debit), the payment row in the login's
-- name, the title's paid value, and its settlement once nothing is left open. Returns the
-- payment's key.
CREATE OR REPLACE FUNCTION kovra_fin.paga_titulo_pagar(p_titulo numeric, p_conta numeric, p_modalidade numeric,
    p_linha_digitavel varchar DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t kovra_fin.titulo_pagar%ROWTYPE;
  m kovra_fin.titulo_pagar_modalidade%ROWTYPE;
  c kovra_fin.conta_corrente%ROWTYPE;
  v_descricao text;
  v_pago numeric;
  v_aberto numeric;
  v_valor numeric;
  v_movimento numeric;
  v_pagamento numeric;
  v_especie numeric;
  v_hoje oracle.date := oracle.trunc(oracle.sysdate());
  v_usuario varchar := upper(session_user::text);
BEGIN
  t := kovra_fin.titulo_da_tesouraria(p_titulo);
  v_descricao := (kovra_fin.titulo_pagar_travado(p_titulo)).descricao;
  IF coalesce((SELECT k.aprovacao_pagamento FROM kovra.config_kovra k LIMIT 1), 0) = 1
     AND coalesce(t.situacao_aprovacao, 'N') <> 'A' THEN
    RAISE EXCEPTION 'Tesouraria: % não está aprovado; só se paga um título aprovado.', v_descricao USING ERRCODE = '23001';
  END IF;
  IF kovra_fin.alcada_do_usuario(t.sequencial_especie_titulo) IS DISTINCT FROM 'A' THEN
    RAISE EXCEPTION 'Tesouraria: o usuário % não tem alçada de aprovação para a espécie d% e não o paga (Alçadas de aprovação).',
      v_usuario, v_descricao USING ERRCODE = '23001';
  END IF;
  IF t.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'Tesouraria: % já está liquidado.', v_descricao USING ERRCODE = '23001';
  END IF;
  SELECT * INTO m FROM kovra_fin.titulo_pagar_modalidade
   WHERE id_titulo_pagar_modalidade = p_modalidade AND sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Tesouraria: a modalidade % não é d%.', p_modalidade, v_descricao USING ERRCODE = '23001';
  END IF;
  IF nullif(m.linha_digitavel_boleto, '') IS NOT NULL
     AND regexp_replace(coalesce(p_linha_digitavel, ''), '\D', '', 'g') <> regexp_replace(m.linha_digitavel_boleto, '\D', '', 'g') THEN
    RAISE EXCEPTION 'Tesouraria: a linha digitável informada não é a do boleto da modalidade % d%.', p_modalidade, v_descricao
      USING ERRCODE = '23001';
  END IF;
  IF EXISTS (SELECT 1 FROM kovra_fin.pagamento_titulo p WHERE p.id_titulo_pagar_modalidade = p_modalidade) THEN
    RAISE EXCEPTION 'Tesouraria: a modalidade % d% já foi paga.', p_modalidade, v_descricao USING ERRCODE = '23001';
  END IF;
  SELECT * INTO c FROM kovra_fin.conta_corrente WHERE sequencial_conta_corrente = p_conta;
  IF NOT FOUND OR c.codigo_empresa IS DISTINCT FROM t.codigo_empresa OR coalesce(c.ativa, 'S') <> 'S' THEN
    RAISE EXCEPTION 'Tesouraria: a conta corrente % não é uma conta ativa da empresa % d%.', p_conta, t.codigo_empresa,
      v_descricao USING ERRCODE = '23001';
  END IF;
  v_pago := coalesce((SELECT sum(p.valor) FROM kovra_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = p_titulo), 0);
  v_aberto := coalesce(t.valor, 0) - coalesce(t.abatimento, 0) - v_pago;
  v_valor := coalesce(m.valor, 0);
  IF v_valor <= 0 THEN
    RAISE EXCEPTION 'Tesouraria: a modalidade % d% não tem valor a pagar.', p_modalidade, v_descricao USING ERRCODE = '23001';
  END IF;
  IF v_valor > v_aberto THEN
    RAISE EXCEPTION 'Tesouraria: % tem % em aberto; a modalidade % de % o pagaria além do seu valor.', v_descricao,
      translate(to_char(v_aberto, 'FM999,999,990.00'), ',.', '.,'), p_modalidade,
      translate(to_char(v_valor, 'FM999,999,990.00'), ',.', '.,') USING ERRCODE = '23001';
  END IF;
  SELECT min(e.codigo_especie_movimento) INTO v_especie FROM kovra_fin.especie_movimento e WHERE e.tipo = 'D';
  v_movimento := nextval('kovra_fin.sq_movimento_bancario');
  INSERT INTO kovra_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_movimento, sequencial_conta_corrente,
      data, documento, especie, codigo_especie_movimento, codigo_historico, complemento, nominal, valor, origem,
      codigo_empresa, sequencial_agencia)
  VALUES (v_movimento, v_movimento, p_conta, v_hoje, left(coalesce(t.numero_titulo, p_titulo::text), 20), 'PAG', v_especie,
      (SELECT min(h.codigo_historico_bancario) FROM kovra_fin.historico_bancario h WHERE h.codigo_especie_movimento = v_especie),
      left('Pagamento do título a pagar ' || coalesce(t.numero_titulo, p_titulo::text), 100),
      left((SELECT f.razao_social FROM kovra_mat.fornecedor f WHERE f.codigo_fornecedor = t.codigo_fornecedor), 100),
      -v_valor, 'P', t.codigo_empresa, c.sequencial_agencia);
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'P', true);
  v_pagamento := nextval('kovra_fin.sq_pagamento_titulo');
  INSERT INTO kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, sequencial_movimento,
      data_pagamento, codigo_indice, valor, valor_nacional, valor_bruto, usuario, observacao, id_titulo_pagar_modalidade)
  VALUES (v_pagamento, p_titulo, v_movimento, v_hoje, t.codigo_indice, v_valor, v_valor, v_valor, v_usuario,
      left(concat_ws(' ', 'Modalidade ' || p_modalidade || coalesce(' ' || nullif(m.descricao_modalidade, ''), ''),
                     CASE WHEN nullif(m.linha_digitavel_boleto, '') IS NOT NULL THEN 'linha ' || m.linha_digitavel_boleto END), 500),
      p_modalidade);
  UPDATE kovra_fin.titulo_pagar
     SET valor_pago = v_pago + v_valor,
         data_baixa = CASE WHEN v_aberto - v_valor < 0.005 THEN v_hoje END,
         usuario_baixa = CASE WHEN v_aberto - v_valor < 0.005 THEN v_usuario END
   WHERE sequencial_titulo_pagar = p_titulo;
  PERFORM kovra_fin.licencia_titulo_pagar(p_titulo, 'P', false);
  RETURN v_pagamento;
END $$;
REVOKE ALL ON FUNCTION kovra_fin.paga_titulo_pagar(numeric, numeric, numeric, varchar) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kovra_fin.paga_titulo_pagar(numeric, numeric, numeric, varchar) TO kovra_user;
