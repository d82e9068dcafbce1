-- Sabrino's stand-alone forms read the lot control of a product's material; Osmira's freight
-- block names the firm that answers for the freight's ICMS.
CREATE OR REPLACE VIEW kovra_mat.v_material AS
  SELECT m.codigo_material, m.descricao nome, m.codigo_unidade_medida, m.situacao, m.id_classificacao_fiscal,
         m.codigo_almoxarifado, m.aplicacao_direta, m.destaca_ipi_base_calculo_icms,
         CAST(NULL AS varchar(20)) codigo_produto_importacao, m.utiliza_lote_validade
    FROM kovra_mat.material m;
