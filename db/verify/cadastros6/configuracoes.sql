SELECT 1 / (CASE WHEN has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'inicio_imposto_entrada_auto', 'UPDATE')
                 THEN 1 ELSE 0 END);
