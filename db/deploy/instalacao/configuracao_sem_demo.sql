-- The configuration's firms, addresses and registrations of the demo's plants are no
-- installation's defaults: a new row has none, and a database without the demo loses those
-- its row took from them (the office types its own).
ALTER TABLE kovra.config_kovra
  ALTER COLUMN cnpj_abate_lumaris DROP DEFAULT,
  ALTER COLUMN cnpj_abate_calvisa DROP DEFAULT,
  ALTER COLUMN carvelacp_nova_inscricao DROP DEFAULT,
  ALTER COLUMN carvelacp_novo_endereco DROP DEFAULT,
  ALTER COLUMN carvelacp_nova_localidade DROP DEFAULT,
  ALTER COLUMN firma_sif_empresa_9 DROP DEFAULT,
  ALTER COLUMN firma_sif_empresa_2 DROP DEFAULT,
  ALTER COLUMN firma_sif_empresa_6 DROP DEFAULT;
\if :{?demo}
\else
UPDATE kovra.config_kovra SET
  cnpj_abate_lumaris = nullif(cnpj_abate_lumaris, '45.678.901/0001-23'),
  cnpj_abate_calvisa = nullif(cnpj_abate_calvisa, '56.789.012/0001-34'),
  carvelacp_nova_inscricao = nullif(carvelacp_nova_inscricao, '123.456.789.110'),
  carvelacp_novo_endereco = nullif(carvelacp_novo_endereco, 'RODOVIA SP 310, KM 152'),
  carvelacp_nova_localidade = nullif(carvelacp_nova_localidade, 'DISTRITO INDUSTRIAL - CORVAL - SP - 13560-000'),
  firma_sif_empresa_9 = nullif(firma_sif_empresa_9, 'FRIGORIFICO CORIMBA LTDA'),
  firma_sif_empresa_2 = nullif(firma_sif_empresa_2, 'FRIGORIFICO SORVENTO S/A'),
  firma_sif_empresa_6 = nullif(firma_sif_empresa_6, 'IND. COM. ALIM. VERANIL LTDA');
\endif
