-- Point-of-sale coupons sent, resolved, cancelled and voided through the document manager:
-- the coupon's cancellation and contingency columns, the cash closings, the order
-- categories' intermediary and the server settings of the terminals.
ALTER TABLE kovra_pdv.cupom
  ADD COLUMN IF NOT EXISTS criacao_data                  timestamp DEFAULT CURRENT_TIMESTAMP,
  ADD COLUMN IF NOT EXISTS cancelamento_data             timestamp,
  ADD COLUMN IF NOT EXISTS cancelamento_motivo           varchar(256),
  ADD COLUMN IF NOT EXISTS cancelamento_user             varchar(30),
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo        varchar(30),
  ADD COLUMN IF NOT EXISTS situacao_ws_offline           varchar(1),
  ADD COLUMN IF NOT EXISTS resolver_contingencia_offline numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido   numeric(10),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(2000);
ALTER TABLE kovra_pdv.cupom_recebimento ADD COLUMN IF NOT EXISTS recebimento_enviado numeric(1) DEFAULT 1;
ALTER TABLE kovra_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_forma_pgto_sefaz varchar(2) GENERATED ALWAYS AS (codigo_sefaz) STORED;
ALTER TABLE kovra_pdv.parametros
  ADD COLUMN IF NOT EXISTS versao_xml                  varchar(5) DEFAULT '4.00',
  ADD COLUMN IF NOT EXISTS serie_nfe                   numeric(3),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfce numeric(1) DEFAULT 2;
CREATE TABLE IF NOT EXISTS kovra_pdv.fechamento (
  id_fechamento   numeric(10) PRIMARY KEY,
  sequencial_pdv  numeric(10) NOT NULL,
  data_fechamento timestamp   NOT NULL
);
CREATE TABLE IF NOT EXISTS kovra_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60),
  utiliza_intermediador       numeric(1),
  cnpj_intermediador          varchar(14),
  identificacao_perfil        varchar(60)
);
-- The description of a coupon's situation letter.
CREATE OR REPLACE FUNCTION kovra_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT descricao FROM kovra_pdv.descricao_situacao WHERE situacao = p_situacao $$;
-- The check digit of the first 43 digits of an access key (modulus 11, weights 2 to 9).
CREATE OR REPLACE FUNCTION kovra_pdv.digito_chave_acesso(p_base varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
  resto integer;
BEGIN
  FOR i IN REVERSE length(p_base)..1 LOOP
    soma := soma + substr(p_base, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN CASE WHEN resto < 2 THEN '0' ELSE (11 - resto)::text END;
END $$;
