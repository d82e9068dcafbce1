-- What the document manager's freight letter prints beyond the letter itself: the agreed
-- composition of the freight, the CT-e's advance to the subcontractor, the trip order's CIOT
-- and withholdings, the trip's vehicles with their makes, and the driver's documents.

ALTER TABLE kovra_fis.cte_carta_frete
  ADD COLUMN IF NOT EXISTS total_subcontratacao  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_subcontratacao  numeric(15,2),   -- the agreed freight
  ADD COLUMN IF NOT EXISTS quantidade_entregue   numeric(15,3),   -- weight on arrival
  ADD COLUMN IF NOT EXISTS percentual_tolerancia numeric(7,4),
  ADD COLUMN IF NOT EXISTS tipo_tolerancia       varchar(20),     -- how shortfalls are deducted
  ADD COLUMN IF NOT EXISTS outros_descontos      numeric(15,2);

ALTER TABLE kovra_fis.cte ADD COLUMN IF NOT EXISTS subcontratado_adiantamento numeric(15,2);

ALTER TABLE kovra_fis.cte_viagem_pedido
  ADD COLUMN IF NOT EXISTS registro_ciot             varchar(12),
  ADD COLUMN IF NOT EXISTS valor_seguro_carta_frete  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio_carta_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sest_senat          numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf                numeric(15,2);

-- Up to four vehicles of a trip (KOVRA_FRO.EQUIPAMENTO).
ALTER TABLE kovra_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS veiculo1_codigo numeric(10),
  ADD COLUMN IF NOT EXISTS veiculo2_codigo numeric(10),
  ADD COLUMN IF NOT EXISTS veiculo3_codigo numeric(10),
  ADD COLUMN IF NOT EXISTS veiculo4_codigo numeric(10);

-- Fixed assets and their makes; a vehicle may be one.
CREATE TABLE IF NOT EXISTS kovra_fis.marca_bem (
  id_marca_bem numeric(10) PRIMARY KEY,
  descricao    varchar(60)
);
CREATE TABLE IF NOT EXISTS kovra_fis.bem (
  id_bem       numeric(10) PRIMARY KEY,
  descricao    varchar(100),
  id_marca_bem numeric(10)
);
ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_bem       numeric(10),
  ADD COLUMN IF NOT EXISTS cidade_placa varchar(60);

-- The employee who drives, and the documents a driver carries.
ALTER TABLE kovra_fis.cte_motorista ADD COLUMN IF NOT EXISTS codigo_funcionario numeric(10);
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS rg           varchar(20),
  ADD COLUMN IF NOT EXISTS cnh          varchar(20),
  ADD COLUMN IF NOT EXISTS validade_cnh oracle.date,
  ADD COLUMN IF NOT EXISTS pis          varchar(14);
