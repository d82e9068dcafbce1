DELETE FROM kovra_fis.empresa_beneficio_icms WHERE codigo_empresa = 1 AND codigo_situacao_tributaria = '010';
DELETE FROM kovra_ven.item_preco WHERE sequencial_produto IN (72901, 72902);
DELETE FROM kovra_ven.produto WHERE sequencial_produto IN (72901, 72902);
DELETE FROM kovra_ven.item_grupo_icms WHERE id_grupo_icms IN (72901, 72902);
DELETE FROM kovra_ven.grupo_icms WHERE id_grupo_icms IN (72901, 72902);
DELETE FROM kovra_fis.classificacao_fiscal WHERE id_classificacao_fiscal IN (72901, 72902);
DELETE FROM kovra_mat.material WHERE codigo_material IN (72901, 72902);
