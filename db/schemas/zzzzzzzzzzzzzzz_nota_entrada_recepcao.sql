-- What the physical reception of an incoming invoice's composite materials reads, beyond
-- the receptions by product: materials received as such, the return batches of an
-- occurrence report, the stock adjustments by direction and adjusted item, a return
-- note's typed boxes, and the closed physical checks of a purchase order.
CREATE TABLE IF NOT EXISTS kovra_ven.item_recepcao_material (
  id_item_recepcao_material numeric(10) PRIMARY KEY,
  id_recepcao_produto       numeric(10) NOT NULL REFERENCES kovra_ven.recepcao_produto ON DELETE CASCADE,
  codigo_material           numeric(10) NOT NULL,
  quantidade                numeric(15,4),
  peso                      numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_recepcao_material_recepcao ON kovra_ven.item_recepcao_material (id_recepcao_produto);
-- a received product that stands for another (its origin) counts as that one
ALTER TABLE kovra_ven.item_recepcao_produto ADD COLUMN IF NOT EXISTS sequencial_produto_origem numeric(10);

CREATE TABLE IF NOT EXISTS kovra_ven.item_lote_devolucao (
  id_item_lote_devolucao         numeric(10) PRIMARY KEY,
  id_lote_devolucao              numeric(10) NOT NULL,
  id_boletim_ocorrencia_dev_item numeric(10) NOT NULL,
  sequencial_produto             numeric(10),
  quantidade                     numeric(15,4),
  peso                           numeric(15,3)
);

-- 'E' entry, 'S' exit; the invoice item whose composition was adjusted
ALTER TABLE kovra_mat.conta_corrente_estoque_ajuste
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(10);

ALTER TABLE kovra_mat.item_nota_devolucao ADD COLUMN IF NOT EXISTS quantidade_caixa_digitada numeric(15,4);

-- A purchase order's goods counted at the dock, closed by a user; its items may have no material yet.
CREATE TABLE IF NOT EXISTS kovra_mat.conferencia_fisica_oc (
  id_conferencia_fisica_oc numeric(10) PRIMARY KEY,
  codigo_fornecedor        numeric(10),
  serie                    varchar(3),
  nota_fiscal              numeric(9),
  ano_ordem_compra         numeric(4),
  numero_ordem_compra      numeric(10),
  usuario_fechamento       varchar(30),
  data_fechamento          oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_mat.item_conferencia_fisica_oc (
  id_item_conferencia_fisica_oc numeric(10) PRIMARY KEY,
  id_conferencia_fisica_oc      numeric(10) NOT NULL REFERENCES kovra_mat.conferencia_fisica_oc ON DELETE CASCADE,
  codigo_material               numeric(10),
  nome                          varchar(100),
  unidade                       varchar(6),
  quantidade_conferida          numeric(15,4)
);
