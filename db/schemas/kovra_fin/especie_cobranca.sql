-- Collection species: 'CO' bank slip, 'CA' trade bill; bound to the account that remits them.
CREATE TABLE kovra_fin.especie_cobranca (
  id_especie_cobranca          numeric(5) PRIMARY KEY,
  descricao                    varchar(60),
  tipo                         varchar(2),
  sequencial_conta_corrente    numeric(10),
  tipo_integracao_api          numeric(1),
  id_credenciadora_cartao      numeric(10),
  sequencial_especie_titulo    numeric(5),
  codigo_empenho               varchar(20),
  codigo_banco                 numeric(4),
  id_integracao_api            numeric(10),
  nao_emite_boleto_faturamento numeric(1) DEFAULT 0,
  id_convenio_plugboleto       numeric(10),   -- the species's agreement at the slip service
  valida_minimo_parcelas       numeric(1) DEFAULT 0,
  valor_minimo_parcela         numeric(15,2),
  cobranca_eletronica          numeric(1) DEFAULT 0,
  -- The species' slip settings (the species table is made by a schema file that loads after ours).
  codigo_carteira              varchar(5),
  impressao_vencimento_fat     varchar(1),   -- "O": the slip shows the original due date
  valor_minimo                 numeric(15,2),
  taxa_adicional               numeric(15,2),
  multa                        numeric(7,4),
  percentual_mora_diaria       numeric(7,4),
  tipo_identificador_boleto    numeric(1),
  cobranca_registrada          numeric(1)
);
