-- The incoming-invoice browser lists a company's notes of a period of entry or of issue.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_entrada ON kovra_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_emissao ON kovra_mat.nota_entrada (codigo_empresa, data_emissao);
