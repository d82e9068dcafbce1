-- Stand-in of KOVRA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM: the note's automatic tax
-- lines (origin 'A') rebuilt from its items, one per tax, CFOP and taxation; the lines keyed
-- by hand ('M') and the other taxes stay. ICMS is taxed when the item's situation is, else
-- exempt; a DIFAL item adds its difference line. The call is recorded in
-- KOVRA_MAT.PKG_NOTA_ENTRADA_CHAMADA.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_tributacao_entrada.gera_tributacao_item"(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO kovra_mat.pkg_nota_entrada_chamada (rotina, argumento) VALUES ('GERA_TRIBUTACAO_ITEM', p_sequencial_nota_entrada);
  DELETE FROM kovra_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND coalesce(origem, 'A') = 'A'
     AND id_tipo_imposto IN (1, 2, 3, 4, 11);
  INSERT INTO kovra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, id_tipo_imposto,
         codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, diferencial_aliquota,
         origem, destacado)
  SELECT nextval('kovra_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, l.tipo, l.tributacao, l.cfop,
         l.base, l.aliquota, l.valor, l.diferencial, 'A', 1
    FROM (SELECT 1 tipo, CASE WHEN coalesce(s.codigo_tipo_tributacao, 0) = 1 THEN 1 ELSE 2 END tributacao,
                 i.codigo_natureza_operacao cfop, sum(coalesce(i.base_calculo_icms, 0)) base, max(coalesce(i.icms, 0)) aliquota,
                 sum(coalesce(i.valor_icms_nfe, 0)) valor, NULL::numeric diferencial
            FROM kovra_mat.item_entrada i
            LEFT JOIN kovra_fis.situacao_tributaria s ON s.codigo_situacao_tributaria = i.codigo_situacao_tributaria
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY 2, 3
          UNION ALL
          SELECT 1, 4, i.codigo_natureza_operacao, sum(i.base_diferencial_aliquota), max(i.diferencial_aliquota),
                 sum(i.valor_diferencial_aliquota), max(i.diferencial_aliquota)
            FROM kovra_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND coalesce(i.valor_diferencial_aliquota, 0) > 0
           GROUP BY 3
          UNION ALL
          SELECT t.tipo, 1, i.codigo_natureza_operacao, sum(t.base), max(t.aliquota), sum(t.valor), NULL
            FROM kovra_mat.item_entrada i
            CROSS JOIN LATERAL (VALUES (2, i.base_calculo_ipi, i.ipi, i.valor_ipi_nfe),
                                       (3, i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe),
                                       (4, i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe),
                                       (11, i.base_calculo_iss, i.aliquota_iss, i.valor_iss)) t(tipo, base, aliquota, valor)
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND coalesce(t.valor, 0) > 0
           GROUP BY 1, 3) l;
END $$;
