-- The order browser lists a company's orders of a period of issue or of invoicing (the issue
-- date's index is the table's own).
CREATE INDEX IF NOT EXISTS pedido_empresa_faturamento ON kovra_ven.pedido (codigo_empresa, data_faturamento);
