-- Stand-in of KOVRA_FIN.PKG_TITULO_RECEBER.
-- FORMATANUMEROTITULORECEBER: the printable number of a receivable title: the number, the
-- separator and the installment, written with the format when one is given (an Oracle
-- number format such as '00'), else as a whole number. The company does not change it here.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.formatanumerotituloreceber"(
    p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
    p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(trim(p_numero_titulo), '')
      || CASE WHEN p_parcela IS NULL THEN ''
              ELSE coalesce(p_separador, '')
                || CASE WHEN coalesce(trim(p_formato), '') = '' THEN trunc(p_parcela)::text
                        ELSE trim(to_char(p_parcela, p_formato)) END
         END
$$;
