-- Returned outbound notes.
CREATE TABLE kovra_mat.nota_devolucao (
  id_nota_devolucao         numeric(10) PRIMARY KEY,
  sequencial_nota_saida     numeric(10) NOT NULL,
  -- A return of purchased goods to the supplier: its transport and the incoming notes it returns.
  sequencial_transportadora numeric(10),
  tipo_frete                varchar(1),
  placa                     varchar(10),
  uf_placa                  varchar(2),
  quantidade_volumes        numeric(10),
  especie_volumes           varchar(30),
  peso_liquido              numeric(15,3),
  peso_bruto                numeric(15,3),
  sequencial_nota_entrada   numeric(10),
  -- The cattle a return to the supplier gives back, by the incoming notes it returns.
  codigo_natureza_operacao  numeric(6,1),
  codigo_fornecedor         numeric(10)
);
