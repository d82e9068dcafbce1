-- Stand-ins the acquirer keys of the load-list detail call.

-- PKG_CLIENTE.RETORNA_NOME_CLIENTE: the customer's name as the company knows it.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.retorna_nome_cliente"(p_codigo_cliente numeric, p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT razao_social FROM kovra_fin.cliente WHERE codigo_cliente = p_codigo_cliente
$$;

-- PKG_NOTA_FISCAL.GERAR_NFE: regenerates the electronic data of an outbound note; the
-- stand-in marks the note so that the regeneration can be seen.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.gerar_nfe"(p_sequencial_nota_fiscal numeric, p_tipo varchar, p_gera numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE kovra_mat.nota_saida SET nfe_gerada = coalesce(nfe_gerada, 0) + 1 WHERE sequencial_nota_saida = p_sequencial_nota_fiscal
$$;
