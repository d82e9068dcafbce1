-- The counters' indexes taken back.
DROP INDEX IF EXISTS kovra_mat.nota_saida_empresa_saida;
DROP INDEX IF EXISTS kovra_nfe.nota_fiscal_contingencia_pendente;
