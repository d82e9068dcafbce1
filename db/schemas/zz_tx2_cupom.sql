-- What a point-of-sale coupon's TX2 reads besides its own first columns: the recipient's
-- address (customer or rural property), registrations, the items' ICMS by situation, IPI,
-- PIS/COFINS values, benefit code and relief, the sale's discounts and additions, the card
-- operators behind a receipt and the terminal's technical responsible.
ALTER TABLE kovra_pdv.cliente
  ADD COLUMN IF NOT EXISTS cep                   varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_municipio      numeric(7),
  ADD COLUMN IF NOT EXISTS fone                  varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual    varchar(20),
  ADD COLUMN IF NOT EXISTS suframa               varchar(9),
  ADD COLUMN IF NOT EXISTS tipo_pessoa           varchar(1),
  ADD COLUMN IF NOT EXISTS nao_contribuinte_icms numeric(1) DEFAULT 0;
ALTER TABLE kovra_pdv.propriedade_rural
  ADD COLUMN IF NOT EXISTS cep              varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_municipio numeric(7),
  ADD COLUMN IF NOT EXISTS fone             varchar(20);
ALTER TABLE kovra_pdv.cupom
  ADD COLUMN IF NOT EXISTS inscricao_estadual        varchar(20),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
ALTER TABLE kovra_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS codigo_barra                varchar(14) DEFAULT 'SEM GTIN',
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms       varchar(10),
  ADD COLUMN IF NOT EXISTS icms_base                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_valor                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota_reducao       numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_modalidade             varchar(2),
  ADD COLUMN IF NOT EXISTS icms_st_base                numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_valor               numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_margem_lucro        numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_cst                     varchar(2),
  ADD COLUMN IF NOT EXISTS ipi_base                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_aliquota                numeric(7,4),
  ADD COLUMN IF NOT EXISTS ipi_valor                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS pis_base                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS pis_valor                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_base                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS cofins_valor                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto_venda        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo_venda       numeric(15,2);
-- Card operators of a network, each an entity whose tax number a card payment names.
CREATE TABLE IF NOT EXISTS kovra_pdv.cartao_operadora (
  id_cartao_operadora numeric(10) PRIMARY KEY,
  descricao           varchar(60),
  id_rede_cartao      numeric(10),
  id_entidade         numeric(10)
);
ALTER TABLE kovra_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS id_cartao_operadora numeric(10),
  ADD COLUMN IF NOT EXISTS id_rede_cartao      numeric(10);
ALTER TABLE kovra_pdv.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);
-- A value with the given number of decimals, as the NFC-e writes it.
CREATE OR REPLACE FUNCTION kovra_pdv.format_valor_nfce(p_valor numeric, p_decimais integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT trim(to_char(round(coalesce(p_valor, 0), p_decimais),
                      'FM999999999990' || CASE WHEN p_decimais > 0 THEN '.' || repeat('0', p_decimais) ELSE '' END))
$$;
-- A phone as the NF-e writes it: the digits left-padded to 12, less the first.
CREATE OR REPLACE FUNCTION kovra_pdv.fone_nfce(p_fone varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN kovra.so_numero(p_fone) IS NOT NULL THEN substr(lpad(kovra.so_numero(p_fone), 12, '0'), 2, 11) END
$$;
