-- Load-list detail, warehouse expedition: the export warehouses with the layout of the
-- file they send back, that file kept on the load list, the lines of the file under
-- check (private to each session) and the inconsistencies the checks find.

CREATE TABLE kovra_ven.armazem_exportacao (
  id_armazem_exportacao         numeric(10) PRIMARY KEY,
  descricao                     varchar(60),
  codigo_entidade               numeric(10),
  id_layout_integracao_ret_fat  numeric(10)   -- layout of the physical-reception return file
);

CREATE TABLE kovra_ven.layout_imp_registro (
  id_layout_imp_registro numeric(10) PRIMARY KEY,
  id_layout_integracao   numeric(10) NOT NULL,
  descricao              varchar(60)
);
CREATE TABLE kovra_ven.layout_imp_campo (
  id_layout_imp_campo    numeric(10) PRIMARY KEY,
  id_layout_imp_registro numeric(10) NOT NULL REFERENCES kovra_ven.layout_imp_registro,
  nome                   varchar(30) NOT NULL,
  posicao_inicial        numeric(5) NOT NULL,   -- counted from 1
  tamanho                numeric(5) NOT NULL
);

ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_armazem_exportacao numeric(10),
  ADD COLUMN IF NOT EXISTS arquivo_importado     bytea;

-- Boxes the warehouse's file put on an order, kept apart so that undoing removes them.
ALTER TABLE kovra_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS remessa_armazem          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(10);

-- Oracle's session-private temporary table, as KOVRA.CLAUSULA_IN: the view of the ERP's
-- name shows the current session's rows only.
CREATE TABLE kovra_ven.temp_remessa_armazenagem_sessao (
  sessao            text NOT NULL DEFAULT kovra.sessao_atual(),
  ordem             bigserial,
  codigo_produto    varchar(20),
  quantidade        numeric(15,4),
  unidade           varchar(6),
  peso              numeric(15,3),
  codigo_barras     varchar(60),
  carga             varchar(20),
  sequencial_pedido varchar(20),
  linha_entrega     varchar(20)
);
CREATE INDEX temp_remessa_armazenagem_sessao_i ON kovra_ven.temp_remessa_armazenagem_sessao (sessao);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_ven.temp_remessa_armazenagem_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
CREATE VIEW kovra_ven.temp_remessa_armazenagem AS
  SELECT codigo_produto, quantidade, unidade, peso, codigo_barras, carga, sequencial_pedido, linha_entrega, ordem
    FROM kovra_ven.temp_remessa_armazenagem_sessao
   WHERE sessao = kovra.sessao_atual();

-- What the checks of a return file found; tipo 'O' is mandatory and blocks the import.
CREATE TABLE kovra_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric(12) PRIMARY KEY,
  sequencial_romaneio     numeric(10) NOT NULL,
  tipo                    varchar(1) NOT NULL,
  descricao               varchar(400)
);
CREATE INDEX romaneio_divergencia_romaneio ON kovra_ven.romaneio_divergencia (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_romaneio_divergencia;
