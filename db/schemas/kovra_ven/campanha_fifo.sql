-- FIFO campaigns: the oldest stock of a product sold at its own price, for some agents
-- and price tables, within a validity.
CREATE TABLE kovra_ven.campanha_fifo (
  id_campanha_fifo      numeric(10) PRIMARY KEY,
  codigo_empresa        numeric(6) NOT NULL,
  id_faixa_fifo         numeric(10),
  descricao             varchar(60),
  data_vigencia_inicial oracle.date,
  data_vigencia_final   oracle.date
);
