-- Roscalia's transit guide prints its plant's SIF number after "S.I.F.: ": a setting of the
-- installation (no value: the guide says so and prints nothing).
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS sif_planta_roscalia varchar(10);
