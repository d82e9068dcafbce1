DELETE FROM kovra.traducao_erro WHERE padrao = 'nota_saida_numero_unico';
DROP INDEX kovra_mat.nota_saida_numero_unico;
