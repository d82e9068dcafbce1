-- Two NF-e of company 3 issued in EPEC contingency and still to transmit.
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, tipo_documento, origem, sequencial_nota, id_modelo_documento_efd, especie, id_entidade_dest,
    destinatario, data_emissao, data_saida_entrada, valor_total, usuario_criacao, data_criacao) VALUES
  (26001, 3, '55', 1, 26001, '35261200000000000191550010000260014260010016', 'P', 4, 1, 'F', 26001, 55, 'NFE', 1,
   'SUPERMERCADO BOA COMPRA LTDA', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 4210.50, 'DEMO', trunc(oracle.sysdate())),
  (26002, 3, '55', 1, 26002, '35261200000000000191550010000260024260020020', 'P', 4, 1, 'F', 26002, 55, 'NFE', 2,
   'ATACADAO CENTRO OESTE LTDA', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1890.00, 'DEMO', trunc(oracle.sysdate()));
