CREATE TABLE kovra_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL,
  situacao_envio               numeric(1) DEFAULT 0,
  nome_arquivo                 varchar(200)
);
