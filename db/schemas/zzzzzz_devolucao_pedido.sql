-- The order that re-invoices a return: what its entry reads of the customer and the agent
-- (the customer's own price table, the discounts each may grant), the cash condition of
-- the price checks and the load list released at once.
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco    numeric(10),
  ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.representante
  ADD COLUMN IF NOT EXISTS desconto_promocional     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_limite_pedido numeric(7,2);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS condicao_pagamento_vista numeric(10);
ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS liberado numeric(1) DEFAULT 0;
