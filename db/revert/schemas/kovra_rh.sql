DROP TABLE IF EXISTS kovra_rh.parametro_pagamento_inss CASCADE;
DROP TABLE IF EXISTS kovra_rh.funcionario_subordinado CASCADE;
DROP TABLE IF EXISTS kovra_rh.funcionario CASCADE;
