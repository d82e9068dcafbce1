-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.cte, kovra_fis.cte_viagem_pedido, kovra_fis.cte_viagem, kovra.modelo_documento_parametro, kovra.modelo_documento_query, kovra.modelo_documento, kovra.grupo_documento_usuario, kovra.grupo_documento_pasta CASCADE;
