CREATE TABLE kovra_fis.mdfe_contratante (
  id_mdfe_contratante   numeric(10) PRIMARY KEY,
  id_mdfe               numeric(10) NOT NULL,
  cpf                   varchar(14),
  cnpj                  varchar(18),
  nome                  varchar(60),
  id_estrangeiro        varchar(20),
  numero_contrato       varchar(20),
  valor_contrato_global numeric(15,2)
);
