-- The settlement's search by client reads that client's open titles of the local, by due date and
-- key, a page at a time: walking them in that order it stops at the page's last row, and never
-- reads the client's settled titles (most of his titles after some years), nor sorts the others.
CREATE INDEX IF NOT EXISTS titulo_receber_cliente_aberto
    ON kovra_fin.titulo_receber (codigo_cliente, codigo_empresa_local, data_vencimento, sequencial_titulo_receber)
 WHERE data_baixa IS NULL;
