DROP VIEW IF EXISTS kovra_mat.v_tributacao_entrada;
CREATE VIEW kovra_mat.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.id_tipo_imposto codigo_tipo_imposto, t.codigo_tipo_tributacao, t.base_calculo, t.aliquota,
         t.imposto_creditado, t.codigo_natureza_operacao, t.origem, t.reducao_base_icms, t.imposto_calculado,
         t.id_tributacao_base, t.aliquota_icms_corresp, t.observacoes, t.destacado, t.id_tipo_retencao_irrf,
         t.liberado_imposto_creditado, t.diferencial_aliquota, n.nome descricao_natureza_operacao,
         CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
              WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição Tributária' END tributacao,
         r.codigo_retencao, r.descricao descricao_codigo_retencao
    FROM kovra_mat.tributacao_entrada t
    LEFT JOIN kovra_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
    LEFT JOIN kovra_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
