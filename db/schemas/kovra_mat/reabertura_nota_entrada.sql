-- The reopening routine's leave for one closed incoming invoice, good in its own transaction
-- only. The clerks have no right on it: only the routine writes it, only the note's rule reads it.
CREATE TABLE kovra_mat.reabertura_nota_entrada (
  sequencial_nota_entrada        numeric(10) NOT NULL,
  transacao                      xid8 NOT NULL DEFAULT pg_current_xact_id(),
  PRIMARY KEY (sequencial_nota_entrada, transacao)
);
