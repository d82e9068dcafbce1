-- What the invoiced-notes browser and its print contract read beyond the invoicing run.
ALTER TABLE kovra_mat.nota_saida
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(6),
  ADD COLUMN IF NOT EXISTS total_produtos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes          numeric(9),
  ADD COLUMN IF NOT EXISTS especie_volumes             varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido                numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS tipo_frete                  varchar(1),
  ADD COLUMN IF NOT EXISTS frete                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_frete              numeric(7,4),
  ADD COLUMN IF NOT EXISTS observacoes                 varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_corpo           varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais  varchar(40),
  ADD COLUMN IF NOT EXISTS selo_fiscal                 varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero          varchar(7),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito          varchar(1),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie           varchar(3);
ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS tipo_mercado        varchar(1),
  ADD COLUMN IF NOT EXISTS data_impressao_nota oracle.date,
  ADD COLUMN IF NOT EXISTS reimprimir_nota     numeric(1);
ALTER TABLE kovra_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS operacao varchar(1),   -- 'R' shipments without sale, 'B' ...
  ADD COLUMN IF NOT EXISTS serie    varchar(3),
  ADD COLUMN IF NOT EXISTS especie  varchar(5);
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe  numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_emissor                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie                       varchar(3),
  ADD COLUMN IF NOT EXISTS travar_fat_valor_divergente numeric(1) DEFAULT 0;
ALTER TABLE kovra_fin.representante ADD COLUMN IF NOT EXISTS tipo_comissao numeric(3);
ALTER TABLE kovra_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_pedido    numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS controla_formulario numeric(3) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS faturamento_manual  numeric(1) DEFAULT 0;

-- The last form number printed, by company.
CREATE TABLE kovra_mat.nota_saida_sequencia (
  codigo_empresa numeric(6) PRIMARY KEY,
  sequencia_nota numeric(9) NOT NULL DEFAULT 0
);

-- The digits of a text.
CREATE OR REPLACE FUNCTION kovra.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;

-- A note's nature of operation: the CFOPs of its items and the description of the first.
CREATE OR REPLACE FUNCTION kovra_ven.codigo_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT i.cfop::text, '/') FROM kovra_ven.item_saida_produto i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida $$;
CREATE OR REPLACE FUNCTION kovra_ven.descricao_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT n.descricao FROM kovra_ven.item_saida_produto i JOIN kovra_mat.natureza_operacao n ON n.cfop::text = i.cfop::text
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida ORDER BY i.id_item_saida_produto LIMIT 1 $$;
