-- The automatic entry-tax rules of IPI, kept by the registers' keepers from the host's
-- "Regras de Imposto de Entrada"; the clerks' screens only read them.
GRANT INSERT, UPDATE, DELETE ON kovra_fis.parametro_imp_ent_ipi TO kovra_cadastro;
