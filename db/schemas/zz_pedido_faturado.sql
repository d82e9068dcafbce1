-- An order carries its billing date while it stands invoiced: the invoicing run dates the
-- orders it invoices, and undoing the invoicing or cancelling the order's last live note
-- takes the date back.
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS data_faturamento oracle.date;
