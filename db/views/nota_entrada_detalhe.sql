CREATE OR REPLACE VIEW kovra_fis.v_tipo_ligacao AS SELECT codigo, descricao FROM kovra_fis.tipo_ligacao;
CREATE OR REPLACE VIEW kovra_fis.v_grupo_tensao AS SELECT codigo, descricao FROM kovra_fis.grupo_tensao;
CREATE OR REPLACE VIEW kovra_mat.v_tributacao_entrada AS
  SELECT t.id_tributacao_entrada sequencial_tributacao_entrada, t.sequencial_nota_entrada,
         t.id_tipo_imposto codigo_tipo_imposto, t.codigo_tipo_tributacao, t.base_calculo, t.aliquota,
         t.imposto_creditado, t.codigo_natureza_operacao, t.origem
    FROM kovra_mat.tributacao_entrada t;
