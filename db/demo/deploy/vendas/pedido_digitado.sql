-- What an order the clerk types for agent 2001 needs to become a note: the loin the order
-- screen offers him is classified and taxed as the plant's other beef cuts, and the emporium
-- he sells to has its street address.
UPDATE kovra_ven.produto SET id_grupo_icms = 1, id_classificacao_fiscal = 1
 WHERE sequencial_produto = 72001 AND id_grupo_icms IS NULL;
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio, cep)
SELECT 71001, 'AVENIDA PAULISTA', '900', 'BELA VISTA', 3550308, 'SAO PAULO', '01310-100'
 WHERE NOT EXISTS (SELECT 1 FROM kovra_ven.entidade_endereco WHERE id_entidade = 71001);
