SELECT 'kovra_mat.nota_saida_empresa_saida'::regclass, 'kovra_nfe.nota_fiscal_contingencia_pendente'::regclass;
