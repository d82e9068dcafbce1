SELECT 'kovra_man.objeto_industria'::regclass,
       'kovra_man.ordem_servico'::regclass;
