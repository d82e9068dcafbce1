-- Stand-ins of the routines the settlement screen calls.

-- KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA / VALOR_MORA / VALOR_ATUALIZADO for a base date,
-- over what is still to be received before the abatement: the fine (its percentage), the
-- interest (the daily amount for each day past due) of a title paid on that date, and the
-- updated value: that amount with fine and interest, less the discount (its percentage) when
-- paid on or before the discount date and less the abatement. The updated value replaces
-- the slips' stand-in, which knew neither fine nor interest.
CREATE OR REPLACE FUNCTION kovra_fin.valor_aberto_bruto(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_receber.valor_aberto"(t.sequencial_titulo_receber)
         + CASE WHEN t.data_baixa IS NULL THEN coalesce(t.abatimento, 0) ELSE 0 END
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_multa"(p_titulo numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN trunc(p_data) > t.data_vencimento
              THEN round(kovra_fin.valor_aberto_bruto(t.sequencial_titulo_receber) * coalesce(t.multa, 0) / 100, 2)
              ELSE 0 END
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_mora"(p_titulo numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(greatest(trunc(p_data)::date - t.data_vencimento::date, 0) * coalesce(t.mora_diaria, 0), 2)
    FROM kovra_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT a.bruto + kovra_fin."pkg_titulo_receber.valor_multa"(p_sequencial_titulo_receber, p_data)
         + kovra_fin."pkg_titulo_receber.valor_mora"(p_sequencial_titulo_receber, p_data)
         - CASE WHEN t.data_desconto IS NOT NULL AND trunc(p_data) <= t.data_desconto
                THEN round(a.bruto * coalesce(t.desconto, 0) / 100, 2) ELSE 0 END
         - CASE WHEN t.data_baixa IS NULL THEN coalesce(t.abatimento, 0) ELSE 0 END
    FROM kovra_fin.titulo_receber t,
         LATERAL (SELECT kovra_fin.valor_aberto_bruto(t.sequencial_titulo_receber) bruto) a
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
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cheque_pre.excluir"(p_sequencial_cheque_pre numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  ids numeric[];
  cheques numeric[];
BEGIN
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
