-- The documents button's trade-bill procedures, and the fuelling orders of trip 30200: one for
-- 300 litres, one that fills the tank, one cancelled and one already paid by an incoming note
-- (the last two are not printed).
INSERT INTO kovra_nfe.edoc_layout_duplicata (layout, procedimento) VALUES
  ('EX_EDOC_IMPRESSAO_DUPLICATA_CALVISA', 'ex_edoc_impressao_duplicata_calvisa'),
  ('EX_IMPRESSAO_DUPLICATA_CALVISA', 'ex_edoc_impressao_duplicata_calvisa'),
  ('EX_EDOC_IMPRESSAO_DUPLICATA_ROSCALIA', 'ex_edoc_impressao_duplicata_roscalia')
ON CONFLICT DO NOTHING;

INSERT INTO kovra_fis.combustivel (id_combustivel, descricao) VALUES
  (32600, 'OLEO DIESEL S10'), (32601, 'ARLA 32')
ON CONFLICT DO NOTHING;

INSERT INTO kovra_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte, id_cte_viagem,
    codigo_ordem_abastecimento, codigo_fornecedor, quantidade, completar_tanque, id_combustivel, nome_gestor,
    data_cancelamento, sequencial_nota_entrada) VALUES
  (32600, NULL, 30200, 32600, 1001, 300, 0, 32600, 'MARCOS OLIVEIRA', NULL, NULL),
  (32601, NULL, 30200, 32601, 1001, NULL, 1, 32601, 'MARCOS OLIVEIRA', NULL, NULL),
  (32602, NULL, 30200, 32602, 1001, 150, 0, 32600, 'MARCOS OLIVEIRA', trunc(oracle.sysdate()), NULL),
  (32603, NULL, 30200, 32603, 1001, 200, 0, 32600, 'MARCOS OLIVEIRA', NULL, 1)
ON CONFLICT DO NOTHING;

-- Load list 32600 of company 1 for the documents button: note 32600 of order 32600 is charged in
-- wallet ('CA': a trade bill) and went out on two pallets; note 32601 of order 32601 is charged by
-- bank slip with its title open. Note 32602 of the same customer, ten days old, has not had its
-- stub back: it shows among the pending stubs when the company lists them.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, placa_veiculo) VALUES
  (32600, 1, trunc(oracle.sysdate()) - 2, 'DOC3260');
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, quantidade_pallet, id_especie_cobranca) VALUES
  (32600, 1, 1001, 1, trunc(oracle.sysdate()) - 1, 32600, 2, 23002),
  (32601, 1, 1001, 1, trunc(oracle.sysdate()) - 1, 32600, 0, 22001),
  (32602, 1, 1001, 1, trunc(oracle.sysdate()) - 11, NULL, 0, 22001);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, peso_bruto, especie, id_modelo_documento_efd) VALUES
  (32600, 1, '55', 1, 32600, 'A', 1, 1, 'S', 32600, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1830.40,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 655.250, 'NFe', 55),
  (32601, 1, '55', 1, 32601, 'A', 1, 1, 'S', 32601, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 940.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 301.800, 'NFe', 55),
  (32602, 1, '55', 1, 32602, 'A', 1, 1, 'S', 32602, trunc(oracle.sysdate()) - 10, trunc(oracle.sysdate()) - 10,
   512.90, 'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 140.000, 'NFe', 55);
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal BETWEEN 32600 AND 32602;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, sequencial_pedido, situacao, valor_total) VALUES
  (32600, 1, 32600, '1', trunc(oracle.sysdate()), 1001, 32600, 32600, 32600, 'G', 1830.40),
  (32601, 1, 32601, '1', trunc(oracle.sysdate()), 1001, 32601, 32600, 32601, 'G', 940.00),
  (32602, 1, 32602, '1', trunc(oracle.sysdate()) - 10, 1001, 32602, NULL, 32602, 'G', 512.90);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, sequencial_nota_saida, id_especie_cobranca, situacao_duplicata,
    sequencial_conta_corrente) VALUES
  (32600, 1, '32600-1', 1, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 28, 1830.40, 32600, 23002, 'G', NULL),
  (32601, 1, '32601-1', 1, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 28, 940.00, 32601, 22001, 'G', 1);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (32600, 32600), (32601, 32601);
