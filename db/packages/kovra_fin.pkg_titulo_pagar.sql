-- Stand-in of KOVRA_FIN.PKG_TITULO_PAGAR.
-- LIBERACAOVENCIMENTOPAGAR: 1 when a short due date of the payable title was released to
-- the user (KOVRA_FIN.LIBERACAO_VENCIMENTO_PAGAR), 0 when it was not.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.liberacaovencimentopagar"(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
    p_usuario_liberado varchar, p_data_vencimento oracle.date) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM kovra_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND upper(l.usuario_liberado) = upper(trim(p_usuario_liberado))
              AND trunc(l.data_vencimento) = trunc(p_data_vencimento))
         THEN 1 ELSE 0 END::numeric
$$;
