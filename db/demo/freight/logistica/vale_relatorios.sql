-- Load list 27400 of company 1 with one authorised note of order 27400 that went out on three
-- pallets; the order has an occurrence report with an unused return voucher (its incoming
-- return note 27400) and one whose voucher was already used.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, placa_veiculo) VALUES
  (27400, 1, trunc(oracle.sysdate()), 'KVR2740');
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, quantidade_pallet) VALUES
  (27400, 1, 1001, 1, trunc(oracle.sysdate()) - 1, 27400, 3);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, peso_bruto, especie, id_modelo_documento_efd) VALUES
  (27400, 1, '55', 1, 27400, 'A', 1, 1, 'S', 27400, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1240.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 412.300, 'NFe', 55);
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal = 27400;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, sequencial_pedido, situacao, valor_total) VALUES
  (27400, 1, 27400, '1', trunc(oracle.sysdate()), 1001, 27400, 27400, 27400, 'G', 1240.00);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, total_produtos, valor_servico, descontos, despesas_acessorias, codigo_indice, origem) VALUES
  (27400, 1, 27400, '1', 27400, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) - 3, 318.40, 0, 0, 0, 1, 'DV'),
  (27401, 1, 27401, '1', 27400, trunc(oracle.sysdate()) - 9, trunc(oracle.sysdate()) - 9, 95.00, 0, 0, 0, 1, 'DV');
INSERT INTO kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, opcao, voucher_utilizado,
    sequencial_nota_entrada, data_ocorrencia) VALUES
  (27400, 27400, 'C', 0, 27400, trunc(oracle.sysdate()) - 3),
  (27401, 27400, 'C', 1, 27401, trunc(oracle.sysdate()) - 9);
