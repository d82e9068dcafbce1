-- Payments (group YA): tpag as the layout's code; a card payment carries the card's data.
CREATE TABLE kovra_nfe.nota_fiscal_pagamento (
  id_nota_fiscal     numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal(id_nota_fiscal) ON DELETE CASCADE,
  indicador          numeric(1),
  tpag               varchar(2) NOT NULL,
  valor              numeric(15,2) NOT NULL,
  tipo_integracao    numeric(1),
  cnpj_credenciadora varchar(14),
  bandeira           varchar(2),
  autorizacao        varchar(128)
);
