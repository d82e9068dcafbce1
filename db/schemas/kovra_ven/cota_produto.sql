-- Sales quotas: how many boxes of a product a region (and a sector, when given) may sell
-- within a period, or under a FIFO campaign.
CREATE TABLE kovra_ven.cota_produto (
  id_cota_produto         numeric(10) PRIMARY KEY,
  codigo_empresa          numeric(6) NOT NULL,
  sequencial_produto      numeric(10) NOT NULL,
  sequencial_regiao_venda numeric(10),
  sequencial_setor_venda  numeric(10),
  id_campanha_fifo        numeric(10),
  data_inicial            oracle.date NOT NULL,
  data_final              oracle.date NOT NULL,
  quantidade              numeric(15,3) NOT NULL
);
