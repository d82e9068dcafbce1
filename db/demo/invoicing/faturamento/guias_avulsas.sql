-- Stand-alone notes' transit guides and the loose-sheet certificate and guide pairs (rows
-- 222000-222999): authorised stand-alone notes of company 1 issued 66 days ago, sized to the
-- guides' and loose sheets' grids (products of the certificates' demo: 221001-221040 edible,
-- 221051-221070 not), one of a single line weighing 1234.5, and one for a customer whose name
-- runs past 34 characters and whose city past 24; company 89 prints its own data.
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, uf, cidade, endereco, numero) VALUES
  (222001, 'DISTRIBUIDORA DE CARNES DO PLANALTO', 'GO', 'SANTO ANTONIO DO DESCOBERTO', 'RUA DAS ACACIAS', '12');

-- note, lines, first product, brand, customer
CREATE TEMPORARY TABLE guia_avulsa_demo (nota int, linhas int, produto int, marca text, cliente int);
INSERT INTO guia_avulsa_demo VALUES
  (222101, 11, 221001, 'FRIGOVALE', 1002), (222102, 14, 221001, 'FRIGOVALE', 1002),
  (222103, 18, 221051, 'FRIGOVALE', 1002), (222105, 30, 221001, 'FRIGOVALE', 1002),
  (222106, 22, 221001, 'FRIGOVALE', 1002), (222107, 9, 221051, 'FRIGOVALE', 1002),
  (222108, 10, 221051, 'FRIGOVALE', 1002), (222109, 16, 221001, 'FRIGOVALE', 1002),
  (222110, 3, 221001, 'FRIGOVALE', 222001);

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf)
SELECT nota, 1, nota, '1', 'NFe', current_date - 66, current_date - 66, cliente, NULL, 'M', 90001, 100.00 * linhas,
       100.00 * linhas, 1, 'C', '1', 0, 10 * linhas, 11 * linhas, 0, 0, marca, 'GO'
  FROM guia_avulsa_demo;
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo)
SELECT 222000 + row_number() OVER (ORDER BY d.nota, i), d.nota, i, 10 * i + 0.5, p.descricao, 100.00 / i, 100.00, 5101,
       p.sequencial_produto, 'KG', '02023000', '041', '07', '07', '53', 'P'
  FROM guia_avulsa_demo d
  CROSS JOIN generate_series(1, d.linhas) i
  JOIN kovra_ven.produto p ON p.sequencial_produto = d.produto + i - 1;
-- 222104: one line of 1234.5 kg in 10 boxes
INSERT INTO guia_avulsa_demo VALUES (222104, 1, 221001, 'FRIGOVALE', 1002);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf)
VALUES (222104, 1, 222104, '1', 'NFe', current_date - 66, current_date - 66, 1002, NULL, 'M', 90001, 100.00, 100.00, 1, 'C',
        '1', 0, 1234.5, 1300, 0, 0, 'FRIGOVALE', 'GO');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo) VALUES
  (222999, 222104, 10, 1234.5, 'CORTE BOVINO 01', 10.00, 100.00, 5101, 221001, 'KG', '02023000', '041', '07', '07', '53', 'P');
-- 222111: a note of company 89, Ganfiro's Perendo plant, which prints its own data on its
-- certificates and guides (IMPRIME_DADOS_CERTIFICADO 1): its city and name in the guide's block
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, cidade,
    ramo_atividade, sif, estabelecimento_origem)
VALUES (89, 'FRIGORIFICO PERENDO LTDA', 'GANFIRO PERENDO', '22.211.189/0001-89', '222111189', 'GO', 'PIRENOPOLIS', 'FRIG',
        '2221', 'PERENDO ABATEDOURO');
INSERT INTO kovra_ven.parametros (codigo_empresa, informar_numero_sif, serie_certificado, graus_certificado, vias_certificado,
    imprime_dados_certificado)
VALUES (89, 0, 'A', '-18', 2, 1);
INSERT INTO guia_avulsa_demo VALUES (222111, 3, 221001, 'FRIGOVALE', 1002);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf)
VALUES (222111, 89, 222111, '1', 'NFe', current_date - 66, current_date - 66, 1002, NULL, 'M', 90001, 300.00, 300.00, 1, 'C',
        '1', 0, 30, 33, 0, 0, 'FRIGOVALE', 'GO');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo)
SELECT 222989 + i, 222111, i, 10 * i + 0.5, p.descricao, 100.00 / i, 100.00, 5101, p.sequencial_produto, 'KG', '02023000',
       '041', '07', '07', '53', 'P'
  FROM generate_series(1, 3) i JOIN kovra_ven.produto p ON p.sequencial_produto = 221000 + i;
SELECT kovra_fis."pkg_tributacao_saida.gera_tributacao_nota_avulsa"(nota) FROM guia_avulsa_demo;
-- closed and issued: their NF-e written, then authorised, which issues the notes ("I")
UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida IN (SELECT nota FROM guia_avulsa_demo);
UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '152' || lpad(sequencial_nota::text, 12, '0'),
    data_autorizacao = oracle.sysdate()
 WHERE sequencial_nota IN (SELECT nota FROM guia_avulsa_demo) AND origem = 'A';
DROP TABLE guia_avulsa_demo;
-- the Ferunda plant's inspection number, printed on its certificate and guide of a note without a brand
UPDATE kovra.config_kovra SET sif_planta_ferunda = '4680';
