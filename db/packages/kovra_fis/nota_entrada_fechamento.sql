-- The items of entered notes as the ledgers book them (one row an item, ID_ITEM_NOTA its key).
-- Each book's figures are a function of the item's own row, so that the items grid reads them
-- with its rows rather than reading the items again (both functions are inlined into the
-- statement that calls them).
-- The ICMS and IPI books: an exempt situation (taxation type 2) books the item's value as
-- exempt, another untaxed one as other. A taxed one books what its base leaves out of the goods
-- (a reduced base) as exempt, and what else it leaves out (IPI and ST over the goods) as other.
-- The item's value for ICMS is its goods net of the note's discount plus freight, expenses,
-- IPI and ST; for IPI the same without IPI and ST.
CREATE OR REPLACE FUNCTION kovra_fis.livro_icms_item(i kovra_mat.item_entrada)
RETURNS TABLE (valor_icms_isentas numeric, valor_icms_outras numeric, valor_ipi_isentas numeric, valor_ipi_outras numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN st.codigo_tipo_tributacao = 2 THEN v.icms WHEN st.codigo_tipo_tributacao = 1 THEN v.reduzida ELSE 0 END,
         CASE WHEN st.codigo_tipo_tributacao = 1 THEN greatest(v.icms - coalesce(i.base_calculo_icms, 0) - v.reduzida, 0)
              WHEN st.codigo_tipo_tributacao = 2 THEN 0 ELSE v.icms END,
         CASE WHEN si.codigo_tipo_tributacao = 2 THEN v.ipi ELSE 0 END,
         CASE WHEN si.codigo_tipo_tributacao = 1 THEN greatest(v.ipi - coalesce(i.base_calculo_ipi, 0), 0)
              WHEN si.codigo_tipo_tributacao = 2 THEN 0 ELSE v.ipi END
    FROM (SELECT b.mercadoria + coalesce(i.valor_ipi_nfe, 0) + coalesce(i.valor_icms_st, 0) icms, b.mercadoria ipi,
                 greatest(b.mercadoria - coalesce(i.base_calculo_icms, 0), 0) reduzida
            FROM (SELECT coalesce(i.valor_total, 0) - coalesce(i.desconto_nota, 0) + coalesce(i.valor_frete, 0)
                         + coalesce(i.despesas_acessorias, 0) mercadoria) b) v
    LEFT JOIN kovra_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
    -- the item keeps the IPI situation in three digits, the table in two
    LEFT JOIN kovra_fis.situacao_tributaria_ipi si
           ON si.operacao = 'E' AND lpad(si.codigo_situacao_ipi, 3, '0') = lpad(i.situacao_tributaria_ipi, 3, '0')
$$;
-- The credit group of a PIS or COFINS situation: 0 without credit (a situation outside 50 to
-- 66), else the item's credit type's group when it has one, else 2 (NT) for 51/61, 3 (EX) for
-- 52/62 and 1 (MI) for the others.
CREATE OR REPLACE FUNCTION kovra_fis.grupo_credito_pis_cofins(p_situacao text, p_tipo numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN coalesce(p_situacao, '') !~ '^[0-9]{1,3}$' THEN 0
              WHEN p_situacao::int NOT BETWEEN 50 AND 66 THEN 0
              WHEN p_tipo IS NOT NULL THEN p_tipo
              WHEN p_situacao::int IN (51, 61) THEN 2
              WHEN p_situacao::int IN (52, 62) THEN 3 ELSE 1 END
$$;

-- The PIS/COFINS book: an item whose situation gives credit (50 to 66) books its base and
-- value as bound to internal-market taxed revenue (MI), untaxed revenue (NT) or export (EX),
-- by its credit type's group (1xx, 2xx, 3xx), else by its situation (51/61 NT, 52/62 EX,
-- the others MI); the credit is the sum of the three. Other situations book no credit, and an
-- item without a PIS situation is not booked.
CREATE OR REPLACE FUNCTION kovra_fis.livro_pis_cofins_item(i kovra_mat.item_entrada)
RETURNS TABLE (valor_pis_mi numeric, valor_pis_nt numeric, valor_pis_ex numeric, base_pis_mi numeric, base_pis_nt numeric,
               base_pis_ex numeric, valor_cofins_mi numeric, valor_cofins_nt numeric, valor_cofins_ex numeric,
               base_cofins_mi numeric, base_cofins_nt numeric, base_cofins_ex numeric, base_credito_pis numeric,
               valor_credito_pis numeric, base_credito_cofins numeric, valor_credito_cofins numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN g.pis = 1 THEN g.valor_pis ELSE 0 END, CASE WHEN g.pis = 2 THEN g.valor_pis ELSE 0 END,
         CASE WHEN g.pis = 3 THEN g.valor_pis ELSE 0 END, CASE WHEN g.pis = 1 THEN g.base_pis ELSE 0 END,
         CASE WHEN g.pis = 2 THEN g.base_pis ELSE 0 END, CASE WHEN g.pis = 3 THEN g.base_pis ELSE 0 END,
         CASE WHEN g.cofins = 1 THEN g.valor_cofins ELSE 0 END, CASE WHEN g.cofins = 2 THEN g.valor_cofins ELSE 0 END,
         CASE WHEN g.cofins = 3 THEN g.valor_cofins ELSE 0 END, CASE WHEN g.cofins = 1 THEN g.base_cofins ELSE 0 END,
         CASE WHEN g.cofins = 2 THEN g.base_cofins ELSE 0 END, CASE WHEN g.cofins = 3 THEN g.base_cofins ELSE 0 END,
         CASE WHEN g.pis > 0 THEN g.base_pis ELSE 0 END, CASE WHEN g.pis > 0 THEN g.valor_pis ELSE 0 END,
         CASE WHEN g.cofins > 0 THEN g.base_cofins ELSE 0 END, CASE WHEN g.cofins > 0 THEN g.valor_cofins ELSE 0 END
    -- each group worked out once an item (the fence keeps the planner from repeating it in
    -- every column that reads it)
    FROM (SELECT kovra_fis.grupo_credito_pis_cofins(i.situacao_tributaria_pis, t.tipo) pis,
                 kovra_fis.grupo_credito_pis_cofins(i.situacao_tributaria_cofins, t.tipo) cofins,
                 coalesce(i.base_calculo_pis, 0) base_pis, coalesce(i.valor_pis_nfe, 0) valor_pis,
                 coalesce(i.base_calculo_cofins, 0) base_cofins, coalesce(i.valor_cofins_nfe, 0) valor_cofins
            FROM (SELECT CASE WHEN i.codigo_tipo_credito BETWEEN 100 AND 399 THEN floor(i.codigo_tipo_credito / 100) END
                         tipo) t
          OFFSET 0) g
   WHERE coalesce(i.situacao_tributaria_pis, '') <> ''
$$;
