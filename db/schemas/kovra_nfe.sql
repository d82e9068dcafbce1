-- KOVRA_NFE: electronic fiscal documents.

CREATE TABLE kovra_nfe.nota_fiscal (
  id_nota_fiscal numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  modelo         varchar(2),
  serie          numeric(3),
  numero         numeric(9),
  chave_acesso   varchar(44),
  situacao       varchar(1),    -- 'A' authorised
  forma_emissao  numeric(1)     -- 1 normal emission
);
