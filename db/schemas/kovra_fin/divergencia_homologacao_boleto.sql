CREATE TABLE kovra_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric(10),
  id_especie_cobranca       numeric(5),
  sequencial_titulo_receber numeric(10),
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
