DROP INDEX IF EXISTS kovra_fin.titulo_receber_aberto_chave;
