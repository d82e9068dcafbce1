-- Slaughter destinations (markets) of a carcass item.
CREATE TABLE kovra_pec.destino_abate (
  id_destino_abate numeric(10) PRIMARY KEY,
  descricao        varchar(60),
  ativo            numeric(1) DEFAULT 1,
  sigla            varchar(10)
);
