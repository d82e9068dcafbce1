REVOKE INSERT, UPDATE, DELETE ON kovra_fis.parametro_imp_ent_ipi FROM kovra_cadastro;
