-- The fuel stops of a trip's CT-e, for the trip's fuel report.
CREATE TABLE kovra_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric(10) PRIMARY KEY,
  id_cte                      numeric(10),
  data_abastecimento          oracle.date,
  posto                       varchar(100),
  cidade                      varchar(60),
  uf                          varchar(2),
  quilometragem               numeric(10),
  litros                      numeric(12,3),
  valor_litro                 numeric(12,4),
  codigo_ordem_abastecimento  numeric(10),
  id_cte_viagem               numeric(10),
  codigo_fornecedor           numeric(10),
  data_cancelamento           oracle.date,
  sequencial_nota_entrada     numeric(10),
  quantidade                  numeric(12,3),
  completar_tanque            numeric(1) DEFAULT 0,
  id_combustivel              numeric(10),
  nome_gestor                 varchar(60)
);
