-- What the "Nota Entrada" / "Compensação" page, the conversions and the advance titles
-- of a title read: settlements paid with advance titles, the conversions' headers, the
-- trip advances (an advance of a trip is not compensated here), the company's occurrence
-- that compensates an advance, a cattle settlement's date, the purchase orders of a note.
CREATE TABLE kovra_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar           numeric(10) NOT NULL,   -- the title paid
  sequencial_titulo_adiantamento    numeric(10) NOT NULL,   -- the advance title that paid it
  codigo_fornecedor                 numeric(10),
  valor_pago                        numeric(15,2)
);
