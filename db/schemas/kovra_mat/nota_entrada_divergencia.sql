-- What the incoming invoice's divergence check, its release and its closing and reopening
-- read and write: the divergences the validation records, the purchasing console's
-- occurrences, the users who may release, the finished inventories and the closed ledger
-- periods that lock a note, the return batches and receptions a closing stamps.
CREATE SEQUENCE kovra_mat.sq_nota_entrada_divergencia;
CREATE TABLE kovra_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric(10) PRIMARY KEY,
  sequencial_nota_entrada     numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada(sequencial_nota_entrada) ON DELETE CASCADE,
  descricao                   varchar(500),
  valor_a                     numeric(15,4),
  valor_b                     numeric(15,4),
  tipo                        varchar(1) NOT NULL,   -- O blocks the closing, A warns
  tipo_divergencia            varchar(2),   -- RF physical reception, NO order, NF goods
  situacao                    varchar(1) DEFAULT 'P'   -- R resolved
);
CREATE INDEX nota_entrada_divergencia_nota ON kovra_mat.nota_entrada_divergencia (sequencial_nota_entrada);
