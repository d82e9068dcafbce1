-- What a carrier's CT-e service ("FRETE") becomes for a category.
CREATE SEQUENCE kovra_mat.sq_parametro_import_xml_cte;
CREATE TABLE kovra_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  numeric(10) PRIMARY KEY,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  material_descricao_de        varchar(60) NOT NULL,
  codigo_material              numeric(10) NOT NULL,
  unidade_medida               varchar(6),
  cst_icms                     varchar(4),
  aliquota_icms                numeric(7,4),
  cst_ipi                      varchar(3),
  aliquota_ipi                 numeric(7,4),
  cst_pis_cofins               varchar(3),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4)
);
