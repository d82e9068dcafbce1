-- Stand-alone notes' sanitary certificates and transit guides on the plants' forms (rows
-- 221000-221999): authorised stand-alone notes of company 1 issued 65 days ago, of 1 to 40
-- product lines (products 221001-221040 edible, 221051-221070 not, 221071 of a description of
-- 60 characters), one mixing both, with and without a brand.
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel)
SELECT 221000 + i, (221000 + i)::text, 'CORTE BOVINO ' || lpad(i::text, 2, '0'), 'KG',
       'CORTE BOVINO CONGELADO ' || lpad(i::text, 2, '0'), 'CAIXAS', 1
  FROM generate_series(1, 40) i
UNION ALL
SELECT 221050 + i, (221050 + i)::text, 'SEBO BOVINO ' || lpad(i::text, 2, '0'), 'KG', NULL, 'TAMBORES', 0
  FROM generate_series(1, 20) i
UNION ALL
SELECT 221071, '221071', 'DIANTEIRO BOVINO C/OSSO', 'KG', 'CORTE BOVINO DIANTEIRO COM OSSO CONGELADO EMBALADO A VACUO X', 'CAIXAS', 1;

-- note, lines, first product, brand
CREATE TEMPORARY TABLE certificado_avulso_demo (nota int, linhas int, produto int, marca text);
INSERT INTO certificado_avulso_demo VALUES
  (221101, 5, 221001, 'FRIGOVALE'), (221102, 17, 221001, 'FRIGOVALE'), (221103, 18, 221001, 'FRIGOVALE'),
  (221104, 19, 221001, 'FRIGOVALE'), (221105, 35, 221001, 'FRIGOVALE'), (221106, 40, 221001, 'FRIGOVALE'),
  (221107, 12, 221001, 'FRIGOVALE'), (221108, 3, 221001, NULL), (221109, 5, 221051, 'FRIGOVALE'),
  (221110, 5, 221038, 'FRIGOVALE'), (221111, 14, 221051, 'FRIGOVALE'), (221112, 16, 221051, NULL),
  (221113, 13, 221001, 'FRIGOVALE'), (221114, 10, 221001, 'FRIGOVALE'), (221115, 15, 221001, 'FRIGOVALE'),
  (221116, 1, 221071, 'FRIGOVALE');

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf)
SELECT nota, 1, nota, '1', 'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 100.00 * linhas,
       100.00 * linhas, 1, 'C', '1', 0, 10 * linhas, 11 * linhas, 0, 0, marca, 'GO'
  FROM certificado_avulso_demo;
-- the mixed note's lines run from edible 221038-221040 on to the products after them, not edible
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo)
SELECT 221000 + row_number() OVER (ORDER BY d.nota, i), d.nota, i, 10 * i + 0.5, p.descricao, 100.00 / i, 100.00, 5101, p.sequencial_produto, 'KG',
       '02023000', '041', '07', '07', '53', 'P'
  FROM certificado_avulso_demo d
  CROSS JOIN generate_series(1, d.linhas) i
  JOIN kovra_ven.produto p
    ON p.sequencial_produto = CASE WHEN d.produto + i - 1 > 221040 AND d.produto <= 221040 THEN 221050 + d.produto + i - 1 - 221040
                                   ELSE d.produto + i - 1 END;
-- 221117: one line of a good that is no product of the register, so nothing certifiable
INSERT INTO certificado_avulso_demo VALUES (221117, 1, NULL, 'FRIGOVALE');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf)
VALUES (221117, 1, 221117, '1', 'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 100.00, 100.00, 1, 'C',
        '1', 0, 10, 11, 0, 0, 'FRIGOVALE', 'GO');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo) VALUES
  (221999, 221117, 1, 10, 'CARVAO VEGETAL', 100.00, 100.00, 5101, NULL, 'KG', '44029000', '041', '07', '07', '53', 'P');
SELECT kovra_fis."pkg_tributacao_saida.gera_tributacao_nota_avulsa"(nota) FROM certificado_avulso_demo;
-- closed and issued: their NF-e written, then authorised, which issues the notes ("I")
UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida IN (SELECT nota FROM certificado_avulso_demo);
UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '152' || lpad(sequencial_nota::text, 12, '0'),
    data_autorizacao = oracle.sysdate()
 WHERE sequencial_nota IN (SELECT nota FROM certificado_avulso_demo) AND origem = 'A';
DROP TABLE certificado_avulso_demo;
-- the Tesmoro plant's inspection number, printed on its certificate of a note without a brand
UPDATE kovra.config_kovra SET sif_planta_tesmoro = '3579';
