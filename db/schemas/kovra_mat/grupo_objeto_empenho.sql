CREATE TABLE kovra_mat.grupo_objeto_empenho (
  codigo_familia numeric(5) NOT NULL,
  codigo_grupo   numeric(5) NOT NULL,
  codigo_empenho varchar(20) NOT NULL,
  CONSTRAINT grupo_objeto_empenho_pkey PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
