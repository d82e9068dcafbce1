-- The payables' searches: the due dates, the title's number and the supplier, the supplier as
-- the search compares it (its code as text).
CREATE INDEX IF NOT EXISTS titulo_pagar_vencimento ON kovra_fin.titulo_pagar (data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero ON kovra_fin.titulo_pagar (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON kovra_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor_texto ON kovra_fin.titulo_pagar ((oracle.to_char(codigo_fornecedor)));
