-- Entry notes print on the stored layout of their entry category, as outbound notes do on
-- their order category's.
ALTER TABLE kovra_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);
