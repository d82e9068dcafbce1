CREATE TABLE kovra_fis.mdfe_seguro (
  id_mdfe_seguro     numeric(10) PRIMARY KEY,
  id_mdfe            numeric(10) NOT NULL,
  responsavel_seguro numeric(1),
  cnpj_responsavel   varchar(18),
  nome_seguradora    varchar(30),
  cnpj_seguradora    varchar(18),
  numero_apolice     varchar(20)
);
