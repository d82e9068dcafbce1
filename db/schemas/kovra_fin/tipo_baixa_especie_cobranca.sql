-- A collection species whose titles a settlement type may not settle.
CREATE TABLE kovra_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   numeric(5) NOT NULL,
  id_especie_cobranca numeric(5) NOT NULL,
  CONSTRAINT tipo_baixa_especie_cobranca_pkey PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
