-- fails (division by zero) while customer 1001 and his entity disagree
SELECT 1 / count(*)::int FROM kovra_fin.cliente c JOIN kovra_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.codigo_cliente = 1001 AND e.cpf_cnpj = c.cgc AND e.rg_inscricao = c.inscricao_estadual;
