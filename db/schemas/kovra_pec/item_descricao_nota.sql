-- Cattle lines of a purchase note described in free text, when it carries no species.
CREATE TABLE kovra_pec.item_descricao_nota (
  id_item_descricao_nota     numeric(10) PRIMARY KEY,
  sequencial_nota_entrada    numeric(10) NOT NULL,
  descricao                  varchar(120) NOT NULL,
  quantidade                 numeric(10),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  codigo_natureza_operacao   numeric(6,1),
  codigo_situacao_tributaria varchar(3)
);
