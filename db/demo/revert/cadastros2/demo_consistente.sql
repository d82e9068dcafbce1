UPDATE kovra_ven.entidade SET cpf_cnpj = '45.321.987/0001-84', rg_inscricao = NULL, cidade = NULL, tipo_pessoa = NULL
 WHERE id_entidade = 1;
