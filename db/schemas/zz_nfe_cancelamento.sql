-- The additional observation of incoming notes, which the e-document observations dialog edits.
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10);  -- its NF-e

-- Supplier Pay: the order's transaction and the date its invoicing was cancelled there.
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada oracle.date;
