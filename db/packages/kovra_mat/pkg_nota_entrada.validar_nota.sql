-- Stand-in of the incoming invoice's database validation (KOVRA_MAT.PKG_NOTA_ENTRADA.
-- VALIDAR_NOTA and its siblings). The note's open findings are recomputed from its items
-- against the purchase orders it delivers and the physical receptions of its number:
--   * a quantity above what the orders still expect of the material: divergence (O, NO);
--   * a unit value other than the order's: warning (A, NO);
--   * a received quantity other than the note's: warning (A, RF).
-- Resolved findings and those the console attached to an occurrence are kept.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.validar_nota"(p_sequencial_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_mat.nota_entrada_divergencia d
   WHERE d.sequencial_nota_entrada = p_sequencial_nota AND coalesce(d.situacao, 'P') <> 'R'
     AND NOT EXISTS (SELECT 1 FROM kovra_mat.nota_entrada_ocorr_item o
                      WHERE o.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia);
  WITH nota AS (
    SELECT i.codigo_material, sum(i.quantidade) quantidade, max(i.valor_unitario) valor_unitario
      FROM kovra_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota
     GROUP BY i.codigo_material),
  ordem AS (
    SELECT c.codigo_material, sum(c.quantidade - coalesce(c.quantidade_recebida, 0)) saldo,
           max(c.valor_unitario) valor_unitario
      FROM kovra_mat.ordem_compra_entregue e
      JOIN kovra_mat.item_compra c ON c.ano_ordem_compra = e.ano_ordem_compra
                                  AND c.numero_ordem_compra = e.numero_ordem_compra
     WHERE e.sequencial_nota_entrada = p_sequencial_nota
     GROUP BY c.codigo_material)
  INSERT INTO kovra_mat.nota_entrada_divergencia
    (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a, valor_b, tipo, tipo_divergencia, situacao)
  SELECT nextval('kovra_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, x.descricao, x.valor_a, x.valor_b,
         x.tipo, x.tipo_divergencia, 'P'
    FROM (SELECT 'Quantidade da nota acima do saldo da ordem de compra - material ' || n.codigo_material descricao,
                 n.quantidade valor_a, o.saldo valor_b, 'O' tipo, 'NO' tipo_divergencia, n.codigo_material, 1 ordem
            FROM nota n JOIN ordem o ON o.codigo_material = n.codigo_material
           WHERE n.quantidade > o.saldo
          UNION ALL
          SELECT 'Valor unitário da nota diferente da ordem de compra - material ' || n.codigo_material,
                 n.valor_unitario, o.valor_unitario, 'A', 'NO', n.codigo_material, 2
            FROM nota n JOIN ordem o ON o.codigo_material = n.codigo_material
           WHERE abs(coalesce(n.valor_unitario, 0) - coalesce(o.valor_unitario, 0)) >= 0.000001
          UNION ALL
          SELECT 'Quantidade recebida diferente da nota - material ' || n.codigo_material,
                 n.quantidade, r.quantidade, 'A', 'RF', n.codigo_material, 3
            FROM nota n
            JOIN (SELECT p.codigo_material, sum(ir.quantidade) quantidade
                    FROM kovra_mat.nota_entrada ne
                    JOIN kovra_ven.recepcao_produto rp ON rp.nota_entrada = ne.nota_entrada AND rp.serie = ne.serie
                                                     AND rp.codigo_fornecedor = ne.codigo_fornecedor
                    JOIN kovra_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = rp.id_recepcao_produto
                    JOIN kovra_ven.produto p ON p.sequencial_produto = ir.sequencial_produto
                   WHERE ne.sequencial_nota_entrada = p_sequencial_nota
                   GROUP BY p.codigo_material) r ON r.codigo_material = n.codigo_material
           WHERE abs(n.quantidade - r.quantidade) >= 0.0001) x
   ORDER BY x.codigo_material, x.ordem;
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('VALIDAR_NOTA', p_sequencial_nota);
END $$;

-- The physical reception per material of the note: what the note and the receptions say
-- (a component received counts for the note's composite item that holds it), and their
-- difference; re-invoicing, adjustments, outbound, complement and return columns stay 0.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.ppl_divergencia_nota"(p_sequencial_nota_entrada numeric)
RETURNS TABLE (codigo_material numeric, descricao varchar, unidade_entrada varchar, tolerancia numeric,
               qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric, peso_recepcao numeric,
               diferenca_qtde numeric, diferenca_peso numeric, diferenca_ajuste_manual numeric,
               desconsiderar varchar, como_resolver varchar,
               qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada numeric,
               ajuste_entrada_pc numeric, ajuste_saida numeric, ajuste_saida_pc numeric,
               quantidade_saida numeric, peso_saida numeric, qtde_nf_complemento numeric,
               peso_nf_complemento numeric, qtde_nf_devolucao numeric, peso_nf_devolucao numeric)
LANGUAGE sql STABLE AS $$
  SELECT i.codigo_material, m.descricao::varchar, max(i.unidade_entrada)::varchar, 0::numeric,
         sum(i.quantidade_und), sum(i.quantidade), coalesce(max(r.quantidade), 0), coalesce(max(r.peso), 0),
         coalesce(max(r.quantidade), 0) - sum(i.quantidade_und), coalesce(max(r.peso), 0) - sum(i.quantidade),
         0::numeric, '0'::varchar,
         CASE WHEN coalesce(max(r.peso), 0) <> sum(i.quantidade)
              THEN 'Conferir a recepção física ou ajustar a nota.' END::varchar,
         0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric,
         0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric, 0::numeric
    FROM kovra_mat.item_entrada i
    JOIN kovra_mat.nota_entrada ne ON ne.sequencial_nota_entrada = i.sequencial_nota_entrada
    LEFT JOIN kovra_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN (SELECT rp.nota_entrada, rp.serie, rp.codigo_fornecedor,
                      coalesce((SELECT max(pp.codigo_material)
                                  FROM kovra_ven.composicao c
                                  JOIN kovra_ven.produto pp ON pp.sequencial_produto = c.sequencial_produto
                                  JOIN kovra_mat.item_entrada ie ON ie.codigo_material = pp.codigo_material
                                 WHERE c.sequencial_produto_filho = p.sequencial_produto
                                   AND ie.sequencial_nota_entrada = p_sequencial_nota_entrada),
                               p.codigo_material) codigo_material,
                      sum(ir.quantidade) quantidade, sum(ir.peso) peso
                 FROM kovra_ven.recepcao_produto rp
                 JOIN kovra_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = rp.id_recepcao_produto
                 JOIN kovra_ven.produto p
                   ON p.sequencial_produto = coalesce(ir.sequencial_produto_origem, ir.sequencial_produto)
                GROUP BY 1, 2, 3, 4) r
           ON r.nota_entrada = ne.nota_entrada AND r.serie = ne.serie AND r.codigo_fornecedor = ne.codigo_fornecedor
          AND r.codigo_material = i.codigo_material
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
   GROUP BY i.codigo_material, m.descricao;
$$;

-- "NENHUMA" when the console left nothing of the note pending, else the pending occurrences.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada_ocorr_item.verifica_ocorrencia_pendente"(
    p_sequencial_nota_entrada numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(string_agg(DISTINCT 'Ocorrência ' || oi.id_nota_entrada_ocorrencia, chr(13)), 'NENHUMA')::varchar
    FROM kovra_mat.nota_entrada_ocorr_item oi
    JOIN kovra_mat.nota_entrada_divergencia d ON d.id_nota_entrada_divergencia = oi.id_nota_entrada_divergencia
    JOIN kovra_mat.nota_entrada_ocorrencia o ON o.id_nota_entrada_ocorrencia = oi.id_nota_entrada_ocorrencia
   WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND o.situacao = 'R' AND oi.situacao IN ('P', 'N');
$$;

CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.vincular_ocorrencia"(p_sequencial_nota_complemento numeric,
                                                                            p_sequencial_nota_vinculada numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento)
  VALUES ('VINCULAR_OCORRENCIA', p_sequencial_nota_complemento), ('VINCULAR_OCORRENCIA_A', p_sequencial_nota_vinculada);
$$;

-- The payable titles of the note carry the list of its items in their observation; the
-- reopening takes it away again.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.concatena_itens_obs_titulo"(p_sequencial_nota numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kovra_fin.titulo_pagar t
     SET observacao_itens_nota = (SELECT substr(string_agg(coalesce(m.descricao, i.codigo_material::text), ', '
                                                           ORDER BY i.sequencial_item_entrada), 1, 1024)
                                    FROM kovra_mat.item_entrada i
                                    LEFT JOIN kovra_mat.material m ON m.codigo_material = i.codigo_material
                                   WHERE i.sequencial_nota_entrada = p_sequencial_nota)
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
      OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM kovra_mat.vencimentos_nota v
                                        WHERE v.sequencial_nota_entrada = p_sequencial_nota);
$$;
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.apagar_itens_obs_titulo"(p_sequencial_nota numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kovra_fin.titulo_pagar t SET observacao_itens_nota = NULL
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
      OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM kovra_mat.vencimentos_nota v
                                        WHERE v.sequencial_nota_entrada = p_sequencial_nota);
$$;
