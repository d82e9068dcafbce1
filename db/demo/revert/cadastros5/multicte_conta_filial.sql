UPDATE kovra_ven.parametros SET multicte_conta_contabil = NULL WHERE codigo_empresa = 2;
