-- The return notes as their print reads them: a customer's return with its situation and the
-- number its note was printed under, the outbound notes it refers to, its items by those
-- notes, the rural property a print may show in place of the customer's address, and the
-- layout the returns screen prints through.
ALTER TABLE kovra_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS situacao            varchar(1) DEFAULT 'A',   -- I printed, C cancelled
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(9),
  ADD COLUMN IF NOT EXISTS tipo_nota           varchar(2);

CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_devolucao_cliente_nota START 1000;
CREATE TABLE IF NOT EXISTS kovra_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(10) PRIMARY KEY,
  id_devolucao_cliente      numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_cliente,
  sequencial_nota_saida     numeric(10) NOT NULL REFERENCES kovra_mat.nota_saida
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_devolucao ON kovra_ven.devolucao_cliente_nota (id_devolucao_cliente);

ALTER TABLE kovra_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota      numeric(10) REFERENCES kovra_ven.devolucao_cliente_nota,
  ADD COLUMN IF NOT EXISTS quantidade                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado            numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente_canc numeric(10);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota ON kovra_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

-- Whose producer (a customer) each of the cooperative's properties is.
ALTER TABLE kovra_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10);
CREATE INDEX IF NOT EXISTS propriedade_rural_cliente ON kovra_coop.propriedade_rural (codigo_cliente);

-- The export the returns screen prints the return notes through.
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS imprime_nota_devolucao varchar(100);
