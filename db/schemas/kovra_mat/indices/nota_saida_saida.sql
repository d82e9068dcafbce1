-- The invoicing screen's counters read a company's notes of the billing day.
CREATE INDEX IF NOT EXISTS nota_saida_empresa_saida ON kovra_mat.nota_saida (codigo_empresa, data_saida);
