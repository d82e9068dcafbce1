CREATE TABLE kovra.modelo_documento_query (
  id_modelo_documento_query numeric(10) PRIMARY KEY,
  id_modelo_documento       numeric(10) NOT NULL REFERENCES kovra.modelo_documento(id_modelo_documento) ON DELETE CASCADE,
  nome                      varchar(60),
  comando_sql               text,
  id_query_master           numeric(10),   -- empty for a master query
  pesquisa                  numeric(1) DEFAULT 0   -- 1: a parameter's lookup, never a data source
);
