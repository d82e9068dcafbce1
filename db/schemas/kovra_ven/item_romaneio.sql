-- What a load list carried of each note, for the expedition.
CREATE TABLE kovra_ven.item_romaneio (
  id_item_romaneio      numeric(12) PRIMARY KEY,
  sequencial_romaneio   numeric(10) NOT NULL,
  sequencial_nota_saida numeric(10),
  sequencial_produto    numeric(10),
  quantidade            numeric(15,4),
  peso                  numeric(15,3),
  sequencial_pedido     numeric(10),
  -- What the last outbound-note forms read besides the frame's note: the kind of a load list's
  -- item ('GE' the goods of a note, 'EX' an export's), the phone of the rural property a note is
  -- sold to, whether an order category shows the ICMS on the note, and Sabrino's two fixed texts:
  -- the plant's registration (19 characters) and where empty packages go back (104).
  tipo_item             varchar(2)
);
CREATE INDEX item_romaneio_nota ON kovra_ven.item_romaneio (sequencial_nota_saida);
CREATE INDEX item_romaneio_pedido ON kovra_ven.item_romaneio (sequencial_pedido);
