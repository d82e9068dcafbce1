-- The delivered orders with what the screen shows of each.
CREATE OR REPLACE VIEW kovra_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.numero_ordem, o.codigo_empenho,
         o.valor_total, o.data_emissao, o.codigo_fornecedor, o.ano_processo, o.numero_processo
    FROM kovra_mat.ordem_compra_entregue e
    LEFT JOIN kovra_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra
                                      AND o.numero_ordem_compra = e.numero_ordem_compra;
