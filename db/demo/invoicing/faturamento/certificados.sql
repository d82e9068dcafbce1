-- Sanitary certificates and transit guides (rows 93000-93999): company 1 asks for its SIF and
-- prints two copies of series "A"; three authorised stand-alone notes of company 1, issued 65
-- days ago (before the periods the screens open on): edible meat in two products, tallow, and
-- meat again; the layouts configured are still to come.
UPDATE kovra_ven.parametros SET informar_numero_sif = 1, serie_certificado = 'A', graus_certificado = '-18',
    vias_certificado = 2, imprime_dados_certificado = 0
 WHERE codigo_empresa = 1;
UPDATE kovra_fis.empresa SET sif = '1234', estabelecimento_origem = 'FRIGOVALE ABATEDOURO' WHERE codigo_empresa = 1;

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, descricao_certificado,
    especie_volume, comestivel) VALUES
  (93001, '93001', 'CARNE BOVINA DESOSSADA CONG', 'KG', 'CARNE BOVINA DESOSSADA CONGELADA', 'CAIXAS', 1),
  (93002, '93002', 'MIUDOS BOVINOS CONG', 'KG', NULL, 'CAIXAS', 1),
  (93003, '93003', 'SEBO BOVINO', 'KG', 'SEBO BOVINO INDUSTRIAL', 'TAMBORES', 0);

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_categoria_pedido, total_produtos, valor_total, codigo_indice, tipo_frete,
    finalidade_emissao, nota_manual, peso_liquido, peso_bruto, aliquota_frete, frete, marca, uf) VALUES
  (93001, 1, 93001, '1', 'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 9300.00, 9300.00, 1, 'C', '1', 0,
   620, 640, 0, 0, 'FRIGOVALE', 'GO'),
  (93002, 1, 93002, '1', 'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 1500.00, 1500.00, 1, 'C', '1', 0,
   500, 520, 0, 0, NULL, 'GO'),
  (93003, 1, 93003, '1', 'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 1800.00, 1800.00, 1, 'C', '1', 0,
   100, 105, 0, 0, 'FRIGOVALE', 'GO');
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, peso, descricao,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, codigo_unidade_medida, codigo_ncm,
    codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, situacao_tributaria_ipi, tipo) VALUES
  (93001, 93001, 20, 400, 'CARNE BOVINA DESOSSADA CONG', 18.00, 7200.00, 5101, 93001, 'KG', '02023000', '041', '07', '07', '53', 'P'),
  (93002, 93001, 12, 220, 'MIUDOS BOVINOS CONG', 9.5454, 2100.00, 5101, 93002, 'KG', '02062990', '041', '07', '07', '53', 'P'),
  (93003, 93002, 2, 500, 'SEBO BOVINO', 3.00, 1500.00, 5101, 93003, 'KG', '15021019', '041', '07', '07', '53', 'P'),
  (93004, 93003, 5, 100, 'CARNE BOVINA DESOSSADA CONG', 18.00, 1800.00, 5101, 93001, 'KG', '02023000', '041', '07', '07', '53', 'P');
SELECT kovra_fis."pkg_tributacao_saida.gera_tributacao_nota_avulsa"(n) FROM (VALUES (93001), (93002), (93003)) v(n);
-- closed and issued: their NF-e written, then authorised, which issues the notes ("I")
UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida IN (93001, 93002, 93003);
UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '152' || lpad(sequencial_nota::text, 12, '0'),
    data_autorizacao = oracle.sysdate()
 WHERE sequencial_nota IN (93001, 93002, 93003) AND origem = 'A';
