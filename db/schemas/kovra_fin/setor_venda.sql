-- Sales sectors and regions, and the users of a region.
CREATE TABLE kovra_fin.setor_venda (
  sequencial_setor_venda numeric(10) PRIMARY KEY,
  descricao              varchar(60)
);
