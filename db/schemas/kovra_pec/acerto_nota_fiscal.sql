CREATE TABLE kovra_pec.acerto_nota_fiscal (
  id_acerto               numeric(10) NOT NULL REFERENCES kovra_pec.acerto(id_acerto),
  sequencial_nota_entrada numeric(10) NOT NULL,
  tipo_nota               varchar(1)   -- F producer's note, P purchase note
);
