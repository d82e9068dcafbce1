-- What the incoming invoice's divergence check, its release and its closing and reopening
-- read and write: the divergences the validation records, the purchasing console's
-- occurrences, the users who may release, the finished inventories and the closed ledger
-- periods that lock a note, the return batches and receptions a closing stamps.
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric(10) PRIMARY KEY,
  sequencial_nota_entrada     numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada ON DELETE CASCADE,
  descricao                   varchar(500),
  valor_a                     numeric(15,4),
  valor_b                     numeric(15,4),
  tipo                        varchar(1) NOT NULL,      -- O blocks the closing, A warns
  tipo_divergencia            varchar(2),               -- RF physical reception, NO order, NF goods
  situacao                    varchar(1) DEFAULT 'P'    -- R resolved
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_nota_entrada_divergencia;
CREATE INDEX IF NOT EXISTS nota_entrada_divergencia_nota ON kovra_mat.nota_entrada_divergencia (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS kovra_mat.ocorrencias_compras (
  id_ocorrencias_compras  numeric(10) PRIMARY KEY,
  descricao               varchar(200),
  tipo_divergencia        varchar(2),
  tipo_operacao           varchar(1),
  operacao                varchar(60),
  necessita_justificativa numeric(1) DEFAULT 0,
  necessita_aprovacao     numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric(10) PRIMARY KEY,
  situacao                   varchar(1) DEFAULT 'P'   -- P pending, A awaiting approval, R resolved
);
CREATE TABLE IF NOT EXISTS kovra_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item   numeric(10) PRIMARY KEY,
  id_nota_entrada_divergencia  numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada_divergencia ON DELETE CASCADE,
  id_nota_entrada_ocorrencia   numeric(10) NOT NULL REFERENCES kovra_mat.nota_entrada_ocorrencia,
  tipo_divergencia             varchar(2),
  situacao                     varchar(1) DEFAULT 'P',  -- P, N awaiting approval, A approved, R refused
  id_ocorrencias_compras       numeric(10) REFERENCES kovra_mat.ocorrencias_compras,
  justificativa                varchar(500),
  necessita_devolucao_integral numeric(1) DEFAULT 0,
  necessita_ajustes            numeric(1) DEFAULT 0,
  necessita_complemento        numeric(1) DEFAULT 0,
  necessita_devolucao_parcial  numeric(1) DEFAULT 0,
  aceita_entrega_parcial       numeric(1) DEFAULT 0
);

-- The users of a company who may release a note's warnings.
CREATE TABLE IF NOT EXISTS kovra_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric(6) NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
ALTER TABLE kovra_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS permite_baixar_divergencia_ne numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS forma_baixar_divergencia numeric(1) DEFAULT 0;
ALTER TABLE kovra.config_kovra
  ADD COLUMN IF NOT EXISTS versao_controle_estoque       numeric(2) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS valida_situacao_ne_fechamento numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS data_criacao      oracle.date DEFAULT oracle.sysdate();
ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS aprova_titulo_fechamento_nota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_aprovacao_criador     numeric(1) DEFAULT 0;

