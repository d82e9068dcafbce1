-- Stand-in of KOVRA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL: the digitable lines of the
-- load list's bank slips go into the DANFE; the stand-in has no slips of its own to read.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.atualiza_linha_digitavel"(p_sequencial_romaneio numeric, p_codigo_empresa numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM kovra_mat.nota_saida WHERE sequencial_romaneio = p_sequencial_romaneio AND codigo_empresa = p_codigo_empresa;
END $$;

-- Stand-in of KOVRA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA: the digitable line of a note's
-- bank slip; the stand-in has no slips, so a note has none.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.linha_digitavel_nota"(p_sequencial_nota numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CAST(NULL AS varchar) FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota
$$;
