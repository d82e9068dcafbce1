-- The fiscal-notes browser and the invoicing screen's counters read a company's notes of a period.
CREATE INDEX IF NOT EXISTS nota_saida_empresa_emissao ON kovra_mat.nota_saida (codigo_empresa, data_emissao);
