CREATE TABLE kovra.modelo_documento_parametro (
  id_modelo_documento       numeric(10) NOT NULL REFERENCES kovra.modelo_documento(id_modelo_documento) ON DELETE CASCADE,
  nome                      varchar(60) NOT NULL,
  label                     varchar(60),
  tipo                      varchar(30),   -- Caracter, Numérico, Data, Lista de Valores
  valor_default             varchar(4000),
  tamanho                   numeric(5) DEFAULT 120,
  ordem                     numeric(5),   -- display order; the key list of a value list
  pesquisa_descricao        numeric(1) DEFAULT 0,
  parametro_interno         numeric(1) DEFAULT 0,
  id_modelo_documento_query numeric(10),
  CONSTRAINT modelo_documento_parametro_pkey PRIMARY KEY (id_modelo_documento, nome)
);
