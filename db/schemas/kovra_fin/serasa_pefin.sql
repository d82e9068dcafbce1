-- The credit-bureau communications: an item of type "B" carries a slip for the titles it
-- gathers (its documents); the slip is made on a temporary title drawn for the item.
CREATE TABLE kovra_fin.serasa_pefin (
  id_serasa_pefin    numeric(10) PRIMARY KEY,
  numero_remessa     numeric(10),
  data_fechamento    oracle.date,
  usuario_fechamento varchar(30)
);
