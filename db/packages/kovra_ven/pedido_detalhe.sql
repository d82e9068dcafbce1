-- Stand-ins of the packages the order editor calls.

-- PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA: 1 when the species may be used with the
-- payment condition. A card or cash species takes only a condition without instalments
-- after day 0; any other species takes every condition.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_especie_cobranca.especie_cobranca_permitida"(
    p_id_especie_cobranca numeric, p_sequencial_condicao_pagamento numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN e.tipo IN ('AV') AND EXISTS (
                SELECT 1 FROM kovra_ven.condicao_pagamento c JOIN kovra_ven.parcela_condicao p
                    ON p.codigo_condicao_pagamento = c.codigo_condicao_pagamento
                 WHERE c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento AND p.quantidade_dias > 0)
              THEN 0 WHEN e.id_especie_cobranca IS NULL THEN 0 ELSE 1 END
    FROM (SELECT 1) x LEFT JOIN kovra_fin.especie_cobranca e ON e.id_especie_cobranca = p_id_especie_cobranca
$$;

-- PKG_CONDICAO_DESCONTO.DESCONTO_*_ATE: the greatest discount the agreements of the company,
-- agent, client, species and condition allow (each column null or equal); 0 is no ceiling.
-- The lower-case codes read the discounts the agreements grant outright.
CREATE OR REPLACE FUNCTION kovra_ven.condicao_desconto_ate(
    p_coluna text, p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric,
    p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(CASE p_coluna WHEN 'P' THEN d.desconto_promocional_ate WHEN 'E' THEN d.desconto_especial_ate
                                    WHEN 'F' THEN d.desconto_financeiro_ate WHEN 'p' THEN d.desconto_promocional
                                    WHEN 'e' THEN d.desconto_especial ELSE d.desconto_financeiro END), 0)
    FROM kovra_ven.condicao_desconto d
   WHERE (d.codigo_empresa IS NULL OR d.codigo_empresa = p_empresa)
     AND (d.codigo_representante IS NULL OR d.codigo_representante = p_representante)
     AND (d.codigo_cliente IS NULL OR d.codigo_cliente = p_cliente)
     AND (d.sequencial_especie_cobranca IS NULL OR d.sequencial_especie_cobranca = p_especie)
     AND (d.sequencial_condicao_pagamento IS NULL OR d.sequencial_condicao_pagamento = p_condicao)
$$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_promocional_ate"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('P', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_especial_ate"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('E', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_financeiro_ate"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('F', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;

-- PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL/_ESPECIAL/_FINANCEIRO: the discount the
-- agreements grant outright (the greatest of the matching rows), 0 when none.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_promocional"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('p', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_especial"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('e', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_condicao_desconto.desconto_financeiro"(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT kovra_ven.condicao_desconto_ate('f', p_empresa, p_representante, p_cliente, p_especie, p_condicao) $$;

-- PKG_PEDIDO.VALIDAR_PEDIDO: null when the order may be closed, else the reason: an order
-- without items, or with an item without price.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.validar_pedido"(p_sequencial_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido)
              THEN 'Pedido sem itens!'
              WHEN EXISTS (SELECT 1 FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido
                              AND coalesce(i.valor_unitario, 0) <= 0 AND coalesce(i.rotulo, ' ') <> 'CANCELADO')
              THEN 'Pedido possui item com valor unitário zerado!' END
$$;

-- PKG_PEDIDO.VENCIMENTO_TITULOS: the due dates of the titles the order makes, its delivery
-- date (the day's date without one) plus each instalment's days.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.vencimento_titulos"(
    p_data_entrega timestamp, p_sequencial_condicao_pagamento numeric, p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(coalesce(p_data_entrega, oracle.sysdate())::date + p.quantidade_dias, 'DD/MM/YYYY'), ' - '
                    ORDER BY p.quantidade_dias)
    FROM kovra_ven.condicao_pagamento c JOIN kovra_ven.parcela_condicao p
      ON p.codigo_condicao_pagamento = c.codigo_condicao_pagamento
   WHERE c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
$$;

-- PKG_CLIENTE.RETORNA_LOCAL_ENTREGA: how a delivery place of a client is named.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.retorna_local_entrega"(p_codigo_cliente numeric,
                                                                          p_sequencial_local_entrega numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(l.descricao, l.endereco || ' ' || coalesce(l.numero, '') || ' - ' || coalesce(l.cidade, ''))
    FROM kovra_fin.local_entrega l
   WHERE l.codigo_cliente = p_codigo_cliente AND l.sequencial_local_entrega = p_sequencial_local_entrega
$$;
