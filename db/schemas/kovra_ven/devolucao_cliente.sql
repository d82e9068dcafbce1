-- A customer's return: the incoming note it made, its carrier and the outbound note returned.
CREATE TABLE kovra_ven.devolucao_cliente (
  id_devolucao_cliente      numeric(10) PRIMARY KEY,
  sequencial_nota_entrada   numeric(10) NOT NULL,
  codigo_cliente            numeric(10) NOT NULL,
  sequencial_transportadora numeric(10),
  tipo_frete                varchar(1),
  sequencial_nota_saida     numeric(10),
  -- The return notes as their print reads them: a customer's return with its situation and the
  -- number its note was printed under, the outbound notes it refers to, its items by those
  -- notes, the rural property a print may show in place of the customer's address, and the
  -- layout the returns screen prints through.
  -- I printed, C cancelled
  situacao                  varchar(1) DEFAULT 'A',
  numero_nota_entrada       numeric(9),
  tipo_nota                 varchar(2),
  -- The return's own observation, which some forms print in place of the incoming note's.
  observacao                varchar(2000)
);
CREATE INDEX devolucao_cliente_nota_entrada ON kovra_ven.devolucao_cliente (sequencial_nota_entrada);
