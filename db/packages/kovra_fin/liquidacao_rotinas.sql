-- Stand-ins of the routines the settlement screen calls.

-- KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA / VALOR_MORA / VALOR_ATUALIZADO for a base date,
-- over what is still to be received before the abatement: the fine (its percentage), the
-- interest (the daily amount for each day past due) of a title paid on that date, and the
-- updated value: that amount with fine and interest, less the discount (its percentage) when
-- paid on or before the discount date and less the abatement. The updated value replaces
-- the slips' stand-in, which knew neither fine nor interest. Each is one formula (the *_DE
-- routines) over the title's columns and what is still to be received of it, which a list of
-- open titles reads once per title within its own statement (RECEBIDO).

-- RECEBIDO: what was received of the title through its receipt rows up to the last day (bank,
-- cheque and invoice receipts, those awaiting approval included), as VALOR_LIQUIDADO sums them;
-- VALOR_LIQUIDADO adds the received value of a title settled without receipt rows, which an
-- open title has not. A set-returning SQL routine, so that the planner unfolds it into the
-- statement that lists the titles: one reading of the receipts per listed title.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.recebido"(p_titulo numeric)
RETURNS TABLE (recebido numeric) LANGUAGE sql STABLE AS $$
  SELECT round(coalesce(sum(r.valor_liquido), 0), 2)
    FROM (SELECT valor_liquido FROM kovra_fin.recebimento_titulo
           WHERE sequencial_titulo_receber = p_titulo AND data <= '9999-12-31'::oracle.date
          UNION ALL
          SELECT valor_liquido FROM kovra_fin.recebimento_titulo_cheque
           WHERE sequencial_titulo_receber = p_titulo AND data <= '9999-12-31'::oracle.date
          UNION ALL
          SELECT valor_liquido FROM kovra_fin.recebimento_fatura
           WHERE sequencial_titulo_receber = p_titulo AND data <= '9999-12-31'::oracle.date
          UNION ALL
          SELECT valor_liquido FROM kovra_ger.recebimento_fatura_wf
           WHERE sequencial_titulo_receber = p_titulo AND situacao = 'P' AND data <= '9999-12-31'::oracle.date) r
$$;
-- ABERTO_BRUTO_DE: still to be received before the abatement, of a title of which `p_recebido`
-- was received; 0 once settled.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.aberto_bruto_de"(
    p_data_baixa oracle.date, p_valor numeric, p_abatimento numeric, p_recebido numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_baixa IS NOT NULL THEN 0::numeric
              ELSE greatest(round(p_valor - coalesce(p_abatimento, 0) - p_recebido, 2), 0) + coalesce(p_abatimento, 0) END
$$;
CREATE OR REPLACE FUNCTION kovra_fin.valor_aberto_bruto(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.valor_aberto"(t.sequencial_titulo_receber)
         + CASE WHEN t.data_baixa IS NULL THEN coalesce(t.abatimento, 0) ELSE 0 END
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
-- MULTA_DE / MORA_DE / ATUALIZADO_DE: the fine, the interest and the updated value of a title
-- of which `p_bruto` is still to be received before the abatement, paid on `p_data`.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.multa_de"(
    p_bruto numeric, p_vencimento oracle.date, p_multa numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN trunc(p_data) > p_vencimento THEN round(p_bruto * coalesce(p_multa, 0) / 100, 2) ELSE 0 END
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.mora_de"(
    p_vencimento oracle.date, p_mora_diaria numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(greatest(trunc(p_data)::date - p_vencimento::date, 0) * coalesce(p_mora_diaria, 0), 2)
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.atualizado_de"(
    p_bruto numeric, p_vencimento oracle.date, p_multa numeric, p_mora_diaria numeric, p_data_desconto oracle.date,
    p_desconto numeric, p_data_baixa oracle.date, p_abatimento numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT p_bruto + kovra_fin."pkg_titulo_receber.multa_de"(p_bruto, p_vencimento, p_multa, p_data)
         + kovra_fin."pkg_titulo_receber.mora_de"(p_vencimento, p_mora_diaria, p_data)
         - CASE WHEN p_data_desconto IS NOT NULL AND trunc(p_data) <= p_data_desconto
                THEN round(p_bruto * coalesce(p_desconto, 0) / 100, 2) ELSE 0 END
         - CASE WHEN p_data_baixa IS NULL THEN coalesce(p_abatimento, 0) ELSE 0 END
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_multa"(p_titulo numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.multa_de"(kovra_fin.valor_aberto_bruto(t.sequencial_titulo_receber),
                                                 t.data_vencimento, t.multa, p_data)
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_mora"(p_titulo numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.mora_de"(t.data_vencimento, t.mora_diaria, p_data)
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.atualizado_de"(kovra_fin.valor_aberto_bruto(t.sequencial_titulo_receber),
           t.data_vencimento, t.multa, t.mora_diaria, t.data_desconto, t.desconto, t.data_baixa, t.abatimento, p_data)
    FROM kovra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- KOVRA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO / PERMISSAO_CONTA_CORRENTE: 1 when the session
