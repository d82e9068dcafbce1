-- The supplier's own code of a material (the import's memory writes it).
CREATE SEQUENCE kovra_mat.sq_material_fornecedor;
CREATE TABLE kovra_mat.material_fornecedor (
  codigo_fornecedor              numeric(10) NOT NULL,
  codigo_material                numeric(10) NOT NULL,
  codigo_material_fornecedor     varchar(60) NOT NULL,
  -- The supplier's own code of a material, with its own key, the material's name and unit.
  sequencial_material_fornecedor numeric(10),
  descricao                      varchar(60),
  codigo_unidade_medida          varchar(6),
  CONSTRAINT material_fornecedor_pkey PRIMARY KEY (codigo_fornecedor, codigo_material, codigo_material_fornecedor)
);
