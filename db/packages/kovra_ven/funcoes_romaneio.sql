-- Small functions of the load-list screens.
-- CONCATENA_ROMANEIO: the load list and its children, joined by ", ".
CREATE OR REPLACE FUNCTION kovra_ven.concatena_romaneio(p_sequencial_romaneio numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(sequencial_romaneio::text, ', ' ORDER BY sequencial_romaneio)
    FROM kovra_ven.romaneio
   WHERE sequencial_romaneio = p_sequencial_romaneio OR sequencial_romaneio_mestre = p_sequencial_romaneio
$$;
-- TARA_PALLET_PESAGEM: pallet tare of the load lists of a weighing (none in the stand-in).
CREATE OR REPLACE FUNCTION kovra_ven.tara_pallet_pesagem(p_id_pesagem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;
-- CALCULA_PESO_ITENS_PEDIDO: gross weight of an order's items: what was weighed, else what
-- was ordered (units at the stock's average weight, else the product's net weight). A unit
-- item's own weight column holds the weight of one piece, not the item's: it is not read.
CREATE OR REPLACE FUNCTION kovra_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(nullif(i.quantidade_peso_bruto, 0), nullif(i.quantidade_peso, 0),
                               CASE WHEN i.tipo_unidade_medida = 'U'
                                    THEN i.quantidade * coalesce(nullif(i.peso_medio_estoque, 0), p.peso_liquido, 0)
                                    ELSE coalesce(nullif(i.peso, 0), i.quantidade) END)), 0)
    FROM kovra_ven.item_pedido i LEFT JOIN kovra_ven.produto p ON p.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$$;
-- RETORNA_NOME_CLIENTE: the customer's company name ('R') or trade name (otherwise).
CREATE OR REPLACE FUNCTION kovra_ven.retorna_nome_cliente(p_codigo_cliente numeric, p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_tipo = 'R' THEN razao_social ELSE coalesce(fantasia, razao_social) END
    FROM kovra_ven.entidade WHERE codigo_entidade = p_codigo_cliente LIMIT 1
$$;
-- KOVRA.PERMISSAO_EMPRESA: 1 when the session user may see the company (one of his permitted ones).
CREATE OR REPLACE FUNCTION kovra.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CASE WHEN EXISTS (SELECT 1 FROM kovra.empresas_permitidas WHERE codigo_empresa = p_codigo_empresa) THEN 1 ELSE 0 END::numeric $$;
-- KOVRA_FRO.DESCRICAO_EQUIPAMENTO: description and plate of a vehicle.
CREATE OR REPLACE FUNCTION kovra_fro.descricao_equipamento(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT descricao || ' - ' || coalesce(numero_placa, '') FROM kovra_fro.equipamento WHERE codigo_equipamento = p_codigo
$$;
