CREATE SEQUENCE kovra_fin.sq_item_conversao_receber;
CREATE TABLE kovra_fin.item_conversao_receber (
  sequencial_conversao      numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL,
  tipo                      varchar(1) NOT NULL,   -- O origin, D destination
  -- A conversion made by a substitute or complementary slip (origin "B") names its source and
  -- the title it generated on each of its items.
  sequencial_titulo_origem  numeric(10),
  sequencial_titulo_destino numeric(10),
  origem                    varchar(1),
  sequencial_item_conversao numeric(10) DEFAULT nextval('kovra_fin.sq_item_conversao_receber'::regclass),
  CONSTRAINT item_conversao_receber_pkey PRIMARY KEY (sequencial_conversao, sequencial_titulo_receber)
);
