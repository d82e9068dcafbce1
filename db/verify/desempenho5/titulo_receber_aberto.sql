SELECT 'kovra_fin.titulo_receber_aberto_chave'::regclass;
