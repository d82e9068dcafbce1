CREATE OR REPLACE VIEW kovra_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator fator_conversao, c.unidade_default
    FROM kovra_mat.conversao_unidade c;
-- The materials as the lookups and the mapping read them (name, principal unit, state).
CREATE OR REPLACE VIEW kovra_mat.v_material AS
  SELECT m.codigo_material, m.descricao nome, m.codigo_unidade_medida, m.situacao, m.id_classificacao_fiscal,
         m.codigo_almoxarifado, m.aplicacao_direta, m.destaca_ipi_base_calculo_icms,
         CAST(NULL AS varchar(20)) codigo_produto_importacao
    FROM kovra_mat.material m;
