-- The leave of the treasury's routines for one payable, good in its own transaction only while
-- the routine runs: 'A' its approval state and history (visto, approval, their undo), 'P' a
-- payment. The clerks have no right on it: only the routines write it, only the rules read it.
CREATE TABLE kovra_fin.licenca_titulo_pagar (
  sequencial_titulo_pagar numeric(10) NOT NULL,
  acao                    varchar(1) NOT NULL CHECK (acao IN ('A', 'P')),
  transacao               xid8 NOT NULL DEFAULT pg_current_xact_id(),
  PRIMARY KEY (sequencial_titulo_pagar, acao, transacao)
);
