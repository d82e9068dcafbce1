-- A range of the main company's NF-e series voided at the tax authority.
INSERT INTO kovra_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, codigo_empresa,
    numero_protocolo, indicador_operacao, data_criacao, usuario_criacao) VALUES
  (27001, 1, 23990, 23995, 'Numeracao pulada por falha na emissao do faturamento', 1, '152260000027001', 1,
   '2026-12-01 09:30:00', 'FATURISTA');
