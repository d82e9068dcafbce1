-- Replication mode of the master database: the calls are recorded in the session so
-- that the writes that must run inside it can be checked.
CREATE TABLE kovra.pkg_rpl_chamada (
  sessao text DEFAULT kovra.sessao_atual() NOT NULL,
  quando timestamp DEFAULT clock_timestamp() NOT NULL,
  acao   varchar(30) NOT NULL
);
