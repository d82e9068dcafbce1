CREATE SEQUENCE kovra_ven.sq_entidade_email;
CREATE TABLE kovra_ven.entidade_email (
  id_entidade_email numeric(10) PRIMARY KEY,
  id_entidade       numeric(10) NOT NULL REFERENCES kovra_ven.entidade(id_entidade),
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON kovra_ven.entidade_email (id_entidade);
