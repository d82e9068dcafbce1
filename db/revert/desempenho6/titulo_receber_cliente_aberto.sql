DROP INDEX IF EXISTS kovra_fin.titulo_receber_cliente_aberto;
