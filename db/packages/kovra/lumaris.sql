-- The state registration as the customer's state writes it; stored as typed here.
CREATE OR REPLACE FUNCTION kovra.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$ SELECT p_inscricao $$;

-- The export contract a note belongs to (by its order).
CREATE OR REPLACE FUNCTION kovra_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT 'CONTRATO ' || p.numero_pedido FROM kovra_mat.nota_saida n JOIN kovra_ven.pedido p
      ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = p_sequencial_nota_saida $$;
