-- The child orders of a distributed order: one per destination column that holds a
-- quantity (a store of the network, or the client on the column's delivery date), each a
-- copy of the parent with the column's quantities as its items. A parent whose every item
-- is distributed in full is cancelled; one that keeps some quantity stays as it is.
CREATE OR REPLACE FUNCTION kovra_ven.gera_pedidos_distribuidos(p_sequencial_pedido numeric, p_por_data boolean)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_destino numeric; v_filho numeric; v_data timestamp; v_soma numeric; n int;
BEGIN
  -- only an order of that kind of distribution
  IF NOT EXISTS (SELECT 1 FROM kovra_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido
                    AND CASE WHEN p_por_data THEN distribuir_pedido_filho ELSE distribuicao_rede END = 1) THEN
    RETURN;
  END IF;
  FOR n IN 1..50 LOOP
    EXECUTE format('SELECT max(d.codigo_cliente_%1$s), sum(coalesce(d.quantidade_%1$s, 0))
                      FROM kovra_ven.pedido_distribuicao_rede d
                      JOIN kovra_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido
                     WHERE i.sequencial_pedido = $1', n)
      INTO v_destino, v_soma USING p_sequencial_pedido;
    CONTINUE WHEN v_destino IS NULL OR coalesce(v_soma, 0) <= 0;
    v_data := NULL;
    IF p_por_data THEN
      SELECT e.data_entrega INTO v_data FROM kovra_ven.pedido_distrib_rede_entrega e
       WHERE e.sequencial_pedido = p_sequencial_pedido ORDER BY e.data_entrega OFFSET n - 1 LIMIT 1;
    END IF;
    v_filho := nextval('kovra_ven.sq_pedido');
    INSERT INTO kovra_ven.pedido
    SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) || jsonb_build_object(
              'sequencial_pedido', v_filho, 'numero_pedido', v_filho, 'sequencial_pedido_origem', p.sequencial_pedido,
              'codigo_cliente', v_destino,
              'distribuicao_rede', 0, 'distribuir_pedido_filho', 0, 'sequencial_romaneio', NULL,
              'data_entrega', coalesce(v_data, p.data_entrega)))).*
      FROM kovra_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
    EXECUTE format('INSERT INTO kovra_ven.item_pedido
                    SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
                              ''sequencial_item_pedido'', nextval(''kovra_ven.sq_item_pedido''), ''sequencial_pedido'', $2,
                              ''quantidade'', d.quantidade_%1$s, ''quantidade_original'', d.quantidade_%1$s,
                              ''quantidade_corte'', NULL, ''quantidade_expedido'', NULL, ''quantidade_peso'', NULL,
                              ''expedido'', 0))).*
                      FROM kovra_ven.item_pedido i
                      JOIN kovra_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido
                     WHERE i.sequencial_pedido = $1 AND coalesce(d.quantidade_%1$s, 0) > 0', n)
      USING p_sequencial_pedido, v_filho;
  END LOOP;
  IF EXISTS (SELECT 1 FROM kovra_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido)
     AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_pedido i
                      WHERE i.sequencial_pedido = p_sequencial_pedido AND coalesce(i.rotulo, ' ') <> 'CANCELADO'
                        AND coalesce(i.quantidade, 0) > (SELECT coalesce(sum(c.quantidade), 0) FROM kovra_ven.item_pedido c
                                                          JOIN kovra_ven.pedido f ON f.sequencial_pedido = c.sequencial_pedido
                                                         WHERE f.sequencial_pedido_origem = p_sequencial_pedido
                                                           AND c.sequencial_produto = i.sequencial_produto)) THEN
    UPDATE kovra_ven.pedido SET situacao = 'C', data_cancelamento = oracle.sysdate()
     WHERE sequencial_pedido = p_sequencial_pedido;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.gera_pedido_distribuicao_rede"(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven.gera_pedidos_distribuidos(p_sequencial_pedido, false) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.gera_pedido_distribuicao_filho"(p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven.gera_pedidos_distribuidos(p_sequencial_pedido, true) $$;
-- Reopening a distributed parent takes its child orders back.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_pedido.desfaz_pedido_distrib_rede"(p_sequencial_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_ven.item_pedido i USING kovra_ven.pedido f
   WHERE f.sequencial_pedido = i.sequencial_pedido AND f.sequencial_pedido_origem = p_sequencial_pedido;
  DELETE FROM kovra_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido;
END $$;

-- PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO: what of a report product is still to
-- be invoiced again for a client: its returned quantity, weight and gross weight less what
-- the report's other re-invoiced orders already carry of it.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_boletim_pedido_refaturado.quantidaderefaturamento"(
    p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
    p_cliente_destino numeric, OUT p_quantidade_refaturar numeric, OUT p_peso_refaturar numeric,
    OUT p_qtde_peso_bruto_refatura numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE v_qtde numeric; v_peso numeric; v_qtde_feita numeric; v_peso_feito numeric;
BEGIN
  SELECT coalesce(sum(i.quantidade), 0), coalesce(sum(i.peso), 0) INTO v_qtde, v_peso
    FROM kovra_ven.boletim_ocorrencia_dev_item i
   WHERE i.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia AND i.sequencial_produto = p_sequencial_produto
     AND (i.cliente_destino_refaturamento IS NULL OR p_cliente_destino IS NULL
          OR i.cliente_destino_refaturamento = p_cliente_destino);
  -- an order's item carries kilos or boxes; the other figure follows the report's proportion
  SELECT coalesce(sum(CASE WHEN ip.tipo_unidade_medida = 'P' THEN ip.quantidade * v_qtde / nullif(v_peso, 0) ELSE ip.quantidade END), 0),
         coalesce(sum(CASE WHEN ip.tipo_unidade_medida = 'P' THEN ip.quantidade ELSE ip.quantidade * v_peso / nullif(v_qtde, 0) END), 0)
    INTO v_qtde_feita, v_peso_feito
    FROM kovra_ven.boletim_pedido_refaturado b
    JOIN kovra_ven.item_pedido ip ON ip.sequencial_pedido = b.sequencial_pedido
   WHERE b.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia AND ip.sequencial_produto = p_sequencial_produto
     AND b.sequencial_pedido <> coalesce(p_sequencial_pedido_refatura, 0);
  p_quantidade_refaturar := greatest(v_qtde - v_qtde_feita, 0);
  p_peso_refaturar := greatest(v_peso - v_peso_feito, 0);
  p_qtde_peso_bruto_refatura := kovra_ven.peso_bruto_produto(p_sequencial_produto, p_peso_refaturar, 0, p_quantidade_refaturar);
END $$;
