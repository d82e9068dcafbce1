-- What the dot-matrix slip layouts read beyond the slip query: the cooperative installations'
-- code and the titles' note numbers kept as observations.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric(6);
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receber_observacao (
  sequencial_titulo_receber numeric(10) NOT NULL
);
ALTER TABLE kovra_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao2 varchar(100);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON kovra_fin.titulo_receber_observacao (sequencial_titulo_receber);
