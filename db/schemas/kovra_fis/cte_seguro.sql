-- Insurance: responsible 4 is the issuer, whose insurer endorses the CT-e.
CREATE TABLE kovra_fis.cte_seguro (
  id_cte_seguro            numeric(10) PRIMARY KEY,
  id_cte                   numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  responsavel_seguro       numeric(1),
  id_seguradora            numeric(10),
  numero_apolice           varchar(20),
  numero_averbacao         varchar(40),
  situacao_averbacao       varchar(1),   -- P pending, A endorsed, C cancelled
  valor_carga              numeric(15,2),
  origem_averbacao         varchar(1),   -- A: endorsed by the manager
  xml_retorno_averbacao    text,
  xml_retorno_cancelamento text,
  usuario_averbacao        varchar(30),
  data_averbacao           oracle.date,
  usuario_cancelamento     varchar(30),
  data_cancelamento        oracle.date
);
