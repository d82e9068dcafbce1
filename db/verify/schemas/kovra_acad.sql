SELECT 'kovra_acad.curso'::regclass,
       'kovra_acad.matricula'::regclass,
       'kovra_acad.pessoa'::regclass,
       'kovra_acad.serie'::regclass;
