-- Material groups and the material's own unit weights.
CREATE TABLE kovra_mat.grupo (
  codigo_grupo                 numeric(6) PRIMARY KEY,
  nome                         varchar(60) NOT NULL,
  -- A material group names the consumption accounts its direct-application items may take: one
  -- fixed account, the accounts listed for it, or all of them.
  codigo_familia               numeric(5),
  codigo_empenho               varchar(20),
  permite_todas_contas_consumo numeric(1) DEFAULT 0
);
