SELECT 1 / count(*) FROM pg_trigger WHERE tgname IN ('protege_titulo_pagar', 'protege_conta_modalidade', 'protege_pagamento_titulo');
