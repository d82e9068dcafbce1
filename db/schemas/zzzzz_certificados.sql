-- Sanitary certificates and transit guides of the stand-alone notes: the company's print
-- parameters and the product's certificate data.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_certificado         varchar(3),
  ADD COLUMN IF NOT EXISTS graus_certificado         varchar(10),
  ADD COLUMN IF NOT EXISTS vias_certificado          numeric(2),
  ADD COLUMN IF NOT EXISTS informar_numero_sif       numeric(1) DEFAULT 0,  -- 1: the clerk sees and types the SIF
  ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1) DEFAULT 0;  -- 1: the company's own data print
-- the origin establishment printed with the SIF (the SIF itself is the company's)
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS estabelecimento_origem varchar(100);
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_certificado varchar(100),
  ADD COLUMN IF NOT EXISTS especie_volume        varchar(30),
  ADD COLUMN IF NOT EXISTS comestivel            numeric(1) DEFAULT 0;   -- 1: edible
-- the federal inspection numbers of the customers' plants the sheets' closing blocks print
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS sif_planta_ganfiro varchar(10),
  ADD COLUMN IF NOT EXISTS sif_planta_benvira varchar(10),
  ADD COLUMN IF NOT EXISTS sif_planta_hestane varchar(10);
