-- The load's documents of the document-manager screen: the trade-bill layouts it may run,
-- the pending delivery stubs it lists, and the trip fuelling orders it prints.

-- The trade-bill names the manager accepts, each with the module's print procedure it runs.
-- A name without a row, or a procedure the module does not export, cannot be printed.
CREATE TABLE IF NOT EXISTS kovra_nfe.edoc_layout_duplicata (
  layout       varchar(60) PRIMARY KEY,
  procedimento varchar(60)
);

-- Pending stubs: outbound notes whose signed stub has not come back (no stub number) after
-- the company's number of days are listed when the documents are printed.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_canhoto_pendente_fat numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS canhoto_pendente_dias        numeric(4) DEFAULT 0;
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS numero_canhoto varchar(20);

-- Fuelling orders of a trip: the supplier fills the vehicle with the fuel named, a quantity
-- or the whole tank; cancelled orders and orders paid by an incoming note are not printed.
CREATE TABLE IF NOT EXISTS kovra_fis.combustivel (
  id_combustivel numeric(10) PRIMARY KEY,
  descricao      varchar(60)
);
ALTER TABLE kovra_fis.cte_viagem_abastecimento
  ADD COLUMN IF NOT EXISTS codigo_ordem_abastecimento numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem              numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor          numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento          oracle.date,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada    numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade                 numeric(12,3),
  ADD COLUMN IF NOT EXISTS completar_tanque           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_combustivel             numeric(10),
  ADD COLUMN IF NOT EXISTS nome_gestor                varchar(60);
-- The orders of a trip are not tied to one CT-e of it.
ALTER TABLE kovra_fis.cte_viagem_abastecimento ALTER COLUMN id_cte DROP NOT NULL;
