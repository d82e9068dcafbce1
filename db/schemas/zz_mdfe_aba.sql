-- The MDF-e tab's observations: the manifest's complementary information, edited while in typing.
ALTER TABLE kovra_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);
