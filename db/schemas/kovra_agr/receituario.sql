CREATE TABLE kovra_agr.receituario (
  id_receituario         numeric(10) PRIMARY KEY,
  sequencial_produto     numeric(10) NOT NULL,
  id_cultura             numeric(10) NOT NULL,
  descricao_cultura      varchar(60),
  diagnostico            varchar(60),   -- the pest's common name
  nome_comercial         varchar(60),
  dose                   numeric(15,4),
  unidade_dose           varchar(10),
  unidade_medida_area    varchar(10),
  descricao_unidade_area varchar(30),
  numero_aplicacao       numeric(3),
  formulacao             varchar(60),
  modalidade_aplicacao   varchar(60),
  concentracao           varchar(60),
  epoca_aplicacao        varchar(60),
  intervalo_seguranca    varchar(60),
  medida_adquirir        varchar(10),
  quantidade_caixa       numeric(15,4) DEFAULT 1,
  metodo_conversao       varchar(1),   -- 'E' the quantity is divided by the box, else multiplied
  manejo                 text,
  recomendacao           text
);
