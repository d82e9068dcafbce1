-- Two products the clerk may type under an order of client 71001 (agent 26001, table 23001)
-- whose note bears more than ICMS: a smoked sausage sold under tax substitution (CST 010,
-- margin 30 % and the destination's 17 %, its CEST, the company's benefit code for the CST)
-- and a tallow soap that bears IPI (5 %); both with PIS and COFINS.
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material) VALUES
  (72901, 'KG', 'LINGUICA CALABRESA DEFUMADA', 'P'),
  (72902, 'CX', 'SABAO DE SEBO EM BARRA', 'P');
INSERT INTO kovra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao, codigo_classificacao,
    codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins, aliquota_ipi, codigo_situacao_ipi, tributa_ipi) VALUES
  (72901, '16010000', 'ENCHIDOS E PRODUTOS SEMELHANTES, DE CARNE', 'T1', '01', 1.65, 7.6, 0, NULL, 0),
  (72902, '34011190', 'SABOES EM BARRAS', 'T2', '01', 1.65, 7.6, 5, '50', 1);
INSERT INTO kovra_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES
  (72901, 'ST', 'SUBSTITUICAO TRIBUTARIA'), (72902, 'IPI', 'TRIBUTADO COM IPI');
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    calcula_icmsst_retido_ant, margem_lucro, icms_interno) VALUES
  (72901, 72901, '010', '5401', 12, 0, 30, 17),
  (72902, 72902, '000', '5101', 12, 0, NULL, NULL);
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    codigo_unidade_peso, peso_liquido, quantidade_embalagem, tipo_classificacao, sequencial_linha,
    tipo_unidade_expedicao, forma_expedicao_padrao, id_classificacao_fiscal, id_grupo_icms, aliquota_ipi, cest) VALUES
  (72901, 72901, 'LINGUICA CALABRESA DEFUMADA', 72901, 'KG', 'KG', 20, 1, 'CSO', 72001, 'P', 'L', 72901, 72901, NULL, '17.077.00'),
  (72902, 72902, 'SABAO DE SEBO EM BARRA CX 10 KG', 72902, 'CX', NULL, 10, 1, 'CSO', 72001, 'U', 'L', 72902, 72902, 5, NULL);
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo) VALUES
  (23001, 72901, 32.0000, 0, 0),
  (23001, 72902, 60.0000, 0, 0);
INSERT INTO kovra_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
VALUES (1, '010', 'GO821010');
