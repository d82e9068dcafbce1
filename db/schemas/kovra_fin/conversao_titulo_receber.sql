-- Conversions of titles into new titles.
CREATE SEQUENCE kovra_fin.sq_conversao_titulo_receber START WITH 1000;
CREATE TABLE kovra_fin.conversao_titulo_receber (
  sequencial_conversao numeric(10) PRIMARY KEY,
  data                 oracle.date,
  codigo_tipo_baixa    numeric(5),
  -- A conversion into new titles: the customer it was made for, a key of its own on each item
  -- (an origin item names the converted title, a destination item the new one), and what a new
  -- title carries besides the older columns.
  codigo_cliente       numeric(10)
);
