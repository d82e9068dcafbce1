SELECT 'kovra_mat.registra_alteracao_nf_saida()'::regprocedure;
