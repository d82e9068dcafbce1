-- 'B' blocks the table from its date on.
CREATE TABLE kovra_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco numeric(10) PRIMARY KEY,
  sequencial_tabela_preco    numeric(10) NOT NULL,
  data                       oracle.date NOT NULL,
  situacao                   varchar(1)
);
