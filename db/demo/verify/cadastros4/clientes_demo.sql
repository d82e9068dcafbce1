-- fails (division by zero) while a customer of 1002 to 1004 and his entity disagree, or the
-- distributor's customers share another customer's entity
SELECT 1 / (count(*) = 5)::int
  FROM kovra_fin.cliente c JOIN kovra_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.codigo_cliente IN (1002, 1003, 1004, 172500, 172501) AND e.cpf_cnpj = c.cgc
   AND e.codigo_entidade = c.codigo_cliente;
