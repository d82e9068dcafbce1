-- Expedition layouts of every kind over the data view, for the customers' preferences, and
-- one reception layout (not usable for the expedition e-mail).
INSERT INTO kovra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, tipo, formato, ativo, expedicao) VALUES
  (32220, 'EXPEDICAO POSICIONAL', 'E', 'F', 1, 1),
  (32221, 'EXPEDICAO PONTO E VIRGULA', 'E', 'P', 1, 1),
  (32222, 'EXPEDICAO VIRGULA', 'E', 'T', 1, 1),
  (32223, 'EXPEDICAO BARRA VERTICAL', 'E', 'I', 1, 1),
  (32224, 'EXPEDICAO PLANILHA', 'E', 'E', 1, 1),
  (32225, 'EXPEDICAO JSON', 'E', 'J', 1, 1),
  (32226, 'RECEPCAO DE CARCACAS', 'R', 'P', 1, 0);
INSERT INTO kovra_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
  SELECT 32230 + (l - 32220) * 6 + c.ordem, l, c.campo, c.formato, c.ordem
    FROM generate_series(32220, 32226) l,
         (VALUES (1, 'NUMERO_NOTA', '000000000'), (2, 'CODIGO_PRODUTO', 'XXXXXX'),
                 (3, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXX'), (4, 'PESO_LIQUIDO', '999990,000'),
                 (5, 'DATA_PRODUCAO', 'yyyymmdd'), (6, 'TEXTO_FIXO', 'FRIGOVALE')) c(ordem, campo, formato);
