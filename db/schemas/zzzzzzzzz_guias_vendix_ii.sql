-- Hestane's transit guide prints its plant's four-digit SIF number after its firm's name: a
-- setting of the installation (no value: the guide says so and prints nothing).
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS sif_planta_hestane varchar(10);
