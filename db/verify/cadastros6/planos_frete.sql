SELECT 1 / (CASE WHEN has_table_privilege('kovra_cadastro', 'kovra_ven.transp_parametros_regras', 'INSERT')
                  AND has_table_privilege('kovra_cadastro', 'kovra_ven.transp_parametros_parcelas', 'DELETE')
                  AND has_column_privilege('kovra_cadastro', 'kovra.config_kovra', 'utiliza_fechamento_fin_frete', 'UPDATE')
                 THEN 1 ELSE 0 END);
