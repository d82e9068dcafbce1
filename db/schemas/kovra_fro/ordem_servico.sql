CREATE TABLE kovra_fro.ordem_servico (
  sequencial_ordem_servico numeric(10) PRIMARY KEY,
  codigo_equipamento       numeric(10) NOT NULL,
  data_abertura            oracle.date,
  data_encerramento        oracle.date
);