-- user may use the settlement type (a type listing no user is everyone's), and when the type
-- may move the bank account (a type listing no account may move any).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_tipo_baixa.permissao_usuario"(p_codigo_tipo_baixa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kovra_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa)
                OR EXISTS (SELECT 1 FROM kovra_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND u.username = upper(session_user::text))
              THEN 1 ELSE 0 END
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_tipo_baixa.permissao_conta_corrente"(p_codigo_tipo_baixa numeric, p_conta numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kovra_fin.tipo_baixa_conta_corrente c WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa)
                OR EXISTS (SELECT 1 FROM kovra_fin.tipo_baixa_conta_corrente c WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND c.sequencial_conta_corrente = p_conta)
              THEN 1 ELSE 0 END
$$;

-- KOVRA_FIN.PKG_CHEQUE_PRE.EXCLUIR: undoes a cheque settlement: the settlement rows the cheque
-- paid (their titles open again through their own triggers), their links, the cheque, and the
-- other cheques of that settlement that pay nothing any more (one title paid by several).
-- It cancels a settlement: asked of a user who may cancel them, it runs as the routines do,
-- whose deletes the settlement rows' rule lets through.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cheque_pre.excluir"(p_sequencial_cheque_pre numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  ids numeric[];
  cheques numeric[];
BEGIN
  PERFORM kovra_fin.confere_cancelar_liquidacao();
  SELECT array_agg(id_recebimento_titulo_cheque) INTO ids FROM kovra_fin.link_recebimento_cheque
   WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
  SELECT array_agg(DISTINCT sequencial_cheque_pre) INTO cheques FROM kovra_fin.link_recebimento_cheque
   WHERE id_recebimento_titulo_cheque = ANY (ids);
  cheques := array_append(coalesce(cheques, '{}'), p_sequencial_cheque_pre);
  DELETE FROM kovra_fin.link_recebimento_cheque WHERE id_recebimento_titulo_cheque = ANY (ids);
  DELETE FROM kovra_fin.recebimento_titulo_cheque WHERE id_recebimento_titulo_cheque = ANY (ids);
  cheques := ARRAY(SELECT x FROM unnest(cheques) x
                    WHERE NOT EXISTS (SELECT 1 FROM kovra_fin.link_recebimento_cheque l WHERE l.sequencial_cheque_pre = x));
  DELETE FROM kovra_fin.movimento_cheque_pre WHERE sequencial_cheque_pre = ANY (cheques);
  DELETE FROM kovra_fin.cheque_pre WHERE sequencial_cheque_pre = ANY (cheques);
END $$;

-- The open titles as the settlement screen lists them: the open value before the abatement,
-- which a settlement deducts; days late counted to today.
CREATE OR REPLACE FUNCTION kovra_fin.descricao_titulo_receber(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT c.razao_social FROM kovra_fin.titulo_receber t JOIN kovra_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_receber = p_titulo
$$;

-- KOVRA_FIN.DESCRICAO_REPRESENTANTE: an agent's name ("" for none).
CREATE OR REPLACE FUNCTION kovra_fin.descricao_representante(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT r.razao_social FROM kovra_fin.representante r WHERE r.codigo_representante = p_codigo), '')
$$;

-- KOVRA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO: links an instruction to the return that
-- recorded it (the stand-in keeps the link only).
CREATE OR REPLACE FUNCTION kovra_ven."pkg_devolucao_pedido.relaciona_instrucao"(p_id_devolucao_pedido numeric,
                                                                                 p_sequencial_instrucao numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao)
$$;
