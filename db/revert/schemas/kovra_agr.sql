DROP TABLE IF EXISTS kovra_agr.receituario CASCADE;
DROP TABLE IF EXISTS kovra_agr.propriedade_rural CASCADE;
DROP TABLE IF EXISTS kovra_agr.emissao_receituario CASCADE;
DROP TABLE IF EXISTS kovra_agr.agronomo_art CASCADE;
DROP TABLE IF EXISTS kovra_agr.agronomo CASCADE;
