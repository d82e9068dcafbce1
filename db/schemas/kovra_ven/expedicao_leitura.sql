-- The cartons read at expedition, per outbound note.
CREATE TABLE kovra_ven.expedicao_leitura (
  id_expedicao_leitura  numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10) NOT NULL,
  codigo_produto        varchar(20),
  descricao_produto     varchar(100),
  codigo_barras         varchar(60),
  peso_liquido          numeric(15,3),
  data_producao         oracle.date,
  data_leitura          oracle.date
);
