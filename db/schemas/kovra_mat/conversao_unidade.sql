-- The units a material converts into (the billing unit of an item must be one).
CREATE TABLE kovra_mat.conversao_unidade (
  codigo_material          numeric(10) NOT NULL,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator                    numeric(15,6),
  -- 1: the material's default unit, which an import never rewrites.
  unidade_default          numeric(1) DEFAULT 0,
  CONSTRAINT conversao_unidade_pkey PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
