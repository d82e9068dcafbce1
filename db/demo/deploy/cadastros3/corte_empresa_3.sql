-- Company 3 cuts what its stock cannot supply, so the order editor's cut buttons are
-- reachable in the demo; company 1 keeps typing orders without the shortfall notice.
UPDATE kovra_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 3;
-- Its closed orders 70021-70023 of today stay for the load lists; open order 70031 of
-- yesterday (70021's terms and its 40 kg) is the one a clerk cuts.
INSERT INTO kovra_ven.pedido
SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) || jsonb_build_object(
          'sequencial_pedido', 70031, 'numero_pedido', 70031, 'fechado', 0,
          'data_emissao', p.data_emissao - 1))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 70021;
INSERT INTO kovra_ven.item_pedido
SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
          'sequencial_item_pedido', 70032, 'sequencial_pedido', 70031))).*
  FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = 70021;
