CREATE TABLE kovra_mat.entrada_transferencia (
  id_entrada_transferencia numeric(10) PRIMARY KEY,
  sequencial_nota_entrada  numeric(10) NOT NULL
);
CREATE INDEX entrada_transferencia_nota ON kovra_mat.entrada_transferencia (sequencial_nota_entrada);
