SELECT 1 / (position('obrig_aprov_receber_manuais' IN prosrc) > 0)::int FROM pg_proc
 WHERE oid = 'kovra_fin.titulo_receber_criacao'::regproc;
