SELECT 'kovra_agr.agronomo'::regclass,
       'kovra_agr.agronomo_art'::regclass,
       'kovra_agr.emissao_receituario'::regclass,
       'kovra_agr.propriedade_rural'::regclass,
       'kovra_agr.receituario'::regclass;
