-- Conversions of payable titles: the origin titles and the one they became.
CREATE TABLE kovra_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric(10) PRIMARY KEY,
  sequencial_conversao      numeric(10) NOT NULL,
  sequencial_titulo_origem  numeric(10),
  sequencial_titulo_destino numeric(10),
  valor                     numeric(15,2)
);
