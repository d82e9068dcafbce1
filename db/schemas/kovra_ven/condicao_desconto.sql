-- Discount agreements between a company, client, agent, species and condition.
CREATE TABLE kovra_ven.condicao_desconto (
  id_condicao_desconto          numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6),
  codigo_cliente                numeric(10),
  codigo_representante          numeric(10),
  sequencial_especie_cobranca   numeric(5),
  sequencial_condicao_pagamento numeric(10),
  id_secao_comercial            numeric(10),
  incluir_rede                  numeric(1) DEFAULT 0,
  desconto_financeiro           numeric(7,4),
  desconto_financeiro_acrescido numeric(1),
  desconto_instrucao            numeric(7,4),
  desconto_instrucao_acrescido  numeric(1),
  desconto_promocional_ate      numeric(7,4),
  desconto_especial_ate         numeric(7,4),
  desconto_financeiro_ate       numeric(7,4),
  desconto_promocional          numeric(7,4),
  desconto_especial             numeric(7,4)
);
