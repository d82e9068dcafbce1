-- KOVRA_FIN: finance, customers, receivable titles, banks.

CREATE TABLE kovra_fin.cliente (
  codigo_cliente numeric(10) PRIMARY KEY,   -- the customer's entity code
  id_entidade    numeric(10),
  razao_social   varchar(100),
  uf             varchar(2)
);

CREATE TABLE kovra_fin.conta_corrente (
  sequencial_conta_corrente numeric(10) PRIMARY KEY,
  codigo_banco              numeric(4),
  numero_conta              varchar(20),
  digito                    varchar(2),
  nome                      varchar(60)
);

CREATE TABLE kovra_fin.banco (
  codigo_banco              numeric(4) PRIMARY KEY,
  nome                      varchar(60),
  sequencial_conta_corrente numeric(10),   -- the bank's default account
  procedure_imprime_boleto  varchar(100)   -- print procedure, resolved by export name
);

-- Bank-slip printing homologated per account and collection species.
CREATE TABLE kovra_fin.homologacao_boleto (
  id_homologacao_boleto     numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10) NOT NULL,
  id_especie_cobranca       numeric(5) NOT NULL,
  homologado                numeric(1),     -- 1 homologated; 0 or null: in homologation
  chave_boleto              varchar(4000),  -- scrambled key
  data_chave_boleto         oracle.date,
  usuario_chave_boleto      varchar(30),
  versao_chave_boleto       numeric(3),
  versao_patch              varchar(20),
  UNIQUE (sequencial_conta_corrente, id_especie_cobranca)
);

CREATE TABLE kovra_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  numero_titulo             varchar(20),
  parcela                   numeric(3),
  codigo_cliente            numeric(10),
  data_emissao              oracle.date,
  data_vencimento           oracle.date,
  valor                     numeric(15,2),
  codigo_banco              numeric(4),
  sequencial_conta_corrente numeric(10),
  seq_conta_correspondente  numeric(10),   -- account of a correspondent bank
  id_especie_cobranca       numeric(5),
  sequencial_nota_saida     numeric(10),
  numero_titulo_banco       varchar(30)
);

CREATE TABLE kovra_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL,
  sequencial_nota_saida     numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota ON kovra_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Releases of short due dates of payable titles, read by PKG_TITULO_PAGAR.
CREATE TABLE kovra_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(6) NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  numero_titulo     varchar(20) NOT NULL,
  data_vencimento   oracle.date NOT NULL,
  usuario_liberado  varchar(30) NOT NULL,   -- the user the release was given to
  data_liberacao    oracle.date,
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, data_vencimento, usuario_liberado)
);
