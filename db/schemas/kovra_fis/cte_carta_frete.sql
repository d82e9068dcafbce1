-- The freight letter of a CT-e whose transport is subcontracted (CTE.SEQUENCIAL_CARTA_FRETE
-- names it): the subcontractor, driver and vehicle, the freight and its advance.
CREATE TABLE kovra_fis.cte_carta_frete (
  id_cte_carta_frete          numeric(10) PRIMARY KEY,
  id_cte                      numeric(10) NOT NULL,
  id_entidade_subcontratado   numeric(10),
  subcontratado_frota_propria numeric(1) DEFAULT 0,   -- 1: the company's own fleet, no letter
  nome_motorista              varchar(60),
  cpf_motorista               varchar(14),
  cnh_motorista               varchar(20),
  placa                       varchar(8),
  valor_frete                 numeric(15,2),
  valor_adiantamento          numeric(15,2),
  valor_pedagio               numeric(15,2),
  data_emissao                oracle.date,
  total_subcontratacao        numeric(15,2),
  valor_subcontratacao        numeric(15,2),   -- the agreed freight
  quantidade_entregue         numeric(15,3),   -- weight on arrival
  percentual_tolerancia       numeric(7,4),
  tipo_tolerancia             varchar(20),   -- how shortfalls are deducted
  outros_descontos            numeric(15,2)
);
