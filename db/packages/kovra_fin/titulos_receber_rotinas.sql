-- Stand-ins of the database routines the receivable-title screens call.

-- Receipts of a title up to a date: bank, cheque and invoice receipts (those awaiting
-- approval included), or the received value of a title settled without receipt rows.
-- The list calls these for every title: PL/pgSQL keeps their plans for the session.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_liquidado"(
    p_sequencial_titulo_receber numeric, p_data oracle.date, p_codigo_indice numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  recebido numeric := 0;
  parte numeric;
BEGIN
  SELECT sum(valor_liquido) INTO parte FROM kovra_fin.recebimento_titulo
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND data <= p_data;
  recebido := recebido + coalesce(parte, 0);
  SELECT sum(valor_liquido) INTO parte FROM kovra_fin.recebimento_titulo_cheque
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND data <= p_data;
  recebido := recebido + coalesce(parte, 0);
  SELECT sum(valor_liquido) INTO parte FROM kovra_fin.recebimento_fatura
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND data <= p_data;
  recebido := recebido + coalesce(parte, 0);
  SELECT sum(valor_liquido) INTO parte FROM kovra_ger.recebimento_fatura_wf
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND situacao = 'P' AND data <= p_data;
  recebido := recebido + coalesce(parte, 0);
  IF NOT EXISTS (SELECT 1 FROM kovra_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_sequencial_titulo_receber)
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_sequencial_titulo_receber)
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_sequencial_titulo_receber) THEN
    SELECT valor_recebido INTO parte FROM kovra_fin.titulo_receber
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND data_baixa <= p_data;
    recebido := recebido + coalesce(parte, 0);
  END IF;
  RETURN round(recebido, 2);
END $$;

CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_cancelado"(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor), 0) FROM kovra_fin.cancelamento_baixa_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The updated value: what is still to be received, less rebate; 0 once settled.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE t record;
BEGIN
  SELECT valor, abatimento, data_baixa, codigo_indice INTO t FROM kovra_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN RETURN NULL; END IF;
  IF t.data_baixa IS NOT NULL THEN RETURN 0; END IF;
  RETURN greatest(round(t.valor - coalesce(t.abatimento, 0)
    - kovra_fin."pkg_titulo_receber.valor_liquidado"(p_sequencial_titulo_receber, DATE '9999-12-31'::oracle.date, t.codigo_indice), 2), 0);
END $$;

CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_aberto"(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber);
END $$;

CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.codigo_transacao"(p_sequencial_titulo_receber numeric, p_tipo varchar)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_tipo IS NULL THEN NULL ELSE p_tipo || lpad(p_sequencial_titulo_receber::text, 10, '0') END
$$;

-- The bank's portfolio a title sits in: the bordero's, else simple collection.
CREATE OR REPLACE FUNCTION kovra_fin.carteira_atual(p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.sequencial_bordero IS NULL OR t.retornado_carteira_cobranc = 1 THEN 1 ELSE 2 END
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The quotation of an index on a day: the day's, else the index's standing value, else 1.
CREATE OR REPLACE FUNCTION kovra_fin.valor_indice(p_codigo_indice numeric, p_data oracle.date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT valor FROM kovra_fin.cotacao_indice
                    WHERE codigo_indice = p_codigo_indice AND data = trunc(p_data)),
                  (SELECT valor_indice FROM kovra_fin.indice WHERE codigo_indice = p_codigo_indice), 1::numeric)
$$;

-- The first business day on or after the due date (weekends and the holidays of the
-- company or of every company skipped). The date arrives as its "dd/mm/yyyy" text.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_financeiro.vencimento_prorrogado"(p_codigo_empresa numeric, p_data varchar)
RETURNS oracle.date LANGUAGE plpgsql STABLE AS $$
DECLARE d date := to_date(p_data, 'DD/MM/YYYY');
BEGIN
  IF d IS NULL THEN RETURN NULL; END IF;
  WHILE extract(isodow FROM d) >= 6
     OR EXISTS (SELECT 1 FROM kovra_fin.feriado f WHERE f.data::date = d
                   AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa)) LOOP
    d := d + 1;
  END LOOP;
  RETURN d::oracle.date;
END $$;

-- 1 when the session user may use the instruction: one without listed users is open.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_instrucao_cobranca.permissao_usuario"(p_codigo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kovra_fin.instrucao_cobranca_usuario WHERE id_instrucao_cobranca = p_codigo)
                OR EXISTS (SELECT 1 FROM kovra_fin.instrucao_cobranca_usuario
                            WHERE id_instrucao_cobranca = p_codigo AND username = upper(session_user::text))
              THEN 1 ELSE 0 END
$$;

-- 1 when some ledger account hangs under the account (its code followed by a dot).
CREATE OR REPLACE FUNCTION kovra_fis."pkg_conta_contabil.possui_filhos"(p_conta varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kovra_fis.conta_contabil WHERE conta LIKE p_conta || '.%') THEN 1 ELSE 0 END
$$;
