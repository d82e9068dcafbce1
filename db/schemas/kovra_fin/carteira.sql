CREATE TABLE kovra_fin.carteira (
  codigo_carteira    varchar(5) PRIMARY KEY,
  descricao          varchar(60),
  carteira_impressao varchar(10),   -- what the slip prints, when it differs from the code
  especie_boleto     varchar(5),   -- "DM", "DMI", …
  tipo_cobranca      numeric(1),
  dias_protesto      numeric(3)
);