-- Physical receptions and return batches a closing marks as processed.
ALTER TABLE kovra_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS data_fim_processo    oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);
CREATE TABLE IF NOT EXISTS kovra_ven.lote_devolucao (
  id_lote_devolucao         numeric(10) PRIMARY KEY,
  id_boletim_ocorrencia_dev numeric(10),
  data_fim_processo         oracle.date,
  usuario_fim_processo      varchar(30)
);
-- Finished inventories (situation 2) lock notes entered before their count.
CREATE TABLE IF NOT EXISTS kovra_pcp.inventario (
  id_inventario       numeric(10) PRIMARY KEY,
  codigo_almoxarifado numeric(10),
  situacao            numeric(1),
  data_base_estoque   oracle.date,
  data_fim_contagem   oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_pcp.inventario_produto (
  id_inventario      numeric(10) NOT NULL REFERENCES kovra_pcp.inventario ON DELETE CASCADE,
  sequencial_produto numeric(10) NOT NULL,
  PRIMARY KEY (id_inventario, sequencial_produto)
);
ALTER TABLE kovra_pcp.parametros ADD COLUMN IF NOT EXISTS utiliza_data_base_inventario numeric(1) DEFAULT 0;

-- The ICMS/IPI and PIS/COFINS ledger periods; a closed one locks the notes entered in it.
CREATE TABLE IF NOT EXISTS kovra_fis.apuracao_icms (
  id_apuracao_icms numeric(10) PRIMARY KEY,
  codigo_empresa   numeric(6) NOT NULL,
  data_inicial     oracle.date NOT NULL,
  data_final       oracle.date NOT NULL,
  data_fechamento  oracle.date
);
CREATE TABLE IF NOT EXISTS kovra_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(6) NOT NULL,
  data_inicial           oracle.date NOT NULL,
  data_final             oracle.date NOT NULL,
  data_fechamento        oracle.date
);
-- The items of entered notes as the ledgers book them (one row an item, ID_ITEM_NOTA its key).
-- Each book's figures are a function of the item's own row, so that the items grid reads them
-- with its rows rather than reading the items again (both functions are inlined into the
-- statement that calls them).
-- The ICMS and IPI books: an exempt situation (taxation type 2) books the item's value as
-- exempt, another untaxed one as other. A taxed one books what its base leaves out of the goods
-- (a reduced base) as exempt, and what else it leaves out (IPI and ST over the goods) as other.
-- The item's value for ICMS is its goods net of the note's discount plus freight, expenses,
-- IPI and ST; for IPI the same without IPI and ST.
CREATE OR REPLACE FUNCTION kovra_fis.livro_icms_item(i kovra_mat.item_entrada)
RETURNS TABLE (valor_icms_isentas numeric, valor_icms_outras numeric, valor_ipi_isentas numeric, valor_ipi_outras numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN st.codigo_tipo_tributacao = 2 THEN v.icms WHEN st.codigo_tipo_tributacao = 1 THEN v.reduzida ELSE 0 END,
         CASE WHEN st.codigo_tipo_tributacao = 1 THEN greatest(v.icms - coalesce(i.base_calculo_icms, 0) - v.reduzida, 0)
              WHEN st.codigo_tipo_tributacao = 2 THEN 0 ELSE v.icms END,
         CASE WHEN si.codigo_tipo_tributacao = 2 THEN v.ipi ELSE 0 END,
         CASE WHEN si.codigo_tipo_tributacao = 1 THEN greatest(v.ipi - coalesce(i.base_calculo_ipi, 0), 0)
              WHEN si.codigo_tipo_tributacao = 2 THEN 0 ELSE v.ipi END
    FROM (SELECT b.mercadoria + coalesce(i.valor_ipi_nfe, 0) + coalesce(i.valor_icms_st, 0) icms, b.mercadoria ipi,
                 greatest(b.mercadoria - coalesce(i.base_calculo_icms, 0), 0) reduzida
            FROM (SELECT coalesce(i.valor_total, 0) - coalesce(i.desconto_nota, 0) + coalesce(i.valor_frete, 0)
                         + coalesce(i.despesas_acessorias, 0) mercadoria) b) v
    LEFT JOIN kovra_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
    -- the item keeps the IPI situation in three digits, the table in two
    LEFT JOIN kovra_fis.situacao_tributaria_ipi si
           ON si.operacao = 'E' AND lpad(si.codigo_situacao_ipi, 3, '0') = lpad(i.situacao_tributaria_ipi, 3, '0')
$$;
CREATE OR REPLACE VIEW kovra_fis.v_nota_entrada_icms AS
  SELECT i.sequencial_item_entrada, n.sequencial_nota_entrada, n.codigo_empresa, n.data_entrada,
         i.sequencial_item_entrada id_item_nota, l.valor_icms_isentas, l.valor_icms_outras, l.valor_ipi_isentas,
         l.valor_ipi_outras
    FROM kovra_mat.item_entrada i JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    CROSS JOIN LATERAL kovra_fis.livro_icms_item(i) l;
-- The credit group of a PIS or COFINS situation: 0 without credit (a situation outside 50 to
-- 66), else the item's credit type's group when it has one, else 2 (NT) for 51/61, 3 (EX) for
-- 52/62 and 1 (MI) for the others.
CREATE OR REPLACE FUNCTION kovra_fis.grupo_credito_pis_cofins(p_situacao text, p_tipo numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN coalesce(p_situacao, '') !~ '^[0-9]{1,3}$' THEN 0
              WHEN p_situacao::int NOT BETWEEN 50 AND 66 THEN 0
              WHEN p_tipo IS NOT NULL THEN p_tipo
              WHEN p_situacao::int IN (51, 61) THEN 2
              WHEN p_situacao::int IN (52, 62) THEN 3 ELSE 1 END
$$;

-- The PIS/COFINS book: an item whose situation gives credit (50 to 66) books its base and
-- value as bound to internal-market taxed revenue (MI), untaxed revenue (NT) or export (EX),
-- by its credit type's group (1xx, 2xx, 3xx), else by its situation (51/61 NT, 52/62 EX,
-- the others MI); the credit is the sum of the three. Other situations book no credit, and an
-- item without a PIS situation is not booked.
CREATE OR REPLACE FUNCTION kovra_fis.livro_pis_cofins_item(i kovra_mat.item_entrada)
RETURNS TABLE (valor_pis_mi numeric, valor_pis_nt numeric, valor_pis_ex numeric, base_pis_mi numeric, base_pis_nt numeric,
               base_pis_ex numeric, valor_cofins_mi numeric, valor_cofins_nt numeric, valor_cofins_ex numeric,
               base_cofins_mi numeric, base_cofins_nt numeric, base_cofins_ex numeric, base_credito_pis numeric,
               valor_credito_pis numeric, base_credito_cofins numeric, valor_credito_cofins numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN g.pis = 1 THEN g.valor_pis ELSE 0 END, CASE WHEN g.pis = 2 THEN g.valor_pis ELSE 0 END,
         CASE WHEN g.pis = 3 THEN g.valor_pis ELSE 0 END, CASE WHEN g.pis = 1 THEN g.base_pis ELSE 0 END,
         CASE WHEN g.pis = 2 THEN g.base_pis ELSE 0 END, CASE WHEN g.pis = 3 THEN g.base_pis ELSE 0 END,
         CASE WHEN g.cofins = 1 THEN g.valor_cofins ELSE 0 END, CASE WHEN g.cofins = 2 THEN g.valor_cofins ELSE 0 END,
         CASE WHEN g.cofins = 3 THEN g.valor_cofins ELSE 0 END, CASE WHEN g.cofins = 1 THEN g.base_cofins ELSE 0 END,
         CASE WHEN g.cofins = 2 THEN g.base_cofins ELSE 0 END, CASE WHEN g.cofins = 3 THEN g.base_cofins ELSE 0 END,
         CASE WHEN g.pis > 0 THEN g.base_pis ELSE 0 END, CASE WHEN g.pis > 0 THEN g.valor_pis ELSE 0 END,
         CASE WHEN g.cofins > 0 THEN g.base_cofins ELSE 0 END, CASE WHEN g.cofins > 0 THEN g.valor_cofins ELSE 0 END
    -- each group worked out once an item (the fence keeps the planner from repeating it in
    -- every column that reads it)
    FROM (SELECT kovra_fis.grupo_credito_pis_cofins(i.situacao_tributaria_pis, t.tipo) pis,
                 kovra_fis.grupo_credito_pis_cofins(i.situacao_tributaria_cofins, t.tipo) cofins,
                 coalesce(i.base_calculo_pis, 0) base_pis, coalesce(i.valor_pis_nfe, 0) valor_pis,
                 coalesce(i.base_calculo_cofins, 0) base_cofins, coalesce(i.valor_cofins_nfe, 0) valor_cofins
            FROM (SELECT CASE WHEN i.codigo_tipo_credito BETWEEN 100 AND 399 THEN floor(i.codigo_tipo_credito / 100) END
                         tipo) t
          OFFSET 0) g
   WHERE coalesce(i.situacao_tributaria_pis, '') <> ''
$$;
CREATE OR REPLACE VIEW kovra_fis.v_nota_entrada_pis_cofins AS
  SELECT i.sequencial_item_entrada, n.sequencial_nota_entrada, n.codigo_empresa, n.data_entrada,
         i.sequencial_item_entrada id_item_nota, l.*
    FROM kovra_mat.item_entrada i JOIN kovra_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
    CROSS JOIN LATERAL kovra_fis.livro_pis_cofins_item(i) l;
-- The items grid finds a note's occurrence reports and their items, and its materials'
-- products, by these keys.
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota ON kovra_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim
  ON kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
CREATE INDEX IF NOT EXISTS produto_material ON kovra_ven.produto (codigo_material);
CREATE INDEX IF NOT EXISTS container_produto_container ON kovra_ven.container_produto (sequencial_container);
-- ... and an exporter's suppliers by its entity.
CREATE INDEX IF NOT EXISTS fornecedor_entidade ON kovra_mat.fornecedor (id_entidade);

-- The titles' observation text a closing adds from the note's items.
ALTER TABLE kovra_fin.titulo_pagar ADD COLUMN IF NOT EXISTS observacao_itens_nota varchar(1024);
-- The return reason of a report decides whether its weight loss is accepted.
ALTER TABLE kovra_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric(10);
-- The approval levels of the employees: 'V' or 'A' may reopen a note whose titles passed
-- the financial approval.
CREATE TABLE IF NOT EXISTS kovra_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric(10) PRIMARY KEY,
  codigo_funcionario   numeric(10) NOT NULL,
  tipo_aprovacao       varchar(1) NOT NULL
);
-- The note's titles as the header lists them: its own and those linked to it, with the link's
-- share. Defined once every column of the titles exists (the withheld tax's among them).
CREATE OR REPLACE VIEW kovra_fin.v_titulo_pagar AS
  SELECT t.*, t.sequencial_nota_entrada sequencial_nota_vinculo, t.valor valor_titulo
    FROM kovra_fin.titulo_pagar t
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
  UNION ALL
  SELECT t.*, v.sequencial_nota_entrada, v.valor_pago
    FROM kovra_fin.titulo_pagar t JOIN kovra_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar;
