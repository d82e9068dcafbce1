SELECT 1 / count(*) FROM (SELECT FROM kovra.grupo_documento_pasta LIMIT 1) r;
