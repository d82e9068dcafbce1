CREATE TABLE kovra_fin.banco (
  codigo_banco                  numeric(4) PRIMARY KEY,
  nome                          varchar(60),
  sequencial_conta_corrente     numeric(10),   -- the bank's default account
  procedure_imprime_boleto      varchar(100),   -- print procedure, resolved by export name
  tipo_numeracao_boleto         varchar(1),   -- "B" or null: bank counter; "C": account counter
  numero_boleto                 numeric(20),   -- last number used under type "B"
  numero_documento_boleto       varchar(1),   -- "P" order number, "N" note number, else the title's
  local_pagamento               varchar(200),
  codigo_empresa_banco          varchar(20),   -- beneficiary code when the bank counts ("B")
  digito_empresa_banco          varchar(2),
  observacao_boleto             varchar(2000),   -- instruction text with placeholders
  html_boleto_cobrebemx         text,   -- the bank's own receipt for CobreBemX slips
  -- Banks that carry other banks' titles, accounts and currencies.
  banco_correspondente          numeric(1) DEFAULT 0,
  home_page                     varchar(100),
  remessa_pagamento_eletronico  varchar(60),
  retorno_pagamento_eletronico  varchar(60),
  leiaute_pagfor                varchar(10),   -- "CNAB 240" ... "CNAB 600"
  codigo_ispb                   varchar(8),
  versao_leiaute_arquivo_pagfor varchar(3),
  densidade_gravacao_pagfor     varchar(5),
  numero_inicial_remessa_pagfor numeric(5),
  quantidade_linhas             numeric(3),
  largura                       numeric(4),
  impressao_oitavos             numeric(1),
  digito_impressora_cheque      numeric(3),
  quantidade_cheques            numeric(2),
  linha_valor                   numeric(3),
  coluna_valor                  numeric(3),
  linha_extenso1                numeric(3),
  coluna_extenso1               numeric(3),
  linha_extenso2                numeric(3),
  coluna_extenso2               numeric(3),
  linha_nominal                 numeric(3),
  coluna_nominal                numeric(3),
  linha_data                    numeric(3),
  coluna_data                   numeric(3),
  linha_ano                     numeric(3),
  coluna_ano                    numeric(3),
  ano_quantidade_casas          numeric(1),   -- 4 "AAAA" or 2 "AA"
  linha_vencimento              numeric(3),
  coluna_vencimento             numeric(3),
  descricao_vencimento          varchar(30),   -- printed before the good-for date
  coluna_valor_cheque2          numeric(3),
  coluna_extenso1_cheque2       numeric(3),
  coluna_extenso2_cheque2       numeric(3),
  coluna_nominal_cheque2        numeric(3),
  coluna_data_cheque2           numeric(3),
  coluna_ano_cheque2            numeric(3),
  coluna_valor_cheque3          numeric(3),
  coluna_extenso1_cheque3       numeric(3),
  coluna_extenso2_cheque3       numeric(3),
  coluna_nominal_cheque3        numeric(3),
  coluna_data_cheque3           numeric(3),
  coluna_ano_cheque3            numeric(3),
  taxa                          numeric(15,4),
  endereco                      varchar(100),
  cidade                        varchar(60),
  cep                           varchar(10),
  sequencial_conta_garantida    numeric(10),
  incide_fluxo                  numeric(1),
  sequencial_conta_cobranca     numeric(10)
);
