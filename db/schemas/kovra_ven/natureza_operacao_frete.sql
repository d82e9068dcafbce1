-- The CFOP of a freight between two states, per company.
CREATE TABLE kovra_ven.natureza_operacao_frete (
  id_natureza_operacao_frete numeric(10) PRIMARY KEY,
  codigo_empresa             numeric(6),
  uf_remetente               varchar(2),
  uf_destinatario            varchar(2),
  codigo_natureza_operacao   numeric(10)
);
