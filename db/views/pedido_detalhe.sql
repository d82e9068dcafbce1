CREATE OR REPLACE VIEW kovra_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa, id_entidade_relacionada
    FROM kovra_mat.almoxarifado WHERE coalesce(ativo, 1) = 1;
