-- Audit log.
CREATE TABLE kovra.log_kovra (
  usuario        varchar(30),
  data           oracle.date,
  form           varchar(100),
  action         varchar(20),
  observacao     varchar(4000),
  campo          varchar(100),
  valor_anterior varchar(4000),
  valor_atual    varchar(4000)
);
CREATE INDEX log_kovra_form ON kovra.log_kovra (form, data);
