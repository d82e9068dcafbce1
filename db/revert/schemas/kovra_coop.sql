DROP TABLE IF EXISTS kovra_coop.propriedade_rural CASCADE;
