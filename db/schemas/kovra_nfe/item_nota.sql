CREATE TABLE kovra_nfe.item_nota (
  id_item_nota                numeric(12) PRIMARY KEY,
  id_nota_fiscal              numeric(10) NOT NULL,
  unidade_tributavel          varchar(6),
  codigo_material             numeric(10),
  cfop                        numeric(6),
  quantidade                  numeric(15,4),
  unidade_medida              varchar(6),
  ncm                         varchar(10),
  id_integracao_monitoramento varchar(30),
  valor_unitario              numeric(15,6),
  quantidade_volumes          numeric(15,4)
);
CREATE INDEX item_nota_nota ON kovra_nfe.item_nota (id_nota_fiscal);
