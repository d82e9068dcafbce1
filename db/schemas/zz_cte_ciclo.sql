-- What the CT-e emission cycle of the document manager needs besides the CT-e tables:
-- the batch numbers of the sends, the category flag of CT-e issued outside the system
-- and the toll vouchers of the oldest layout.
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_numero_lote START 30100;

-- 1: the category's CT-e are issued elsewhere; cancelling one touches only the database.
ALTER TABLE kovra_fis.categoria_cte ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS kovra_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric(10) PRIMARY KEY,
  id_cte              numeric(10) NOT NULL REFERENCES kovra_fis.cte ON DELETE CASCADE,
  cnpj_fornecedor     varchar(18),
  numero_comprovante  varchar(20),
  cnpj_pagamento      varchar(18),
  valor               numeric(15,2)
);
