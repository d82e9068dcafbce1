-- Stand-in of KOVRA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL: the digitable lines of the
-- load list's bank slips go into the DANFE; the stand-in has no slips of its own to read.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.atualiza_linha_digitavel"(p_sequencial_romaneio numeric, p_codigo_empresa numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM kovra_mat.nota_saida WHERE sequencial_romaneio = p_sequencial_romaneio AND codigo_empresa = p_codigo_empresa;
END $$;
