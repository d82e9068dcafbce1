-- fails (division by zero) while the branch has no MultiCTe freight account
SELECT 1 / count(*)::int FROM kovra_ven.parametros WHERE codigo_empresa = 2 AND multicte_conta_contabil = 36002;
