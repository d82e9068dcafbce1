-- Stand-ins of the purchase-unit functions of an incoming item: the unit the note's supplier
-- last sold the material in (null when never), and the factor from a purchase unit to the
-- material's stock unit (1 for the stock unit itself, the unit's conversion otherwise, 0 for
-- a unit the material does not convert from).
CREATE OR REPLACE FUNCTION kovra_mat.f_unidade_compra(p_sequencial_nota_entrada numeric, p_codigo_material numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT i.unidade_entrada
    FROM kovra_mat.item_entrada i
    JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    JOIN kovra_mat.nota_entrada atual ON atual.sequencial_nota_entrada = p_sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material AND n.codigo_fornecedor = atual.codigo_fornecedor
     AND i.unidade_entrada IS NOT NULL
   ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC
   LIMIT 1;
$$;

CREATE OR REPLACE FUNCTION kovra_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_unidade IS NULL OR m.codigo_unidade_medida = p_unidade THEN 1
              ELSE coalesce((SELECT max(c.fator) FROM kovra_mat.conversao_unidade c
                              WHERE c.codigo_material = p_codigo_material AND c.unidade_medida_conversao = p_unidade), 0) END
    FROM kovra_mat.material m WHERE m.codigo_material = p_codigo_material;
$$;
