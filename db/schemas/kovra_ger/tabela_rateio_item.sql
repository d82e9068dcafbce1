CREATE TABLE kovra_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10) PRIMARY KEY,
  id_tabela_rateio      numeric(10) NOT NULL REFERENCES kovra_ger.tabela_rateio(id_tabela_rateio),
  codigo_empenho        varchar(20) NOT NULL,
  codigo_objeto_custo   numeric(10),
  percentual            numeric(7,4) NOT NULL
);
