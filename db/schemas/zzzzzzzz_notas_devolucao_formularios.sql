-- What the return notes of the long forms print of the order: its item's billing description,
-- and the nature of operation a return of a sale takes.
ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(200);
ALTER TABLE kovra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric(6,1);
-- The return's own observation, which some forms print in place of the incoming note's.
ALTER TABLE kovra_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS observacao varchar(2000);
-- The installation's fiscal-post code that Roscalia's return note prints.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_posto_fiscal varchar(20);
