SELECT 1 / count(*) FROM pg_trigger WHERE tgname IN ('protege_aprovacao_titulo_pagar', 'protege_novo_pagamento_titulo');
SELECT sequencial_titulo_pagar, acao, transacao FROM kovra_fin.licenca_titulo_pagar WHERE false;
SELECT 'kovra_fin.paga_titulo_pagar(numeric, numeric, numeric, varchar)'::regprocedure,
       'kovra_fin.vista_titulo_pagar(numeric)'::regprocedure, 'kovra_fin.aprova_titulo_pagar(numeric)'::regprocedure,
       'kovra_fin.desfaz_aprovacao_titulo_pagar(numeric)'::regprocedure,
       'kovra_fin.aprova_parcela_transportadora(numeric)'::regprocedure;
