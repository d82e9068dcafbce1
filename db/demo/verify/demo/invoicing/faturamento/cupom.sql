SELECT 1 / count(*) FROM (SELECT FROM kovra_pdv.modelo_documento_efd LIMIT 1) r;
