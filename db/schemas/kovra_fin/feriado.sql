CREATE TABLE kovra_fin.feriado (
  data           oracle.date NOT NULL,
  codigo_empresa numeric(6),   -- null: every company
  descricao      varchar(60)
);
