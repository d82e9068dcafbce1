CREATE TABLE kovra_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric(10) PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric(10) NOT NULL,
  tipo_componente               numeric(2),
  valor                         numeric(15,2),
  descricao                     varchar(100)
);
