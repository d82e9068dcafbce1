CREATE TABLE kovra_man.ordem_servico (
  sequencial_ordem_servico numeric(10) PRIMARY KEY,
  descricao                varchar(255),
  data_abertura            oracle.date,
  data_encerramento        oracle.date
);
