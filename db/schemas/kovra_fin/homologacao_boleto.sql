-- Bank-slip printing homologated per account and collection species.
CREATE TABLE kovra_fin.homologacao_boleto (
  id_homologacao_boleto     numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10) NOT NULL,
  id_especie_cobranca       numeric(5) NOT NULL,
  homologado                numeric(1),   -- 1 homologated; 0 or null: in homologation
  chave_boleto              varchar(4000),   -- scrambled key
  data_chave_boleto         oracle.date,
  usuario_chave_boleto      varchar(30),
  versao_chave_boleto       numeric(3),
  versao_patch              varchar(20),
  CONSTRAINT homologacao_boleto_sequencial_conta_corrente_id_especie_cob_key UNIQUE (sequencial_conta_corrente, id_especie_cobranca)
);
