CREATE OR REPLACE VIEW kovra_fis.v_nota_entrada_icms AS
  SELECT i.sequencial_item_entrada, n.sequencial_nota_entrada, n.codigo_empresa, n.data_entrada,
         i.sequencial_item_entrada id_item_nota, l.valor_icms_isentas, l.valor_icms_outras, l.valor_ipi_isentas,
         l.valor_ipi_outras
    FROM kovra_mat.item_entrada i JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    CROSS JOIN LATERAL kovra_fis.livro_icms_item(i) l;
CREATE OR REPLACE VIEW kovra_fis.v_nota_entrada_pis_cofins AS
  SELECT i.sequencial_item_entrada, n.sequencial_nota_entrada, n.codigo_empresa, n.data_entrada,
         i.sequencial_item_entrada id_item_nota, l.*
    FROM kovra_mat.item_entrada i JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    CROSS JOIN LATERAL kovra_fis.livro_pis_cofins_item(i) l;
-- The note's titles as the header lists them: its own and those linked to it, with the link's
-- share. Defined once every column of the titles exists (the withheld tax's among them).
CREATE OR REPLACE VIEW kovra_fin.v_titulo_pagar AS
  SELECT t.*, t.sequencial_nota_entrada sequencial_nota_vinculo, t.valor valor_titulo
    FROM kovra_fin.titulo_pagar t
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
  UNION ALL
  SELECT t.*, v.sequencial_nota_entrada, v.valor_pago
    FROM kovra_fin.titulo_pagar t JOIN kovra_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar;
