-- The payable titles of the incoming invoice: the links of titles it did not create (advances,
-- contract parcels), the receivables offset against it, the withheld taxes' title set-up, the
-- carriers' parcel rules and the settings the adding of titles reads.
ALTER TABLE kovra_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS valor             numeric(15,2);
-- A note's titles are found by the note (its list, their numbering, the add's sums), and the
-- notes a title pays by the title (what is still open of an advance, the list's own titles):
-- without these every add reads every title, and every title the titles' table ever held
-- until it is vacuumed.
CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON kovra_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON kovra_mat.vencimentos_nota (sequencial_titulo_pagar);
-- The add also weighs the note's taxes (what is withheld, which taxes lack their title set-up)
-- and finds the supplier's carrier by its entity: both tables grow with every note and every
-- carrier, and were read whole.
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON kovra_mat.tributacao_entrada (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS transportadora_entidade ON kovra_ven.transportadora (id_entidade);

-- One row per receivable, note and payable title: a second title of the note offsets the same
-- receivables again, so the key is a number of its own, given by the database.
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_compensacao;
ALTER TABLE kovra_mat.nota_entrada_compensacao DROP CONSTRAINT IF EXISTS nota_entrada_compensacao_pkey;
ALTER TABLE kovra_mat.nota_entrada_compensacao
  ADD COLUMN IF NOT EXISTS id_nota_entrada_compensacao numeric(10) DEFAULT nextval('kovra_mat.sq_nota_entrada_compensacao')
    PRIMARY KEY,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar     numeric(10),
  ADD COLUMN IF NOT EXISTS id_transacao_liquidacao     numeric(10);
CREATE INDEX IF NOT EXISTS nota_entrada_compensacao_nota ON kovra_mat.nota_entrada_compensacao (sequencial_nota_entrada);
CREATE OR REPLACE FUNCTION kovra_mat.nota_entrada_compensacao_chave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_nota_entrada_compensacao IS NULL THEN
    NEW.id_nota_entrada_compensacao := nextval('kovra_mat.sq_nota_entrada_compensacao');
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS nota_entrada_compensacao_chave ON kovra_mat.nota_entrada_compensacao;
CREATE TRIGGER nota_entrada_compensacao_chave BEFORE INSERT ON kovra_mat.nota_entrada_compensacao
  FOR EACH ROW EXECUTE FUNCTION kovra_mat.nota_entrada_compensacao_chave();

-- The purchase order an advance was paid for.
ALTER TABLE kovra_fin.adiantamento_fornecedor
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4),
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(10);

-- Withheld taxes: whether the tax makes a payable title of its own, whether that title counts
-- in the note's money, and the set-up of such titles per company.
ALTER TABLE kovra_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS gera_titulo_pagar          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS considera_valor_financeiro numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS kovra_fis.tipo_imposto_titulo (
  codigo_tipo_imposto       numeric(5) NOT NULL,
  codigo_empresa            numeric(6) NOT NULL,
  codigo_fornecedor         numeric(10),
  sequencial_especie_titulo numeric(5),
  dia_vencimento            numeric(2),
  PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);

-- A carrier's rule of parcels for the titles of its freight notes.
CREATE TABLE IF NOT EXISTS kovra_ven.transp_parametros_regras (
  id_transp_parametros_regras numeric(10) PRIMARY KEY,
  descricao                   varchar(100)
);
CREATE TABLE IF NOT EXISTS kovra_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric(10) PRIMARY KEY,
  id_transp_parametros_regras   numeric(10) NOT NULL REFERENCES kovra_ven.transp_parametros_regras,
  numero                        numeric(3) NOT NULL,
  percentual                    numeric(7,4) NOT NULL,
  dias_vencimento               numeric(4) NOT NULL,
  UNIQUE (id_transp_parametros_regras, numero)
);
ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric(10),
  ADD COLUMN IF NOT EXISTS criterio_aprovacao_parcelas varchar(1) DEFAULT 'T';
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS insere_titulo_automatico_nf  numeric(1) DEFAULT 0;

-- The text the note's titles are numbered with (the note's number, the complement's).
ALTER TABLE kovra_mat.parametro_materiais ADD COLUMN IF NOT EXISTS complemento_titulo varchar(10);

-- The purchase process's payment schedule: its due dates and their payment forms.
CREATE TABLE IF NOT EXISTS kovra_mat.forma_pagamento (
  codigo_forma_pagamento numeric(5) PRIMARY KEY,
  descricao              varchar(60),
  dias                   numeric(4) NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_mat.pagamento_compra (
  id_pagamento_compra    numeric(10) PRIMARY KEY,
  ano_processo           numeric(4) NOT NULL,
  numero_processo        numeric(10) NOT NULL,
  codigo_fornecedor      numeric(10) NOT NULL,
  codigo_forma_pagamento numeric(5) NOT NULL REFERENCES kovra_mat.forma_pagamento,
  data_vencimento        oracle.date
);

-- The settlement that compensated a receivable against a note's title, as the finance area
-- records it on the receipt.
ALTER TABLE kovra_fin.recebimento_fatura ADD COLUMN IF NOT EXISTS id_transacao_liquidacao numeric(10);

-- The supplier's usual commitment, the default of its titles.
ALTER TABLE kovra_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_empenho varchar(20);
