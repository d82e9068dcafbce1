CREATE SEQUENCE kovra_fin.sq_tipo_codbar;
CREATE TABLE kovra_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY,
  codigo_banco        numeric(4) NOT NULL REFERENCES kovra_fin.banco(codigo_banco),
  descricao           varchar(60),
  codigo_barra_padrao numeric(1) DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX tipo_codbar_um_padrao ON kovra_fin.tipo_codbar (codigo_banco) WHERE (codigo_barra_padrao = (1)::numeric);
