-- Point-of-sale sales of a rural property, by the title they raised.
CREATE TABLE kovra_fin.venda_pdv (
  id_venda_pdv              numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10),
  id_propriedade            numeric(10)
);
