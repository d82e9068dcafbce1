UPDATE kovra_ven.produto SET id_grupo_icms = NULL, id_classificacao_fiscal = NULL WHERE sequencial_produto = 72001;
DELETE FROM kovra_ven.entidade_endereco WHERE id_entidade = 71001;
