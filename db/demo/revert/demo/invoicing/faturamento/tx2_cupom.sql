-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pdv.tef_operacao, kovra_pdv.natureza_operacao CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pdv.cupom_recebimento, kovra_pdv.cupom_item, kovra_pdv.cupom, kovra_pdv.forma_pagamento, kovra_pdv.cartao_operadora, kovra_pdv.propriedade_rural, kovra_pdv.cliente CASCADE;
