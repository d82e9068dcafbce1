-- Stock transfers written as an outbound note.
CREATE TABLE kovra_mat.transferencia (
  id_transferencia      numeric(10) PRIMARY KEY,
  sequencial_nota_saida numeric(10),
  data_transferencia    oracle.date
);
