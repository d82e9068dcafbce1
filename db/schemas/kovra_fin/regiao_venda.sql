CREATE TABLE kovra_fin.regiao_venda (
  sequencial_regiao_venda numeric(10) PRIMARY KEY,
  nome                    varchar(60),
  sequencial_setor_venda  numeric(10)
);
