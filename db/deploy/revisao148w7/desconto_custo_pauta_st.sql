-- A company may take a fixed cost discount on every new incoming item whose product has no
-- PIS/COFINS substitution; and an incoming item says whether its ST base came from the
-- guideline price, as it already says of its ICMS base.
ALTER TABLE kovra_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS desconto_automatico_custo numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_desconto_custo numeric(7,4);
COMMENT ON COLUMN kovra_mat.parametro_materiais.desconto_automatico_custo IS '1: a new incoming item takes percentual_desconto_custo as its cost discount';
COMMENT ON COLUMN kovra_mat.parametro_materiais.percentual_desconto_custo IS 'cost discount (%) of a new incoming item';
ALTER TABLE kovra_mat.item_entrada ADD COLUMN IF NOT EXISTS modalidade_icms_st numeric(1);
COMMENT ON COLUMN kovra_mat.item_entrada.modalidade_icms_st IS '1: the ICMS ST base came from the guideline price';
