-- The loose sheets' plant (Calvisa's loose-sheet guide and certificate) prints its SIF number
-- in the sheet's origin establishment: a setting of the installation (no value: the loose-sheet
-- form says so and prints nothing).
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS sif_planta_avulsa varchar(10);
