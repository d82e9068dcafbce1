-- Each demo customer is one party with one set of numbers: customers 1002 to 1004 carry on
-- their entity the tax data of their customer row, as the customer register writes it on every
-- save (1004, the branch of 1003, with the check digits of its CNPJ right, as the register
-- takes it); 160004, the copy of 1002 on his entity, follows it.
UPDATE kovra_fin.cliente SET cgc = '33.000.167/0002-92' WHERE codigo_cliente = 1004;
UPDATE kovra_ven.entidade e
   SET cpf_cnpj = c.cgc, rg_inscricao = c.inscricao_estadual, cidade = c.cidade, tipo_pessoa = c.tipo_pessoa
  FROM kovra_fin.cliente c
 WHERE c.codigo_cliente IN (1002, 1003, 1004) AND e.id_entidade = c.id_entidade;
UPDATE kovra_fin.cliente c SET cgc = e.cpf_cnpj
  FROM kovra_ven.entidade e
 WHERE c.codigo_cliente = 160004 AND e.id_entidade = c.id_entidade;
-- The distributor's head office 172500 and branch 172501 are customers of their own, with their
-- own trade names and state registrations, each on the entity the customer register would have
-- made for him (the customer's code, his name, numbers and address) and its address for the
-- NF-e; their notes go to them.
UPDATE kovra_fin.cliente
   SET nome_fantazia = CASE codigo_cliente WHEN 172500 THEN 'CORTE NOBRE' ELSE 'CORTE NOBRE FILIAL' END,
       inscricao_estadual = CASE codigo_cliente WHEN 172500 THEN '10.172.500-0' ELSE '10.172.501-9' END
 WHERE codigo_cliente IN (172500, 172501);
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, rg_inscricao, uf, cidade,
    endereco, numero, bairro, cep, telefone, e_mail, tipo_pessoa, ativa)
SELECT c.codigo_cliente, c.codigo_cliente, c.razao_social, c.nome_fantazia, c.cgc, c.inscricao_estadual, c.uf, c.cidade,
       c.endereco, c.numero, c.bairro, c.cep, c.telefone, c.e_mail, c.tipo_pessoa, 1
  FROM kovra_fin.cliente c WHERE c.codigo_cliente IN (172500, 172501);
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio, cep,
    inscricao_estadual, fone)
SELECT c.codigo_cliente, c.endereco, c.numero, c.bairro, 5208707, c.cidade, c.cep, kovra.so_numero(c.inscricao_estadual),
       c.telefone
  FROM kovra_fin.cliente c WHERE c.codigo_cliente IN (172500, 172501);
UPDATE kovra_fin.cliente SET id_entidade = codigo_cliente WHERE codigo_cliente IN (172500, 172501);
UPDATE kovra_nfe.nota_fiscal n SET id_entidade_dest = c.id_entidade, destinatario = c.razao_social
  FROM kovra_mat.nota_saida s JOIN kovra_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
 WHERE s.id_nota_fiscal = n.id_nota_fiscal AND s.codigo_cliente IN (172500, 172501);
