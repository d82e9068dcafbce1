-- A purchase order's goods counted at the dock, closed by a user; its items may have no material yet.
CREATE TABLE kovra_mat.conferencia_fisica_oc (
  id_conferencia_fisica_oc numeric(10) PRIMARY KEY,
  codigo_fornecedor        numeric(10),
  serie                    varchar(3),
  nota_fiscal              numeric(9),
  ano_ordem_compra         numeric(4),
  numero_ordem_compra      numeric(10),
  usuario_fechamento       varchar(30),
  data_fechamento          oracle.date
);
