CREATE TABLE kovra_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(6),
  data                 oracle.date,
  valor                numeric(15,2)
);
