CREATE TABLE kovra_fin.conta_corrente_agente (
  id_conta_corrente_agente      numeric(10) PRIMARY KEY,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_pedido             numeric(10),
  id_especie_comissao           numeric(5),
  data_criacao                  oracle.date,
  data_liberacao                oracle.date,
  operacao                      varchar(1),   -- C credit, D debit
  documento                     varchar(30),
  titulo_liberacao              varchar(30),
  valor_base                    numeric(15,2),
  aliquota                      numeric(7,4),
  valor_comissao                numeric(15,2),
  -- What a return took from the agent: entries released as a debit ("D") and the species that
  -- debit a commission.
  tipo_liberacao                varchar(1),
  usuario                       varchar(30),
  valor                         numeric(15,2),
  id_historico_calculo_comissao numeric(10)
);
CREATE INDEX conta_corrente_agente_pedido ON kovra_fin.conta_corrente_agente (sequencial_pedido);
