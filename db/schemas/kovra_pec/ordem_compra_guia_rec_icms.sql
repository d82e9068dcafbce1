CREATE TABLE kovra_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric(10) NOT NULL,
  numero_guia          varchar(30)
);
