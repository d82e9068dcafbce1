CREATE SEQUENCE kovra_fis.sq_rom_componentes_pag_frete START WITH 21600;
CREATE TABLE kovra_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric(10) PRIMARY KEY,
  id_romaneio_pagamento_frete  numeric(10) NOT NULL,
  tipo_componente              varchar(2),
  valor_componente             numeric(15,2),
  descricao                    varchar(60)
);
