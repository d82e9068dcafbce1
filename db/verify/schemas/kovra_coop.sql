SELECT 'kovra_coop.propriedade_rural'::regclass;
