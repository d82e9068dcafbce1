CREATE SEQUENCE kovra.sq_modelo_documento START WITH 27300;
CREATE TABLE kovra.modelo_documento (
  id_modelo_documento      numeric(10) PRIMARY KEY,
  descricao                varchar(100),
  nome_arquivo             varchar(200),   -- name of the merged document
  modelo                   bytea,   -- the office file, or the report template's text
  tipo                     varchar(1),   -- 'R' report; anything else an office document
  id_grupo_documento_pasta numeric(10)
);
