CREATE SEQUENCE kovra_ven.sq_nota_venda_adquirente;
CREATE TABLE kovra_ven.nota_venda_adquirente (
  id_nota_venda_adquirente numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(10) NOT NULL,
  sequencial_pedido        numeric(10) NOT NULL,
  chave_acesso_nota_venda  varchar(44)
);
CREATE INDEX nota_venda_adquirente_romaneio ON kovra_ven.nota_venda_adquirente (sequencial_romaneio);
