SELECT 1 / (CASE WHEN character_maximum_length >= 3 THEN 1 ELSE 0 END)
  FROM information_schema.columns
 WHERE table_schema = 'kovra_fin' AND table_name = 'titulo_pagar_modalidade' AND column_name = 'modalidade_pagamento';
