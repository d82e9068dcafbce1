-- Where an incoming item's cost goes: the destination rows of its financial distribution
-- (asset, fuel, service orders), the trip expenses of CT-e trips that a carrier bills, and
-- what the row dialog checks them against (fleet and industrial service orders, the fuel
-- family of the company, the commitments a material's group allows).
ALTER TABLE kovra_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS id_bem                       numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_combustivel       numeric(15,4),
  ADD COLUMN IF NOT EXISTS km_atual                     numeric(10),
  ADD COLUMN IF NOT EXISTS num_os_manutencao_industrial numeric(10),
  ADD COLUMN IF NOT EXISTS num_os_frotas                numeric(10);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item
  ON kovra_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

ALTER TABLE kovra_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS tipo_os_aplicacao_direta varchar(1),   -- M industrial maintenance, F fleet
  ADD COLUMN IF NOT EXISTS utiliza_despesa_viagem   numeric(1) DEFAULT 0;

-- the account a commitment stands for, and a material's family and group
ALTER TABLE kovra_ger.empenho ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric(10);
ALTER TABLE kovra_mat.material
  ADD COLUMN IF NOT EXISTS codigo_familia numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_grupo   numeric(5);
CREATE TABLE IF NOT EXISTS kovra_mat.grupo (
  codigo_familia               numeric(5) NOT NULL,
  codigo_grupo                 numeric(5) NOT NULL,
  descricao                    varchar(60),
  codigo_empenho               varchar(20),
  permite_todas_contas_consumo numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);
CREATE TABLE IF NOT EXISTS kovra_mat.grupo_objeto_empenho (
  codigo_familia numeric(5) NOT NULL,
  codigo_grupo   numeric(5) NOT NULL,
  codigo_empenho varchar(20) NOT NULL,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);

-- fleet: equipment as assets, the company's fuel family, service orders
ALTER TABLE kovra_fro.equipamento ADD COLUMN IF NOT EXISTS id_bem numeric(10);
CREATE TABLE IF NOT EXISTS kovra_fro.parametro_empresa (
  codigo_empresa             numeric(6) PRIMARY KEY,
  codigo_familia_combustivel numeric(5),
  codigo_grupo_combustivel   numeric(5)
);
CREATE TABLE IF NOT EXISTS kovra_fro.ordem_servico (
  sequencial_ordem_servico numeric(10) PRIMARY KEY,
  codigo_equipamento       numeric(10) NOT NULL,
  data_abertura            oracle.date,
  data_encerramento        oracle.date
);
-- industrial maintenance: objects as assets, service orders
CREATE TABLE IF NOT EXISTS kovra_man.objeto_industria (
  id_objeto_industria numeric(10) PRIMARY KEY,
  id_bem              numeric(10) NOT NULL,
  descricao           varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_man.ordem_servico (
  sequencial_ordem_servico numeric(10) PRIMARY KEY,
  descricao                varchar(255),
  data_abertura            oracle.date,
  data_encerramento        oracle.date
);

-- The expenses of a CT-e trip (fuel, tolls, …), recorded outside the invoices; an expense is
-- pending until it is imported into an incoming item's distribution row.
CREATE TABLE IF NOT EXISTS kovra_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric(10) PRIMARY KEY,
  id_cte_viagem                numeric(10) NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  despesa_valor                numeric(15,2),
  quantidade                   numeric(15,4),
  id_bem                       numeric(10),
  codigo_conta_contabil        numeric(10),
  codigo_objeto_custo          numeric(10),
  id_objeto_custo_item_entrada numeric(12)
);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_cte_viagem_despesa;
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_pendente ON kovra_fis.cte_viagem_despesa (codigo_fornecedor)
  WHERE id_objeto_custo_item_entrada IS NULL;
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_linha ON kovra_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

-- Purchase requests behind the purchase processes: the service order a request was made
-- for is the one an industrial-maintenance category expects on the item's distribution.
CREATE TABLE IF NOT EXISTS kovra_mat.solicitacao_compra (
  id_solicitacao_compra numeric(10) PRIMARY KEY
);
ALTER TABLE kovra_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS ano_processo             numeric(4),
  ADD COLUMN IF NOT EXISTS numero_processo          numeric(10),
  ADD COLUMN IF NOT EXISTS id_item_compra           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_material          numeric(10),
  ADD COLUMN IF NOT EXISTS tipo                     numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho           varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_ordem_servico numeric(10);
CREATE INDEX IF NOT EXISTS solicitacao_compra_processo ON kovra_mat.solicitacao_compra (ano_processo, numero_processo);
CREATE INDEX IF NOT EXISTS solicitacao_compra_item ON kovra_mat.solicitacao_compra (id_item_compra);
