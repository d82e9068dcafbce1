SELECT 1 / (CASE WHEN has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'imprime_guia_transito', 'UPDATE')
                  AND has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'plano_contas_unificado', 'UPDATE')
                  AND NOT has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'imprime_duplicata', 'UPDATE')
                 THEN 1 ELSE 0 END);
