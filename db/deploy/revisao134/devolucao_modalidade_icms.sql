-- A return item's ICMS and ICMS-ST base modality ("Base ICMS calculada com Pauta": 1 yes,
-- 3 no), which its screen shows and its situation's ST copies; the view carries them.
ALTER TABLE kovra_mat.item_nota_devolucao
  ADD COLUMN modalidade_icms numeric(1),
  ADD COLUMN modalidade_icms_st numeric(1) DEFAULT 3;
COMMENT ON COLUMN kovra_mat.item_nota_devolucao.modalidade_icms IS 'ICMS base modality: 1 from the guideline price, 3 not';
COMMENT ON COLUMN kovra_mat.item_nota_devolucao.modalidade_icms_st IS 'ICMS-ST base modality: 1 from the guideline price, 3 not';
\ir ../../views/item_nota_devolucao.sql
