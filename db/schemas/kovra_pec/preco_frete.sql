-- Freight prices of a company by destination city (KOVRA_FIN.CIDADE, as a postal code gives
-- it) and freight type (1 meat, 2 meal, 3 tallow): the price per tonne, the toll and the ICMS
-- rate on the freight.
CREATE TABLE kovra_pec.preco_frete (
  id_preco_frete     numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(6) NOT NULL,
  codigo_cidade      numeric(10),
  complemento_cidade varchar(100),
  tipo_frete         numeric(1),
  valor_frete        numeric(15,4),
  valor_pedagio      numeric(15,2),
  aliquota_icms      numeric(7,4)
);
CREATE INDEX preco_frete_cidade ON kovra_pec.preco_frete (codigo_empresa, codigo_cidade);
