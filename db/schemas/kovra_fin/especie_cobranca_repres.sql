-- The minimum order of a representative per collection species, and the species a customer
-- may use of its own.
CREATE TABLE kovra_fin.especie_cobranca_repres (
  codigo_representante numeric(10) NOT NULL,
  id_especie_cobranca  numeric(5) NOT NULL,
  pedido_minimo        numeric(15,2) DEFAULT 0,
  CONSTRAINT especie_cobranca_repres_pkey PRIMARY KEY (codigo_representante, id_especie_cobranca)
);
