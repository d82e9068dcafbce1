SELECT 'kovra_fro.proprietario'::regclass,
       'kovra_fro.equipamento'::regclass,
       'kovra_fro.marca'::regclass,
       'kovra_fro.ordem_servico'::regclass,
       'kovra_fro.parametro_empresa'::regclass,
       'kovra_fro.tipo_despesa'::regclass,
       'kovra_fro.tipo_frota'::regclass;
