-- Declarations a carrier prints for a company's CT-e, per taker entity.
CREATE TABLE kovra_ven.documentos_transportadora (
  codigo_empresa      numeric(6) NOT NULL,
  id_entidade         numeric(10) NOT NULL,
  id_modelo_documento numeric(10) NOT NULL,
  CONSTRAINT documentos_transportadora_pkey PRIMARY KEY (codigo_empresa, id_entidade, id_modelo_documento)
);
