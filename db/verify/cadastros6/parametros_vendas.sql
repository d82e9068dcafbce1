SELECT 1 / (CASE WHEN has_column_privilege('kovra_cadastro', 'kovra_ven.parametros', 'ativar_integracao_multi_cte', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra_ven.parametros', 'corte_automatico_pedido', 'UPDATE')
                 THEN 1 ELSE 0 END);
