-- Connection parameters the host publishes for the modules before DBSync, on the
-- connection it then hands them: the rows belong to that session (see db/rights.sql).
CREATE TABLE kovra.kovra_session (
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric,
  sessao  text DEFAULT kovra.sessao_atual() NOT NULL
);
