-- What the point-of-sale coupon's TX2 reads besides the columns it already had: the
-- natures of operation behind the items' codes, the coupon's own kind of note, the card
-- terminal's operations on a receipt, the payment indicator of the older layout and the
-- emission date as the NF-e writes it.
CREATE TABLE kovra_pdv.natureza_operacao (
  codigo_natureza_operacao varchar(5) PRIMARY KEY,
  descricao                varchar(100)
);
