SELECT 'kovra_rh.funcionario'::regclass,
       'kovra_rh.funcionario_subordinado'::regclass,
       'kovra_rh.parametro_pagamento_inss'::regclass;
