SELECT supplier_logotipo FROM kovra_fin.tipo_analise_credito WHERE false;
