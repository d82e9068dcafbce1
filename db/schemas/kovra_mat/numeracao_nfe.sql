-- Last NF-e number of each company and series, taken under a row lock.
CREATE TABLE kovra_mat.numeracao_nfe (
  codigo_empresa numeric(6) NOT NULL,
  serie          varchar(3) NOT NULL,
  ultimo_numero  numeric(9) DEFAULT 0 NOT NULL,
  CONSTRAINT numeracao_nfe_pkey PRIMARY KEY (codigo_empresa, serie)
);
