-- What the last outbound-note forms read besides the frame's note: the kind of a load list's
-- item ('GE' the goods of a note, 'EX' an export's), the phone of the rural property a note is
-- sold to, whether an order category shows the ICMS on the note, and Sabrino's two fixed texts:
-- the plant's registration (19 characters) and where empty packages go back (104).
ALTER TABLE kovra_ven.item_romaneio ADD COLUMN IF NOT EXISTS tipo_item varchar(2);
ALTER TABLE kovra_agr.propriedade_rural ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS destaca_icms numeric(1) DEFAULT 1;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS inscricao_nota_sabrino      varchar(19),
  ADD COLUMN IF NOT EXISTS devolucao_embalagem_sabrino varchar(104);
-- the carrier the order was sold with
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);
-- the carrier's address number and district, printed beside its street
ALTER TABLE kovra_ven.transportadora
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60);
