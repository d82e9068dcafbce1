CREATE TABLE kovra_fin.historico_bancario (
  codigo_historico_bancario numeric(5) PRIMARY KEY,
  descricao                 varchar(60),
  codigo_especie_movimento  numeric(5) REFERENCES kovra_fin.especie_movimento(codigo_especie_movimento),
  permite_alterar_especie   numeric(1) DEFAULT 0
);
