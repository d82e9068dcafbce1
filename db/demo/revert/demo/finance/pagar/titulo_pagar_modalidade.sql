-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.item_pagamento_eletronico, kovra_mat.fornecedor, kovra_fin.titulo_pagar_modalidade, kovra_fin.titulo_pagar, kovra_rh.parametro_pagamento_inss, kovra_fin.banco CASCADE;
