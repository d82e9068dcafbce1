SELECT 1 / (CASE WHEN has_table_privilege('kovra_cadastro', 'kovra_fis.parametro_imp_ent_ipi', 'INSERT')
                  AND has_table_privilege('kovra_cadastro', 'kovra_fis.parametro_imp_ent_ipi', 'UPDATE')
                  AND has_table_privilege('kovra_cadastro', 'kovra_fis.parametro_imp_ent_ipi', 'DELETE')
                 THEN 1 ELSE 0 END);
