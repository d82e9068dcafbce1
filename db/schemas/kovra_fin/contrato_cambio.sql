CREATE TABLE kovra_fin.contrato_cambio (
  id_contrato_cambio      numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10),
  valor_cambio            numeric(15,4)
);
