-- Commercial sections of a client and their price table.
CREATE TABLE kovra_ven.secao_comercial (
  id_secao_comercial numeric(10) PRIMARY KEY,
  descricao          varchar(60)
);
