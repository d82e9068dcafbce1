CREATE TABLE kovra_ven.layout_imp_campo (
  id_layout_imp_campo    numeric(10) PRIMARY KEY,
  id_layout_imp_registro numeric(10) NOT NULL REFERENCES kovra_ven.layout_imp_registro(id_layout_imp_registro),
  nome                   varchar(30) NOT NULL,
  posicao_inicial        numeric(5) NOT NULL,   -- counted from 1
  tamanho                numeric(5) NOT NULL
);
