-- The documents of a load in the document manager: expedition-layout kinds, the return
-- notes' slips flag, the receipts' traceability and the slaughter records it reads.

-- Non-zero: a layout of the expedition (the others are reception layouts).
ALTER TABLE kovra_ven.layout_arquivo_exp_rec ADD COLUMN IF NOT EXISTS expedicao numeric(1) DEFAULT 1;

CREATE TABLE IF NOT EXISTS kovra_mat.parametro_materiais (
  codigo_empresa numeric(5) PRIMARY KEY
);
-- 1: notes of origin 'DE' get bank slips too.
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS devolucao_entrada_boleto numeric(1) DEFAULT 0;

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS imp_rastreab_comprov_entrega numeric(1) DEFAULT 0,  -- 1: receipts end with the slaughter traceability
  ADD COLUMN IF NOT EXISTS exibe_prod_pai_composicao    numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS kovra_pec.registro_abate (
  id_registro_abate numeric(10) PRIMARY KEY,
  especie           varchar(30),
  sequencia_abate   numeric(10),
  data_abate        oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_pcp.quarteio (
  id_quarteio       numeric(10) PRIMARY KEY,
  id_registro_abate numeric(10)
);
ALTER TABLE kovra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_quarteio numeric(10);
