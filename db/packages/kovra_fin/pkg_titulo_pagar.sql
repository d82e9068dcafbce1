-- Stand-in of KOVRA_FIN.PKG_TITULO_PAGAR.
-- LIBERACAOVENCIMENTOPAGAR: 1 when a short due date of the payable title was released to
-- the user (KOVRA_FIN.LIBERACAO_VENCIMENTO_PAGAR), 0 when it was not.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.liberacaovencimentopagar"(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
    p_usuario_liberado varchar, p_data_vencimento oracle.date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM kovra_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND upper(l.usuario_liberado) = upper(trim(p_usuario_liberado))
              AND trunc(l.data_vencimento) = trunc(p_data_vencimento))
         THEN 1 ELSE 0 END::numeric
$$;

-- VALOR_LIQUIDADO: what was paid of the title up to the date, in the given currency (the
-- title's own amounts when it is the title's currency, the national ones otherwise).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_liquidado"(
    p_sequencial numeric, p_data oracle.date, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN p.codigo_indice IS NULL OR p.codigo_indice = p_codigo_indice THEN p.valor
                           ELSE coalesce(p.valor_nacional, p.valor) END), 0)::numeric
    FROM kovra_fin.pagamento_titulo p
   WHERE p.sequencial_titulo_pagar = p_sequencial AND trunc(p.data_pagamento) <= trunc(p_data)
$$;
-- ABERTO_DE: the open value of a title of which `liquidado` was paid: the face value plus
-- charges less abatement and what was paid, never below 0; 0 once written off. A browser that
-- read what was paid of each title once works it out here, as VALOR_ABERTO does.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.aberto_de"(
    p_data_baixa oracle.date, p_valor numeric, p_despesas numeric, p_abatimento numeric, p_liquidado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_data_baixa IS NOT NULL THEN 0::numeric
              ELSE greatest(coalesce(p_valor, 0) + coalesce(p_despesas, 0) - coalesce(p_abatimento, 0) - p_liquidado, 0) END
$$;
-- ATUALIZADO_DE: the open value with the fine and the daily interest of the days overdue.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.atualizado_de"(
    p_aberto numeric, p_vencimento oracle.date, p_multa numeric, p_mora_diaria numeric, p_data oracle.date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(p_aberto + CASE WHEN p_aberto > 0 AND trunc(p_vencimento) < trunc(p_data)
                               THEN coalesce(p_multa, 0) + coalesce(p_mora_diaria, 0) * (trunc(p_data)::date - trunc(p_vencimento)::date)
                               ELSE 0 END, 2)
$$;
-- VALORES_DO_DIA: a listed title's open and updated values at the date, from its rate of the
-- day and what was paid of it, which the browser reads once for every title it lists (called in
-- FROM, once per row, and unfolded into the statement).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valores_do_dia"(
    p_cotacao numeric, p_liquidado numeric, p_data_baixa oracle.date, p_valor numeric, p_despesas numeric,
    p_abatimento numeric, p_vencimento oracle.date, p_multa numeric, p_mora_diaria numeric, p_data oracle.date)
RETURNS TABLE (cotacao numeric, liquidado numeric, aberto numeric, atualizado numeric)
LANGUAGE sql STABLE AS $$
  SELECT p_cotacao, p_liquidado, a.aberto,
         kovra_fin."pkg_titulo_pagar.atualizado_de"(a.aberto, p_vencimento, p_multa, p_mora_diaria, p_data)
    FROM (SELECT kovra_fin."pkg_titulo_pagar.aberto_de"(p_data_baixa, p_valor, p_despesas, p_abatimento, p_liquidado) aberto
          OFFSET 0) a
$$;
-- VALOR_ABERTO: the open value of the title at the date.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_aberto"(p_sequencial numeric, p_data oracle.date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_pagar.aberto_de"(t.data_baixa, t.valor, t.despesas, t.abatimento,
           kovra_fin."pkg_titulo_pagar.valor_liquidado"(t.sequencial_titulo_pagar, p_data, t.codigo_indice))
    FROM kovra_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial
$$;
-- VALOR_ATUALIZADO: the updated value of the title at the date.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_atualizado"(p_sequencial numeric, p_data oracle.date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT kovra_fin."pkg_titulo_pagar.atualizado_de"(kovra_fin."pkg_titulo_pagar.valor_aberto"(t.sequencial_titulo_pagar, p_data),
                                                    t.data_vencimento, t.multa, t.mora_diaria, p_data)
    FROM kovra_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial
$$;

-- KOVRA_FIN.DESCRICAO_TITULO: the party a payable title is owed to (the customer's name
-- for a customer's title, else the supplier's).
CREATE OR REPLACE FUNCTION kovra_fin.descricao_titulo(p_sequencial numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(c.razao_social, f.razao_social)
    FROM kovra_fin.titulo_pagar t
    LEFT JOIN kovra_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN kovra_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_pagar = p_sequencial
$$;

-- KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: 1 when the session user may use the
-- occurrence type (a type listed for nobody is everybody's).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_ocorrencia_pagar.permissao_usuario"(p_id_ocorrencia_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kovra_fin.ocorrencia_pagar_usuario u WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar)
                OR EXISTS (SELECT 1 FROM kovra_fin.ocorrencia_pagar_usuario u WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                              AND u.usuario = upper(session_user))
              THEN 1 ELSE 0 END::numeric
$$;

-- VALOR_PAGO: what was paid of the title in its own currency, all dates.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.valor_pago"(p_sequencial numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(p.valor), 0)::numeric FROM kovra_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = p_sequencial
$$;
