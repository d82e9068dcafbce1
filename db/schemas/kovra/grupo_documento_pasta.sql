CREATE TABLE kovra.grupo_documento_pasta (
  id_grupo_documento_pasta numeric(10) PRIMARY KEY,
  id_grupo_documento       numeric(10) NOT NULL,
  descricao                varchar(100)
);
