-- Freight letters of subcontracted CT-e with their emission register, the users who may
-- print second copies, and what the insurers' endorsement writes on a CT-e, its trip
-- orders and the manifests that carry it.

-- Insurers that take endorsements through the AT&M service: their code there, and whether
-- refused cancellations are sent again (for how many days after the CT-e's emission).
ALTER TABLE kovra_fis.seguradora
  ADD COLUMN IF NOT EXISTS codigo_atm                   varchar(60),
  ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_dia_envio             numeric(5) DEFAULT 0;

ALTER TABLE kovra_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS origem_averbacao          varchar(1),   -- A: endorsed by the manager
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento  text,
  ADD COLUMN IF NOT EXISTS usuario_averbacao         varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao            oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento      varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento         oracle.date;

-- The insurance of a trip order, with the endorsement number of its CT-e.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(10) PRIMARY KEY,
  id_cte_viagem_pedido        numeric(10) NOT NULL,
  id_seguradora               numeric(10),
  numero_averbacao            varchar(40)
);

CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_mdfe_seguro_averbacao START 25360;

-- The freight letter of a CT-e whose transport is subcontracted (CTE.SEQUENCIAL_CARTA_FRETE
-- names it): the subcontractor, driver and vehicle, the freight and its advance.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_carta_frete (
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
  data_emissao                oracle.date
);
-- Every printing of a letter that counts (first prints and second copies without marks).
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_carta_frete_emissao START 25350;
CREATE TABLE IF NOT EXISTS kovra_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(10) PRIMARY KEY,
  id_cte_carta_frete         numeric(10) NOT NULL,
  usuario                    varchar(30),
  data                       oracle.date
);
-- Users who may print second copies of freight letters without the "Sem Valor" marks.
CREATE TABLE IF NOT EXISTS kovra_fis.parametros_usuario_2via (
  usuario varchar(30) PRIMARY KEY
);

-- The incoming invoice made from a freight letter.
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada START 25380;
-- A carrier's letters without the issuer's header (unless they carry a CIOT).
ALTER TABLE kovra_ven.parametros ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1) DEFAULT 0;

-- The receivable titles of a CT-e; one already received keeps the CT-e from being cancelled.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_titulo_receber (
  id_cte_titulo_receber     numeric(10) PRIMARY KEY,
  id_cte                    numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL
);
ALTER TABLE kovra_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_recebido numeric(15,2);
