CREATE TABLE kovra_pec.item_nota_devolucao (
  id_item_nota_devolucao    numeric(10) PRIMARY KEY,
  id_entrada_nota_devolucao numeric(10) NOT NULL,
  descricao                 varchar(120),
  codigo_unidade_medida     varchar(6),
  quantidade                numeric(15,4),
  valor_unitario            numeric(15,4),
  valor_total               numeric(15,2),
  situacao_tributaria_icms  varchar(3),
  situacao_tributaria_ipi   varchar(3),
  cfop                      numeric(10,2)   -- A cattle return item's own CFOP.
);
