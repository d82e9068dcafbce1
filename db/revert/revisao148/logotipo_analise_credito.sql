ALTER TABLE kovra_fin.tipo_analise_credito DROP COLUMN supplier_logotipo;
