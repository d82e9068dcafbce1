-- The Tesmoro plant's federal inspection number, which its certificate prints for a note
-- without a brand.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS sif_planta_tesmoro varchar(10);
