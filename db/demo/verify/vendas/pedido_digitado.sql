-- fails (division by zero) while the loin has no ICMS group or the emporium no street
SELECT 1 / count(*)::int FROM kovra_ven.produto WHERE sequencial_produto = 72001 AND id_grupo_icms IS NOT NULL;
SELECT 1 / count(*)::int FROM kovra_ven.entidade_endereco WHERE id_entidade = 71001;
