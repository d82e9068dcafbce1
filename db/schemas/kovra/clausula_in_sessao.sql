-- Key lists (KOVRA.CLAUSULA_IN): Oracle's session-private temporary table. Rows live in a
-- table keyed by session; the view of the ERP's name shows and changes the rows of the
-- current session only, and inserts through it take the session key by default.
CREATE TABLE kovra.clausula_in_sessao (
  sessao   text DEFAULT kovra.sessao_atual() NOT NULL,
  chave    numeric(5) NOT NULL,
  numero   numeric,
  data     oracle.date,
  caracter varchar(4000)
);
CREATE INDEX clausula_in_sessao_chave ON kovra.clausula_in_sessao (sessao, chave);
