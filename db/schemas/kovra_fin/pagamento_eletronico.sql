-- Cancelled electronic payments and cancelled settlements of a title, and how many
-- approvals a company's titles go through.
CREATE TABLE kovra_fin.pagamento_eletronico (
  sequencial_pagamento numeric(10) PRIMARY KEY,
  numero_pagamento     numeric(10),
  data_pagamento       oracle.date
);
