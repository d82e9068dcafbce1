CREATE SEQUENCE kovra_fis.sq_cte_carta_frete_emissao START WITH 25350;
CREATE TABLE kovra_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(10) PRIMARY KEY,
  id_cte_carta_frete         numeric(10) NOT NULL,
  usuario                    varchar(30),
  data                       oracle.date
);
