-- TIPO_VALOR: 'F' closed value, 'P' per kg, 'C' combined (closed up to an agreed weight),
-- 'K' weight bands, 'M' km bands, 'FB' closed value with km and weight bonus.
CREATE TABLE kovra_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric(10) PRIMARY KEY,
  id_preco_frete_destino      numeric(10) NOT NULL REFERENCES kovra_ven.preco_frete_destino(id_preco_frete_destino),
  id_setor_entrega            numeric(10),
  tipo_valor                  varchar(2)
);
