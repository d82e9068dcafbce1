-- The components of a product, through every level of its compositions, each with the
-- quantity one unit of the product holds, and the product's own material as the main one.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_produto.ppl_composicao"(p_sequencial_produto numeric)
RETURNS TABLE (sequencial_produto numeric, codigo_material numeric, quantidade numeric,
               codigo_material_principal numeric)
LANGUAGE sql STABLE AS $$
  WITH RECURSIVE niveis (sequencial_produto, quantidade, caminho) AS (
    SELECT c.sequencial_produto_filho::numeric, c.quantidade::numeric, ARRAY[c.sequencial_produto, c.sequencial_produto_filho]::numeric[]
      FROM kovra_ven.composicao c WHERE c.sequencial_produto = p_sequencial_produto
    UNION ALL
    SELECT c.sequencial_produto_filho::numeric, (n.quantidade * c.quantidade)::numeric, (n.caminho || c.sequencial_produto_filho)::numeric[]
      FROM niveis n JOIN kovra_ven.composicao c ON c.sequencial_produto = n.sequencial_produto
     WHERE NOT c.sequencial_produto_filho = ANY (n.caminho))
  SELECT n.sequencial_produto, p.codigo_material, n.quantidade,
         (SELECT pr.codigo_material FROM kovra_ven.produto pr WHERE pr.sequencial_produto = p_sequencial_produto)
    FROM niveis n JOIN kovra_ven.produto p ON p.sequencial_produto = n.sequencial_produto;
$$;
