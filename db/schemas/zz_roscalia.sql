-- What the Roscalia note layouts read besides the frame's note: the customer's order
-- reference, the load list's transport kind, the freight ICMS, the rural property a note may
-- be sold from, the titles by order and the due date the configuration prints.
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS pedido_cliente varchar(15);
ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS tipo_transporte varchar(2);
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS valor_icms_frete numeric(15,2);
ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10);
ALTER TABLE kovra_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
ALTER TABLE kovra.config_kovra ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
CREATE TABLE IF NOT EXISTS kovra_coop.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY
);
ALTER TABLE kovra_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS cnpj               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
