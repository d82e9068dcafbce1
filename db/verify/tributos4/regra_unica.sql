SELECT recusa, valor_icms FROM kovra_fis.calculo_item_saida(0, 0, 0, 0, 0, 0, false, 0);
SELECT 'kovra_mat."pkg_item_nota_servico.tributa_item"(numeric)'::regprocedure;
