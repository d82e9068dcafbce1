-- Movement species and bank histories (credits and debits of an account).
CREATE TABLE kovra_fin.especie_movimento (
  codigo_especie_movimento numeric(5) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1)   -- "C" credit, "D" debit
);
