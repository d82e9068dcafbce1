UPDATE kovra_nfe.nota_fiscal n SET id_entidade_dest = 2, destinatario = 'ATACADAO CENTRO OESTE LTDA'
  FROM kovra_mat.nota_saida s
 WHERE s.id_nota_fiscal = n.id_nota_fiscal AND s.codigo_cliente IN (172500, 172501);
UPDATE kovra_fin.cliente SET id_entidade = 2, nome_fantazia = 'ATACADAO CO', inscricao_estadual = '10.123.456-7'
 WHERE codigo_cliente IN (172500, 172501);
DELETE FROM kovra_ven.entidade_endereco WHERE id_entidade IN (172500, 172501);
DELETE FROM kovra_ven.entidade WHERE id_entidade IN (172500, 172501);
UPDATE kovra_fin.cliente SET cgc = '07.845.123/0001-72' WHERE codigo_cliente = 160004;
UPDATE kovra_fin.cliente SET cgc = '33.000.167/0002-84' WHERE codigo_cliente = 1004;
UPDATE kovra_ven.entidade SET cpf_cnpj = '07.845.123/0001-72', rg_inscricao = NULL, cidade = NULL, tipo_pessoa = NULL
 WHERE id_entidade = 2;
UPDATE kovra_ven.entidade SET cpf_cnpj = '33.098.765/0001-65', rg_inscricao = NULL, cidade = NULL, tipo_pessoa = NULL
 WHERE id_entidade = 3;
UPDATE kovra_ven.entidade SET cpf_cnpj = '61.234.567/0001-17', rg_inscricao = NULL, cidade = NULL, tipo_pessoa = NULL
 WHERE id_entidade = 4;
