-- Invoiced-notes browser: the form sequences by company and the notes' categories.
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1239), (3, 0);
UPDATE kovra_mat.nota_saida n SET sequencial_categoria_pedido = p.sequencial_categoria_pedido
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = n.sequencial_pedido AND n.sequencial_categoria_pedido IS NULL;
