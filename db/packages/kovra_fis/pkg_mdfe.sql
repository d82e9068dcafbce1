-- Stand-in of KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(load list, automatic): an open
-- MDF-e for an invoiced load list that has none yet, with its notes' value and weight.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_mdfe.faturar_mdfe_romaneio"(p_sequencial_romaneio numeric, p_automatico numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM kovra_fis.mdfe WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao <> 'C') THEN RETURN; END IF;
  INSERT INTO kovra_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, situacao, forma_emissao, data_emissao, valor_total, peso_total)
  SELECT nextval('kovra_fis.sq_mdfe'), r.codigo_empresa, r.sequencial_romaneio, 'D', 1, oracle.sysdate(),
         (SELECT coalesce(sum(n.valor_total), 0) FROM kovra_mat.nota_saida n WHERE n.sequencial_romaneio = r.sequencial_romaneio),
         (SELECT coalesce(sum(i.peso), 0) FROM kovra_ven.item_saida_produto i JOIN kovra_mat.nota_saida n
              ON n.sequencial_nota_saida = i.sequencial_nota_saida WHERE n.sequencial_romaneio = r.sequencial_romaneio)
    FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = p_sequencial_romaneio;
END $$;
