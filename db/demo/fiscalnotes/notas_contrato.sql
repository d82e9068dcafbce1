-- Freight prices of the meat the plants ship to São Paulo, the city of the layouts' customer's
-- postal code: the plant of "MS" charges 12 % ICMS on the freight.
INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro)
  SELECT '04101-000', 'RUA DAS PALMEIRAS', 22002, 'VILA MARIANA'
  WHERE NOT EXISTS (SELECT 1 FROM kovra_fin.cep WHERE cep = '04101-000');
INSERT INTO kovra_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, complemento_cidade, tipo_frete,
    valor_frete, valor_pedagio, aliquota_icms) VALUES
  (1, 33, 22002, 'SAO PAULO', 1, 150.00, 0, 12.0000),
  (2, 2, 22002, 'SAO PAULO', 1, 0.35, 0, 12.0000);
-- The farmer of the farm-supply company's load list 3001, whom its order names.
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, endereco, numero, bairro, cep,
    cidade, uf, telefone, tipo_pessoa)
SELECT 2001, 'FAZENDA BOA VISTA LTDA', '09.358.105/0001-91', '105432167', 'RODOVIA GO-174 KM 12', 'SN', 'ZONA RURAL',
       '75901-899', 'RIO VERDE', 'GO', '(64) 3620-1100', 'J'
 WHERE NOT EXISTS (SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 2001);
-- The ICMS groups by code, the seller's own substitution situation, the lines of the
-- plant's beef cuts, and the freight type of its meat.
INSERT INTO kovra_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES
  (1, 'CARN', 'CARNES BOVINAS'), (2, 'INSU', 'INSUMOS E KITS'), (26001, 'CONG', 'CARNES CONGELADAS'),
  (31601, 'GADO', 'GADO EM PE');
UPDATE kovra_fis.situacao_tributaria SET substituicao_tributaria = 1 WHERE codigo_situacao_tributaria = '010';
INSERT INTO kovra_ven.grupo_linha (id_grupo_linha, descricao) VALUES (1, 'BOVINOS');
INSERT INTO kovra_ven.linha_produto (id_linha_produto, id_grupo_linha, descricao) VALUES
  (1, 1, 'QUARTOS'), (2, 1, 'CORTES NOBRES');
UPDATE kovra_ven.produto SET id_linha_produto = CASE WHEN sequencial_produto IN (1, 2) THEN 1 ELSE 2 END, tipo_frete = 'C'
 WHERE sequencial_produto BETWEEN 1 AND 5;
