-- The logo of the bureau that analyses a client's credit, shown on the order screen's credit
-- group for such a client.
ALTER TABLE kovra_fin.tipo_analise_credito ADD COLUMN supplier_logotipo bytea;
