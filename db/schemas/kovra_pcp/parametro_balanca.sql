-- The peripherals of a workstation of a company (scale, cheque reader); the settlement reads
-- the reader's type and its serial port settings.
CREATE TABLE kovra_pcp.parametro_balanca (
  codigo_empresa        numeric(6) NOT NULL,
  estacao               varchar(30) NOT NULL,
  tipo_leitor           varchar(1),   -- S serial reader, L reader typing as a keyboard
  porta_leitor          varchar(30),
  bits_segundos_leitor  numeric(6),
  bits_dados_leitor     numeric(1),
  bits_parada_leitor    numeric(2,1),
  paridade_leitor       varchar(10),
  controle_fluxo_leitor varchar(10),
  CONSTRAINT parametro_balanca_pkey PRIMARY KEY (codigo_empresa, estacao)
);
