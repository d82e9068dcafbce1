-- A payment's launch form has three characters at Citibank ("071" to "083") and Safra ("DOC",
-- "TED", "CHQ", "CAB", "COB"), as the launch-form view and the title already hold them.
ALTER TABLE kovra_fin.titulo_pagar_modalidade ALTER COLUMN modalidade_pagamento TYPE varchar(3);
DO $$
BEGIN
  IF to_regclass('"kovra_fin@master".titulo_pagar_modalidade') IS NOT NULL THEN
    ALTER FOREIGN TABLE "kovra_fin@master".titulo_pagar_modalidade ALTER COLUMN modalidade_pagamento TYPE varchar(3);
  END IF;
END
$$;
