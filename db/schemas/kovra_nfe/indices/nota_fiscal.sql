-- The NF-e of a company's period, as the fiscal-notes browser and the day's counters read them.
CREATE INDEX IF NOT EXISTS nota_fiscal_empresa_emissao ON kovra_nfe.nota_fiscal (codigo_empresa, data_emissao);
