-- The Ferunda plant's federal inspection number, which its certificate and guide print for a
-- note without a brand.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS sif_planta_ferunda varchar(10);
