-- Stand-ins of the situation routines of KOVRA_NFE.PKG_NOTA_FISCAL the NF-e sending calls.

-- A note the tax authority denied.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.denegar_nfe_facade"(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
END $$;

-- A note whose carrier is named must name one that exists.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.validaregratransportadora"(p_id_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE v_transp numeric;
BEGIN
  SELECT sequencial_transportadora INTO v_transp FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota;
  IF v_transp IS NOT NULL AND NOT EXISTS (SELECT 1 FROM kovra_ven.transportadora
                                           WHERE sequencial_transportadora = v_transp) THEN
    RAISE EXCEPTION 'Transportadora % da nota % não cadastrada', v_transp, p_id_nota;
  END IF;
END $$;
