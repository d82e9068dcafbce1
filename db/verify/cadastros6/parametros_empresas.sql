SELECT 1 / (CASE WHEN has_column_privilege('kovra_cadastro', 'kovra_ven.parametros', 'ativar_integracao_multi_cte', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra_ven.parametros', 'corte_automatico_pedido', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra_fin.parametros', 'utiliza_compensacao_financeira', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra_mat.nota_entrada_parametros',
                                           'utiliza_console_divergencia', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'data_sistema_custo_ne', 'UPDATE')
                 THEN 1 ELSE 0 END);
