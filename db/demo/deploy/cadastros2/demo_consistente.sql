-- The demo's customer 1001 is one party: his entity (the code an order is typed with) carries
-- the tax data of his customer row, as the customer register writes it on every save.
UPDATE kovra_ven.entidade e
   SET cpf_cnpj = c.cgc, rg_inscricao = c.inscricao_estadual, cidade = c.cidade, tipo_pessoa = c.tipo_pessoa
  FROM kovra_fin.cliente c
 WHERE c.codigo_cliente = 1001 AND e.id_entidade = c.id_entidade;
