-- KOVRA_FIN: the bank register. A bank keeps its electronic-payment file settings, where
-- its cheque forms take each printed item, the barcode types that split its slips into
-- the fields of a payment record, the statement texts that map to bank histories, and
-- the financial products it offers.

ALTER TABLE kovra_fin.banco
  ADD COLUMN IF NOT EXISTS home_page                     varchar(100),
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico  varchar(60),
  ADD COLUMN IF NOT EXISTS retorno_pagamento_eletronico  varchar(60),
  ADD COLUMN IF NOT EXISTS leiaute_pagfor                varchar(10),   -- "CNAB 240" ... "CNAB 600"
  ADD COLUMN IF NOT EXISTS codigo_ispb                   varchar(8),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo_pagfor varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao_pagfor     varchar(5),
  ADD COLUMN IF NOT EXISTS numero_inicial_remessa_pagfor numeric(5),
  ADD COLUMN IF NOT EXISTS quantidade_linhas             numeric(3),
  ADD COLUMN IF NOT EXISTS largura                       numeric(4),
  ADD COLUMN IF NOT EXISTS impressao_oitavos             numeric(1),
  ADD COLUMN IF NOT EXISTS digito_impressora_cheque      numeric(3),
  ADD COLUMN IF NOT EXISTS quantidade_cheques            numeric(2),
  ADD COLUMN IF NOT EXISTS linha_valor                   numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_valor                  numeric(3),
  ADD COLUMN IF NOT EXISTS linha_extenso1                numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso1               numeric(3),
  ADD COLUMN IF NOT EXISTS linha_extenso2                numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso2               numeric(3),
  ADD COLUMN IF NOT EXISTS linha_nominal                 numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_nominal                numeric(3),
  ADD COLUMN IF NOT EXISTS linha_data                    numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_data                   numeric(3),
  ADD COLUMN IF NOT EXISTS linha_ano                     numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_ano                    numeric(3),
  ADD COLUMN IF NOT EXISTS ano_quantidade_casas          numeric(1),    -- 4 "AAAA" or 2 "AA"
  ADD COLUMN IF NOT EXISTS linha_vencimento              numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_vencimento             numeric(3),
  ADD COLUMN IF NOT EXISTS descricao_vencimento          varchar(30),   -- printed before the good-for date
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque2          numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2       numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2       numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2        numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque2           numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque2            numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque3          numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3       numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3       numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3        numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_data_cheque3           numeric(3),
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque3            numeric(3),
  ADD COLUMN IF NOT EXISTS taxa                          numeric(15,4),
  ADD COLUMN IF NOT EXISTS endereco                      varchar(100),
  ADD COLUMN IF NOT EXISTS cidade                        varchar(60),
  ADD COLUMN IF NOT EXISTS cep                           varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_garantida    numeric(10),
  ADD COLUMN IF NOT EXISTS incide_fluxo                  numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca     numeric(10);

-- Barcode types of a bank's slips; at most one of a bank is its default.
CREATE SEQUENCE kovra_fin.sq_tipo_codbar;
CREATE TABLE kovra_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY,
  codigo_banco        numeric(4) NOT NULL REFERENCES kovra_fin.banco (codigo_banco),
  descricao           varchar(60),
  codigo_barra_padrao numeric(1) DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX tipo_codbar_um_padrao ON kovra_fin.tipo_codbar (codigo_banco) WHERE codigo_barra_padrao = 1;

-- The digits of a barcode (tipo 0) or a digitable line (tipo 1) that fill one column of
-- the payment record.
CREATE SEQUENCE kovra_fin.sq_config_boleto;
CREATE TABLE kovra_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY,
  id_tipo_codbar           numeric(10) NOT NULL REFERENCES kovra_fin.tipo_codbar (id_tipo_codbar),
  codigo_banco             numeric(4),
  ordem                    numeric(3),
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric(3),
  tamanho                  numeric(3),
  tipo                     numeric(1) DEFAULT 0
);
CREATE VIEW kovra_fin.v_config_boleto AS
  SELECT c.*, CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END::varchar(20) descricao_tipo
    FROM kovra_fin.config_boleto c;

-- Movement species and bank histories (credits and debits of an account).
CREATE TABLE kovra_fin.especie_movimento (
  codigo_especie_movimento numeric(5) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1)   -- "C" credit, "D" debit
);
CREATE TABLE kovra_fin.historico_bancario (
  codigo_historico_bancario numeric(5) PRIMARY KEY,
  descricao                 varchar(60),
  codigo_especie_movimento  numeric(5) REFERENCES kovra_fin.especie_movimento (codigo_especie_movimento)
);

-- A statement line's text and the bank histories its credits and debits are reconciled to.
CREATE SEQUENCE kovra_fin.sq_histor_conciliacao_extrato;
CREATE TABLE kovra_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(10) PRIMARY KEY,
  codigo_banco                  numeric(4) NOT NULL REFERENCES kovra_fin.banco (codigo_banco),
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric(5) REFERENCES kovra_fin.historico_bancario (codigo_historico_bancario),
  codigo_historico_bancario_deb numeric(5) REFERENCES kovra_fin.historico_bancario (codigo_historico_bancario),
  atualiza_extrato              numeric(1) DEFAULT 1,
  forma_busca_hist_bancario     numeric(1) DEFAULT 0   -- 0 the exact text, 1 a text that begins so
);

CREATE TABLE kovra_fin.produto_financeiro (
  id_produto_financeiro numeric(10) PRIMARY KEY,
  descricao             varchar(60)
);
CREATE SEQUENCE kovra_fin.sq_banco_produto_financeiro;
CREATE TABLE kovra_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(10) PRIMARY KEY,
  id_produto_financeiro       numeric(10) NOT NULL REFERENCES kovra_fin.produto_financeiro (id_produto_financeiro),
  codigo_banco                numeric(4) NOT NULL REFERENCES kovra_fin.banco (codigo_banco),
  UNIQUE (codigo_banco, id_produto_financeiro)
);
ALTER TABLE kovra_fin.bordero ADD COLUMN IF NOT EXISTS id_produto_financeiro numeric(10);

-- The electronic payment of a payable: what a slip's barcode is split into.
CREATE TABLE kovra_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade         numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar            numeric(10),
  id_tipo_codbar                     numeric(10),
  codigo_barra                       varchar(60),
  linha_digitavel                    varchar(60),
  codigo_banco                       varchar(3),
  codigo_moeda                       varchar(1),
  digito_verificador                 varchar(1),
  fator_vencimento                   varchar(4),
  valor_documento                    numeric(15,2),
  campo_livre                        varchar(25),
  agencia                            varchar(5),
  conta                              varchar(12),
  digito_conta                       varchar(2),
  carteira                           varchar(3),
  nosso_numero                       varchar(20)
);

-- The columns of the ERP's tables, as the database's dictionary lists them by owner
-- (beside the other Oracle names, so that an unqualified name finds it).
CREATE VIEW oracle.all_tab_columns AS
  SELECT upper(c.table_schema)::varchar(128) owner, upper(c.table_name)::varchar(128) table_name,
         upper(c.column_name)::varchar(128) column_name, c.ordinal_position::numeric column_id
    FROM information_schema.columns c
   WHERE c.table_schema LIKE 'kovra%';
