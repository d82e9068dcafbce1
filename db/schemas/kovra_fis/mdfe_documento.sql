-- The documents a cargo manifest carries: a note or a freight bill.
CREATE SEQUENCE kovra_fis.sq_mdfe_documento START WITH 1000;
CREATE TABLE kovra_fis.mdfe_documento (
  id_mdfe                      numeric(10) NOT NULL,
  id_nota_fiscal               numeric(10),
  id_cte                       numeric(10),
  id_mdfe_documento            numeric(10) DEFAULT nextval('kovra_fis.sq_mdfe_documento'::regclass),
  modelo_tipo                  numeric(1),   -- 1 CT-e, 2 CT, 3 NF-e, 4 NF
  municipio_descarregamento_id numeric(10),
  chave_acesso                 varchar(44),
  cnpj                         varchar(18),
  uf                           varchar(2),
  numero                       numeric(9),
  serie                        numeric(3),
  data_emissao                 oracle.date,
  valor                        numeric(15,2),
  pin                          varchar(9)
);
CREATE INDEX mdfe_documento_nota ON kovra_fis.mdfe_documento (id_nota_fiscal);
