SELECT 'kovra_fin.titulo_receber_cliente_aberto'::regclass;
