-- What the dot-matrix slip layouts read beyond the slip query: the cooperative installations'
-- code and the titles' note numbers kept as observations.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric(6);
-- (the trade bills read them too)
CREATE TABLE IF NOT EXISTS kovra_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(10) PRIMARY KEY,
  sequencial_titulo_receber    numeric(10) NOT NULL,
  observacao1                  varchar(100),
  observacao2                  varchar(100),
  observacao3                  varchar(100),
  observacao4                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON kovra_fin.titulo_receber_observacao (sequencial_titulo_receber);
