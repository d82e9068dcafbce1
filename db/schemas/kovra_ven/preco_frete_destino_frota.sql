CREATE TABLE kovra_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric(10) PRIMARY KEY,
  id_preco_frete_destino_item  numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino_item(id_preco_frete_destino_item),
  id_tipo_frota                numeric(6) NOT NULL,
  valor                        numeric(15,4),
  peso_maximo                  numeric(15,3)   -- the agreed weight of a combined price
);
