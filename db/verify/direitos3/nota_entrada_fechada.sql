SELECT 1 / count(*) FROM pg_proc WHERE proname = 'reabre_nota_entrada' AND prosrc LIKE '%apuracao_icms%';
