-- The receivables' searches: the due dates of a period, the title's number and the client, the
-- client as the search compares it (its code as text).
CREATE INDEX IF NOT EXISTS titulo_receber_empresa_vencimento ON kovra_fin.titulo_receber (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_receber_numero ON kovra_fin.titulo_receber (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente ON kovra_fin.titulo_receber (codigo_cliente);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente_texto ON kovra_fin.titulo_receber ((oracle.to_char(codigo_cliente)));
