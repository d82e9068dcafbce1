-- The older mapping screens (111000-111999). The first generation maps CFOPs by the supplier's
-- state, and the demo supplier 100001 is in GO like company 1: category 111001 remembers its
-- products 1001/1002 as materials 101/102 with CFOP 6101/6102 to 1102, ICMS as sent, IPI 53 to
-- 49 and PIS/COFINS 01 to 50; CFOP 1102 brings the IPI situation 49 by default.
INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao,
    atualiza_estoque_entrada, id_modelo_documento_efd, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
    utiliza_permissao_usuario, credito_ciap, estoque, credita_icms, credita_ipi, relacionar_documentos,
    permitir_transp_interestadual) VALUES
  (111001, 'COMPRA POR XML (LEIAUTES ANTIGOS)', 'S', 55, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0);
INSERT INTO kovra_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
    codigo_natureza_operacao_de, codigo_natureza_operacao_para) VALUES
  (111001, 111001, '6101', '1102'), (111002, 111001, '6102', '1102');
INSERT INTO kovra_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de,
    codigo_st_para) VALUES
  (111001, 111001, '000', '000'), (111002, 111001, '060', '060');
INSERT INTO kovra_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada,
    codigo_situacao_ipi_de, codigo_situacao_ipi_para) VALUES
  (111001, 111001, '053', '49'), (111002, 111001, '000', '49');
INSERT INTO kovra_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada,
    codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) VALUES
  (111001, 111001, '01', '50');
UPDATE kovra_mat.natureza_operacao SET cst_padrao_ipi = '49' WHERE codigo_natureza_operacao = 1102;
