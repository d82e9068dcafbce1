CREATE TABLE kovra_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      numeric(10) NOT NULL,
  sequencial_titulo_receber numeric(10) NOT NULL,
  CONSTRAINT serasa_pefin_item_documento_pkey PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);
