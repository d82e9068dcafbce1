-- Stand-ins of the stock functions the incoming items read: the average cost of a material
-- of a company at a date (the mean unit cost of its closed incoming items up to then), the
-- quantity of a document unit in the material's stock unit (the unit's conversion factor; the
-- stock unit itself counts 1; an unknown unit 0), and an item's total cost for the note's
-- discount and products total (its value less its share of the discount, plus its expenses
-- and freight).
CREATE OR REPLACE FUNCTION kovra_mat.custo_medio(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(avg(i.valor_unitario), 6), 0)
    FROM kovra_mat.item_entrada i JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material AND n.codigo_empresa = p_codigo_empresa AND n.situacao = 'F'
     AND n.data_entrada <= p_data;
$$;

CREATE OR REPLACE FUNCTION kovra_mat."pkg_conta_corrente_estoque.quantidade_convertida"(
    p_codigo_material numeric, p_quantidade numeric, p_unidade varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN m.codigo_unidade_medida = p_unidade THEN p_quantidade
              ELSE coalesce(p_quantidade * (SELECT max(c.fator) FROM kovra_mat.conversao_unidade c
                                             WHERE c.codigo_material = p_codigo_material AND c.unidade_medida_conversao = p_unidade), 0) END
    FROM kovra_mat.material m WHERE m.codigo_material = p_codigo_material;
$$;

CREATE OR REPLACE FUNCTION kovra_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric, p_codigo_material numeric,
    p_descontos numeric, p_total_produtos numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(i.valor_total
                      - CASE WHEN coalesce(p_total_produtos, 0) > 0 THEN i.valor_total * coalesce(p_descontos, 0) / p_total_produtos ELSE 0 END
                      + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_frete, 0)), 0)
    FROM kovra_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material;
$$;
