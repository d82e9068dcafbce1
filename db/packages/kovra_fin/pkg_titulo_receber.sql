-- Stand-in of KOVRA_FIN.PKG_TITULO_RECEBER.
-- FORMATANUMEROTITULORECEBER: the printable number of a receivable title: the number, the
-- separator and the installment, written with the format when one is given (an Oracle
-- number format such as '00'), else as a whole number. Without a separator or format of
-- its own the call takes the company's installment suffix parameters; a number without
-- a prefix is the installment alone.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.formatanumerotituloreceber"(
    p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
    p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(trim(p_numero_titulo), '')
      || CASE WHEN p_parcela IS NULL THEN ''
              ELSE CASE WHEN coalesce(trim(p_numero_titulo), '') = '' THEN ''
                        ELSE coalesce(nullif(p_separador, ''), nullif(p.separador_sufixo_parcela, ''), '-') END
                || CASE WHEN coalesce(trim(coalesce(nullif(p_formato, ''), p.formato_sufixo_parcela)), '') = ''
                        THEN trunc(p_parcela)::text
                        ELSE trim(to_char(p_parcela, coalesce(nullif(p_formato, ''), p.formato_sufixo_parcela))) END
         END
    FROM (SELECT 1) x LEFT JOIN kovra_fin.parametros p ON p.codigo_empresa = p_codigo_empresa
$$;
