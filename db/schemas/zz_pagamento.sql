-- The materials parameters a load's bank slips read: whether returns of goods received
-- (notes of origin "DE") also get slips.
CREATE TABLE IF NOT EXISTS kovra_mat.parametro_materiais (
  codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE kovra_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS devolucao_entrada_boleto numeric(1) DEFAULT 0;
