-- Stand-ins the acquirer keys of the load-list detail call.

-- PKG_CLIENTE.RETORNA_NOME_CLIENTE: the customer's name as the company knows it.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_cliente.retorna_nome_cliente"(p_codigo_cliente numeric, p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT razao_social FROM kovra_fin.cliente WHERE codigo_cliente = p_codigo_cliente
$$;
