-- KOVRA: the system tables.

-- Connection parameters the host publishes for the modules before DBSync.
CREATE TABLE kovra.kovra_session (
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric
);
